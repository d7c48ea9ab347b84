/*
 * Turns changes of the interface modes into calls on the scene. The modes depend on each other:
 * dragging follows the edit and rotate modes, facet highlighting needs the UI mode as well, and
 * the highlight type follows the UI and support modes. Setters therefore pass the new value to the
 * helpers while the member still holds the old one, which tells what has to be cleaned up.
 * Entering support mode also hands a preparation job to the task thread.
 */
#include "back/facade/UiStateMgr.h"

#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/SupportSlnMgr.h"
#include "back/facade/TaskMgr.h"

#include <QDebug>

#include <cmath>
#include <exception>

namespace {

// Scene highlight types.
const int kHighlightNone = 0;
const int kHighlightModels = 1;
const int kHighlightSupports = 3;

// Scene dragging modes.
const int kDragNone = 0;
const int kDragMove = 1;
const int kDragRotate = 2;
const int kDragScale = 3;

// All three modes must agree. Callers pass the mode about to be set together with the two stored
// ones.
bool facetHighlightOn(int uiMode, int editMode, int rotateMode)
{
    return uiMode == UiModeModel && editMode == ModelEditRotate && rotateMode == ModelRotateLayFace;
}

} // namespace

// Fills the members directly, not through the setters: no signal is sent, and the scene does not
// learn of the starting machine here.
UiStateMgr::UiStateMgr() : QObject(nullptr)
{
    ConfigMgr* cfg = ConfigMgr::inst();
    m_fontSize = static_cast<FontSize>(cfg->fontSize);
    m_machineId = static_cast<DMachineId>(cfg->machineId);
    m_machine = &DataMgr::machine(m_machineId);
    // A machine without slicing settings gets its entry here, so its height
    // starts at the entry's 0.
    m_sliceHeight = static_cast<float>(cfg->sliceDLP[m_machineId].customHeight);
    initFontSize(m_fontSize, m_fontPixels);
}

// A size that is neither small nor medium gets the large table. The tables stand in the ratio
// 2:3:4, so the first entry is 12, 18 or 24. The caller's array must have room for five ints.
void UiStateMgr::initFontSize(FontSize size, int* pixels)
{
    static const int kSmall[5] = {12, 14, 16, 18, 20};
    static const int kMedium[5] = {18, 21, 24, 27, 30};
    static const int kLarge[5] = {24, 28, 32, 36, 40};
    const int* table = size == FontSizeSmall ? kSmall : size == FontSizeMedium ? kMedium : kLarge;
    for (int i = 0; i < 5; ++i)
        pixels[i] = table[i];
}

void UiStateMgr::setCutKeepPartsPos(bool keep, QObject* source)
{
    if (keep == m_cutKeepPartsPos)
        return;
    m_cutKeepPartsPos = keep;
    emit cutKeepPartsPosChanged(keep, source);
}

void UiStateMgr::setFontSize(FontSize size, QObject* source)
{
    if (size == m_fontSize)
        return;
    // Refilled before the signal, which passes the array's address: a receiver that keeps the
    // pointer sees later sizes too.
    initFontSize(size, m_fontPixels);
    m_fontSize = size;
    emit fontSizeChanged(size, m_fontPixels, source);
}

void UiStateMgr::setMachineId(DMachineId id, QObject* source)
{
    if (id == m_machineId)
        return;
    const DatMachine& record = DataMgr::machine(id);  // throws before anything changes
    GraphMgr* graph = GraphMgr::inst();
    graph->setFrameSize(record.sizeX, record.sizeY, record.sizeZ);
    graph->setPlatHoles(record.platHoles);
    ConfigMgr::inst()->machineId = id;
    ConfigMgr::syncHistory();
    m_machineId = id;
    m_machine = &record;
    emit machineIdChanged(id, source);
}

void UiStateMgr::setModelEditMode(ModelEditMode mode, QObject* source)
{
    if (mode == m_modelEditMode)
        return;
    GraphMgr* graph = GraphMgr::inst();
    // Cut, None and View stay at no dragging; Rotate drags only while the rotate mode is free.
    int drag = kDragNone;
    if (mode == ModelEditMove)
        drag = kDragMove;
    else if (mode == ModelEditRotate)
        drag = m_modelRotateMode == ModelRotateFree ? kDragRotate : kDragNone;
    else if (mode == ModelEditScale)
        drag = kDragScale;
    graph->setDraggingMode(drag);
    graph->enableFacetHighlight(facetHighlightOn(m_uiMode, mode, m_modelRotateMode));
    graph->showPickedFacet(false);
    m_modelEditMode = mode;
    emit modelEditModeChanged(mode, source);
}

void UiStateMgr::setModelRotateMode(ModelRotateMode mode, QObject* source)
{
    if (mode == m_modelRotateMode)
        return;
    GraphMgr* graph = GraphMgr::inst();
    // With another tool active its dragging mode is left alone; setModelEditMode looks at the
    // stored rotate mode once the rotate tool is entered.
    if (m_modelEditMode == ModelEditRotate)
        graph->setDraggingMode(mode == ModelRotateFree ? kDragRotate : kDragNone);
    graph->enableFacetHighlight(facetHighlightOn(m_uiMode, m_modelEditMode, mode));
    graph->showPickedFacet(false);
    m_modelRotateMode = mode;
    emit modelRotateModeChanged(mode, source);
}

