#include "graph/ExtruderCommands.h"

#include "graph/Model.h"

namespace graph {

namespace {

std::vector<ExtruderType> extrudersOf(const ModelPtrs& models)
{
    std::vector<ExtruderType> out;
    out.reserve(models.size());
    for (const ModelPtr& model : models)
        out.push_back(model->extruder());
    return out;
}

void restoreExtruders(const ModelPtrs& models, const std::vector<ExtruderType>& previous)
{
    for (size_t i = 0; i < models.size() && i < previous.size(); ++i)
        models[i]->setExtruder(previous[i]);
}

} // namespace

ExtruderCommand::ExtruderCommand(const ModelPtrs& models, ExtruderType extruder)
    : m_extruder(extruder)
    , m_previous(extrudersOf(models))
    , m_models(models)
{
}

void ExtruderCommand::start()
{
    for (const ModelPtr& model : m_models)
        model->setExtruder(m_extruder);
}

void ExtruderCommand::cancel()
{
    restoreExtruders(m_models, m_previous);
}

ExtruderResetCommand::ExtruderResetCommand(const ModelPtrs& models)
    : m_previous(extrudersOf(models))
    , m_models(models)
{
}

void ExtruderResetCommand::start()
{
    for (const ModelPtr& model : m_models)
        model->setExtruder(model->defaultExtruder());
}

void ExtruderResetCommand::cancel()
{
    restoreExtruders(m_models, m_previous);
}

ModelExtruderResetCommand::ModelExtruderResetCommand(const ModelPtrs& models,
                                                     ExtruderType extruder)
    : m_extruder(extruder)
    , m_previous(extrudersOf(models))
    , m_models(models)
{
}

void ModelExtruderResetCommand::start()
{
    for (const ModelPtr& model : m_models)
        model->setExtruder(m_extruder);
}

void ModelExtruderResetCommand::cancel()
{
    restoreExtruders(m_models, m_previous);
}

} // namespace graph
