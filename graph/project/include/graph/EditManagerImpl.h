#pragma once

#include <memory>

#include "graph/CutPlane.h"
#include "graph/EditManager.h"
#include "graph/EditManagerSupport.h"
#include "graph/ModelManipulation.h"
#include "graph/PickInfo.h"
#include "graph/Support.h"
#include "support/SupportParam.h"
#include "support/SupportStructure.h"

namespace graph {

class CommandManager;
class PickContainer;
class Scene;

// The one edit manager. It keeps little state of its own: the scene, the
// selection and the undo stacks are the process-wide singletons, and every
// change is a command handed to CommandManager::callCommand (c, true). The
// operations are split by family over files named EditManager*.cpp. GUI
// thread, except the long operations the interface marks for the task thread.
class EditManagerImpl : public EditManager {
public:
    EditManagerImpl();
    // Takes its manipulator out of the scene first: the scene outlives it.
    ~EditManagerImpl() override;
    EditManagerImpl(const EditManagerImpl&) = delete;
    EditManagerImpl& operator=(const EditManagerImpl&) = delete;

    // Kit binding (EditManagerImpl.cpp).
    bool initialize(const QString& dir) override;
    void uninitialize() override;

    // Model lists and picked models (EditManagerModels.cpp).
    bool addModel(const ModelPtrs& models, ExtruderType extruder, bool pick) override;
    bool deleteModel(const ModelPtrs& models) override;
    bool replaceModel(const ModelPtrs& oldModels, const ModelPtrs& newModels) override;
    bool centerModel(const ModelPtrs& models) override;
    bool centerAndPlatformModel(const ModelPtrs& models) override;
    int duplicatePickedModel() override; // EditManagerPlacing.cpp
    bool deletePickedModel() override;
    bool translatePickedModel(float x, float y, float z) override;
    bool rotatePickedModel(float axisX, float axisY, float axisZ, float degrees) override;
    bool platformPickedModel() override;
    bool platformPickedModelInd() override;
    bool centerPickedModel() override;
    bool maximizePickedModel(bool uniform, float margin) override;
    bool scalePickedModel(float x, float y, float z) override;
    bool resetPickedModelPosition() override;
    bool resetPickedModelRotation() override;
    bool resetPickedModelScale() override;
    bool setPickedModelExtruder(const ExtruderType& extruder) override;
    bool resetPickedModelExtruder() override;
    bool resetModelExtruder(const ExtruderType& extruder) override;

    // Model drag, undo and redo, queries (EditManagerImpl.cpp).
    void setDraggingMode(const DraggingMode& mode) override;
    void setRotatingMode(const RotatingMode& mode) override;
    DraggingMode getDraggingMode() override;
    void beginDragPickedModel(int x, int y) override;
    void dragPickedModel(int x, int y, bool vertical) override;
    void getDragTextInfo(TextInfo& a, TextInfo& b, TextInfo& c) override;
    void endDragPickedModel() override;
    bool canUndo() override;
    bool canRedo() override;
    bool undo() override;
    bool redo() override;
    int getPickedModelCount() override;
    int getPickedModelSize(float& sx, float& sy, float& sz) override;
    int getPickedModelPosition(float& px, float& py, float& pz) override;
    int getPickedModelSupportCount() override;

    // Automatic supports, preview, drag, adding, removal
    // (EditManagerSupports.cpp).
    int prepareForSupport(const support::SupportParam& param, EditProgress progress,
                          void* user) override;
    int generateSupport(SupportPtrs& out, const ModelPtrs& models,
                        const support::SupportParam& param, EditProgress progress,
                        void* user) override;
    int generateSupport(SupportPtrs& out, const ModelPtr& model, const support::SupportParam& param,
                        EditProgress progress, void* user) override;
    void enableSupportPreview() override;
    void disableSupportPreview() override;
    void resetPreviewedSupport() override;
    bool mouseMoveForSupport(int x, int y, const support::SupportParam& param, bool showHeight,
                             bool showPreview) override;
    bool beginDragEditSupport(int x, int y) override;
    bool dragEditSupport(int x, int y, const support::SupportParam& param) override;
    bool endDragEditSupport(int x, int y, const support::SupportParam& param) override;
    bool beginAddSupport(int x, int y) override;
    bool dragPreviewSupport(int x, int y, const support::SupportParam& param) override;
    bool endAddSupport(int x, int y, const support::SupportParam& param) override;
    bool beginAddVerticalSupport(int x, int y) override;
    bool dragPreviewVerticalSupport(int x, int y, const support::SupportParam& param) override;
    bool endAddVerticalSupport(int x, int y, const support::SupportParam& param) override;
    bool addSupport(const SupportPtrs& supports) override;
    bool addSupport(int x, int y, const support::SupportParam& param, bool preview) override;
    bool removeSupport(int x, int y) override;
    int getPickedSupportCount() override;
    bool updatePickedSupport(const support::SupportStructureParam& param) override;
    bool getPickedSupportParam(unsigned& flags, support::SupportStructureParam& out) override;
    int getCurrentSupportType() override;
    bool hasSupportPicked() override;
    bool removePickedSupport() override;
    bool removePickedModelSupport(bool record) override;
    bool removeModelSupport(const ModelPtrs& models, bool record) override;

