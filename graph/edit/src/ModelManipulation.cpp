// The drag manipulator: drag kind, rotate rings, drawing, ring hover and the
// measurement labels (the drags themselves are in ModelManipulationDrag.cpp).
#include "graph/ModelManipulation.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <QChar>

#include "graph/BaseFrame.h"
#include "graph/ColorManager.h"
#include "graph/Model.h"
#include "graph/MoveCommands.h"
#include "graph/PickContainer.h"
#include "graph/ScaleCommands.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SlcModel.h"

namespace graph {

namespace {

constexpr float kTolerance = 0.001f;

const ModelPtrs& selection() { return Singleton<PickContainer>::instance()->getModel(); }

float rotationBallRadius() { return Singleton<ColorManager>::instance()->rotationBallRadius; }

// Only the Z ring for models that must stay upright: contour models (their
// layers are horizontal) and models standing on supports.
bool keepsUpright(const ModelPtr& model)
{
    return model && (dynamic_cast<const SlcModel*>(model.get()) || !model->supports().empty());
}

// Always two decimals: axis X and 12.5 give "X = 12.50mm".
QString millimetres(const char* axis, float value)
{
    return QString("%1 = %2mm").arg(QLatin1String(axis)).arg(double(value), 0, 'f', 2, QChar(' '));
}

void setLabel(TextInfo& label, const qvmesh::Vector2& at, const QString& text, float r, float g,
              float b)
{
    label.x = static_cast<int>(at.x);
    label.y = static_cast<int>(at.y);
    label.text = text;
    label.r = r;
    label.g = g;
    label.b = b;
}

} // namespace

// The scale box stays hidden until a scaling drag begins.
ModelManipulation::ModelManipulation(Scene* scene)
    : m_mainScene(scene)
    , m_axisArrow(qvmesh::Vector3(), qvmesh::Vector3())
    , m_rotateCircle(0.0f)
{
    m_scaleBox.visible = false;
}

// Unregisters only if the scene still points here, so a manipulator that has taken over stays
// registered. Commands still held at this point were never recorded, because recording clears the
// pointer, so they are deleted here.
ModelManipulation::~ModelManipulation()
{
    if (m_mainScene && m_mainScene->modelManipulation() == this)
        m_mainScene->setModelManipulation(nullptr);
    delete m_moveCommand;
    delete m_rotateCommand;
    delete m_scaleCommand;
}

// The kinds are 1 for moving, 2 for rotating and 3 for scaling; other values draw and drag
// nothing. The new kind is stored even with an empty selection, but the rings are then left as
// they are.
void ModelManipulation::setDraggingMode(DraggingMode mode)
{
    // A drag still running under the old kind would otherwise leave its
    // preview applied with no undo step and its command unowned.
    if (hasPendingCommand())
        finishDrag(m_draggingMode);
    const DraggingMode previous = m_draggingMode;
    m_draggingMode = mode;
    if (selection().empty())
        return;
    if (mode == 2)
        showRotateCircle();
    else if (previous == 2)
        m_rotateCircle.hide();
}

void ModelManipulation::update()
{
    if (m_draggingMode == 2)
        showRotateCircle();
}

// Fits the rings to the current selection and marks them for redrawing; it does nothing outside
// the rotate kind or without a selection.
void ModelManipulation::showRotateCircle()
{
    if (m_draggingMode != 2 || selection().empty())
        return;
    const qvmesh::AABB box = layeredAABB(Singleton<PickContainer>::instance()->getModelAABB());
    int axes = 0;
    // One upright model is enough to restrict the rings for the whole selection, since all its
    // models turn together.
    for (const ModelPtr& model : selection())
        if (keepsUpright(model)) {
            axes = RotateCircle::AxisZ;
            break;
        }
    // Half the box diagonal reaches the corners, and the ball radius keeps the handles clear of
    // them. A sixth of the longer frame side is the lower limit, so small models still get usable
    // rings: a diagonal of 60 and a ball of 5 give 35, but a 300 x 200 frame raises that to 50.
    const float r1 = box.getSize().length() * 0.5f + rotationBallRadius();
    float r2 = 0.0f;
    if (m_mainScene && m_mainScene->baseFrame()) {
        const qvmesh::Vector3& frame = m_mainScene->baseFrame()->getFrameSize();
        r2 = std::max(frame.x, frame.y) / 6.0f;
    }
    m_rotateCircle.setRadius(std::max(r2, r1));
    m_rotateCircle.position = box.getCenter();
    m_rotateCircle.needRedraw = true;
    m_rotateCircle.show(axes);
}

void ModelManipulation::hideRotateCircle()
{
    if (m_draggingMode == 2)
        m_rotateCircle.hide();
}

bool ModelManipulation::needRereaderRotateCircle() const
{
    return m_draggingMode == 2 && m_rotateCircle.needRedraw;
}

// Returns 0 when the rings are not in use or not shown; otherwise the result is whatever the ring
// pick reports for the current camera and viewport.
int ModelManipulation::pickRotateAxis(const qvmesh::Vector2& w)
{
    if (m_draggingMode != 2 || !m_rotateCircle.isShown())
        return 0;
    assert(m_mainScene && "m_mainScene");
    // The assert vanishes in builds with NDEBUG, so this test has to stand on its own.
    if (!m_mainScene)
        return 0;
    const qvmesh::Matrix4 view = m_mainScene->getCameraViewMatrix() * m_mainScene->getViewMatrix();
    int viewport[4];
    double projection[16];
    m_mainScene->getViewport(viewport);
    m_mainScene->getProjection(projection);
    return m_rotateCircle.pointPick(w, view, projection, viewport);
}

void ModelManipulation::render()
{
    if (selection().empty())
        return;
    switch (m_draggingMode) {
    case 3:
        m_scaleBox.render();
        break;
    case 2:
        // Set at every draw, so a changed ball radius in ColorManager shows up without rebuilding
        // the rings.
        m_rotateCircle.setSize(rotationBallRadius());
        m_rotateCircle.render();
        break;
    case 1:
        m_axisArrow.render();
        break;
    default:
        break;
    }
}

// Raises a selection box by the top scaffold height. Rings, arrows, scale box and mouse positions
// all go through this, so they stay at the same height as each other. Without a scene the box
// comes back unchanged.
qvmesh::AABB ModelManipulation::layeredAABB(const qvmesh::AABB& box) const
{
    const float height = m_mainScene ? m_mainScene->topScaffoldHeight() : 0.0f;
    qvmesh::AABB lifted = box;
    lifted.min.z += height;
    lifted.max.z += height;
    return lifted;
}

// Drops the depth, which labels don't need; without a scene the result is a default vector.
qvmesh::Vector2 ModelManipulation::toViewport(const qvmesh::Vector3& point) const
{
    if (!m_mainScene)
        return qvmesh::Vector2();
    const qvmesh::Vector3 p = m_mainScene->sceneToViewport(point);
    return qvmesh::Vector2(p.x, p.y);
}

// d is the whole offset since the drag began, not the last step. The arrow position stays at the
// box centre of that moment, so each label sits at the tip of its own component.
void ModelManipulation::updateTranslateText(const qvmesh::Vector3& d)
{
    const qvmesh::Vector3& foot = m_axisArrow.position;
    // A component back within 0.001 of zero keeps its label as it was.
    if (std::fabs(d.x) > kTolerance)
        setLabel(m_xText, toViewport(foot + qvmesh::Vector3(d.x, 0, 0)), millimetres("X", d.x), 1,
                 0, 0);
    if (std::fabs(d.y) > kTolerance)
        setLabel(m_yText, toViewport(foot + qvmesh::Vector3(0, d.y, 0)), millimetres("Y", d.y), 0,
                 1, 0);
    if (std::fabs(d.z) > kTolerance)
        setLabel(m_zText, toViewport(foot + qvmesh::Vector3(0, 0, d.z)), millimetres("Z", d.z), 0,
                 0, 1);
}

// Uses the label that belongs to the picked ring and takes the ring's colour; with no ring picked
// all labels stay untouched. The angle is in degrees and keeps its sign.
void ModelManipulation::updateRotateText(const qvmesh::Vector3& anchor, float degree)
{
    TextInfo* label = nullptr;
    switch (m_rotateCircle.pickedAxis) {
    case RotateCircle::AxisX: label = &m_xText; break;
    case RotateCircle::AxisY: label = &m_yText; break;
    case RotateCircle::AxisZ: label = &m_zText; break;
    default: return;
    }
    const Color c = m_rotateCircle.getRotateAxisColor();
    const QString text = QString("%1").arg(double(degree), 0, 'f', 2, QChar(' ')) + QChar(0x00B0);
    setLabel(*label, toViewport(anchor), text, c.r, c.g, c.b);
}

// Shows the resulting box sizes, not the scale factors. Each label sits at the middle of a box
// edge that runs along its axis.
void ModelManipulation::updateScalingText()
{
    const qvmesh::AABB& b = m_scaleBox.box;
    const qvmesh::Vector3 size = b.getSize();
    setLabel(m_xText, toViewport({(b.min.x + b.max.x) / 2, b.min.y, b.max.z}),
             millimetres("X", size.x), 1, 0, 0);
    setLabel(m_yText, toViewport({b.min.x, (b.min.y + b.max.y) / 2, b.max.z}),
             millimetres("Y", size.y), 0, 1, 0);
    setLabel(m_zText, toViewport({b.min.x, b.min.y, (b.min.z + b.max.z) / 2}),
             millimetres("Z", size.z), 0, 0, 1);
}

// The three kinds of drag share these labels, and a move rewrites only the components beyond
// 0.001, so leftovers from one drag would otherwise show up in the next.
void ModelManipulation::clearDragText()
{
    m_xText = TextInfo();
    m_yText = TextInfo();
    m_zText = TextInfo();
}

} // namespace graph
