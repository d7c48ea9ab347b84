/*
 * Passes calls from the application on to the shared Scene, which holds the view, the render mode
 * and the clip planes. initialize loads GLEW, sets up the scene and the shaders and raises the
 * m_initialize flag. Calls such as render, yaw and translate check that flag first through
 * requireInitialized, while simple settings and queries go straight to the scene. Rotations turn
 * about the centre of the picked models, which comes from the shared PickContainer. Some setters
 * return whether the scene has an update waiting, so that the caller knows to draw again.
 */
#include "graph/SceneManagerImpl.h"

#include "graph/ColorManager.h"
#include "graph/SceneManipulator.h"
#include "graph/ShaderManager.h"
#include "graph/Singleton.h"

#include "qvmesh/base/QVAssert.h"

#include <cstdio>

namespace graph {

// Loads GLEW in the current context (SceneManagerImplGL.cpp).
bool loadGlew();

namespace {

Scene* scene() { return Singleton<Scene>::instance(); }

// The scene reports a change through its pending update.
bool redrawPending() { return scene()->updateType().type != 0; }

} // namespace

// The caller passes its own name and __LINE__, because __LINE__ taken in here would give the same
// number for each caller.
void SceneManagerImpl::requireInitialized(const char* operation, int line) const
{
    if (!m_initialize)
        qvmesh::assertFailed("m_initialize", operation, "src/SceneManagerImpl", line);
}

void SceneManagerImpl::initialize(float width, float depth, float height,
                                  const std::vector<PlatHole>& platHoles)
{
    std::printf("Begin Initialize Scene!\n");
    // GLEW comes before the scene and the shaders, since the GL functions it loads cannot be
    // called until glewInit has run. A failed load does not stop the setup: it goes on with
    // vboSupported false.
    if (loadGlew()) {
        vboSupported = true;
    } else {
        std::printf("glewInit error\n");
        vboSupported = false;
    }
    std::fflush(stdout);
    scene()->initialize(qvmesh::Vector3(width, depth, height), platHoles);
    Singleton<ShaderManager>::instance()->initialize();
    std::printf("Success Initialize Scene!\n");
    std::fflush(stdout);
    // Raised only once the scene and the shaders are set up, so an exception from either leaves
    // the guarded calls still reporting.
    m_initialize = true;
    scene()->setView(0);
}

void SceneManagerImpl::destroy()
{
    scene()->destroy();
    m_initialize = false;
}

bool SceneManagerImpl::setFrameSize(float width, float depth, float height)
{
    scene()->setFrameSize(qvmesh::Vector3(width, depth, height));
    return true;
}

void SceneManagerImpl::setPlatHoles(const std::vector<PlatHole>& holes)
{
    scene()->setPlatHoles(holes);
}

RenderMode SceneManagerImpl::getRenderMode() { return scene()->renderMode(); }

bool SceneManagerImpl::hasUnsavedEdits() { return scene()->isDirty(); }

void SceneManagerImpl::render()
{
    requireInitialized("render", __LINE__);
    scene()->render();
}

void SceneManagerImpl::setViewport(int x, int y, int width, int height)
{
    requireInitialized("setViewport", __LINE__);
    scene()->setViewPort(x, y, width, height);
}

void SceneManagerImpl::setCoveredBottom(int pixels) { scene()->setCoveredBottom(pixels); }

void SceneManagerImpl::setViewMode(const ViewMode& view)
{
    requireInitialized("setViewMode", __LINE__);
    scene()->setView(view);
}

// Returns true only when the view was turned. The picks serve as hit tests here: their results are
// dropped and nothing is added to the selection.
bool SceneManagerImpl::setViewMode(int x, int y)
{
    const qvmesh::Vector2 point(static_cast<float>(x), static_cast<float>(y));
    // A double click on a ring, a model, a support or a hole is theirs: the
    // build-volume face behind them does not turn the view.
    if (SceneManipulator* manipulator = scene()->modelManipulation())
        if (manipulator->pickRotateAxis(point) != 0)
            return false;
    // One info serves all three tests, because only whether something was hit matters, not what or
    // how near.
    PickInfo info;
    if (scene()->pointPickModel(info, point) || scene()->pointPickSupport(info, point)
        || scene()->pointPickHole(info, point))
        return false;
    int view = 0;
    if (!scene()->pointPickFrame(view, point))
        return false;
    scene()->setView(view);
    return true;
}

// With no model picked the rotation centre is the origin; otherwise it is the middle of the box
// around all picked models.
qvmesh::Vector3 SceneManagerImpl::rotationCentre()
{
    const PickContainer* picked = Singleton<PickContainer>::instance();
    if (picked->getModel().empty())
        return qvmesh::Vector3();
    return picked->getModelAABB().getCenter();
}

void SceneManagerImpl::yaw(float degrees)
{
    requireInitialized("yaw", __LINE__);
    scene()->rotate(qvmesh::Vector3(0, 0, degrees), rotationCentre(), 0);
}

void SceneManagerImpl::pitch(float degrees)
{
    requireInitialized("pitch", __LINE__);
    // About the view's x axis through the centre as the view shows it.
    const qvmesh::Vector3 centre = scene()->getViewMatrix() * rotationCentre();
    // The last argument goes with the space of the centre: 1 here, where the view matrix has been
    // applied, and 0 in yaw and roll, which pass the centre untransformed. Change both together.
    scene()->rotate(qvmesh::Vector3(degrees, 0, 0), centre, 1);
}

void SceneManagerImpl::roll(float degrees)
{
    requireInitialized("roll", __LINE__);
    scene()->rotate(qvmesh::Vector3(0, degrees, 0), rotationCentre(), 0);
}

void SceneManagerImpl::translate(float x1, float y1, float x2, float y2)
{
    requireInitialized("translate", __LINE__);
    // The scene takes the second point first, so the pairs are swapped here on purpose.
    scene()->translate(x2, y2, x1, y1);
}

void SceneManagerImpl::scale(float factor)
{
    requireInitialized("scale", __LINE__);
    scene()->scale(factor);
}

void SceneManagerImpl::mouseScale(float x, float y, float factor)
{
    requireInitialized("mouseScale", __LINE__);
    scene()->mouseScale(factor, x, y);
}

// The result is read from the scene's pending update after the change, so an update already
// waiting from an earlier call also gives true.
bool SceneManagerImpl::showOutline(bool show)
{
    requireInitialized("showOutline", __LINE__);
    scene()->showOutline(show);
    return redrawPending();
}

bool SceneManagerImpl::showOverhang(bool show)
{
    requireInitialized("showOverhang", __LINE__);
    scene()->showSteep(show);
    return redrawPending();
}

void SceneManagerImpl::setPickMode(const PickMode& mode)
{
    requireInitialized("setPickMode", __LINE__);
    Singleton<PickContainer>::instance()->setPickMode(mode);
}

ModelPtrs SceneManagerImpl::getPickedModel() { return Singleton<PickContainer>::instance()->getModel(); }

void SceneManagerImpl::setClipPlane(float height) { scene()->setClipHeight(height); }

void SceneManagerImpl::setModelGradualColorFlag(bool flag) { scene()->setGradualColorFlag(flag); }

void SceneManagerImpl::setModelCurrentHeightColor(float height, float red, float green, float blue)
{
    Singleton<ColorManager>::instance()->setModelCurrentHeightColor(height,
                                                                    Color{red, green, blue, 1.0f});
}

float SceneManagerImpl::steepAngle() { return scene()->steepAngle(); }

void SceneManagerImpl::setSteepAngle(float degrees) { scene()->setSteepAngle(degrees); }

ProjectionMode SceneManagerImpl::projectionMode() { return ProjectionMode(scene()->projectionMode()); }

bool SceneManagerImpl::setProjectionMode(ProjectionMode mode)
{
    scene()->setProjectionMode(mode);
    return redrawPending();
}

void SceneManagerImpl::setHighlightType(HighlightType type) { scene()->setHighlightType(type); }

// The lay-flat tool's facet highlight, not the models' hover highlight.
void SceneManagerImpl::enableFacetHighlight(bool enable) { scene()->enableFacetHighligh(enable); }

void SceneManagerImpl::showPickedFacet(bool show) { scene()->showPickedFacet(show); }

void SceneManagerImpl::showVisualSlice(bool show) { scene()->showVisualSlice(show); }

bool SceneManagerImpl::isVisualSliceShown() { return scene()->isVisualSliceShown(); }

void SceneManagerImpl::clearVisualSlice()
{
    ColorManager* colours = Singleton<ColorManager>::instance();
    // Height and colour can only be set together, so the colour is read back from the manager and
    // passed along with the reset height.
    colours->setModelCurrentHeightColor(FLOAT_MIN, colours->modelCurrentColorForSupport());
}

float SceneManagerImpl::getUpperClipPlane() { return scene()->upperClipPlane(); }

void SceneManagerImpl::setUpperClipPlane(float value) { scene()->setUpperClipPlane(value); }

float SceneManagerImpl::getLowerClipPlane() { return scene()->lowerClipPlane(); }

void SceneManagerImpl::setLowerClipPlane(float value) { scene()->setLowerClipPlane(value); }

} // namespace graph
