/*
 * Implements the view-control part of the scene manager interface on top of the process-wide
 * singletons: set-up, camera, selection, clip planes and display switches. Picking under a window
 * point and most scene queries stay pure virtual here, so only a derived class that supplies them
 * can be instantiated. The one piece of state held per instance is the initialised flag, which
 * guards the drawing and camera operations, so initialize has to come first.
 */
#pragma once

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

    void render() override;
    void setViewport(int x, int y, int width, int height) override;
    void setViewMode(const ViewMode& view) override;
    // ViewMode is a plain int, so only the argument count separates the two overloads:
    // setViewMode(3) shows the front view, setViewMode(3, 40) looks up the face at window point
    // (3, 40).
    bool setViewMode(int x, int y) override;
    void yaw(float degrees) override;
    void pitch(float degrees) override;
    void roll(float degrees) override;
    // The new position comes first: a drag from (10, 10) to (15, 10) is translate(15, 10, 10, 10).
    void translate(float x1, float y1, float x2, float y2) override;
    void scale(float factor) override;
    void mouseScale(float x, float y, float factor) override;
    bool showOutline(bool show) override;
    bool showOverhang(bool show) override;
    void setPickMode(const PickMode& mode) override;

    ModelPtrs getPickedModel() override;
    bool clearPickedModels() override;
    void setClipPlane(float height) override;
    void setModelGradualColorFlag(bool flag) override;
    void setModelCurrentHeightColor(float height, float red, float green, float blue) override;
    float steepAngle() override;
    void setSteepAngle(float degrees) override;
    ProjectionMode projectionMode() override;
    bool setProjectionMode(ProjectionMode mode) override;
    void setHighlightType(HighlightType type) override;
    void enableFacetHighlight(bool enable) override;
    void showPickedFacet(bool show) override;
    void showVisualSlice(bool show) override;
    bool isVisualSliceShown() override;
    void clearVisualSlice() override;
    float getUpperClipPlane() override;
    void setUpperClipPlane(float value) override;
    float getLowerClipPlane() override;
    void setLowerClipPlane(float value) override;

    bool isInitialized() const { return m_initialize; }

private:
    // Stops with an assertion naming the operation unless initialised.
    void requireInitialized(const char* operation, int line) const;
    // Centre of the selected models' box (with supports), or the origin.
    static qvmesh::Vector3 rotationCentre();

    // Belongs to the instance while the scene is shared, so one manager's flag says nothing about
    // another's.
    bool m_initialize = false;
};

} // namespace graph
