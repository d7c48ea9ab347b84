#pragma once

#include "graph/AxisArrow.h"
#include "graph/RotateCircle.h"
#include "graph/RotateCommands.h"
#include "graph/ScaleBox.h"
#include "graph/SceneManipulator.h"
#include "graph/TextInfo.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Vector2.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

class MoveCommand;
class ScaleCommand;
class Scene;

// 0 none, 1 move, 2 rotate, 3 scale.
using DraggingMode = int;

// Turns a mouse drag on the selected models into a live move, rotation or
// uniform scaling with its handles and labels, and at the end of the drag
// hands exactly one undoable command to the command manager. The preview
// meanwhile is the pending command itself, started and cancelled as the
// mouse moves, so it never enters the undo history on its own.
// Calling order: beginDrag at the press point once the mouse has moved,
// drag with every point, endDrag at the release. Window points are GL
// window coordinates (y up). GUI thread only.
class ModelManipulation : public SceneManipulator {
public:
    explicit ModelManipulation(Scene* scene = nullptr);
    ~ModelManipulation() override;
    ModelManipulation(const ModelManipulation&) = delete;
    ModelManipulation& operator=(const ModelManipulation&) = delete;

    void setScene(Scene* scene) override { m_mainScene = scene; }
    Scene* scene() const { return m_mainScene; }

    // A drag still pending is first ended as its own kind would end it, so
    // its preview becomes its one command.
    void setDraggingMode(DraggingMode mode);
    int draggingMode() const override { return m_draggingMode; }
    void setRotatingMode(RotatingMode mode) { m_rotatingMode = mode; }
    RotatingMode rotatingMode() const { return m_rotatingMode; }
    // The rings follow the models (after undo, redo and layout).
    void update();

    void showRotateCircle() override;
    void hideRotateCircle() override;
    bool isRotateCircleShown() const { return m_rotateCircle.isShown(); }
    bool needRereaderRotateCircle() const override; // name kept as the interface gives it
    int pickRotateAxis(const qvmesh::Vector2& windowPoint) override;

    // Needs a current context.
    void render() override;
    void beginRender() {}
    void endRender() {}

    void beginDrag(const qvmesh::Vector2& windowPoint);
    void drag(const qvmesh::Vector2& windowPoint, bool vertical);
    void endDrag();

    // The box lifted by the top scaffold level's height.
    qvmesh::AABB layeredAABB(const qvmesh::AABB& box) const;
    // The point under the window point on z = min z of the layered
    // selection box, clamped to the platform.
    qvmesh::Vector3 get3DPositionOnXYPlane(const qvmesh::Vector2& windowPoint) const;
    // The scene point under the window point at the screen depth of the
    // layered selection box's centre.
    qvmesh::Vector3 get3DPositionOnXZPlane(const qvmesh::Vector2& windowPoint) const;

    void beginTranslating(const qvmesh::Vector2& windowPoint);
    void beginRotating(const qvmesh::Vector2& windowPoint);
    void beginScaling(const qvmesh::Vector2& windowPoint);
    void dragTranslating(const qvmesh::Vector2& windowPoint, bool vertical);
    void dragRotating(const qvmesh::Vector2& windowPoint);
    void dragScaling(const qvmesh::Vector2& windowPoint);
    void endTranslating();
    void endRotating();
    void endScaling();

    void updateTranslateText(const qvmesh::Vector3& displacement);
    void updateRotateText(const qvmesh::Vector3& anchor, float degree);
    void updateScalingText();
    void clearDragText();

    // The sweep fan: shown at the ring angle under the point, continued.
    void beginArc(const qvmesh::Vector2& windowPoint);
    void updateArc(const qvmesh::Vector2& windowPoint, qvmesh::Vector3& point);
    void endArc();

    const TextInfo& xText() const { return m_xText; }
    const TextInfo& yText() const { return m_yText; }
    const TextInfo& zText() const { return m_zText; }

    AxisArrow& moveArrows() { return m_axisArrow; }
    RotateCircle& rotateCircle() { return m_rotateCircle; }
    ScaleBox& scaleBox() { return m_scaleBox; }
    bool hasPendingCommand() const { return m_moveCommand || m_rotateCommand || m_scaleCommand; }

private:
    // Ends the pending drag of the given kind: the preview cancelled, then
    // recorded as one command (started again by the command manager).
    void finishDrag(DraggingMode mode);
    qvmesh::Vector2 toViewport(const qvmesh::Vector3& point) const;

    Scene* m_mainScene; // not owned; set and cleared by the scene
    DraggingMode m_draggingMode = 0;
    RotatingMode m_rotatingMode = 0;
    AxisArrow m_axisArrow;
    RotateCircle m_rotateCircle;
    ScaleBox m_scaleBox;
    qvmesh::Vector2 m_lastMousePoint;
    MoveCommand* m_moveCommand = nullptr; // owned from drag begin to drag end
    RotateCommand* m_rotateCommand = nullptr;
    ScaleCommand* m_scaleCommand = nullptr;
    TextInfo m_xText;
    TextInfo m_yText;
    TextInfo m_zText;
    bool m_verticalStarted = false;
    qvmesh::Vector3 m_startPoint;
    qvmesh::Vector3 m_lastPoint;
    double m_beginAngle = 0.0;
};

} // namespace graph
