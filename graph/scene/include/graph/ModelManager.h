#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "graph/AnaglyphParam.h"
#include "graph/GraphTypes.h"
#include "qvmesh/Progress.h"

namespace graph {

// Loads, saves, repairs and queries models for the rest of the program.
// Result codes of the load operations: 0 success, 1 the reader failed (or an
// exception of another type), 2 out of memory, 3 a runtime error or another
// standard exception, 4 an extension the operation does not handle. The
// failure texts go to standard output. Nothing is thrown to the caller; on a
// failure the out parameters keep what they held before the call.
class ModelManager {
public:
    virtual ~ModelManager() = default;

    // stl, obj, 3mf and slc files (extension compared lower-cased): appends the
    // new models, numbered in the scene by their file name; meshError tells
    // whether any of them is not closed and consistently oriented.
    virtual int loadModel(ModelPtrs& models, bool& meshError, const QString& path,
                          qvmesh::ProgressCallback cb, void* user) = 0;
    // A relief model made from a picture (not numbered, mesh taken as sound).
    virtual int loadAnaglyphImage(ModelPtr& model, bool& meshError, const QImage& image,
                                  const QString& path, const AnaglyphParam& param,
                                  qvmesh::ProgressCallback cb, void* user) = 0;

    virtual QStringList getSupportedMeshExt() = 0;
    virtual QStringList getSupportedGcodeExt() = 0;
    virtual QStringList getSupportedGcodeExtEx() = 0;
    virtual QStringList getSupportedDlpExt() = 0;
    virtual QStringList getSupportedJxsExt() = 0;
    virtual QStringList getSupportedJxgExt() = 0;
    virtual QStringList getSupportedKmtExt() = 0;
    virtual QStringList getSupportedSlcExt() = 0;
    virtual QStringList getSupportedX3GExt() = 0;
    // The last model file or relief picture that loaded.
    virtual QString getLastModelFile() = 0;

    // Whether a mesh model's mesh is not closed and oriented; the answer is
    // cached in the model's mesh status. False for other models.
    virtual bool isMeshError(const ModelPtr& model) = 0;
};

} // namespace graph