void UiStateMgr::setModelRotateSelMode(ModelRotateSelMode mode, QObject* source)
{
    if (mode == m_modelRotateSelMode)
        return;
    if (m_modelEditMode == ModelEditRotate)
        GraphMgr::inst()->setRotatingMode(mode != ModelRotateAll ? 1 : 0);
    m_modelRotateSelMode = mode;
    emit modelRotateSelModeChanged(mode, source);
}

void UiStateMgr::setModelCutDir(ModelCutDir dir, QObject* source)
{
    if (dir == m_modelCutDir)
        return;
    m_modelCutDir = dir;
    emit modelCutModeChanged(dir, source);
}

void UiStateMgr::setSupportEditMode(SupportEditMode mode, QObject* source)
{
    if (mode == m_supportEditMode)
        return;
    GraphMgr* graph = GraphMgr::inst();
    // The member still names the mode being left. Delete and Edit drop their picks, Add drops the
    // previewed support and the visual slice, and Select has nothing to undo.
    if (m_supportEditMode == SupportEditDelete || m_supportEditMode == SupportEditEdit) {
        graph->clearSupportPickState();
    } else if (m_supportEditMode == SupportEditAdd) {
        graph->resetPreviewedSupport();
        graph->clearVisualSlice();
    }
    resetHighlightType(m_uiMode, mode);
    m_supportEditMode = mode;
    emit supportEditModeChanged(mode, source);
}

void UiStateMgr::setMakeHoleMode(MakeHoleMode mode, QObject* source)
{
    if (mode == m_makeHoleMode)
        return;
    // Only leaving the add mode has something to undo, the previewed hole.
    if (m_makeHoleMode == MakeHoleAdd)
        GraphMgr::inst()->resetPreviewedHole();
    m_makeHoleMode = mode;
    emit makeHoleModeChanged(mode, source);
}

void UiStateMgr::setBracketEditMode(BracketEditMode mode, QObject* source)
{
    if (mode == m_bracketEditMode)
        return;
    m_bracketEditMode = mode;
    emit bracketEditModeChanged(mode, source);
}

void UiStateMgr::setUiMode(UiMode mode, QObject* source)
{
    if (mode == m_uiMode)
        return;
    GraphMgr* graph = GraphMgr::inst();
    // UI mode -> render mode; modes above 5 switch none.
    static const int kRenderMode[6] = {0, 1, 1, 2, 3, 4};
    // The check keeps the index inside the table. For example, support editing (3) gives render
    // mode 2, and both previews (1 and 2) give 1.
    if (mode >= 0 && mode <= UiModeBracket)
        graph->setRenderMode(graph::RenderMode(kRenderMode[mode]));
    // The switch goes on whether or not the preparation starts.
    if (mode == UiModeSupport)
        startPrepareSupport();
    graph->enableFacetHighlight(facetHighlightOn(mode, m_modelEditMode, m_modelRotateMode));
    resetHighlightType(mode, m_supportEditMode);
    const UiMode last = m_uiMode;
    m_uiMode = mode;
    emit uiModeChanged(mode, last, source);
}

void UiStateMgr::setSliceHeight(float height)
{
    // NaN never compares equal, so it always counts as a change.
    if (height == m_sliceHeight)
        return;
    m_sliceHeight = height;
    emit sliceHeightChanged(height);
}

// Works on its arguments, not the members, so that setters can call it before they store the new
// mode. Support editing in add mode, like the previews, holes and brackets, ends in the last
// branch: no highlight, and the picked supports are cleared.
void UiStateMgr::resetHighlightType(UiMode uiMode, SupportEditMode supportMode)
{
    GraphMgr* graph = GraphMgr::inst();
    if (uiMode == UiModeModel || (uiMode == UiModeSupport && supportMode == SupportEditSelect)) {
        graph->setHighlightType(kHighlightModels);
        graph->clearPickedSupports();
    } else if (uiMode == UiModeSupport && (supportMode == SupportEditDelete || supportMode == SupportEditEdit)) {
        graph->setHighlightType(kHighlightSupports);  // the picked supports stay picked
    } else {
        graph->setHighlightType(kHighlightNone);
        graph->clearPickedSupports();
    }
}

void UiStateMgr::startPrepareSupport()
{
    TaskMgr* tasks = TaskMgr::inst();
    // The job's record is not touched while any job (this one included) runs.
    if (tasks->isBusy())
        return;
    try {
        // Fetched at each entry into support mode, so the job gets the settings in force at that
        // moment.
        m_prepareTask.setConfig(SupportSlnMgr::currentSupportSln());
    } catch (const std::exception& e) {
        // A chosen support profile that is gone: no preparation, but the mode
        // still changes, so the scene and the UI state stay in step.
        qWarning() << "support preparation not started:" << e.what();
        return;
    }
    // A refusal, as when the task thread was asked to end, is ignored: only the preparation is
    // left out.
    tasks->doTask(&m_prepareTask);
}
