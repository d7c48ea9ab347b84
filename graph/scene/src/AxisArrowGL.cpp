// Drawing of the displacement arrows: flat colours over everything.
#include "graph/GraphGL.h"

#include "graph/AxisArrow.h"

namespace graph {

void AxisArrow::beginRender()
{
    // The attributes pushed next include the line width and enable flags, so the changes below
    // stay inside this object's drawing.
    glPushMatrix();
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glLineWidth(2.0f);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glTranslatef(position.x, position.y, position.z);
}

// Pops mirror the two pushes of beginRender(); an unmatched push would fill the GL stacks.
void AxisArrow::endRender()
{
    glPopAttrib();
    glPopMatrix();
}

void AxisArrow::render()
{
    if (!visible)
        return;
    // Rebuilding waits for a visible draw, so hidden arrows stay dirty.
    if (arrowsDirty) {
        updateArrows();
        arrowsDirty = false;
    }
    beginRender();
    for (Arrow& a : m_arrows)
        a.render();
    endRender();
}

} // namespace graph
