// Attaching and detaching supports: additions (with the generation's lift),
// removals with their link supports, and the add-remove-relink step of a drag.
#include <cmath>

#include "graph/DataCache.h"
#include "graph/Model.h"
#include "graph/Singleton.h"
#include "graph/SupportCommands.h"

namespace graph {

namespace {

// A raise height up to this value counts as no raise, and the lift is then 0.
constexpr float kRaiseTolerance = 0.001f;

DataCache* cache()
{
    return Singleton<DataCache>::instance();
}

// Overwrites the link lists of each support with the recorded ones; nothing is merged. Supports
// and records are paired by index, a null support is skipped, and the shorter list ends the loop.
void applyLinks(const SupportPtrs& supports, const std::vector<SupportUpdateData>& links)
{
    for (size_t i = 0; i < supports.size() && i < links.size(); ++i) {
        if (!supports[i])
            continue;
        supports[i]->getAdherings() = links[i].adherings;
        supports[i]->connections() = links[i].connections;
    }
}

// The given supports followed by the link supports hanging on them.
SupportPtrs withLinks(const SupportPtrs& supports)
{
    SupportPtrs out = supports;
    const SupportPtrs links = SupportConnect::findConnections(supports);
    out.insert(out.end(), links.begin(), links.end());
    return out;
}

} // namespace

// The parents are read here, so the supports must already know their models when the command is
// created.
SupportAddCommand::SupportAddCommand(const SupportPtrs& supports, const ModelPtrs& models, bool raise)
    : m_raiseHeight(raise ? cache()->previousSupportParam().raiseHeight : 0.0f)
    , m_supports(supports)
    , m_parents(captureParents(supports))
    , m_models(models)
{
    // The lift brings the model's lowest point to the raise height, whatever its height is now:
    // with a raise of 5, a lowest point at 0 gives 5 and one at 7 gives -2, which lowers the
    // model.
    m_lifts.reserve(m_models.size());
    for (const ModelPtr& model : m_models)
        m_lifts.push_back(model && m_raiseHeight > kRaiseTolerance ? m_raiseHeight - model->aabb().min.z
                                                                   : 0.0f);
}

// Passing no models and no raise leaves m_lifts empty, so this form attaches and relinks supports
// without moving a model.
SupportAddCommand::SupportAddCommand(const SupportPtrs& supports, const SupportPtrs& relinked,
                                     const std::vector<SupportUpdateData>& linksBefore,
                                     const std::vector<SupportUpdateData>& linksAfter)
    : SupportAddCommand(supports, ModelPtrs(), false)
{
    m_relinked = relinked;
    m_linksBefore = linksBefore;
    m_linksAfter = linksAfter;
}

void SupportAddCommand::start()
{
    // The lift first, with the supports the models already have; the new
    // supports are attached after it and do not move with it.
    m_before.clear();
    m_before.reserve(m_models.size());
    for (size_t i = 0; i < m_models.size(); ++i) {
        // A null model still gets an empty state, which keeps m_before aligned with m_models by
        // index.
        if (!m_models[i]) {
            m_before.emplace_back();
            continue;
        }
        m_before.push_back(m_models[i]->transformState());
        m_models[i]->translate(qvmesh::Vector3(0.0f, 0.0f, m_lifts[i]), true);
    }
    cache()->addCachedSupport(m_supports);
    // A fresh SupportPlaces holds no stored places, so the supports are added without an index, in
    // list order, on each run.
    SupportPlaces().attach(m_supports, m_parents);
    applyLinks(m_relinked, m_linksAfter);
}

// The supports are detached before the states are restored, since the states were taken without
// them. Models with a lift of practically zero are skipped because they did not move.
void SupportAddCommand::cancel()
{
    cache()->removeCachedSupport(m_supports);
    SupportPlaces().detach(m_supports, m_parents);
    applyLinks(m_relinked, m_linksBefore);
    // The support lists are again those the states were taken with.
    for (size_t i = 0; i < m_models.size() && i < m_before.size(); ++i)
        if (m_models[i] && std::fabs(m_lifts[i]) >= 1e-6f)
            m_models[i]->restoreTransformState(m_before[i]);
}

// Link supports are included, so they leave and return together with the supports they hang on.
// The parents are read from the extended m_supports, which therefore has to be initialised before
// m_parents.
SupportRemoveCommand::SupportRemoveCommand(const SupportPtrs& supports)
    : m_savedParam(cache()->previousSupportParam())
    , m_supports(withLinks(supports))
    , m_parents(captureParents(m_supports))
{
}

void SupportRemoveCommand::start()
{
    cache()->removeCachedSupport(m_supports);
    // Stores the index of each support in its model's list; attach() in cancel() needs these to
    // rebuild the old order.
    m_places.detach(m_supports, m_parents);
}

void SupportRemoveCommand::cancel()
{
    cache()->addCachedSupport(m_supports);
    cache()->setPreviousSupportParam(m_savedParam);
    m_places.attach(m_supports, m_parents);
}

// Only the removed supports are extended with their link supports; the added ones are used exactly
// as given.
SupportAddAndRemoveCommand::SupportAddAndRemoveCommand(const SupportPtrs& added, const SupportPtrs& removed,
                                                       const SupportPtrs& relinked,
                                                       const std::vector<SupportUpdateData>& linksBefore,
                                                       const std::vector<SupportUpdateData>& linksAfter)
    : m_savedParam(cache()->previousSupportParam())
    , m_added(added)
    , m_addedParents(captureParents(added))
    , m_removed(withLinks(removed))
    , m_removedParents(captureParents(m_removed))
    , m_relinked(relinked)
    , m_linksBefore(linksBefore)
    , m_linksAfter(linksAfter)
{
    // The support parameters are set on creation already, and again in start(), but only when
    // something is added.
    if (!m_added.empty())
        cache()->setSupportParam(m_savedParam);
}

void SupportAddAndRemoveCommand::start()
{
    cache()->removeCachedSupport(m_removed);
    cache()->addCachedSupport(m_added);
    // The reverse of cancel(), so every stored place is valid when used.
    m_removedPlaces.detach(m_removed, m_removedParents);
    // On the first run no places are stored yet and the supports are added without an index. After
    // a cancel() they return to the places its detach recorded.
    m_addedPlaces.attach(m_added, m_addedParents);
    // Comes after both list changes, so the recorded links are what the relinked supports end up
    // with.
    applyLinks(m_relinked, m_linksAfter);
    if (!m_added.empty())
        cache()->setSupportParam(m_savedParam);
}

void SupportAddAndRemoveCommand::cancel()
{
    cache()->removeCachedSupport(m_added);
    cache()->addCachedSupport(m_removed);
    // The added supports leave first, because the removed ones' places were recorded without them.
    // If B left A, B, C at index 1 and D was added, the list is A, C, D: D goes out, then B
    // returns at 1.
    m_addedPlaces.detach(m_added, m_addedParents);
    m_removedPlaces.attach(m_removed, m_removedParents);
    applyLinks(m_relinked, m_linksBefore);
    if (!m_removed.empty())
        cache()->setSupportParam(m_savedParam);
}

} // namespace graph
