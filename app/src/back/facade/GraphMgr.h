// The one door from the program into the scene library: owns the five graph
// managers, forwards every call to the right one and announces through its
// signals what changed. Lives on the GUI thread; its long operations run on
// the task thread, never change the scene there, and hand their results to
// the GUI thread through the private signals, whose handlers install them.
#pragma once

#include "back/facade/GraphMetaTypes.h"
#include "base/Singleton.h"

#include "graph/AnaglyphParam.h"
#include "graph/EditManager.h"
#include "graph/GradualLayer.h"
#include "graph/ModelLayout.h"
#include "graph/ModelManipulation.h"
#include "graph/ModelTypes.h"
#include "graph/RotateCommands.h"
#include "graph/SceneManager.h"
#include "graph/TextInfo.h"
#include "graph/PlatHole.h"
#include "graph/PrinterType.h"
#include "graph/RenderMode.h"
#include "qvmesh/Progress.h"
#include "support/SupportParam.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector3D>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

namespace graph {
class ManagerFactory;
class MaterialManager;
class ModelManager;
class ProjectManager;
} // namespace graph

class GraphMgr : public QObject, public Singleton<GraphMgr> {
    Q_OBJECT
public:
    using ProgressFn = qvmesh::ProgressCallback;

    // Shuts the mesh boolean kit down (once, when the main window closes);
    // hole splitting fails from then on.
    void uninitialize();

    // ---- Long operations (task thread). 0 is success; the manager's code
    // is returned unchanged and nothing is emitted on failure.
    int loadModel(const QString& file, ProgressFn progress, void* context);
    int loadAnaglyphImage(const QImage& image, const QString& name,
                          const graph::AnaglyphParam& param);
    int repairModel(const graph::ModelPtrs& models, ProgressFn progress, void* context);
    // After modelRepaired: empty when every repaired model passes the mesh
    // check, else what is left to mend, for the user.
    QString repairLeft() const { return m_repairLeft; }
    // Binary where the format has two; supports only for support types 0 and 2.
    bool saveModel(const QString& file, bool pickedOnly, ProgressFn progress, void* context);
    int prepareSupport(ProgressFn progress, void* context, const support::SupportParam& param);
    int generateSupport(const graph::ModelPtrs& models, const support::SupportParam& param,
                        ProgressFn progress, void* context);
    int cutModel(const graph::ModelPtrs& models, bool keepPartsPos, ProgressFn progress,
                 void* context);
    int extractShellModel(const graph::ModelPtrs& models, const support::SimpleHollowParam& param,
                          ProgressFn progress, void* context);
    int splitModelHole(const graph::ModelPtrs& models, bool keepHoleParts, ProgressFn progress,
                       void* context);

    int loadProj(const QString& file, ProgressFn progress, void* context);
    // The project file's second picture slot is always left empty.
    bool saveProj(const QString& file, const QImage& thumbnail, ProgressFn progress, void* context);
    bool saveProj(const QImage& thumbnail, ProgressFn progress, void* context);

    // ---- File-type and project queries (both threads; they only read).
    QStringList getProjExtList();
    QStringList getProjExtListR();
    QString getProjectName();
    bool isProjNew();
    bool isDirty();
    // Whether the model-editing scene has unsaved changes, in every render
    // mode: isDirty is false in the slice preview although the edited
    // scene sits behind it and Back returns to it.
    bool hasUnsavedEdits();
    // The name offered when saving.
    QString getSceneName();
    QStringList getModelExtList();
    QStringList getSlcExtList();
    QStringList getXSvgExtList();
    QStringList getJxgExtList();
    QStringList getJxsExtList();
    QStringList getKmtExtList();

    // ---- Editing (GUI thread). A refusal of the manager emits nothing.
    bool movePickedModel(float x, float y, float z);
    bool rotatePickedModel(float angle, float x, float y, float z);
    bool scalePickedModel(float x, float y, float z);
    int mirrorPickedModel(graph::AxisType axis);
    bool setPickedModelExtruder(graph::ExtruderType extruder);
    bool deleteModelList(const graph::ModelPtrs& models);
    bool centerAndPlatformModelList(const graph::ModelPtrs& models);
    int layoutModelList(const graph::ModelPtrs& models);
    bool layoutModel(float spacing, graph::LayoutType type);
    int levelModel(const graph::ModelPtr& model);
    // Lays the face under the window point flat on the platform.
    bool snapModel(int x, int y, bool& flag);
    void setDraggingMode(graph::DraggingMode mode);  // 0 none, 1 move, 2 rotate, 3 scale
    void setRotatingMode(graph::RotatingMode mode);
    void beginDragPickedModel(int x, int y);
    void dragPickedModel(int x, int y, bool constrain);
    void endDragPickedModel();
    bool canUndoEdit();
    bool canRedoEdit();
    void clearUndoStack();

