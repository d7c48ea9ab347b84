// The frame loop of the scene: opening state, the model passes of each
// render mode, the frame, and the closing.
#include "graph/GraphGL.h"

#include "graph/GLMatrix.h"

#include "graph/BaseFrame.h"
#include "graph/Camera.h"
#include "graph/CutPlane.h"
#include "graph/Frustum.h"
#include "graph/Light.h"
#include "graph/Model.h"
#include "graph/PublicFunc.h"
#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"
#include "graph/Scene.h"
#include "graph/SceneManipulator.h"
#include "graph/SvgModel.h"

namespace graph {

namespace {

// Every attribute group the frame may change.
constexpr GLbitfield kAllAttribBits = 0xFFFFF;

void lightColor(GLenum name, const Color& c)
{
    const GLfloat v[] = {c.r, c.g, c.b, c.a};
    glLightfv(GL_LIGHT0, name, v);
}

} // namespace

void Scene::render()
{
    beginRender();
    const int mode = m_renderMode.type;
    if (mode == 1) {
        // Slice preview: the print-file preview, then the frame.
        if (m_svgModel)
            m_svgModel->render();
        renderFrame();
    } else {
        renderScaffold(m_gradualColor ? MODEL_RENDER_HEIGHT_GRADIENT : MODEL_RENDER_NORMAL,
                       getBoundingBox(true, false, false));
        renderFreeSupports();
        renderPreviewSupport();
        renderPreviewHole();
        renderPreviewScaffoldSupport();
        if (mode == 0 && m_manipulator)
            m_manipulator->render();
        renderVisualTriangle();
        renderFrame();
        renderCutPlane();
        renderPreviewScaffoldPlane();
    }
    endRender();
    m_updateType = UpdateType(0);
}

void Scene::beginRender()
{
    glGetError(); // a pending error of earlier GL work is not the frame's
    glPushAttrib(kAllAttribBits);
    // The push and the pop at the end work on the model-view stack whatever
    // matrix mode the caller left (the mode itself comes back with the
    // attributes), so the stacks end as they were found.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
    glEnable(GL_LIGHTING);
    glShadeModel(GL_FLAT);
    glEnable(GL_MULTISAMPLE);

    glClearColor(0.83f, 0.88f, 0.92f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (m_frustum)
        setFrustum(m_frustum);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    initLight(m_light);
    transformCamera(m_camera);
    transform();
}

void Scene::endRender()
{
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    glFlush();
}

void Scene::initLight(const Light* light)
{
    if (!light)
        return;
    // Identity first, so that the light stays fixed to the eye.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    lightColor(GL_AMBIENT, light->ambient);
    lightColor(GL_DIFFUSE, light->diffuse);
    lightColor(GL_SPECULAR, light->specular);
    const GLfloat position[] = {light->position[0], light->position[1], light->position[2], 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHT0);
    const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
}

void Scene::setFrustum(Frustum* frustum)
{
    if (!frustum)
        return;
    double m[16];
    frustum->projectMatrix(m);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMultMatrixd(m);
}

void Scene::transformCamera(const Camera* camera)
{
    if (camera)
        multiplyGLMatrix(camera->getViewMatrix());
}

void Scene::transform() { multiplyGLMatrix(m_sceneViewMatrix); }

void Scene::renderScaffold(ModelRenderMode mode, const qvmesh::AABB& box)
{
    if (m_levels.empty())
        return;
    const int renderMode = m_renderMode.type;
    if (renderMode == 2 || renderMode == 3) {
        // Support and hole editing show only the top level.
        renderScaffold(m_levels.back(), mode, box, true);
        return;
    }
    for (const ScaffoldInfo& level : m_levels)
        renderScaffold(level, mode, box, true);
}

void Scene::renderScaffold(const ScaffoldInfo& level, ModelRenderMode mode, const qvmesh::AABB& box,
                           bool withHoles)
{
    renderModel(level.models, level.height, mode, box, m_upperClip, m_lowerClip);
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, level.height);
    if (withHoles)
        for (const ModelPtr& model : level.models)
            model->renderHole(mode, box, m_upperClip, m_lowerClip);
    for (const ModelPtr& part : scaffoldObjects(level))
        part->render(mode, box, m_upperClip, m_lowerClip);
    glPopMatrix();
}

void Scene::renderPreviewScaffoldSupport()
{
    if (!m_previewColumn || m_renderMode.type == 1)
        return;
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, topScaffoldHeight());
    m_previewColumn->render(MODEL_RENDER_NORMAL, qvmesh::AABB::invalid, FLOAT_MAX, 1.0f);
    glPopMatrix();
}

void Scene::renderPreviewScaffoldPlane()
{
    if (!m_previewPlate || m_renderMode.type != 4)
        return;
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, topScaffoldHeight());
    m_previewPlate->render(MODEL_RENDER_SEE_THROUGH, qvmesh::AABB::invalid, FLOAT_MIN, 0.1f);
    glPopMatrix();
}

void Scene::renderCutPlane()
{
    if (!m_cutPlane || m_renderMode.type != 0)
        return;
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, topScaffoldHeight());
    m_cutPlane->render();
    glPopMatrix();
}

void Scene::renderFrame()
{
    if (m_baseFrame)
        m_baseFrame->render();
}

} // namespace graph
