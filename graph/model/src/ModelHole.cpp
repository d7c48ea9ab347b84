/*
 * Manages the list of holes a model owns and passes the model's transforms, picks and drawing on
 * to each of them. Changes to the list mark the model dirty, flag the union box and ask for a
 * redraw; holes that leave the list also leave the shared selection. Empty slots can occur, since
 * duplicateHoles() keeps them, so the loops skip them.
 */
#include <algorithm>

#include "graph/HoleStructure.h"
#include "graph/Model.h"
#include "graph/PickContainer.h"
#include "graph/Singleton.h"

// The model's side of its drain holes: the list, their meshes, copies and
// picks.

namespace graph {

namespace {

// The selection and the hover live in a singleton outside the model, so a removed hole would
// otherwise stay selected or hovered there.
void dropHoleFromSelection(const std::shared_ptr<HoleStructure>& hole)
{
    PickContainer* pick = Singleton<PickContainer>::instance();
    pick->removeHole(hole);
    if (pick->hoverObject() == std::static_pointer_cast<Object>(hole))
        pick->setHoverObject(nullptr);
}

} // namespace

void Model::transformHoles(const qvmesh::Matrix4& m)
{
    for (const std::shared_ptr<HoleStructure>& hole : m_holes)
        if (hole)
            hole->transform(m);
}

void Model::addHole(const std::shared_ptr<HoleStructure>& hole) { addHole(hole, m_holes.size()); }

void Model::addHole(const std::shared_ptr<HoleStructure>& hole, size_t index)
{
    // A hole listed twice would be moved twice by transformHoles().
    if (!hole || std::find(m_holes.begin(), m_holes.end(), hole) != m_holes.end())
        return;
    // An index past the end appends: 10 in a list of 3 becomes 3.
    index = std::min(index, m_holes.size());
    m_holes.insert(m_holes.begin() + static_cast<std::ptrdiff_t>(index), hole);
    setDirtyFlag();
    needUpdateAllAABB();
    needUpdate();
}

void Model::removeHole(const std::shared_ptr<HoleStructure>& given)
{
    // A copy: the caller may pass an element of the list being erased.
    const std::shared_ptr<HoleStructure> hole = given;
    const auto it = std::find(m_holes.begin(), m_holes.end(), hole);
    if (it == m_holes.end())
        return;
    m_holes.erase(it);
    dropHoleFromSelection(hole);
    setDirtyFlag();
    needUpdateAllAABB();
    needUpdate();
}

void Model::clearHoles()
{
    if (m_holes.empty())
        return;
    for (const std::shared_ptr<HoleStructure>& hole : m_holes)
        if (hole)
            dropHoleFromSelection(hole);
    m_holes.clear();
    setDirtyFlag();
    needUpdateAllAABB();
    needUpdate();
}

size_t Model::getHoleMeshInfo(std::vector<std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>>& out) const
{
    out.clear();
    out.reserve(m_holes.size());
    for (const std::shared_ptr<HoleStructure>& hole : m_holes) {
        if (!hole)
            continue;
        auto info = hole->getMeshInfo();
        // Lifts the hole as fullTransformedMatrix(true) lifts the model. info is a local copy of
        // the pair.
        info.second[2][3] += m_baseHeight;
        out.push_back(info);
    }
    // May be less than the number of slots, so positions in out need not match those in m_holes.
    return out.size();
}

void Model::duplicateHoles(const ModelPtr& target) const
{
    if (!target)
        return;
    // The target's previous list is overwritten slot by slot, empty slots included, so indexes
    // agree between both models. No dirty mark or redraw is raised for the target.
    target->m_holes.resize(m_holes.size());
    for (size_t i = 0; i < m_holes.size(); ++i)
        target->m_holes[i] = m_holes[i] ? m_holes[i]->duplicate(target) : nullptr;
}

bool Model::pointPickHole(PickInfo& info, const qvmesh::Ray& ray)
{
    info.distance = FLOAT_MAX;
    bool any = false;
    for (const std::shared_ptr<HoleStructure>& hole : m_holes) {
        if (!hole)
            continue;
        PickInfo tmp;
        if (!hole->pointPick(tmp, ray))
            continue;
        const float distance = (tmp.hitPoint - ray.origin).length();
        // The nearest hit wins, and a tie keeps the earlier hole: distances 12, 7, 7 give the
        // second. With no hit, info has only its distance changed.
        if (distance < info.distance) {
            info = tmp;
            // Set after the copy, because info = tmp overwrites every field.
            info.distance = distance;
            info.hole = hole;
            any = true;
        }
    }
    return any;
}

void Model::rectanglePickHole(std::vector<PickInfo>& out, const qvmesh::Vector2& corner1,
                              const qvmesh::Vector2& corner2, const qvmesh::Matrix4& modelView,
                              const double* projection, const int* viewport)
{
    // Hits are appended and out is not cleared, so results from other picks can be gathered in the
    // same list.
    for (const std::shared_ptr<HoleStructure>& hole : m_holes) {
        if (hole && hole->rectanglePick(corner1, corner2, modelView, projection, viewport)) {
            PickInfo info;
            info.hole = hole;
            out.push_back(info);
        }
    }
}

void Model::renderHole(ModelRenderMode mode, const qvmesh::AABB& clipBox, float clipA, float clipB)
{
    // The holes follow the model's own visibility.
    if (!isVisible())
        return;
    for (const std::shared_ptr<HoleStructure>& hole : m_holes)
        if (hole)
            hole->render(mode, clipBox, clipA, clipB);
}

void Model::renderHoleForImage()
{
    if (!isVisible())
        return;
    for (const std::shared_ptr<HoleStructure>& hole : m_holes)
        if (hole)
            hole->renderForImage();
}

} // namespace graph
