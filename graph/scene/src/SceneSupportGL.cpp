/*
 * Draws supports and holes with fixed-function matrices around the model and batch renderers.
 * Content that belongs to a level is moved up by a height inside a push and pop pair, while free
 * supports are drawn unlifted. The render mode and the sphere switch decide what appears: spheres
 * take the place of a model's supports, and each preview has its own mode. The image passes go
 * through all the levels with blending on.
 */
#include "graph/GraphGL.h"

#include <cmath>

#include "graph/ColorManager.h"
#include "graph/DataCache.h"
#include "graph/HoleStructure.h"
#include "graph/Model.h"
#include "graph/RenderMesh.h"
#include "graph/Scene.h"
#include "graph/ShaderManager.h"
#include "graph/Singleton.h"
#include "graph/Support.h"
#include "graph/SupportBatch.h"

// The supports in the frame: each model's supports after the model, the
// support-point spheres, and the preview support of support editing.

namespace graph {

namespace {

// A sphere of radius 0.4 around the origin: the support-point marker.
std::shared_ptr<qvmesh::Mesh> pointSphere()
{
    constexpr int rings = 8;
    constexpr int sectors = 12;
    constexpr float radius = 0.4f;
    constexpr float pi = 3.14159265358979f;
    auto mesh = std::make_shared<qvmesh::Mesh>();
    // Both ends are included, so there are 9 rows of 12 vertices, 108 in all. Rows 0 and 8 shrink
    // to the poles, and row 4 is the equator with the full radius of 0.4.
    for (int r = 0; r <= rings; ++r) {
        const float phi = pi * float(r) / rings;
        for (int s = 0; s < sectors; ++s) {
            const float theta = 2 * pi * float(s) / sectors;
            mesh->vertices().emplace_back(radius * std::sin(phi) * std::cos(theta),
                                          radius * std::sin(phi) * std::sin(theta),
                                          radius * std::cos(phi));
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            const uint32_t a = uint32_t(r * sectors + s);
            // The modulo closes the ring. For r = 1 and s = 11, a is 23 and b wraps to 12; c and d
            // are 35 and 24, one row further.
            const uint32_t b = uint32_t(r * sectors + (s + 1) % sectors);
            const uint32_t c = a + sectors;
            const uint32_t d = b + sectors;
            // Two triangles per cell, wound counterclockwise as seen from outside, so the normals
            // point outward. At each pole one triangle of the cell collapses to zero area.
            mesh->indices().insert(mesh->indices().end(), {a, c, b, b, c, d});
        }
    }
    // The normals and the box are derived from the vertices and indices, so both lists must be
    // complete by now.
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

} // namespace

void Scene::renderModel(const ModelPtrs& models, float height, ModelRenderMode mode,
                        const qvmesh::AABB& box, float upper, float lower)
{
    const int renderMode = m_renderMode.type;
    const bool spheres = m_supportSphere && (renderMode == 2 || renderMode == 3);
    // Built on first use and kept, so later frames and all models share one sphere mesh.
    if (spheres && !m_supportPointSphere)
        m_supportPointSphere = std::make_shared<RenderMesh>(pointSphere());
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, height);
    // The entries are dereferenced unchecked: the caller must pass a list without nulls.
    for (const ModelPtr& model : models) {
        model->render(mode, box, upper, lower);
        if (spheres)
            model->renderSupportMesh(*m_supportPointSphere);
        else
            model->renderSupport(mode, box, upper, lower);
    }
    glPopMatrix();
}

void Scene::renderPreviewSupport()
{
    // A preview support exists only inside m_previewBatch, so this test also ensures that the
    // batch drawn below is not null.
    if (m_renderMode.type != 2 || !getPreviewSupport())
        return;
    BatchShaderParam param;
    param.clipUpperValue = FLOAT_MAX;
    param.clipLowerValue = FLOAT_MIN;
    param.shininess = 128.0f;
    param.overhangColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
    param.colorOnFloor = Singleton<ColorManager>::instance()->getTouchFloorSurfaceColor();
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, topScaffoldHeight());
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    const bool bound = shaders->useBatchShader(param);
    m_previewBatch->render();
    // The batch is drawn even when the shader could not be bound, but only a successful bind is
    // undone.
    if (bound)
        shaders->unuseBatchShader();
    glPopMatrix();
}

void Scene::renderFreeSupports()
{
    if (m_renderMode.type == 1)
        return;
    const SupportPtrs& free = Singleton<DataCache>::instance()->unattachedSupports();
    if (free.empty())
        return;
    // Drawn where they are, without the top level's lift. Support::render
    // sets the state only; the triangles come from a batch made for the
    // frame (free supports are few, and belong to no model's batches).
    BatchShaderParam param;
    param.clipUpperValue = FLOAT_MAX;
    param.clipLowerValue = FLOAT_MIN;
    param.shininess = 128.0f;
    param.overhangColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
    param.colorOnFloor = Singleton<ColorManager>::instance()->getTouchFloorSurfaceColor();
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    const bool bound = shaders->useBatchShader(param);
    for (const std::shared_ptr<Support>& support : free) {
        // Hidden supports are passed over before a batch is built for them.
        if (!support || !support->isVisible())
            continue;
        support->render(0, qvmesh::AABB::invalid, FLOAT_MAX);
        SupportBatch::single(support)->render();
    }
    if (bound)
        shaders->unuseBatchShader();
}

void Scene::renderPreviewHole()
{
    if (m_renderMode.type != 3 || !m_previewHole)
        return;
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, topScaffoldHeight());
    // The preview hole follows the scene's current clip range, whereas the preview support sets
    // its own limits.
    m_previewHole->render(1, qvmesh::AABB::invalid, m_upperClip, m_lowerClip);
    glPopMatrix();
}

void Scene::renderSupportForImage()
{
    // Saves the blend switch and the blend function, so the matching pop gives later drawing its
    // old state back.
    glPushAttrib(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Goes through every level at its own height, not just the top one.
    for (const ScaffoldInfo& level : m_levels) {
        glPushMatrix();
        glTranslatef(0.0f, 0.0f, level.height);
        for (const ModelPtr& model : level.models)
            model->renderSupportForImage();
        glPopMatrix();
    }
    glPopAttrib();
}

void Scene::renderHoleForImage()
{
    // The same blend save and level walk as in renderSupportForImage; keep the two in step.
    glPushAttrib(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const ScaffoldInfo& level : m_levels) {
        glPushMatrix();
        glTranslatef(0.0f, 0.0f, level.height);
        for (const ModelPtr& model : level.models)
            model->renderHoleForImage();
        glPopMatrix();
    }
    glPopAttrib();
}

} // namespace graph
