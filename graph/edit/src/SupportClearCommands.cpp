// Clearing the supports of models, and the supports that stand without one.
#include <algorithm>

#include "graph/DataCache.h"
#include "graph/Model.h"
#include "graph/Singleton.h"
#include "graph/SupportCommands.h"

namespace graph {

namespace {

DataCache* cache()
{
    return Singleton<DataCache>::instance();
}

} // namespace

// What the clear will empty is recorded here, not in start(), so supports attached between
// creation and start() would not come back on cancel().
ModelSupportClearCommand::ModelSupportClearCommand(const ModelPtrs& models)
    : m_savedParam(cache()->previousSupportParam())
    , m_models(models)
    , m_unattached(cache()->unattachedSupports())
{
    // A null model gets an empty list, so both lists stay aligned by index.
    for (const ModelPtr& model : m_models)
        m_modelSupports.push_back(model ? model->supports() : SupportPtrs());
}

void ModelSupportClearCommand::start()
{
    for (size_t i = 0; i < m_models.size(); ++i) {
        // Uses the recorded list, so it does not depend on the model still holding its supports.
        cache()->removeCachedSupport(m_modelSupports[i]);
        if (m_models[i])
            m_models[i]->clearSupport();
    }
    // Runs once and for all unattached supports, whichever models were given, even with an empty
    // model list.
    cache()->clearUnattachedSupport();
}

void ModelSupportClearCommand::cancel()
{
    // The supports kept their parent links through the clear.
    for (size_t i = 0; i < m_models.size(); ++i) {
        // The supports are added in their recorded order to lists that start() emptied, so no
        // places need to be stored.
        cache()->addCachedSupport(m_modelSupports[i]);
        if (m_models[i])
            for (const SupportPtr& s : m_modelSupports[i])
                m_models[i]->addSupport(s);
    }
    for (const SupportPtr& s : m_unattached)
        cache()->addUnattachedSupport(s);
    cache()->setPreviousSupportParam(m_savedParam);
}

UnattachedSupportAddCommand::UnattachedSupportAddCommand(const SupportPtr& support)
    : m_support(support)
{
}

void UnattachedSupportAddCommand::start()
{
    cache()->addUnattachedSupport(m_support);
}

void UnattachedSupportAddCommand::cancel()
{
    cache()->removeUnattachedSupport(m_support);
}

UnattachedSupportRemoveCommand::UnattachedSupportRemoveCommand(const SupportPtrs& supports)
    : m_supports(supports)
{
}

void UnattachedSupportRemoveCommand::start()
{
    cache()->removeCachedSupport(m_supports);
    // The value -1 marks a support that was not found in the unattached list.
    m_places.assign(m_supports.size(), static_cast<size_t>(-1));
    for (size_t i = 0; i < m_supports.size(); ++i) {
        // Looked up anew for each support, because every removal shifts the ones behind it: taking
        // A and then B out of A, B, C records 0 and 0.
        const SupportPtrs& list = cache()->unattachedSupports();
        const auto it = std::find(list.begin(), list.end(), m_supports[i]);
        if (it != list.end())
            m_places[i] = static_cast<size_t>(it - list.begin());
        cache()->removeUnattachedSupport(m_supports[i]);
    }
}

void UnattachedSupportRemoveCommand::cancel()
{
    cache()->addCachedSupport(m_supports);
    // Last removed goes back first, so each index fits the list as it was when recorded: B returns
    // at 0, then A at 0.
    for (size_t i = m_supports.size(); i-- > 0;)
        cache()->addUnattachedSupport(m_supports[i], i < m_places.size() ? m_places[i] : static_cast<size_t>(-1));
}

} // namespace graph
