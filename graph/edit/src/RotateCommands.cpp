/*
 * Turns models by an angle or resets their rotation, saving their state first so that cancel() can
 * restore it whole instead of turning back.
 */
#include "graph/RotateCommands.h"

#include "graph/Model.h"

namespace graph {

RotateCommand::RotateCommand(const ModelPtrs& models, const qvmesh::Vector3& axis, float angle,
                             RotatingMode mode)
    : RotateCommandBase(models)
    , m_axis(axis)
    , m_angle(angle)
    , m_mode(mode)
{
}

void RotateCommand::start()
{
    m_before.save(m_models);
    // A non-zero mode, or a single model, turns each model about its own centre. Several models in
    // mode 0 go through the rotate() helper, which is given no centre here.
    if (m_mode != 0 || m_models.size() == 1) {
        for (const ModelPtr& model : m_models)
            model->rotate(m_axis, m_angle, ROTATE_ABOUT_MODEL_CENTRE, qvmesh::Vector3::zero);
    } else {
        for (const ModelPtr& model : m_models)
            rotate(model, m_axis, m_angle);
    }
}

void RotateCommand::cancel()
{
    m_before.restore(m_models);
}

RotationResetCommand::RotationResetCommand(const ModelPtrs& models)
    : RotateCommandBase(models)
{
    m_previous.reserve(models.size());
}

void RotationResetCommand::start()
{
    m_before.save(m_models);
    // Emptied first, so a repeated start() does not append a second set of rotations.
    m_previous.clear();
    for (const ModelPtr& model : m_models) {
        m_previous.push_back(model->rotation());
        model->setRotation(qvmesh::Matrix3::identity);
    }
}

void RotationResetCommand::cancel()
{
    m_before.restore(m_models);
}

} // namespace graph
