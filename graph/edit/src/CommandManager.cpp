/*
 * Routes undo, redo and new commands to one of several stacks, chosen afresh at each call. The
 * scene's render mode picks the stack while the per-mode flag is set, otherwise stack 0 serves;
 * after a mode change undo can therefore act on another history.
 */
#include "graph/CommandManager.h"

#include "graph/Scene.h"
#include "graph/Singleton.h"

namespace graph {

CommandManager::CommandManager()
{
    // Reserving first keeps stacks already added from being moved while the rest follow.
    m_stacks.reserve(kStackCount);
    for (int i = 0; i < kStackCount; ++i)
        m_stacks.emplace_back();
}

CommandStack* CommandManager::stack(int renderMode)
{
    if (renderMode < 0 || renderMode >= kStackCount)
        return nullptr;
    return &m_stacks[static_cast<size_t>(renderMode)];
}

CommandStack* CommandManager::commandStack()
{
    const Scene* scene = Singleton<Scene>::instance();
    const int mode = scene->perModeStackFlag() ? scene->renderMode().type : 0;
    CommandStack* inUse = stack(mode);
    // A mode without a stack of its own falls back to stack 0, so callers get a usable pointer.
    return inUse ? inUse : &m_stacks[0];
}

bool CommandManager::callCommand(Command* command, bool execute)
{
    return commandStack()->callCommand(command, execute);
}

bool CommandManager::undo()
{
    return commandStack()->undo();
}

bool CommandManager::redo()
{
    return commandStack()->redo();
}

bool CommandManager::canUndo()
{
    return commandStack()->canUndo();
}

bool CommandManager::canRedo()
{
    return commandStack()->canRedo();
}

void CommandManager::clearCommand()
{
    commandStack()->clearCommand();
}

void CommandManager::clearAllCommand()
{
    for (CommandStack& s : m_stacks)
        s.clearCommand();
}

} // namespace graph
