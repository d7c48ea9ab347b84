// The task thread: signal order, error codes and texts, refusals, progress
// from the task thread and from a foreign thread, and the thread's end.
#include "TaskTestJob.h"

#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <new>
#include <stdexcept>
#include <thread>

using tasktest::Recorder;
using tasktest::ScriptJob;

namespace {

// Runs one job to its end and answers what the GUI thread saw.
std::vector<std::string> runJob(ScriptJob& job, Recorder& rec)
{
    // The recorder serves several jobs. Events left from the one before would end up in the
    // comparison, and their "stoped" could end the wait at once.
    rec.events.clear();
    EXPECT_TRUE(TaskMgr::inst()->doTask(&job));
    EXPECT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
    return rec.events;
}

// The exit cases end the one task thread: the next case gets a new one.
struct RenewTaskThreadAtEnd {
    // A destructor also runs when an ASSERT leaves the test early. Declared first in a test, the
    // object is destroyed last, after the job and the recorder.
    ~RenewTaskThreadAtEnd() { tasktest::renewTaskThread(); }
};

} // namespace

TEST(TaskMgr, SignalOrderCodesAndTexts)
{
    tasktest::initTaskThread();
    Recorder rec;
    const std::string oom = TextMgr::text(TxtOutMemoryHaveTry).toStdString();
    const std::string unknown = TextMgr::text(TxtUnknownError).toStdString();
    struct Case {
        const char* what;
        std::function<void(ScriptJob&)> script;
        std::vector<std::string> events;
    };
    // The codes 1 to 3 come from exceptions: 3 for bad_alloc, 2 for another std::exception, 1 for
    // anything else. The job's own failures bring their own code. The order of the rows matters:
    // the plain job after the throwing ones shows that the thread survived them and kept no error.
    const std::vector<Case> cases = {
        {"plain", [](ScriptJob&) {}, {"started", "finished", "stoped"}},
        {"two errors, the second wins",
         [](ScriptJob& j) {
             // fail() only notes the error and the script goes on. One event is sent at the end,
             // so the second note replaces the first.
             j.fail(4, "first");
             j.fail(5, "second");
         },
         {"started", "errored 5 second", "stoped"}},
        {"aborted then errored",
         [](ScriptJob& j) {
             // An abort outranks an error noted after it, and only one of the two is reported.
             j.reportAbort();
             j.fail(6, "late");
         },
         {"started", "aborted", "stoped"}},
        {"bad_alloc", [](ScriptJob&) { throw std::bad_alloc(); }, {"started", "errored 3 " + oom, "stoped"}},
        {"an exception overrides an error",
         [](ScriptJob& j) {
             // The exception replaces the noted code 7. The text ends in a character of two UTF-8
             // bytes, which must survive the conversion unchanged.
             j.fail(7, "before");
             throw std::runtime_error("boom \xC3\xA9");
         },
         {"started", "errored 2 boom \xC3\xA9", "stoped"}},
        {"no std::exception", [](ScriptJob&) { throw 7; }, {"started", "errored 1 " + unknown, "stoped"}},
        {"the next job runs normally", [](ScriptJob&) {}, {"started", "finished", "stoped"}},
        {"result rule, out of memory", [](ScriptJob& j) { j.result(2, 9, "save failed"); },
         {"started", "errored 9 save failed\n" + oom, "stoped"}},
        {"result rule, failure and success",
         [](ScriptJob& j) {
             // Result 0 notes nothing, so its text "never" must not appear; result 1 notes the
             // message without the memory line.
             j.result(0, 9, "never");
             j.result(1, 13, "repair failed");
         },
         {"started", "errored 13 repair failed", "stoped"}},
    };
    // The same object runs every case, so whatever a run notes in the job must be gone when the
    // next one starts.
    ScriptJob job;
    for (const Case& c : cases) {
        job.script = c.script;
        EXPECT_EQ(runJob(job, rec), c.events) << c.what;
        EXPECT_EQ(rec.lastTask, &job) << c.what;
    }
}

TEST(TaskMgr, RefusalsWhileBusyAndAbortWhenIdle)
{
    tasktest::initTaskThread();
    Recorder rec;
    TaskMgr* mgr = TaskMgr::inst();
    ScriptJob idle;
    idle.abortable = true;
    EXPECT_FALSE(mgr->canAbortTask()) << "no job runs";
    // With no job running this must simply return, and a job that was never handed over must not
    // be called.
    mgr->abortTask();
    EXPECT_EQ(idle.abortCalls.load(), 0);

    // Atomic because this thread writes it while the task thread polls it.
    std::atomic<bool> release{false};
    ScriptJob blocking;
    blocking.abortable = true;
    blocking.script = [&release](ScriptJob&) {
        while (!release.load())
            QThread::msleep(1);
    };
    ASSERT_TRUE(mgr->doTask(&blocking));
    EXPECT_TRUE(mgr->isBusy());
    ScriptJob other;
    EXPECT_FALSE(mgr->doTask(&other)) << "refused while a job runs";
    EXPECT_TRUE(mgr->canAbortTask());
    // Aborting only calls the job's own hook. This script does not react to it, which is why the
    // run below still ends as finished and not as aborted.
    mgr->abortTask();
    EXPECT_EQ(blocking.abortCalls.load(), 1);
    // Must come before waitTask: the script loops until it sees this, and the largest unsigned
    // long as limit would leave the wait without a practical end.
    release = true;
    mgr->waitTask(static_cast<unsigned long>(-1));
    EXPECT_FALSE(mgr->isBusy());
    // The end of the job and the arrival of its signals are separate; the events reach the
    // recorder through this thread's event loop.
    ASSERT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"started", "finished", "stoped"}));
    EXPECT_EQ(rec.lastTask, &blocking) << "the refused job left no trace";
}

