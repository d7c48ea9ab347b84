/*
 * Turns Qt scene events into calls on GraphMgr, after the panels in the scene have had their
 * chance at them. A left press may pick or edit at once and notes in m_pickedAtPress whether it
 * hit something. Moves go to doDrag(), which continues a running gesture, starts one or moves the
 * camera, and on to hover() when no drag took them. The release closes whichever gesture flags are
 * set, which pairs the begin and end calls. Event positions are converted by windowPoint() or
 * windowPointF() for the graph code, and m_painter holds the cut line and pick rectangle between
 * events.
 */
#include "ui/view/GraphicsScene.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/edit/CutDlgMgr.h"
#include "ui/widgets/MainWndPtr.h"

#include <QDialog>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>

#include <cmath>
#include <new>

namespace {

// Compares the whole modifier set, so control and shift held together count as neither control nor
// shift in this scene.
bool controlHeld(Qt::KeyboardModifiers m) { return m == Qt::ControlModifier; }
bool shiftHeld(Qt::KeyboardModifiers m) { return m == Qt::ShiftModifier; }
bool busy() { return TaskMgr::inst()->isBusy(); }

} // namespace

GraphicsScene::GraphicsScene()
    : QGraphicsScene(static_cast<QObject*>(nullptr))
{
    // With this as the context, the connection ends with the scene. update() without a rectangle
    // repaints the whole scene, background rendering included.
    connect(GraphMgr::inst(), &GraphMgr::sceneUpdated, this, [this] { update(); });
}

// Flips before it truncates: in a scene 600 high, scene y 100.5 becomes 499.5 and then 499.
// Truncating first would give 600 - 100 = 500, a different row from the one windowPointF() lies
// in.
QPoint GraphicsScene::windowPoint(const QPointF& scenePos) const
{
    const QPointF p = windowPointF(scenePos);
    return QPoint(int(p.x()), int(p.y()));  // int() truncates toward zero
}

// Relies on the scene rectangle starting at y 0 and having the viewport's height, as
// GraphicsView::resizeEvent() sets it.
QPointF GraphicsScene::windowPointF(const QPointF& scenePos) const
{
    return QPointF(scenePos.x(), sceneRect().height() - scenePos.y());
}

void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt leaves the event unaccepted when no item takes it. The test below uses this to keep a
    // click on a panel from also picking in the view behind it.
    QGraphicsScene::mousePressEvent(event);
    if (event->isAccepted() || event->button() != Qt::LeftButton)
        return;
    const QPoint p = windowPoint(event->scenePos());
    const bool control = controlHeld(event->modifiers());
    GraphMgr* graph = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    // Set before the picks below, because a model drag leaves PICK_ADD behind and each left press
    // has to choose its mode afresh.
    graph->setPickMode(control ? graph::PICK_TOGGLE : graph::PICK_SINGLE);
    switch (ui->uiMode()) {
    case UiModeModel:
        // Kept for the release and the double click, which use it to tell a click on empty space
        // from one that hit something.
        m_pickedAtPress = graph->pointPick(p.x(), p.y(), false);
        // Laying a face takes two steps: the press marks the facet here, and the double click
        // calls snapModel().
        if (ui->modelEditMode() == ModelEditRotate && ui->modelRotateMode() == ModelRotateLayFace) {
            graph->highlightPickedFacet(p.x(), p.y());
            return;
        }
        // The graph code takes no locks: no edit starts while a job runs.
        if (m_pickedAtPress && ui->modelEditMode() == ModelEditCut && !busy()) {
            // The plane drag works on the untruncated point. The flag follows the result of the
            // begin call, so a refused begin leads to no dragCutPlane() or endDragCutPlane().
            const QPointF f = windowPointF(event->scenePos());
            if (graph->beginDragCutPlane(float(f.x()), float(f.y())))
                m_draggingCutPlane = true;
        }
        break;
    case UiModeSupport:
        if (busy())
            return;
        switch (ui->supportEditMode()) {
        // With control held nothing is added here: that press may open a preview drag, which
        // doDrag() starts on the first move and the release completes.
        case SupportEditAdd:
            if (!control)
                graph->addSupport(p.x(), p.y(), getSupportParam(), false);
            break;
        case SupportEditDelete:
            // Control picks instead of deleting. After a deletion m_pickedAtPress is false, so
            // releasing on the same spot without control also clears the picked supports.
            if (control) {
                m_pickedAtPress = graph->pointPick(p.x(), p.y(), false);
            } else {
                graph->deleteSupport(p.x(), p.y());
                m_pickedAtPress = false;
            }
            break;
        case SupportEditEdit:
            m_pickedAtPress = graph->pointPick(p.x(), p.y(), false);
            break;
        case SupportEditSelect:
            m_pickedAtPress = graph->pointPickModel(p.x(), p.y(), false);
            break;
        }
        break;
    case UiModeHole:
        if (busy())
            return;
        if (ui->makeHoleMode() == MakeHoleRemove)
            graph->removeHole(p.x(), p.y());
        else
            graph->addHole(p.x(), p.y(), getMakeHoleParam(), false);
        break;
    case UiModeBracket:
        if (busy())
            return;
        if (ui->bracketEditMode() == BracketEditAdd)
            graph->addBracketSupport(p.x(), p.y(), getBracketSupportParam(), false);
        else
            graph->removeBracketSupport(p.x(), p.y());
        break;
    default:
        // The preview modes take no clicks.
        break;
    }
}

void GraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    // A handled drag step ends here; otherwise hover picks would run in the middle of the gesture.
    if (!event->isAccepted() && doDrag(event))
        return;
    hover(event);
}

// For picks, holes and brackets the last argument is true where the press passes false.
// m_pickedAtPress is left alone, because the release has to judge by the press and not by what the
// pointer passed since.
void GraphicsScene::hover(QGraphicsSceneMouseEvent* event)
{
    const QPoint p = windowPoint(event->scenePos());
    GraphMgr* graph = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    switch (ui->uiMode()) {
    case UiModeModel:
        graph->pointPick(p.x(), p.y(), true);
        break;
    case UiModeSupport:
        switch (ui->supportEditMode()) {
        case SupportEditDelete:
        case SupportEditEdit:
            graph->pointPick(p.x(), p.y(), true);
            break;
        case SupportEditSelect:
            graph->pointPickModel(p.x(), p.y(), true);
            break;
        case SupportEditAdd:
            if (!busy())
                graph->mouseMoveForSupport(p.x(), p.y(), getSupportParam(), true,
                                           !controlHeld(event->modifiers()));
            break;
        }
        break;
    case UiModeHole:
        if (ui->makeHoleMode() == MakeHoleRemove)
            graph->pointPick(p.x(), p.y(), true);
        else
            graph->addHole(p.x(), p.y(), getMakeHoleParam(), true);
        break;
    case UiModeBracket:
        if (ui->bracketEditMode() == BracketEditAdd)
            graph->addBracketSupport(p.x(), p.y(), getBracketSupportParam(), true);
        else
            graph->pointPick(p.x(), p.y(), true);
        break;
    default:
        break;
    }
}

// One pixel of movement is one unit: going from (100, 300) to (104, 290) in window points gives
// yaw(4) and pitch(10).
void GraphicsScene::orbit(const QPoint& cur, const QPoint& last)
{
    GraphMgr* graph = GraphMgr::inst();
    graph->yaw(float(cur.x() - last.x()));
    graph->pitch(float(last.y() - cur.y()));  // y upwards: dragging down pitches positively
}

