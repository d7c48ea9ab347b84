// The command exchange and the reply parsers of normal operation, over the
// in-memory transport, in the C locale and in a German one.
#include "MemoryCom.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace com;

namespace {

class CommandTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        m_locale = std::make_unique<ScopedLocale>(GetParam());
        if (!m_locale->active())
            GTEST_SKIP() << "locale " << GetParam() << " is not installed";
    }
    void TearDown() override { m_locale.reset(); }

    std::unique_ptr<ScopedLocale> m_locale;
    MemoryCom m_com;
};

std::string next_line(MemoryCom& com)
{
    char line[Com::kMaxReplyLine + 1];  // as the commands read
    int length = -1;
    EXPECT_EQ(com.com_readline(line, sizeof line, length, 1000), COM_SUCCESS);
    return std::string(line, length > 0 ? length : 0);
}

TEST_P(CommandTest, EchoMustMatchExactlyElseClearAndExecuteFailure)
{
    for (const char* echo : {"CMD M25 Received", "CMD M25 Received. more", "CMD M24 Received."}) {
        MemoryCom com;
        com.reply({echo, "ok"});
        com.queue("left over");
        EXPECT_EQ(com.pause_print(3000), COM_EXECUTE_FAILURE) << echo;
        EXPECT_EQ(com.written(), "~M25\r\n");
        EXPECT_EQ(com.clears(), 1);
    }
    struct Case {
        com_errno (Com::*op)(int);
        const char* line;
        const char* word;
    };
    for (Case c : {Case{&Com::pause_print, "~M25\r\n", "M25"}, Case{&Com::continue_print, "~M24\r\n", "M24"},
                   Case{&Com::abort_print, "~M26\r\n", "M26"}}) {
        MemoryCom com;
        com.reply({std::string("CMD ") + c.word + " Received.", "ok"});
        EXPECT_EQ((com.*c.op)(3000), COM_SUCCESS);
        EXPECT_EQ(com.written(), c.line);
        EXPECT_EQ(com.clears(), 0);
    }
}

