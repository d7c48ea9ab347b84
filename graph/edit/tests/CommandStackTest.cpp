#include "EditTestSupport.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "graph/CommandStack.h"

using edittest::commands;
using edittest::scene;
using graph::Command;
using graph::CommandStack;

namespace {

// Logs its calls and its deletion into a shared journal.
class LoggedCommand : public Command {
public:
    LoggedCommand(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }
    ~LoggedCommand() override { m_log.push_back("delete " + m_name); }
    void start() override
    {
        m_log.push_back("start " + m_name);
        if (failStart)
            throw std::runtime_error("start");
    }
    void cancel() override
    {
        m_log.push_back("cancel " + m_name);
        if (failCancel)
            throw std::runtime_error("cancel");
    }
    bool failStart = false;
    bool failCancel = false;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

using Log = std::vector<std::string>;

} // namespace

TEST(CommandStack, RecordUndoRecordFlushesRedo)
{
    Log log;
    CommandStack stack;
    EXPECT_FALSE(stack.callCommand(nullptr, true));
    EXPECT_FALSE(stack.undo());
    EXPECT_FALSE(stack.redo());
    EXPECT_TRUE(stack.callCommand(new LoggedCommand("A", log), true));
    EXPECT_TRUE(stack.callCommand(new LoggedCommand("B", log), true));
    EXPECT_TRUE(stack.undo());
    EXPECT_TRUE(stack.canRedo());
    EXPECT_TRUE(stack.callCommand(new LoggedCommand("C", log), true));
    EXPECT_FALSE(stack.canRedo());
    EXPECT_EQ(stack.undoCount(), 2u);
    EXPECT_EQ(log, (Log{"start A", "start B", "cancel B", "start C", "delete B"}));

    log.clear();
    stack.undo();
    stack.redo();
    stack.undo();
    EXPECT_EQ(log, (Log{"cancel C", "start C", "cancel C"}));

    // Recording without execution still flushes the redo list.
    log.clear();
    stack.callCommand(new LoggedCommand("D", log), false);
    EXPECT_EQ(log, (Log{"delete C"}));
    log.clear();
    stack.clearCommand();
    EXPECT_EQ(log, (Log{"delete D", "delete A"}));
    EXPECT_FALSE(stack.canUndo());
}

TEST(CommandStack, PushPopAndDelete)
{
    Log log;
    CommandStack stack;
    stack.pushUndoCommand(nullptr);
    stack.pushRedoCommand(nullptr);
    EXPECT_EQ(stack.popUndoCommand(), nullptr);
    EXPECT_EQ(stack.popRedoCommand(), nullptr);
    auto* a = new LoggedCommand("A", log);
    stack.pushUndoCommand(a);
    stack.pushRedoCommand(new LoggedCommand("R", log));
    EXPECT_EQ(stack.popUndoCommand(), a);
    delete a;
    stack.deleteRedoCommand();
    stack.pushUndoCommand(new LoggedCommand("U1", log));
    stack.pushUndoCommand(new LoggedCommand("U2", log));
    stack.deleteUndoCommand();
    EXPECT_EQ(log, (Log{"delete A", "delete R", "delete U2", "delete U1"}));
}

TEST(CommandStack, FailuresKeepOwnershipClear)
{
    Log log;
    CommandStack stack;
    auto* failing = new LoggedCommand("F", log);
    failing->failStart = true;
    EXPECT_THROW(stack.callCommand(failing, true), std::runtime_error);
    EXPECT_EQ(log, (Log{"start F", "delete F"}));
    EXPECT_FALSE(stack.canUndo());

    auto* stubborn = new LoggedCommand("S", log);
    stack.callCommand(stubborn, true);
    stubborn->failCancel = true;
    EXPECT_THROW(stack.undo(), std::runtime_error);
    EXPECT_TRUE(stack.canUndo()); // back where it came from
    EXPECT_FALSE(stack.canRedo());
    stubborn->failCancel = false;
    EXPECT_TRUE(stack.undo());
    stubborn->failStart = true;
    EXPECT_THROW(stack.redo(), std::runtime_error);
    EXPECT_TRUE(stack.canRedo());
    EXPECT_FALSE(stack.canUndo());
}

TEST(CommandStack, NoDepthLimit)
{
    Log log;
    CommandStack stack;
    for (int i = 0; i < 10000; ++i)
        stack.callCommand(new LoggedCommand("x", log), false);
    EXPECT_EQ(stack.undoCount(), 10000u);
    int undone = 0;
    while (stack.undo())
        ++undone;
    EXPECT_EQ(undone, 10000);
}

using CommandManagerTest = edittest::EditTest;

TEST_F(CommandManagerTest, OneStackPerRenderMode)
{
    Log log;
    graph::CommandManager* manager = commands();
    ASSERT_EQ(manager, graph::Singleton<graph::CommandManager>::existing());
    for (int mode = 0; mode < graph::CommandManager::kStackCount; ++mode)
        ASSERT_NE(manager->stack(mode), nullptr);
    EXPECT_EQ(manager->stack(5), nullptr);

    manager->callCommand(new LoggedCommand("model", log), true);
    scene()->setRenderMode(graph::RenderMode{2}, true);
    EXPECT_FALSE(manager->canUndo()); // support editing has its own history
    manager->callCommand(new LoggedCommand("support", log), true);
    EXPECT_EQ(manager->commandStack(), manager->stack(2));
    scene()->setRenderMode(graph::RenderMode{4}, true);
    EXPECT_EQ(manager->commandStack(), manager->stack(4));
    manager->callCommand(new LoggedCommand("plate", log), true);
    manager->clearCommand(); // raised-plate editing only
    EXPECT_EQ(manager->stack(2)->undoCount(), 1u);
    EXPECT_EQ(manager->stack(0)->undoCount(), 1u);
    EXPECT_EQ(manager->stack(4)->undoCount(), 0u);

    // An unknown mode, or per-mode stacks off, works on stack 0.
    scene()->setRenderMode(graph::RenderMode{7}, true);
    EXPECT_EQ(manager->commandStack(), manager->stack(0));
    scene()->setRenderMode(graph::RenderMode{3}, false);
    EXPECT_EQ(manager->commandStack(), manager->stack(0));
    EXPECT_TRUE(manager->canUndo());
    EXPECT_TRUE(manager->undo());
    EXPECT_TRUE(manager->canRedo());
    EXPECT_TRUE(manager->redo());

    manager->clearAllCommand();
    for (int mode = 0; mode < graph::CommandManager::kStackCount; ++mode)
        EXPECT_FALSE(manager->stack(mode)->canUndo());
}
