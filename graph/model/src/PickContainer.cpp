#include "graph/PickContainer.h"

#include "graph/Support.h"

#include <algorithm>

#include "graph/Model.h"
#include "graph/PublicFunc.h"

namespace graph {

void PickContainer::addModel(const ModelPtr& model)
{
    if (!model)
        return;
    auto it = std::find(m_models.begin(), m_models.end(), model);
    if (it != m_models.end()) {
        if (m_pickMode == PICK_TOGGLE) {
            model->unsetStatus(RENDER_STATUS_PICKED);
            m_models.erase(it);
        }
        return;
    }
    if (m_pickMode == PICK_SINGLE)
        clearModel();
    m_models.push_back(model);
    model->setStatus(RENDER_STATUS_PICKED);
}

void PickContainer::removeModel(const ModelPtr& model)
{
    auto it = std::find(m_models.begin(), m_models.end(), model);
    if (it == m_models.end())
        return;
    model->unsetStatus(RENDER_STATUS_PICKED);
    m_models.erase(it);
}

void PickContainer::addSupport(const std::shared_ptr<Support>& support)
{
    if (!support || std::find(m_supports.begin(), m_supports.end(), support) != m_supports.end())
        return;
    support->setStatus(RENDER_STATUS_PICKED);
    m_supports.push_back(support);
}

void PickContainer::removeSupport(const std::shared_ptr<Support>& support)
{
    auto it = std::find(m_supports.begin(), m_supports.end(), support);
    if (it == m_supports.end())
        return;
    support->unsetStatus(RENDER_STATUS_PICKED);
    m_supports.erase(it);
}

void PickContainer::clearModel()
{
    for (const ModelPtr& model : m_models)
        model->unsetStatus(RENDER_STATUS_PICKED);
    m_models.clear();
}

qvmesh::AABB PickContainer::getModelAABB() const
{
    return PublicFunc::getModelAABB(m_models, true, false);
}

void PickContainer::setHoverObject(const std::shared_ptr<Object>& object)
{
    if (object == m_hover)
        return;
    if (m_hover)
        m_hover->unsetStatus(RENDER_STATUS_HOVERED);
    m_hover = object;
    if (m_hover)
        m_hover->setStatus(RENDER_STATUS_HOVERED);
}

void PickContainer::reset()
{
    m_models.clear();
    m_supports.clear();
    m_hover.reset();
}

} // namespace graph
