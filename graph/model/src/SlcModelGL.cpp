// Drawing of SLC contour models and their thumbnail pass.
#include "graph/GraphGL.h"

#include "graph/ColorManager.h"
#include "graph/SceneLink.h"
#include "graph/ShaderManager.h"
#include "graph/Singleton.h"
#include "graph/SlcModel.h"

namespace graph {

// The height gradient takes its range from the z extent of clipBox and ignores clipUpper and
// clipLower; the other modes pass those two to the model shader and ignore clipBox. Without slice
// data or a scene it returns before any GL state is touched.
void SlcModel::render(ModelRenderMode mode, const qvmesh::AABB& clipBox, float clipUpper, float clipLower)
{
    if (!m_data || !m_scene)
        return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    const qvmesh::Matrix4 full = fullTransformedMatrix(false);
    transform(full);
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    if (mode == MODEL_RENDER_HEIGHT_GRADIENT) {
        GradualShaderParam param;
        param.minHeight = clipBox.min.z;
        param.maxHeight = clipBox.max.z;
        param.modelTransform = full;
        // Binding can fail. The contours are then still drawn, and only a successful bind is
        // undone afterwards.
        const bool bound = shaders->useGradualShader(param);
        m_data->render();
        if (bound)
            shaders->unuseGradualShader();
    } else {
        if (mode == MODEL_RENDER_SEE_THROUGH) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Depth testing stays on, but see-through contours write no depth, so they cannot hide
            // what is drawn behind them later.
            glDepthMask(GL_FALSE);
        } else {
            glDepthMask(GL_TRUE);
        }
        const ColorManager* colours = Singleton<ColorManager>::instance();
        ModelShaderParam param;
        param.showOverhang = false;
        const SceneLink& link = sceneLink();
        // The scene link callbacks may be unset, so each is tested before it is called.
        param.showCurrHeight = link.visualSliceShown && link.renderMode && link.visualSliceShown(m_scene)
            && link.renderMode(m_scene) == 2;
        param.overhangSin = 0.0f;
        param.clipUpperValue = clipUpper;
        param.clipLowerValue = clipLower;
        param.overhangColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
        param.colorOnFloor = colours->getTouchFloorSurfaceColor();
        param.modelTransform = full;
        const bool bound = shaders->useModelShader(param);
        prepareModelColor(); // extruder colour or the highlight colours
        m_data->render();
        if (bound)
            shaders->unuseModelShader();
    }
    glDepthMask(GL_TRUE);
    glPopMatrix();
    glPopAttrib();
}

void SlcModel::renderForImage()
{
    if (!m_data || !m_data->data())
        return;
    glPushAttrib(GL_ENABLE_BIT);
    glPushMatrix();
    transform(fullTransformedMatrix(false));
    // Issued after the model transform, so the shift by minZ acts on the vertices before that
    // transform does.
    glTranslatef(0.0f, 0.0f, m_data->data()->minZ);
    const Color& colour = Singleton<ColorManager>::instance()->getModelColor(m_extruder);
    // Both colour calls read four floats starting at r, so Color must hold its components
    // contiguously. The material serves lit drawing, the current colour unlit drawing.
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, &colour.r);
    glColor4fv(&colour.r);
    m_data->render();
    glPopMatrix();
    glPopAttrib();
}

} // namespace graph
