// The printer thread against the stand-in printer and, for exact failure
// sequences, against a scripted in-memory transport behind a test factory.
#include "MemoryCom.h"
#include "TempDir.h"

#include "AppTestEnv.h"
#include "SingletonTestAccess.h"
#include "base/DataMgr.h"
#include "base/PathMgr.h"
#include "base/TextMgr.h"
#include "com/ComMgr.h"
#include "com/ComTiming.h"
#include "testsupport/StandInPrinter.h"

#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// Everything the manager emitted, in order, recorded on the emitting thread.
// The record outlives the recorder (the connections hold it), so a signal
// emitted after a test's end finds it still there.
class Recorder {
    // Written by the printer thread and read by the test, hence the mutex next to the list.
    struct Record {
        std::mutex mutex;
        QStringList events;
    };

public:
    explicit Recorder(ComMgr* mgr) : m_record(std::make_shared<Record>())
    {
        std::shared_ptr<Record> record = m_record;
        // Captures the shared pointer by value, so each connection keeps the record alive by
        // itself.
        auto add = [record](const QString& event) {
            std::lock_guard<std::mutex> lock(record->mutex);
            record->events << event;
        };
        // Connected without a receiver object, so the lambdas run directly inside the emit. The
        // list shows the order of emission, and the test needs no event loop.
        m_connections = {
            QObject::connect(mgr, &ComMgr::comErrored, [add](const QString& t) { add("comErrored:" + t); }),
            QObject::connect(mgr, &ComMgr::connectChanged, [add](bool on) { add(on ? "changed:1" : "changed:0"); }),
            QObject::connect(mgr, &ComMgr::connectDone, [add](bool ok) { add(ok ? "done:1" : "done:0"); }),
            QObject::connect(mgr, &ComMgr::connectErrored, [add](const QString& t) { add("errored:" + t); }),
            QObject::connect(mgr, &ComMgr::disconnectDone, [add] { add("disconnectDone"); }),
            QObject::connect(mgr, &ComMgr::extruderDistUpdated, [add](ComExtruderDist) { add("extruderDist"); }),
            QObject::connect(mgr, &ComMgr::infoUpdated, [add](ComInfo) { add("info"); }),
            QObject::connect(mgr, &ComMgr::posUpdated, [add](ComPos) { add("pos"); }),
            QObject::connect(mgr, &ComMgr::printInfoUpdated, [add](ComPrintInfo) { add("printInfo"); }),
            QObject::connect(mgr, &ComMgr::statusUpdated,
                             [add](ComStatus s) { add("status:" + QString::number(s.state)); }),
            QObject::connect(mgr, &ComMgr::tempUpdated, [add](ComTemp) { add("temp"); }),
        };
    }
    ~Recorder()
    {
        // The manager is shared by the cases, so without this it would go on recording for a
        // recorder that is gone.
        for (const QMetaObject::Connection& c : m_connections)
            QObject::disconnect(c);
    }
    QStringList events() const
    {
        // Returns a copy made under the lock, so the caller can search it while the printer thread
        // adds more.
        std::lock_guard<std::mutex> lock(m_record->mutex);
        return m_record->events;
    }
    bool has(const QString& event) const { return events().contains(event); }
    // Looks through everything recorded so far, so an event from an earlier connection ends the
    // wait at once. Cases that connect twice count the events instead.
    bool waitFor(const QString& event, int ms) const
    {
        QElapsedTimer clock;
        clock.start();
        while (!has(event)) {
            if (clock.elapsed() > ms)
                return false;
            QThread::msleep(5);
        }
        return true;
    }
    // The events without the status poll's records.
    QStringList withoutPolls() const
    {
        // The prefix test covers every status event, whatever state number follows it. Polls
        // arrive at times a test cannot foresee, so exact comparisons need them removed.
        QStringList out;
        for (const QString& e : events())
            if (!e.startsWith("status") && e != "temp" && e != "printInfo")
                out << e;
        return out;
    }

private:
    std::shared_ptr<Record> m_record;
    std::vector<QMetaObject::Connection> m_connections;
};

