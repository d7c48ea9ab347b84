// The transport log: names, line format, deletion by age, collisions within
// one second, unwritable folders.
#include "MemoryCom.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <sys/resource.h>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/time.h>

using namespace com;

namespace {

// Binary mode keeps "\r\n" as written. A file that can't be opened reads as an empty string, so a
// check that some text is absent passes for a missing log too.
std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// True for folders as well as files, which the check on libcom-dir.log relies on.
bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Moves both access and modification time back from now by the given seconds, so 2 * 86400 makes a
// file two days old. It returns void because ASSERT_EQ needs that, and a failure here ends only
// this helper, not the calling test.
void age(const std::string& path, long seconds)
{
    struct timeval times[2];
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(utimes(path.c_str(), times), 0);
}

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole string comes back.
std::string file_name(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

TEST(LogTest, NameAndLineFormat)
{
    TempDir dir;
    MemoryCom com(dir.path(), true);
    const std::string name = file_name(com.log_path());
    // regex_match must cover the whole name, so the first log in a fresh folder may carry no "-1"
    // style suffix.
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(libcom-\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.log)"))) << name;
    EXPECT_EQ(com.log_path(), dir.path() + "/" + name);
    com.reply({"CMD M25 Received.", "ok"});
    ASSERT_EQ(com.pause_print(3000), COM_SUCCESS);
    com.com_log("plain text");
    const std::string log = slurp(com.log_path());
    // Line stamps separate the time with colons, while the file name above uses dashes there.
    const std::string stamp = R"(\d{4}-\d\d-\d\d_\d\d:\d\d:\d\d: )";
    // Data lines keep the bytes as sent, "\r\n" included, before the line's "\n".
    EXPECT_TRUE(std::regex_search(log, std::regex(stamp + "com_write: ~M25\r\n\n"))) << log;
    EXPECT_TRUE(std::regex_search(log, std::regex(stamp + "com_readline: CMD M25 Received.\r\nok\r\n\n"))) << log;
    EXPECT_TRUE(std::regex_search(log, std::regex(stamp + "plain text\n$"))) << log;

    // A timeout message has one colon after the operation name.
    MemoryCom silent(dir.path(), true);
    // No reply is queued, so the first receive logs the timeout. The result doesn't matter here,
    // only the log line.
    silent.pause_print(3000);
    EXPECT_TRUE(std::regex_search(slurp(silent.log_path()), std::regex(stamp + "com_readline: timeout\n")));
}

TEST(LogTest, LongLinesGrowTheLineBuffer)
{
    TempDir dir;
    MemoryCom com(dir.path(), true);
    const std::string text(20000, 'q');
    com.com_log(text.c_str());
    const std::string log = slurp(com.log_path());
    // Searching for the text with its newline shows that the end of the line wasn't cut off.
    EXPECT_NE(log.find(text + "\n"), std::string::npos);
}

TEST(LogTest, OldTransportLogsAreDeletedByAge)
{
    TempDir dir;
    const std::string old = dir.write("libcom-old.log", "x");
    const std::string fresh = dir.write("libcom-new.log", "x");
    const std::string bak = dir.write("libcom.log.bak", "x");
    const std::string other = dir.write("other.log", "x");
    // Starts and ends like a transport log but has ".log" twice, so it must survive despite its
    // age.
    const std::string twice = dir.write("libcom-a.log.log", "x");
    // The form a name takes when two logs collide within one second; the sweep must recognise it
    // too.
    const std::string numbered = dir.write("libcom-2020-01-01_00-00-00-1.log", "x");
    ASSERT_EQ(mkdir((dir.path() + "/libcom-dir.log").c_str(), 0755), 0);
    for (const std::string& path : {old, bak, other, twice, numbered, dir.path() + "/libcom-dir.log"})
        age(path, 2 * 86400);
    age(fresh, 3600);
    // The constructor sweeps the folder even with logging off. One hour old is kept and two days
    // old is deleted, so its age limit lies between the two.
    MemoryCom com(dir.path(), false);
    EXPECT_FALSE(exists(old));
    EXPECT_FALSE(exists(numbered));
    EXPECT_TRUE(exists(fresh));
    EXPECT_TRUE(exists(bak));
    EXPECT_TRUE(exists(other));
    EXPECT_TRUE(exists(twice));
    EXPECT_TRUE(exists(dir.path() + "/libcom-dir.log"));
    EXPECT_EQ(Com::clear_log(dir.path() + "/missing", 0), -1);
    EXPECT_EQ(Com::clear_log(dir.path(), 0), 0);
}

TEST(LogTest, TransportsMadeWithinOneSecondKeepTheirOwnLogs)
{
    TempDir dir;
    MemoryCom first(dir.path(), true);
    // Written before the others exist, so a later transport that reused or truncated this file
    // would be caught below.
    first.com_log("first transport");
    MemoryCom second(dir.path(), true);
    MemoryCom third(dir.path(), true);
    second.com_log("second");
    EXPECT_NE(first.log_path(), second.log_path());
    EXPECT_NE(second.log_path(), third.log_path());
    EXPECT_NE(slurp(first.log_path()).find("first transport"), std::string::npos);
    EXPECT_EQ(slurp(second.log_path()).find("first transport"), std::string::npos);
    // Whatever the second's name, an age sweep still knows it.
    age(second.log_path(), 2 * 86400);
    Com::clear_log(dir.path(), 86400);
    EXPECT_FALSE(exists(second.log_path()));
    const std::string base = file_name(first.log_path());
    // Drops the four characters of ".log", leaving the stem that a collision suffix is added to.
    const std::string expected = base.substr(0, base.size() - 4);
    const std::string name = file_name(third.log_path());
    // The clock may tick between the constructions and give the third log another stamp. The last
    // alternative accepts that: it takes any name whose first ".log" is its ending.
    EXPECT_TRUE(name == expected + "-1.log" || name == expected + "-2.log" || name.find(".log") == name.size() - 4) << name;
}

TEST(LogTest, UnwritableFolder)
{
    TempDir dir;
    // With logging off no log file is opened, so a missing folder is no error.
    EXPECT_NO_THROW(MemoryCom(dir.path() + "/missing", false));
    try {
        MemoryCom com(dir.path() + "/missing", true);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "open log file failure");
    }
}

TEST(LogTest, FailedLogWriteThrowsNotEnoughDiskSpace)
{
    // A file-size limit makes the log writes fail as a full disk would.
    TempDir dir;
    MemoryCom com(dir.path(), true);
    struct rlimit previous;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // The default action of SIGXFSZ ends the process. Ignored, the write over the limit fails with
    // an error code instead.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    // Only the soft limit is lowered, so the old value can be set again. The 200 characters logged
    // below go well past 64 bytes.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The text is kept and compared only after the limit is lifted, because the limit also applies
    // to test output that goes to a file.
    std::string message;
    try {
        com.com_log(std::string(200, 'w').c_str());
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(message, "It's not enough disk space");
}

}  // namespace
