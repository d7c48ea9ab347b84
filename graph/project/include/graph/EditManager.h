#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "graph/GraphTypes.h"
#include "graph/ModelLayout.h"
#include "graph/ModelManipulation.h"
#include "graph/ModelTypes.h"
#include "graph/RotateCommands.h"
#include "graph/TextInfo.h"
#include "support/SupportParam.h"

namespace graph {

struct HoleParam;
// Records of the raised-plate and cut tools; they come with those tools.
struct ScaffoldPlaneParam;
struct ScaffoldSupportParam;
enum CutPlaneType : int32_t;

// Progress of a long operation: percent done and the caller's pointer. May be
// null.
using EditProgress = void (*)(int percent, void* user);

// Every change a user makes to the scene: each one enters here and is
// recorded as an undoable command. Refusals are silent: an edit outside its
// render mode or without a selection returns false, -1 or 1 and records
// nothing. The operations keep this declaration order (the application
// relies on the interface as a whole, not on any one implementation).
class EditManager {
public:
    virtual ~EditManager() = default;

    // The mesh boolean kit: the full path of its library.
    virtual bool initialize(const QString& dir) = 0;
    virtual void uninitialize() = 0;

    // Model lists.
    virtual bool addModel(const ModelPtrs& models, ExtruderType extruder, bool pick) = 0;
    virtual bool deleteModel(const ModelPtrs& models) = 0;
    virtual bool replaceModel(const ModelPtrs& oldModels, const ModelPtrs& newModels) = 0;
    virtual bool centerModel(const ModelPtrs& models) = 0;
    virtual bool centerAndPlatformModel(const ModelPtrs& models) = 0;

    // Picked models.
    virtual int duplicatePickedModel() = 0;
    virtual bool deletePickedModel() = 0;
    virtual bool translatePickedModel(float x, float y, float z) = 0;
    virtual bool rotatePickedModel(float axisX, float axisY, float axisZ, float degrees) = 0;
    virtual bool platformPickedModel() = 0;
    virtual bool platformPickedModelInd() = 0;
    virtual bool centerPickedModel() = 0;
    virtual bool maximizePickedModel(bool uniform, float margin) = 0;
    virtual bool scalePickedModel(float x, float y, float z) = 0;
    virtual bool resetPickedModelPosition() = 0;
    virtual bool resetPickedModelRotation() = 0;
    virtual bool resetPickedModelScale() = 0;
    virtual bool setPickedModelExtruder(const ExtruderType& extruder) = 0;
    virtual bool resetPickedModelExtruder() = 0;
    virtual bool resetModelExtruder(const ExtruderType& extruder) = 0;

    // Model drag (window points in GL window coordinates).
    virtual void setDraggingMode(const DraggingMode& mode) = 0;
    virtual void setRotatingMode(const RotatingMode& mode) = 0;
    virtual DraggingMode getDraggingMode() = 0;
    virtual void beginDragPickedModel(int x, int y) = 0;
    virtual void dragPickedModel(int x, int y, bool vertical) = 0;
    virtual void getDragTextInfo(TextInfo& a, TextInfo& b, TextInfo& c) = 0;
    virtual void endDragPickedModel() = 0;

    // Undo and redo on the stack in use.
    virtual bool canUndo() = 0;
    virtual bool canRedo() = 0;
    virtual bool undo() = 0;
    virtual bool redo() = 0;

    // Selection queries.
    virtual int getPickedModelCount() = 0;
    virtual int getPickedModelSize(float& sx, float& sy, float& sz) = 0;
    virtual int getPickedModelPosition(float& px, float& py, float& pz) = 0;
    virtual int getPickedModelSupportCount() = 0;

    // Automatic supports (task thread).
    virtual int prepareForSupport(const support::SupportParam& param, EditProgress progress,
                                  void* user) = 0;
    virtual int generateSupport(SupportPtrs& out, const ModelPtrs& models,
                                const support::SupportParam& param, EditProgress progress,
                                void* user) = 0;
    virtual int generateSupport(SupportPtrs& out, const ModelPtr& model,
                                const support::SupportParam& param, EditProgress progress,
                                void* user) = 0;

    // Support preview.
    virtual void enableSupportPreview() = 0;
    virtual void disableSupportPreview() = 0;
    virtual void resetPreviewedSupport() = 0;
    virtual bool mouseMoveForSupport(int x, int y, const support::SupportParam& param,
                                     bool showHeight, bool showPreview) = 0;

    // Support drag.
    virtual bool beginDragEditSupport(int x, int y) = 0;
    virtual bool dragEditSupport(int x, int y, const support::SupportParam& param) = 0;
    virtual bool endDragEditSupport(int x, int y, const support::SupportParam& param) = 0;