// A scripted printer in memory: answers every command line, or fails or
// throws on request. Used on the printer thread only, but for the flags.
class AutoCom : public MemoryCom {
public:
    AutoCom(std::string type, std::string folder) : MemoryCom(folder, true), m_type(std::move(type)) {}
    // Lets a test see that the manager really deleted its transport, not just forgot it.
    ~AutoCom() override { s_alive = false; }

    com::com_errno connect(int timeout, bool control) override
    {
        // Counts every attempt, failed ones too. The first one is never refused here, so a case
        // can get through the set-up and have only the later reconnects fail.
        ++s_connects;
        if (s_connects > 1 && s_failReconnects)
            return com::COM_TIMEOUT;
        return MemoryCom::connect(timeout, control);
    }
    com::com_errno com_write(const char* data, int length, int& written, int timeout) override
    {
        const std::string line(data, static_cast<size_t>(length));
        // Checked before the failure flag, so throwing wins if both are set. Neither path reaches
        // the base class or queues an answer.
        if (s_throw)
            throw std::runtime_error("It's not enough disk space");
        if (s_failing) {
            ++s_failures;
            return com::COM_TIMEOUT;
        }
        com::com_errno rc = MemoryCom::com_write(data, length, written, timeout);
        // Cuts the command word out of the line. For ~M119 followed by a carriage return the
        // search finds index 5, so four characters from index 1 give M119.
        const std::string word = line.substr(1, line.find_first_of(" \r") - 1);
        {
            std::lock_guard<std::mutex> lock(s_mutex);
            // Counted only for commands that get an answer; failed writes go into s_failures
            // instead.
            ++s_counts[word];
        }
        // An answer starts with this echo and ends with ok. Commands without a branch below get
        // just these two lines, while the queries of the connection check need their data lines to
        // pass.
        std::vector<std::string> lines = {"CMD " + word + " Received."};
        if (word == "M650")
            lines.push_back("X: 1 Y: 2");
        else if (word == "M115")
            lines.insert(lines.end(), {"Machine Type: " + m_type, "X: 10 Y: 10 Z: 10", "Tool Count: 1"});
        else if (word == "M114")
            lines.push_back("X:0 Y:0 Z:1 A:0 B:0");
        else if (word == "M27")
            lines.push_back("SD printing byte 10/100");
        else if (word == "M119")
            lines.insert(lines.end(), {"MachineStatus: READY", "MoveMode: READY", "Status: S:0 L:0 J:0 F:0"});
        else if (word == "M105")
            lines.push_back("T0:25/0 T1:0/0 B:30/0");
        lines.push_back("ok");
        // Queued before the write returns, so the answer is there when the transport starts to
        // read.
        reply(lines);
        return rc;
    }

    static int count(const std::string& word)
    {
        // The map is filled on the printer thread, so reading it needs the same lock. A word never
        // seen gives 0, because operator[] creates the entry.
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_counts[word];
    }

    // Static, because the manager creates and deletes the transport on its own thread and a test
    // never holds the object. The flags and counters are atomic since both threads use them.
    static std::atomic<bool> s_failing;
    static std::atomic<bool> s_throw;
    static std::atomic<bool> s_failReconnects;
    static std::atomic<bool> s_alive;
    static std::atomic<int> s_connects;
    static std::atomic<int> s_failures;
    static std::mutex s_mutex;
    static std::map<std::string, int> s_counts;

    // Every case starts with a printer that neither fails nor has counted.
    static void reset()
    {
        s_failing = false;
        s_throw = false;
        s_failReconnects = false;
        s_alive = false;
        s_connects = 0;
        s_failures = 0;
        std::lock_guard<std::mutex> lock(s_mutex);
        s_counts.clear();
    }

private:
    std::string m_type;
};

std::atomic<bool> AutoCom::s_failing{false};
std::atomic<bool> AutoCom::s_throw{false};
std::atomic<bool> AutoCom::s_failReconnects{false};
std::atomic<bool> AutoCom::s_alive{false};
std::atomic<int> AutoCom::s_connects{0};
std::atomic<int> AutoCom::s_failures{0};
std::mutex AutoCom::s_mutex;
std::map<std::string, int> AutoCom::s_counts;

