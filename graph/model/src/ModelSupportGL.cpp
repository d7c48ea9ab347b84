/*
 * Draws a model's supports, mostly through m_supportBatch, with fixed-function OpenGL state set
 * around a shader. renderSupport saves the GL state, sets depth, blending and lighting for the
 * mode, binds one of three shaders, draws the batch and restores the state. renderSupportForImage
 * draws the same batch with the clip limits opened to the whole float range, and renderSupportMesh
 * bypasses the batch and hands a given mesh to each support.
 */
#include "graph/GraphGL.h"

#include <limits>

#include "graph/ColorManager.h"
#include "graph/Model.h"
#include "graph/SceneLink.h"
#include "graph/ShaderManager.h"
#include "graph/Singleton.h"
#include "graph/Support.h"

// Drawing a model's supports through its batches.

namespace graph {

void Model::renderSupport(ModelRenderMode mode, const qvmesh::AABB& clipBox, float clipA, float clipB)
{
    // These exits must stay ahead of the pushes below, or the GL stacks would be left unbalanced.
    if (!isVisible() || !m_scene || !m_supportBatch.isValid())
        return;
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    const ColorManager* colours = Singleton<ColorManager>::instance();
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    if (mode == MODEL_RENDER_SEE_THROUGH) {
        glDisable(GL_LIGHTING);
        // Depth writes are off while the test stays on, so see-through supports are hidden by
        // nearer geometry but do not hide what is drawn after them.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDepthMask(GL_TRUE);
        glEnable(GL_LIGHTING);
    }
    if (mode == MODEL_RENDER_HEIGHT_GRADIENT) {
        GradualShaderParam param;
        // The gradient spans the z range of clipBox; clipA and clipB play no part in this branch.
        param.minHeight = clipBox.min.z;
        param.maxHeight = clipBox.max.z;
        // When binding fails the batch is still drawn, and the unuse call is skipped because it
        // pairs only with a successful bind.
        const bool bound = shaders->useGradualShader(param);
        m_supportBatch.render();
        // The callback may be unset, so it is tested before the call. A height gradient takes
        // precedence over this branch.
        if (bound)
            shaders->unuseGradualShader();
    } else if (sceneLink().renderMode && sceneLink().renderMode(m_scene) == 2) {
        BatchShaderParam param;
        param.clipUpperValue = clipA;
        param.clipLowerValue = clipB;
        param.colorOnFloor = colours->getTouchFloorSurfaceColor();
        param.shininess = 128.0f;
        const bool bound = shaders->useBatchShader(param);
        m_supportBatch.render();
        if (bound)
            shaders->unuseBatchShader();
    } else {
        ModelShaderParam param;
        param.showOverhang = false;
        param.clipUpperValue = clipA;
        param.clipLowerValue = clipB;
        param.overhangColor = colours->getSteepSurfaceColor();
        param.colorOnFloor = colours->getTouchFloorSurfaceColor();
        const bool bound = shaders->useModelShader(param);
        prepareModelColor();
        m_supportBatch.render();
        if (bound)
            shaders->unuseModelShader();
    }
    glPopAttrib();
    glPopMatrix();
}

void Model::renderSupportMesh(const RenderMesh& mesh)
{
    if (!isVisible())
        return;
    for (const std::shared_ptr<Support>& support : m_supports)
        if (support)
            support->renderMesh(mesh);
}

void Model::renderSupportForImage()
{
    if (!m_supportBatch.isValid())
        return;
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    const ColorManager* colours = Singleton<ColorManager>::instance();
    ModelShaderParam param;
    param.clipUpperValue = FLOAT_MAX;
    param.clipLowerValue = -FLOAT_MAX;
    param.overhangColor = colours->getSteepSurfaceColor();
    param.colorOnFloor = colours->getTouchFloorSurfaceColor();
    const bool bound = shaders->useModelShader(param);
    const Color& c = colours->getModelColor(m_extruder);
    // OpenGL reads four floats from this address, so Color must keep r first with its other
    // components directly behind it.
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, &c.r);
    glColor4fv(&c.r);
    m_supportBatch.render();
    if (bound)
        shaders->unuseModelShader();
}

} // namespace graph
