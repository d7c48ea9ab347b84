// The three drags of the manipulator: a pending command previews the edit
// (cancelled and started again at every event) and is recorded once at the
// end.
#include "graph/ModelManipulation.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "graph/CommandManager.h"
#include "graph/MoveCommands.h"
#include "graph/PickContainer.h"
#include "graph/ScaleCommands.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"

namespace graph {

namespace {

constexpr float kTolerance = 0.001f;
constexpr double kPi = 3.14159265358979323846;
// Scale change per pixel of vertical mouse travel.
constexpr float kScalePerPixel = 0.01f;
constexpr float kScaleFloor = 0.001f;

const ModelPtrs& selection() { return Singleton<PickContainer>::instance()->getModel(); }

qvmesh::AABB selectionBox() { return Singleton<PickContainer>::instance()->getModelAABB(); }

// The preview undone, then the command recorded: callCommand starts it
// again and the stack owns it from then on.
template <typename C>
void record(C*& command)
{
    // Null when the drag never got a command, for example after a press beside the rings.
    if (!command)
        return;
    command->cancel();
    Singleton<CommandManager>::instance()->callCommand(command, true);
    // Cleared through the reference, so that neither the destructor nor the next drag deletes a
    // command the stack now owns.
    command = nullptr;
}

} // namespace

void ModelManipulation::beginDrag(const qvmesh::Vector2& w)
{
    if (selection().empty() || !m_mainScene)
        return;
    // Moving advances this point at every event, while scaling leaves it alone and measures from
    // it as the drag start.
    m_lastMousePoint = w;
    switch (m_draggingMode) {
    case 1: beginTranslating(w); break;
    case 2: beginRotating(w); break;
    case 3: beginScaling(w); break;
    default: break;
    }
}

void ModelManipulation::drag(const qvmesh::Vector2& w, bool vertical)
{
    if (selection().empty())
        return;
    switch (m_draggingMode) {
    case 1: dragTranslating(w, vertical); break;
    case 2: dragRotating(w); break;
    case 3: dragScaling(w); break;
    default: break;
    }
}

void ModelManipulation::endDrag()
{
    if (selection().empty()) {
        // The models of a pending preview went out of the selection: put
        // them back rather than leave an edit without an undo step.
        for (Command* c : {static_cast<Command*>(m_moveCommand),
                           static_cast<Command*>(m_rotateCommand),
                           static_cast<Command*>(m_scaleCommand)})
            if (c)
                c->cancel();
        delete m_moveCommand;
        delete m_rotateCommand;
        delete m_scaleCommand;
        m_moveCommand = nullptr;
        m_rotateCommand = nullptr;
        m_scaleCommand = nullptr;
        return;
    }
    finishDrag(m_draggingMode);
}

// Takes the kind as an argument so that a drag can be closed under the kind it was started with.
// With no pending command the end functions record nothing and only hide their helpers.
void ModelManipulation::finishDrag(DraggingMode mode)
{
    switch (mode) {
    case 3: endScaling(); break;
    case 2: endRotating(); break;
    case 1: endTranslating(); break;
    default: break;
    }
    clearDragText();
}

// The point under the mouse on the horizontal plane through the bottom of the lifted selection
// box.
qvmesh::Vector3 ModelManipulation::get3DPositionOnXYPlane(const qvmesh::Vector2& w) const
{
    if (!m_mainScene)
        return qvmesh::Vector3();
    const qvmesh::AABB box = layeredAABB(selectionBox());
    return m_mainScene->getPointOnXYPlane(w, box.min.z, true).point;
}

// No plane is intersected here: the mouse position, cut to whole pixels, is taken back into the
// scene at the viewport depth of the box centre. dragTranslating uses only the z of the result.
qvmesh::Vector3 ModelManipulation::get3DPositionOnXZPlane(const qvmesh::Vector2& w) const
{
    if (!m_mainScene)
        return qvmesh::Vector3();
    const qvmesh::AABB box = layeredAABB(selectionBox());
    const float depth = m_mainScene->sceneToViewport(box.getCenter()).z;
    return m_mainScene->viewportToScene(static_cast<float>(static_cast<int>(w.x)),
                                        static_cast<float>(static_cast<int>(w.y)), depth);
}

void ModelManipulation::beginTranslating(const qvmesh::Vector2& w)
{
    delete m_moveCommand;
    // Begins with a zero offset, because the first drag event cancels the command before it has
    // ever been started.
    m_moveCommand = new MoveCommand(selection(), qvmesh::Vector3());
    const qvmesh::AABB box = layeredAABB(selectionBox());
    const qvmesh::Vector3 p = get3DPositionOnXYPlane(w);
    // Height starts at 0 in both points, so a purely horizontal drag yields a z offset of 0.
    m_startPoint = m_lastPoint = qvmesh::Vector3(p.x, p.y, 0.0f);
    m_verticalStarted = false;
    m_axisArrow.position = box.getCenter();
    m_axisArrow.displacement = qvmesh::Vector3();
    m_axisArrow.arrowsDirty = true;
    m_axisArrow.visible = true;
}

// Computes the total offset from the drag start, because each event undoes the preview and applies
// it afresh. The vertical flag may change during a drag: horizontal events carry last.z along, so
// height already gained is kept, and vertical events keep x and y.
void ModelManipulation::dragTranslating(const qvmesh::Vector2& w, bool vertical)
{
    qvmesh::Vector3& start = m_startPoint;
    const qvmesh::Vector3 last = m_lastPoint;
    qvmesh::Vector3 current;
    qvmesh::Vector3 d;
    if (!vertical) {
        const qvmesh::Vector3 p = get3DPositionOnXYPlane(w);
        current = qvmesh::Vector3(p.x, p.y, last.z);
        d = qvmesh::Vector3(current.x - start.x, current.y - start.y, last.z - start.z);
    } else {
        const qvmesh::Vector3 q = get3DPositionOnXZPlane(w);
        qvmesh::Vector3 l = last;
        if (!m_verticalStarted) {
            // The height is measured from the first vertical event on, so
            // that event itself adds none.
            start.z = l.z = q.z;
            m_verticalStarted = true;
        }
        current = qvmesh::Vector3(l.x, l.y, q.z);
        const float step = std::fabs(q.z - l.z);
        const bool up = w.y - m_lastMousePoint.y > kTolerance;
        // The size of the step comes from the scene point, its sign from the mouse: y growing by
        // more than 0.001 is up, anything else is down. With start.z = 5 and q.z = 7 going up, d.z
        // is 0 + 2 = 2; the next event at 8 gives 7 - 5 + 1 = 3.
        d = qvmesh::Vector3(l.x - start.x, l.y - start.y, l.z - start.z + (up ? step : -step));
    }
    // An event at the scene origin is taken for a failed plane hit.
    if (m_moveCommand && current.length() > kTolerance) {
        m_moveCommand->cancel();
        m_moveCommand->setOffset(d);
        m_moveCommand->start();
        updateTranslateText(d);
    }
    m_lastPoint = current;
    m_lastMousePoint = w;
    m_axisArrow.displacement = d;
    m_axisArrow.arrowsDirty = true;
}

void ModelManipulation::endTranslating()
{
    record(m_moveCommand);
    m_axisArrow.visible = false;
}

void ModelManipulation::beginArc(const qvmesh::Vector2& w)
{
    m_rotateCircle.showAngleArc();
    qvmesh::Vector3 point;
    // Kept for the whole drag, since dragRotating subtracts it from every later angle.
    m_beginAngle = m_rotateCircle.setBeginAngleArc(w, point);
}

void ModelManipulation::updateArc(const qvmesh::Vector2& w, qvmesh::Vector3& point)
{
    m_rotateCircle.setEndAngleArc(w, point);
}

void ModelManipulation::endArc() { m_rotateCircle.hideAngleArc(); }

// Relies on pickedAxis having been set before the press, as no picking happens here. The X axis is
// negated, so the same angle turns the opposite way from a positive X axis.
void ModelManipulation::beginRotating(const qvmesh::Vector2& w)
{
    const int axis = m_rotateCircle.pickedAxis;
    if (axis == RotateCircle::AxisNone)
        return; // no ring under the press: the drag has no effect
    qvmesh::Vector3 direction;
    switch (axis) {
    case RotateCircle::AxisX: direction = qvmesh::Vector3(-1, 0, 0); break;
    case RotateCircle::AxisY: direction = qvmesh::Vector3(0, 1, 0); break;
    case RotateCircle::AxisZ: direction = qvmesh::Vector3(0, 0, 1); break;
    default:
        assert(false && "false");
        return;
    }
    // Comes after the axis checks, so a press that hits no ring shows no arc.
    beginArc(w);
    delete m_rotateCommand;
    m_rotateCommand = new RotateCommand(selection(), direction, 0.0f, m_rotatingMode);
}

void ModelManipulation::dragRotating(const qvmesh::Vector2& w)
{
    if (!m_rotateCommand)
        return;
    qvmesh::Vector3 point;
    const float g = m_rotateCircle.setEndAngleArc(w, point);
    // The angle is the total since the press, in degrees. Only values beyond a full turn are
    // folded back: 370 becomes 10 and -370 becomes -10. Going from 350 to 10 gives -340, which
    // stays as it is and ends in the same orientation as +20.
    float alpha = static_cast<float>(double(g) - m_beginAngle);
    if (alpha > 360.0f)
        alpha -= 360.0f;
    else if (alpha < -360.0f)
        alpha += 360.0f;
    m_rotateCommand->cancel();
    // The command takes radians while the label shows degrees: 90 is passed on as about 1.571.
    m_rotateCommand->setAngle(static_cast<float>(alpha * kPi / 180.0));
    m_rotateCommand->start();
    updateRotateText(m_rotateCircle.position + point, alpha);
}

void ModelManipulation::endRotating()
{
    record(m_rotateCommand);
    // Runs even when no command was recorded, so the arc can't outlive the drag.
    endArc();
}

// The press position isn't needed here, because beginDrag has already stored it in
// m_lastMousePoint.
void ModelManipulation::beginScaling(const qvmesh::Vector2& /*w*/)
{
    m_scaleBox.box = layeredAABB(selectionBox());
    delete m_scaleCommand;
    m_scaleCommand = new ScaleCommand(selection(), qvmesh::Vector3::unitScale);
    m_scaleBox.visible = true;
}

void ModelManipulation::dragScaling(const qvmesh::Vector2& w)
{
    if (!m_scaleCommand)
        return;
    // Undone before the factors change, so each preview scales the original size and the factors
    // don't pile up from event to event.
    m_scaleCommand->cancel();
    // Measured from the drag start: 100 pixels up doubles, down halves.
    const float dy = w.y - m_lastMousePoint.y;
    // The two branches mirror each other: 50 pixels up gives 1.5, 100 down gives 1 / 2 and 300
    // down gives 1 / 4. The downward form never reaches zero or turns negative, as a linear one
    // would after 100 pixels; the floor of 0.001 takes hold only beyond about 99900 pixels.
    float s = dy >= -kTolerance ? 1.0f + kScalePerPixel * dy : 1.0f / (1.0f - kScalePerPixel * dy);
    s = std::max(s, kScaleFloor);
    m_scaleCommand->setFactors(qvmesh::Vector3(s, s, s));
    m_scaleCommand->start();
    // Read again after the start, so the drawn box and the size labels follow the scaled models.
    m_scaleBox.box = layeredAABB(selectionBox());
    updateScalingText();
}

void ModelManipulation::endScaling()
{
    record(m_scaleCommand);
    m_scaleBox.visible = false;
}

} // namespace graph
