// The overlay menu's reactions: which buttons show and work in each UI mode,
// while tasks run and as the scene changes, and the actions it starts.
#include "ui/overlay/OverlayMenu.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/SupportSlnMgr.h"
#include "back/facade/TaskGenSupport.h"
#include "back/facade/TaskMgr.h"
#include "back/facade/TaskSplitHole.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/print/ConnectMgr.h"
#include "ui/overlay/GinfoDlg.h"
#include "ui/overlay/GlayerWgt.h"
#include "ui/overlay/ModelSliderWgt.h"
#include "ui/widgets/ImgPushBtn.h"
#include "ui/widgets/LHeightColorWgt.h"
#include "ui/widgets/LHeightEditWgt.h"
#include "ui/print/PrintDlgMgr.h"
#include "ui/overlay/StackLayerDlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <utility>

namespace {

// The bottom of a supported model may lie this far from the raise height
// before the old supports are in the way.
constexpr double kRaiseTolerance = 0.001;

// The models the support actions work on: the picked ones in select mode.
graph::ModelPtrs supportTargets()
{
    // In select mode with nothing picked the list comes back empty. The support buttons' rule
    // covers that case by disabling them while the pick is empty.
    graph::ModelPtrs models;
    if (UiStateMgr::inst()->supportEditMode() == SupportEditSelect)
        GraphMgr::inst()->getPickedModelList(models);
    else
        GraphMgr::inst()->getModelList(models);
    return models;
}

} // namespace

// Takes one snapshot of the scene, the UI state and the task state. Nothing is cached between
// calls, so a caller has to read again after a change.
OverlayMenu::Counts OverlayMenu::readCounts()
{
    GraphMgr* graph = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    Counts c;
    c.mode = ui->uiMode();
    c.models = graph->getModelCnt();
    c.levels = graph->getBracketLayerCount();
    c.picked = graph->getPickedModelCnt();
    c.holes = graph->getHoleCnt();
    c.slc = graph->hasSlc();
    c.busy = TaskMgr::inst()->isBusy();
    c.editMode = ui->supportEditMode();
    return c;
}

// Hiding and disabling are separate: the enabled state is set on hidden pairs too, so callers
// combine it with the mode themselves.
void OverlayMenu::showPair(ImgPushBtn* button, QLabel* label, bool shown, bool enabled)
{
    button->setVisible(shown);
    label->setVisible(shown);
    enablePair(button, label, enabled);
}

void OverlayMenu::enablePair(ImgPushBtn* button, QLabel* label, bool enabled)
{
    // The label's state tells the button's.
    button->setEnabled(enabled);
    label->setEnabled(enabled);
}

// Rebuilds the menu for the new mode in a fixed order: the old boxes go first, since shared
// widgets must be free before the next setup takes them, then the layout is built and the
// visibility set.
void OverlayMenu::onUiModeChanged(int mode)
{
    // The print-file preview keeps the buttons of the mode before it.
    if (mode == UiModePrintPreview)
        return;
    clearLayout();
    Counts c = readCounts();
    // The mode that was signalled wins over the one just read, so the layout chosen below and the
    // visibility rules work from the same value.
    c.mode = mode;
    switch (mode) {
    case UiModeModel: setupNormalLayout(); break;
    case UiModeSlicePreview: setupGcodeLayout(); break;
    case UiModeSupport: setupSupportLayout(); break;
    case UiModeHole: setupMakeHoleLayout(); break;
    case UiModeBracket: setupMultiStackLayout(); break;
    default: setupLHeightLayout(); break;
    }
    // The layout comes first because it makes the mode's widgets children of the menu; Qt would
    // open a parentless widget as a window of its own when shown.
    applyModeVisibility(c);
    LHeightEditWgt::resetModelPreview(mode == 6);
    // The platform levels dialog belongs to mode 5 alone.
    if (mode != UiModeBracket)
        m_stackLayerDlg->close();
}

