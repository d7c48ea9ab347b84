// The print job on the task thread against the stand-in printer on
// 127.0.0.1, with the printer layer's waits shortened: refusal without a
// printer, a finished upload with its progress texts, a cancel, a full card,
// a refused file name and a command dropped from the queue.
#include "TaskTestJob.h"

#include "base/DataMgr.h"
#include "back/facade/TaskMgr.h"
#include "back/printing/TaskStartPrint.h"
#include "base/TextMgr.h"

#include "com/ComCmd.h"
#include "com/ComMgr.h"
#include "com/ComTiming.h"
#include "testsupport/StandInPrinter.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <string>
#include <vector>

using tasktest::Recorder;
using tasktest::ScriptJob;

namespace {

// Atomic because the probe raises it on the task thread while the test reads it on the GUI thread.
std::atomic<int> g_probeRuns{0};

std::string text(TextId id) { return TextMgr::text(id).toStdString(); }

// Multiplying by 131, an odd number, runs through all 256 byte values before repeating, and i /
// 4096 shifts each 4096-byte block by one. Block 0 starts with 0 and block 1 with 1, so a lost or
// swapped neighbouring block changes the content. The pattern repeats after 256 blocks.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 4096) & 0xFF);
    return bytes;
}

// Compares only the start, because a command line may go on after the part a test cares about. A
// line shorter than the prefix doesn't match.
bool startsWithAny(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (const std::string& l : lines)
        if (l.compare(0, prefix.size(), prefix) == 0)
            return true;
    return false;
}

class TaskStartPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tasktest::initTaskThread();
        DataMgr::inst();
        // These waits are process-wide settings, not members of the fixture, so the short values
        // stay in force for later tests too.
        com::ComTiming& t = com::timing();
        t.closingDelayMs = 1;
        t.reconnectDelayMs = 50;
        t.resendDelayMs = 50;
        ComMgr::s_pauseStepMs = 10;
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        ComMgr* mgr = ComMgr::inst();
        // disconnect() only asks for the end of the connection. Waiting until it is really gone
        // lets the next test start without a printer, which NoPrinterFailsAtOnceWithoutAnEventLoop
        // depends on.
        if (mgr->isConnect() && mgr->disconnect()) {
            EXPECT_TRUE(lumitest::waitFor([mgr] { return !mgr->isConnect(); }));
        }
        lumitest::StandInPrinter::Faults none;
        printer.setFaults(none);
    }
    void connectPrinter()
    {
        ASSERT_TRUE(printer.start());
        printer.setMachineType(DataMgr::inst()->machines.first().typeName);
        ComMgr* mgr = ComMgr::inst();
        ASSERT_TRUE(mgr->connect("127.0.0.1", printer.port()));
        // connect() returning true doesn't mean the link is up yet, so jobs may start only after
        // this wait.
        ASSERT_TRUE(lumitest::waitFor([mgr] { return mgr->isConnect(); }));
    }
    // The file is closed when f goes out of scope, so the bytes are flushed before the caller uses
    // the path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return path;
    }
    // Slow acknowledgements make an upload of this many blocks last a while.
    void slowAcks(int ms)
    {
        // Starts from a fresh Faults, so any fault set earlier is dropped and only the delay
        // applies.
        lumitest::StandInPrinter::Faults f;
        f.ackDelayMs = ms;
        printer.setFaults(f);
    }
    std::vector<std::string> runJob(TaskStartPrint& job)
    {
        // stopped() looks at the last event, so a "stoped" left by an earlier job would end the
        // wait at once. Returning only after the stop also keeps a job on the caller's stack alive
        // while the task thread uses it. On a timeout the events so far are returned.
        rec.events.clear();
        EXPECT_TRUE(TaskMgr::inst()->doTask(&job));
        EXPECT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
        return rec.events;
    }

    // Members are destroyed after TearDown(), so the printer is still there while the connection
    // closes.
    lumitest::StandInPrinter printer;
    QTemporaryDir dir;
    Recorder rec;
};

} // namespace

