// The scale drag's wire box: twelve white edges.
#include "graph/GraphGL.h"

#include "graph/ScaleBox.h"

namespace graph {

// Saves the enable flags, the line state and the current colour, which are all it changes, plus
// the matrix. Each call needs its endRender(), or both stacks stay one entry deeper.
void ScaleBox::beginRender()
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glLineWidth(2.0f);
    glColor3f(1, 1, 1);
}

void ScaleBox::endRender()
{
    glPopMatrix();
    glPopAttrib();
}

void ScaleBox::render()
{
    if (!visible)
        return;
    beginRender();
    const qvmesh::Vector3& a = box.min;
    const qvmesh::Vector3& b = box.max;
    const float xs[4] = {a.x, b.x, b.x, a.x};
    const float ys[4] = {a.y, a.y, b.y, b.y};
    glBegin(GL_LINES);
    for (int i = 0; i < 4; ++i) {
        // The corners run round the rectangle, so i = 3 wraps to j = 0 and closes it. Four passes
        // of three edges each give the twelve.
        const int j = (i + 1) % 4;
        glVertex3f(xs[i], ys[i], a.z); // bottom rectangle
        glVertex3f(xs[j], ys[j], a.z);
        glVertex3f(xs[i], ys[i], b.z); // top rectangle
        glVertex3f(xs[j], ys[j], b.z);
        glVertex3f(xs[i], ys[i], a.z); // vertical
        glVertex3f(xs[i], ys[i], b.z);
    }
    glEnd();
    endRender();
}

} // namespace graph
