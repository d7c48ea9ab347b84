#pragma once

#include <QImage>

#include <memory>
#include <string>

#include "graph/AnaglyphParam.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/Progress.h"

namespace graph {

class GcodeModel;
class SvgModel;

// Whether a tool-path load computes print time and material from the
// commands: 0 never, 1 always, 2 unless the file is a gx (its header
// carries them).
using CalConsumeType = int;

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

    // The previews; null when the file cannot be read. The caller owns
    // what they return.
    static GcodeModel* getGcodeModel(const std::string& path, qvmesh::ProgressCallback cb, void* user,
                                     CalConsumeType type);
    // Reports 60 and 100 through cb, when one is given.
    static SvgModel* getSvgModel(const std::string& path, qvmesh::ProgressCallback cb, void* user);
    static GcodeModel* getX3GModel(const std::string& path, qvmesh::ProgressCallback cb, void* user);
};

} // namespace graph