// The first matching case takes the move, so the order is the priority: running gestures, new
// ones, then the camera. The gestures at the top are tested by their flags alone, so letting go of
// control halfway through a pick rectangle does not turn it into another gesture.
bool GraphicsScene::doDrag(QGraphicsSceneMouseEvent* event)
{
    GraphMgr* graph = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    const QPoint cur = windowPoint(event->scenePos());
    // A new drag begins at the previous point and then moves to the current one, so the distance
    // of its first step is not lost.
    const QPoint last = windowPoint(event->lastScenePos());
    const QPointF curF = windowPointF(event->scenePos());
    const QPointF lastF = windowPointF(event->lastScenePos());
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool control = controlHeld(mods);
    const bool shift = shiftHeld(mods);
    const Qt::MouseButtons buttons = event->buttons();
    // Equality asks for exactly one button. With left and right both down all three are false and
    // no new drag or camera move starts, while the gestures tested first go on.
    const bool left = buttons == Qt::LeftButton;
    const bool right = buttons == Qt::RightButton;
    const bool middle = buttons == Qt::MiddleButton;
    const UiMode mode = ui->uiMode();
    const ModelEditMode editMode = ui->modelEditMode();
    const SupportEditMode supportMode = ui->supportEditMode();

    // Drags in progress.
    if (m_draggingModels) {
        // In move mode shift counts only while getPickedModelSupportCnt() is below 1; in the other
        // modes it counts regardless. With shift down and a count of 3, moving passes false and
        // scaling passes true.
        const bool constrained = shift && (graph->getPickedModelSupportCnt() < 1 || editMode != ModelEditMove);
        graph->dragPickedModel(cur.x(), cur.y(), constrained);
        return true;
    }
    if (m_painter.isDrawingCutLine()) {
        m_painter.moveCutLine(curF);
        update();
        return true;
    }
    if (m_painter.isDrawingPickRect()) {
        m_painter.movePickRect(curF);
        update();
        return true;
    }
    if (m_draggingCutPlane) {
        graph->dragCutPlane(float(curF.x()), float(curF.y()));
        return true;
    }
    if (m_addingSupport) {
        graph->dragPreviewSupport(cur.x(), cur.y(), getSupportParam());
        return true;
    }

    // Starting a drag.
    const bool modelDragMode = mode == UiModeModel
                               && (editMode == ModelEditMove || editMode == ModelEditScale
                                   || (editMode == ModelEditRotate && ui->modelRotateMode() == ModelRotateFree));
    const bool cutLineMode = mode == UiModeModel && editMode == ModelEditCut && ui->modelCutDir() == 0;
    const bool supportAddDrag = control && mode == UiModeSupport && supportMode == SupportEditAdd;

    // Has to precede the model drag, whose test ignores control: in move mode, control with the
    // left button would otherwise drag models instead of drawing the rectangle.
    if (left && control
        && (mode == UiModeModel
            || (mode == UiModeSupport && (supportMode == SupportEditDelete || supportMode == SupportEditEdit)))) {
        m_painter.beginDrawPickRect(lastF);
        m_painter.movePickRect(curF);
        update();
        return true;
    }
    bool tryModelDrag = left && modelDragMode;
    if (tryModelDrag && graph->getPickedModelCnt() == 0 && !graph->hasSlc())
        tryModelDrag = false;  // nothing to drag: on with the support add case
    // The graph code takes no locks: no model drag starts while a job runs.
    if (tryModelDrag && !busy()) {
        graph->setPickMode(graph::PICK_ADD);
        graph->beginDragPickedModel(last.x(), last.y());
        graph->dragPickedModel(cur.x(), cur.y(), shift);
        m_draggingModels = true;
        return true;
    }
    // The line is just an overlay while it is drawn. The cut plane is added at the release, from
    // the two ends the painter holds.
    if (left && cutLineMode && graph->getPickedModelCnt() != 0 && !busy()) {
        m_painter.beginDrawCutLine(lastF);
        m_painter.moveCutLine(curF);
        update();
        return true;
    }
    if (left && supportAddDrag && !busy()) {
        // A refused begin still returns true, so the move does not go on to the hover preview. The
        // next move tries again from its own previous point.
        if (graph->beginAddSupport(last.x(), last.y())) {
            graph->dragPreviewSupport(cur.x(), cur.y(), getSupportParam());
            m_addingSupport = true;
        }
        return true;
    }
    // Unlike the gestures at the top, this one has its conditions checked at each step; the flag
    // makes the begin call succeed just once per gesture. A refused begin returns true as well,
    // which keeps the left drag from moving the camera.
    if (left && !busy() && mode == UiModeSupport && supportMode == SupportEditEdit
        && graph->getPickedSupportCnt() == 1) {
        if (!m_draggingEditedSupport) {
            if (!graph->beginDragEditSupport(last.x(), last.y()))
                return true;
            m_draggingEditedSupport = true;
        }
        graph->dragEditSupport(cur.x(), cur.y(), getSupportParam());
        return true;
    }

    // Camera.
    if ((right && shift) || (left && !shift && !modelDragMode && !cutLineMode && !supportAddDrag) || middle) {
        graph->translate(cur.x(), cur.y(), last.x(), last.y());
        return true;
    }
    // Between this test and the one above, right orbits, shift with right translates and middle
    // translates. Left translates and shift with left orbits, but not in the model drag and cut
    // line modes: there an unused left drag, for example with no model picked, ends in false.
    if ((right && !shift) || (left && shift && !modelDragMode && !cutLineMode)) {
        orbit(cur, last);
        return true;
    }
    return false;
}