TEST_F(TaskStartPrintTest, ProgressTexts)
{
    const QString head = TextMgr::text(TxtStreamingPrintingFile);
    // A decimal comma locale must not change the speed text.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case { float speed; QString text; };
    // Only a speed above zero is shown, with one decimal: 0.04 still gives "0.0KB/S" and 2048.96
    // rounds to "2049.0KB/S" without changing the unit. Zero and negative speeds leave the head
    // and its trailing space.
    const Case cases[] = {{12.34f, head + " (12.3KB/S)"}, {0.0f, head + " "}, {-1.0f, head + " "},
                          {0.04f, head + " (0.0KB/S)"}, {2048.96f, head + " (2049.0KB/S)"}};
    TaskStartPrint job;
    EXPECT_TRUE(job.canAbort());
    EXPECT_EQ(job.description(), head + " ");
    QSignalSpy updates(&job, &TaskBase::updated);
    for (const Case& c : cases) {
        // Called directly on this thread, so the signal reaches the spy before the call returns.
        // takeFirst() below empties the spy, which keeps the expected count at 1 in each round.
        TaskStartPrint::updateCall(37, c.speed, &job);
        ASSERT_EQ(updates.count(), 1);
        const TaskStatus s = updates.takeFirst().at(0).value<TaskStatus>();
        EXPECT_EQ(s.progress, 37);
        EXPECT_EQ(s.text, c.text) << c.speed;
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(TaskStartPrintTest, NoPrinterFailsAtOnceWithoutAnEventLoop)
{
    // An event waiting on the task thread runs only when some event loop
    // runs there.
    QObject* probe = new QObject;  // left to the process: its event may run later
    probe->moveToThread(TaskMgr::inst());
    QMetaObject::invokeMethod(probe, [] { ++g_probeRuns; }, Qt::QueuedConnection);

    TaskStartPrint job;
    job.setFile(writeFile("part.jxs", pattern(100)));
    EXPECT_EQ(runJob(job),
              (std::vector<std::string>{"started", "errored 10 " + text(TxtSomethingWentWrongDuring378), "stoped"}));
    // Still zero after the job's end: the job failed without entering an event loop on the task
    // thread, which would have delivered the waiting probe.
    EXPECT_EQ(g_probeRuns.load(), 0);
    job.abort();  // nothing connected: nothing happens
}

TEST_F(TaskStartPrintTest, UploadFinishesWithProgressAndTheFileArrivesWhole)
{
    connectPrinter();
    slowAcks(3);
    // 300 full blocks and a tail of 123 bytes, 1228923 in all, so a short last block is covered
    // too. The delayed acknowledgements stretch the upload enough for speed reports to come in.
    const QByteArray bytes = pattern(300 * 4096 + 123);
    TaskStartPrint job;
    job.setFile(writeFile("cube print.jxs", bytes));
    QSignalSpy updates(TaskMgr::inst(), &TaskMgr::taskUpdated);
    EXPECT_EQ(runJob(job), (std::vector<std::string>{"started", "finished", "stoped"}));
    EXPECT_EQ(printer.files()["0:/user/cube print.jxs"], bytes.toStdString());
    EXPECT_TRUE(startsWithAny(printer.commands(), "~M23 0:/user/cube print.jxs"));

    const QString head = TextMgr::text(TxtStreamingPrintingFile) + " ";
    // The head is escaped because it is translated text and may hold characters special to a
    // regular expression. An update that doesn't match must be exactly the head, so a malformed
    // speed fails the test.
    const QRegularExpression speed("^" + QRegularExpression::escape(head) + "\\(\\d+\\.\\dKB/S\\)$");
    ASSERT_GE(updates.count(), 3) << "start, at least one report on the way, end";
    int withSpeed = 0;
    for (const QList<QVariant>& u : updates) {
        EXPECT_EQ(u.at(0).value<TaskBase*>(), &job);
        const TaskStatus s = u.at(1).value<TaskStatus>();
        if (speed.match(s.text).hasMatch())
            ++withSpeed;
        else
            EXPECT_EQ(s.text, head);
    }
    EXPECT_GE(withSpeed, 1);
    EXPECT_EQ(updates.first().at(1).value<TaskStatus>().progress, 0);
    EXPECT_EQ(updates.last().at(1).value<TaskStatus>().progress, 100);
    EXPECT_EQ(updates.last().at(1).value<TaskStatus>().text, head);
}

TEST_F(TaskStartPrintTest, CancelledUploadIsAbortedAndNeverStarted)
{
    connectPrinter();
    slowAcks(5);
    TaskStartPrint job;
    // With 2000 blocks and 5 ms per acknowledgement, the upload is far from done when the abort
    // comes after the sixth block.
    job.setFile(writeFile("long.jxs", pattern(2000 * 4096)));
    rec.events.clear();
    TaskMgr* mgr = TaskMgr::inst();
    ASSERT_TRUE(mgr->doTask(&job));
    ASSERT_TRUE(lumitest::waitFor([&] { return printer.blocks().size() > 5; }));
    ASSERT_TRUE(mgr->canAbortTask());
    mgr->abortTask();
    ASSERT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"started", "aborted", "stoped"}));
    // A cancelled upload is still closed with M29, but the M23 that follows a complete one must
    // not be sent.
    EXPECT_TRUE(startsWithAny(printer.commands(), "~M29"));
    EXPECT_FALSE(startsWithAny(printer.commands(), "~M23"));
    EXPECT_LT(printer.blocks().size(), 2000u);
}

