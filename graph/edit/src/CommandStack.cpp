/*
 * Keeps two lists of commands, done and undone, and moves a command between them as it is
 * cancelled or started again. The stack owns the raw pointers it holds: clearing a list or
 * destroying the stack deletes them, while the pop methods hand the pointer and its ownership to
 * the caller.
 */
#include "graph/CommandStack.h"

#include <memory>

namespace graph {

namespace {

void deleteAll(std::deque<Command*>& list)
{
    while (!list.empty()) {
        // Newest first, and out of the list before its destructor runs.
        Command* command = list.back();
        list.pop_back();
        delete command;
    }
}

} // namespace

CommandStack::~CommandStack()
{
    clearCommand();
}

CommandStack::CommandStack(CommandStack&& other) noexcept
    : m_undo(std::move(other.m_undo))
    , m_redo(std::move(other.m_redo))
{
}

bool CommandStack::callCommand(Command* command, bool execute)
{
    if (!command)
        return false;
    // With execute false the command counts as already carried out and is only recorded.
    if (execute) {
        // Callers build commands inline with new: a failed start must not leak it.
        std::unique_ptr<Command> owned(command);
        owned->start();
        owned.release();
    }
    m_undo.push_back(command);
    // A new step makes the undone ones unreachable: after A, B, undo and C the history is A, C,
    // and B is deleted.
    deleteRedoCommand();
    return true;
}

bool CommandStack::undo()
{
    if (m_undo.empty())
        return false;
    Command* command = m_undo.back();
    m_undo.pop_back();
    try {
        command->cancel();
    } catch (...) {
        // A cancel that throws leaves the command as the next one to undo, not lost between the
        // lists.
        m_undo.push_back(command);
        throw;
    }
    m_redo.push_back(command);
    return true;
}

bool CommandStack::redo()
{
    if (m_redo.empty())
        return false;
    Command* command = m_redo.back();
    m_redo.pop_back();
    try {
        command->start();
    } catch (...) {
        m_redo.push_back(command);
        throw;
    }
    m_undo.push_back(command);
    return true;
}

void CommandStack::clearCommand()
{
    deleteUndoCommand();
    deleteRedoCommand();
}

void CommandStack::pushUndoCommand(Command* command)
{
    if (command)
        m_undo.push_back(command);
}

Command* CommandStack::popUndoCommand()
{
    if (m_undo.empty())
        return nullptr;
    Command* command = m_undo.back();
    m_undo.pop_back();
    return command;
}

void CommandStack::pushRedoCommand(Command* command)
{
    if (command)
        m_redo.push_back(command);
}

Command* CommandStack::popRedoCommand()
{
    if (m_redo.empty())
        return nullptr;
    Command* command = m_redo.back();
    m_redo.pop_back();
    return command;
}

void CommandStack::deleteUndoCommand()
{
    deleteAll(m_undo);
}

void CommandStack::deleteRedoCommand()
{
    deleteAll(m_redo);
}

} // namespace graph