// Sets the pairs to hide as well as those to show. clearLayout leaves the old mode's widgets as
// visible children at their last place, so without the hiding they would stay on screen.
void OverlayMenu::applyModeVisibility(const Counts& c)
{
    const int m = c.mode;
    // True when the support actions have something to work on. In select mode that takes at least
    // one picked model; in the other edit modes a pick is not needed.
    const bool select = c.picked > 0 || c.editMode != SupportEditSelect;
    const auto showWgt = [](QWidget* w, bool shown) {
        w->setVisible(shown);
        w->setEnabled(shown);
    };
    showWgt(m_ginfoDlg, m == 1);
    showWgt(m_glayerWgt, m == 1);
    showPair(m_svgOptBtn, m_svgOptLbl, m == 1, m == 1);
    showPair(m_sendBtn, m_sendLbl, m == 1, m == 1);
    showPair(m_loadBtn, m_loadLbl, m == 0, m == 0);
    showPair(m_supportBtn, m_supportLbl, m == 0, m == 0 && c.models > 0);
    // Printing needs a model or more than one platform level: no models and one level leaves the
    // button off, no models and two levels turns it on.
    showPair(m_printBtn, m_printLbl, m == 0, m == 0 && (c.models > 0 || c.levels > 1));
    showWgt(m_editMenu, m == 0);
    showPair(m_supportOptBtn, m_supportOptLbl, m == 3, m == 3);
    showPair(m_autoSupportBtn, m_autoSupportLbl, m == 3, m == 3 && select);
    // Clearing also waits for the running task, while Auto Supports stays enabled and reports the
    // busy task when clicked.
    showPair(m_clearSupportBtn, m_clearSupportLbl, m == 3, m == 3 && select && !c.busy);
    const bool back = m == 1 || m == 3 || m == 4 || m == 5;
    showPair(m_backBtn, m_backLbl, back, back);
    showWgt(m_supportMenu, m == 3);
    showWgt(m_modelSliderWgt, m == 0 || m == 3 || m == 4);
    showPair(m_holeOptBtn, m_holeOptLbl, m == 4, m == 4);
    // Splitting is barred when the scene has an SLC, clearing is not. With two holes, an SLC and
    // no task running, this button is off and the clear button on.
    showPair(m_splitHoleBtn, m_splitHoleLbl, m == 4, m == 4 && !c.busy && c.holes > 0 && !c.slc);
    showPair(m_clearHoleBtn, m_clearHoleLbl, m == 4, m == 4 && !c.busy && c.holes > 0);
    showWgt(m_holeMenu, m == 4);
    showPair(m_layerOpBtn, m_layerOpLbl, m == 5, m == 5);
    showPair(m_bracketOptBtn, m_bracketOptLbl, m == 5, m == 5);
    showPair(m_clearPostBtn, m_clearPostLbl, m == 5, m == 5);
    showWgt(m_stackMenu, m == 5);
    // Covers the values that fall to the default case of the mode switch: 6 and above, and
    // negative ones.
    const bool lheight = m >= 6 || m < 0;
    showPair(m_addDelBtn, m_addDelLbl, lheight, lheight);
    showPair(m_doneBtn, m_doneLbl, lheight, lheight);
    m_lheightColorWgt->setVisible(lheight);
    showWgt(m_lheightEditWgt, lheight);
}

void OverlayMenu::onTaskStarted(TaskBase*)
{
    GraphMgr::inst()->resetPreviewedSupport();
    // Load, Auto Supports and Layer Operators stay: the first two answer a
    // busy task themselves, the last only opens a panel. Each caption
    // follows its button's state.
    const std::pair<ImgPushBtn*, QLabel*> pairs[] = {
        {m_supportBtn, m_supportLbl},       {m_printBtn, m_printLbl},         {m_supportOptBtn, m_supportOptLbl},
        {m_clearSupportBtn, m_clearSupportLbl}, {m_backBtn, m_backLbl},       {m_holeOptBtn, m_holeOptLbl},
        {m_splitHoleBtn, m_splitHoleLbl},   {m_clearHoleBtn, m_clearHoleLbl}, {m_svgOptBtn, m_svgOptLbl},
        {m_sendBtn, m_sendLbl},             {m_bracketOptBtn, m_bracketOptLbl}, {m_clearPostBtn, m_clearPostLbl},
        {m_addDelBtn, m_addDelLbl},         {m_doneBtn, m_doneLbl},
    };
    // The earlier states are not saved. onTaskStoped works them out again from fresh counts, so a
    // pair added to this list needs a line there too, or it stays disabled after the task.
    for (const auto& p : pairs)
        enablePair(p.first, p.second, false);
}