// A command whose result code is chosen, optionally held until released.
class Scripted : public ComCmd {
public:
    // The code goes straight into the result, so a test decides what disposeRet sees without any
    // traffic to a printer.
    Scripted(int code, std::function<void()> run = {}) : m_run(std::move(run)) { m_ret.err = code; }
    ComRet* exec(com::Com*) override
    {
        // Runs on the printer thread, so a callback that does not return holds the whole command
        // loop.
        if (m_run)
            m_run();
        return &m_ret;
    }

private:
    ComRet m_ret;
    std::function<void()> m_run;
};

std::string knownType()
{
    // Taken from the loaded table, so the connection check accepts a printer that reports it.
    return DataMgr::inst()->machines.first().typeName;
}

// The manager is a singleton that outlives a case. Each case therefore starts from reset counters
// and normal timing, and must leave the manager disconnected or its thread ended.
class ComMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::ensureCoreApp();
        TextMgr::inst();
        DataMgr::inst();
        com::ComTiming& t = com::timing();
        // Shortens delays of the transport layer, which would otherwise dominate the running time.
        t.closingDelayMs = 1;
        t.reconnectDelayMs = 50;
        t.resendDelayMs = 50;
        AutoCom::reset();
        ComMgr::s_pauseStepMs = kPauseStepMs;
    }
    void TearDown() override
    {
        // Back to real transports, so a case that does not call useAutoCom connects to its own
        // printer over TCP.
        ComMgr::setFactory({});
        ComMgr::s_pauseStepMs = kPauseStepMs;
        // A case that ended the manager's thread leaves the next case a new
        // manager, as the next start of the program would.
        if (ComMgr::inst()->isFinished())
            SingletonTestAccess<ComMgr>::destroy();
    }

    // The manager's own pause step, which some cases shorten.
    static constexpr int kPauseStepMs = 250;

    // Transports made by the manager are scripted ones.
    void useAutoCom(bool usb, std::string type = knownType())
    {
        m_usb = usb;
        // The type is captured by value because the factory is called later, on the printer
        // thread. The flag is raised here and lowered by the destructor, so it follows the life of
        // one transport.
        ComMgr::setFactory([type](bool, const com::usb_dev&, const std::string&, uint16_t, const std::string& folder) {
            AutoCom::s_alive = true;
            return new AutoCom(type, folder);
        });
    }
    bool connectManager()
    {
        // The scripted factory ignores the device, address and port, so any values do. What
        // matters is which overload is called, since that decides how the loop treats failures.
        ComMgr* mgr = ComMgr::inst();
        if (m_usb) {
            com::usb_dev device{};
            return mgr->connect(device);
        }
        return mgr->connect("127.0.0.1", 1);
    }
    // Checks the condition before the time, so a condition that is already true succeeds even with
    // a limit of zero.
    static bool waitUntil(const std::function<bool()>& done, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms)
                return false;
            QThread::msleep(2);
        }
        return true;
    }

    bool m_usb = false;
};

TEST_F(ComMgrTest, SuccessfulConnectSignalsTheCheckThenDoneThenChanged)
{
    lumitest::StandInPrinter printer;
    ASSERT_TRUE(printer.start());
    printer.setMachineType(knownType());
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    EXPECT_FALSE(mgr->isConnect());
    ASSERT_TRUE(mgr->connect("127.0.0.1", printer.port()));
    ASSERT_TRUE(recorder.waitFor("changed:1", 5000));
    // The six checks in the order connectInit runs them, then the outcome and the change of state.
    // Only the first eight events are compared, since polls may follow at any moment.
    const QStringList expected = {"extruderDist", "info", "pos", "printInfo", "status:0", "temp", "done:1", "changed:1"};
    EXPECT_EQ(recorder.events().mid(0, 8), expected);
    EXPECT_TRUE(mgr->isConnect());
    com::usb_dev device;
    // The connection is over TCP, so the answer is false although a printer is connected.
    EXPECT_FALSE(mgr->isConnectUsb(device));
    EXPECT_FALSE(mgr->connect("127.0.0.1", printer.port()));  // already connected
    // Transports log into the application's temporary folder.
    EXPECT_FALSE(QDir(PathMgr::inst()->tempDir()).entryList({"libcom-*.log"}).isEmpty());

    ASSERT_TRUE(mgr->disconnect());
    ASSERT_TRUE(recorder.waitFor("changed:0", 3000));
    // Looks only at what follows the requested end: the transport is closed first, then the two
    // signals come in this order.
    const QStringList tail = recorder.withoutPolls().mid(recorder.withoutPolls().indexOf("disconnectDone"));
    EXPECT_EQ(tail, (QStringList{"disconnectDone", "changed:0"}));
    EXPECT_FALSE(mgr->isConnect());
    // The transport is already gone, so a second request has nothing to end.
    EXPECT_FALSE(mgr->disconnect());
    EXPECT_TRUE(printer.waitForCommand("~M602", 1000));
}