    // Orientation, arrangement, undo stack (EditManagerPlacing.cpp).
    bool orientModel(float x, float y, bool& hasSupport) override;
    bool layoutModels(float spacing, LayoutType type) override;
    void clearCommandStack() override;

    // Cut plane (EditManagerCut.cpp).
    int addCutPlane(float x1, float y1, float x2, float y2) override;
    bool addCutPlane(CutPlaneType type) override;
    bool removeCutPlane() override;
    bool getCutPlaneInfo(float& nx, float& ny, float& nz, float& dist) override;
    bool setCutPlaneDistance(float dist) override;
    int cutModel(ModelPtrs& parts, ModelPtrs& cutSources, const ModelPtrs& models,
                 bool keepInPlace, EditProgress progress, void* user) override;
    bool beginDragCutPlane(float x, float y) override;
    bool dragCutPlane(float x, float y) override;
    bool endDragCutPlane() override;
    // Sizes the plane to the picked models, shows it and gives it to the scene.
    void addCutPlane(const qvmesh::Plane& plane);
    // The plane through a line drawn in the window and the view direction,
    // in scene coordinates without the lift, its normal's x never negative;
    // a zero normal when the line has no length or runs along the view.
    qvmesh::Plane getCutPlane(float x1, float y1, float x2, float y2) const;
    const CutPlane& cutPlane() const { return m_cutPlane; }

    // Levelling, placing, mirroring (EditManagerPlacing.cpp).
    int levelModel(const ModelPtr& model) override;
    int layoutModel(const ModelPtrs& models) override;
    int mirrorPickedModel(AxisType axis) override;

    // Raised plates (EditManagerScaffold.cpp).
    int addScaffold(const ScaffoldPlaneParam& param) override;
    int removeScaffold(int index) override;
    int duplicateScaffold(int index) override;
    int addScaffoldPlane(const ScaffoldPlaneParam& param) override;
    int removeScaffoldPlane() override;
    int updateScaffoldPlane(const ScaffoldPlaneParam& param) override;
    int addScaffoldSupport(int x, int y, const ScaffoldSupportParam& param, bool preview) override;
    int removeScaffoldSupport(int x, int y) override;
    int clearScaffoldSupport() override;

    // Drain holes, shell and hole splitting (EditManagerHoles.cpp).
    int addHole(int x, int y, const HoleParam& param, bool preview) override;
    int removeHole(int x, int y) override;
    int removePickedHoles() override;
    int removeModelHoles(const ModelPtrs& models, bool record) override;
    int updatePickedHole(const HoleParam& param) override;
    int getPickedHoleParam(HoleParam& out) override;
    bool hasHolePicked() override;
    void resetPreviewHole() override;
    int getPickedModelHoleCount() override;
    int extractShellModel(const ModelPtrs& models, ModelPtrs& results,
                          const support::SimpleHollowParam& param, EditProgress progress,
                          void* user) override;
    int splitModelHoles(const ModelPtrs& models, ModelPtrsList& out, bool withPlugs,
                        EditProgress progress, void* user) override;
    void replaceSplitedHoleModels(const ModelPtrs& sources, const ModelPtrsList& split) override;
    // Places each group clear of the fixed models and of the groups before
    // it and records the moves as one step; false without a group.
    bool layoutSplitedHoles(const ModelPtrsList& groups, const ModelPtrs& moved, ModelPtrs fixed);

    // Contour models (EditManagerImpl.cpp).
    int getPickedSlcModelCount() override;

    // Render mode 0 (model editing) with at least one picked model.
    bool canEdit() const;
    // Render mode 2 (support editing).
    bool isSupportMode() const;

    // State read by the tests and the families of other files.
    const ModelManipulation& modelManipulation() const { return m_modelManipulation; }
    const support::SupportParam& defaultSupportParam() const { return m_defaultSupportParam; }
    // The support family's state and its non-virtual operations (picks,
    // conversions, link bookkeeping).
    EditManagerSupport& supportEditing() { return m_supportEditing; }

private:
    static Scene* scene();
    static PickContainer* picks();
    static CommandManager* commands();
    // Runs and records one command; the stack in use owns it.
    static bool record(Command* command);
    // The scene's manipulator follows the models after a change made
    // elsewhere than in a drag.
    void refreshManipulation();

    bool m_modelDragStarted = false;
    ModelManipulation m_modelManipulation;
    int m_dragPressX = 0;
    int m_dragPressY = 0;
    support::SupportParam m_defaultSupportParam;
    CutPlane m_cutPlane;
    // -(n . P) of the last cut-plane drag point P.
    float m_cutPlaneOffset = 0.0f;
    EditManagerSupport m_supportEditing;
};

} // namespace graph
