#include "base/InstallConfig.h"
#include "back/online/UrlMgr.h"

#include "AppTestEnv.h"
#include "testsupport/StandInHttp.h"
#include "testsupport/WaitFor.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using lumitest::StandInHttp;

namespace {

// Has to stay baseOf()'s path plus "hello": replies scripted under another path would never meet
// the manager's request.
const QString kHello = "/3dapp/public/Lumivexaline-kq/hello";

QString baseOf(const StandInHttp& server)
{
    return server.url("/3dapp/public/Lumivexaline-kq/");
}

// The manager's callers are worker threads; so are these checks.
void inWorker(const std::function<void()>& work)
{
    // QThread::create leaves the start and the ownership to the caller. Waiting here keeps the
    // servers and locals that the work captures by reference alive until it has ended.
    std::unique_ptr<QThread> thread(QThread::create(work));
    thread->start();
    thread->wait();
}

class UrlMgrTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::ensureCoreApp(); }
};

TEST_F(UrlMgrTest, FirstAnswerDecidesAndSlowSecondIsIgnored)
{
    StandInHttp first, second;
    first.setBody(kHello, "hi");
    second.setBody(kHello, "hi", 3000);
    inWorker([&] {
        UrlMgr mgr({baseOf(first), baseOf(second)});
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(mgr.waitFor(UrlAppInfo), baseOf(first) + "appInfo");
        // The second server holds its answer back for 3000 ms, so a return within 2500 ms shows
        // that the first answer alone ended the wait.
        EXPECT_LT(clock.elapsed(), 2500);
        // The slow answer arrives meanwhile (on a busy machine the second
        // test may end before it asked at all).
        EXPECT_TRUE(lumitest::waitFor([&] { return second.lateAnswersDone() >= second.hits(kHello); }));
        // Lets whatever the late answer posted run first; a switch to the second server would then
        // show in the checks below.
        EXPECT_TRUE(lumitest::waitForPosted());
        EXPECT_EQ(mgr.waitFor(UrlBase), baseOf(first));
        EXPECT_EQ(mgr.waitFor(UrlAdInfo), baseOf(first) + "adInfo");
        EXPECT_EQ(mgr.waitFor(UrlFirmwareInfo), baseOf(first) + "firmwareInfo");
    });
}

TEST_F(UrlMgrTest, FailedFirstLeavesTheChoiceToTheSecond)
{
    // A 404 is no answer; any other answer wins, whatever its body.
    StandInHttp first, second;
    // The first server has no reply set for the hello path, hence its 404. The 300 ms delay lets
    // that failure arrive before the good answer.
    second.setBody(kHello, QByteArray(), 300);
    inWorker([&] {
        UrlMgr mgr({baseOf(first), baseOf(second)});
        EXPECT_EQ(mgr.waitFor(UrlAdInfo), baseOf(second) + "adInfo");
        EXPECT_EQ(mgr.failures(), 1);
    });
    // One hit means the failed server was not asked a second time.
    EXPECT_EQ(first.hits(kHello), 1);
}

TEST_F(UrlMgrTest, FaultsOfBothServersGiveErrorForEveryId)
{
    // Fresh servers and a fresh manager for each fault keep the counts separate. The second
    // server's status 500 has to count as a failure just like the broken reply of the first.
    for (StandInHttp::Fault fault : {StandInHttp::Fault::Drop, StandInHttp::Fault::Garbage}) {
        StandInHttp first, second;
        StandInHttp::Reply broken;
        broken.fault = fault;
        first.setReply(kHello, broken);
        StandInHttp::Reply serverError;
        serverError.status = 500;
        second.setReply(kHello, serverError);
        inWorker([&] {
            UrlMgr mgr({baseOf(first), baseOf(second)});
            for (UrlId id : {UrlBase, UrlAdInfo, UrlAppInfo, UrlFirmwareInfo})
                EXPECT_EQ(mgr.waitFor(id), "error");
            // Still two after four calls: one per server, so asking for further ids adds no
            // failure.
            EXPECT_EQ(mgr.failures(), 2);
        });
    }
}

