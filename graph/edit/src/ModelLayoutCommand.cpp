/*
 * Computes a layout once in the constructor, from the positions the models have then. The offsets
 * are relative, so start fits only while the models still stand there; cancel restores the state
 * that start saved.
 */
#include "graph/ModelLayoutCommand.h"

#include <algorithm>

#include "graph/Model.h"

namespace graph {

ModelLayoutCommand::ModelLayoutCommand(const ModelPtrs& models, float frameWidth, float frameDepth,
                                       LayoutType type, float spacing)
    : m_type(type)
{
    // Offsets stay index-aligned with the models kept.
    for (const ModelPtr& model : models)
        if (model)
            m_models.push_back(model);
    ModelLayout layout(frameWidth, frameDepth);
    layout.makeLayout(m_offsets, m_models, m_type, spacing);
}

void ModelLayoutCommand::start()
{
    m_before.save(m_models);
    // An unknown layout type leaves the offsets empty, and then no model moves.
    const size_t count = std::min(m_offsets.size(), m_models.size());
    for (size_t i = 0; i < count; ++i)
        m_models[i]->translate(m_offsets[i], true);
}

void ModelLayoutCommand::cancel()
{
    m_before.restore(m_models);
}

} // namespace graph
