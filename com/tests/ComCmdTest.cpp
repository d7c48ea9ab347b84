// The command classes, their result records and tables, and the queue.
#include "MemoryCom.h"
#include "TempDir.h"

#include "AppTestEnv.h"
#include "base/DataMgr.h"
#include "base/TextMgr.h"
#include "com/ComCmd.h"
#include "com/ComCmdQue.h"
#include "com/ComTiming.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Sets up the application object and the texts once for the whole suite, before the first case
// compares a message.
class ComCmdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        apptest::ensureCoreApp();
        TextMgr::inst();
    }
};

TEST_F(ComCmdTest, ProgressTable)
{
    // Each row is done, total, expected. 1/3 and 2/3 pin the cut to 33 and 66, where rounding
    // would give 67 for the second. The totals 0 and -1 must give 0 without a division.
    const int cases[][3] = {{50, 200, 25}, {1, 3, 33}, {2, 3, 66}, {5, 0, 0}, {5, -1, 0}, {200, 200, 100}, {0, 7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ComGetPrintInfo::progressOf(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST_F(ComCmdTest, StateTable)
{
    struct Case {
        const char* m;
        const char* v;
        int state;
    };
    // The rows reach every branch of stateOf. ERROR with READY shows that the second text is
    // ignored there, and the lower-case rows show that a text differing only in case ends in the
    // default 1.
    const Case cases[] = {
        {"READY", "READY", 0}, {"READY", "HOMING", 3}, {"READY", "MOVING", 1}, {"ERROR", "READY", 2},
        {"BUILDING_FROM_SD", "WAIT_ON_TOOL", 5}, {"BUILDING_FROM_SD", "WAIT_ON_PLATFORM", 5},
        {"BUILDING_FROM_SD", "PAUSED", 4}, {"BUILDING_FROM_SD", "MOVING", 6}, {"BUILDING_ONBOARD", "HOMING", 3},
        {"BUILDING_ONBOARD", "READY", 1}, {"", "", 1}, {"ready", "READY", 1}, {"READY", "ready", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComGetStatus::stateOf(c.m, c.v), c.state) << c.m << " / " << c.v;
}

TEST_F(ComCmdTest, MachineMatchIsExactAndTheLastMatchWins)
{
    const QVector<DatMachine>& machines = DataMgr::inst()->machines;
    ASSERT_FALSE(machines.isEmpty());
    const DatMachine& known = machines.first();
    // The expected id is worked out from the loaded table with the same rule, last match wins, so
    // the case holds whatever machines the table contains.
    int expected = -1;
    for (const DatMachine& m : machines)
        if (m.typeName == known.typeName)
            expected = m.id;
    EXPECT_EQ(matchMachineType(known.typeName), expected);
    std::string upper = known.typeName;
    // Swaps the case of each ASCII letter by its distance of 32: 'a' (97) becomes 'A' (65). A name
    // without letters stays as it was, hence the condition on the check that follows.
    for (char& c : upper)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : (c >= 'A' && c <= 'Z' ? c + 32 : c));
    if (upper != known.typeName) {
        EXPECT_EQ(matchMachineType(upper), -1);
    }
    EXPECT_EQ(matchMachineType(known.typeName + " "), -1);

    MemoryCom com;
    // The answer is scripted before exec runs, as a command without an answer ends in a timeout.
    // The type line must carry a known name, or err would be 1.
    com.reply({"CMD M115 Received.", "Machine Type: " + known.typeName, "Machine Name: Bench", "X: 1 Y: 2 Z: 3",
               "Tool Count: 1", "ok"});
    ComGetInfo info;
    auto* ret = static_cast<ComInfo*>(info.exec(&com));
    EXPECT_EQ(ret->err, 0);
    EXPECT_EQ(ret->machineId, expected);
    EXPECT_EQ(ret->machineName, "Bench");
    EXPECT_FLOAT_EQ(ret->sizeZ, 3.0f);

    // An unknown type is refused with err 1 and id -1, but the reported name is still in the
    // record.
    MemoryCom other;
    other.reply({"CMD M115 Received.", "Machine Type: No such printer", "ok"});
    ComGetInfo unknown;
    auto* refused = static_cast<ComInfo*>(unknown.exec(&other));
    EXPECT_EQ(refused->err, 1);
    EXPECT_EQ(refused->machineId, -1);
    EXPECT_EQ(refused->machineType, "No such printer");
}

TEST_F(ComCmdTest, RecordsFromTheTransport)
{
    MemoryCom com;
    // The flags 1, 2 and 0 check that only 1 counts as set. BUILDING_FROM_SD together with PAUSED
    // must give state 4.
    com.reply({"CMD M119 Received.", "Endstop: X-max:1 Y-max:2 Z-max:0", "MachineStatus: BUILDING_FROM_SD",
               "MoveMode: PAUSED", "Status: S:1 L:0 J:0 F:0", "ok"});
    ComGetStatus status;
    auto* s = static_cast<ComStatus*>(status.exec(&com));
    EXPECT_EQ(s->err, 0);
    EXPECT_TRUE(s->endstopX);
    EXPECT_FALSE(s->endstopY);  // only the value 1 counts
    EXPECT_FALSE(s->endstopZ);
    EXPECT_TRUE(s->statusS);
    EXPECT_EQ(s->state, 4);

    // The targets are the numbers after the slashes, so these checks would catch current and
    // target values being swapped.
    com.reply({"CMD M105 Received.", "T0:25/30 T1:26/31 B:40/60", "ok"});
    ComGetTemp temp;
    auto* t = static_cast<ComTemp*>(temp.exec(&com));
    EXPECT_EQ(t->extruder1Target, 31);
    EXPECT_EQ(t->platformTarget, 60);

    com.reply({"CMD M27 Received.", "SD printing byte 1/3", "ok"});
    ComGetPrintInfo progress;
    EXPECT_EQ(static_cast<ComPrintInfo*>(progress.exec(&com))->progress, 33);

    ComGetPos pos;  // no reply: the transport's code
    EXPECT_EQ(pos.exec(&com)->err, com::COM_TIMEOUT);
}

TEST_F(ComCmdTest, SameTypeByDynamicType)
{
    ComGetStatus a, b;
    ComGetTemp c;
    EXPECT_TRUE(a.isSame(&b));
    EXPECT_FALSE(a.isSame(&c));
    // The timeouts differ on purpose: the type alone decides.
    ComReconnect r1(5000), r2(100);
    EXPECT_TRUE(r1.isSame(&r2));
}

// Collects the signals of one print start as texts, so that a single comparison checks both which
// ones came and in what order.
struct Outcome {
    QStringList events;
};

// The lambdas hold the outcome by reference, and the command may still emit from its destructor.
// The outcome must therefore outlive the command, which is why the blocks below declare it outside
// the inner scope.
void connectOutcome(ComStartPrint& cmd, Outcome& outcome)
{
    QObject::connect(&cmd, &ComStartPrint::execAborted, [&] { outcome.events << "aborted"; });
    QObject::connect(&cmd, &ComStartPrint::execErrored, [&](const QString& text) { outcome.events << "errored:" + text; });
    QObject::connect(&cmd, &ComStartPrint::execStoped, [&] { outcome.events << "stopped"; });
}

TEST_F(ComCmdTest, StartPrintOutcomes)
{
    // A process-wide setting that would otherwise slow each upload; it is put back at the end of
    // the case.
    com::timing().closingDelayMs = 1;
    TempDir dir;
    const std::string local = dir.write("part.dat", "abc");
    const QString errored378 = "errored:" + TextMgr::text(TxtSomethingWentWrongDuring378);
    const QString errored384 = "errored:" + TextMgr::text(TxtPrinterSTFCard);
    EXPECT_EQ(TextMgr::text(TxtPrinterSTFCard), "Printer's TF card is out of space.");
    {
        MemoryCom com;
        // A complete print start needs three answers: the file is opened, saved and then selected.
        // No error or abort may be signalled, and the destructor must stay silent because exec has
        // finished.
        com.reply({"CMD M28 Received.", "Writing to file: 0:/user/part.dat", "ok"});
        com.reply({"CMD M29 Received.", "Done saving file.", "ok"});
        com.reply({"CMD M23 Received.", "File opened: x", "File selected", "ok"});
        Outcome outcome;
        {
            ComStartPrint cmd(QString::fromStdString(local), nullptr, nullptr);
            connectOutcome(cmd, outcome);
            EXPECT_EQ(cmd.exec(&com)->err, 0);
        }
        EXPECT_EQ(outcome.events, QStringList{"stopped"});
    }
    {
        MemoryCom com;
        // The text in the first answer turns into COM_OUT_OF_SPACE, which has its own message. The
        // error must come before the stop signal.
        com.reply({"CMD M28 Received.", "out of space", "ok"});
        Outcome outcome;
        {
            ComStartPrint cmd(QString::fromStdString(local), nullptr, nullptr);
            connectOutcome(cmd, outcome);
            EXPECT_EQ(cmd.exec(&com)->err, com::COM_OUT_OF_SPACE);
        }
        EXPECT_EQ(outcome.events, (QStringList{errored384, "stopped"}));
    }
    {
        // Nothing is scripted, so the first request times out and the general message is used.
        MemoryCom com;
        Outcome outcome;
        {
            ComStartPrint cmd(QString::fromStdString(local), nullptr, nullptr);
            connectOutcome(cmd, outcome);
            EXPECT_EQ(cmd.exec(&com)->err, com::COM_TIMEOUT);
        }
        EXPECT_EQ(outcome.events, (QStringList{errored378, "stopped"}));
    }
    {
        // The inner scope deletes a command that was never run. The destructor reports the error,
        // but no stop signal comes, since only exec emits that.
        Outcome outcome;
        {
            ComStartPrint cmd(QString::fromStdString(local), nullptr, nullptr);
            connectOutcome(cmd, outcome);
        }  // never ran
        EXPECT_EQ(outcome.events, QStringList{errored378});
    }
    com::timing().reset();
}

// A command that only counts its deletion.
class CountedStatus : public ComGetStatus {
public:
    // The counter is held by reference, so it must outlive each instance.
    explicit CountedStatus(int& deleted) : m_deleted(deleted) {}
    ~CountedStatus() override { ++m_deleted; }

private:
    int& m_deleted;
};

// Carries its number of arrival through the queue. Its exec does nothing, as the queue itself
// never runs a command.
class Tagged : public ComCmd {
public:
    explicit Tagged(int tag) : tag(tag) {}
    ComRet* exec(com::Com*) override { return &m_ret; }
    int tag;

private:
    ComRet m_ret;
};

TEST_F(ComCmdTest, QueueOrdersByPriorityThenArrivalAndDropsUniqueDuplicates)
{
    ComCmdQue queue;
    int tag = 0;
    // Tags 0 to 5 get the priorities 5, 3, 5, 3, 0, 5. The 0 comes out first as tag 4, then the
    // threes as 1 and 3, then the fives as 0, 2 and 5.
    for (int priority : {5, 3, 5, 3, 0, 5})
        queue.pushBack(QSharedPointer<ComCmd>(new Tagged(tag++)), priority, false);
    std::vector<int> order;
    // A drained queue returns a null pointer after 1 ms, which ends the loop.
    while (auto cmd = queue.popFront(1))
        order.push_back(static_cast<Tagged*>(cmd.data())->tag);
    EXPECT_EQ(order, (std::vector<int>{4, 1, 3, 0, 2, 5}));

    int deleted = 0;
    // The raw pointer is kept only to recognise the command when it comes out; the queue owns it
    // from the next line on.
    auto first = new CountedStatus(deleted);
    queue.pushBack(QSharedPointer<ComCmd>(first), 5, true);
    queue.pushBack(QSharedPointer<ComCmd>(new ComGetTemp), 5, true);
    queue.pushBack(QSharedPointer<ComCmd>(new CountedStatus(deleted)), 5, true);
    EXPECT_EQ(deleted, 1);  // the duplicate is gone, the queued one stays
    EXPECT_EQ(queue.size(), 2);
    // The popped pointer is a temporary, so this command is deleted at the end of the line and the
    // count rises to 2.
    EXPECT_EQ(queue.popFront(1).data(), first);
    // Not unique, so both are kept although they have the same type. Together with the waiting
    // temperature command that makes three entries.
    queue.pushBack(QSharedPointer<ComCmd>(new CountedStatus(deleted)), 5, false);
    queue.pushBack(QSharedPointer<ComCmd>(new CountedStatus(deleted)), 5, false);
    EXPECT_EQ(queue.size(), 3);
    queue.clear();
    EXPECT_EQ(queue.size(), 0);
    // One dropped duplicate, one popped command and two cleared ones make four.
    EXPECT_EQ(deleted, 4);
}

TEST_F(ComCmdTest, PopFrontAlwaysWaitsFirst)
{
    ComCmdQue queue;
    queue.pushBack(QSharedPointer<ComCmd>(new Tagged(1)), 3, false);
    QElapsedTimer clock;
    clock.start();
    // The entry was pushed before the wait began, so nothing wakes the queue and the full 120 ms
    // pass. The limit is a little lower to allow for timer precision.
    EXPECT_TRUE(queue.popFront(120));
    EXPECT_GE(clock.elapsed(), 110);
    clock.restart();
    // An empty queue also waits its full time and then returns null.
    EXPECT_FALSE(queue.popFront(50));
    EXPECT_GE(clock.elapsed(), 45);
}

} // namespace
