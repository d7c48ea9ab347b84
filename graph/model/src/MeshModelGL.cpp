// Drawing of mesh models: display modes, the stencil outline, the error
// edges and the thumbnail pass.
#include "graph/GraphGL.h"

#include "graph/ColorManager.h"
#include "graph/MeshModel.h"
#include "graph/SceneLink.h"
#include "graph/ShaderManager.h"
#include "graph/Singleton.h"

namespace graph {

namespace {

// Colour must hold r, g, b and a as four adjacent floats, because the address of r is passed as an
// array.
void setMaterial(const Color& colour)
{
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, &colour.r);
    glMaterialfv(GL_FRONT, GL_SPECULAR, &colour.r);
    glMaterialf(GL_FRONT, GL_SHININESS, 128.0f);
    // Under colour material (the scene's frames and thumbnails) ambient and
    // diffuse follow the current colour instead.
    glColor4fv(&colour.r);
}

} // namespace

// Saves attributes and matrix, then applies the model's placement, so everything drawn before
// endRender() is given in mesh coordinates. Each call needs its endRender(), or the GL stacks fill
// up.
void MeshModel::beginRender(ModelRenderMode mode)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    if (mode == MODEL_RENDER_SEE_THROUGH) {
        // See-through models are depth-tested but write no depth, so later objects behind them
        // still show.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDepthMask(GL_TRUE);
    }
    transform(fullTransformedMatrix(false));
}

void MeshModel::endRender()
{
    glDepthMask(GL_TRUE);
    // The matrix is popped first, while the matrix mode is still the one used for drawing;
    // glPopAttrib then restores the caller's mode along with the depth mask.
    glPopMatrix();
    glPopAttrib();
}

// Chooses one drawing path. The display mode counts only in the normal and see-through modes,
// where any value but 0 takes precedence over the error state. With display mode 0, or in the
// remaining modes, a height gradient comes first, then the error look for state 1, then plain
// shading. A model outside a scene draws nothing.
void MeshModel::render(ModelRenderMode mode, const qvmesh::AABB& clipBox, float clipUpper,
                       float clipLower)
{
    if (!m_scene)
        return;
    beginRender(mode);
    const ColorManager* colours = Singleton<ColorManager>::instance();
    const bool overlayMode = mode == MODEL_RENDER_NORMAL || mode == MODEL_RENDER_SEE_THROUGH;
    if (overlayMode && m_displayMode == 2) {
        renderShaderWithOutline(colours->getModelOutlineColor(), clipUpper, clipLower);
    } else if (overlayMode && m_displayMode == 1) {
        renderOutline();
    } else if (overlayMode && m_displayMode != 0) {
        // Unknown display modes draw nothing.
    } else if (mode == MODEL_RENDER_HEIGHT_GRADIENT) {
        ShaderManager* shaders = Singleton<ShaderManager>::instance();
        GradualShaderParam param;
        param.minHeight = clipBox.min.z;
        param.maxHeight = clipBox.max.z;
        param.modelTransform = fullTransformedMatrix(false);
        // The mesh is drawn whether or not the shader binds, and only a bound shader is released.
        const bool bound = shaders->useGradualShader(param);
        m_renderMesh.render();
        if (bound)
            shaders->unuseGradualShader();
    } else if (m_meshErrorState == 1) {
        renderShaderWithOutline(colours->getModelErrorColor(), clipUpper, clipLower);
        renderErrorEdge();
    } else {
        renderShaded(clipUpper, clipLower);
    }
    endRender();
}

// Draws the filled surface with the current polygon mode and stencil settings, which is how
// renderShaderWithOutline() can use it as its marking pass.
void MeshModel::renderShaded(float clipUpper, float clipLower)
{
    const ColorManager* colours = Singleton<ColorManager>::instance();
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    ModelShaderParam param;
    param.showOverhang = m_showSteep;
    param.overhangSin = m_steepSinValue;
    param.clipUpperValue = clipUpper;
    param.clipLowerValue = clipLower;
    param.overhangColor = colours->getSteepSurfaceColor();
    param.colorOnFloor = colours->getTouchFloorSurfaceColor();
    param.modelTransform = fullTransformedMatrix(false);
    // The current-layer line shows on models while support editing slices.
    const SceneLink& link = sceneLink();
    // Both hooks are tested before either is called, because they may be empty.
    param.showCurrHeight = m_scene && link.visualSliceShown && link.renderMode
        && link.visualSliceShown(m_scene) && link.renderMode(m_scene) == 2;
    const bool bound = shaders->useModelShader(param);
    prepareModelColor();
    m_renderMesh.render();
    if (bound)
        shaders->unuseModelShader();
}

