#pragma once

#include <vector>

#include <QImage>

#include "graph/Frustum.h"
#include "graph/GcodeId.h"
#include "graph/GraphTypes.h"
#include "graph/PickContainer.h"
#include "graph/PlatHole.h"
#include "graph/RenderMode.h"
#include "graph/ScaffoldParam.h"
#include "graph/Scene.h"
#include "graph/SliceModel.h"
#include "graph/UpdateType.h"
#include "graph/VboSupport.h"

namespace graph {

// The preset views of Scene::setView: 0 home, 1 top, 2 bottom, 3 front,
// 4 back, 5 left, 6 right.
using ViewMode = int;

// What the application shell and the slicing driver drive the 3D view
// through. The state lives in the process-wide singletons (scene, selection,
// colours, shaders), so every instance acts on the same scene.
class SceneManager {
public:
    virtual ~SceneManager() = default;

    // Needs the view's context current. Prints "Begin Initialize Scene!",
    // loads GLEW ("glewInit error" when that fails; set-up goes on), sets
    // up the scene and the shader programs, prints "Success Initialize
    // Scene!" and shows the home view.
    virtual void initialize(float width, float depth, float height,
                            const std::vector<PlatHole>& platHoles) = 0;
    virtual void destroy() = 0;
    virtual bool setFrameSize(float width, float depth, float height) = 0;
    virtual void setPlatHoles(const std::vector<PlatHole>& holes) = 0;
    virtual bool setRenderMode(const RenderMode& mode, bool perModeStack) = 0;
    virtual RenderMode getRenderMode() = 0;
    // Whether the model-editing scene has changes not saved yet.
    virtual bool hasUnsavedEdits() = 0;

    // The operations below up to setPickMode stop at an assertion before
    // initialize.
    virtual void render() = 0;
    virtual void setViewport(int x, int y, int width, int height) = 0;
    // The band at the viewport's bottom that widgets over the view cover
    // (pixels); the fit of the build volume leaves it out.
    virtual void setCoveredBottom(int pixels) = 0;
    virtual void setViewMode(const ViewMode& view) = 0;
    // The view of the build-volume face under a window point.
    virtual bool setViewMode(int x, int y) = 0;
    virtual void yaw(float degrees) = 0;
    virtual void pitch(float degrees) = 0;
    virtual void roll(float degrees) = 0;
    // Pans from (x2, y2), the previous pointer position, to (x1, y1).
    virtual void translate(float x1, float y1, float x2, float y2) = 0;
    virtual void scale(float factor) = 0;
    virtual void mouseScale(float x, float y, float factor) = 0;
    // True when the change needs a redraw.
    virtual bool showOutline(bool show) = 0;
    virtual bool showOverhang(bool show) = 0;
    virtual void setPickMode(const PickMode& mode) = 0;

    // Picks under a window point (GL window coordinates). Each sets update
    // to 0 first, then to what must be redrawn. hover: the pointer only
    // moves (the hover object follows); else a click (the selection adds).
    virtual bool pointPick(UpdateType& update, int x, int y, bool hover) = 0;
    virtual bool pointPickModel(UpdateType& update, int x, int y, bool hover) = 0;
    virtual bool pointPickFrame(UpdateType& update, int x, int y) = 0;
    virtual bool pickAll(UpdateType& update) = 0;
    // Supports of support editing whose feet stand over platform holes.
    virtual bool pickSuspendingSupports(UpdateType& update) = 0;
    virtual bool rectanglePick(UpdateType& update, int x1, int y1, int x2, int y2) = 0;
    // Hover object to none, then the selection emptied; true when the
    // selection was not empty (the facade announces a change only then).
    virtual bool clearPickedModels() = 0;
    virtual bool clearPickedSupports() = 0;
    virtual bool clearFramePickedStatus() = 0;
    // True when there was a hover object to clear.
    virtual bool clearHighlightStatus() = 0;

    virtual ModelPtrs getPickedModel() = 0;

    // Print-file previews. addGcodeModel hands the id's svg slice preview to
    // the scene, which owns it from then on; an id of another kind is left
    // to the caller. The scene shows svg previews only (getGcodeModelType).
    virtual void addGcodeModel(const GcodeId& id) = 0;
    virtual void setSliceModel(const SliceModelPtr& model) = 0;
    virtual int getGcodeModelType() = 0;
    virtual void clearGcodeModel() = 0;

