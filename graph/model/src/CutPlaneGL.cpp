/*
 * Draws the cut plane as a matt disc in its picked or normal colour. render() refreshes a stale
 * transform and hands m_disc a changed mesh, then draws between beginRender() and endRender(),
 * which must stay paired to keep the GL stacks balanced.
 */
#include "graph/GraphGL.h"

#include "graph/GLMatrix.h"

#include "graph/ColorManager.h"
#include "graph/CutPlane.h"
#include "graph/PublicFunc.h"
#include "graph/Singleton.h"

namespace graph {

void CutPlane::beginRender()
{
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    const ColorManager* colours = Singleton<ColorManager>::instance();
    const Color& c = m_picked ? colours->cutPlanePickedColor : colours->cutPlaneColor;
    // Passing &c.r hands GL four floats, so the members of Color must lie as r, g, b, a without
    // gaps.
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, &c.r);
    const GLfloat specular[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);
    glColor4fv(&c.r); // under colour material the current colour rules
    multiplyGLMatrix(m_placement);
}

void CutPlane::endRender()
{
    glPopMatrix();
    glPopAttrib();
}

void CutPlane::render()
{
    if (!m_visible || !m_mesh)
        return;
    if (m_transformDirty)
        updateTransform();
    if (m_disc.mesh() != m_mesh)
        m_disc.setMesh(m_mesh);
    beginRender();
    m_disc.render();
    endRender();
}

} // namespace graph
