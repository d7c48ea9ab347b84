/*
 * Holds the picked models, supports and holes and one hovered object, and mirrors them in the
 * objects' status bits. m_pickMode decides what adding does: PICK_SINGLE first clears the list of
 * that same kind, PICK_TOGGLE takes an already picked object out again, and otherwise the list
 * grows. Supports and holes are held by shared pointer, so a picked one stays alive until it
 * leaves its list.
 */
#include "graph/PickContainer.h"

#include "graph/HoleStructure.h"
#include "graph/Support.h"

#include <algorithm>

#include "graph/Model.h"
#include "graph/PublicFunc.h"

namespace graph {

// With A picked, adding B leaves only B in PICK_SINGLE and both in the other modes. Adding A again
// empties the list in PICK_TOGGLE and changes nothing otherwise.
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
    // Clearing has to come before the push, or the new model would be dropped with the old ones.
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
    // The status changes before the erase because model may refer to the very list element that
    // goes away.
    model->unsetStatus(RENDER_STATUS_PICKED);
    m_models.erase(it);
}

// Differs from models and holes in one case: outside PICK_TOGGLE, adding a picked support again
// can move the selection to another of its parts.
void PickContainer::addSupport(const std::shared_ptr<Support>& support)
{
    if (!support)
        return;
    auto it = std::find(m_supports.begin(), m_supports.end(), support);
    if (it == m_supports.end()) {
        if (m_pickMode == PICK_SINGLE)
            clearSupport();
        m_supports.push_back(support);
        support->setStatus(RENDER_STATUS_PICKED);
        support->setSelectedPart();
        return;
    }
    if (m_pickMode == PICK_TOGGLE) {
        support->unsetStatus(RENDER_STATUS_PICKED);
        m_supports.erase(it);
        return;
    }
    // isSelectPartChanged records the new part itself.
    if (support->isSelectPartChanged()) {
        // setStatus does nothing while the bit is set, so it is cleared first; this makes
        // needUpdate run for the new part.
        support->unsetStatus(RENDER_STATUS_PICKED);
        support->setStatus(RENDER_STATUS_PICKED);
    }
}

void PickContainer::clearSupport()
{
    for (const std::shared_ptr<Support>& support : m_supports) {
        support->resetSelectedPart();
        support->unsetStatus(RENDER_STATUS_PICKED);
    }
    m_supports.clear();
}

void PickContainer::addHole(const std::shared_ptr<HoleStructure>& hole)
{
    if (!hole)
        return;
    auto it = std::find(m_holes.begin(), m_holes.end(), hole);
    if (it != m_holes.end()) {
        if (m_pickMode == PICK_TOGGLE) {
            hole->unsetStatus(RENDER_STATUS_PICKED);
            m_holes.erase(it);
        }
        return;
    }
    if (m_pickMode == PICK_SINGLE)
        clearHole();
    m_holes.push_back(hole);
    hole->setStatus(RENDER_STATUS_PICKED);
}

void PickContainer::removeHole(const std::shared_ptr<HoleStructure>& given)
{
    // Keeps the hole valid through the erase even when the argument is an element of m_holes.
    const std::shared_ptr<HoleStructure> hole = given;
    auto it = std::find(m_holes.begin(), m_holes.end(), hole);
    if (it == m_holes.end())
        return;
    hole->unsetStatus(RENDER_STATUS_PICKED);
    m_holes.erase(it);
}

void PickContainer::clearHole()
{
    for (const std::shared_ptr<HoleStructure>& hole : m_holes)
        hole->unsetStatus(RENDER_STATUS_PICKED);
    m_holes.clear();
}

void PickContainer::removeSupport(const std::shared_ptr<Support>& given)
{
    // A copy: the caller may pass an element of the list being erased.
    const std::shared_ptr<Support> support = given;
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

// The boxes include the models' supports but not their holes. With nothing picked, the result is
// the invalid box.
qvmesh::AABB PickContainer::getModelAABB() const
{
    return PublicFunc::getModelAABB(m_models, true, false);
}

// Null just ends the hover. Only the hovered bit changes, so a picked object stays picked.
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
