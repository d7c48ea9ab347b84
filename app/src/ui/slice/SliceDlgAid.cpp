/*
 * Starts a slicing job and carries it on to the preview and the print once its task ends.
 * startSlice keeps the file and both choices and hands the shared task to TaskMgr, whose finish
 * signal leads through onTaskFinished to printStep. m_running means that a follow-up is still due;
 * an abort or error clears it. The profile functions build the engine's input for the current
 * machine and return false when the engine setup does not load.
 */
#include "ui/slice/SliceDlgAid.h"

#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskLoadFile.h"
#include "back/facade/TaskMgr.h"
#include "back/facade/UiStateMgr.h"
#include "back/printing/SliceEngineSetup.h"
#include "back/printing/SliceProfileFromPref.h"
#include "ui/print/ConnectMgr.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "ui/print/PrintDlgMgr.h"

#include <QImage>

TaskSlice SliceDlgAid::s_sliceTask;

namespace {

// The static is created on first use, so a step can be set regardless of the order in which
// globals are initialised.
SliceDlgAid::PrintStep& printStepHook()
{
    static SliceDlgAid::PrintStep s_step;
    return s_step;
}

} // namespace

SliceDlgAid::SliceDlgAid() : QObject(nullptr)
{
    TaskMgr* tasks = TaskMgr::inst();
    connect(tasks, SIGNAL(taskAborted(TaskBase *)), this, SLOT(onTaskAborted(TaskBase *)));
    connect(tasks, SIGNAL(taskErrored(TaskBase *, TaskError)), this, SLOT(onTaskAborted(TaskBase *)));
    connect(tasks, SIGNAL(taskFinished(TaskBase *)), this, SLOT(onTaskFinished(TaskBase *)));
}

void SliceDlgAid::setPrintStep(PrintStep step) { printStepHook() = std::move(step); }

const DatMachine& SliceDlgAid::machine() { return DataMgr::machine(UiStateMgr::inst()->machineId()); }

bool SliceDlgAid::getProfile(const SlicePrefDLP& pref, const QString& materialName,
                             engine::SliceProfile& profile)
{
    SliceEngineSetup setup;
    if (!loadSliceEngineSetup(setup))
        return false;
    profile = sliceProfileFromPref(pref, machine(), setup, materialName, GraphMgr::inst()->getSupportMaxTipSize());
    return true;
}

bool SliceDlgAid::getBaseProfile(engine::SliceProfile& profile)
{
    SliceEngineSetup setup;
    if (!loadSliceEngineSetup(setup))
        return false;
    profile = baseSliceProfile(setup, machine());
    return true;
}

void SliceDlgAid::startSlice(const QString& file, const engine::SliceProfile& profile, bool preview,
                             bool print)
{
    // Set before the task starts, so that even an immediate finish signal is followed up.
    m_running = true;
    m_file = file;
    m_preview = preview;
    m_print = print;

    GraphMgr* g = GraphMgr::inst();
    graph::ModelPtrs models;
    g->getModelList(models);

    const DatMachine& m = machine();
    QImage smallThumb;
    QImage normalThumb;
    g->getModelThumb(smallThumb, m.smallThumb.width(), m.smallThumb.height(), true, 0.1f, false);
    g->getModelThumb(normalThumb, m.normalThumb.width(), m.normalThumb.height(), true, 0.1f, false);

    const engine::ModelPtrs jobModels(models.begin(), models.end());
    s_sliceTask.setArgs(jobModels, profile, file, preview, smallThumb, normalThumb);
    // The dialog opens only while no job runs; should the thread still
    // refuse, there is no run to follow up.
    if (!TaskMgr::inst()->doTask(&s_sliceTask))
        m_running = false;
}

void SliceDlgAid::onTaskAborted(TaskBase*) { m_running = false; }

void SliceDlgAid::onTaskFinished(TaskBase* task)
{
    // Tasks also finish when no job is under way, such as an ordinary file load; those must not
    // print.
    if (!m_running)
        return;
    if (qobject_cast<TaskSlice*>(task)) {
        if (m_preview) {
            // The print, if any, waits for the preview load.
            m_running = m_print;
            if (!LoadDlgMgr::inst()->loadFile(m_file, true))
                m_running = false; // no load will end: nothing may print later
            return;
        }
    } else if (!qobject_cast<TaskLoadFile*>(task)) {
        return;
    }
    printStep();
}

// A step set through setPrintStep replaces both the connecting and the printing.
void SliceDlgAid::printStep()
{
    if (m_print) {
        if (printStepHook())
            printStepHook()(m_file);
        else if (ConnectMgr::inst()->doConnect())
            PrintDlgMgr::inst()->startPrint(m_file);
    }
    m_running = false;
}
