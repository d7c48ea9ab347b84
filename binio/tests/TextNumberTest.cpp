/*
 * Checks number reading and writing that must not follow the process locale, and a reader that
 * cuts a stream into lines of limited length. The number readers differ in strictness: one reports
 * where it stopped, one moves a pointer along the text, one refuses any leftover, and the C-style
 * ones clamp or stop growing. All the number tests but the scanning one hold a CommaLocale, so a
 * call that obeyed the locale would read "1,5" as 1.5 and fail. The line tests feed string
 * streams, and the last one uses plain reading as the yardstick for reading in blocks.
 */
#include "binio/LineReader.h"
#include "binio/TextNumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace binio::text;

namespace {

// Every reader must ignore the process locale; de_DE (if installed) reads
// a decimal comma.
struct CommaLocale {
    // Where de_DE is not installed, setlocale fails and leaves the locale as it was, so the tests
    // still run but prove less.
    CommaLocale() { std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); }
    // The numeric locale belongs to the whole process, so it must be put back before the next test
    // runs.
    ~CommaLocale() { std::setlocale(LC_NUMERIC, "C"); }
};

} // namespace

TEST(TextNumber, ReadPrefixTakesTheLongestNumberAndTellsTheEnd)
{
    CommaLocale comma;
    struct Case {
        const char* text;
        double value;
        size_t used; // characters read; 0 when no number
    };
    const Case cases[] = {
        {"1.5", 1.5, 3},       {"  \t-2e3x", -2000, 7}, {"+4", 4, 2},   {"1,5", 1, 1},
        {"++1", 0, 0},         {"+-1", 0, 0},           {"+", 0, 0},    {"abc", 0, 0},
        {"0x10", 0, 1},        {"1e999", HUGE_VAL, 5},  {"-1e999", -HUGE_VAL, 6},
        {"1e-999", 0, 6},      {"inf", HUGE_VAL, 3},
    };
    for (const Case& c : cases) {
        const char* end = nullptr;
        const double v = readPrefix<double>(c.text, &end);
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(size_t(end - c.text), c.used) << c.text;
    }
    const char* end = nullptr;
    EXPECT_EQ(readPrefix<float>("1e39", &end), HUGE_VALF);
    // The value underflows to a float zero that keeps its minus; only signbit shows this, as -0
    // equals 0.
    EXPECT_TRUE(std::signbit(readPrefix<float>("-1e-60")));
    const char text[] = "12345";
    EXPECT_EQ(readPrefix<float>(text, text + 2, &end), 12.0f); // stops at stop
    EXPECT_EQ(end, text + 2);
    EXPECT_TRUE(std::isnan(readPrefix<double>("nan")));
}

TEST(TextNumber, ScanNumberNeedsANumberInRange)
{
    const std::string t = " +1.25 +-2 1e99 x";
    const char* p = t.data();
    const char* stop = p + t.size();
    float v = 0;
    ASSERT_TRUE(scanNumber(p, stop, v));
    EXPECT_EQ(v, 1.25f);
    ASSERT_TRUE(scanNumber(p, stop, v)); // one '+' is skipped whatever follows
    EXPECT_EQ(v, -2.0f);
    // A failed scan must leave the pointer where it was, so the caller can still deal with the
    // text there.
    const char* before = p;
    EXPECT_FALSE(scanNumber(p, stop, v)); // out of the float range
    EXPECT_EQ(p, before);
    // The failed scan did not move on, so step by hand over the four characters of 1e99 and one
    // blank; only the x remains to be read.
    p += 5;
    EXPECT_FALSE(scanNumber(p, stop, v));
}

