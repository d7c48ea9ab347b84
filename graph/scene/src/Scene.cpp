// Construction, owned objects, switches, render mode and boxes of the scene.
#include "graph/Scene.h"

#include "graph/DataCache.h"
#include "graph/ScaffoldPlane.h"
#include "graph/Support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "graph/BaseFrame.h"
#include "graph/ColorManager.h"
#include "graph/Camera.h"
#include "graph/Frustum.h"
#include "graph/Light.h"
#include "graph/MeshModel.h"
#include "graph/PublicFunc.h"
#include "graph/SceneLink.h"
#include "graph/ShaderManager.h"
#include "graph/SvgModel.h"
#include "graph/Singleton.h"
#include "qvmesh/base/QVAssert.h"

namespace graph {

namespace {

// Models reach the scene through these entries; installed once.
void installSceneLink()
{
    static std::once_flag once;
    // Every constructor comes through here, but the entries hold no scene of their own: each gets
    // the scene as an argument, so one installation serves them all.
    std::call_once(once, [] {
        SceneLink& link = sceneLink();
        link.needRerender = [](Scene* scene, const UpdateType& kind) { scene->needRerender(kind); };
        link.setDirty = [](Scene* scene, bool dirty) { scene->setDirty(dirty); };
        link.highlightType = [](const Scene* scene) { return scene->highlightType(); };
        link.renderMode = [](const Scene* scene) { return static_cast<int>(scene->renderMode()); };
        link.visualSliceShown = [](const Scene* scene) { return scene->isVisualSliceShown(); };
        // The programs read the current-height line from the colour store
        // and the line width from the one scene's projection and zoom.
        Singleton<ShaderManager>::instance()->setSceneStateSource([] {
            ShaderSceneState state;
            const ColorManager* colours = Singleton<ColorManager>::instance();
            colours->modelCurrentHeightColor(state.currentHeight, state.currentColor);
            state.gradualLayerCount = static_cast<int>(colours->gradualLayers().size());
            // existing() can yield null, and the projection and scale then keep the defaults of
            // ShaderSceneState.
            if (const Scene* scene = Singleton<Scene>::existing()) {
                state.orthographic = scene->projectionMode() == PROJECTION_ORTHOGRAPHIC;
                state.scaleFactor = scene->scaleFactor();
            }
            return state;
        });
    });
}

} // namespace

Scene::Scene(Camera* camera)
    : m_camera(camera)
{
    installSceneLink();
    // A scene starts with one empty level at the bottom, so models can be added before any
    // scaffold exists.
    m_levels.push_back(ScaffoldInfo());
    // This calls glViewport, so a GL context must be current when a scene is constructed.
    applyGlViewport();
    updateFrustum();
    std::printf("Scene, viewport(%i, %i, %i, %i)\n", m_viewport[0], m_viewport[1], m_viewport[2],
                m_viewport[3]);
}

Scene::~Scene()
{
    // destroy() leaves the print-file preview and the frustum alone, so these two are freed here.
    destroy();
    delete m_svgModel;
    m_svgModel = nullptr;
    delete m_frustum;
    m_frustum = nullptr;
}

// Creates only the parts that are still missing. On a later call an existing frame stays as it is
// and both arguments go unused; setFrameSize() and setPlatHoles() change it instead.
void Scene::initialize(const qvmesh::Vector3& frameSize, const std::vector<PlatHole>& holes)
{
    if (!m_light) {
        m_light = new Light(nullptr);
        m_light->diffuse = Color{1.0f, 1.0f, 1.0f, 1.0f};
        m_light->ambient = Color{0.5f, 0.5f, 0.5f, 1.0f};
        m_light->specular = Color{0.25f, 0.25f, 0.25f, 1.0f};
        m_light->position[0] = 1.0f;
        m_light->position[1] = 1.0f;
        m_light->position[2] = 1.0f;
    }
    if (!m_baseFrame) {
        m_baseFrame = new BaseFrame(frameSize, this);
        m_baseFrame->setPlatHoles(holes);
    }
    if (!m_camera)
        m_camera = new Camera(qvmesh::Vector3(0, -800, 0), qvmesh::Vector3(0, 800, 0),
                              qvmesh::Vector3(0, 0, 1));
    if (!m_frustum) {
        m_frustum = new Frustum(PROJECTION_PERSPECTIVE);
        m_frustum->setFar(1600.0f);
        // Window sizes set while there was no frustum never reached one, so the new one is given
        // the current viewport here.
        updateFrustum();
    }
}

// Every pointer is nulled after its delete, so the destructor can run this again after an earlier
// call, and initialize() can build the parts anew.
void Scene::destroy()
{
    delete m_camera;
    m_camera = nullptr;
    delete m_baseFrame;
    m_baseFrame = nullptr;
    clearModel();
    delete m_light;
    m_light = nullptr;
}

void Scene::setViewPort(int x, int y, int width, int height)
{
    if (height <= 0)
        height = 1;
    m_viewport[0] = x;
    m_viewport[1] = y;
    m_viewport[2] = width;
    m_viewport[3] = height;
    applyGlViewport();
    updateFrustum();
    std::printf("Scene, viewport(%i, %i, %i, %i)\n", m_viewport[0], m_viewport[1], m_viewport[2],
                m_viewport[3]);
    // A view fitted to the old window size no longer fits, so it is fitted again, after the
    // viewport and frustum hold the new size.
    if (m_platformFitted)
        scaleToFit();
}

void Scene::setCoveredBottom(int pixels)
{
    // Negative counts become 0 before the comparison, so -5 after 0 is no change and triggers no
    // new fit.
    pixels = std::max(pixels, 0);
    if (pixels == m_coveredBottom)
        return;
    m_coveredBottom = pixels;
    if (m_platformFitted)
        scaleToFit();
}

// Writes four ints (x, y, width, height), so out must have room for them.
void Scene::getViewport(int* out) const
{
    if (!out)
        qvmesh::assertFailed("viewport", "getViewport", "src/Scene", 1464);
    for (int i = 0; i < 4; ++i)
        out[i] = m_viewport[i];
}

void Scene::updateFrustum()
{
    if (m_frustum)
        m_frustum->setWindowSize(static_cast<float>(m_viewport[2] - m_viewport[0]),
                                 static_cast<float>(m_viewport[3] - m_viewport[1]));
}

void Scene::setFrameSize(const qvmesh::Vector3& size)
{
    if (m_baseFrame)
        m_baseFrame->setFrameSize(size);
    if (m_previewPlate)
        m_previewPlate->setPlaneSize(size.x, size.y);
    // A new build volume is seen whole, from the start view.
    setView(0);
}

void Scene::setPlatHoles(const std::vector<PlatHole>& holes)
{
    if (m_baseFrame)
        m_baseFrame->setPlatHoles(holes);
}

// The scene owns the camera and deletes the one it replaces. Setting the current camera again must
// return early, or the scene would keep a deleted pointer.
void Scene::setCamera(Camera* camera)
{
    if (camera == m_camera)
        return;
    delete m_camera;
    m_camera = camera;
}

void Scene::addFrame(BaseFrame* frame)
{
    // Adding the frame already held must not delete it, yet it still gets its scene link below.
    // Null is allowed and leaves the scene without a frame.
    if (frame != m_baseFrame)
        delete m_baseFrame;
    m_baseFrame = frame;
    if (m_baseFrame)
        m_baseFrame->setScene(this);
}

void Scene::setLight(Light* light)
{
    if (light != m_light)
        delete m_light;
    m_light = light;
    if (m_light)
        m_light->scene = this;
}

void Scene::setDirty(bool dirty)
{
    // isDirty() answers from this flag or from any model's own, so clearing has to reach the
    // models of every level. Setting needs the scene's flag alone.
    m_dirty = dirty;
    if (!dirty)
        for (ScaffoldInfo& level : m_levels)
            for (const ModelPtr& model : level.models)
                model->clearDirtyFlag();
}

bool Scene::isDirty() const
{
    if (m_dirty)
        return true;
    for (const ScaffoldInfo& level : m_levels)
        for (const ModelPtr& model : level.models)
            if (model->isDirty())
                return true;
    return false;
}

void Scene::showOutline(bool show)
{
    if (m_levels.empty())
        return;
    // The switch is stored as well as applied, because joinLevel() reads it for models that join
    // later. Only the top level's meshes change at once.
    m_showOutline = show;
    for (const auto& mesh : PublicFunc::modelToMeshModel(m_levels.back().models))
        mesh->setDisplayMode(show ? 2 : 0);
}

void Scene::showSteep(bool show)
{
    if (m_levels.empty())
        return;
    m_showSteep = show;
    for (const auto& mesh : PublicFunc::modelToMeshModel(m_levels.back().models))
        mesh->showSteep(show);
}

// Unlike the outline and steep switches this reaches the meshes of every level, and joinLevel()
// hands the same sine to later ones.
void Scene::setSteepAngle(float degrees)
{
    m_steepAngle = degrees;
    const float sine = steepSinValue();
    for (const ScaffoldInfo& level : m_levels)
        for (const auto& mesh : PublicFunc::modelToMeshModel(level.models))
            mesh->setSteepSinValue(sine);
}

float Scene::steepSinValue() const
{
    // The factor turns degrees into radians. An angle of 60 gives sin(30°) = 0.5 and an angle of 0
    // gives 1, so a larger angle up to 90 means a smaller value.
    return std::sin((90.0f - m_steepAngle) * 0.017453292f);
}

void Scene::enableHighlight(bool enable)
{
    for (const ScaffoldInfo& level : m_levels)
        for (const ModelPtr& model : level.models)
            model->enableHighlight(enable);
}

void Scene::setHighlightType(HighlightType type)
{
    m_highlightType = type;
    // The request stays stored until render() has drawn a frame and resets it to 0.
    m_updateType = UpdateType(9);
}

void Scene::showVisualSlice(bool show)
{
    m_showVisualSlice = show;
    m_updateType = UpdateType(9);
}

void Scene::setRenderMode(const RenderMode& mode, bool perModeStack)
{
    // Only the type is compared: a call with the current type changes nothing, not even
    // perModeStack.
    if (mode.type == m_renderMode.type)
        return;
    m_renderMode = mode;
    m_perModeStack = perModeStack;
    if (m_baseFrame) {
        // Slice preview shows print files, which no fence must judge.
        if (mode.type == 1)
            m_baseFrame->disableBoundaryCheck();
        else
            m_baseFrame->enableBoundaryCheck();
    }
    m_updateType = UpdateType(9);
}

// The last request wins, as it overwrites the stored one whatever that was. Type 3 becomes 1 in
// render mode 0 and stays 3 in the others; the result is the value stored.
UpdateType Scene::needRerender(const UpdateType& kind)
{
    // In model editing a support change redraws the models.
    m_updateType = (kind.type == 3 && m_renderMode.type == 0) ? UpdateType(1) : kind;
    return m_updateType;
}

// Gives the box in scene coordinates. It is AABB::invalid when there is no preview in mode 1 or no
// level in the other modes, so callers must be ready for a box without extent.
qvmesh::AABB Scene::getBoundingBox(bool withSupports, bool topOnly, bool withoutFreeSupports) const
{
    // Slice preview shows the print-file preview only.
    if (m_renderMode.type == 1)
        return m_svgModel ? m_svgModel->aabb() : qvmesh::AABB::invalid;
    if (m_levels.empty())
        return qvmesh::AABB::invalid;
    const ScaffoldInfo& top = m_levels.back();
    qvmesh::AABB box = PublicFunc::getModelAABB(top.models, withSupports, false);
    // Model boxes are relative to their level. With a level height of 20, a box from z 0 to 30
    // becomes 20 to 50; without this step boxes of different levels could not be merged.
    box.translate(qvmesh::Vector3(0, 0, top.height));
    if (!topOnly) {
        // Stops before the last level, which is already in the box.
        for (size_t i = 0; i + 1 < m_levels.size(); ++i) {
            qvmesh::AABB lower = PublicFunc::getModelAABB(m_levels[i].models, withSupports, false);
            lower.translate(qvmesh::Vector3(0, 0, m_levels[i].height));
            box.merge(lower);
        }
    }
    // Unattached supports belong to no level's model list, so they are merged separately, and only
    // in support editing.
    if (!withoutFreeSupports && m_renderMode.type == 2)
        for (const std::shared_ptr<Support>& free : Singleton<DataCache>::instance()->unattachedSupports())
            if (free)
                box.merge(free->getAABB());
    return box;
}

bool Scene::isPointInFrame(const qvmesh::Vector2& p) const
{
    if (!m_baseFrame)
        return false;
    const qvmesh::Vector3& size = m_baseFrame->getFrameSize();
    // The frame is centred on the origin in x and y. A width of 200 accepts x from -100.0025 to
    // 100.0025, the margin absorbing rounding at the edge.
    return -size.x / 2 - 0.0025f <= p.x && p.x <= size.x / 2 + 0.0025f
        && -size.y / 2 - 0.0025f <= p.y && p.y <= size.y / 2 + 0.0025f;
}

// Needs a frame. x and y are centred as in isPointInFrame(), while z runs from 0 to the height
// with a margin of 0.005. For a width of 200, min.x = -100.002 still passes and -100.01 fails.
bool Scene::isAABBInFrame(const qvmesh::AABB& b) const
{
    if (!m_baseFrame)
        qvmesh::assertFailed("m_baseFrame", "isAABBInFrame", "src/Scene", 1287);
    const qvmesh::Vector3 size = m_baseFrame->getCurrentSize();
    const float w = size.x, d = size.y, h = size.z;
    return !(b.min.x + w / 2 < -0.0025f || b.max.x - w / 2 > 0.0025f
             || b.min.y + d / 2 < -0.0025f || b.max.y - d / 2 > 0.0025f || b.min.z < -0.005f
             || b.max.z - h > 0.005f);
}

bool Scene::isModelInFrame(const ModelPtrs& models) const
{
    // An empty list has no box to test, so the frame's own out-of-frame state answers; without a
    // frame the answer is true.
    if (models.empty())
        return !m_baseFrame || !m_baseFrame->isOutofFrame();
    return isAABBInFrame(PublicFunc::getModelAABB(models, true, false));
}

bool Scene::isModelOnPlatform(const ModelPtrs& models) const
{
    // Each model's lowest point must lie within 0.005 of z = 0, so floating and sunken models both
    // fail, as does a null entry. An empty list passes.
    for (const ModelPtr& model : models)
        if (!model || std::fabs(model->allAABB().min.z) > 0.005f)
            return false;
    return true;
}

} // namespace graph
