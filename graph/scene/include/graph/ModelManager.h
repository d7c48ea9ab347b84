#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "graph/AnaglyphParam.h"
#include "graph/GcodeId.h"
#include "graph/GraphTypes.h"
#include "graph/JxgModel.h"
#include "graph/PrinterType.h"
#include "graph/SliceModel.h"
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
    // Previews of gcode, g, gx, x3g (kind 0) and svgx (kind 1) files: 0, 1
    // when the file cannot be read, 4 for another extension ("Unknown File
    // Type(%s)"), 2 and 3 for exceptions. The caller owns the model in id.
    virtual int loadGcode(GcodeId& id, const QString& path, qvmesh::ProgressCallback cb, void* user) = 0;
    // Print files: 0, 1 when the file cannot be read ("Fail To Load JXG Model(%s)!"), 4
    // for another extension ("Unknown JXG Type(%s)"), 2 and 3 for
    // exceptions; the out pointer is replaced only on success.
    virtual int loadJxg(std::shared_ptr<JxgModel>& model, const QString& path,
                        qvmesh::ProgressCallback cb, void* user) = 0;
    // jxs or kmt.
    virtual int loadJxs(SliceModelPtr& model, const QString& path, qvmesh::ProgressCallback cb,
                        void* user) = 0;

    // Saving. The writer is chosen by the extension: stl, obj and qvm give the
    // mesh writers' codes (0, or -1 on failure), 3mf the 3MF writer's (1
    // library, 2 conversion, 3 write), any other 4. A file is written beside
    // its target and renamed over it only when complete. binary selects
    // binary STL.
    // Models, raised plates and columns; with withSupports the supports
    // follow all models.
    virtual int saveMesh(const QString& path, const ModelPtrs& models, bool withSupports,
                         bool binary, qvmesh::ProgressCallback cb, void* user) = 0;
    // All supports of the models in one file.
    virtual int saveSupport(const QString& path, const ModelPtrs& models, bool binary,
                            qvmesh::ProgressCallback cb, void* user) = 0;
    // Supports split by piece kind: bodies, tips, bottom tips. A list with no
    // piece writes no file.
    virtual int saveSupport(const QString& bodyPath, const QString& tipPath,
                            const QString& bottomTipPath, const ModelPtrs& models, bool binary,
                            qvmesh::ProgressCallback cb, void* user) = 0;
    virtual int saveHole(const QString& path, const ModelPtrs& models, bool binary,
                         qvmesh::ProgressCallback cb, void* user) = 0;
    // An SLC contour model's contours; 0 and nothing written for other models.
    virtual int saveSlc(const QString& path, const ModelPtr& model, qvmesh::ProgressCallback cb,
                        void* user) = 0;

    // Queries of the scene's models (the scene singleton is made when absent).
    virtual int removeMesh(const ModelPtr& model) = 0;
    virtual ExtruderType getMeshExtruder(const ModelPtr& model) = 0;
    // Top-level models with drain holes.
    virtual ModelPtrs getHoleModels() = 0;
    // Whether the scene now waits for a redraw.
    virtual bool setMeshExtruder(const ModelPtr& model, ExtruderType extruder) = 0;
    // Extruder 0 gives every model.
    virtual ModelPtrs getExtruderTypeMesh(ExtruderType extruder, bool topLevelOnly) = 0;
    virtual ModelPtrs getSlcModel(bool topLevelOnly) = 0;
    // Raised plates and plate columns.
    virtual ModelPtrs getScaffoldModel() = 0;
    // Extruder 2 is also used by models of extruder 0.
    virtual bool isExtruderUsed(ExtruderType extruder) = 0;

    // The svg slice preview the scene shows; without one the defaults: 0
    // layers, current layer -1, faded layer 1, no time or material.
    virtual int getGcodeLayerCount() = 0;
    virtual int getGcodeCurrentLayer() = 0;
    virtual void setGcodeCurrentLayer(unsigned int layer) = 0;
    virtual float getGcodePrintTime(PrinterType printer) = 0;
    // The extruder is not used.
    virtual float getGcodePrintMaterial(ExtruderType extruder) = 0;
    virtual unsigned long getVagueLayer() = 0;
    virtual void setVagueLayer(unsigned long layer) = 0;
    // Estimates of a gcode, g or gx file (else 4); the preview built for
    // them is deleted again.
    virtual int getPrintTimeAndMaterial(const QString& path, float& time, float& material2,
                                        float& material1) = 0;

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
    // Task thread: computes repaired meshes, the models stay as they are. 0,
    // or 1 when a repair failed (its output is kept all the same), 2 and 3
    // for exceptions.
    virtual int repairMesh(const ModelPtrs& models, qvmesh::ProgressCallback cb, void* user) = 0;
    // GUI thread, after repairMesh: swaps the repaired meshes in. Always true.
    virtual bool updateMesh(const ModelPtrs& models) = 0;

    virtual size_t getSupportCount(const ModelPtr& model) = 0;
    // Pieces of the model's supports: tips, bottom tips and all others.
    virtual void getSupportPartCount(int& tips, int& bottomTips, int& others,
                                     const ModelPtr& model) = 0;
    // 1 for an SLC contour model, else 0.
    virtual int getModelType(const ModelPtr& model) = 0;
    // Removes every model that could not be drawn (out of memory).
    virtual void removeUnrenderableModel() = 0;
    virtual size_t getHoleCount(const ModelPtr& model) = 0;
    // The model must not be null; returns picked as well.
    virtual bool getModelInfo(const ModelPtr& model, QString& name, bool& picked) = 0;

    // Print-file accessors; a null model gives nothing, 0 or false, and so
    // does a layer index past the model's layers.
    virtual void getJxgModelInfo(const std::shared_ptr<JxgModel>& model, qvmesh::JxgHeader& header) = 0;
    virtual int getJxgLayerCount(const std::shared_ptr<JxgModel>& model) = 0;
    virtual bool getJxgLayerInfo(const std::shared_ptr<JxgModel>& model, int layer,
                                 JxgLayerInfo& info) = 0;
    virtual bool getJxgPreviewImage(const std::shared_ptr<JxgModel>& model, QImage& image) = 0;
    // The print time is estimated only when the file gives none (0).
    virtual void getSliceModelInfo(const SliceModelPtr& model, PrinterType printer,
                                   SliceModelInfo& info) = 0;
    virtual int getSliceLayerCount(const SliceModelPtr& model) = 0;
    virtual bool getSliceLayerImage(const SliceModelPtr& model, unsigned int layer,
                                    SliceModelLayerData& data) = 0;
    virtual bool getSlicePreviewImage(const SliceModelPtr& model, QImage& image) = 0;
};

} // namespace graph