TEST_F(TaskStartPrintTest, PrinterFailuresAreErrorTenWithTheCommandsText)
{
    connectPrinter();
    struct Case { const char* what; bool fullCard; QString name; std::string text; };
    const std::vector<Case> cases = {
        {"full card", true, "part.jxs", text(TxtPrinterSTFCard)},
        // The name goes into the command lines: the command layer refuses it.
        {"control character in the name", false, "two\nlines.jxs", text(TxtSomethingWentWrongDuring378)},
    };
    for (const Case& c : cases) {
        lumitest::StandInPrinter::Faults f;
        f.outOfSpace = c.fullCard;
        printer.setFaults(f);
        TaskStartPrint job;
        job.setFile(writeFile(c.name, pattern(5000)));
        EXPECT_EQ(runJob(job), (std::vector<std::string>{"started", "errored 10 " + c.text, "stoped"})) << c.what;
        EXPECT_TRUE(printer.files().empty()) << c.what;
    }
    // The line break would split the upload command in two, "~M28 5000 0:/user/two" and
    // "lines.jxs". Neither half may reach the printer.
    EXPECT_FALSE(startsWithAny(printer.commands(), "~M28 5000 0:/user/two"));
    EXPECT_FALSE(startsWithAny(printer.commands(), "lines.jxs"));
    EXPECT_FALSE(startsWithAny(printer.commands(), "~M23"));
}

TEST_F(TaskStartPrintTest, CommandDroppedFromTheQueueEndsTheJob)
{
    connectPrinter();
    slowAcks(3);
    // A long upload holds the printer thread; the job's command waits behind it.
    const QByteArray first = pattern(400 * 4096);
    auto* ahead = new ComStartPrint(writeFile("ahead.jxs", first), nullptr, nullptr);
    ComMgr* mgr = ComMgr::inst();
    ASSERT_TRUE(mgr->putCmd(ahead, 3, false));
    // Blocks arriving prove that the printer thread is busy with the first upload before the job
    // queues its command.
    ASSERT_TRUE(lumitest::waitFor([&] { return printer.blocks().size() > 2; }));

    QSignalSpy updates(TaskMgr::inst(), &TaskMgr::taskUpdated);
    TaskStartPrint job;
    job.setFile(writeFile("behind.jxs", pattern(4096)));
    rec.events.clear();
    ASSERT_TRUE(TaskMgr::inst()->doTask(&job));
    ASSERT_TRUE(lumitest::waitFor([&] { return updates.count() >= 1; }));  // about to queue
    // No signal tells when the command is in the queue, so this is a fixed pause. It is short
    // against the 400 delayed blocks ahead, so the first upload is still running afterwards.
    QTest::qWait(100);
    // Takes effect after the running upload; the queue is cleared then.
    ASSERT_TRUE(mgr->disconnect());
    ASSERT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"started", "errored 10 " + text(TxtSomethingWentWrongDuring378), "stoped"}));
    // The running upload arrives whole despite the disconnect request; only the waiting command is
    // dropped.
    EXPECT_EQ(printer.files()["0:/user/ahead.jxs"], first.toStdString());
    EXPECT_EQ(printer.files().count("0:/user/behind.jxs"), 0u);

    // The task thread takes the next job at once.
    ScriptJob next;
    rec.events.clear();
    ASSERT_TRUE(TaskMgr::inst()->doTask(&next));
    ASSERT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"started", "finished", "stoped"}));
}
