/*
 * Sets up transform, material, depth and lighting for a support and takes them back through the GL
 * matrix and attribute stacks, so nothing set here outlasts the call that set it. beginRender and
 * endRender work as a pair, and a missing endRender would leave both stacks one level deeper.
 * renderMesh does its own saving and draws a given mesh at the support's first point.
 */
#include "graph/GraphGL.h"

#include "graph/GLMatrix.h"

#include "graph/PublicFunc.h"
#include "graph/RenderMesh.h"
#include "graph/Support.h"

// Fixed-function state around a support. The geometry reaches the screen
// through the support's batch; render only sets what the batch draws under.

namespace graph {

namespace {

void setMaterial(const Color& c)
{
    // Passing &c.r makes GL read four floats from there, so r, g, b and a must lie next to each
    // other in that order.
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, &c.r);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, &c.r);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 128.0f);
}

} // namespace

void Support::beginRender(int mode)
{
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    if (mode == 2) {
        glDisable(GL_LIGHTING);
        // Depth writes are off while blending, so a see-through support does not hide what is
        // drawn after it; the depth test still hides it behind nearer solid surfaces.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDepthMask(GL_TRUE);
        glEnable(GL_LIGHTING);
    }
}

void Support::endRender()
{
    // Attributes go first: they include the matrix mode, which decides the stack that glPopMatrix
    // acts on.
    glPopAttrib();
    glPopMatrix();
}

void Support::render(int mode, const qvmesh::AABB&, float)
{
    if (!isVisible())
        return;
    beginRender(mode);
    multiplyGLMatrix(m_transform);
    setMaterial(getSupportColor(mode));
    for (const SupportPart& part : m_parts) {
        glPushMatrix();
        multiplyGLMatrix(part.placement);
        glPopMatrix();
    }
    endRender();
}

void Support::renderMesh(const RenderMesh& mesh)
{
    if (!isVisible() || m_data.points.empty() || !m_data.hasTip)
        return;
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
    multiplyGLMatrix(m_transform);
    // points.front() relies on the empty check above. The translation follows m_transform, so the
    // point is taken in the support's own space.
    const qvmesh::Vector3& tip = m_data.points.front();
    glTranslatef(tip.x, tip.y, tip.z);
    setMaterial(getSupportColor(0));
    mesh.render();
    glPopAttrib();
    glPopMatrix();
}

void Support::renderForImage()
{
    if (!isVisible())
        return;
    glPushAttrib(GL_LIGHTING_BIT);
    setMaterial(getSupportColor(0));
    glPopAttrib();
}

} // namespace graph
