#pragma once

#include <memory>
#include <vector>

#include "graph/PickInfo.h"
#include "graph/ScaffoldCommands.h"
#include "graph/ScaffoldInfo.h"
#include "graph/SceneManager.h"

namespace graph {

// The scene manager: forwards to the singletons, owns none of them.
class SceneManagerImpl : public SceneManager {
public:
    SceneManagerImpl() = default;
    ~SceneManagerImpl() override = default;

    void initialize(float width, float depth, float height,
                    const std::vector<PlatHole>& platHoles) override;
    void destroy() override;
    bool setFrameSize(float width, float depth, float height) override;
    void setPlatHoles(const std::vector<PlatHole>& holes) override;
    bool setRenderMode(const RenderMode& mode, bool perModeStack) override;
    RenderMode getRenderMode() override;
    bool hasUnsavedEdits() override;

    void render() override;
    void setViewport(int x, int y, int width, int height) override;
    void setCoveredBottom(int pixels) override;
    void setViewMode(const ViewMode& view) override;
    bool setViewMode(int x, int y) override;
    void yaw(float degrees) override;
    void pitch(float degrees) override;
    void roll(float degrees) override;
    void translate(float x1, float y1, float x2, float y2) override;
    void scale(float factor) override;
    void mouseScale(float x, float y, float factor) override;
    bool showOutline(bool show) override;
    bool showOverhang(bool show) override;
    void setPickMode(const PickMode& mode) override;

    // Picking and selection (SceneManagerPick.cpp).
    bool pointPick(UpdateType& update, int x, int y, bool hover) override;
    bool pointPickModel(UpdateType& update, int x, int y, bool hover) override;
    bool pointPickFrame(UpdateType& update, int x, int y) override;
    bool pickAll(UpdateType& update) override;
    bool pickSuspendingSupports(UpdateType& update) override;
    bool rectanglePick(UpdateType& update, int x1, int y1, int x2, int y2) override;
    bool clearPickedModels() override;
    bool clearPickedSupports() override;
    bool clearFramePickedStatus() override;
    bool clearHighlightStatus() override;

    ModelPtrs getPickedModel() override;

    // Print-file previews (SceneManagerPreview.cpp).
    void addGcodeModel(const GcodeId& id) override;
    void setSliceModel(const SliceModelPtr& model) override;
    int getGcodeModelType() override;
    void clearGcodeModel() override;

    // Scene queries (SceneManagerQueries.cpp).
    bool hasSlcModel() override;
    int getModelCount(bool topOnly) override;
    int getAllModelAABB(float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ,
                        bool withSupports, bool withHoles) override;
    void getModelAABB(const ModelPtrs& models, float& minX, float& minY, float& minZ, float& maxX,
                      float& maxY, float& maxZ, bool withSupports) override;
    bool getModelImage(QImage& image, int width, int height, bool withSupports, float margin,
                       bool transparent, bool withHoles) override;
    bool isModelInFrame(bool& atCentre) override;
    bool isModelInFrame(bool& atCentre, const ModelPtrs& models) override;
    bool isGcodeInFrame(bool& atCentre, const GcodeId& id) override;
    bool isGcodeInFrame(bool& unused) override;
    bool isModelOnPlatform() override;
    bool isModelOnPlatform(const ModelPtrs& models) override;
    void enableFacetHighlight(bool enable) override;
    bool highlightPickedFacet(float x, float y) override;
    void setClipPlane(float height) override;
    void setModelGradualColorFlag(bool flag) override;
    void setModelCurrentHeightColor(float height, float red, float green, float blue) override;
    int getSupportCount(bool topOnly) override;
    int getModelSupportCount(const ModelPtrs& models) override;
    int getScaffoldCount() override;
    int updatePreviewScaffoldPlane(const ScaffoldPlaneParam& param) override;
    int getPreviewScaffoldPlaneParam(ScaffoldPlaneParam& param) override;
    bool isCurrentScaffoldReady() override;
    bool isScaffoldValid() override;
    float steepAngle() override;
    void setSteepAngle(float degrees) override;
    ProjectionMode projectionMode() override;
    bool setProjectionMode(ProjectionMode mode) override;
    void setHighlightType(HighlightType type) override;
    void showVisualSlice(bool show) override;
    bool isVisualSliceShown() override;
    void clearVisualSlice() override;
    bool isSupportSphere() override;
    void showSupportSphere(bool show) override;
    int getHoleCount(bool topOnly) override;
    float getSupportMaxTipSize() override;
    void toggleModel(const ModelPtr& model) override;
    void showPickedFacet(bool show) override;
    float getUpperClipPlane() override;
    void setUpperClipPlane(float value) override;
    float getLowerClipPlane() override;
    void setLowerClipPlane(float value) override;

    bool isInitialized() const { return m_initialize; }

    // Whether two lists of scaffold levels differ: in length, in a level's
    // height (by more than 0.001) or plate, or in the sets of its columns or
    // models (order and repeats aside).
    static bool isScaffoldChanged(const std::vector<ScaffoldInfo>& a,
                                  const std::vector<ScaffoldInfo>& b);
    // The shown rotation rings follow the selection.
    void updateManipulation();

private:
    // The render-mode switch's steps (SceneManagerRenderMode.cpp): leaving
    // the old mode, the scene still in it; entering the new one.
    void leaveRenderMode(int old);
    void enterRenderMode(int mode, int old);
    void closeSupportEditing();
    void closeHoleEditing();
    void closePlateEditing();

    // The pick of each render mode.
    bool pointPickModelMode(UpdateType& update, const qvmesh::Vector2& point, bool hover);
    bool pointPickSupportMode(UpdateType& update, const qvmesh::Vector2& point, bool hover);
    bool pointPickHoleMode(UpdateType& update, const qvmesh::Vector2& point, bool hover);
    bool pointPickScaffoldMode(UpdateType& update, const qvmesh::Vector2& point, bool hover);

    // Stops with an assertion naming the operation unless initialised.
    void requireInitialized(const char* operation, int line) const;
    // Centre of the selected models' box (with supports), or the origin.
    static qvmesh::Vector3 rotationCentre();

    bool m_initialize = false;
    // The raised-plate phase's levels command: made on entering mode 4 with
    // the levels before, owned until the return to model editing records it.
    std::unique_ptr<ScaffoldUpdateCommand> m_scaffoldUpdateCommand;
};

} // namespace graph