    // Scene queries. Boxes are written as min x, y, z, max x, y, z.
    // Whether any model on any level is a contour model.
    virtual bool hasSlcModel() = 0;
    virtual int getModelCount(bool topOnly) = 0;
    // Over every level, each lifted by its height; the invalid box without
    // levels. Returns the number of models on the top level.
    virtual int getAllModelAABB(float& minX, float& minY, float& minZ, float& maxX, float& maxY,
                                float& maxZ, bool withSupports, bool withHoles) = 0;
    virtual void getModelAABB(const ModelPtrs& models, float& minX, float& minY, float& minZ,
                              float& maxX, float& maxY, float& maxZ, bool withSupports) = 0;
    // A thumbnail zoomed by 1 - margin, replacing the caller's image; the
    // result says whether any level holds a model.
    virtual bool getModelImage(QImage& image, int width, int height, bool withSupports, float margin,
                               bool transparent, bool withHoles) = 0;
    // Inside the build volume; atCentre: the box centre within 0.5 mm of
    // the platform centre in x and y.
    virtual bool isModelInFrame(bool& atCentre) = 0;
    virtual bool isModelInFrame(bool& atCentre, const ModelPtrs& models) = 0;
    // A preview's box inside the build volume; a null model gives false
    // with atCentre left true.
    virtual bool isGcodeInFrame(bool& atCentre, const GcodeId& id) = 0;
    // The shown svg preview, else the slice model; the flag is not used.
    virtual bool isGcodeInFrame(bool& unused) = 0;
    virtual bool isModelOnPlatform() = 0;
    virtual bool isModelOnPlatform(const ModelPtrs& models) = 0;
    // The facet highlight of the lay-flat tool.
    virtual void enableFacetHighlight(bool enable) = 0;
    // In model editing, the facet under a window point shown; false when
    // no model is there (the facet then hidden) or in another mode.
    virtual bool highlightPickedFacet(float x, float y) = 0;
    virtual void setClipPlane(float height) = 0;
    virtual void setModelGradualColorFlag(bool flag) = 0;
    virtual void setModelCurrentHeightColor(float height, float red, float green, float blue) = 0;
    // Attached supports of the models plus the unattached ones.
    virtual int getSupportCount(bool topOnly) = 0;
    virtual int getModelSupportCount(const ModelPtrs& models) = 0;
    // 1 when there is no level at all.
    virtual int getScaffoldCount() = 0;
    // The preview plate of raised-plate editing; its height is that of the
    // plate's underside (the stored top face minus the thickness). A new
    // height with columns on the top level lifts them as one command.
    virtual int updatePreviewScaffoldPlane(const ScaffoldPlaneParam& param) = 0;
    // -1 (param untouched) without a preview plate.
    virtual int getPreviewScaffoldPlaneParam(ScaffoldPlaneParam& param) = 0;
    // No raised level yet (only the platform level, or none), or the top
    // level has a column.
    virtual bool isCurrentScaffoldReady() = 0;
    // Every level below the top one has a column.
    virtual bool isScaffoldValid() = 0;
    virtual float steepAngle() = 0;
    virtual void setSteepAngle(float degrees) = 0;
    virtual ProjectionMode projectionMode() = 0;
    virtual bool setProjectionMode(ProjectionMode mode) = 0;
    virtual void setHighlightType(HighlightType type) = 0;
    virtual void showVisualSlice(bool show) = 0;
    virtual bool isVisualSliceShown() = 0;
    virtual void clearVisualSlice() = 0;
    virtual bool isSupportSphere() = 0;
    virtual void showSupportSphere(bool show) = 0;
    virtual int getHoleCount(bool topOnly) = 0;
    // The largest tip size of any support on any level; 0 without supports.
    virtual float getSupportMaxTipSize() = 0;
    // Selects a model that is not selected and deselects one that is; the
    // pick mode stays 1 (toggle).
    virtual void toggleModel(const ModelPtr& model) = 0;
    virtual void showPickedFacet(bool show) = 0;
    virtual float getUpperClipPlane() = 0;
    virtual void setUpperClipPlane(float value) = 0;
    virtual float getLowerClipPlane() = 0;
    virtual void setLowerClipPlane(float value) = 0;
};

} // namespace graph