    // Supports (window points of the 3D view).
    bool addSupport(int x, int y, const support::SupportParam& param, bool preview);
    bool beginAddSupport(int x, int y);
    bool beginAddVSupport(int x, int y);
    bool dragPreviewSupport(int x, int y, const support::SupportParam& param);
    bool dragPreviewVSupport(int x, int y, const support::SupportParam& param);
    bool endAddSupport(int x, int y, const support::SupportParam& param);
    bool endAddVSupport(int x, int y, const support::SupportParam& param);
    bool deleteSupport(int x, int y);
    void removeModelSupport(const graph::ModelPtrs& models, bool record);
    bool updateSupportParam(const support::SupportStructureParam& param);
    bool mouseMoveForSupport(int x, int y, const support::SupportParam& param, bool showHeight,
                             bool showPreview);
    bool beginDragEditSupport(int x, int y);
    bool dragEditSupport(int x, int y, const support::SupportParam& param);
    bool endDragEditSupport(int x, int y, const support::SupportParam& param);
    void resetPreviewedSupport();

    // Raised plates ("brackets").
    int addBracketSupport(int x, int y, const graph::ScaffoldSupportParam& param, bool preview);
    int removeBracketSupport(int x, int y);
    int clearBracketSupport();
    int addBracketLayer(const graph::ScaffoldPlaneParam& param);
    int removeBracketLayer(int index);
    int duplicateBracketLayer(int index);
    int updatePreviewBracketPlatform(const graph::ScaffoldPlaneParam& param);

    // Drain holes.
    int addHole(int x, int y, const graph::HoleParam& param, bool preview);
    int removeHole(int x, int y);
    int removePickedHoles();
    // Of all models.
    int removeModelHoles(bool record);
    void resetPreviewedHole();

    // Cut plane.
    void addCutPlane(graph::CutPlaneType type);
    void addCutPlane(float x1, float y1, float x2, float y2);
    bool beginDragCutPlane(float x, float y);
    void dragCutPlane(float x, float y);
    void endDragCutPlane();
    void setCutPlaneDist(float distance);
    // The fourth value of the plane's equation.
    float getCutPlaneDist();
    void removeCutPlane();

    // ---- View and display (GUI thread).
    void render();
    void setViewport(int x, int y, int width, int height);
    // The band the status bar covers at the bottom of the 3D view (pixels).
    void setCoveredBottom(int pixels);
    void setViewMode(int x, int y);
    void yaw(float angle);
    void pitch(float angle);
    void translate(int x1, int y1, int x2, int y2);
    void scale(float factor);
    void mouseScale(int x, int y, float factor);
    void setProjectionMode(graph::ProjectionMode mode);
    void clearVisualSlice();
    void setClipPlane(float height);
    void setUpperClipValue(float value);
    void setLowerClipValue(float value);
    float getUpperClipValue();
    float getLowerClipValue();
    void setSteepAngle(float angle);
    void setHighlightType(graph::HighlightType type);
    void enableFacetHighlight(bool enable);
    void showPickedFacet(bool show);
    void highlightPickedFacet(int x, int y);
    void setModelGradualColorFlag(bool flag);
    void setModelCurrentHeightColor(float height, float red, float green, float blue);
    void setFrameSize(float width, float depth, float height);
    void setPlatHoles(const std::vector<graph::PlatHole>& holes);
    graph::RenderMode getRenderMode();
    // With the per-mode undo stacks switched on; called by the UI state.
    void setRenderMode(graph::RenderMode mode);

    // ---- Colours (material manager).
    void setModelGraudalLayerColors(const graph::GradualLayers& layers);  // name kept as given
    void setRotationBallRadius(float radius);
    // Each channel times 255, truncated toward zero.
    QColor getModelColor(graph::ExtruderType extruder);