TEST_F(ComMgrTest, UnknownMachineTypeIsRefused)
{
    lumitest::StandInPrinter printer;
    ASSERT_TRUE(printer.start());
    printer.setMachineType("No such printer");
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    ASSERT_TRUE(mgr->connect("127.0.0.1", printer.port()));
    ASSERT_TRUE(recorder.waitFor("done:0", 5000));
    // Leaves time for events that should not come, such as a connectChanged after a failed set-up.
    QThread::msleep(100);
    // The extruder distance is read before the info query fails, so it is the only value
    // signalled. The remaining checks do not run.
    EXPECT_EQ(recorder.events(), (QStringList{"extruderDist", "done:0"}));
    EXPECT_FALSE(mgr->isConnect());
    EXPECT_TRUE(printer.waitForCommand("~M602", 1000));  // released and closed
}

TEST_F(ComMgrTest, ConnectDuringSetUpWaitsForIt)
{
    lumitest::StandInPrinter printer;
    ASSERT_TRUE(printer.start());
    printer.setMachineType(knownType());
    lumitest::StandInPrinter::Faults slow;
    slow.replyDelayMs = 60;  // the set-up takes about half a second
    printer.setFaults(slow);
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    ASSERT_TRUE(mgr->connect("127.0.0.1", printer.port()));
    // Seeing this command proves that the set-up has begun and that initCom holds the mutex. The
    // second connect then blocks until the set-up ends and is refused because the transport is in
    // place.
    ASSERT_TRUE(printer.waitForCommand("~M601", 2000));
    EXPECT_FALSE(mgr->connect("127.0.0.1", printer.port()));
    // The request waited for the set-up: the transport is in place now. (How
    // long it waited depends on where in the set-up the first command was
    // seen, so no time is checked.)
    EXPECT_TRUE(mgr->isConnect());
    // connectDone follows the set-up's end, so it may come just after.
    EXPECT_TRUE(recorder.waitFor("done:1", 2000));
    mgr->disconnect();
    ASSERT_TRUE(recorder.waitFor("changed:0", 3000));
}

TEST_F(ComMgrTest, QueueIsServedByPriorityThenArrival)
{
    useAutoCom(false);
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    ASSERT_TRUE(connectManager());
    ASSERT_TRUE(recorder.waitFor("changed:1", 3000));
    std::atomic<bool> release{false};
    std::atomic<bool> holding{false};
    std::mutex orderMutex;
    std::vector<int> order;
    // This command occupies the printer thread until it is released, so that the four below can
    // gather in the queue. Without it the first ones could be served before the others arrive.
    ASSERT_TRUE(mgr->putCmd(new Scripted(0, [&] {
        holding = true;
        while (!release)
            QThread::msleep(1);
    }), 0, false));
    // Only when the holder is really running is it certain that nothing else will be taken from
    // the queue.
    ASSERT_TRUE(waitUntil([&] { return holding.load(); }, 2000));
    int tag = 0;
    for (int priority : {5, 3, 5, 3}) {
        // Copied for each command, because tag has moved on by the time the command runs.
        const int mine = tag++;
        ASSERT_TRUE(mgr->putCmd(new Scripted(0, [&, mine] {
            std::lock_guard<std::mutex> lock(orderMutex);
            order.push_back(mine);
        }), priority, false));
    }
    release = true;
    // The limit is generous since each pop may wait up to 250 ms and status polls may run in
    // between.
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard<std::mutex> lock(orderMutex);
        return order.size() == 4;
    }, 5000));
    // The priorities 5, 3, 5, 3 belong to tags 0 to 3: the threes come first as 1 and 3, then the
    // fives as 0 and 2.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 2}));
    mgr->disconnect();
    // Waiting for the end matters beyond the check: queued callbacks refer to local variables, and
    // the queue is cleared before this signal.
    ASSERT_TRUE(recorder.waitFor("changed:0", 3000));
}

