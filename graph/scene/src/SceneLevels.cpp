// Models and scaffold levels of the scene.
#include "graph/Scene.h"

#include <algorithm>

#include "graph/MeshModel.h"
#include "graph/PickContainer.h"
#include "graph/PublicFunc.h"
#include "graph/Singleton.h"

namespace graph {

namespace {

// The selection and the hover object are held apart, so a model leaving the scene has to be taken
// out of both.
void dropFromSelection(const ModelPtr& model)
{
    PickContainer* pick = Singleton<PickContainer>::instance();
    pick->removeModel(model);
    if (pick->hoverObject() == model)
        pick->setHoverObject(nullptr);
}

} // namespace

// Brings a model in line with the scene: meshes take over the current outline, steep and angle
// settings, and any model gets its scene link and the level's height. The model must not be null.
void Scene::joinLevel(const ModelPtr& model, float height)
{
    if (auto mesh = PublicFunc::modelToMeshModel(model)) {
        mesh->setDisplayMode(m_showOutline ? 2 : 0);
        mesh->showSteep(m_showSteep);
        mesh->setSteepSinValue(steepSinValue());
    }
    model->setScene(this);
    model->setBaseHeight(height);
}

// Undoes joinLevel() for meshes, so that one taken out keeps neither the scene link nor its
// display switches.
void Scene::leaveScene(const ModelPtr& model)
{
    if (auto mesh = PublicFunc::modelToMeshModel(model)) {
        mesh->setScene(nullptr);
        mesh->setDisplayMode(0);
        mesh->showSteep(false);
    }
}

void Scene::addModel(const ModelPtr& model)
{
    if (!model)
        return;
    // clearScaffolds() leaves no level at all, so the first model added afterwards creates one at
    // the bottom.
    if (m_levels.empty())
        m_levels.push_back(ScaffoldInfo());
    addModel(m_levels.back(), model);
}

void Scene::addModel(ScaffoldInfo& level, const ModelPtr& model)
{
    addModel(level, model, level.models.size());
}

void Scene::addModel(ScaffoldInfo& level, const ModelPtr& model, size_t index)
{
    if (!model)
        return;
    joinLevel(model, level.height);
    // An index past the end appends: with 3 models, 9 becomes 3.
    index = std::min(index, level.models.size());
    level.models.insert(level.models.begin() + static_cast<std::ptrdiff_t>(index), model);
    setDirty(true);
}

void Scene::removeModel(const ModelPtr& model)
{
    if (!model || m_levels.empty())
        return;
    removeModel(m_levels.back(), model);
}

void Scene::removeModel(ScaffoldInfo& level, const ModelPtr& model)
{
    auto it = std::find(level.models.begin(), level.models.end(), model);
    // A model that is not in this level changes nothing and leaves the scene's dirty flag as it
    // was.
    if (it == level.models.end())
        return;
    leaveScene(model);
    dropFromSelection(model);
    // Hiding the facet is enough, since renderVisualTriangle() checks this flag before it draws.
    if (m_pickedFacet.model && m_pickedFacet.model.get() == model.get())
        m_showPickedFacet = false;
    // The erase comes last because model may refer to the list's own element, which would name
    // another model or none afterwards.
    level.models.erase(it);
    setDirty(true);
}

// Empties the top level only. The models are detached while the list still holds them, and an
// already empty level does not make the scene dirty.
void Scene::clearModel()
{
    if (m_levels.empty() || m_levels.back().models.empty())
        return;
    ModelPtrs& models = m_levels.back().models;
    for (const ModelPtr& model : models) {
        dropFromSelection(model);
        leaveScene(model);
    }
    models.clear();
    m_showPickedFacet = false;
    setDirty(true);
}

ModelPtrs Scene::getModel(bool topOnly) const
{
    if (m_levels.empty())
        return ModelPtrs();
    if (topOnly)
        return m_levels.back().models;
    ModelPtrs all;
    for (const ScaffoldInfo& level : m_levels)
        all.insert(all.end(), level.models.begin(), level.models.end());
    return all;
}

float Scene::topScaffoldHeight() const
{
    return m_levels.empty() ? 0.0f : m_levels.back().height;
}

// Builds the level afresh rather than copying it, so that its parts pass through the scene's own
// add methods.
void Scene::addScaffold(const ScaffoldInfo& level, int index)
{
    ScaffoldInfo added;
    // The height must be set before the models are added, as addModel() passes it on as their base
    // height.
    added.height = level.height;
    if (level.plate)
        setScaffoldPlane(added, level.plate);
    for (const std::shared_ptr<ScaffoldSupport>& column : level.columns)
        addScaffoldSupport(added, column);
    for (const ModelPtr& model : level.models)
        addModel(added, model);
    // Inserts before the given level; any other index appends. With 3 levels, 0 to 2 insert, while
    // -1 and 3 put the new level on top.
    if (index >= 0 && static_cast<size_t>(index) < m_levels.size())
        m_levels.insert(m_levels.begin() + index, std::move(added));
    else
        m_levels.push_back(std::move(added));
    setDirty(true);
}

// Returns the level taken out. An index out of range, such as -1, stands for the top level.
ScaffoldInfo Scene::removeScaffold(int index)
{
    ScaffoldInfo removed;
    if (index >= 0 && static_cast<size_t>(index) < m_levels.size()) {
        removed = m_levels[static_cast<size_t>(index)];
        m_levels.erase(m_levels.begin() + index);
    } else {
        if (!m_levels.empty()) {
            removed = m_levels.back();
            m_levels.pop_back();
        }
        // Taking off the top level this way leaves at least one empty level to work on.
        if (m_levels.empty())
            m_levels.push_back(ScaffoldInfo());
    }
    setDirty(true);
    return removed;
}

void Scene::resetScaffold(const std::vector<ScaffoldInfo>& levels)
{
    // The list may be the scene's own; then only the links, switches and base heights are renewed.
    if (&levels != &m_levels)
        m_levels = levels;
    for (ScaffoldInfo& level : m_levels) {
        for (const ModelPtr& model : level.models)
            if (model)
                joinLevel(model, level.height);
        for (const ModelPtr& part : scaffoldObjects(level))
            joinLevel(part, level.height);
    }
    setDirty(true);
}

void Scene::mergeScaffold(const std::vector<ScaffoldInfo>& levels)
{
    // A copy: the given list may be the scene's own, which this grows.
    const std::vector<ScaffoldInfo> given = levels;
    // Only the models are taken over, all into the top level, where they get its height in place
    // of their former level's.
    for (const ScaffoldInfo& level : given)
        for (const ModelPtr& model : level.models)
            addModel(model);
}

void Scene::clearScaffolds()
{
    m_levels.clear();
}

} // namespace graph
