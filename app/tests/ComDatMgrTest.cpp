// The printer state cache against the stand-in printer: records stored and
// signalled, the machine switch, the position request after homing, and the
// records kept after a disconnect.
#include "fake/GraphScript.h"

#include "back/printerstate/ComDatMgr.h"
#include "base/DataMgr.h"
#include "back/facade/UiStateMgr.h"

#include "com/ComMgr.h"
#include "com/ComTiming.h"
#include "support/SingletonTestAccess.h"
#include "testsupport/StandInPrinter.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

ComStatus statusOf(int state)
{
    ComStatus s;
    s.state = state;
    return s;
}

class ComDatMgrTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        com::ComTiming& t = com::timing();
        t.closingDelayMs = 1;
        t.reconnectDelayMs = 50;
        t.resendDelayMs = 50;
        ComMgr::s_pauseStepMs = 10;
    }
    // Every case meets the cache as a new start of the program does.
    void SetUp() override { SingletonTestAccess<ComDatMgr>::destroy(); }
    void connectPrinter(const DatMachine& machine)
    {
        ASSERT_TRUE(printer.start());
        printer.setMachineType(machine.typeName);
        ComMgr* mgr = ComMgr::inst();
        ASSERT_TRUE(mgr->connect("127.0.0.1", printer.port()));
        ASSERT_TRUE(lumitest::waitFor([mgr] { return mgr->isConnect(); }));
    }
    void disconnectPrinter()
    {
        ComMgr* mgr = ComMgr::inst();
        if (mgr->isConnect() && mgr->disconnect()) {
            EXPECT_TRUE(lumitest::waitFor([mgr] { return !mgr->isConnect(); }));
        }
    }
    int positionRequests() const
    {
        const auto lines = printer.commands();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.find("M114") != std::string::npos; }));
    }
    lumitest::StandInPrinter printer;
};

} // namespace

TEST_F(ComDatMgrTest, RecordsStartDefinedAndEverySignalFiresOncePerRecord)
{
    ComDatMgr* cache = ComDatMgr::inst();
    EXPECT_EQ(cache->status.state, 1);
    EXPECT_EQ(cache->status.err, 0);
    EXPECT_EQ(cache->printInfo.progress, 0);
    EXPECT_TRUE(cache->info.machineType.isEmpty());

    ComMgr* mgr = ComMgr::inst();
    QSignalSpy temps(cache, &ComDatMgr::tempUpdated);
    QSignalSpy prints(cache, &ComDatMgr::printInfoUpdated);
    ComTemp t;
    t.platformTemp = 31;
    emit mgr->tempUpdated(t);
    emit mgr->tempUpdated(t);
    ComPrintInfo p;
    p.progress = 40;
    emit mgr->printInfoUpdated(p);
    EXPECT_TRUE(lumitest::waitFor([&] { return temps.count() == 2 && prints.count() == 1; }));
    EXPECT_EQ(cache->temp.platformTemp, 31);
    EXPECT_EQ(cache->printInfo.progress, 40);
}

TEST_F(ComDatMgrTest, ConnectedPrinterSwitchesMachineAndHomingAsksPositionOnce)
{
    ComDatMgr* cache = ComDatMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    const DatMachine* target = nullptr;
    for (const DatMachine& m : DataMgr::inst()->machines)
        if (m.id != ui->machineId() && !m.typeName.empty())
            target = &m;
    ASSERT_NE(target, nullptr);

    QSignalSpy infos(cache, &ComDatMgr::infoUpdated);
    QSignalSpy machines(ui, &UiStateMgr::machineIdChanged);
    connectPrinter(*target);
    ASSERT_TRUE(lumitest::waitFor([&] { return infos.count() >= 1 && positionRequests() >= 1; }));
    EXPECT_EQ(ui->machineId(), target->id);
    ASSERT_GE(machines.count(), 1);
    EXPECT_EQ(machines[0][1].value<QObject*>(), cache);

    // Feed the cache status sequences; the printer sees the position requests.
    ComMgr* mgr = ComMgr::inst();
    QSignalSpy statuses(cache, &ComDatMgr::statusUpdated);
    const struct { std::vector<int> states; int requests; } table[] = {
        {{3, 0}, 1}, {{0, 0}, 0}, {{3, 3}, 0},
    };
    for (const auto& row : table) {
        // Start each row from ready, and from a quiet queue.
        cache->onStatusUpdated(statusOf(0));
        const int before = positionRequests();
        for (int s : row.states)
            cache->onStatusUpdated(statusOf(s));
        // A request of ours queued behind: once it arrived, the count is final.
        mgr->putCmd(new ComGetPos(), 3, false);
        EXPECT_TRUE(lumitest::waitFor([&] { return positionRequests() == before + row.requests + 1; }));
        EXPECT_EQ(positionRequests(), before + row.requests + 1) << row.states[0] << row.states[1];
    }

    // After a disconnect the cache keeps the last status.
    cache->onStatusUpdated(statusOf(6));
    disconnectPrinter();
    EXPECT_EQ(cache->status.state, 6);
}