// Restores what onTaskStarted disabled, using the state as it is now, since the task may have
// changed models or holes. It changes the enabled state and not the visibility, so pairs of other
// modes stay hidden.
void OverlayMenu::onTaskStoped(TaskBase*)
{
    const Counts c = readCounts();
    const int m = c.mode;
    enablePair(m_supportBtn, m_supportLbl, m == 0 && c.models > 0);
    enablePair(m_printBtn, m_printLbl, m == 0 && (c.models > 0 || c.levels > 1));
    enablePair(m_supportOptBtn, m_supportOptLbl, m == 3);
    enablePair(m_clearSupportBtn, m_clearSupportLbl, m == 3 && (c.picked > 0 || c.editMode != SupportEditSelect));
    // The range takes in mode 2, as do the svg and send pairs below.
    enablePair(m_backBtn, m_backLbl, m >= 1 && m <= 5);
    enablePair(m_holeOptBtn, m_holeOptLbl, m == 4);
    enablePair(m_splitHoleBtn, m_splitHoleLbl, m == 4 && c.holes > 0 && !c.slc);
    enablePair(m_svgOptBtn, m_svgOptLbl, m == 1 || m == 2);
    enablePair(m_sendBtn, m_sendLbl, m == 1 || m == 2);
    enablePair(m_clearHoleBtn, m_clearHoleLbl, m == 4 && c.holes > 0);
    enablePair(m_bracketOptBtn, m_bracketOptLbl, m == 5);
    enablePair(m_clearPostBtn, m_clearPostLbl, m == 5);
    enablePair(m_addDelBtn, m_addDelLbl, m == 6);
    enablePair(m_doneBtn, m_doneLbl, m == 6);
}

void OverlayMenu::onProjStateUpdated()
{
    onMachineIdChanged(UiStateMgr::inst()->machineId());
    onHoleCntChanged();
}

// Takes the change as a cue to recount: the rule rests on the mode, the models and the levels, not
// on the id.
void OverlayMenu::onMachineIdChanged(int)
{
    const Counts c = readCounts();
    enablePair(m_supportBtn, m_supportLbl, c.mode == 0 && c.models > 0);
    enablePair(m_printBtn, m_printLbl, c.mode == 0 && (c.models > 0 || c.levels > 1));
}

void OverlayMenu::onHoleCntChanged()
{
    const Counts c = readCounts();
    // The busy test matters here because the hole count can change while a task runs, and that
    // must not turn the buttons back on.
    enablePair(m_splitHoleBtn, m_splitHoleLbl, c.mode == 4 && !c.busy && c.holes > 0 && !c.slc);
    enablePair(m_clearHoleBtn, m_clearHoleLbl, c.mode == 4 && !c.busy && c.holes > 0);
}

// A new pick can change the answer in select mode, so the edit mode's rule is run again with the
// current mode.
void OverlayMenu::onPickedModelChanged() { onSupportEditModeChanged(UiStateMgr::inst()->supportEditMode()); }

void OverlayMenu::onSupportEditModeChanged(int mode)
{
    const Counts c = readCounts();
    // The edit mode comes from the argument, not from the counts. Switching to SupportEditSelect
    // with nothing picked turns both buttons off; picking one model turns them on again, the clear
    // button once no task is running.
    const bool on = c.mode == 3 && (mode != SupportEditSelect || c.picked > 0);
    enablePair(m_autoSupportBtn, m_autoSupportLbl, on);
    enablePair(m_clearSupportBtn, m_clearSupportLbl, on && !c.busy);
}