    // Adding supports.
    virtual bool beginAddSupport(int x, int y) = 0;
    virtual bool dragPreviewSupport(int x, int y, const support::SupportParam& param) = 0;
    virtual bool endAddSupport(int x, int y, const support::SupportParam& param) = 0;
    virtual bool beginAddVerticalSupport(int x, int y) = 0;
    virtual bool dragPreviewVerticalSupport(int x, int y, const support::SupportParam& param) = 0;
    virtual bool endAddVerticalSupport(int x, int y, const support::SupportParam& param) = 0;
    virtual bool addSupport(const SupportPtrs& supports) = 0;
    virtual bool addSupport(int x, int y, const support::SupportParam& param, bool preview) = 0;

    // Support removal and queries.
    virtual bool removeSupport(int x, int y) = 0;
    virtual int getPickedSupportCount() = 0;
    virtual bool updatePickedSupport(const support::SupportStructureParam& param) = 0;
    virtual bool getPickedSupportParam(unsigned& flags, support::SupportStructureParam& out) = 0;
    virtual int getCurrentSupportType() = 0;
    virtual bool hasSupportPicked() = 0;
    virtual bool removePickedSupport() = 0;
    virtual bool removePickedModelSupport(bool record) = 0;
    virtual bool removeModelSupport(const ModelPtrs& models, bool record) = 0;

    // Orientation, arrangement, undo stack.
    virtual bool orientModel(float x, float y, bool& hasSupport) = 0;
    virtual bool layoutModels(float spacing, LayoutType type) = 0;
    virtual void clearCommandStack() = 0;

    // Cut plane.
    virtual int addCutPlane(float x1, float y1, float x2, float y2) = 0;
    virtual bool addCutPlane(CutPlaneType type) = 0;
    virtual bool removeCutPlane() = 0;
    virtual bool getCutPlaneInfo(float& nx, float& ny, float& nz, float& dist) = 0;
    virtual bool setCutPlaneDistance(float dist) = 0;
    virtual int cutModel(ModelPtrs& parts, ModelPtrs& cutSources, const ModelPtrs& models,
                         bool keepInPlace, EditProgress progress, void* user) = 0;
    virtual bool beginDragCutPlane(float x, float y) = 0;
    virtual bool dragCutPlane(float x, float y) = 0;
    virtual bool endDragCutPlane() = 0;

    // Levelling, placing, mirroring.
    virtual int levelModel(const ModelPtr& model) = 0;
    virtual int layoutModel(const ModelPtrs& models) = 0;
    virtual int mirrorPickedModel(AxisType axis) = 0;

    // Raised plates.
    virtual int addScaffold(const ScaffoldPlaneParam& param) = 0;
    virtual int removeScaffold(int index) = 0;
    virtual int duplicateScaffold(int index) = 0;
    virtual int addScaffoldPlane(const ScaffoldPlaneParam& param) = 0;
    virtual int removeScaffoldPlane() = 0;
    virtual int updateScaffoldPlane(const ScaffoldPlaneParam& param) = 0;
    virtual int addScaffoldSupport(int x, int y, const ScaffoldSupportParam& param, bool preview) = 0;
    virtual int removeScaffoldSupport(int x, int y) = 0;
    virtual int clearScaffoldSupport() = 0;

    // Drain holes.
    virtual int addHole(int x, int y, const HoleParam& param, bool preview) = 0;
    virtual int removeHole(int x, int y) = 0;
    virtual int removePickedHoles() = 0;
    virtual int removeModelHoles(const ModelPtrs& models, bool record) = 0;
    virtual int updatePickedHole(const HoleParam& param) = 0;
    virtual int getPickedHoleParam(HoleParam& out) = 0;
    virtual bool hasHolePicked() = 0;
    virtual void resetPreviewHole() = 0;
    virtual int getPickedModelHoleCount() = 0;

    // Shell and hole splitting (task thread; the results go back through
    // replaceModel and replaceSplitedHoleModels on the GUI thread).
    virtual int extractShellModel(const ModelPtrs& models, ModelPtrs& results,
                                  const support::SimpleHollowParam& param, EditProgress progress,
                                  void* user) = 0;
    virtual int splitModelHoles(const ModelPtrs& models, ModelPtrsList& out, bool withPlugs,
                                EditProgress progress, void* user) = 0;
    // Name kept as the interface gives it.
    virtual void replaceSplitedHoleModels(const ModelPtrs& sources, const ModelPtrsList& split) = 0;

    // Contour models.
    virtual int getPickedSlcModelCount() = 0;
};

} // namespace graph
