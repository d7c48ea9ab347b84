#pragma once

#include <vector>

#include "graph/CommandStack.h"

namespace graph {

// The process-wide undo history (graph::Singleton<CommandManager>): one
// stack per render mode 0 to 4 (model, slice preview, support, hole and
// raised-plate editing). Every operation but clearAllCommand works on the
// stack in use: that of the scene's render mode while the scene's
// per-mode-stacks flag is set, else stack 0; an unknown mode uses stack 0.
class CommandManager {
public:
    static constexpr int kStackCount = 5;

    CommandManager();
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;

    bool callCommand(Command* command, bool execute);
    bool undo();
    bool redo();
    bool canUndo();
    bool canRedo();
    void clearCommand();
    void clearAllCommand();
    // The stack in use; the manager keeps it.
    CommandStack* commandStack();
    // The stack of one render mode; null outside 0 to 4.
    CommandStack* stack(int renderMode);

private:
    std::vector<CommandStack> m_stacks;
};

} // namespace graph
