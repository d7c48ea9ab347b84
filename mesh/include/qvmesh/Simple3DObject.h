#pragma once
#include <memory>

#include "qvmesh/Mesh.h"

namespace qvmesh {

// Builders of the simple closed meshes the program draws and places itself.
// Every result is outward-facing with one normal per triangle and a current
// bounding box. Shapes use z as their axis.
class Simple3DObject {
public:
    static std::shared_ptr<Mesh> createMesh();
    static std::shared_ptr<Mesh> makeCube(float size);
    static std::shared_ptr<Mesh> makeCylinder(float radius, float height, int segments);
    static std::shared_ptr<Mesh> makeTorus(float ringRadius, float tubeRadius, int tubeSegments,
                                           int ringSegments);
    static std::shared_ptr<Mesh> makeSphere(float radius, int segments, int rings);
    static std::shared_ptr<Mesh> makeSemiSphere(float radius, int segments, bool base);
    static std::shared_ptr<Mesh> makeFrustum(float topRadius, float bottomRadius, float height,
                                             int segments, bool topDome, bool bottomDome);
};

} // namespace qvmesh
