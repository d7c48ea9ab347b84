#pragma once

#include <QImage>

#include <memory>

#include "graph/AnaglyphParam.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/Progress.h"

namespace graph {

// Builds one object from one source. Prints nothing; exceptions pass on to
// the model manager, which maps them to its codes.
class ModelLoader {
public:
    ModelLoader() = delete;

    // The relief of the picture for param.type, one unit normal per triangle.
    // Never null: a picture the generator makes nothing of gives an empty
    // mesh. cb and user are not used.
    static std::shared_ptr<qvmesh::Mesh> getReliefImageMesh(const QImage& image,
                                                            const AnaglyphParam& param,
                                                            qvmesh::ProgressCallback cb, void* user);
};

} // namespace graph