TEST_F(UrlMgrTest, BothSilentGiveErrorAfterTheTestTime)
{
    StandInHttp first, second;
    StandInHttp::Reply silent;
    silent.fault = StandInHttp::Fault::Silence;
    first.setReply(kHello, silent);
    second.setReply(kHello, silent);
    inWorker([&] {
        UrlMgr mgr({baseOf(first), baseOf(second)});
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(mgr.waitFor(UrlAppInfo), "error");
        // Neither server replies, so only the manager's own time limit can end the wait; it has to
        // fall between 9 and 20 seconds.
        EXPECT_GE(clock.elapsed(), 9000);
        EXPECT_LT(clock.elapsed(), 20000);
    });
}

TEST_F(UrlMgrTest, OtherThreadsGetTheChoiceAndLaterCallsReturnAtOnce)
{
    StandInHttp first;
    first.setBody(kHello, "hi", 300);
    UrlMgr* shared = nullptr;
    QString seenByOther;
    std::unique_ptr<QThread> owner(QThread::create([&] {
        UrlMgr mgr({baseOf(first)});
        shared = &mgr;
        // Started before the owner itself waits; the server's 300 ms delay normally keeps the
        // choice open until both threads are waiting.
        std::unique_ptr<QThread> other(QThread::create([&] { seenByOther = mgr.waitFor(UrlAdInfo); }));
        other->start();
        EXPECT_EQ(mgr.waitFor(UrlBase), baseOf(first));
        // The other thread waits in a loop of its own and gets the signal queued.
        EXPECT_TRUE(lumitest::waitFor([&] { return other->isFinished(); }));
        other->wait();
        // Decided once: a later call returns the choice while the server
        // withholds every answer, and asks it nothing (no time is measured,
        // so a busy machine cannot fail it).
        StandInHttp::Reply silent;
        silent.fault = StandInHttp::Fault::Silence;
        first.setReply(kHello, silent);
        first.setDefault(silent);
        QString again;
        // Counted after the decision, so an equal count at the end shows that the late call sent
        // no further hello request.
        const int asked = first.hits(kHello);
        std::unique_ptr<QThread> late(QThread::create([&] { again = mgr.waitFor(UrlAppInfo); }));
        late->start();
        // A call that waits for a server again fails here instead of hanging;
        // told to leave its loop, it ends.
        const bool returned = lumitest::waitFor([&] { return late->isFinished(); });
        EXPECT_TRUE(returned) << "the later call still waits";
        if (!returned)
            late->exit(0);
        late->wait();
        EXPECT_EQ(again, baseOf(first) + "appInfo");
        EXPECT_EQ(first.hits(kHello), asked);
    }));
    owner->start();
    owner->wait();
    EXPECT_EQ(seenByOther, baseOf(first) + "adInfo");
    // The manager is gone by now. The pointer only tells that the owner thread got as far as
    // building it and must not be dereferenced.
    EXPECT_NE(shared, nullptr);
}

TEST_F(UrlMgrTest, NoConfiguredServerFailsAtOnce)
{
    inWorker([] {
        UrlMgr mgr{QStringList()};
        EXPECT_EQ(mgr.waitFor(UrlAppInfo), "error");
        EXPECT_EQ(mgr.waitFor(static_cast<UrlId>(7)), "error");
    });
}

TEST_F(UrlMgrTest, BasesOfTheInstallationHosts)
{
    struct Case {
        QString host1, host2;
        QStringList bases;
    };
    const QString p = "/3dapp/public/Lumivexaline-kq/";
    // A first host without a port gets none, a second one gets 20080, and a port that is given
    // stays. An empty host is skipped, so "" and "two.example" leave one base. A host with a path
    // or query, a user part, a space or a port above 65535 (99999) yields no base.
    const Case cases[] = {
        {"one.example", "two.example", {"http://one.example" + p, "http://two.example:20080" + p}},
        {"one.example:8080", "two.example:81", {"http://one.example:8080" + p, "http://two.example:81" + p}},
        {"", "two.example", {"http://two.example:20080" + p}},
        {"", "", {}},
        {"evil.example/x?", "user@two.example", {}},
        {"bad host", "two.example:99999", {}},
    };
    for (const Case& c : cases) {
        OnlineConfig config;
        config.host1 = c.host1;
        config.host2 = c.host2;
        EXPECT_EQ(UrlMgr::basesOf(config), c.bases) << qPrintable(c.host1 + " " + c.host2);
    }
}

} // namespace