// Overflow is refused here, though readPrefix turns the same 1e999 into infinity; a spelled-out
// inf passes under the default rules.
TEST(TextNumber, ParseWholeRefusesAnythingButOneNumber)
{
    CommaLocale comma;
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case plain[] = {
        {"1.5", true, 1.5}, {"+2", true, 2},     {"-3e2", true, -300}, {"inf", true, HUGE_VAL},
        {"", false, 0},     {"+", false, 0},     {"++1", false, 0},    {"+-1", false, 0},
        {" 1", false, 0},   {"1 ", false, 0},    {"1,5", false, 0},    {"0x1", false, 0},
        {"1e999", false, 0}, {"-", false, 0},
    };
    for (const Case& c : plain) {
        // No row expects -7, so finding it afterwards shows that a refused text leaves the output
        // untouched.
        double v = -7;
        EXPECT_EQ(parseWhole(std::string(c.text), v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -7) << c.text;
    }
    double v = 0;
    // With both rules on, "+-1" is accepted while inf and nan are refused; "++1" still fails.
    const WholeRules loose{true, true};
    EXPECT_TRUE(parseWhole(std::string("+-1"), v, loose));
    EXPECT_EQ(v, -1);
    EXPECT_FALSE(parseWhole(std::string("inf"), v, loose));
    EXPECT_FALSE(parseWhole(std::string("nan"), v, loose));
    EXPECT_FALSE(parseWhole(std::string("++1"), v, loose));

    int i = 0;
    EXPECT_TRUE(parseWhole(std::string("+42"), i));
    EXPECT_EQ(i, 42);
    EXPECT_TRUE(parseWhole(std::string("-42"), i));
    EXPECT_EQ(i, -42);
    EXPECT_FALSE(parseWhole(std::string("1.0"), i));
    EXPECT_FALSE(parseWhole(std::string("99999999999"), i));
    unsigned u = 0;
    // A minus is refused for unsigned types instead of wrapping to a huge value.
    EXPECT_FALSE(parseWhole(std::string("-1"), u));
}

TEST(TextNumber, CLibraryRulesInTheCLocale)
{
    CommaLocale comma;
    EXPECT_EQ(atofC("  1.5xyz"), 1.5);
    EXPECT_EQ(atofC("0x10"), 16.0); // the C library reads hexadecimal
    EXPECT_EQ(atofC("abc"), 0.0);
    EXPECT_EQ(atofC("1e999"), HUGE_VAL);
    EXPECT_EQ(atoiC(" -12abc"), -12);
    EXPECT_EQ(atoiC("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(atoiC("-99999999999"), std::numeric_limits<int>::min());
    EXPECT_EQ(atoiSaturating(" \t+17/2"), 17);
    EXPECT_EQ(atoiSaturating("-3"), -3);
    EXPECT_EQ(atoiSaturating("\n5"), 0); // only blanks and tabs are skipped
    // Twelve nines are still below 10^12, so a thirteenth digit is taken; the value is then past
    // the bound and the other digits are dropped.
    EXPECT_EQ(atoiSaturating("99999999999999999999999"), 9999999999999LL); // stops growing past 10^12
}

TEST(TextNumber, WritersUseAPoint)
{
    CommaLocale comma;
    EXPECT_EQ(formatG(1.5), "1.5");
    EXPECT_EQ(formatG(1234567.0), "1.23457e+06");
    EXPECT_EQ(formatG(0.1, 3), "0.1");
    EXPECT_EQ(formatFixed(2.0 / 3, 3), "0.667");
    // A minus, 301 digits, the point and 3 decimals make 306 characters, so the "x" adds nothing
    // here.
    EXPECT_EQ(formatFixed(-1e300, 3, "x").size(), 306u);
    std::ostringstream os;
    writeG(os, 0.25f);
    os << ' ';
    writeUInt(os, 18446744073709551615ull);
    EXPECT_EQ(os.str(), "0.25 18446744073709551615");
}

TEST(LineReader, ReportsLinesLongLinesAndTheEnd)
{
    const std::string longLine(1024, 'x');
    std::istringstream in("a b\r\n\n" + longLine + "tail\n" + std::string(1023, 'y') + "\nlast");
    binio::LineReader r(in);
    ASSERT_EQ(r.next(), binio::LineReader::Line);
    EXPECT_STREQ(r.buffer(), "a b\r");
    EXPECT_EQ(r.length(), 4u);
    ASSERT_EQ(r.next(), binio::LineReader::Line);
    EXPECT_EQ(r.length(), 0u);
    ASSERT_EQ(r.next(), binio::LineReader::TooLong);
    EXPECT_EQ(std::strlen(r.buffer()), 1023u);
    // 1024 + 4 for "tail" + 1 for the line feed = 1029, though the buffer keeps only 1023
    // characters.
    EXPECT_EQ(r.taken(), longLine.size() + 5); // the skipped rest and its line feed
    ASSERT_EQ(r.next(), binio::LineReader::Line); // the longest that fits
    EXPECT_EQ(r.length(), 1023u);
    ASSERT_EQ(r.next(), binio::LineReader::Line);
    EXPECT_STREQ(r.buffer(), "last");
    EXPECT_EQ(r.taken(), 4u);
    EXPECT_EQ(r.next(), binio::LineReader::End);
    EXPECT_EQ(r.next(), binio::LineReader::End);
}

TEST(LineReader, FittingLinesWithoutCarriageReturns)
{
    std::istringstream in("one\r\n" + std::string(3000, 'z') + "\ntwo\n");
    // The second option drops the carriage return, which the default reader above keeps and counts
    // in the length.
    binio::LineReader r(in, {binio::LineReader::kMaxLine, true});
    ASSERT_TRUE(r.nextFitting());
    EXPECT_STREQ(r.buffer(), "one");
    EXPECT_EQ(r.length(), 3u);
    ASSERT_TRUE(r.nextFitting());
    EXPECT_STREQ(r.buffer(), "two");
    EXPECT_FALSE(r.nextFitting());
    EXPECT_FALSE(r.error());

    std::istringstream broken("x");
    broken.setstate(std::ios::badbit);
    binio::LineReader b(broken);
    // The end of input and a broken stream both give false; only error() tells them apart.
    EXPECT_FALSE(b.nextFitting());
    EXPECT_TRUE(b.error());
}

TEST(LineReader, ReadAheadGivesTheSameFittingLines)
{
    // Lines around the limit of 8, split across blocks of every size.
    const std::string inputs[] = {
        "a\nbb\r\n12345678\n123456789\nlast",
        "\n\n" + std::string(40, 'q') + "\nx\n" + std::string(9, 'w'),
        std::string(30, 'z'),
        "",
        "tail\r\n",
    };
    for (const std::string& text : inputs) {
        std::vector<std::string> want;
        std::istringstream plain(text);
        // A block size of 0 turns reading ahead off, which gives the lines to compare with.
        binio::LineReader byLine(plain, {8, true, 0});
        while (byLine.nextFitting())
            want.emplace_back(byLine.buffer(), byLine.length());
        EXPECT_FALSE(byLine.error());
        // Sizes 1 to 23 put block ends inside lines, between a carriage return and its line feed,
        // and within skipped lines.
        for (size_t block = 1; block < 24; ++block) {
            std::istringstream in(text);
            binio::LineReader ahead(in, {8, true, block});
            std::vector<std::string> got;
            while (ahead.nextFitting()) {
                // Lines taken from a block must also end in a zero byte exactly at their length.
                EXPECT_EQ(std::strlen(ahead.buffer()), ahead.length());
                got.emplace_back(ahead.buffer(), ahead.length());
            }
            EXPECT_FALSE(ahead.error());
            EXPECT_EQ(got, want) << "block " << block << " of: " << text;
        }
    }
}
