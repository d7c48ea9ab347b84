#pragma once

#include <vector>

#include "graph/Command.h"

namespace graph {

// Swaps one set of models in the top level for another (the parts of a cut
// for the model they came from, the result of a hole-editing period, ...).
// start() takes the old models out and puts the new ones in, cancel() the
// reverse; a model put back takes the place it had in its level. The
// command keeps both sets alive.
class ReplaceModelCommand : public Command {
public:
    ReplaceModelCommand(const ModelPtrs& newModels, const ModelPtrs& oldModels);
    void start() override;
    void cancel() override;

    const ModelPtrs& newModels() const { return m_newModels; }
    const ModelPtrs& oldModels() const { return m_oldModels; }

private:
    ModelPtrs m_newModels;
    ModelPtrs m_oldModels;
    std::vector<size_t> m_newPlaces; // where each new model stood when last taken out
    std::vector<size_t> m_oldPlaces; // where each old model stood when last taken out
};

} // namespace graph
