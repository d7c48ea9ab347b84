#pragma once

#include <QString>

#include <map>
#include <memory>

#include "graph/MeshModel.h"
#include "graph/ModelManager.h"
#include "qvmesh/Mesh.h"

namespace graph {

// The model manager: loads mesh, 3MF and SLC models into the caller's vectors and numbers them
// in the scene singleton. Loads run on the task thread; when its context is
// current there, a successful load waits for the compiled display lists to
// be complete before the models are handed to the GUI thread.
class ModelManagerImpl : public ModelManager {
public:
    ModelManagerImpl() = default;
    ~ModelManagerImpl() override = default;

    int loadModel(ModelPtrs& models, bool& meshError, const QString& path,
                  qvmesh::ProgressCallback cb, void* user) override;
    int loadAnaglyphImage(ModelPtr& model, bool& meshError, const QImage& image, const QString& path,
                          const AnaglyphParam& param, qvmesh::ProgressCallback cb,
                          void* user) override;

    QStringList getSupportedMeshExt() override;
    QStringList getSupportedGcodeExt() override;
    QStringList getSupportedGcodeExtEx() override;
    QStringList getSupportedDlpExt() override;
    QStringList getSupportedJxsExt() override;
    QStringList getSupportedJxgExt() override;
    QStringList getSupportedKmtExt() override;
    QStringList getSupportedSlcExt() override;
    QStringList getSupportedX3GExt() override;
    QString getLastModelFile() override;

    bool isMeshError(const ModelPtr& model) override;
    // True when the 3MF library finds the mesh not closed and oriented;
    // false (sound) when it cannot answer.
    static bool isMeshError(const std::shared_ptr<qvmesh::Mesh>& mesh);

private:
    int loadMeshFile(ModelPtrs& models, bool& meshError, const std::string& path,
                     const std::string& name, qvmesh::ProgressCallback cb, void* user);
    int load3mfFile(ModelPtrs& models, bool& meshError, const QString& path,
                    const std::string& name);
    int loadSlcFile(ModelPtrs& models, const std::string& path, const std::string& name,
                    qvmesh::ProgressCallback cb, void* user);

    QString lastModelFile;
    // Repaired geometry waiting to be swapped into its model on the GUI thread.
    std::map<std::shared_ptr<MeshModel>, qvmesh::Mesh> repairedMeshes;
};

} // namespace graph
