#include "graph/GraphGL.h"

#include <cmath>

#include "graph/ColorManager.h"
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
            const uint32_t b = uint32_t(r * sectors + (s + 1) % sectors);
            const uint32_t c = a + sectors;
            const uint32_t d = b + sectors;
            mesh->indices().insert(mesh->indices().end(), {a, c, b, b, c, d});
        }
    }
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
    if (spheres && !m_supportPointSphere)
        m_supportPointSphere = std::make_shared<RenderMesh>(pointSphere());
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, height);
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
    if (bound)
        shaders->unuseBatchShader();
    glPopMatrix();
}

} // namespace graph
