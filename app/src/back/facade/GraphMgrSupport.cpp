// GraphMgr: support, raised-plate, drain-hole and cut-plane editing (GUI
// thread).
#include "back/facade/GraphMgr.h"
#include "back/facade/GraphManagerFactory.h"
#include "graph/GraphFactory.h"

// Edits supports, raised plates, drain holes and the cut plane by passing window points and
// parameters to the managers. What is announced depends on how lasting the change is: support and
// hole previews ask only for a repaint, while finished edits also emit projStateUpdated. The
// shared helpers repaintIf, changed, bracketDone and holesRemoved keep these signal runs alike and
// stay silent on failure. Mouse gestures come as begin, drag and end calls. Cut plane calls that
// alter its position emit cutPosChanged before the repaint.
void GraphMgr::changed(bool done)
{
    if (!done)
        return;
    emit projStateUpdated();
    emit sceneUpdated();
}

bool GraphMgr::addSupport(int x, int y, const support::SupportParam& param, bool preview)
{
    if (!editManager->addSupport(x, y, param, preview))
        return false;
    // A preview is not an edit of the project, so it leaves the project state unannounced and only
    // asks for the repaint.
    if (!preview)
        emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::beginAddSupport(int x, int y)
{
    // The manager's answer says whether there is something new to show, and is used for the
    // repaint alone; the caller gets true either way.
    repaintIf(editManager->beginAddSupport(x, y));
    return true;
}

bool GraphMgr::beginAddVSupport(int x, int y)
{
    repaintIf(editManager->beginAddVerticalSupport(x, y));
    return true;
}

bool GraphMgr::dragPreviewSupport(int x, int y, const support::SupportParam& param)
{
    const bool done = editManager->dragPreviewSupport(x, y, param);
    // Still a preview, so repaint only; the project state is announced when endAddSupport
    // succeeds.
    repaintIf(done);
    return done;
}

bool GraphMgr::dragPreviewVSupport(int x, int y, const support::SupportParam& param)
{
    const bool done = editManager->dragPreviewVerticalSupport(x, y, param);
    repaintIf(done);
    return done;
}

bool GraphMgr::endAddSupport(int x, int y, const support::SupportParam& param)
{
    const bool done = editManager->endAddSupport(x, y, param);
    changed(done);
    return done;
}

bool GraphMgr::endAddVSupport(int x, int y, const support::SupportParam& param)
{
    const bool done = editManager->endAddVerticalSupport(x, y, param);
    changed(done);
    return done;
}

bool GraphMgr::deleteSupport(int x, int y)
{
    // As in beginAddSupport, the answer steers only the signals. A click that removes nothing
    // emits nothing, yet the caller gets true.
    changed(editManager->removeSupport(x, y));
    return true;
}

void GraphMgr::deletePickedSupport()
{
    if (editManager->removePickedSupport()) {
        // The removed supports were the picked ones, so the selection is announced before the
        // project state and the repaint.
        emit pickedSupportChanged();
        emit projStateUpdated();
        emit sceneUpdated();
    }
}

void GraphMgr::removeModelSupport(const graph::ModelPtrs& models, bool record)
{
    // No result is looked at, so the signals go out whatever the list holds and whichever way
    // record is set.
    editManager->removeModelSupport(models, record);
    emit projStateUpdated();
    emit sceneUpdated();
}

bool GraphMgr::updateSupportParam(const support::SupportStructureParam& param)
{
    const bool done = editManager->updatePickedSupport(param);
    changed(done);
    return done;
}

bool GraphMgr::mouseMoveForSupport(int x, int y, const support::SupportParam& param,
                                   bool showHeight, bool showPreview)
{
    const bool done = editManager->mouseMoveForSupport(x, y, param, showHeight, showPreview);
    // Called as the mouse moves, so the repaint depends on the answer; a move that changes nothing
    // on screen costs no redraw.
    repaintIf(done);
    return done;
}

// Grabbing a support emits nothing; the first repaint comes from dragEditSupport, and the project
// state is announced by endDragEditSupport.
bool GraphMgr::beginDragEditSupport(int x, int y) { return editManager->beginDragEditSupport(x, y); }

bool GraphMgr::dragEditSupport(int x, int y, const support::SupportParam& param)
{
    const bool done = editManager->dragEditSupport(x, y, param);
    repaintIf(done);
    return done;
}

bool GraphMgr::endDragEditSupport(int x, int y, const support::SupportParam& param)
{
    const bool done = editManager->endDragEditSupport(x, y, param);
    changed(done);
    return done;
}

void GraphMgr::resetPreviewedSupport()
{
    editManager->resetPreviewedSupport();
    emit sceneUpdated();
}

void GraphMgr::bracketDone(int code)
{
    // Shared tail of the raised-plate calls: 0 is success, and any other code passes without a
    // signal while the caller still gets it back.
    if (code != 0)
        return;
    emit bracketChanged();
    emit projStateUpdated();
    emit sceneUpdated();
}

int GraphMgr::addBracketSupport(int x, int y, const graph::ScaffoldSupportParam& param, bool preview)
{
    const int code = editManager->addScaffoldSupport(x, y, param, preview);
    // Twice when recorded: before and after bracketChanged.
    if (code == 0 && !preview)
        emit projStateUpdated();
    // With code 0 and preview false the full run is projStateUpdated, bracketChanged,
    // projStateUpdated, sceneUpdated. With preview true the first one drops out. A non-zero code
    // emits nothing.
    bracketDone(code);
    return code;
}

int GraphMgr::removeBracketSupport(int x, int y)
{
    const int code = editManager->removeScaffoldSupport(x, y);
    bracketDone(code);
    return code;
}

int GraphMgr::clearBracketSupport()
{
    const int code = editManager->clearScaffoldSupport();
    bracketDone(code);
    return code;
}

int GraphMgr::addBracketLayer(const graph::ScaffoldPlaneParam& param)
{
    const int code = editManager->addScaffold(param);
    bracketDone(code);
    return code;
}

int GraphMgr::removeBracketLayer(int index)
{
    const int code = editManager->removeScaffold(index);
    bracketDone(code);
    return code;
}

int GraphMgr::duplicateBracketLayer(int index)
{
    const int code = editManager->duplicateScaffold(index);
    bracketDone(code);
    return code;
}

int GraphMgr::updatePreviewBracketPlatform(const graph::ScaffoldPlaneParam& param)
{
    // The previewed plate is held by the scene manager, so this call goes there and not to the
    // edit manager like the other raised-plate calls. The signals are the same.
    const int code = sceneManager->updatePreviewScaffoldPlane(param);
    bracketDone(code);
    return code;
}

int GraphMgr::addHole(int x, int y, const graph::HoleParam& param, bool preview)
{
    const int code = editManager->addHole(x, y, param, preview);
    if (code != 0)
        return code;
    emit sceneUpdated();
    // A previewed hole is shown but not counted, so only a hole that is really added announces the
    // project state and a new hole count.
    if (!preview) {
        emit projStateUpdated();
        emit holeCntChanged();
    }
    return code;
}

void GraphMgr::holesRemoved(int code)
{
    // Used by removeHole and removePickedHoles; a non-zero code means no signal at all.
    if (code != 0)
        return;
    emit projStateUpdated();
    emit sceneUpdated();
    emit holeCntChanged();
}

int GraphMgr::removeHole(int x, int y)
{
    const int code = editManager->removeHole(x, y);
    holesRemoved(code);
    return code;
}

int GraphMgr::removePickedHoles()
{
    const int code = editManager->removePickedHoles();
    holesRemoved(code);
    return code;
}

int GraphMgr::removeModelHoles(bool record)
{
    // The list comes from the same call that saveModel uses when it is not limited to the
    // selection, so picked and unpicked models are both covered.
    const int code = editManager->removeModelHoles(modelManager->getExtruderTypeMesh(0, false), record);
    if (code == 0) {
        emit projStateUpdated();
        emit sceneUpdated();
    }
    return code;
}

void GraphMgr::resetPreviewedHole()
{
    editManager->resetPreviewHole();
    // Repainted without a condition, since the reset reports no result; the project state is
    // untouched because a preview was never part of it.
    emit sceneUpdated();
}

void GraphMgr::addCutPlane(graph::CutPlaneType type)
{
    editManager->addCutPlane(type);
    // Emitted after the manager has set the plane, so a listener that calls getCutPlaneDist in
    // response reads the new value.
    emit cutPosChanged();
    emit sceneUpdated();
}

// The plane of a line drawn in the view (window points), as the edit
// manager defines it from the line.
void GraphMgr::addCutPlane(float x1, float y1, float x2, float y2)
{
    editManager->addCutPlane(x1, y1, x2, y2);
    emit cutPosChanged();
    emit sceneUpdated();
}

// Only passes on the manager's answer; the plane has not moved yet, so there is nothing to
// announce.
bool GraphMgr::beginDragCutPlane(float x, float y) { return editManager->beginDragCutPlane(x, y); }

void GraphMgr::dragCutPlane(float x, float y)
{
    editManager->dragCutPlane(x, y);
    emit cutPosChanged();
    emit sceneUpdated();
}

void GraphMgr::endDragCutPlane()
{
    editManager->endDragCutPlane();
    // The position is not announced again, as dragCutPlane did so at every step; only the repaint
    // is left.
    emit sceneUpdated();
}

void GraphMgr::setCutPlaneDist(float distance)
{
    editManager->setCutPlaneDistance(distance);
    emit cutPosChanged();
    emit sceneUpdated();
}

float GraphMgr::getCutPlaneDist()
{
    // The manager fills all four values of the plane's equation and only the fourth is returned.
    // Starting from 0 keeps the result defined even if the manager writes nothing.
    float a = 0, b = 0, c = 0, d = 0;
    editManager->getCutPlaneInfo(a, b, c, d);
    return d;
}

void GraphMgr::removeCutPlane()
{
    editManager->removeCutPlane();
    emit sceneUpdated();
}
