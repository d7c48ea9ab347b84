#include "graph/ReplaceModelCommand.h"

#include <algorithm>
#include <string>

#include "graph/Model.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/Support.h"

namespace graph {

namespace {

constexpr size_t kNoPlace = std::string::npos;

// Takes the models out of the top level, recording the place each had.
std::vector<size_t> takeOut(const ModelPtrs& models)
{
    Scene* s = Singleton<Scene>::instance();
    std::vector<size_t> places(models.size(), kNoPlace);
    for (size_t i = 0; i < models.size(); ++i) {
        if (!models[i])
            continue;
        if (!s->scaffolds().empty()) {
            const ModelPtrs& top = s->scaffolds().back().models;
            const auto it = std::find(top.begin(), top.end(), models[i]);
            if (it != top.end())
                places[i] = static_cast<size_t>(it - top.begin());
        }
        s->removeModel(models[i]);
    }
    return places;
}

// Supports name the model they hang on: once a model is in the scene again
// its supports must point at it, not at the model they were made on.
void attachSupports(const ModelPtr& model)
{
    for (const std::shared_ptr<Support>& support : model->supports())
        if (support)
            support->setParentModel(model, false);
}

// Puts the models in, each at its recorded place when it has one; in
// reverse so that every recorded place is valid again.
void putIn(const ModelPtrs& models, const std::vector<size_t>& places)
{
    Scene* s = Singleton<Scene>::instance();
    std::vector<bool> added(models.size(), false);
    for (size_t i = models.size(); i-- > 0;) {
        const size_t place = i < places.size() ? places[i] : kNoPlace;
        if (!models[i] || place == kNoPlace || s->scaffolds().empty())
            continue;
        s->addModel(s->scaffolds().back(), models[i], place);
        added[i] = true;
    }
    // Models without a place go to the end, in list order.
    for (size_t i = 0; i < models.size(); ++i) {
        if (models[i] && !added[i])
            s->addModel(models[i]);
    }
    for (const ModelPtr& model : models)
        if (model)
            attachSupports(model);
}

} // namespace

ReplaceModelCommand::ReplaceModelCommand(const ModelPtrs& newModels, const ModelPtrs& oldModels)
    : m_newModels(newModels)
    , m_oldModels(oldModels)
{
}

void ReplaceModelCommand::start()
{
    m_oldPlaces = takeOut(m_oldModels);
    putIn(m_newModels, m_newPlaces);
}

void ReplaceModelCommand::cancel()
{
    m_newPlaces = takeOut(m_newModels);
    putIn(m_oldModels, m_oldPlaces);
}

} // namespace graph
