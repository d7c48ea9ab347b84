// The TCP transport's handshake and line primitives against the stand-in
// printer, faults included.
#include "WifiFixture.h"

#include <algorithm>

#include <sys/socket.h>
#include <unistd.h>

using namespace com;
using lumitest::StandInPrinter;

namespace {

using WifiTest = WifiFixture;

TEST_F(WifiTest, HandshakeTakesControlAndChecksTheInformation)
{
    EXPECT_EQ(m_com->get_com_stat(), COM_UNKNOWN_ERROR);
    connect();
    EXPECT_EQ(m_com->get_com_stat(), COM_SUCCESS);
    const std::vector<std::string> expected = {"~M601 S1", "~M115"};
    EXPECT_EQ(m_printer.commands(), expected);
    int t0, t0t, t1, t1t, b, bt;
    EXPECT_EQ(m_com->get_temp(t0, t0t, t1, t1t, b, bt, 3000), COM_SUCCESS);
    EXPECT_EQ(t0, 25);
    EXPECT_EQ(b, 30);
    EXPECT_EQ(m_com->disconnect(), COM_SUCCESS);
    EXPECT_EQ(m_printer.commands().back(), "~M602");
    EXPECT_EQ(m_com->get_com_stat(), COM_UNKNOWN_ERROR);
    const size_t before = m_printer.commands().size();
    EXPECT_EQ(m_com->disconnect(), COM_SUCCESS);  // closed: nothing sent
    usleep(50000);
    EXPECT_EQ(m_printer.commands().size(), before);

    // Without control, only the information check.
    ComWifi plain("127.0.0.1", m_printer.port(), m_dir.path(), false);
    ASSERT_EQ(plain.connect(5000, false), COM_SUCCESS);
    EXPECT_EQ(m_printer.commands().back(), "~M115");
}

TEST_F(WifiTest, HandshakeFailuresCloseTheSocketWithExecuteFailure)
{
    struct Case {
        const char* name;
        void (*set)(StandInPrinter::Faults&);
    };
    const Case cases[] = {
        {"control refused", [](StandInPrinter::Faults& f) { f.controlRefused = true; }},
        {"information refused", [](StandInPrinter::Faults& f) { f.infoRefused = true; }},
        {"echo without period", [](StandInPrinter::Faults& f) { f.echoWithoutPeriod = true; }},
        {"garbage", [](StandInPrinter::Faults& f) { f.garbage = true; }},
        {"silent", [](StandInPrinter::Faults& f) { f.silent = true; }},
    };
    for (const Case& c : cases) {
        StandInPrinter::Faults faults;
        c.set(faults);
        m_printer.setFaults(faults);
        ComWifi com("127.0.0.1", m_printer.port(), m_dir.path(), false);
        const long long begin = get_steady_time();
        EXPECT_EQ(com.connect(5000, true), COM_EXECUTE_FAILURE) << c.name;
        EXPECT_EQ(com.get_com_stat(), COM_UNKNOWN_ERROR) << c.name;
        EXPECT_LT(get_steady_time() - begin, 4000) << c.name;
    }
}

TEST_F(WifiTest, AddressesAreUsedAsWrittenAndRefusalsTimeOutOrFail)
{
    for (const char* address : {"localhost", "printer.local", "", "127.0.0.1 ", "1.2.3"}) {
        ComWifi com(address, m_printer.port(), m_dir.path(), false);
        EXPECT_EQ(com.connect(5000, true), COM_CONNECT_FAILURE) << address;
        EXPECT_EQ(m_printer.connections(), 0);
    }
    const uint16_t port = m_printer.port();
    m_printer.stop();
    ComWifi com("127.0.0.1", port, m_dir.path(), false);
    EXPECT_EQ(com.connect(1000, true), COM_TIMEOUT);
    EXPECT_EQ(com.get_com_stat(), COM_UNKNOWN_ERROR);
    int written = 0;
    EXPECT_EQ(com.com_write("x", 1, written, 100), COM_UNKNOWN_ERROR);
    char line[128];
    EXPECT_EQ(com.com_readline(line, sizeof line, written, 100), COM_UNKNOWN_ERROR);
    EXPECT_EQ(com.com_clear_buffer(100), COM_UNKNOWN_ERROR);
    EXPECT_EQ(com.com_read(line, sizeof line, written, 100), COM_UNKNOWN_ERROR);
}

TEST_F(WifiTest, ReplyFaultsGiveTheirCodes)
{
    connect();
    StandInPrinter::Faults faults;

    faults.splitReplies = true;  // first byte alone, the rest later: delivered whole
    m_printer.setFaults(faults);
    EXPECT_EQ(m_com->pause_print(3000), COM_SUCCESS);

    faults = {};
    faults.statusWithoutF = true;
    m_printer.setFaults(faults);
    int xe, ye, ze, s, l, j, f;
    std::string status, mode;
    EXPECT_EQ(m_com->get_machine_status(xe, ye, ze, status, mode, s, l, j, f, 3000), COM_UNKNOWN_ERROR);
    // The rest of that reply stays buffered: the next line read is the "ok".
    char line[128];
    int length = 0;
    ASSERT_EQ(m_com->com_readline(line, sizeof line, length, 1000), COM_SUCCESS);
    EXPECT_STREQ(line, "ok");

    faults = {};
    faults.endlessReplies = true;
    m_printer.setFaults(faults);
    const long long begin = get_steady_time();
    std::string a, b, c, d, e;
    float x, y, z;
    int n;
    EXPECT_EQ(m_com->get_machine_info(a, b, c, d, x, y, z, n, e, 300), COM_TIMEOUT);
    EXPECT_GE(get_steady_time() - begin, 300);
    EXPECT_LT(get_steady_time() - begin, 2000);
    // The next command ends the endless reply and skips what came of it.
    m_printer.setFaults({});
    EXPECT_EQ(m_com->pause_print(3000), COM_SUCCESS);

    faults = {};
    faults.silent = true;
    m_printer.setFaults(faults);
    const long long quiet = get_steady_time();
    EXPECT_EQ(m_com->pause_print(200), COM_TIMEOUT);
    EXPECT_GE(get_steady_time() - quiet, 200);
    EXPECT_GE(count("com_readline: timeout"), 1);
}

TEST_F(WifiTest, ReplyBrokenAtItsFirstLineNeverSpillsIntoTheNextCommands)
{
    connect();
    // The failing command keeps its code; what is left of its reply, already
    // received or still coming 1.5 s later, is never read as the next one's.
    // The same command follows first, so an echo of the broken reply cannot
    // pass for its own.
    struct Case {
        const char* name;
        com_errno rc;
        void (*set)(StandInPrinter::Faults&);
    };
    const Case cases[] = {
        {"long line before the echo", COM_OVERFLOW, [](StandInPrinter::Faults& f) { f.longLine = true; }},
        {"line before the echo past the receive buffer", COM_OVERFLOW,
         [](StandInPrinter::Faults& f) {
             f.longLine = true;
             f.longLineLength = 20000;
         }},
        {"over-long echo", COM_OVERFLOW, [](StandInPrinter::Faults& f) { f.longEcho = true; }},
        {"echo without period", COM_EXECUTE_FAILURE, [](StandInPrinter::Faults& f) { f.echoWithoutPeriod = true; }},
        {"long line, rest late", COM_OVERFLOW,
         [](StandInPrinter::Faults& f) {
             f.longLine = true;
             f.lateRests = 1;
         }},
        {"over-long echo, rest late", COM_OVERFLOW,
         [](StandInPrinter::Faults& f) {
             f.longEcho = true;
             f.lateRests = 1;
         }},
        {"echo without period, rest late", COM_EXECUTE_FAILURE,
         [](StandInPrinter::Faults& f) {
             f.echoWithoutPeriod = true;
             f.lateRests = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInPrinter::Faults faults;
        faults.longLineLength = Com::kMaxReplyLine + 1;
        c.set(faults);
        m_printer.setFaults(faults);
        EXPECT_EQ(m_com->pause_print(3000), c.rc);
        m_printer.setFaults({});
        EXPECT_EQ(m_com->pause_print(3000), COM_SUCCESS);
        int t0 = 0, t0t, t1, t1t, b, bt;
        EXPECT_EQ(m_com->get_temp(t0, t0t, t1, t1t, b, bt, 3000), COM_SUCCESS);
        EXPECT_EQ(t0, 25);
    }
    // Nothing of any of them is left behind.
    usleep(50000);
    EXPECT_EQ(m_com->com_clear_buffer(100), COM_TIMEOUT);
}

TEST_F(WifiTest, ReplyComingAfterItsCommandGaveUpNeverSpillsIntoTheNextCommands)
{
    connect();
    // A busy printer answers the information command after its time-out: the
    // command ends with 9, the printer still carries out the next commands,
    // and they read their own replies. Followed by another command first, and
    // by the same command first (which may take the late reply for its own).
    struct Case {
        int timeout;
        int lateMs;
        bool sameNext;
    };
    const Case cases[] = {{3000, 3500, false}, {1000, 1300, false}, {1000, 1300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeout << " ms, answered after " << c.lateMs << " ms"
                                        << (c.sameNext ? ", same command next" : ""));
        StandInPrinter::Faults faults;
        faults.delayedReplies = 1;
        faults.delayedReplyMs = c.lateMs;
        m_printer.setFaults(faults);
        std::string type, name, firmware, serial, mac;
        float x, y, z;
        int tools;
        EXPECT_EQ(m_com->get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, c.timeout), COM_TIMEOUT);
        if (c.sameNext) {
            EXPECT_EQ(m_com->get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, c.timeout),
                      COM_SUCCESS);
            EXPECT_EQ(mac, "00:11:22:33:44:55");
        }
        auto pauses = [this] {
            const std::vector<std::string> lines = m_printer.commands();
            return std::count(lines.begin(), lines.end(), "~M25");
        };
        const auto before = pauses();
        EXPECT_EQ(m_com->pause_print(c.timeout), COM_SUCCESS);
        EXPECT_EQ(pauses(), before + 1);
        int t0 = 0, t0t, t1, t1t, b, bt;
        EXPECT_EQ(m_com->get_temp(t0, t0t, t1, t1t, b, bt, c.timeout), COM_SUCCESS);
        EXPECT_EQ(t0, 25);
        EXPECT_EQ(m_com->get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, c.timeout), COM_SUCCESS);
        EXPECT_EQ(type, "Stand-in DLP");
    }
    // Nothing of any late reply is left behind.
    usleep(50000);
    EXPECT_EQ(m_com->com_clear_buffer(100), COM_TIMEOUT);
}

