// The six displacement arrows of a move drag: which ones show.
#include "graph/AxisArrow.h"

#include <cmath>

namespace graph {

namespace {

constexpr float kTolerance = 0.001f;

// Turns each arrow's local +Z onto its direction (degrees about X, Y, Z).
constexpr float kRotations[AxisArrow::ArrowCount][3] = {
    {0, 90, 0}, {0, -90, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {180, 0, 0}};

} // namespace

AxisArrow::AxisArrow(const qvmesh::Vector3& displacement_, const qvmesh::Vector3& position_)
    : position(position_)
    , displacement(displacement_)
{
    initArrows();
}

void AxisArrow::initArrows()
{
    for (int i = 0; i < ArrowCount; ++i) {
        Arrow& a = m_arrows[i];
        for (int c = 0; c < 4; ++c)
            a.color[c] = axisColor[i / 2][c];
        for (int c = 0; c < 3; ++c)
            a.rotation[c] = kRotations[i][c];
    }
}

void AxisArrow::updateArrows()
{
    for (Arrow& a : m_arrows)
        a.visible = false;
    for (int axis = 0; axis < 3; ++axis) {
        const float v = displacement[axis];
        if (v > kTolerance || v < -kTolerance) {
            Arrow& a = m_arrows[2 * axis + (v > 0 ? 0 : 1)];
            a.visible = true;
            a.length = std::fabs(v);
        }
    }
}

} // namespace graph
