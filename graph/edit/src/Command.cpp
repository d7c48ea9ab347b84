/*
 * Gives edit commands their shared pieces: a snapshot of model transforms that can be put back,
 * and the fixed point about which models rotate or scale. The update methods measure the joint box
 * of the held models, and later rotate or scale calls use the point kept from then, so update has
 * to run again if the point is to follow moved models.
 */
#include "graph/Command.h"

#include "graph/Model.h"
#include "graph/PublicFunc.h"

namespace graph {

void ModelStateRecord::save(const ModelPtrs& models)
{
    m_states.clear();
    m_states.reserve(models.size());
    for (const ModelPtr& model : models)
        m_states.push_back(model->transformState());
}

void ModelStateRecord::restore(const ModelPtrs& models) const
{
    // States pair with models by position alone, so a list of another length restores nothing.
    if (m_states.size() != models.size())
        return;
    for (size_t i = 0; i < models.size(); ++i)
        models[i]->restoreTransformState(m_states[i]);
}

RotateCommandBase::RotateCommandBase(const ModelPtrs& models)
    : m_models(models)
{
    RotateCommandBase::update();
}

RotateCommandBase::RotateCommandBase(const ModelPtr& model)
    : m_models{model}
{
    if (model)
        m_centre = model->aabb().getCenter();
}

void RotateCommandBase::update()
{
    m_centre = PublicFunc::getModelAABB(m_models, true, false).getCenter();
}

void RotateCommandBase::rotate(const ModelPtr& model, const qvmesh::Vector3& axis, float angle)
{
    model->rotate(axis, angle, ROTATE_ABOUT_POINT, m_centre);
}

ScaleCommandBase::ScaleCommandBase(const ModelPtrs& models)
    : m_models(models)
{
    ScaleCommandBase::update();
}

void ScaleCommandBase::update()
{
    const qvmesh::AABB box = PublicFunc::getModelAABB(m_models, true, false);
    const qvmesh::Vector3 centre = box.getCenter();
    // The anchor is the middle of the box's floor: a box from (0,0,2) to (4,6,10) gives (2,3,2),
    // so scaling in z leaves the underside at its height.
    m_anchor = qvmesh::Vector3(centre.x, centre.y, box.min.z);
    m_size = box.getSize();
}

void ScaleCommandBase::scale(const ModelPtr& model, const qvmesh::Vector3& factors)
{
    model->scale(factors, SCALE_ABOUT_POINT, m_anchor);
}

void ScaleCommandBase::setScale(const ModelPtr& model, const qvmesh::Vector3& factors)
{
    model->setScale(factors, SCALE_ABOUT_POINT, m_anchor);
}

} // namespace graph
