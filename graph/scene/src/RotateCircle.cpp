// The rotate manipulator's rings: showing, picking and the sweep of a drag.
#include "graph/RotateCircle.h"

#include <cmath>

#include "graph/PublicFunc.h"

namespace graph {

namespace {

// Keeps the state of three rotation rings and of a fan that shows the angle swept by a drag.
// pointPick chooses the ring under the pointer and stores it in pickedAxis, which the angle
// queries, the colour query and the drawing then rely on. A drag therefore needs a pick first,
// then setBeginAngleArc for the start angle, then setEndAngleArc for each move. Changes that
// affect the picture set needRedraw, and endRender clears it.
constexpr float kTolerance = 0.001f;

// An angle difference folded once into about (-360, 360].
float normalise(float s)
{
    // The tolerance makes a sweep just short of a full turn count as one: 360 gives 0 and 370
    // gives 10. Only one turn is removed, so 725 gives 365. The sign survives, so -370 gives -10.
    if (s - 360.0f >= -kTolerance)
        return s - 360.0f;
    if (s + 360.0f <= kTolerance)
        return s + 360.0f;
    return s;
}

void setRotation(Circle& c, float x, float y, float z)
{
    c.rotation[0] = x;
    c.rotation[1] = y;
    c.rotation[2] = z;
}

void setColor(float* target, const float* source)
{
    for (int i = 0; i < 4; ++i)
        target[i] = source[i];
}

constexpr float kRed[4] = {1, 0, 0, 1};
constexpr float kGreen[4] = {0, 1, 0, 1};
constexpr float kBlue[4] = {0, 0, 1, 1};

} // namespace

RotateCircle::RotateCircle(float radius)
    : m_radius(radius)
    , m_fan(radius, 0.0f)
    , m_x(radius, 0.5f)
    , m_y(radius, 0.5f)
    , m_z(radius, 0.5f)
{
    initRotateAxis();
}

void RotateCircle::initRotateAxis()
{
    // X ring in the YZ plane (axis world -X), Y ring in the XZ plane.
    setRotation(m_x, 0, -90, 0);
    setRotation(m_y, -90, 0, 0);
    setRotation(m_z, 0, 0, 0);
    setColor(m_x.color, kRed);
    setColor(m_y.color, kGreen);
    setColor(m_z.color, kBlue);
    m_x.visible = m_y.visible = m_z.visible = false;
    m_fan.visible = false;
    needRedraw = true;
}

// Any value other than AxisX or AxisY gives the Z ring, so callers must pass a single axis.
// pickedRing returns null for an unknown value instead.
Circle& RotateCircle::ring(int axis)
{
    return axis == AxisX ? m_x : (axis == AxisY ? m_y : m_z);
}

const Circle& RotateCircle::ring(int axis) const
{
    return axis == AxisX ? m_x : (axis == AxisY ? m_y : m_z);
}

const Circle* RotateCircle::pickedRing() const
{
    switch (pickedAxis) {
    case AxisX: return &m_x;
    case AxisY: return &m_y;
    case AxisZ: return &m_z;
    default: return nullptr;
    }
}

bool RotateCircle::isShown() const { return m_x.visible || m_y.visible || m_z.visible; }

// The axes are bit flags that can be combined, and 0 stands for all three. A ring whose bit is
// missing gets hidden; the fan is left alone.
void RotateCircle::show(int axes)
{
    if (axes == 0)
        axes = AxisX | AxisY | AxisZ;
    m_x.visible = (axes & AxisX) != 0;
    m_y.visible = (axes & AxisY) != 0;
    m_z.visible = (axes & AxisZ) != 0;
    needRedraw = true;
}

void RotateCircle::hide()
{
    m_x.visible = m_y.visible = m_z.visible = false;
    m_fan.visible = false;
    needRedraw = true;
}

// Returns the nearest visible ring hit by the ray and records it in pickedAxis. With no ring shown
// it returns AxisNone early and leaves the earlier pickedAxis as it was.
int RotateCircle::pointPick(const qvmesh::Vector2& w, const qvmesh::Matrix4& view,
                            const double* projection, const int* viewport)
{
    if (!isShown())
        return AxisNone;
    qvmesh::Matrix4 t = qvmesh::Matrix4::identity;
    t.m[0][3] = position.x;
    t.m[1][3] = position.y;
    t.m[2][3] = position.z;
    // Adding the manipulator's position to the view gives a ray relative to the rings' common
    // centre, so the rings can be tested without knowing the position.
    const qvmesh::Ray ray = PublicFunc::getRay(w, view * t, viewport, projection);
    int answer = AxisNone;
    float best = 3.4028235e38f;
    for (int axis : {int(AxisX), int(AxisY), int(AxisZ)}) {
        Circle& c = ring(axis);
        if (!c.visible)
            continue;
        const std::pair<bool, float> hit = c.pointPick(ray);
        // Strictly nearer only: on equal distances the earlier ring wins.
        if (hit.first && hit.second < best) {
            best = hit.second;
            answer = axis;
        }
    }
    if (answer != pickedAxis) {
        pickedAxis = answer;
        needRedraw = true;
    }
    return answer;
}

void RotateCircle::setRadius(float radius)
{
    if (std::fabs(radius - m_radius) <= kTolerance)
        return;
    m_radius = radius;
    m_x.setRadius(radius);
    m_y.setRadius(radius);
    m_z.setRadius(radius);
    // The fan keeps its previous radius when the new one is zero or negative, although the rings
    // accept it.
    if (radius > 0.0f)
        m_fan.setRadius(radius);
    needRedraw = true;
}

void RotateCircle::setSize(float size)
{
    if (std::fabs(size - m_size) <= kTolerance)
        return;
    m_size = size;
    m_x.setSize(size);
    m_y.setSize(size);
    m_z.setSize(size);
    needRedraw = true;
}

void RotateCircle::showAngleArc()
{
    m_fan.visible = true;
    needRedraw = true;
}

void RotateCircle::hideAngleArc()
{
    m_fan.visible = false;
    needRedraw = true;
}

void RotateCircle::setBeginAngleArc(float degree)
{
    // These are the angles for the Z ring's plane. render replaces them when the X or Y ring is
    // picked, but for Z it draws with what is set here.
    m_fan.rotation[0] = 0;
    m_fan.rotation[1] = 0;
    m_fan.rotation[2] = degree;
    m_beginAngle = m_currentAngle = degree;
    needRedraw = true;
}

// Starts a drag at the pointer and resets the sweep to zero. With no picked ring, degree stays 0
// and point is left untouched.
float RotateCircle::setBeginAngleArc(const qvmesh::Vector2& w, qvmesh::Vector3& point)
{
    float degree = 0.0f;
    getIntersectPointAndDegree(w, point, degree);
    setBeginAngleArc(degree);
    m_fan.setDegree(normalise(0.0f));
    return degree;
}

void RotateCircle::getIntersectPointAndDegree(const qvmesh::Vector2& w, qvmesh::Vector3& point,
                                              float& degree) const
{
    if (const Circle* c = pickedRing())
        c->getIntersectPointAndDegree(w, point, degree);
}

void RotateCircle::setEndAngleArc(float degree)
{
    m_fan.setDegree(normalise(degree - m_beginAngle));
    needRedraw = true;
}

float RotateCircle::setEndAngleArc(const qvmesh::Vector2& w, qvmesh::Vector3& point)
{
    float d = 0.0f;
    getIntersectPointAndDegree(w, point, d);
    // Unwrap against the sweep so far: a drag that has gone one way keeps
    // going that way across the 0/360 seam.
    if (m_currentAngle - m_beginAngle > kTolerance && 180.0f + d - m_currentAngle < -kTolerance)
        d += 360.0f;
    else if (m_currentAngle - m_beginAngle < -kTolerance && d - (m_currentAngle + 180.0f) > kTolerance)
        d -= 360.0f;
    // Stored unwrapped, because the next move compares against it. With a start of 10 and a
    // current angle of 350, a reading of 5 becomes 365 and the sweep is 355. Going the other way,
    // from 5 a reading of 355 becomes -5 and the sweep is -15. The overload that takes a degree
    // does not touch this value.
    m_currentAngle = d;
    m_fan.setDegree(normalise(d - m_beginAngle));
    needRedraw = true;
    return d;
}

Color RotateCircle::getRotateAxisColor() const
{
    const Circle* c = pickedRing();
    if (!c)
        return Color{1, 1, 1, 1};
    // Reads the ring's present colour, which render switches to the highlight while the ring is
    // picked.
    return Color{c->color[0], c->color[1], c->color[2], c->color[3]};
}

} // namespace graph
