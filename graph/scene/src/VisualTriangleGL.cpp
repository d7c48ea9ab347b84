// The picked facet's red outline.
#include "graph/GraphGL.h"

#include "graph/VisualTriangle.h"

namespace graph {

void VisualTriangle::beginRender()
{
    glPushMatrix();
    // The attribute push has to come before the lighting, line width and colour changes, so that
    // the pop in endRender puts all three back for whatever is drawn next.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glLineWidth(1.5f);
    glColor3f(1, 0, 0);
}

void VisualTriangle::endRender()
{
    glPopAttrib();
    glPopMatrix();
}

void VisualTriangle::render()
{
    if (!visible)
        return;
    beginRender();
    glBegin(GL_LINE_LOOP);
    for (const qvmesh::Vector3& v : m_triangle.vertex)
        glVertex3f(v.x, v.y, v.z);
    glEnd();
    endRender();
}

} // namespace graph