TEST(TaskMgr, NotBusyInsideTheEndReceivers)
{
    tasktest::initTaskThread();
    TaskMgr* mgr = TaskMgr::inst();
    std::vector<bool> busyAt;
    ScriptJob job, next;
    bool nextTaken = false;
    // Declared after everything the lambdas capture, so it is destroyed first and its connections
    // are gone before those variables.
    QObject receiver;
    QObject::connect(mgr, &TaskMgr::taskFinished, &receiver, [&](TaskBase*) { busyAt.push_back(mgr->isBusy()); });
    QObject::connect(mgr, &TaskMgr::taskStoped, &receiver, [&](TaskBase* t) {
        // Noted before doTask, which would make the manager busy again.
        busyAt.push_back(mgr->isBusy());
        // Only the first job passes on a successor; without this test "next" would hand itself
        // over without end.
        if (t == &job)
            nextTaken = mgr->doTask(&next);
    });
    ASSERT_TRUE(mgr->doTask(&job));
    // The receivers run queued on this thread: wait for all four calls.
    ASSERT_TRUE(lumitest::waitFor([&] { return busyAt.size() >= 4; }));
    EXPECT_TRUE(nextTaken) << "a receiver may hand over the next job at once";
    EXPECT_EQ(busyAt, (std::vector<bool>{false, false, false, false}));
}

TEST(TaskMgr, ProgressFromTheTaskThreadAndFromAForeignOne)
{
    tasktest::initTaskThread();
    TaskMgr* mgr = TaskMgr::inst();
    QSignalSpy updates(mgr, &TaskMgr::taskUpdated);
    ScriptJob job;
    QThread* taskThread = nullptr;
    job.script = [&taskThread](ScriptJob& j) {
        taskThread = QThread::currentThread();
        j.progress(10);
        // As the upload does: the printer thread reports while the job runs
        // an event loop of its own.
        QEventLoop loop;
        std::thread foreign([&j, &loop] {
            j.progress(60);
            // Queued, so the request waits for the loop. A direct quit() made before exec() has
            // started would be lost, and the loop would not end.
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        });
        loop.exec();
        // Joining before the last report fixes the order 10, 60, 100, and the thread has ended
        // before the loop it refers to is destroyed.
        foreign.join();
        j.progress(100);
    };
    QSignalSpy stops(mgr, &TaskMgr::taskStoped);
    ASSERT_TRUE(mgr->doTask(&job));
    ASSERT_TRUE(lumitest::waitFor([&] { return stops.count() == 1; }));
    // The manager is itself the thread that runs the jobs.
    EXPECT_EQ(taskThread, mgr);
    ASSERT_EQ(updates.count(), 3);
    const int expected[] = {10, 60, 100};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(updates.at(i).at(0).value<TaskBase*>(), &job);
        EXPECT_EQ(updates.at(i).at(1).value<TaskStatus>().progress, expected[i]);
    }
}

TEST(TaskMgr, ExitWhileIdleEndsTheThread)
{
    RenewTaskThreadAtEnd renew;
    tasktest::initTaskThread();
    TaskMgr* mgr = TaskMgr::inst();
    EXPECT_TRUE(mgr->exit(5000));
    EXPECT_TRUE(mgr->isFinished());
    ScriptJob job;
    // An ended thread is not started again; the job is refused.
    EXPECT_FALSE(mgr->doTask(&job)) << "no restart";
}

TEST(TaskMgr, ExitDuringAJobLetsItEndFirst)
{
    RenewTaskThreadAtEnd renew;
    tasktest::initTaskThread();
    Recorder rec;
    TaskMgr* mgr = TaskMgr::inst();
    std::atomic<bool> release{false};
    ScriptJob job;
    job.script = [&release](ScriptJob&) {
        while (!release.load())
            QThread::msleep(1);
    };
    ASSERT_TRUE(mgr->doTask(&job));
    // Waits for "started", so that exit() certainly meets a running job and not an idle thread.
    ASSERT_TRUE(lumitest::waitFor([&] { return !rec.events.empty(); }));
    EXPECT_FALSE(mgr->exit(50)) << "the job is not interrupted";
    release = true;
    // The request made by exit() stays in force after its limit has passed: once released, the job
    // ends and the thread with it, without a second call.
    EXPECT_TRUE(mgr->wait(10000));
    // The last signals were queued for this thread, so they still arrive after the task thread has
    // ended.
    ASSERT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"started", "finished", "stoped"}));
    ScriptJob after;
    EXPECT_FALSE(mgr->doTask(&after));
}
