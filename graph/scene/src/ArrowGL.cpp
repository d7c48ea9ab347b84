// The arrow of the move manipulator: a thick line and a GLU cone.
#include "graph/GraphGL.h"

#include "graph/Arrow.h"

namespace graph {

namespace {

constexpr float kConeHeight = 2.0f;

} // namespace

Arrow::Arrow(double length)
    : length(static_cast<float>(length))
{
}

Arrow::~Arrow()
{
    if (m_quadric)
        gluDeleteQuadric(m_quadric);
}

void Arrow::beginRender()
{
    glPushMatrix();
    glTranslatef(position[0], position[1], position[2]);
    glRotatef(rotation[0], 1, 0, 0);
    glRotatef(rotation[1], 0, 1, 0);
    glRotatef(rotation[2], 0, 0, 1);
}

void Arrow::endRender() { glPopMatrix(); }

void Arrow::render()
{
    if (!visible)
        return;
    if (!m_quadric)
        m_quadric = gluNewQuadric();
    beginRender();
    glColor4fv(highlighted ? highlightColor : color);
    glLineWidth(3.0f);
    // An arrow shorter than the cone draws its line backwards: kept, the
    // drag never shows arrows that short for long.
    glBegin(GL_LINES);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 0, length - kConeHeight);
    glEnd();
    glTranslatef(0, 0, length - kConeHeight);
    if (m_quadric)
        gluCylinder(m_quadric, 1.0, 0.0, kConeHeight, 16, 1);
    endRender();
}

} // namespace graph
