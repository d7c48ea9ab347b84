#pragma once

#include <memory>
#include <utility>

#include "graph/Model.h"
#include "graph/RenderMesh.h"
#include "graph/ScaffoldParam.h"
#include "qvmesh/Mesh.h"

namespace graph {

// The plate of a raised level: a box of the platform's width and depth
// whose top face lies at the parameters' height (in its level's
// coordinates). A model for drawing, boxes, projections and export, but
// never picked as a model, unnamed, never duplicated as a model.
class ScaffoldPlane : public Model {
public:
    ScaffoldPlane();
    ScaffoldPlane(float width, float depth);
    // Shares the plate mesh.
    ScaffoldPlane(const ScaffoldPlane& other);
    ~ScaffoldPlane() override;

    // Stores the parameters, sets the transform by type (0: the unit box
    // scaled to width x depth x thickness; 2: z scaled by the thickness;
    // otherwise a translation only) and marks mesh and box out of date.
    void setPlaneParam(const ScaffoldPlaneParam& param);
    void setPlaneSize(float width, float depth);
    const ScaffoldPlaneParam& planeParam() const { return m_param; }
    float width() const { return m_width; }
    float depth() const { return m_depth; }

    // The plate mesh, brought up to date first: the unit box for type 0,
    // the hexagon mesh (null) for type 2, none otherwise.
    const std::shared_ptr<qvmesh::Mesh>& mesh();
    void updateMesh();
    // The mesh with the full matrix including the level lift.
    std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4> meshInfo();

    void initHexagonHoldPlane() {}
    static std::shared_ptr<qvmesh::Mesh> makePlaneWidthHexagonHole(float width, float depth);
    // Shared by every type-2 plate; nothing defines its geometry, so it stays null.
    static std::shared_ptr<qvmesh::Mesh> hexagonMesh;

    // Drawing (needs a current context); mode 2 draws translucent at the
    // last argument's opacity.
    void render(ModelRenderMode mode, const qvmesh::AABB& clipBox, float clipA,
                float opacity) override;
    // A plate without a mesh takes its box from the parameters.
    qvmesh::AABB aabb() override;
    qvmesh::Rect projectionRect(const qvmesh::Matrix4& modelView, const double* projection,
                                const int* viewport, bool flag) override;
    bool pointPick(PickInfo& info, const qvmesh::Ray& ray, float minZ) override;
    bool rectanglePick(const qvmesh::Vector2& corner1, const qvmesh::Vector2& corner2,
                       const qvmesh::Matrix4& modelView, const double* projection,
                       const int* viewport) override;
    qvmesh::Vector3 modelCenter() override;

private:
    bool m_meshDirty = true;
    float m_width = 0.0f;
    float m_depth = 0.0f;
    ScaffoldPlaneParam m_param;
    std::shared_ptr<qvmesh::Mesh> m_mesh;
    RenderMesh m_render; // given the mesh at the first draw, where a context is current
};

} // namespace graph