TEST_F(ComMgrTest, StatusIsPolledAtMostOnceASecond)
{
    useAutoCom(false);
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    ASSERT_TRUE(connectManager());
    ASSERT_TRUE(recorder.waitFor("changed:1", 3000));
    // The connection check has already sent one status request, which must not count as a poll.
    const int before = AutoCom::count("M119");
    QThread::msleep(2600);
    const int polls = AutoCom::count("M119") - before;
    EXPECT_GE(polls, 1);
    // Polls are at least a second apart, so no more than three fit into 2.6 s, for example at 0, 1
    // and 2 s.
    EXPECT_LE(polls, 3);
    // The one subtracted is the temperature request of the connection check.
    EXPECT_LE(AutoCom::count("M105") - 1, 3);
    mgr->disconnect();
    ASSERT_TRUE(recorder.waitFor("changed:0", 3000));
}

TEST_F(ComMgrTest, FourUsbFailuresAbandonTheConnection)
{
    useAutoCom(true);
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    ASSERT_TRUE(connectManager());
    ASSERT_TRUE(recorder.waitFor("changed:1", 3000));
    com::usb_dev device;
    EXPECT_TRUE(mgr->isConnectUsb(device));
    // Switched on only after the set-up, so the failing commands are the status polls.
    AutoCom::s_failing = true;
    ASSERT_TRUE(recorder.waitFor("changed:0", 8000));
    // The counter counts failed writes, not commands, and closing the transport may add more, so
    // only a lower bound is checked.
    EXPECT_EQ(AutoCom::s_failures.load() >= 4, true);
    const QStringList events = recorder.withoutPolls();
    // The error comes before the change of state. Giving up is not a requested disconnect, so
    // disconnectDone must be absent.
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"errored:Network error!", "changed:0"}));
    EXPECT_FALSE(recorder.has("disconnectDone"));
    EXPECT_FALSE(mgr->isConnect());
    // The transport must be deleted even though the printer no longer answers while it is being
    // closed.
    EXPECT_FALSE(AutoCom::s_alive.load());
    AutoCom::s_failing = false;
}

TEST_F(ComMgrTest, TcpReconnectsFiveTimesThenGivesUp)
{
    // Twelve steps of 10 ms make each pause 120 ms instead of 3 s; five of them run in this case.
    ComMgr::s_pauseStepMs = 10;
    useAutoCom(false);
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    ASSERT_TRUE(connectManager());
    ASSERT_TRUE(recorder.waitFor("changed:1", 3000));
    AutoCom::s_failing = true;
    AutoCom::s_failReconnects = true;
    ASSERT_TRUE(recorder.waitFor("changed:0", 20000));
    // One connect from the set-up and five reconnects. Each failed reconnect is itself a failure
    // and leads to the next, until the fifth leaves the loop with the network error.
    EXPECT_EQ(AutoCom::s_connects.load(), 1 + 5);
    EXPECT_TRUE(recorder.has("errored:Network error!"));
    EXPECT_FALSE(recorder.has("disconnectDone"));
    AutoCom::s_failing = false;
    AutoCom::s_failReconnects = false;
}

TEST_F(ComMgrTest, SuccessfulReconnectResetsTheCounts)
{
    ComMgr::s_pauseStepMs = 10;
    useAutoCom(false);
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    ASSERT_TRUE(connectManager());
    ASSERT_TRUE(recorder.waitFor("changed:1", 3000));
    AutoCom::s_failing = true;
    // After four failures in a row the loop has a reconnect to try, and the transport answers
    // again by the time the pause is over.
    ASSERT_TRUE(waitUntil([] { return AutoCom::s_failures >= 4; }, 8000));
    AutoCom::s_failing = false;  // the reconnect and what follows succeed
    ASSERT_TRUE(waitUntil([] { return AutoCom::s_connects >= 2; }, 5000));
    // Longer than the one-second poll interval, so new polls run over the reopened transport
    // before the state is checked.
    QThread::msleep(1500);
    EXPECT_TRUE(mgr->isConnect());
    EXPECT_FALSE(recorder.has("errored:Network error!"));
    mgr->disconnect();
    ASSERT_TRUE(recorder.waitFor("changed:0", 3000));
}

