// GraphMgr: the editing operations of the GUI thread.
#include "back/facade/GraphMgr.h"
#include "back/facade/GraphManagerFactory.h"
#include "graph/GraphFactory.h"

// Turns a user's edit of the picked or listed models into one edit manager call followed by the
// signals that tell the interface what to refresh. The manager does the geometry and answers with
// a bool or with a code where 0 is success; on a refusal nothing is emitted. The exceptions are
// the drag calls, which return no result here and so announce unconditionally. The signal runs end
// with sceneUpdated, so the repaint request comes after the panels have heard about position, size
// or project state. A drag needs its mode set first, then begin, any number of drag steps, and
// end.
bool GraphMgr::movePickedModel(float x, float y, float z)
{
    if (!editManager->translatePickedModel(x, y, z))
        return false;
    emit pickedModelMoved();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::rotatePickedModel(float angle, float x, float y, float z)
{
    // The facade takes the angle first, the manager takes it last: (90, 0, 0, 1) here arrives as
    // (0, 0, 1, 90).
    if (!editManager->rotatePickedModel(x, y, z, angle))
        return false;
    // Turning a model also changes its extents along the axes, so position and size are announced
    // along with the rotation.
    emit pickedModelMoved();
    emit pickedModelRotated();
    emit pickedModelScaled();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::scalePickedModel(float x, float y, float z)
{
    if (!editManager->scalePickedModel(x, y, z))
        return false;
    emit pickedModelScaled();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

int GraphMgr::mirrorPickedModel(graph::AxisType axis)
{
    const int code = editManager->mirrorPickedModel(axis);
    // The code goes back to the caller unchanged; only 0 leads to signals.
    if (code == 0) {
        emit projStateUpdated();
        emit sceneUpdated();
    }
    return code;
}

bool GraphMgr::setPickedModelExtruder(graph::ExtruderType extruder)
{
    if (!editManager->setPickedModelExtruder(extruder))
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

void GraphMgr::resetPickedModelExtruder()
{
    if (editManager->resetPickedModelExtruder()) {
        emit projStateUpdated();
        emit sceneUpdated();
    }
}

void GraphMgr::resetModelExtruder()
{
    if (editManager->resetModelExtruder(2)) {
        emit projStateUpdated();
        emit sceneUpdated();
    }
}

void GraphMgr::moved(bool done)
{
    // Shared tail of the four slots below, which differ only in the manager call whose result they
    // pass in.
    if (!done)
        return;
    emit pickedModelMoved();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::centerPickedModel() { moved(editManager->centerPickedModel()); }
void GraphMgr::onPlatformPickedModel() { moved(editManager->platformPickedModel()); }
void GraphMgr::onPlatformPickedModelInd() { moved(editManager->platformPickedModelInd()); }
void GraphMgr::resetPickedModelPos() { moved(editManager->resetPickedModelPosition()); }

void GraphMgr::maximizePickedModel()
{
    if (editManager->maximizePickedModel(true, 0.0f)) {
        emit pickedModelScaled();
        emit projStateUpdated();
        emit sceneUpdated();
    }
}

void GraphMgr::resetPickedModelRotation()
{
    if (editManager->resetPickedModelRotation()) {
        // Size follows rotation here for the same reason as in rotatePickedModel.
        emit pickedModelRotated();
        emit pickedModelScaled();
        emit projStateUpdated();
        emit sceneUpdated();
    }
}

void GraphMgr::resetPickedModelSize()
{
    if (editManager->resetPickedModelScale()) {
        emit pickedModelScaled();
        emit projStateUpdated();
        emit sceneUpdated();
    }
}

void GraphMgr::duplicatePickedModel()
{
    // This manager call answers with a code, so success is 0, unlike the bool tested in
    // deletePickedModel. Dropping the comparison would turn the meaning round.
    if (editManager->duplicatePickedModel() == 0) {
        emit modelCntChanged();
        emit projStateUpdated();
        emit sceneUpdated();
    }
}

void GraphMgr::deletePickedModel()
{
    if (editManager->deletePickedModel()) {
        emit modelCntChanged();
        // The deleted models were the selection itself, so listeners to the selection must hear of
        // it as well as those that count models.
        emit pickedModelChanged();
        emit projStateUpdated();
        emit sceneUpdated();
    }
}

bool GraphMgr::deleteModelList(const graph::ModelPtrs& models)
{
    if (!editManager->deleteModel(models))
        return false;
    emit modelCntChanged();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::centerAndPlatformModelList(const graph::ModelPtrs& models)
{
    if (!editManager->centerAndPlatformModel(models))
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

int GraphMgr::layoutModelList(const graph::ModelPtrs& models)
{
    const int code = editManager->layoutModel(models);
    if (code == 0) {
        // Switched off only after a successful layout and before sceneUpdated, so the repaint that
        // follows no longer shows the picked facet.
        sceneManager->showPickedFacet(false);
        emit projStateUpdated();
        emit sceneUpdated();
    }
    return code;
}

bool GraphMgr::layoutModel(float spacing, graph::LayoutType type)
{
    if (!editManager->layoutModels(spacing, type))
        return false;
    sceneManager->showPickedFacet(false);
    // The layout call is not limited to the selection, so the position signal goes out only when
    // there is a picked model whose position a listener could show.
    if (editManager->getPickedModelCount() != 0)
        emit pickedModelMoved();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

int GraphMgr::levelModel(const graph::ModelPtr& model)
{
    const int code = editManager->levelModel(model);
    if (code == 0) {
        emit projStateUpdated();
        emit sceneUpdated();
    }
    return code;
}

bool GraphMgr::snapModel(int x, int y, bool& flag)
{
    // The window point is widened to float for the manager. flag is passed by reference, so the
    // manager's answer in it reaches the caller directly.
    if (!editManager->orientModel(float(x), float(y), flag))
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

void GraphMgr::setDraggingMode(graph::DraggingMode mode) { editManager->setDraggingMode(mode); }
void GraphMgr::setRotatingMode(graph::RotatingMode mode) { editManager->setRotatingMode(mode); }
void GraphMgr::beginDragPickedModel(int x, int y) { editManager->beginDragPickedModel(x, y); }

void GraphMgr::dragPickedModel(int x, int y, bool constrain)
{
    editManager->dragPickedModel(x, y, constrain);
    // The mode decides which readouts change at this step. In mode 2, for example, the run is
    // pickedModelRotated, pickedModelScaled, projStateUpdated, sceneUpdated. In mode 0 just the
    // last two go out.
    switch (editManager->getDraggingMode()) {
    case 1:
        emit pickedModelMoved();
        break;
    case 2:
        emit pickedModelRotated();
        emit pickedModelScaled();
        break;
    case 3:
        emit pickedModelScaled();
        break;
    default:
        break;
    }
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::endDragPickedModel()
{
    // No position, rotation or size signal here: the drag steps have already announced those.
    editManager->endDragPickedModel();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::undoRedoDone(bool moved)
{
    // moved says whether the undo stack took a step, not whether a model changed place. With
    // nothing to undo or redo it is false and nothing is emitted.
    if (!moved)
        return;
    // A step can be an edit of various kinds, so both selections are announced as changed without
    // asking which one was touched.
    emit pickedModelChanged();
    emit pickedSupportChanged();
    emit projStateUpdated();
    emit undoRedoEdit();
    emit sceneUpdated();
}

void GraphMgr::undoEdit() { undoRedoDone(editManager->undo()); }
void GraphMgr::redoEdit() { undoRedoDone(editManager->redo()); }
bool GraphMgr::canUndoEdit() { return editManager->canUndo(); }
bool GraphMgr::canRedoEdit() { return editManager->canRedo(); }
void GraphMgr::clearUndoStack() { editManager->clearCommandStack(); }
