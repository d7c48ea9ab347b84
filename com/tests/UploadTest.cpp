// The shared parts of an upload and the print start, over the in-memory
// transport.
#include "MemoryCom.h"
#include "TempDir.h"

#include "com/ComTiming.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace com;

namespace {

// Collects the percentages of an upload's progress callback, in the order they arrive. The speed
// is not kept.
struct Reports {
    std::vector<int> percents;
};

void record(int percent, float, void* context)
{
    // The cast is unchecked, so whoever passes record must pass a Reports as its context.
    static_cast<Reports*>(context)->percents.push_back(percent);
}

class UploadTest : public ::testing::Test {
protected:
    // timing() is shared by the whole process. The shortened wait would carry over into later
    // tests without the reset in TearDown.
    void SetUp() override { timing().closingDelayMs = 1; }
    void TearDown() override { timing().reset(); }

    // Queues the replies to ~M28 and ~M29 in the order the upload reads them. It has to run before
    // the upload, and a reply to ~M23 must be queued after it.
    static void accept_upload(MemoryCom& com, const std::string& remote)
    {
        com.reply({"CMD M28 Received.", "Writing to file: " + remote, "ok"});
        com.reply({"CMD M29 Received.", "Done saving file.", "ok"});
    }

    TempDir m_dir;
};

TEST_F(UploadTest, StartPrintUploadsToUserFolderReportsHundredAndSelectsTheFile)
{
    const std::string bytes = pattern_bytes(5000);
    const std::string local = m_dir.write("part one.dat", bytes);
    MemoryCom com;
    accept_upload(com, "0:/user/part one.dat");
    com.reply({"CMD M23 Received.", "File opened: part one.dat Size: 5000", "File selected", "ok"});
    Reports reports;
    std::string closing;
    ASSERT_EQ(com.start_print(local, record, &reports, closing, 10000), COM_SUCCESS);
    EXPECT_EQ(com.uploaded(), bytes);
    // Only command lines count as writes here. The file's bytes are gathered apart, in uploaded().
    ASSERT_EQ(com.writes().size(), 3u);
    EXPECT_EQ(com.writes()[0], "~M28 5000 0:/user/part one.dat\r\n");
    EXPECT_EQ(com.writes()[1], "~M29\r\n");
    EXPECT_EQ(com.writes()[2], "~M23 0:/user/part one.dat\r\n");
    ASSERT_FALSE(reports.percents.empty());
    // 5000 bytes in memory are normally sent before the first half-second report is due, so only
    // the closing hundred can be relied on.
    EXPECT_EQ(reports.percents.back(), 100);
}

TEST_F(UploadTest, SelectionRepliesAreChecked)
{
    const std::string local = m_dir.write("a.dat", "abc");
    for (const char* second : {"File opened: a.dat", "File not found"}) {
        MemoryCom com;
        accept_upload(com, "0:/user/a.dat");
        com.reply({"CMD M23 Received.", second, "File selected", "ok"});
        std::string closing;
        // rfind with position 0 is a prefix test. Both replies carry "File selected" and "ok", so
        // the second line alone decides the result.
        com_errno expected = std::string(second).rfind("File opened:", 0) == 0 ? COM_SUCCESS : COM_EXECUTE_FAILURE;
        EXPECT_EQ(com.start_print(local, nullptr, nullptr, closing, 10000), expected) << second;
    }
}

TEST_F(UploadTest, OpeningReplies)
{
    const std::string local = m_dir.write("a.dat", "abc");
    struct Case {
        std::vector<std::string> lines;
        com_errno rc;
        // Expected number of buffer clears. An "out of space" read through to its "ok" leaves
        // nothing to clear, while a reply given up at an unexpected line is cleared once.
        int clears;
    };
    const Case cases[] = {
        {{"CMD M28 Received.", "out of space", "ok"}, COM_OUT_OF_SPACE, 0},
        {{"CMD M28 Received.", "out of space", "nope"}, COM_OUT_OF_SPACE, 1},
        {{"CMD M28 Received", "Writing to file: x", "ok"}, COM_EXECUTE_FAILURE, 1},
        {{"CMD M28 Received.", "open failed", "ok"}, COM_EXECUTE_FAILURE, 1},
        {{"CMD M28 Received.", "Writing to file: x", "fine"}, COM_EXECUTE_FAILURE, 1},
    };
    for (const Case& c : cases) {
        MemoryCom com;
        com.reply(c.lines);
        std::string closing;
        EXPECT_EQ(com.start_print(local, nullptr, nullptr, closing, 10000), c.rc) << c.lines[1];
        EXPECT_EQ(com.clears(), c.clears) << c.lines[1];
        EXPECT_EQ(com.uploaded(), "");
        // The one write is the ~M28 line. An upload that was never opened gets neither data nor a
        // closing ~M29.
        EXPECT_EQ(com.writes().size(), 1u);
    }
    // "out of space" with nothing after it: the read's own code.
    MemoryCom silent;
    // The read for the final "ok" finds nothing, and its time-out takes precedence over
    // COM_OUT_OF_SPACE.
    silent.reply({"CMD M28 Received.", "out of space"});
    std::string closing;
    EXPECT_EQ(silent.start_print(local, nullptr, nullptr, closing, 10000), COM_TIMEOUT);

    MemoryCom missing;
    EXPECT_EQ(missing.start_print(m_dir.path() + "/none.dat", nullptr, nullptr, closing, 10000), COM_FILE_FAILURE);
    // A file that cannot be read is noticed before ~M28, so the printer hears nothing of it.
    EXPECT_EQ(missing.written(), "");
}

TEST_F(UploadTest, ControlCharactersInNamesAreRefusedBeforeSending)
{
    // Put into the ~M28 line as it is, this name would end the line early and turn its rest into a
    // command of its own.
    const std::string local = m_dir.write("evil\r\n~M26.dat", "abc");
    MemoryCom com;
    std::string closing;
    EXPECT_EQ(com.start_print(local, nullptr, nullptr, closing, 10000), COM_INVALID_ARGS);
    // 0x7F lies above the printable ASCII range and is refused like the codes below 32. Here it is
    // the remote name that is checked, as the local file is not at fault.
    EXPECT_EQ(com.update_firmware(local, std::string("fw\x7f.bin"), nullptr, nullptr, closing, 10000), COM_INVALID_ARGS);
    EXPECT_EQ(com.set_machine_name("bench\n~M26", 3000), COM_INVALID_ARGS);
    EXPECT_EQ(com.written(), "");
    // Bytes of UTF-8 texts are not control characters.
    const std::string utf8 = m_dir.write("Z\xc3\xa4hne.dat", "abc");
    // Where char is signed, 0xC3 and 0xA4 are negative, so a plain test for values below 32 would
    // refuse this name.
    accept_upload(com, "0:/user/Z\xc3\xa4hne.dat");
    com.reply({"CMD M23 Received.", "File opened: x", "File selected", "ok"});
    EXPECT_EQ(com.start_print(utf8, nullptr, nullptr, closing, 10000), COM_SUCCESS);
}

TEST_F(UploadTest, EmptyFileIsAnnouncedAndClosedAtOnceWithoutProgress)
{
    const std::string local = m_dir.write("empty.dat", "");
    MemoryCom com;
    accept_upload(com, "0:/sys/empty.dat");
    Reports reports;
    std::string closing = "d41d8cd98f00b204e9800998ecf8427e";
    ASSERT_EQ(com.com_send_file(local, "0:/sys/empty.dat", record, &reports, 99, closing, 3000), COM_SUCCESS);
    ASSERT_EQ(com.writes().size(), 2u);
    EXPECT_EQ(com.writes()[0], "~M28 0 0:/sys/empty.dat\r\n");
    // A closing text that is not empty follows ~M29 after a space.
    EXPECT_EQ(com.writes()[1], "~M29 d41d8cd98f00b204e9800998ecf8427e\r\n");
    EXPECT_TRUE(reports.percents.empty());
}

TEST_F(UploadTest, FailedDataPhaseStillSendsTheClosing)
{
    const std::string local = m_dir.write("a.dat", pattern_bytes(9000));
    MemoryCom com;
    // Blocks count from 0. Of 9000 bytes, sent as 4096, 4096 and 808, the first block arrives and
    // the second fails, which leaves 4096 uploaded.
    com.fail_block(1, COM_ENDPOINT_HALTED);
    accept_upload(com, "0:/user/a.dat");
    std::string closing;
    EXPECT_EQ(com.start_print(local, nullptr, nullptr, closing, 10000), COM_ENDPOINT_HALTED);
    EXPECT_EQ(com.uploaded().size(), 4096u);
    // The closing reply is good, yet the block's error is what start_print returns, and no ~M23
    // selects the incomplete file.
    ASSERT_EQ(com.writes().size(), 2u);
    EXPECT_EQ(com.writes()[1], "~M29\r\n");
}

// The progress rule reached through a transport of our own, without a file.
class ProgressProbe : public MemoryCom {
public:
    static void report(int percent, float speed, void* context)
    {
        static_cast<std::vector<std::pair<int, float>>*>(context)->push_back({percent, speed});
    }
    // Just over the 500 ms limit, so the next advance is due for a report.
    static void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(520)); }

    void run(std::vector<std::pair<int, float>>& reports)
    {
        const long long size = 3LL * 1024 * 1024 * 1024;  // beyond 32 bits
        UploadProgress progress(report, &reports, 99, size);
        progress.start();
        // advance() takes the bytes added, not the total. The steps add up to 1 GiB at the first
        // report and to the full 3 GiB at the second.
        progress.advance(1024);  // within 500 ms: no report
        pause();
        progress.advance(1024LL * 1024 * 1024 - 1024);
        progress.advance(1024);  // right after a report: none
        pause();
        progress.advance(2048LL * 1024 * 1024 - 1024);
        UploadProgress silent(report, nullptr, 99, 100);
        silent.start();
        pause();
        // All 100 bytes are done and the pause has passed, so only the null context holds this
        // report back. The callback would otherwise write through a null pointer.
        silent.advance(100);  // no context: no report
    }
};

TEST_F(UploadTest, ProgressReportsAtMostEveryHalfSecond)
{
    std::vector<std::pair<int, float>> reports;
    ProgressProbe probe;
    probe.run(reports);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, 33);  // 1 GiB of 3 GiB, span 99
    EXPECT_EQ(reports[1].first, 99);
    // Roughly 1 GiB in about half a second.
    EXPECT_GT(reports[0].second, 1024.0f * 1024.0f);
    // Speeds are in KiB per second: 1048576 KiB in 0.52 s is about 2016000, below the limit of
    // about 2202000. A machine that stalls for over a second would miss the lower limit.
    EXPECT_LT(reports[0].second, 2.1f * 1024.0f * 1024.0f);
}

}  // namespace