TEST_F(WifiTest, CommandsOfAPrinterThatStopsAnsweringStillTimeOutAlone)
{
    connect();
    // Replies given up on that never come hold no later command: each waits
    // its own time and no longer, and once the printer answers again every
    // command reads its own reply.
    StandInPrinter::Faults faults;
    faults.silent = true;
    m_printer.setFaults(faults);
    int t0 = 0, t0t, t1, t1t, b, bt;
    for (int i = 0; i < 12; ++i) {
        const long long begin = get_steady_time();
        EXPECT_EQ(i % 2 ? m_com->pause_print(150) : m_com->get_temp(t0, t0t, t1, t1t, b, bt, 150), COM_TIMEOUT);
        EXPECT_LT(get_steady_time() - begin, 1500);
    }
    m_printer.setFaults({});
    EXPECT_EQ(m_com->pause_print(3000), COM_SUCCESS);
    EXPECT_EQ(m_com->get_temp(t0, t0t, t1, t1t, b, bt, 3000), COM_SUCCESS);
    EXPECT_EQ(t0, 25);
    EXPECT_EQ(m_com->get_temp(t0, t0t, t1, t1t, b, bt, 3000), COM_SUCCESS);
}

TEST_F(WifiTest, LongLineInsideTheInformationReplyTakesTheRestOfTheReplyWithIt)
{
    connect();
    // Inside the receive buffer, and past it (the refused line is still
    // arriving when it is refused).
    for (int size : {Com::kMaxReplyLine + 1, 600, 20000}) {
        SCOPED_TRACE(size);
        StandInPrinter::Faults faults;
        faults.infoLineLength = size;
        m_printer.setFaults(faults);
        std::string type, name, firmware, serial, mac;
        float x, y, z;
        int tools;
        EXPECT_EQ(m_com->get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, 3000), COM_OVERFLOW);
        EXPECT_EQ(type, "Stand-in DLP");  // read before the refused line
        EXPECT_TRUE(mac.empty());
        m_printer.setFaults({});
        int t0, t0t, t1, t1t, b, bt;
        EXPECT_EQ(m_com->get_temp(t0, t0t, t1, t1t, b, bt, 3000), COM_SUCCESS);
        EXPECT_EQ(t0, 25);
        EXPECT_EQ(m_com->pause_print(3000), COM_SUCCESS);
        EXPECT_EQ(m_com->get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, 3000), COM_SUCCESS);
        EXPECT_EQ(mac, "00:11:22:33:44:55");
    }
}