// Needs a stencil buffer to confine the lines. The attribute push covers the stencil settings but
// not the buffer's contents, so marks left there by earlier drawing are lost.
void MeshModel::renderShaderWithOutline(const Color& color, float clipUpper, float clipLower)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_LIGHTING);
    // First pass marks the model's pixels in the stencil; the second draws
    // thick lines only around them.
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFFFF);
    // The second GL_REPLACE marks pixels that fail the depth test too, so parts of the model
    // hidden behind something else get no lines drawn over them.
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    renderShaded(clipUpper, clipLower);

    glStencilFunc(GL_NOTEQUAL, 1, 0xFFFF);
    // Each line pixel drawn is marked as well, so overlapping lines do not blend twice in
    // see-through mode.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(3.0f);
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    ModelShaderParam param;
    param.showOverhang = false;
    param.overhangSin = m_steepSinValue;
    param.clipUpperValue = clipUpper;
    param.clipLowerValue = clipLower;
    param.overhangColor = Singleton<ColorManager>::instance()->getSteepSurfaceColor();
    // The outline colour is used on the floor too, so the line does not change colour there.
    param.colorOnFloor = color;
    param.modelTransform = fullTransformedMatrix(false);
    const bool bound = shaders->useModelShader(param);
    setMaterial(color);
    m_renderMesh.render();
    if (bound)
        shaders->unuseModelShader();
    glPopAttrib();
}

// Draws the triangle edges of front-facing facets as an unlit wireframe. It binds no shader and
// sets no colour, so the current colour applies.
void MeshModel::renderOutline()
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_LIGHTING);
    glPolygonOffset(-2.5f, -2.5f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(3.0f);
    m_renderMesh.render();
    glPopAttrib();
}

// Draws the error edges from a display list compiled on first use. The points are in mesh
// coordinates and rely on the matrix set by beginRender(). The list is built here and not in
// setErrorEdges(), so setting edges creates no GL objects.
void MeshModel::renderErrorEdge()
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    const Color& colour = Singleton<ColorManager>::instance()->getModelErrorColor();
    glColor4f(colour.r, colour.g, colour.b, colour.a);
    glLineWidth(2.0f);
    // Compiles when there are edges but no valid list. If glGenLists fails it returns 0, nothing
    // is drawn, and the next frame tries again.
    if (!m_errorEdges.empty() && !(m_errorEdgeList != 0 && glIsList(m_errorEdgeList))) {
        m_errorEdgeList = glGenLists(1);
        if (m_errorEdgeList != 0) {
            glNewList(m_errorEdgeList, GL_COMPILE);
            glBegin(GL_LINES);
            // Points are taken in pairs, one line for each pair: 6 points give 3 separate lines.
            for (const qvmesh::Vector3& p : m_errorEdges)
                glVertex3f(p.x, p.y, p.z);
            glEnd();
            glEndList();
        }
    }
    if (m_errorEdgeList != 0 && glIsList(m_errorEdgeList))
        glCallList(m_errorEdgeList);
    glPopAttrib();
}

// Without a list no GL call is made. With one, the context that owns it must be current.
void MeshModel::deleteErrorEdgeList()
{
    if (m_errorEdgeList != 0 && glIsList(m_errorEdgeList))
        glDeleteLists(m_errorEdgeList, 1);
    // A deleted name may be handed out again for another list.
    m_errorEdgeList = 0;
}

void MeshModel::setErrorEdges(const std::vector<qvmesh::Vector3>& edges)
{
    // The old list goes first; otherwise renderErrorEdge() would find it valid and keep drawing
    // the former edges.
    deleteErrorEdgeList();
    if (&edges != &m_errorEdges)
        m_errorEdges = edges;
}

void MeshModel::clearErrorEdges()
{
    deleteErrorEdgeList();
    m_errorEdges.clear();
}

// Thumbnail pass, which needs no scene and ignores display mode, error state and steep marking. It
// makes its own push and pop instead of using beginRender(), and the colour is picked by extruder.
void MeshModel::renderForImage()
{
    if (!isVisible())
        return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glPushMatrix();
    transform(fullTransformedMatrix(false));
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    FloorClipShaderParam param;
    // The matrix goes to the shader as well as onto the GL stack, so both must come from the same
    // placement.
    param.modelTransform = fullTransformedMatrix(false);
    const bool bound = shaders->useFloorClipShader(param);
    setMaterial(Singleton<ColorManager>::instance()->getModelColor(m_extruder));
    m_renderMesh.render();
    if (bound)
        shaders->unuseFloorClipShader();
    glPopMatrix();
    glPopAttrib();
}

} // namespace graph
