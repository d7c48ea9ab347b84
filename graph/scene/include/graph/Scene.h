#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "graph/GraphTypes.h"
#include "graph/ModelTypes.h"
#include "graph/PickInfo.h"
#include "graph/PlatHole.h"
#include "graph/RenderMode.h"
#include "graph/ScaffoldInfo.h"
#include "graph/UpdateType.h"
#include "graph/VisualTriangle.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Ray.h"
#include "qvmesh/base/Rect.h"
#include "qvmesh/base/Vector2.h"
#include "qvmesh/base/Vector3.h"

class QImage;

namespace graph {

class BaseFrame;
class Camera;
class CutPlane;
class Frustum;
class Light;
class RenderMesh;
class ScaffoldPlane;
class SupportBatch;
class MeshModel;
class SceneManipulator;
class SvgModel;
class GcodeModel;
class SliceModel;

// 1 and 2 let picked and hovered models take their highlight colours.
using HighlightType = int;

// The one scene (graph::Singleton<Scene>::instance(), made with no camera,
// never deleted): build volume, camera, the scene's own view rotation, the
// models on their scaffold levels (platform first, only the top level is
// edited) and the render mode. Invariant: every member of a level carries
// the scene as its scene link and the level height as its base height, and
// mesh models carry the scene's outline and overhang settings.
class Scene {
public:
    // Sets the OpenGL viewport: needs a current context.
    explicit Scene(Camera* camera = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Creates the light, frame, camera and frustum that are missing.
    void initialize(const qvmesh::Vector3& frameSize, const std::vector<PlatHole>& holes);
    void destroy();

    // A height of 0 or less becomes 1.
    void setViewPort(int x, int y, int width, int height);
    // The band at the bottom of the viewport (pixels) that widgets over the
    // view cover, such as the status bar; the platform fit leaves it out.
    void setCoveredBottom(int pixels);
    int coveredBottom() const { return m_coveredBottom; }
    void getViewport(int* out) const;
    void updateFrustum();
    void setFrameSize(const qvmesh::Vector3& size);
    void setPlatHoles(const std::vector<PlatHole>& holes);

    void setCamera(Camera* camera);
    void addFrame(BaseFrame* frame);
    void setLight(Light* light);
    Camera* camera() const { return m_camera; }
    Frustum* frustum() const { return m_frustum; }
    BaseFrame* baseFrame() const { return m_baseFrame; }
    Light* light() const { return m_light; }
    const qvmesh::Matrix4& sceneViewMatrix() const { return m_sceneViewMatrix; }
    void setSceneViewMatrix(const qvmesh::Matrix4& m)
    {
        m_sceneViewMatrix = m;
        m_platformFitted = false;
    }
    int projectionMode() const { return m_projectionMode; }

    // Models. The one-argument forms work on the top level; the level form
    // appends, the indexed form inserts before index (clamped to the end),
    // so an undone deletion puts a model back where it was.
    void addModel(const ModelPtr& model);
    void addModel(ScaffoldInfo& level, const ModelPtr& model);
    void addModel(ScaffoldInfo& level, const ModelPtr& model, size_t index);
    void removeModel(const ModelPtr& model);
    void removeModel(ScaffoldInfo& level, const ModelPtr& model);
    void clearModel();
    // The top level's models, or those of all levels in level order.
    ModelPtrs getModel(bool topOnly) const;

    // Scaffold levels.
    float topScaffoldHeight() const;
    void addScaffold(const ScaffoldInfo& level, int index);
    ScaffoldInfo removeScaffold(int index);
    void resetScaffold(const std::vector<ScaffoldInfo>& levels);
    void mergeScaffold(const std::vector<ScaffoldInfo>& levels);
    // Leaves no level at all; the next addModel makes the platform level.
    void clearScaffolds();
    const std::vector<ScaffoldInfo>& scaffolds() const { return m_levels; }
    std::vector<ScaffoldInfo>& scaffolds() { return m_levels; }

    // The plate and columns of the top level. With no level the plate is
    // null, setScaffoldPlane changes nothing and returns null, the columns
    // are empty and column changes do nothing. setScaffoldPlane returns the
    // previous plate; a null plate takes the plate away.
    std::shared_ptr<ScaffoldPlane> scaffoldPlane() const;
    std::shared_ptr<ScaffoldPlane> setScaffoldPlane(const std::shared_ptr<ScaffoldPlane>& plate);
    const std::vector<std::shared_ptr<ScaffoldSupport>>& scaffordSupports() const;
    // Appends, or inserts before index (clamped to the end), so an undone
    // removal puts a column back where it was.
    void addScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column);
    void addScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column, size_t index);
    void addScaffoldSupport(ScaffoldInfo& level, const std::shared_ptr<ScaffoldSupport>& column);
    // The index the column had, or -1 when it was not there.
    int removeScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column);
    int removeScaffoldSupport(ScaffoldInfo& level, const std::shared_ptr<ScaffoldSupport>& column);
    void clearScaffoldSupport();
    // For each level in order, its plate (when present) and then its columns.
    ModelPtrs getScaffoldModels() const;
    // The nearest column of the top level under a window point (info's part).
    bool pointPickScaffoldSupport(PickInfo& info, const qvmesh::Vector2& windowPoint);

    // The translucent plate of raised-plate editing and the column being placed.
    // The previews take the scene as their scene, for their colours in raised-plate editing.
    void setPreviewScaffoldPlane(const std::shared_ptr<ScaffoldPlane>& plate);
    const std::shared_ptr<ScaffoldPlane>& previewScaffoldPlane() const { return m_previewPlate; }
    void setPreviewScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column);
    const std::shared_ptr<ScaffoldSupport>& previewScaffoldSupport() const { return m_previewColumn; }
    void renderPreviewScaffoldSupport();
    void renderPreviewScaffoldPlane();

    // Unsaved changes: the scene's flag or any dirty model.
    void setDirty(bool dirty);
    bool isDirty() const;

    // Display switches.
    void showOutline(bool show);
    bool isOutlineShown() const { return m_showOutline; }
    void showSteep(bool show);
    bool isSteepShown() const { return m_showSteep; }
    void setSteepAngle(float degrees);
    float steepAngle() const { return m_steepAngle; }
    float steepSinValue() const;
    void enableHighlight(bool enable);
    void setHighlightType(HighlightType type);
    HighlightType highlightType() const { return m_highlightType; }
    void showVisualSlice(bool show);
    bool isVisualSliceShown() const { return m_showVisualSlice; }
    // The shown flag of the picked-facet highlight.
    void showPickedFacet(bool show) { m_showPickedFacet = show; }
    bool isPickedFacetShown() const { return m_showPickedFacet; }
    // The picked facet's triangle (in its model's level coordinates) and the
    // mesh model it lies on; drawn only with the facet highlight enabled.
    void setPickedFacet(const qvmesh::Triangle& triangle, const std::shared_ptr<MeshModel>& model);
    const VisualTriangle& pickedFacet() const { return m_pickedFacet; }
    void enableFacetHighligh(bool enable) { m_facetHighlight = enable; } // name kept as the interface gives it
    bool isFacetHighlightEnabled() const { return m_facetHighlight; }

    // The drag manipulator, drawn in model editing after the models. Not
    // owned: a non-null one gets this scene as its scene, null detaches the
    // one held (its scene cleared).
    void setModelManipulation(SceneManipulator* manipulator);
    SceneManipulator* modelManipulation() const { return m_manipulator; }
    void setGradualColorFlag(bool flag) { m_gradualColor = flag; }
    bool gradualColorFlag() const { return m_gradualColor; }
    void setUpperClipPlane(float value) { m_upperClip = value; }
    float upperClipPlane() const { return m_upperClip; }
    void setLowerClipPlane(float value) { m_lowerClip = value; }
    float lowerClipPlane() const { return m_lowerClip; }
    void setClipHeight(float height) { m_clipHeight = height; }
    float clipHeight() const { return m_clipHeight; }
    void setScaleFactor(float factor) { m_scaleFactor = factor; }
    float scaleFactor() const { return m_scaleFactor; }

    // Render mode and the pending redraw.
    void setRenderMode(const RenderMode& mode, bool perModeStack);
    RenderMode renderMode() const { return m_renderMode; }
    bool perModeStackFlag() const { return m_perModeStack; }
    // Stores the kind (3 becomes 1 in model editing) and returns it.
    UpdateType needRerender(const UpdateType& kind);
    UpdateType updateType() const { return m_updateType; }
    void resetUpdateType() { m_updateType = UpdateType(0); }

    // Boxes and frame checks.
    qvmesh::AABB getBoundingBox(bool withSupports, bool topOnly, bool withoutFreeSupports) const;
    bool isPointInFrame(const qvmesh::Vector2& point) const;
    bool isAABBInFrame(const qvmesh::AABB& box) const;
    bool isModelInFrame(const ModelPtrs& models) const;
    bool isModelOnPlatform(const ModelPtrs& models) const;

    // Model numbering among equal names; safe from the loading thread.
    void setModelFileInfo(const ModelPtr& model, std::string name, int sequence);
    void initFileNameChecker();
    void clearFileNameChecker();


    // One frame: opening state, the passes of the render mode, closing. A
    // frame leaves the attribute and matrix stacks as it found them and
    // resets the pending update.
    void render();
    void beginRender();
    void endRender();
    void initLight(const Light* light);
    void setFrustum(Frustum* frustum);
    void transformCamera(const Camera* camera);
    void transform();
    void renderScaffold(ModelRenderMode mode, const qvmesh::AABB& box);
    void renderScaffold(const ScaffoldInfo& level, ModelRenderMode mode, const qvmesh::AABB& box,
                        bool withHoles);
    void renderModel(const ModelPtrs& models, float height, ModelRenderMode mode,
                     const qvmesh::AABB& box, float upper, float lower);
    void renderFrame();
    // The picked facet, lifted by its own model's base height.
    void renderVisualTriangle();

    // Matrices and conversions between window points (OpenGL window
    // coordinates: origin bottom left, y up), world and scene coordinates.
    // All need the camera (an assertion stops without one).
    const qvmesh::Matrix4& getViewMatrix() const { return m_sceneViewMatrix; }
    const qvmesh::Matrix4& getCameraViewMatrix() const;
    void getProjection(double* out) const;
    qvmesh::Vector3 worldToViewport(const qvmesh::Vector3& point) const;
    qvmesh::Vector3 viewportToWorld(float x, float y, float depth) const;
    qvmesh::Vector3 viewportToWorld(float x, float y) const;
    qvmesh::Vector3 sceneToViewport(const qvmesh::Vector3& point) const;
    qvmesh::Vector3 viewportToScene(float x, float y, float depth) const;
    // Reads the depth buffer under the point: on nothing drawn, the point on
    // the platform when it lies on it, else the scene origin's depth.
    qvmesh::Vector3 viewportToScene(float x, float y) const;
    float getViewportDepth(float x, float y) const;
    // The point where the view ray meets z = height (x, y, z) and its
    // distance from the ray's near point (w); the far point when the ray does
    // not cross that height.
    struct PlanePoint {
        qvmesh::Vector3 point;
        float distance = 0.0f;
    };
    PlanePoint getPointOnXYPlane(const qvmesh::Vector2& windowPoint, float height,
                                 bool clampToFrame) const;
    qvmesh::Vector3 getVertical3DPoint(float x, float y, const qvmesh::Vector3& point) const;
    qvmesh::Ray getSceneRay(const qvmesh::Vector2& windowPoint) const;

    // Preset views (0 home, 1 top, 2 bottom, 3 front, 4 back, 5 left,
    // 6 right) and view changes.
    void setView(int view);
    void rotate(const qvmesh::Vector3& degrees, const qvmesh::Vector3& centre, int space);
    static qvmesh::Matrix4 makeScaleMatrix(const qvmesh::Vector3& factors,
                                           const qvmesh::Vector3& centre);
    bool canScale(float factor) const;
    void mouseScale(float factor, float x, float y);
    void scale(float factor);
    void translate(float x0, float y0, float x1, float y1);
    // Fits the build volume into the viewport above the covered band. Until
    // the view is turned, zoomed or panned, the fit is redone when the
    // viewport or the band changes (the window is laid out after the start
    // view is set).
    void scaleToFit();
    bool isPlatformFitted() const { return m_platformFitted; }
    void scaleToFit(const ModelPtrs& models);
    void scaleToFitWindow(float x1, float y1, float x2, float y2);
    void setProjectionMode(int mode);

    // Picks under a window point or inside a window rectangle; true when
    // something was picked. Only a strictly nearer hit replaces the best, so
    // the first of equal hits wins.
    bool pointPickModel(PickInfo& info, const qvmesh::Vector2& windowPoint);
    bool rectanglePick(std::vector<PickInfo>& picked, const qvmesh::Vector2& corner1,
                       const qvmesh::Vector2& corner2);
    bool pointPickFrame(int& view, const qvmesh::Vector2& windowPoint);
    // Supports of the top level under a window point or inside a window
    // rectangle; false while the support-sphere switch is on. The form with
    // a support leaves that one out (a dragged support does not pick itself).
    bool pointPickSupport(PickInfo& info, const qvmesh::Vector2& windowPoint);
    bool pointPickSupport(PickInfo& info, const qvmesh::Vector2& windowPoint,
                          const std::shared_ptr<Support>& support);
    bool rectanglePickSupport(std::vector<PickInfo>& picked, const qvmesh::Vector2& corner1,
                              const qvmesh::Vector2& corner2);

    // The print-file previews of slice preview (render mode 1). The scene
    // owns the svg preview it is given (one it still holds is deleted
    // first); clearGcodeModel deletes it and releases the slice model.
    void addGcodeModel(SvgModel* model);
    bool clearGcodeModel();
    SvgModel* gcodeModel() const { return m_svgModel; }
    void setSliceModel(const std::shared_ptr<SliceModel>& model) { m_sliceModel = model; }
    const std::shared_ptr<SliceModel>& sliceModel() const { return m_sliceModel; }
    // The preview's box inside the build volume; null answers false.
    bool isGcodeInFrame(const GcodeModel* model) const;
    bool isGcodeInFrame(const SvgModel* model) const;

    // The preview support of support editing, drawn from a batch of its own.
    void setPreviewSupport(const std::shared_ptr<Support>& support);
    std::shared_ptr<Support> getPreviewSupport() const;
    // Support points drawn as spheres instead of the supports; returns the
    // previous value.
    bool setSupportSphere(bool on);
    bool supportSphereFlag() const { return m_supportSphere; }
    // The preview pass: in render mode 2, with the batch shader.
    void renderPreviewSupport();
    // The unattached supports of the edit cache, at their own coordinates.
    void renderFreeSupports();

    // The cut tool's plane, drawn and picked in model editing. The new plane
    // gets the scene as its scene, the previous one (when different) loses
    // it; returns the previous plane.
    CutPlane* setCutPlane(CutPlane* plane);
    CutPlane* cutPlane() const { return m_cutPlane; }
    void renderCutPlane();

    // Drain holes of the top level under a window point or in a rectangle.
    bool pointPickHole(PickInfo& info, const qvmesh::Vector2& windowPoint);
    bool rectanglePickHole(std::vector<PickInfo>& picked, const qvmesh::Vector2& corner1,
                           const qvmesh::Vector2& corner2);
    // The hole being placed in hole editing, drawn in mode 1.
    void setPreviewHole(const std::shared_ptr<HoleStructure>& hole) { m_previewHole = hole; }
    const std::shared_ptr<HoleStructure>& previewHole() const { return m_previewHole; }
    void renderPreviewHole();
    // Thumbnail passes of supports and holes.
    void renderSupportForImage();
    void renderHoleForImage();

    // Thumbnails: the framing matrix of the scene's contents (the identity
    // when there are none) and a picture of them. A width or height of 0 or
    // less gives a null image.
    qvmesh::Matrix4 getImageMatrix(bool withSupports) const;
    QImage getModelImage(int width, int height, bool withSupports, bool withHoles, float zoom,
                         bool transparent);
    void renderModelForImage();