TEST_P(CommandTest, RestOfABrokenReplyArrivingLaterIsSkippedByTheNextCommand)
{
    // The broken reply's first line, then its rest only after the failing
    // command gave up on it (after the clear, or after the wait for its "ok").
    struct Case {
        const char* name;
        std::string first;
        std::vector<std::string> rest;
        com_errno rc;
    };
    const Case cases[] = {
        {"echo without period", "CMD M25 Received", {"ok"}, COM_EXECUTE_FAILURE},
        {"long line before the echo", std::string(600, 'L'), {"CMD M25 Received.", "ok"}, COM_OVERFLOW},
        {"over-long echo", "CMD M25 Received." + std::string(600, 'E'), {"ok"}, COM_OVERFLOW},
        {"data line in place of the echo", "T0:25/0 B:30/0", {"ok"}, COM_EXECUTE_FAILURE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryCom com;
        com.reply({c.first});
        EXPECT_EQ(com.pause_print(3000), c.rc);
        com.reply(c.rest);
        com.reply({"CMD M25 Received.", "ok"});
        EXPECT_EQ(com.pause_print(3000), COM_SUCCESS);
        com.reply({"CMD M105 Received.", "T0:25/0 T1:0/0 B:30/0", "ok"});
        int t0 = 0, t0t, t1, t1t, bc, bt;
        EXPECT_EQ(com.get_temp(t0, t0t, t1, t1t, bc, bt, 3000), COM_SUCCESS);
        EXPECT_EQ(t0, 25);
        EXPECT_EQ(com.pending_chunks(), 0);
        EXPECT_TRUE(com.line_buffer_is_empty());
    }

    // A peer that keeps sending lines other than the echo holds the next
    // command only for a bounded number of lines, even without a time-out.
    for (int timeout : {3000, 0}) {
        MemoryCom com;
        com.reply({"CMD M25 Received"});
        EXPECT_EQ(com.pause_print(3000), COM_EXECUTE_FAILURE);
        com.endless("Firmware: V1.0.0");
        EXPECT_EQ(com.pause_print(timeout), COM_EXECUTE_FAILURE) << timeout;
    }

    // A line that never ends is given up after a bounded count of bytes per
    // read; the reads after it go on where it ends.
    MemoryCom endless;
    for (int i = 0; i < 400; ++i)
        endless.queue(std::string(4096, 'x'));
    endless.queue("\r\nok\r\n");
    char line[64];
    int length = 0;
    EXPECT_EQ(endless.com_readline(line, sizeof line, length, 0), COM_OVERFLOW);
    EXPECT_EQ(endless.com_readline(line, sizeof line, length, 0), COM_OVERFLOW);
    EXPECT_GT(endless.pending_chunks(), 1);
    EXPECT_EQ(next_line(endless), "ok");
}

TEST_P(CommandTest, ReadAndWriteFailuresPassThroughWithoutClearing)
{
    m_com.fail_write(0, COM_TIMEOUT);
    EXPECT_EQ(m_com.pause_print(3000), COM_TIMEOUT);
    MemoryCom reading;
    reading.fail_receive(0, COM_DISCONNECTED);
    EXPECT_EQ(reading.pause_print(3000), COM_DISCONNECTED);
    EXPECT_EQ(reading.clears(), 0);
}

TEST_P(CommandTest, MachineInfoTrimsValuesButKeepsTheMacAddress)
{
    m_com.reply({"CMD M115 Received.", "Machine Type:  Resin One  ", "Machine Name: Bench 2 ",
                 "Firmware: V1.2.3", "SN:SN0001", "X:120.5 Y:68.25 Z:155", "Tool Count: 1",
                 "Mac Address: 00:11:22:33:44:55  ", "no colon here", "Other: skipped", "ok"});
    std::string type = "x", name = "x", fw = "x", sn = "x", mac = "x";
    float x = 9, y = 9, z = 9;
    int tools = 9;
    ASSERT_EQ(m_com.get_machine_info(type, name, fw, sn, x, y, z, tools, mac, 3000), COM_SUCCESS);
    EXPECT_EQ(m_com.written(), "~M115\r\n");
    EXPECT_EQ(type, "Resin One");
    EXPECT_EQ(name, "Bench 2");
    EXPECT_EQ(fw, "V1.2.3");
    EXPECT_EQ(sn, "SN0001");
    EXPECT_FLOAT_EQ(x, 120.5f);
    EXPECT_FLOAT_EQ(y, 68.25f);
    EXPECT_FLOAT_EQ(z, 155.0f);
    EXPECT_EQ(tools, 1);
    EXPECT_EQ(mac, "00:11:22:33:44:55  ");
}

TEST_P(CommandTest, MachineInfoAxesLineWalksItsLabels)
{
    struct Case {
        const char* line;
        float x, y, z;
    };
    const Case cases[] = {
        {"X:1.5 Y:2.5 Z:3.5", 1.5f, 2.5f, 3.5f},
        {"X:1.5 Y:2.5", 1.5f, 0, 0},     // no "Z:": only x
        {"X:1.5 Y:2.5 Z:", 1.5f, 2.5f, 0},  // nothing after "Z:"
        {"X:1.5 Y:Z:3", 1.5f, 0, 0},     // empty text before "Z:"
        {"X: Y:2 Z:3", 0, 0, 0},         // the value starts with "Y:"
        {"X:1,5 Y:2,5 Z:3", 1, 2, 3},    // a comma ends the number, whatever the locale
        {"X:abc Y:-2e1 Z:0x10", 0, -20, 16},
    };
    for (const Case& c : cases) {
        MemoryCom com;
        com.reply({"CMD M115 Received.", c.line, "ok"});
        std::string a, b, d, e, mac;
        float x = -1, y = -1, z = -1;
        int tools = -1;
        ASSERT_EQ(com.get_machine_info(a, b, d, e, x, y, z, tools, mac, 3000), COM_SUCCESS) << c.line;
        EXPECT_FLOAT_EQ(x, c.x) << c.line;
        EXPECT_FLOAT_EQ(y, c.y) << c.line;
        EXPECT_FLOAT_EQ(z, c.z) << c.line;
        EXPECT_EQ(tools, 0);
    }
}

TEST_P(CommandTest, StatusReply)
{
    m_com.reply({"CMD M119 Received.", "Endstop: X-max:1 Y-min: 0 Z-max:  12", "MachineStatus: BUILDING_FROM_SD ",
                 "MoveMode: MOVING", "Status: S:1 L:0 J:0 F:3", "ok"});
    int xe, ye, ze, s, l, j, f;
    std::string status, mode;
    ASSERT_EQ(m_com.get_machine_status(xe, ye, ze, status, mode, s, l, j, f, 3000), COM_SUCCESS);
    EXPECT_EQ(m_com.written(), "~M119\r\n");
    EXPECT_EQ(xe, 1);
    EXPECT_EQ(ye, 0);
    EXPECT_EQ(ze, 12);
    EXPECT_EQ(status, "BUILDING_FROM_SD");
    EXPECT_EQ(mode, "MOVING");
    EXPECT_EQ(s, 1);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(j, 0);
    EXPECT_EQ(f, 3);
}

TEST_P(CommandTest, StatusWithoutEndstopOrWithBrokenStatusLine)
{
    int xe, ye, ze, s, l, j, f;
    std::string status, mode;
    m_com.reply({"CMD M119 Received.", "MachineStatus: READY", "Endstop: none", "ok"});
    ASSERT_EQ(m_com.get_machine_status(xe, ye, ze, status, mode, s, l, j, f, 3000), COM_SUCCESS);
    EXPECT_EQ(xe, -1);
    EXPECT_EQ(ye, -1);
    EXPECT_EQ(ze, -1);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(f, -1);
    EXPECT_EQ(status, "READY");

    // A "Status" line without "F:" gives 1 at once; the rest stays buffered.
    MemoryCom com;
    com.reply({"CMD M119 Received.", "Status: S:1 L:0 J:0", "MoveMode: READY", "ok"});
    EXPECT_EQ(com.get_machine_status(xe, ye, ze, status, mode, s, l, j, f, 3000), COM_UNKNOWN_ERROR);
    EXPECT_EQ(com.clears(), 0);
    EXPECT_EQ(mode, "");
    EXPECT_EQ(next_line(com), "MoveMode: READY");
    EXPECT_EQ(next_line(com), "ok");
}

TEST_P(CommandTest, KeyValueRepliesWithoutOkRunOutOfTime)
{
    for (int which = 0; which < 2; ++which) {
        MemoryCom com;
        com.reply({which ? "CMD M119 Received." : "CMD M115 Received."});
        com.endless("Firmware: V1");  // each line arrives at once, none is "ok"
        const long long begin = get_steady_time();
        com_errno rc;
        if (which) {
            int a, b, c, d, e, f, g;
            std::string s, t;
            rc = com.get_machine_status(a, b, c, s, t, d, e, f, g, 50);
        } else {
            std::string a, b, c, d, e;
            float x, y, z;
            int n;
            rc = com.get_machine_info(a, b, c, d, x, y, z, n, e, 50);
        }
        EXPECT_EQ(rc, COM_TIMEOUT);
        EXPECT_GE(get_steady_time() - begin, 50);
    }
}

TEST_P(CommandTest, TemperatureLines)
{
    struct Case {
        const char* line;
        com_errno rc;
        int v[6];
    };
    const Case cases[] = {
        {"T0:25/30 T1:26/31 B:40/60", COM_SUCCESS, {25, 30, 26, 31, 40, 60}},
        {"T0:25/30 B:40/60", COM_SUCCESS, {25, 30, 0, 0, 40, 60}},
        {"ok T0: 25 / 30 B: 40 / 60", COM_SUCCESS, {25, 30, 0, 0, 40, 60}},
        {"T0:25 B:40", COM_EXECUTE_FAILURE, {0, 0, 0, 0, 0, 0}},          // no "/" at all
        {"T0:25 B:40/60", COM_EXECUTE_FAILURE, {25, 0, 0, 0, 0, 0}},        // T0's "/" lies in B
        {"T0:25/30 T1:26 B:40", COM_EXECUTE_FAILURE, {25, 30, 0, 0, 0, 0}}, // T1 without "/"
        {"T0:25/30", COM_EXECUTE_FAILURE, {0, 0, 0, 0, 0, 0}},              // no "B:"
        {"T0:25/30 B:", COM_EXECUTE_FAILURE, {25, 30, 0, 0, 0, 0}},
        {"B:40/60", COM_EXECUTE_FAILURE, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        MemoryCom com;
        com.reply({"CMD M105 Received.", c.line, "ok"});
        int v[6] = {7, 7, 7, 7, 7, 7};
        EXPECT_EQ(com.get_temp(v[0], v[1], v[2], v[3], v[4], v[5], 3000), c.rc) << c.line;
        EXPECT_EQ(com.written(), "~M105\r\n");
        EXPECT_EQ(com.clears(), c.rc == COM_SUCCESS ? 0 : 1) << c.line;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(v[i], c.v[i]) << c.line << " value " << i;
    }
}

TEST_P(CommandTest, PositionLines)
{
    struct Case {
        const char* line;
        com_errno rc;
        float v[5];
    };
    const Case cases[] = {
        {"X:1.5 Y:-2.25 Z:10 A:4 B:5", COM_SUCCESS, {1.5f, -2.25f, 10, 4, 5}},
        {"X:1 Y:2 Z:3 A:4.5", COM_SUCCESS, {1, 2, 3, 4.5f, 0}},
        {"X:1 Y:2 Z:3 A:4 B:", COM_SUCCESS, {1, 2, 3, 4, 0}},
        {"X:1 Y:2 Z:3", COM_EXECUTE_FAILURE, {1, 2, 0, 0, 0}},  // no "A:"
        {"X:1 Y:2 Z:3 A:", COM_EXECUTE_FAILURE, {1, 2, 3, 0, 0}},
        {"X:Y:2 Z:3 A:4", COM_EXECUTE_FAILURE, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        MemoryCom com;
        com.reply({"CMD M114 Received.", c.line, "ok"});
        float v[5] = {7, 7, 7, 7, 7};
        EXPECT_EQ(com.get_current_position(v[0], v[1], v[2], v[3], v[4], 3000), c.rc) << c.line;
        EXPECT_EQ(com.written(), "~M114\r\n");
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(v[i], c.v[i]) << c.line << " value " << i;
    }
}

TEST_P(CommandTest, ProgressAndExtruderDistanceLines)
{
    struct Case {
        const char* line;
        com_errno rc;
        int done, total;
    };
    const Case cases[] = {
        {"SD printing byte 10/200", COM_SUCCESS, 10, 200},
        {"SD printing byte 10", COM_EXECUTE_FAILURE, 7, 8},  // results left as they were
        {"printing 10/200", COM_EXECUTE_FAILURE, 7, 8},
    };
    for (const Case& c : cases) {
        MemoryCom com;
        com.reply({"CMD M27 Received.", c.line, "ok"});
        int done = 7, total = 8;
        EXPECT_EQ(com.get_print_progress(done, total, 3000), c.rc) << c.line;
        EXPECT_EQ(com.written(), "~M27\r\n");
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(total, c.total);
    }

    m_com.reply({"CMD M650 Received.", "X: 1.25 Y: 2.5", "ok"});
    float x = 0, y = 0;
    ASSERT_EQ(m_com.get_machine_extrdist(x, y, 3000), COM_SUCCESS);
    EXPECT_EQ(m_com.written(), "~M650\r\n");
    EXPECT_FLOAT_EQ(x, 1.25f);
    EXPECT_FLOAT_EQ(y, 2.5f);
    MemoryCom missing;
    missing.reply({"CMD M650 Received.", "X:1.25 Y:", "ok"});
    EXPECT_EQ(missing.get_machine_extrdist(x, y, 3000), COM_EXECUTE_FAILURE);
    EXPECT_FLOAT_EQ(x, 1.25f);
    EXPECT_FLOAT_EQ(y, 0.0f);
}

TEST_P(CommandTest, LineReaderDeliversSplitLinesWholeAndRefusesLongOnes)
{
    // The first byte in one receive, the rest with its line end in the next.
    m_com.queue("C");
    m_com.queue("MD M25 Received.\r\nok\r\n");
    EXPECT_EQ(m_com.pause_print(3000), COM_SUCCESS);

    // A line that does not fit the caller's line: 12, and it is dropped
    // whole, so the next read meets the next line.
    MemoryCom com;
    com.queue(std::string(128, 'a') + "\r\nok\r\n");
    char line[128];
    int length = 0;
    EXPECT_EQ(com.com_readline(line, sizeof line, length, 1000), COM_OVERFLOW);
    EXPECT_EQ(next_line(com), "ok");
    EXPECT_TRUE(com.line_buffer_is_empty());

    // The longest reply: "Writing to file: " and a path with a name of 128
    // UTF-8 bytes fits a reply line whole.
    std::string name;
    while (name.size() < 128)
        name += "\xC3\xA9"; // two bytes each
    MemoryCom upload;
    upload.queue("Writing to file: 0:/user/" + name + "\r\nok\r\n");
    EXPECT_EQ(next_line(upload), "Writing to file: 0:/user/" + name);
    EXPECT_EQ(next_line(upload), "ok");

    // A lone "\n" line end and a "\r" inside a line.
    MemoryCom bare;
    bare.queue("one\ntw\ro\r\n\r\n");
    EXPECT_EQ(next_line(bare), "one");
    EXPECT_EQ(next_line(bare), "tw\ro");
    EXPECT_EQ(next_line(bare), "");

    // A receive of nothing is an empty line; nothing behind a partial line
    // means the peer closed.
    MemoryCom empty;
    empty.queue("");
    EXPECT_EQ(next_line(empty), "");
    MemoryCom partial;
    partial.queue("CMD");
    partial.queue("");
    EXPECT_EQ(partial.com_readline(line, sizeof line, length, 1000), COM_DISCONNECTED);

    // A line longer than the whole 4096-byte receive buffer, arriving in
    // pieces: refused, and its rest never read as a reply of its own.
    MemoryCom huge;
    huge.queue(std::string(5000, 'x'));
    huge.queue(std::string(5000, 'y'));
    huge.queue("yyy\r\nCMD M25 Received.\r\nok\r\n");
    char wide[200];
    EXPECT_EQ(huge.com_readline(wide, sizeof wide, length, 1000), COM_OVERFLOW);
    EXPECT_EQ(next_line(huge), "CMD M25 Received.");
    EXPECT_EQ(next_line(huge), "ok");
}

TEST_P(CommandTest, RefusedLineInsideAReplyDropsTheRestOfThatReply)
{
    const std::string longLine = "Note: " + std::string(600, 'N');
    std::string a, b, c, d, e;
    float x, y, z, w, v;
    int n, s, l, j, f, t0, t0t, t1, t1t, bc, bt;
    struct Case {
        const char* name;
        std::vector<std::string> reply;
        std::function<com_errno(Com&)> run;
    };
    const Case cases[] = {
        {"information",
         {"CMD M115 Received.", "Machine Type: DLP", longLine, "SN: 1", "ok"},
         [&](Com& com) { return com.get_machine_info(a, b, c, d, x, y, z, n, e, 3000); }},
        {"information, two long lines",
         {"CMD M115 Received.", longLine, "SN: 1", longLine, "Tool Count: 1", "ok"},
         [&](Com& com) { return com.get_machine_info(a, b, c, d, x, y, z, n, e, 3000); }},
        {"status",
         {"CMD M119 Received.", longLine, "MachineStatus: READY", "ok"},
         [&](Com& com) { return com.get_machine_status(n, n, n, a, b, s, l, j, f, 3000); }},
        {"temperature",
         {"CMD M105 Received.", longLine, "ok"},
         [&](Com& com) { return com.get_temp(t0, t0t, t1, t1t, bc, bt, 3000); }},
        {"position",
         {"CMD M114 Received.", longLine, "ok"},
         [&](Com& com) { return com.get_current_position(x, y, z, w, v, 3000); }},
        {"projector",
         {"CMD M903 Received.", longLine, "ok"},
         [&](Com& com) { return com.get_projector_status(n, 3000); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MemoryCom com;
        com.reply(k.reply);
        EXPECT_EQ(k.run(com), COM_OVERFLOW);
        EXPECT_TRUE(com.line_buffer_is_empty());
        EXPECT_EQ(com.pending_chunks(), 0);
        // The next command reads its own reply, and so does the one after it.
        com.reply({"CMD M25 Received.", "ok"});
        EXPECT_EQ(com.pause_print(3000), COM_SUCCESS);
        com.reply({"CMD M105 Received.", "T0:25/0 T1:0/0 B:30/0", "ok"});
        EXPECT_EQ(com.get_temp(t0, t0t, t1, t1t, bc, bt, 3000), COM_SUCCESS);
        EXPECT_EQ(t0, 25);
        EXPECT_EQ(com.clears(), 0);
    }

    // A reply whose "ok" never comes: what was received is dropped once the
    // wait for it ends.
    MemoryCom cut;
    cut.reply({"CMD M115 Received.", "Machine Type: DLP", longLine, "SN: 1"});
    EXPECT_EQ(cut.get_machine_info(a, b, c, d, x, y, z, n, e, 3000), COM_OVERFLOW);
    EXPECT_TRUE(cut.line_buffer_is_empty());
    cut.reply({"CMD M25 Received.", "ok"});
    EXPECT_EQ(cut.pause_print(3000), COM_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Locales, CommandTest, ::testing::Values("C", "de_DE.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == 'C' ? "C" : "German");
                         });

}  // namespace
