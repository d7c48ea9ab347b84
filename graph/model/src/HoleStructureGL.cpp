/*
 * Draws one hole mesh through fixed-function OpenGL, with a shader bound on top when one is
 * available. Both draw paths return early for a hidden or meshless hole, pass a changed mesh to
 * the render object, save the GL state, set material and matrix, draw, and restore. The normal
 * path picks its shader from the mode number and reads the render mode of the parent model's
 * scene; the thumbnail path consults no scene.
 */
#include "graph/GraphGL.h"

#include "graph/GLMatrix.h"

#include "graph/ColorManager.h"
#include "graph/HoleStructure.h"
#include "graph/Model.h"
#include "graph/PublicFunc.h"
#include "graph/SceneLink.h"
#include "graph/ShaderManager.h"
#include "graph/Singleton.h"

// Drawing a drain hole with the model and gradual shaders, and for
// thumbnails with the floor-clip shader.

namespace graph {

namespace {

// Passes the address of r as an array of four floats, so Color must keep r, g, b and a adjacent
// and in that order.
void frontMaterial(const Color& c)
{
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, &c.r);
    glMaterialfv(GL_FRONT, GL_SPECULAR, &c.r);
    glMaterialf(GL_FRONT, GL_SHININESS, 128.0f);
    glColor4fv(&c.r); // under colour material the current colour rules
}

} // namespace

void HoleStructure::beginRender(bool translucent)
{
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    // A translucent hole is tested against depth but writes none, so things drawn behind it later
    // are not cut away. With lighting off, the glColor4fv in frontMaterial() supplies colour and
    // alpha directly.
    if (translucent) {
        glDisable(GL_LIGHTING);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDepthMask(GL_TRUE);
        glEnable(GL_LIGHTING);
    }
}

void HoleStructure::endRender()
{
    glPopAttrib();
    glPopMatrix();
}

void HoleStructure::render(int mode, const qvmesh::AABB& box, float clipUpper, float clipLower)
{
    if (!isVisible() || !m_mesh)
        return;
    if (m_render.mesh() != m_mesh)
        m_render.setMesh(m_mesh);
    beginRender(mode == 2);
    const qvmesh::Matrix4 full = fullTransformedMatrix();
    // Has to follow beginRender(), whose glPushMatrix keeps this multiplication out of the
    // caller's matrix.
    multiplyGLMatrix(full);
    const Color c = holeColor(mode);
    frontMaterial(c);
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    if (mode == 3) {
        GradualShaderParam param;
        param.minHeight = box.min.z;
        param.maxHeight = box.max.z;
        param.modelTransform = full;
        const bool bound = shaders->useGradualShader(param);
        m_render.render();
        if (bound)
            shaders->unuseGradualShader();
    } else {
        const ModelPtr parent = parentModel();
        Scene* scene = parent ? parent->scene() : nullptr;
        // With no parent, no scene or no hook set, the scene mode counts as 0. The hooks are
        // tested before each call because they may be empty.
        const int sceneMode = scene && sceneLink().renderMode ? sceneLink().renderMode(scene) : 0;
        const bool slice = scene && sceneLink().visualSliceShown && sceneLink().visualSliceShown(scene);
        ModelShaderParam param;
        param.showOverhang = false;
        param.overhangSin = 0.0f;
        param.overhangColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
        param.clipUpperValue = clipUpper;
        param.clipLowerValue = clipLower;
        param.showCurrHeight = mode != 2 && sceneMode == 2 && slice;
        // In mode 1 or scene mode 2 the hole keeps its own colour on the floor instead of the
        // touch-floor tint.
        param.colorOnFloor = (mode == 1 || sceneMode == 2)
            ? c
            : Singleton<ColorManager>::instance()->getTouchFloorSurfaceColor();
        param.modelTransform = full;
        const bool bound = shaders->useModelShader(param);
        m_render.render();
        // The mesh is drawn even if the shader did not bind; only a bound one is released.
        if (bound)
            shaders->unuseModelShader();
    }
    endRender();
}

void HoleStructure::renderForImage()
{
    if (!isVisible() || !m_mesh)
        return;
    if (m_render.mesh() != m_mesh)
        m_render.setMesh(m_mesh);
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
    // Thumbnails take model colour 0, not holeColor().
    frontMaterial(Singleton<ColorManager>::instance()->getModelColor(0));
    const qvmesh::Matrix4 full = fullTransformedMatrix();
    multiplyGLMatrix(full);
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    FloorClipShaderParam param;
    param.modelTransform = full;
    const bool bound = shaders->useFloorClipShader(param);
    m_render.render();
    if (bound)
        shaders->unuseFloorClipShader();
    glPopAttrib();
    glPopMatrix();
}

} // namespace graph