TEST_F(ComMgrTest, CancelledResultResetsTheFailureCountSilently)
{
    useAutoCom(true);
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    ASSERT_TRUE(connectManager());
    ASSERT_TRUE(recorder.waitFor("changed:1", 3000));
    std::atomic<bool> release{false};
    // Holds the printer thread so that the seven results below are queued together.
    ASSERT_TRUE(mgr->putCmd(new Scripted(0, [&] {
        while (!release)
            QThread::msleep(1);
    }), 0, false));
    std::atomic<int> ran{0};
    // Three failures, the cancelled result 15, then three more. Without the reset the next failure
    // would be the fourth in a row and end the USB connection. Priority 1 keeps them ahead of the
    // polls, whose success would reset the count as well.
    for (int code : {1, 1, 1, 15, 1, 1, 1})
        ASSERT_TRUE(mgr->putCmd(new Scripted(code, [&] { ++ran; }), 1, false));
    const int signalsBefore = recorder.events().size();
    release = true;
    ASSERT_TRUE(waitUntil([&] { return ran == 7; }, 3000));
    QThread::msleep(100);
    EXPECT_TRUE(mgr->isConnect());
    EXPECT_FALSE(recorder.has("errored:Network error!"));
    // Polls may still signal in this stretch, but none of the seven results may, the cancelled one
    // included.
    for (const QString& e : recorder.events().mid(signalsBefore))
        EXPECT_TRUE(e.startsWith("status") || e == "temp" || e == "printInfo") << e.toStdString();
    mgr->disconnect();
    ASSERT_TRUE(recorder.waitFor("changed:0", 3000));
}

TEST_F(ComMgrTest, RefusedStartPrintReportsBeforePutCmdReturns)
{
    ComMgr* mgr = ComMgr::inst();
    auto* cmd = new ComStartPrint("/tmp/none.dat", nullptr, nullptr);
    QStringList events;
    // Connected before putCmd, because the command is deleted inside that call and must not be
    // touched afterwards.
    QObject::connect(cmd, &ComStartPrint::execErrored, [&](const QString& t) { events << "errored:" + t; });
    QObject::connect(cmd, &ComStartPrint::execStoped, [&] { events << "stopped"; });
    EXPECT_FALSE(mgr->putCmd(cmd, 3, false));
    // The list is complete as soon as putCmd returns: the destructor emits on this thread. There
    // is no stop signal, since exec never ran.
    EXPECT_EQ(events, QStringList{"errored:" + TextMgr::text(TxtSomethingWentWrongDuring378)});
    mgr->abortStartPrint();  // nothing connected: nothing happens
    // Type 8 has no firmware name, so the result is 1 whether or not a printer is attached.
    EXPECT_EQ(mgr->updateFirmware("/tmp/none.bin", 8, nullptr, nullptr), 1);
}

TEST_F(ComMgrTest, ExceptionInTheLoopClosesTheTransportAndClearsTheQueue)
{
    useAutoCom(false);
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    ASSERT_TRUE(connectManager());
    ASSERT_TRUE(recorder.waitFor("changed:1", 3000));
    // The next poll throws out of its write. The exception passes through cmdLoop to runCom, which
    // cleans up and rethrows it to run().
    AutoCom::s_throw = true;
    ASSERT_TRUE(recorder.waitFor("comErrored:It's not enough disk space", 5000));
    const QStringList events = recorder.withoutPolls();
    // The clean-up in runCom signals the change before run() reports the text, so the error comes
    // last.
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"changed:0", "comErrored:It's not enough disk space"}));
    EXPECT_FALSE(mgr->isConnect());
    EXPECT_FALSE(AutoCom::s_alive.load());
    AutoCom::s_throw = false;
    // The thread waits for the next request and serves it.
    ASSERT_TRUE(connectManager());
    // Counts instead of using waitFor, because the record still holds the event of the first
    // connection.
    ASSERT_TRUE(waitUntil([&] { return recorder.events().count("changed:1") == 2; }, 3000));
    mgr->disconnect();
    ASSERT_TRUE(waitUntil([&] { return recorder.events().count("changed:0") == 2; }, 3000));
}

