/*
 * Moves models so that the move can be taken back: start() saves their state before changing
 * positions, and cancel() restores that state instead of applying an opposite move. Commands
 * derived from MoveCommand only work out m_offset in their constructor and inherit the rest.
 * Offsets are fixed at construction, so a repeated start() applies the same ones.
 */
#include "graph/MoveCommands.h"

#include "graph/Model.h"
#include "graph/PublicFunc.h"

namespace graph {

namespace {

qvmesh::AABB commonBox(const ModelPtrs& models)
{
    return PublicFunc::getModelAABB(models, true, false);
}

} // namespace

MoveCommand::MoveCommand(const ModelPtrs& models, const qvmesh::Vector3& offset)
    : m_models(models)
    , m_offset(offset)
{
}

void MoveCommand::start()
{
    m_before.save(m_models);
    for (const ModelPtr& model : m_models)
        model->translate(m_offset, true);
}

void MoveCommand::cancel()
{
    m_before.restore(m_models);
}

PositionResetCommand::PositionResetCommand(const ModelPtrs& models)
    : m_models(models)
{
    for (const ModelPtr& model : m_models)
        m_previous.push_back(model->translation());
}

void PositionResetCommand::start()
{
    m_before.save(m_models);
    for (const ModelPtr& model : m_models)
        model->setTranslation(qvmesh::Vector3::zero, true);
}

void PositionResetCommand::cancel()
{
    m_before.restore(m_models);
}

PositionCenterCommand::PositionCenterCommand(const ModelPtrs& models)
    : MoveCommand(models, qvmesh::Vector3())
{
    const qvmesh::Vector3 c = commonBox(models).getCenter();
    // A common centre of (30, -20, 15) gives (-30, 20, 0): the group is centred in x and y and
    // keeps its height.
    m_offset = qvmesh::Vector3(-c.x, -c.y, 0);
}

PositionPlatformCommand::PositionPlatformCommand(const ModelPtrs& models)
    : MoveCommand(models, qvmesh::Vector3())
{
    // One shared offset from the group's lowest point: with min.z at 4 each model drops by 4, so
    // height differences between models stay.
    m_offset = qvmesh::Vector3(0, 0, -commonBox(models).min.z);
}

PositionPlatformIndCommand::PositionPlatformIndCommand(const ModelPtrs& models)
    : m_models(models)
{
    // One offset per model, at the same index as in m_models: lowest points at 4 and -2 give -4
    // and 2, so each model reaches z = 0.
    for (const ModelPtr& model : m_models)
        m_offsets.push_back(qvmesh::Vector3(0, 0, -model->allAABB().min.z));
}

void PositionPlatformIndCommand::start()
{
    m_before.save(m_models);
    for (size_t i = 0; i < m_models.size(); ++i)
        m_models[i]->translate(m_offsets[i], true);
}

void PositionPlatformIndCommand::cancel()
{
    m_before.restore(m_models);
}

PositionCenterAndPlatformCommand::PositionCenterAndPlatformCommand(const ModelPtrs& models)
    : MoveCommand(models, qvmesh::Vector3())
{
    const qvmesh::AABB box = commonBox(models);
    const qvmesh::Vector3 c = box.getCenter();
    m_offset = qvmesh::Vector3(-c.x, -c.y, -box.min.z);
}

} // namespace graph