void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    // A left release taken by a panel still ends the gesture begun in the
    // view: no drag flag may outlive its button.
    const bool taken = event->isAccepted();
    if (taken && event->button() != Qt::LeftButton)
        return;
    GraphMgr* graph = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    const UiMode mode = ui->uiMode();
    if (event->button() == Qt::LeftButton) {
        // A click is a release at the exact press position; one pixel away it is a drag and clears
        // no selection.
        const bool click = !taken && event->scenePos() == event->buttonDownScenePos(Qt::LeftButton);
        const bool control = controlHeld(event->modifiers());
        const QPoint p = windowPoint(event->scenePos());
        // In support select mode control is not looked at, so a click on empty space drops the
        // picked models even with control held. In model mode control keeps them.
        if ((mode == UiModeModel && !control && !m_pickedAtPress && click)
            || (mode == UiModeSupport && ui->supportEditMode() == SupportEditSelect && !m_pickedAtPress && click))
            graph->clearPickedModel();
        if (mode == UiModeSupport && !control && !m_pickedAtPress && click)
            graph->clearPickedSupports();
        // From here on the flags decide and not the mode, so a gesture is closed even if the mode
        // changed after it began.
        if (m_draggingModels) {
            graph->endDragPickedModel();
            m_draggingModels = false;
        }
        if (m_painter.isDrawingCutLine()) {
            // A line whose ends coincide adds no plane, yet update() below still runs to take the
            // line off the screen.
            if (m_painter.endDrawCutLine()) {
                const QPointF a = m_painter.cutLineBegin();
                const QPointF b = m_painter.cutLineEnd();
                graph->addCutPlane(float(a.x()), float(a.y()), float(b.x()), float(b.y()));
                CutDlgMgr::inst()->setReadyDrawPlane(true);
            }
            update();
        }
        if (m_painter.isDrawingPickRect()) {
            if (m_painter.endDrawPickRect()) {
                const QPointF a = m_painter.pickRectFirst();
                const QPointF b = m_painter.pickRectSecond();
                // The corners go in drawing order, unsorted: a drag from (200, 50) to (80, 120)
                // passes 200, 50, 80, 120.
                graph->rectanglePick(int(a.x()), int(a.y()), int(b.x()), int(b.y()));
            }
            update();
        }
        if (m_draggingCutPlane) {
            graph->endDragCutPlane();
            m_draggingCutPlane = false;
        }
        if (m_addingSupport) {
            graph->endAddSupport(p.x(), p.y(), getSupportParam());
            m_addingSupport = false;
        }
        if (m_draggingEditedSupport) {
            graph->endDragEditSupport(p.x(), p.y(), getSupportParam());
            m_draggingEditedSupport = false;
        }
    } else if (event->button() == Qt::RightButton) {
        // Right drags move the camera, so the dialog opens just for a right button released where
        // it went down.
        const bool click = event->scenePos() == event->buttonDownScenePos(Qt::RightButton);
        if (click && mode == UiModeSupport && ui->supportEditMode() == SupportEditEdit
            && graph->getPickedSupportCnt() != 0) {
            // Done before exec(), which does not return until the dialog is closed.
            graph->clearHighlightStatus();
            if (m_supportEditDlg)
                m_supportEditDlg->exec();
        }
    }
}