TEST_F(WifiTest, ClearingWithNothingPendingKeepsBufferedLines)
{
    connect();
    int written = 0;
    ASSERT_EQ(m_com->com_write("~M105\r\n", 7, written, 1000), COM_SUCCESS);
    char line[128];
    int length = 0;
    ASSERT_EQ(m_com->com_readline(line, sizeof line, length, 1000), COM_SUCCESS);
    EXPECT_STREQ(line, "CMD M105 Received.");
    usleep(50000);
    EXPECT_EQ(m_com->com_clear_buffer(100), COM_TIMEOUT);
    ASSERT_EQ(m_com->com_readline(line, sizeof line, length, 1000), COM_SUCCESS);
    EXPECT_STREQ(line, "T0:25/0 T1:0/0 B:30/0");
    EXPECT_GE(count("com_clear_buffer: timeout"), 1);
}

TEST_F(WifiTest, ClosedConnectionIsReportedAsDisconnected)
{
    connect();
    m_printer.stop();  // closes the printer's side
    usleep(50000);
    const long long begin = get_steady_time();
    int t0, t0t, t1, t1t, b, bt;
    com_errno rc = m_com->get_temp(t0, t0t, t1, t1t, b, bt, 3000);
    EXPECT_TRUE(rc == COM_DISCONNECTED || rc == COM_UNKNOWN_ERROR) << rc;
    EXPECT_LT(get_steady_time() - begin, 1000);
    // Every later command fails at once as well, without spinning.
    rc = m_com->get_temp(t0, t0t, t1, t1t, b, bt, 3000);
    EXPECT_TRUE(rc == COM_DISCONNECTED || rc == COM_UNKNOWN_ERROR) << rc;
    EXPECT_LT(get_steady_time() - begin, 1000);
}

}  // namespace
