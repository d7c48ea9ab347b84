#pragma once

#include <vector>

#include "graph/Command.h"

namespace graph {

// Gives every model one extruder; undo gives each its previous one back.
class ExtruderCommand : public Command {
public:
    ExtruderCommand(const ModelPtrs& models, ExtruderType extruder);
    void start() override;
    void cancel() override;

private:
    ExtruderType m_extruder;
    std::vector<ExtruderType> m_previous;
    ModelPtrs m_models;
};

// Every model back to its own default extruder.
class ExtruderResetCommand : public Command {
public:
    explicit ExtruderResetCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

private:
    std::vector<ExtruderType> m_previous;
    ModelPtrs m_models;
};

// Every model of the top level to one extruder.
class ModelExtruderResetCommand : public Command {
public:
    ModelExtruderResetCommand(const ModelPtrs& models, ExtruderType extruder);
    void start() override;
    void cancel() override;

private:
    ExtruderType m_extruder;
    std::vector<ExtruderType> m_previous;
    ModelPtrs m_models;
};

} // namespace graph