// Qt delivers a press and a release before the double click, so m_pickedAtPress still holds the
// result of that first press.
void GraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (event->isAccepted() || event->button() != Qt::LeftButton)
        return;
    GraphMgr* graph = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    const QPoint p = windowPoint(event->scenePos());
    const UiMode mode = ui->uiMode();
    if (mode == UiModeModel && ui->modelEditMode() == ModelEditRotate
        && ui->modelRotateMode() == ModelRotateLayFace) {
        bool hasSupports = false;
        // While a job runs the snap is skipped and hasSupports stays false, so no warning appears
        // either.
        if (!busy())
            graph->snapModel(p.x(), p.y(), hasSupports);
        if (hasSupports)
            QMessageBox::warning(MainWndPtr::s_ptr, TextMgr::text(TxtWarning),
                                 TextMgr::text(TxtModleSupportsCannotSupport), QMessageBox::Ok);
    } else if (mode == UiModeModel && ui->modelEditMode() == ModelEditCut) {
        if (graph->getPickedModelCnt() != 0)
            CutDlgMgr::inst()->processStartCut();
    }
    // In model mode a double click on something pickable leaves the view mode alone; in the other
    // modes setViewMode() runs whatever the press hit.
    if (m_pickedAtPress && mode == UiModeModel)
        return;
    graph->setViewMode(p.x(), p.y());
}

void GraphicsScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    QGraphicsScene::wheelEvent(event);
    if (!event->isAccepted() && event->orientation() == Qt::Vertical) {
        const QPoint p = windowPoint(event->scenePos());
        // Single precision, as the renderer takes it: one notch of 120 is 1.1.
        const float factor = std::pow(1.1f, float(event->delta()) / 120.0f);
        GraphMgr::inst()->mouseScale(p.x(), p.y(), factor);
    }
    // Accepted even when nothing was scaled, so the view does not treat the wheel as scrolling of
    // its own.
    event->accept();
}

void GraphicsScene::keyPressEvent(QKeyEvent* event)
{
    // Control changes what a left press does in support add mode, so the preview is reset as soon
    // as the key goes down.
    if (event->key() == Qt::Key_Control)
        GraphMgr::inst()->resetPreviewedSupport();
    QGraphicsScene::keyPressEvent(event);
}

// Once focus is lost the release may not arrive here. Model and cut plane drags end as they do at
// a release, but the cut line and the rectangle are dropped: the results of their end calls are
// ignored, so no plane is added and nothing is picked.
void GraphicsScene::focusOutEvent(QFocusEvent*)
{
    GraphMgr* graph = GraphMgr::inst();
    if (m_draggingModels) {
        graph->endDragPickedModel();
        m_draggingModels = false;
    }
    if (m_painter.isDrawingCutLine())
        m_painter.endDrawCutLine();
    if (m_painter.isDrawingPickRect())
        m_painter.endDrawPickRect();
    if (m_draggingCutPlane) {
        graph->endDragCutPlane();
        m_draggingCutPlane = false;
    }
}

void GraphicsScene::drawBackground(QPainter* painter, const QRectF&)
{
    // Raw OpenGL between the painter's own drawing.
    painter->beginNativePainting();
    try {
        GraphMgr::inst()->render();
    } catch (const std::bad_alloc&) {
        // The native section has to be closed on this path too. The model goes before the box
        // opens, because the box runs its own event loop, in which a repaint would call render()
        // again.
        painter->endNativePainting();
        GraphMgr::inst()->removeUnrenderableModel();
        QMessageBox::critical(MainWndPtr::s_ptr, TextMgr::text(TxtError10), TextMgr::text(TxtOutMemory),
                              QMessageBox::Ok);
        return;
    }
    painter->endNativePainting();
}

// Qt calls this after the background and the items, so the labels and figures lie above the panels
// too.
void GraphicsScene::drawForeground(QPainter* painter, const QRectF& rect)
{
    m_painter.draw(painter, rect);
}
