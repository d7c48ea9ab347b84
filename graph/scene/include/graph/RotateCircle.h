#pragma once

#include "graph/AngleArc.h"
#include "graph/Color.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Vector2.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// The rotate manipulator: three rings around one centre (X red in the YZ
// plane, Y green in the XZ plane, Z blue in the XY plane) and the sweep fan
// of the picked ring. The owner writes position and needRedraw and reads
// pickedAxis and needRedraw; every change here sets needRedraw, a draw
// clears it.
class RotateCircle {
public:
    // Picked axis values: bits of the rings.
    enum Axis { AxisNone = 0, AxisX = 1, AxisY = 2, AxisZ = 4 };

    explicit RotateCircle(float radius);

    // The rings' rotations and colours; rings and fan hidden.
    void initRotateAxis();

    // Needs a current context; leaves the matrix and attribute stacks as found.
    void render();
    void beginRender();
    void endRender();

    bool isShown() const;
    // Bits 1 X, 2 Y, 4 Z; 0 shows all three.
    void show(int axes);
    void hide();

    // The ring under a window point (nearest wins, the earlier of X, Y, Z on
    // equal distances); records it as the picked axis. 0 when none.
    int pointPick(const qvmesh::Vector2& windowPoint, const qvmesh::Matrix4& view,
                  const double* projection, const int* viewport);

    void setRadius(float radius);
    void setSize(float size);
    float radius() const { return m_radius; }
    float size() const { return m_size; }

    void showAngleArc();
    void hideAngleArc();
    bool isAngleArcShown() const { return m_fan.visible; }
    const AngleShape& angleArc() const { return m_fan; }

    // Start of a sweep at an angle, or at the picked ring's angle under a
    // window point (which also gives the ring point); returns that angle.
    void setBeginAngleArc(float degree);
    float setBeginAngleArc(const qvmesh::Vector2& windowPoint, qvmesh::Vector3& point);
    // The picked ring's angle and point under a window point; the out
    // values stay as given when no ring is picked.
    void getIntersectPointAndDegree(const qvmesh::Vector2& windowPoint, qvmesh::Vector3& point,
                                    float& degree) const;
    // Continues the sweep; the window form unwraps the angle against the
    // sweep so far and returns it (it may leave [-90, 360)).
    void setEndAngleArc(float degree);
    float setEndAngleArc(const qvmesh::Vector2& windowPoint, qvmesh::Vector3& point);
    float beginAngle() const { return m_beginAngle; }
    float currentAngle() const { return m_currentAngle; }

    // The picked ring's current colour; white with no ring picked.
    Color getRotateAxisColor() const;

    Circle& ring(int axis);
    const Circle& ring(int axis) const;

    static constexpr float kHighlight[4] = {1.0f, 0.953f, 0.13f, 1.0f};

    bool needRedraw = true;
    qvmesh::Vector3 position;
    int pickedAxis = AxisNone;

private:
    const Circle* pickedRing() const;

    float m_radius;
    float m_size = 0.5f;
    AngleShape m_fan;
    Circle m_x;
    Circle m_y;
    Circle m_z;
    float m_beginAngle = 0.0f;
    float m_currentAngle = 0.0f;
};

} // namespace graph
