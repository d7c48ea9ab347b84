// Drawing of the rotate manipulator: the fan, then the X, Y and Z rings,
// the picked one in the highlight colour.
#include "graph/GraphGL.h"

#include "graph/RotateCircle.h"

namespace graph {

namespace {

void setColor(float* target, const float* source)
{
    for (int i = 0; i < 4; ++i)
        target[i] = source[i];
}

constexpr float kRed[4] = {1, 0, 0, 1};
constexpr float kGreen[4] = {0, 1, 0, 1};
constexpr float kBlue[4] = {0, 0, 1, 1};

} // namespace

void RotateCircle::beginRender()
{
    glPushMatrix();
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glTranslatef(position.x, position.y, position.z);
}

void RotateCircle::endRender()
{
    glPopAttrib();
    glPopMatrix();
    needRedraw = false;
}

void RotateCircle::render()
{
    if (!isShown())
        return;
    beginRender();
    setColor(m_x.color, pickedAxis == AxisX ? kHighlight : kRed);
    setColor(m_y.color, pickedAxis == AxisY ? kHighlight : kGreen);
    setColor(m_z.color, pickedAxis == AxisZ ? kHighlight : kBlue);
    setColor(m_fan.color, kHighlight);
    // The fan lies in the picked ring's plane, starting at the begin angle.
    if (pickedAxis == AxisX) {
        m_fan.rotation[0] = 0;
        m_fan.rotation[1] = -90;
        m_fan.rotation[2] = m_beginAngle;
    } else if (pickedAxis == AxisY) {
        m_fan.rotation[0] = -90;
        m_fan.rotation[1] = 0;
        m_fan.rotation[2] = m_beginAngle;
    }
    m_fan.render();
    m_x.render();
    m_y.render();
    m_z.render();
    endRender();
}

} // namespace graph
