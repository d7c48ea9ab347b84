// The edit manager's model lists and the edits of the picked models: each a
// guard, then one command run and recorded.
#include "graph/EditManagerImpl.h"

#include <cmath>

#include "graph/BaseFrame.h"
#include "graph/CommandManager.h"
#include "graph/ExtruderCommands.h"
#include "graph/Model.h"
#include "graph/ModelListCommands.h"
#include "graph/MoveCommands.h"
#include "graph/PickContainer.h"
#include "graph/ReplaceModelCommand.h"
#include "graph/RotateCommands.h"
#include "graph/ScaleCommands.h"
#include "graph/Scene.h"
#include "qvmesh/base/Maths.h"

namespace graph {

namespace {

// A NaN or infinite value would spread into every matrix of the models.
bool finite(float v) { return std::isfinite(v); }
bool finite(float x, float y, float z) { return finite(x) && finite(y) && finite(z); }

// The shortest rotation axis still turned into a direction.
constexpr float kMinAxisLength = 1e-6f;

} // namespace

// The extruder is set on the models directly and null entries are skipped. The result is what
// record returns, unlike the picked-model edits below, which answer true once their guard has
// passed.
bool EditManagerImpl::addModel(const ModelPtrs& models, ExtruderType extruder, bool pick)
{
    if (models.empty())
        return false;
    for (const ModelPtr& model : models)
        if (model)
            model->setExtruder(extruder);
    if (pick) {
        // Added without toggling, whatever the user's pick mode is.
        const PickMode saved = picks()->getPickMode();
        picks()->setPickMode(PICK_ADD);
        for (const ModelPtr& model : models)
            if (model)
                picks()->addModel(model);
        // Put back before the command runs, so the command already sees the user's own pick mode.
        picks()->setPickMode(saved);
    }
    return record(new AddCommand(models));
}

// Works on the caller's list, so neither the selection nor canEdit is consulted. An empty list
// records nothing, which keeps the undo history free of steps that change nothing.
bool EditManagerImpl::deleteModel(const ModelPtrs& models)
{
    if (models.empty())
        return false;
    return record(new DeleteCommand(models));
}

// Only the old list has to hold something; an empty new list still reaches the command.
bool EditManagerImpl::replaceModel(const ModelPtrs& oldModels, const ModelPtrs& newModels)
{
    if (oldModels.empty())
        return false;
    // The command takes the new models first.
    return record(new ReplaceModelCommand(newModels, oldModels));
}

bool EditManagerImpl::centerModel(const ModelPtrs& models)
{
    if (models.empty())
        return false;
    return record(new PositionCenterCommand(models));
}

// Both moves go into one command, so they are recorded as one step rather than two.
bool EditManagerImpl::centerAndPlatformModel(const ModelPtrs& models)
{
    if (models.empty())
        return false;
    return record(new PositionCenterAndPlatformCommand(models));
}

// True means the guard passed and the delete was issued; what record returns is not looked at. The
// other picked-model edits answer the same way, except those that set or reset extruders.
bool EditManagerImpl::deletePickedModel()
{
    if (!canEdit())
        return false;
    // A copy: the command's start changes the selection it was given.
    const ModelPtrs picked = picks()->getModel();
    record(new DeleteCommand(picked));
    return true;
}

// The offset is checked before the command is built, so a refused call leaves both the models and
// the history as they were.
bool EditManagerImpl::translatePickedModel(float x, float y, float z)
{
    if (!canEdit() || !finite(x, y, z))
        return false;
    record(new MoveCommand(picks()->getModel(), qvmesh::Vector3(x, y, z)));
    return true;
}

bool EditManagerImpl::rotatePickedModel(float axisX, float axisY, float axisZ, float degrees)
{
    if (!canEdit() || !finite(axisX, axisY, axisZ) || !finite(degrees))
        return false;
    qvmesh::Vector3 axis(axisX, axisY, axisZ);
    // The command turns about a unit axis; a near-zero one has no direction.
    if (!(axis.length() >= kMinAxisLength))
        return false;
    // Safe to divide by the length now that near-zero axes are gone. For example (0, 0, 2) becomes
    // (0, 0, 1), and a turn of 90 degrees is passed on as about 1.5708 radians.
    axis.normalise();
    record(new RotateCommand(picks()->getModel(), axis, degrees * qvmesh::Math::deg2Rad,
                             m_modelManipulation.rotatingMode()));
    return true;
}

bool EditManagerImpl::platformPickedModel()
{
    if (!canEdit())
        return false;
    record(new PositionPlatformCommand(picks()->getModel()));
    return true;
}

bool EditManagerImpl::platformPickedModelInd()
{
    if (!canEdit())
        return false;
    record(new PositionPlatformIndCommand(picks()->getModel()));
    return true;
}

bool EditManagerImpl::centerPickedModel()
{
    if (!canEdit())
        return false;
    record(new PositionCenterCommand(picks()->getModel()));
    return true;
}

// The base frame is tested in the guard because its size is read right after it; without a frame
// there is nothing to scale up to. The margin goes to the command unchanged, negative values
// included.
bool EditManagerImpl::maximizePickedModel(bool uniform, float margin)
{
    if (!canEdit() || !finite(margin) || !scene()->baseFrame())
        return false;
    const qvmesh::Vector3 frame = scene()->baseFrame()->getFrameSize();
    record(new ScaleMaximizeCommand(picks()->getModel(), frame, uniform, margin));
    return true;
}

// Negative factors pass: (-1, 1, 1) goes to the command while (1, 1, 0) is refused.
bool EditManagerImpl::scalePickedModel(float x, float y, float z)
{
    // A factor of 0 flattens the models beyond any undo by factors.
    if (!canEdit() || !finite(x, y, z) || x == 0.0f || y == 0.0f || z == 0.0f)
        return false;
    record(new ScaleCommand(picks()->getModel(), qvmesh::Vector3(x, y, z)));
    return true;
}

bool EditManagerImpl::resetPickedModelPosition()
{
    if (!canEdit())
        return false;
    record(new PositionResetCommand(picks()->getModel()));
    return true;
}

bool EditManagerImpl::resetPickedModelRotation()
{
    if (!canEdit())
        return false;
    record(new RotationResetCommand(picks()->getModel()));
    return true;
}

bool EditManagerImpl::resetPickedModelScale()
{
    if (!canEdit())
        return false;
    record(new ScaleResetCommand(picks()->getModel()));
    return true;
}

// The result tells whether the scene's update type is non-zero after the command. False therefore
// has two meanings: the guard refused, or the command was recorded and the update type is 0.
bool EditManagerImpl::setPickedModelExtruder(const ExtruderType& extruder)
{
    if (!canEdit())
        return false;
    record(new ExtruderCommand(picks()->getModel(), extruder));
    return scene()->updateType() != 0;
}

bool EditManagerImpl::resetPickedModelExtruder()
{
    if (!canEdit())
        return false;
    record(new ExtruderResetCommand(picks()->getModel()));
    return scene()->updateType() != 0;
}

// Takes its models from the scene instead of the selection, so it works with nothing picked. As in
// the two calls above, false can also follow a recorded command.
bool EditManagerImpl::resetModelExtruder(const ExtruderType& extruder)
{
    const ModelPtrs models = scene()->getModel(true);
    if (models.empty())
        return false;
    record(new ModelExtruderResetCommand(models, extruder));
    return scene()->updateType() != 0;
}

} // namespace graph