TEST_F(ComMgrTest, UploadBlocksTheLoopAndShowsThePrinterBusy)
{
    lumitest::StandInPrinter printer;
    ASSERT_TRUE(printer.start());
    printer.setMachineType(knownType());
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    ASSERT_TRUE(mgr->connect("127.0.0.1", printer.port()));
    ASSERT_TRUE(recorder.waitFor("changed:1", 5000));
    TempDir dir;
    // Eight MiB keep the upload going long enough for the steps below to happen while it runs.
    const std::string local = dir.write("big.dat", pattern_bytes(8 * 1024 * 1024));
    auto* cmd = new ComStartPrint(QString::fromStdString(local), nullptr, nullptr);
    std::atomic<bool> stopped{false};
    QObject::connect(cmd, &ComStartPrint::execStoped, [&] { stopped = true; });
    ASSERT_TRUE(mgr->putCmd(cmd, 3, false));
    // More than two blocks have arrived, so the upload is under way and the loop is blocked in
    // exec.
    ASSERT_TRUE(waitUntil([&] { return printer.blocks().size() > 2; }, 5000));
    // The idle printer reported state 0 in the set-up; the 1 is sent by the loop just before it
    // starts the command.
    EXPECT_TRUE(recorder.has("status:1"));  // busy while the upload runs
    // Accepted at once, but the loop looks at the request only when exec has returned.
    ASSERT_TRUE(mgr->disconnect());
    ASSERT_TRUE(recorder.waitFor("disconnectDone", 20000));
    EXPECT_TRUE(stopped.load());  // the disconnect took effect after the upload
    // The complete size shows that the disconnect did not cut the upload short.
    EXPECT_EQ(printer.files()["0:/user/big.dat"].size(), 8u * 1024 * 1024);
}

TEST_F(ComMgrTest, DisconnectDuringAReconnectPauseTakesEffectWithinAQuarterSecond)
{
    ComMgr::s_pauseStepMs = 250;
    useAutoCom(false);
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    ASSERT_TRUE(connectManager());
    ASSERT_TRUE(recorder.waitFor("changed:1", 3000));
    AutoCom::s_failing = true;
    // The fourth failure puts the loop into its pause of 12 steps of 250 ms.
    ASSERT_TRUE(waitUntil([] { return AutoCom::s_failures >= 4; }, 8000));
    QThread::msleep(300);  // inside the 3 s pause
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(mgr->disconnect());
    // The request is noticed between two steps, and the end counts as requested although the
    // printer was failing.
    ASSERT_TRUE(recorder.waitFor("disconnectDone", 2000));
    // Well within the 3 s pause: one 250 ms step, with room for a loaded machine.
    EXPECT_LT(clock.elapsed(), 750);
    AutoCom::s_failing = false;
}

TEST_F(ComMgrTest, ExitClosesTheConnectionAndEndsTheThread)
{
    useAutoCom(false);
    ComMgr* mgr = ComMgr::inst();
    Recorder recorder(mgr);
    ASSERT_TRUE(connectManager());
    ASSERT_TRUE(recorder.waitFor("changed:1", 3000));
    // The manager holds a transport, so the update is refused before it opens a second one.
    EXPECT_EQ(mgr->updateFirmware("/tmp/none.bin", 2, nullptr, nullptr), 1);  // refused while connected
    QElapsedTimer clock;
    clock.start();
    // The limit applies to the wait only. The thread may need longer to close the connection, so
    // its end is awaited separately below.
    mgr->exit(100);
    EXPECT_LT(clock.elapsed(), 1000);  // waits at most 100 ms, plus scheduling
    ASSERT_TRUE(waitUntil([&] { return mgr->isFinished(); }, 2000));
    const QStringList events = recorder.withoutPolls();
    // exit() ends the loop through the disconnect request, so the signals are those of an ordinary
    // disconnect. TearDown then finds the thread finished and removes the manager.
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"disconnectDone", "changed:0"}));
}

} // namespace
