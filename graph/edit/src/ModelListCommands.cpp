/*
 * Implements the undoable edits of the scene's model list: adding, deleting and putting in copies.
 * Each command holds its models, applies the edit to the shared Scene in start and reverts it in
 * cancel. Deletion also records list places in start, which cancel needs to restore the order.
 */
#include "graph/ModelListCommands.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "graph/Model.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"

namespace graph {

namespace {

Scene* scene()
{
    return Singleton<Scene>::instance();
}

void addAll(const ModelPtrs& models)
{
    for (const ModelPtr& model : models)
        scene()->addModel(model);
}

void removeAll(const ModelPtrs& models)
{
    for (const ModelPtr& model : models)
        scene()->removeModel(model);
}

} // namespace

AddCommand::AddCommand(const ModelPtrs& models)
    : m_models(models)
{
}

AddCommand::~AddCommand()
{
    std::printf("Add Command\n");
}

void AddCommand::start()
{
    addAll(m_models);
}

void AddCommand::cancel()
{
    removeAll(m_models);
}

DeleteCommand::DeleteCommand(const ModelPtrs& models)
    : m_models(models)
{
}

DeleteCommand::~DeleteCommand()
{
    std::printf("~DeleteCommand\n");
}

void DeleteCommand::start()
{
    m_places.assign(m_models.size(), std::string::npos);
    Scene* s = scene();
    // Each place is looked up just before its own removal, so it counts in the already shortened
    // list. Deleting the first two of three models records 0 and 0; cancel puts the second back at
    // 0, then the first at 0. Models outside the last scaffold keep npos and return through the
    // plain addModel.
    for (size_t i = 0; i < m_models.size(); ++i) {
        if (!s->scaffolds().empty()) {
            const ModelPtrs& top = s->scaffolds().back().models;
            auto it = std::find(top.begin(), top.end(), m_models[i]);
            if (it != top.end())
                m_places[i] = static_cast<size_t>(it - top.begin());
        }
        s->removeModel(m_models[i]);
    }
}

void DeleteCommand::cancel()
{
    Scene* s = scene();
    // In reverse order of removal, so every recorded place is valid again.
    for (size_t i = m_models.size(); i-- > 0;) {
        const size_t place = i < m_places.size() ? m_places[i] : std::string::npos;
        if (place == std::string::npos || s->scaffolds().empty())
            s->addModel(m_models[i]);
        else
            s->addModel(s->scaffolds().back(), m_models[i], place);
    }
}

DuplicateCommand::DuplicateCommand(const ModelPtrs& copies)
    : m_models(copies)
{
}

void DuplicateCommand::start()
{
    addAll(m_models);
}

void DuplicateCommand::cancel()
{
    removeAll(m_models);
}

} // namespace graph