void OverlayMenu::onSupportFinished(TaskBase* task)
{
    // The cast picks out support jobs; for another kind of task, or null, it gives null and no
    // message appears.
    if (dynamic_cast<TaskGenSupport*>(task))
        inform(TextMgr::text(TxtSupportStructuresGenerationFinished));
}

void OverlayMenu::onAutoSupport()
{
    // The button stays enabled during a task, so this test is what turns a click away.
    if (TaskMgr::inst()->isBusy()) {
        inform(TextMgr::text(TxtLastTaskProgressPending));
        return;
    }
    GraphMgr* graph = GraphMgr::inst();
    const graph::ModelPtrs models = supportTargets();
    SupportPref pref;
    // The settings are read before any support is removed, so a failure here leaves the scene as
    // it was.
    try {
        pref = SupportSlnMgr::currentSupportSln();
    } catch (const std::exception& e) {
        // A user profile that went missing: say so rather than end the program.
        warn(QString::fromUtf8(e.what()));
        return;
    }
    bool removed = false;
    // A raise height of exactly 0 skips this check; existing supports are then handled by the
    // question further down.
    if (pref.raiseHeight != 0.0) {
        for (const graph::ModelPtr& model : models) {
            QVector3D min, max;
            // Compares the model's lowest point with the raise height. At a raise height of 5, a
            // bottom at 5.0005 is within the tolerance, while a supported model standing at 0 is 5
            // away and brings up the question.
            graph->getModelAabb({model}, min, max, false);
            // Double precision, the Z widened from float.
            if (graph->getModelSupportCnt({model}) > 0 &&
                std::fabs(static_cast<double>(min.z()) - pref.raiseHeight) > kRaiseTolerance) {
                if (!ask(TextMgr::text(TxtParameterRaiseHeightHas)))
                    return;
                // One answer covers the whole list: the first model that does not fit removes the
                // supports of all target models, so the loop can stop. A No ends the action before
                // anything has changed.
                graph->removeModelSupport(models, true);
                removed = true;
                break;
            }
        }
    }
    // Asked when the check above removed nothing. A No here keeps the old supports and still
    // starts the job, unlike the No above.
    if (!removed && graph->getModelSupportCnt(models) > 0 && ask(TextMgr::text(TxtWhetherDeleteAddedSupport)))
        graph->removeModelSupport(models, true);
    // The job object is reused for each run, so its arguments may be replaced only while it is not
    // running; hence the busy test at the top.
    s_supportTask->setArgs(models, pref);
    TaskMgr::inst()->doTask(s_supportTask);
}

void OverlayMenu::onClearSupport()
{
    // The button is disabled by the queued start signal only: a click in
    // between must not edit models under a running task.
    if (TaskMgr::inst()->isBusy()) {
        inform(TextMgr::text(TxtLastTaskProgressPending));
        return;
    }
    GraphMgr::inst()->removeModelSupport(supportTargets(), true);
}

void OverlayMenu::onMakeHole()
{
    // As for clearing: the running task may be this very job.
    if (TaskMgr::inst()->isBusy()) {
        inform(TextMgr::text(TxtLastTaskProgressPending));
        return;
    }
    graph::ModelPtrs models;
    GraphMgr::inst()->getHoleModelList(models);
    // This job is shared between runs as well, so the arguments are set after the busy test and
    // before the task is queued.
    s_splitHoleTask->setArgs(models);
    TaskMgr::inst()->doTask(s_splitHoleTask);
}

void OverlayMenu::onPrint()
{
    if (TaskMgr::inst()->isBusy()) {
        inform(TextMgr::text(TxtLastTaskProgressPending));
        return;
    }
    // Without a connection the action ends here with no message from this method. As this comes
    // before the frame test, a print file outside the frame is reported only once the connection
    // stands.
    if (!ConnectMgr::inst()->doConnect())
        return;
    GraphMgr* graph = GraphMgr::inst();
    if (graph->isGcodeInFrame())
        PrintDlgMgr::inst()->startPrint(graph->getProjectName());
    else
        warn(TextMgr::text(TxtPrintingFileOutPrint));
}