private:
    // The pick ray under a window point, moved into the top level.
    qvmesh::Ray pickRay(const qvmesh::Vector2& windowPoint) const;
    // Camera view x scene view: scene coordinates to eye coordinates.
    qvmesh::Matrix4 sceneView() const;
    // The build volume's window rectangle through the scene view.
    qvmesh::Rect frameProjectRect() const;

    // Scene link, base height and mesh-model settings of a level member.
    void joinLevel(const ModelPtr& model, float height);
    // A level's plate (when present) and columns, as models.
    static ModelPtrs scaffoldObjects(const ScaffoldInfo& level);
    std::shared_ptr<ScaffoldPlane> setScaffoldPlane(ScaffoldInfo& level,
                                                    const std::shared_ptr<ScaffoldPlane>& plate);
    void leaveScene(const ModelPtr& model);
    void applyGlViewport();

    bool m_dirty = false;
    bool m_showOutline = false;
    bool m_showSteep = false;
    bool m_gradualColor = false;
    bool m_showVisualSlice = false;
    bool m_showPickedFacet = false;
    bool m_supportSphere = false;
    std::shared_ptr<SupportBatch> m_previewBatch;
    std::shared_ptr<RenderMesh> m_supportPointSphere; // made on first use
    std::shared_ptr<HoleStructure> m_previewHole;
    CutPlane* m_cutPlane = nullptr; // not owned
    float m_clipHeight = -3.4028235e38f;
    float m_steepAngle = 45.0f; // degrees
    float m_scaleFactor = 1.0f;
    float m_upperClip = 3.4028235e38f;
    float m_lowerClip = -3.4028235e38f;
    int m_viewport[4] = {0, 0, 800, 600};
    int m_coveredBottom = 0;
    bool m_platformFitted = false;
    Camera* m_camera = nullptr; // owned
    Frustum* m_frustum = nullptr; // owned
    BaseFrame* m_baseFrame = nullptr; // owned
    Light* m_light = nullptr; // owned
    int m_projectionMode = 0;
    qvmesh::Matrix4 m_sceneViewMatrix = qvmesh::Matrix4::identity;
    RenderMode m_renderMode;
    HighlightType m_highlightType = 1;
    bool m_perModeStack = true;
    UpdateType m_updateType;
    std::vector<ScaffoldInfo> m_levels;
    std::shared_ptr<ScaffoldSupport> m_previewColumn;
    std::shared_ptr<ScaffoldPlane> m_previewPlate;
    // Highest number given per model name. The loading thread numbers the
    // models it reads while the GUI thread may number others.
    std::unordered_map<std::string, int> m_fileNames;
    mutable std::mutex m_fileNamesMutex;
    SvgModel* m_svgModel = nullptr; // owned
    std::shared_ptr<SliceModel> m_sliceModel;
    SceneManipulator* m_manipulator = nullptr; // not owned
    bool m_facetHighlight = false;
    VisualTriangle m_pickedFacet;
};

} // namespace graph