    // ---- Picking (GUI thread).
    void setPickMode(graph::PickMode mode);
    bool pointPick(int x, int y, bool adding);
    bool pointPickModel(int x, int y, bool adding);
    bool rectanglePick(int x1, int y1, int x2, int y2);
    void clearPickedModel();
    void clearPickedSupports();
    void clearSupportPickState();
    void clearHighlightStatus();
    // Toggles the first model of that name whose picked state differs from
    // the wanted one.
    void toggleModel(const QString& name, bool picked);

    // ---- Queries.
    // Models of the top raised-plate level (the one being edited).
    int getModelCnt();
    bool hasSlc();
    void getAllModelAabb(QVector3D& min, QVector3D& max, bool withSupports, bool withHoles);
    void getModelAabb(const graph::ModelPtrs& models, QVector3D& min, QVector3D& max,
                      bool withSupports);
    // All models inside the build volume and on the platform.
    bool isModelInPlatform();
    // Inside the build volume or centred, and on the platform: the front end
    // moves new models into place otherwise.
    bool isModelListInPlatformOrCenter(const graph::ModelPtrs& models);
    int getAllModelSupportCnt();
    int getModelSupportCnt(const graph::ModelPtrs& models);
    float getSupportMaxTipSize();
    int getBracketLayerCount();
    // -1 without a previewed plate.
    int getPreviewScaffoldPlaneParam(graph::ScaffoldPlaneParam& param);
    bool isCurrentScaffoldReady();
    int getHoleCnt();
    // An off-screen picture of the scene.
    void getModelThumb(QImage& image, int width, int height, bool withSupports, float margin,
                       bool transparent);
    // All models of every raised-plate level, then the raised-plate models.
    void getModelList(graph::ModelPtrs& models);
    void getPickedModelList(graph::ModelPtrs& models);
    int getPickedModelCnt();
    int getPickedSlcCnt();
    void getPickedModelPos(float& x, float& y, float& z);
    void getPickedModelSize(float& x, float& y, float& z);
    bool isModelError(const graph::ModelPtr& model);
    bool getModelInfo(const graph::ModelPtr& model, QString& name, bool& picked);
    void getExtruderUsed(bool& usedBy2, bool& usedBy1);
    int getPickedModelSupportCnt();
    int getPickedSupportCnt();
    bool hasSupportPicked();
    void getPickedSupportParam(support::SupportStructureParam& param, unsigned& count);
    int getCurrentSupportType();
    int getPickedModelHoleCnt();
    void getHoleModelList(graph::ModelPtrs& models);
    // Appends the drag labels that are shown (a null text is not).
    void getDragText(QVector<graph::TextInfo>& labels);
    void removeUnrenderableModel();
    // The loaded tool-path or slice-result preview inside the build volume.
    bool isGcodeInFrame();
    int getGcodeType();
    // The print-time model of a machine, by the facade's own table.
    static graph::PrinterType printerTypeOfMachine(int machineId);

    // ---- Previews (GUI thread).
    int getGcodeLayerCnt();
    void setGcodeCurLayer(unsigned int layer);
    unsigned long getVagueLayer();
    void setVagueLayer(unsigned long layer);
    // Print time for the printer type, material of extruder types 2 and 1.
    void getGcodeEstimated(float& time, float& material2, float& material1,
                           graph::PrinterType printer);
    void getJxgModelInfo(const graph::JxgModelPtr& model, qvmesh::JxgHeader& header);
    int getJxgLayerCount(const graph::JxgModelPtr& model);
    bool getJxgLayerInfo(const graph::JxgModelPtr& model, int layer, graph::JxgLayerInfo& info);
    bool getJxgPreviewImage(const graph::JxgModelPtr& model, QImage& image);
    int getSliceLayerCount(const graph::SliceModelPtr& model);
    bool getSliceLayerImage(const graph::SliceModelPtr& model, unsigned int layer,
                            graph::SliceModelLayerData& data);
    bool getSlicePreviewImage(const graph::SliceModelPtr& model, QImage& image);
    // Timed by the facade's machine table.
    void getSliceModelInfo(const graph::SliceModelPtr& model, int machineId,
                           graph::SliceModelInfo& info);

