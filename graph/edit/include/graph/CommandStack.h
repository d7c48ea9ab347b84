#pragma once

#include <deque>

#include "graph/Command.h"

namespace graph {

// Undo and redo lists of one render mode; the back of each list is the most
// recent. The stack owns every command in either list and has no depth limit.
class CommandStack {
public:
    CommandStack() = default;
    ~CommandStack();
    CommandStack(const CommandStack&) = delete;
    CommandStack& operator=(const CommandStack&) = delete;
    CommandStack(CommandStack&& other) noexcept;
    CommandStack& operator=(CommandStack&&) = delete;

    // Owns the command in every case: null gives false. With execute, start()
    // runs first; when it throws, the command is deleted and the exception
    // passed on. The redo list is flushed, newest first.
    bool callCommand(Command* command, bool execute);
    // When cancel() or start() throws, the command goes back to the list it
    // came from and the exception is passed on.
    bool undo();
    bool redo();
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    void clearCommand();

    void pushUndoCommand(Command* command);
    // Ownership passes to the caller; null when empty.
    Command* popUndoCommand();
    void pushRedoCommand(Command* command);
    Command* popRedoCommand();
    void deleteUndoCommand();
    void deleteRedoCommand();

    size_t undoCount() const { return m_undo.size(); }
    size_t redoCount() const { return m_redo.size(); }

private:
    std::deque<Command*> m_undo;
    std::deque<Command*> m_redo;
};

} // namespace graph
