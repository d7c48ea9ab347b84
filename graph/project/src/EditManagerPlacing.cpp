// The edit manager's placing edits: duplicating beside the others, laying
// flat on a picked facet, levelling, placing, arranging and mirroring.
#include "graph/EditManagerImpl.h"

#include <algorithm>
#include <cmath>

#include "graph/ExceptionGuard.h"
#include "graph/BaseFrame.h"
#include "graph/CommandManager.h"
#include "graph/MeshModel.h"
#include "graph/ModelLayout.h"
#include "graph/ModelLayoutCommand.h"
#include "graph/ModelListCommands.h"
#include "graph/MoveCommands.h"
#include "graph/OrientationCommands.h"
#include "graph/PickContainer.h"
#include "graph/PublicFunc.h"
#include "graph/ScaleCommands.h"
#include "graph/Scene.h"
#include "qvmesh/Mesh.h"

namespace graph {

namespace {

constexpr float kLayoutSpacing = 3.0f;
constexpr float kTolerance = 0.001f;

// The turn that brings a facet normal onto straight down (0, 0, -1). An
// axis too short to give a direction becomes +x: a facet facing up is
// turned over, one facing down gets a zero turn.
void turnDown(const qvmesh::Vector3& n, qvmesh::Vector3& axis, float& angle)
{
    // Rounding can put |n.z| a hair above 1, where acos has no value.
    angle = std::acos(std::clamp(-n.z, -1.0f, 1.0f));
    axis = qvmesh::Vector3(-n.y, n.x, 0.0f);
    if (axis.length() <= kTolerance)
        axis = qvmesh::Vector3(1.0f, 0.0f, 0.0f);
    else
        axis.normalise();
}

// The picked facet's outward normal of unit length in scene coordinates.
// The pick gives the face normal through the normal matrix, which a
// stretched model leaves shorter or longer than 1: its z then gave a wrong
// turn and the model ended tilted, partly under the platform. Without a
// stored face normal the facet's corners give it.
qvmesh::Vector3 unitFacetNormal(const PickInfo& info)
{
    qvmesh::Vector3 n = info.normal;
    if (n.length() <= 1e-6f) {
        const qvmesh::Triangle& f = info.facet;
        n = (f.vertex[1] - f.vertex[0]).cross(f.vertex[2] - f.vertex[0]);
        if (info.model && info.model->fullTransformedMatrix(false).determinant() < 0.0f)
            n = n * -1.0f; // a mirrored placement reverses the corners' turn
    }
    if (n.length() > 0.0f)
        n.normalise();
    return n;
}

ModelLayout frameLayout(const Scene& s)
{
    const qvmesh::Vector3 frame = s.baseFrame() ? s.baseFrame()->getFrameSize() : qvmesh::Vector3();
    return ModelLayout(frame.x, frame.y);
}

} // namespace

int EditManagerImpl::duplicatePickedModel()
{
    if (!canEdit())
        return 1;
    const ModelPtrs picked = picks()->getModel();
    ModelPtrs copies;
    const int made = guarded(OtherError::Unknown, [&] {
        for (const ModelPtr& model : picked)
            if (ModelPtr copy = model ? model->duplicate() : nullptr)
                copies.push_back(std::move(copy));
        return 0;
    });
    if (made != 0)
        return made;
    if (copies.empty())
        return 1;
    // Named only once every copy exists, so a failed call uses up no
    // sequence numbers.
    for (const ModelPtr& copy : copies)
        scene()->setModelFileInfo(copy, copy->pureName(), -1);

    ModelLayout layout = frameLayout(*scene());
    qvmesh::Vector3 offset;
    layout.getOptimalPos(offset, scene()->getModel(true), picked, kLayoutSpacing);
    for (const ModelPtr& copy : copies) {
        copy->translate(offset, true);
        // A clean edit transform at the new place.
        copy->setInitMatrix(copy->fullTransformedMatrix(false));
        copy->setTransformedMatrix(qvmesh::Matrix4::identity);
    }
    record(new DuplicateCommand(copies));
    return 0;
}

bool EditManagerImpl::orientModel(float x, float y, bool& hasSupport)
{
    hasSupport = false;
    scene()->showPickedFacet(false);
    PickInfo info;
    if (!scene()->pointPickModel(info, qvmesh::Vector2(x, y)) || !info.model)
        return false;
    // A model on supports keeps its orientation.
    if (!info.model->supports().empty()) {
        hasSupport = true;
        return false;
    }
    qvmesh::Vector3 axis;
    float angle = 0.0f;
    turnDown(unitFacetNormal(info), axis, angle);
    const std::shared_ptr<MeshModel> mesh = PublicFunc::modelToMeshModel(info.model);
    if (!mesh)
        return false;
    record(new ModelOrientationCommand(mesh, axis, angle, info.hitPoint));
    return true;
}

int EditManagerImpl::levelModel(const ModelPtr& model)
{
    const std::shared_ptr<MeshModel> mesh = PublicFunc::modelToMeshModel(model);
    if (!mesh || !mesh->getModelMesh())
        return -1;
    const qvmesh::Vector3 n = mesh->getModelMesh()->maxPlane().normal;
    if (n.x == 0.0f && n.y == 0.0f && n.z == 0.0f)
        return -1;
    qvmesh::Vector3 axis;
    float angle = 0.0f;
    turnDown(n, axis, angle);
    record(new LevelModelCommand(mesh, axis, angle));
    return 0;
}

int EditManagerImpl::layoutModel(const ModelPtrs& models)
{
    if (models.empty())
        return -1;
    ModelPtrs others;
    for (const ModelPtr& m : scene()->getModel(true))
        if (std::find(models.begin(), models.end(), m) == models.end())
            others.push_back(m);
    ModelLayout layout = frameLayout(*scene());
    qvmesh::Vector3 offset;
    layout.getOptimalPos(offset, others, models, kLayoutSpacing);
    if (std::fabs(offset.x) <= kTolerance && std::fabs(offset.y) <= kTolerance
        && std::fabs(offset.z) <= kTolerance)
        return -1;
    record(new MoveCommand(models, offset));
    refreshManipulation();
    return 0;
}

bool EditManagerImpl::layoutModels(float spacing, LayoutType type)
{
    const ModelPtrs models = scene()->getModel(true);
    if (models.empty())
        return false;
    const ModelLayout layout = frameLayout(*scene());
    record(new ModelLayoutCommand(models, layout.frameWidth(), layout.frameDepth(), type, spacing));
    refreshManipulation();
    return true;
}

void EditManagerImpl::clearCommandStack() { commands()->clearCommand(); }

int EditManagerImpl::mirrorPickedModel(AxisType axis)
{
    const ModelPtrs picked = picks()->getModel();
    if (picked.empty())
        return -1;
    record(new MirrorCommand(picked, axis));
    return 0;
}

} // namespace graph
