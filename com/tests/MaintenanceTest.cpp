// Machine settings, motion, device and firmware commands over the in-memory
// transport; numbers are written in the C locale whatever the process uses.
#include "MemoryCom.h"
#include "TempDir.h"
#include "TestLocale.h"

#include "com/ComTiming.h"

#include <functional>
#include <gtest/gtest.h>

using namespace com;

namespace {

// One command with the exact bytes it must send and the word its echo carries. The call takes the
// transport as an argument, so the same case can run on several of them.
struct LineCase {
    const char* name;
    std::function<com_errno(Com&)> call;
    const char* line;
    const char* word;
};

TEST(MaintenanceTest, CommandLinesAndEchoesInAGermanLocale)
{
    // This locale has a decimal comma, so a number formatted by the process locale would come out
    // as "1,250" and not match the lines below.
    ScopedLocale german("de_DE.UTF-8");
    // If the locale can't be set, the old one stays in force and the test would prove nothing.
    if (!german.active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    // The flags choose which letters appear, and a value whose flag is false is left out: the jog
    // with only the third and fifth flags set sends Z and F. Coordinates have three decimals,
    // rounded, so 2.0006 becomes 2.001. For the extruder calls true means T0 and false T1. The
    // last LED value is printed as a signed 32-bit number: 4000000000 - 4294967296 = -294967296.
    const LineCase cases[] = {
        {"name", [](Com& c) { return c.set_machine_name("Bench 2", 3000); }, "~M610 Bench 2\r\n", "M610"},
        {"extrcnt", [](Com& c) { return c.set_machine_extrcnt(2, 3000); }, "~M611 S2\r\n", "M611"},
        {"extrdist none", [](Com& c) { return c.set_machine_extrdist(false, false, 1, 2, 3000); }, "~M612\r\n", "M612"},
        {"extrdist", [](Com& c) { return c.set_machine_extrdist(true, true, 1.25f, -0.5f, 3000); },
         "~M612 X1.250 Y-0.500\r\n", "M612"},
        {"homing none", [](Com& c) { return c.homing(false, false, false, 3000); }, "~G28\r\n", "G28"},
        {"homing xz", [](Com& c) { return c.homing(true, false, true, 3000); }, "~G28 X Z\r\n", "G28"},
        {"jog", [](Com& c) { return c.jog(false, false, true, false, true, 0, 0, -1.5f, 0, 600, 3000); },
         "~G1 Z-1.500 F600.000\r\n", "G1"},
        {"jog all", [](Com& c) { return c.jog(true, true, true, true, true, 1, 2.0006f, 3, 4, 5, 3000); },
         "~G1 X1.000 Y2.001 Z3.000 E4.000 F5.000\r\n", "G1"},
        {"absolute", [](Com& c) { return c.set_coordinate_mode(true, 3000); }, "~G90\r\n", "G90"},
        {"relative", [](Com& c) { return c.set_coordinate_mode(false, 3000); }, "~G91\r\n", "G91"},
        {"stop", [](Com& c) { return c.stop_jog(3000); }, "~M112\r\n", "M112"},
        {"extruder 0", [](Com& c) { return c.set_current_extruder(true, 3000); }, "~M108 T0\r\n", "M108"},
        {"extruder 1", [](Com& c) { return c.set_current_extruder(false, 3000); }, "~M108 T1\r\n", "M108"},
        {"fan on", [](Com& c) { return c.start_fan(3000); }, "~M106\r\n", "M106"},
        {"fan off", [](Com& c) { return c.stop_fan(3000); }, "~M107\r\n", "M107"},
        {"led", [](Com& c) { return c.set_led_color(255, 0, 16, 4000000000u, 3000); },
         "~M146 r255 g0 b16 F-294967296\r\n", "M146"},
        {"coordinate", [](Com& c) { return c.set_coordinate(true, false, false, true, 0.1f, 0, 0, -2, 3000); },
         "~G92 X0.100 E-2.000\r\n", "G92"},
        {"motors on", [](Com& c) { return c.enable_stepper_motor(3000); }, "~M17\r\n", "M17"},
        {"motors off", [](Com& c) { return c.disable_stepper_motor(3000); }, "~M18\r\n", "M18"},
        {"extruder temp", [](Com& c) { return c.set_extruder_temp(false, 210, 3000); }, "~M104 S210 T1\r\n", "M104"},
        {"bed temp", [](Com& c) { return c.set_platform_temp(60, 3000); }, "~M140 S60\r\n", "M140"},
        {"servo open", [](Com& c) { return c.open_servo(3000); }, "~M116\r\n", "M116"},
        {"servo close", [](Com& c) { return c.close_servo(3000); }, "~M117\r\n", "M117"},
        {"projector on", [](Com& c) { return c.open_projector(3000); }, "~M901\r\n", "M901"},
        {"projector off", [](Com& c) { return c.close_projector(3000); }, "~M902\r\n", "M902"},
        {"gray", [](Com& c) { return c.show_gray_picture(128, 3000); }, "~M904 128\r\n", "M904"},
        {"picture", [](Com& c) { return c.show_picture(3, 3000); }, "~M905 3\r\n", "M905"},
    };
    for (const LineCase& c : cases) {
        // A new transport for each run keeps the recorded writes and the clear count of one case
        // out of the next.
        MemoryCom com;
        com.reply({std::string("CMD ") + c.word + " Received.", "ok"});
        EXPECT_EQ(c.call(com), COM_SUCCESS) << c.name;
        EXPECT_EQ(com.written(), c.line) << c.name;

        // Second run: the echo is right but the line after it isn't "ok", which must give
        // COM_EXECUTE_FAILURE. The extra chunk stands for input still waiting when the command
        // gives up.
        MemoryCom wrong;
        wrong.reply({std::string("CMD ") + c.word + " Received.", "error"});
        wrong.queue("rest");
        EXPECT_EQ(c.call(wrong), COM_EXECUTE_FAILURE) << c.name;
        // The extruder count alone is not followed by a clear.
        EXPECT_EQ(wrong.clears(), std::string(c.word) == "M611" ? 0 : 1) << c.name;
    }
}

// Commands differ after a failed write: setting the name still clears the input once, while homing
// returns without a clear.
TEST(MaintenanceTest, MachineNameClearsAfterAFailedWrite)
{
    MemoryCom com;
    com.fail_write(0, COM_TIMEOUT);
    EXPECT_EQ(com.set_machine_name("Bench", 3000), COM_TIMEOUT);
    EXPECT_EQ(com.clears(), 1);
    MemoryCom other;
    other.fail_write(0, COM_TIMEOUT);
    EXPECT_EQ(other.homing(true, true, true, 3000), COM_TIMEOUT);
    EXPECT_EQ(other.clears(), 0);
}

TEST(MaintenanceTest, AbsoluteMoveSwitchesModesAroundTheMove)
{
    MemoryCom com;
    // All three replies arrive as one chunk, so lines left over from one command must stay
    // buffered for the next. A clear between the steps would lose them.
    com.reply({"CMD G90 Received.", "ok", "CMD G1 Received.", "ok", "CMD G91 Received.", "ok"});
    ASSERT_EQ(com.jog_to(true, false, false, false, false, 10, 0, 0, 0, 0, 3000), COM_SUCCESS);
    EXPECT_EQ(com.written(), "~G90\r\n~G1 X10.000\r\n~G91\r\n");

    // A failed move reply returns at once and leaves the printer absolute.
    MemoryCom failed;
    // "busy" takes the place of the "ok" for the move, and no G91 follows in the recorded writes.
    failed.reply({"CMD G90 Received.", "ok", "CMD G1 Received.", "busy"});
    EXPECT_EQ(failed.jog_to(true, false, false, false, false, 10, 0, 0, 0, 0, 3000), COM_EXECUTE_FAILURE);
    EXPECT_EQ(failed.written(), "~G90\r\n~G1 X10.000\r\n");

    // A failed move write switches back to relative and reports the write.
    MemoryCom unsent;
    unsent.reply({"CMD G90 Received.", "ok", "CMD G91 Received.", "ok"});
    // Writes count from 0: G90 is 0, the move is 1 and G91 is 2. A failed write isn't recorded, so
    // the move is missing from the text below. The result is the timeout of the move, although the
    // G91 after it succeeds.
    unsent.fail_write(1, COM_TIMEOUT);
    EXPECT_EQ(unsent.jog_to(true, false, false, false, false, 10, 0, 0, 0, 0, 3000), COM_TIMEOUT);
    EXPECT_EQ(unsent.written(), "~G90\r\n~G91\r\n");

    MemoryCom refused;
    // When the switch to absolute is refused, neither the move nor a G91 is sent.
    refused.reply({"CMD G90 Received.", "no"});
    EXPECT_EQ(refused.jog_to(true, false, false, false, false, 10, 0, 0, 0, 0, 3000), COM_EXECUTE_FAILURE);
    EXPECT_EQ(refused.written(), "~G90\r\n");
}

TEST(MaintenanceTest, SizeCheckHasNoEchoAndRefusesNegativeT)
{
    MemoryCom com;
    // The negative last value is refused before anything is written; 0 is the lowest value shown
    // to pass.
    EXPECT_EQ(com.check_size(1, 2, 3, -1, 3000), COM_INVALID_ARGS);
    EXPECT_EQ(com.written(), "");
    com.reply({"ok"});
    EXPECT_EQ(com.check_size(1, 2, 3, 0, 3000), COM_SUCCESS);
    EXPECT_EQ(com.written(), "~M118 X1 Y2 Z3 T0\r\n");
    MemoryCom echoing;
    // The first line received is taken as the result, so an echo there counts as a failure even
    // with "ok" behind it.
    echoing.reply({"CMD M118 Received.", "ok"});
    EXPECT_EQ(echoing.check_size(1, 2, 3, 0, 3000), COM_EXECUTE_FAILURE);
}

TEST(MaintenanceTest, ProjectorStatus)
{
    struct Case {
        const char* line;
        com_errno rc;
        int status;
    };
    // The label may stand anywhere in the line, with or without a space before the number, and
    // text after the number is ignored. Without the full label or without a number the call fails
    // and sets the status to -1.
    for (Case c : {Case{"Projector Status: 3", COM_SUCCESS, 3}, Case{"xx Projector Status:12 yy", COM_SUCCESS, 12},
                   Case{"Status: 3", COM_EXECUTE_FAILURE, -1}, Case{"Projector Status: on", COM_EXECUTE_FAILURE, -1}}) {
        MemoryCom com;
        com.reply({"CMD M903 Received.", c.line, "ok"});
        // 99 is neither a parsed value nor the failure value, so a status left untouched would
        // show.
        int status = 99;
        EXPECT_EQ(com.get_projector_status(status, 3000), c.rc) << c.line;
        EXPECT_EQ(status, c.status) << c.line;
        EXPECT_EQ(com.written(), "~M903\r\n");
    }
}

struct Reports {
    std::vector<int> percents;
};

// The callback is a plain function, so the collector comes in through the context pointer. It must
// be the address of a Reports object, as the cast isn't checked.
void record(int percent, float, void* context)
{
    static_cast<Reports*>(context)->percents.push_back(percent);
}

TEST(MaintenanceTest, FirmwareUpdateUploadsToSystemFolderThenInstalls)
{
    // Shortens a delay in the shared timing settings to keep the test quick. The reset at the end
    // undoes it for the tests that follow.
    timing().closingDelayMs = 1;
    TempDir dir;
    const std::string local = dir.write("local.bin", pattern_bytes(300));
    // Both runs upload the same file and get "ok" after M600. Only the line before that "ok"
    // differs, and it decides the result.
    for (const char* answer : {"succeed", "failed"}) {
        MemoryCom com;
        com.reply({"CMD M28 Received.", "Writing to file: 0:/sys/fw.bin", "ok"});
        com.reply({"CMD M29 Received.", "Done saving file.", "ok"});
        com.reply({"CMD M600 Received.", answer, "ok"});
        Reports reports;
        std::string md5 = "0123abcd";
        com_errno rc = com.update_firmware(local, "fw.bin", record, &reports, md5, 10000);
        // Fatal, since the lines below index three entries. File contents aren't among them:
        // MemoryCom keeps uploaded bytes apart from command writes.
        ASSERT_EQ(com.writes().size(), 3u);
        EXPECT_EQ(com.writes()[0], "~M28 300 0:/sys/fw.bin\r\n");
        EXPECT_EQ(com.writes()[1], "~M29 0123abcd\r\n");
        EXPECT_EQ(com.writes()[2], "~M600\r\n");
        if (std::string(answer) == "succeed") {
            EXPECT_EQ(rc, COM_SUCCESS);
            // The single 100 depends on the install answer: the failed run makes the same upload
            // and reports nothing.
            EXPECT_EQ(reports.percents, std::vector<int>{100});
        } else {
            EXPECT_EQ(rc, COM_EXECUTE_FAILURE);
            EXPECT_TRUE(reports.percents.empty());
        }
    }
    timing().reset();
}

}  // namespace
