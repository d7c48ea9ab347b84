// The plates and columns of the scene's levels, the previews of raised-plate
// editing and the column pick.
#include "graph/Scene.h"

#include <algorithm>

#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"

namespace graph {

// The plate comes first, then the columns in stored order. Null entries are dropped, so callers
// can dereference every element; a level with neither gives an empty list.
ModelPtrs Scene::scaffoldObjects(const ScaffoldInfo& level)
{
    ModelPtrs out;
    if (level.plate)
        out.push_back(level.plate);
    for (const std::shared_ptr<ScaffoldSupport>& column : level.columns)
        if (column)
            out.push_back(column);
    return out;
}

ModelPtrs Scene::getScaffoldModels() const
{
    ModelPtrs out;
    for (const ScaffoldInfo& level : m_levels) {
        const ModelPtrs parts = scaffoldObjects(level);
        out.insert(out.end(), parts.begin(), parts.end());
    }
    return out;
}

std::shared_ptr<ScaffoldPlane> Scene::scaffoldPlane() const
{
    // The last level is the top one. The overloads without a level argument all work on it and do
    // nothing when there are no levels.
    return m_levels.empty() ? nullptr : m_levels.back().plate;
}

std::shared_ptr<ScaffoldPlane> Scene::setScaffoldPlane(const std::shared_ptr<ScaffoldPlane>& plate)
{
    if (m_levels.empty())
        return nullptr;
    return setScaffoldPlane(m_levels.back(), plate);
}

std::shared_ptr<ScaffoldPlane> Scene::setScaffoldPlane(ScaffoldInfo& level,
                                                       const std::shared_ptr<ScaffoldPlane>& plate)
{
    std::shared_ptr<ScaffoldPlane> previous = level.plate;
    level.plate = plate;
    // A null plate just empties the slot: there is nothing to join to the level, but the scene is
    // still marked dirty.
    if (plate)
        joinLevel(plate, level.height);
    setDirty(true);
    return previous;
}

const std::vector<std::shared_ptr<ScaffoldSupport>>& Scene::scaffordSupports() const
{
    // The function returns a reference, so the case without levels needs an empty vector that
    // outlives the call.
    static const std::vector<std::shared_ptr<ScaffoldSupport>> none;
    return m_levels.empty() ? none : m_levels.back().columns;
}

void Scene::addScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column)
{
    if (!m_levels.empty())
        addScaffoldSupport(m_levels.back(), column);
}

void Scene::addScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column, size_t index)
{
    if (m_levels.empty() || !column)
        return;
    ScaffoldInfo& level = m_levels.back();
    joinLevel(column, level.height);
    // An index past the end appends: with 3 columns, 7 becomes 3. The -1 that
    // removeScaffoldSupport returns for a missing column becomes a huge size_t here and appends
    // too.
    index = std::min(index, level.columns.size());
    level.columns.insert(level.columns.begin() + static_cast<std::ptrdiff_t>(index), column);
    setDirty(true);
}

void Scene::addScaffoldSupport(ScaffoldInfo& level, const std::shared_ptr<ScaffoldSupport>& column)
{
    if (!column)
        return;
    joinLevel(column, level.height);
    level.columns.push_back(column);
    setDirty(true);
}

int Scene::removeScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column)
{
    return m_levels.empty() ? -1 : removeScaffoldSupport(m_levels.back(), column);
}

// Returns the position the column had before removal, or -1 if it was not in the level. For the
// top level, giving that position back to addScaffoldSupport puts the column in its old place.
int Scene::removeScaffoldSupport(ScaffoldInfo& level, const std::shared_ptr<ScaffoldSupport>& column)
{
    auto it = std::find(level.columns.begin(), level.columns.end(), column);
    if (it == level.columns.end())
        return -1;
    const int index = static_cast<int>(it - level.columns.begin());
    // This must come before the erase: column may refer to an element of level.columns itself, and
    // the erase would shift the next column into it.
    column->setScene(nullptr);
    level.columns.erase(it);
    setDirty(true);
    return index;
}

void Scene::clearScaffoldSupport()
{
    if (m_levels.empty())
        return;
    // Other owners may keep these columns alive after the clear, so each one first loses its
    // pointer to this scene.
    for (const std::shared_ptr<ScaffoldSupport>& column : m_levels.back().columns)
        if (column)
            column->setScene(nullptr);
    m_levels.back().columns.clear();
    setDirty(true);
}

// The preview plate is held apart from the levels, so setting it does not mark the scene dirty.
// Null drops the preview.
void Scene::setPreviewScaffoldPlane(const std::shared_ptr<ScaffoldPlane>& plate)
{
    if (m_previewPlate && m_previewPlate != plate)
        m_previewPlate->setScene(nullptr);
    m_previewPlate = plate;
    if (plate)
        plate->setScene(this);
}

void Scene::setPreviewScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column)
{
    if (m_previewColumn && m_previewColumn != column)
        m_previewColumn->setScene(nullptr);
    m_previewColumn = column;
    if (column)
        column->setScene(this);
}

bool Scene::pointPickScaffoldSupport(PickInfo& info, const qvmesh::Vector2& windowPoint)
{
    if (m_levels.empty())
        return false;
    const qvmesh::Ray ray = pickRay(windowPoint);
    bool picked = false;
    for (const std::shared_ptr<ScaffoldSupport>& column : m_levels.back().columns) {
        PickInfo hit;
        // The distance that the caller put in info is the limit, as it is not reset here. With 50
        // passed in, a column hit at 70 is ignored and one at 30 is taken.
        if (column && column->pointPick(hit, ray, FLOAT_MIN) && hit.distance < info.distance) {
            info = hit;
            // Set after the copy, which overwrites the whole of info.
            info.part = column;
            picked = true;
        }
    }
    return picked;
}

} // namespace graph
