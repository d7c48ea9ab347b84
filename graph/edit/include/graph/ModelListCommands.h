#pragma once

#include <vector>

#include "graph/Command.h"

namespace graph {

// Adds models to the top level of the scene; undo takes them out again. The
// command keeps the models alive.
class AddCommand : public Command {
public:
    explicit AddCommand(const ModelPtrs& models);
    ~AddCommand() override; // prints "Add Command"
    void start() override;
    void cancel() override;

private:
    ModelPtrs m_models;
};

// Takes models out of the top level; undo puts each back at the place it
// had in its level, so the saved order (and what matches models by place)
// is kept. The deleted models live on in the command.
class DeleteCommand : public Command {
public:
    explicit DeleteCommand(const ModelPtrs& models);
    ~DeleteCommand() override; // prints "~DeleteCommand"
    void start() override;
    void cancel() override;

private:
    ModelPtrs m_models;
    std::vector<size_t> m_places; // index in the top level when removed; npos when absent
};

// Adds the copies the caller made, as AddCommand does.
class DuplicateCommand : public Command {
public:
    explicit DuplicateCommand(const ModelPtrs& copies);
    void start() override;
    void cancel() override;

private:
    ModelPtrs m_models;
};

} // namespace graph