    // ---- Previews (task thread).
    // The two preview loads run beforeInstall on the GUI thread right before
    // the loaded preview is installed there (the load job switches the UI
    // mode with it, which must happen ahead of the installation).
    using GuiStep = std::function<void()>;
    // Declared ahead of its definition, which comes with the model manager's
    // tool-path and svg preview loads.
    int loadGcode(const QString& file, ProgressFn progress, void* context, GuiStep beforeInstall = GuiStep());
    int loadJxg(const QString& file, ProgressFn progress, void* context);
    int loadJxs(const QString& file, ProgressFn progress, void* context, GuiStep beforeInstall = GuiStep());

public slots:
    void newProj();
    void pickAll();
    void pickSuspendingSupports();
    void setHomeView();
    void setTopView();
    void setBottomView();
    void setLeftView();
    void setRightView();
    void setFrontView();
    void setBackView();
    void setShowOutline(bool show);
    void setShowOverhang(bool show);
    void setVisualSlice(bool show);
    void setShowSupportSphere(bool show);
    void centerPickedModel();
    void deletePickedModel();
    void deletePickedSupport();
    void duplicatePickedModel();
    void maximizePickedModel();
    void onPlatformPickedModel();
    void onPlatformPickedModelInd();
    void redoEdit();
    void resetModelExtruder();
    void resetPickedModelExtruder();
    void resetPickedModelPos();
    void resetPickedModelRotation();
    void resetPickedModelSize();
    void undoEdit();

    // The hand-over handlers: reached only through the private signals.
    void onCutModel(graph::ModelPtrs sources, graph::ModelPtrs pieces);
    void onExtractShellModel(graph::ModelPtrs inputs, graph::ModelPtrs shells);
    void onModelHoleSplited(graph::ModelPtrs models, std::vector<graph::ModelPtrs> parts);
    void onLoadGcode(graph::GcodeId id);
    void onLoadModel(graph::ModelPtrs models);
    void onLoadProject(graph::ProjectPtr project);
    void onRepairModel(graph::ModelPtrs models);
    void onSupportGenerated(graph::SupportPtrs supports);

signals:
    void bracketChanged();
    void cutPosChanged();
    void gcodeLoaded();
    void holeCntChanged();
    void modelLoaded(graph::ModelPtrs models);
    void modelRepaired();
    void modelExtractShelled();
    void modelCntChanged();
    void supportCntChanged();
    void pickedModelChanged();
    void pickedModelMoved();
    void pickedModelRotated();
    void pickedModelScaled();
    void pickedSupportChanged();
    void projLoaded();
    void projStateUpdated();
    void sceneUpdated();
    void undoRedoEdit();
    void sliceModelLoaded(graph::SliceModelPtr model, QString file);
    void projectNewed();

    // The hand-over from the task thread; only GraphMgr's handlers (and the
    // jxg preview dialog, for the last) connect to these.
    void _gcodeLoaded(graph::GcodeId id);
    void _modelCuted(graph::ModelPtrs sources, graph::ModelPtrs pieces);  // names kept as given
    void _modelExtractShelled(graph::ModelPtrs inputs, graph::ModelPtrs shells);
    void _modelHoleSplited(graph::ModelPtrs models, std::vector<graph::ModelPtrs> parts);
    void _modelLoaded(graph::ModelPtrs models);
    void _modelRepaired(graph::ModelPtrs models);
    void _projectLoaded(graph::ProjectPtr project);
    void _supportGenerated(graph::SupportPtrs supports);
    void _jxgLoaded(graph::JxgModelPtr model, QString file);

private:
    friend class singleton::Singleton<GraphMgr>;
    GraphMgr();
    ~GraphMgr() override;  // never called: lives until the process ends

    // Emits sceneUpdated when the manager said the change shows.
    void repaintIf(bool changed);
    // The signal runs shared by several operations, each only when done.
    void changed(bool done);
    void moved(bool done);
    void undoRedoDone(bool done);
    void bracketDone(int code);
    void holesRemoved(int code);
    // Asks the mesh check of every new model here, on the task thread, so
    // the GUI thread later reads the kept answer.
    void checkMeshes(const graph::ModelPtrs& models);

    graph::ManagerFactory* factory; // where the managers came from, and go back to
    std::unique_ptr<graph::SceneManager> sceneManager;
    std::unique_ptr<graph::MaterialManager> materialManager;
    std::unique_ptr<graph::ModelManager> modelManager;
    std::unique_ptr<graph::ProjectManager> projectManager;
    std::unique_ptr<graph::EditManager> editManager;
    QString m_repairLeft; // GUI thread
};
