#pragma once

#include <QString>

#include <map>
#include <memory>

#include "graph/MeshModel.h"
#include "graph/ModelManager.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/MeshList.h"
#include "qvrepair/MeshRecord.h"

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
    int loadGcode(GcodeId& id, const QString& path, qvmesh::ProgressCallback cb, void* user) override;
    int loadJxg(std::shared_ptr<JxgModel>& model, const QString& path, qvmesh::ProgressCallback cb,
                void* user) override;
    int loadJxs(SliceModelPtr& model, const QString& path, qvmesh::ProgressCallback cb,
                void* user) override;

    int saveMesh(const QString& path, const ModelPtrs& models, bool withSupports, bool binary,
                 qvmesh::ProgressCallback cb, void* user) override;
    int saveSupport(const QString& path, const ModelPtrs& models, bool binary,
                    qvmesh::ProgressCallback cb, void* user) override;
    int saveSupport(const QString& bodyPath, const QString& tipPath, const QString& bottomTipPath,
                    const ModelPtrs& models, bool binary, qvmesh::ProgressCallback cb,
                    void* user) override;
    int saveHole(const QString& path, const ModelPtrs& models, bool binary,
                 qvmesh::ProgressCallback cb, void* user) override;
    int saveSlc(const QString& path, const ModelPtr& model, qvmesh::ProgressCallback cb,
                void* user) override;

    int removeMesh(const ModelPtr& model) override;
    ExtruderType getMeshExtruder(const ModelPtr& model) override;
    ModelPtrs getHoleModels() override;
    bool setMeshExtruder(const ModelPtr& model, ExtruderType extruder) override;
    ModelPtrs getExtruderTypeMesh(ExtruderType extruder, bool topLevelOnly) override;
    ModelPtrs getSlcModel(bool topLevelOnly) override;
    ModelPtrs getScaffoldModel() override;
    bool isExtruderUsed(ExtruderType extruder) override;
    // Preview accessors (ModelManagerPreview.cpp).
    int getGcodeLayerCount() override;
    int getGcodeCurrentLayer() override;
    void setGcodeCurrentLayer(unsigned int layer) override;
    float getGcodePrintTime(PrinterType printer) override;
    float getGcodePrintMaterial(ExtruderType extruder) override;
    unsigned long getVagueLayer() override;
    void setVagueLayer(unsigned long layer) override;
    int getPrintTimeAndMaterial(const QString& path, float& time, float& material2,
                                float& material1) override;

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
    int repairMesh(const ModelPtrs& models, qvmesh::ProgressCallback cb, void* user) override;
    bool updateMesh(const ModelPtrs& models) override;

    size_t getSupportCount(const ModelPtr& model) override;
    void getSupportPartCount(int& tips, int& bottomTips, int& others, const ModelPtr& model) override;
    int getModelType(const ModelPtr& model) override;
    void removeUnrenderableModel() override;
    size_t getHoleCount(const ModelPtr& model) override;
    bool getModelInfo(const ModelPtr& model, QString& name, bool& picked) override;
    void getJxgModelInfo(const std::shared_ptr<JxgModel>& model, qvmesh::JxgHeader& header) override;
    int getJxgLayerCount(const std::shared_ptr<JxgModel>& model) override;
    bool getJxgLayerInfo(const std::shared_ptr<JxgModel>& model, int layer, JxgLayerInfo& info) override;
    bool getJxgPreviewImage(const std::shared_ptr<JxgModel>& model, QImage& image) override;
    void getSliceModelInfo(const SliceModelPtr& model, PrinterType printer, SliceModelInfo& info) override;
    int getSliceLayerCount(const SliceModelPtr& model) override;
    bool getSliceLayerImage(const SliceModelPtr& model, unsigned int layer,
                            SliceModelLayerData& data) override;
    bool getSlicePreviewImage(const SliceModelPtr& model, QImage& image) override;

    // The writer dispatch: stl, obj and qvm to the mesh writers, 3mf to the
    // 3MF writer, 4 for anything else.
    int saveMesh(const QString& path, const qvmesh::MeshMatrixList& meshes, bool binary,
                 qvmesh::ProgressCallback cb, void* user);
    // One object per model: with supports, the model and its supports merged
    // in scene coordinates under the identity.
    int save3mf(const QString& path, const ModelPtrs& models, bool withSupports,
                qvmesh::ProgressCallback cb, void* user);
    // All entries in scene coordinates in one mesh; null for an empty list.
    static std::shared_ptr<qvmesh::Mesh> mergeMeshes(const qvmesh::MeshMatrixList& meshes);

    static void constructRepairMeshData(qvrepair::_s_mesh_data& data,
                                        const std::shared_ptr<MeshModel>& model);
    // False when the record was unsound: faces naming a missing vertex, or a
    // trailing partial face, are left out.
    static bool convertRepairMesh(qvmesh::Mesh& mesh, const qvrepair::_s_mesh_data& data);

private:
    // The readers: their models are named and numbered by loadModel, once
    // the file is taken.
    int loadMeshFile(ModelPtrs& models, bool& meshError, const std::string& path,
                     qvmesh::ProgressCallback cb, void* user);
    int load3mfFile(ModelPtrs& models, bool& meshError, const QString& path);
    int loadSlcFile(ModelPtrs& models, const std::string& path, const std::string& name,
                    qvmesh::ProgressCallback cb, void* user);

    QString lastModelFile;
    // Repaired geometry waiting to be swapped into its model on the GUI thread.
    std::map<std::shared_ptr<MeshModel>, qvmesh::Mesh> repairedMeshes;
};

} // namespace graph
