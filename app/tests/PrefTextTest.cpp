// Runs with LC_ALL=de_DE.UTF-8 and a German default QLocale: the text forms
// must still use the C locale.
#include "base/SlicePrefDLP.h"
#include "base/SupportPref.h"

#include "AppTestEnv.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// The cases would pass trivially if numbers printed with a point anyway, so the locale is set once
// for the suite and checked before each case.
class PrefTextTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        apptest::ensureCoreApp(); // Qt takes the process locale from LC_ALL here
        // Set after the application object exists, because its constructor sets the process locale
        // itself. The result is not tested here; SetUp() sees a failure by its effect.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void SetUp() override
    {
        // printf takes the decimal sign from the process locale, so "0,5" proves the comma is in
        // force. With "0.5" the case is skipped, not failed.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%g", 0.5);
        if (std::string(buf) != "0,5")
            GTEST_SKIP() << "the German locale is not installed";
    }
};

// 18 pieces, counted from 0 by the cases below: 0 is layerHeight, 5 raftMode, 6 raftSquared, 11
// xyCompensation, 15 hollowTouchPlat.
const char* const kSliceDefault = "0.05 2 10 8 1 0 1 0.2 5 100 100 0 1 2 1 0 1 0";
// 20 pieces; 17 is tipLen and 18 bottomContectCount.
const char* const kSupportDefault = "45 5 0 1 0 0 0.5 1 1 2 2 3 2 0 1 0 1 2 1 0.5";

// The default slicing text with piece i replaced.
QString sliceWith(int i, const QString& piece)
{
    // i must lie in 0 .. 17. An empty piece keeps the count at 18, so sliceWith(0, "") tests the
    // empty number and not the count.
    QStringList p = QString(kSliceDefault).split(' ');
    p[i] = piece;
    return p.join(' ');
}

} // namespace

TEST_F(PrefTextTest, DefaultsWriteAndReadBack)
{
    EXPECT_EQ(SlicePrefDLP().toString(), kSliceDefault);
    EXPECT_EQ(SupportPref().toString(), kSupportDefault);

    SlicePrefDLP s;
    // Fields are moved off their defaults first; otherwise a read that stored nothing would still
    // compare equal.
    s.layerHeight = 9;
    s.raftName = false;
    EXPECT_TRUE(s.fromString(kSliceDefault));
    EXPECT_EQ(s, SlicePrefDLP());
    SupportPref p;
    p.space = 9;
    p.tipBall = true;
    EXPECT_TRUE(p.fromString(kSupportDefault));
    EXPECT_EQ(p, SupportPref());
}

TEST_F(PrefTextTest, NumbersAsPercentG)
{
    struct Case { float value; const char* want; };
    // %g keeps six significant digits and turns to an exponent below 1e-4 or from 1e6 on: 0.0001
    // stays plain, 1e-5 becomes "1e-05", 1234567 becomes "1.23457e+06".
    const Case cases[] = {
        {0.1234567f, "0.123457"}, {1e-5f, "1e-05"}, {0.0001f, "0.0001"}, {123456.0f, "123456"},
        {1234567.0f, "1.23457e+06"}, {-0.5f, "-0.5"}, {100.6f, "100.6"}, {1.7f, "1.7"},
        {1e20f, "1e+20"},
    };
    for (const Case& c : cases) {
        SlicePrefDLP s;
        s.xyCompensation = c.value;
        EXPECT_EQ(s.toString().split(' ')[11], c.want) << c.want;
    }
    // Six digits survive a round trip, more do not.
    SlicePrefDLP s;
    s.layerHeight = 0.1234567f;
    s.hollowTouchPlat = 1;
    SlicePrefDLP back;
    ASSERT_TRUE(back.fromString(s.toString()));
    // 0.1234567 is written as "0.123457", so the value read back is the rounded one, not the one
    // stored before.
    EXPECT_EQ(back.layerHeight, 0.123457f);
    EXPECT_EQ(back.hollowTouchPlat, 1.0f);
    EXPECT_EQ(back.toString().split(' ')[15], "1");

    SupportPref p;
    p.tipLen = 2.5e-7;
    p.bottomContectCount = -3;
    // Small doubles take the exponent form too, still with a point where the German locale would
    // print "2,5e-07".
    EXPECT_EQ(p.toString().split(' ')[17], "2.5e-07");
    SupportPref q;
    EXPECT_TRUE(q.fromString(p.toString()));
    EXPECT_EQ(q.bottomContectCount, -3) << "no range check on the count";
}

TEST_F(PrefTextTest, SliceTextsRejected)
{
    struct Case { QString text; bool ok; };
    // Three kinds of refusal: a count other than 18, a number not in plain C form or outside its
    // type (1e39 is above the largest float, about 3.4e38), and a raft mode outside 0 .. 2. Flags
    // are read as integers, so "5" is true while "true" is refused.
    const Case cases[] = {
        {QString(kSliceDefault) + " 0", false},                   // 19 pieces
        {QString(kSliceDefault).section(' ', 0, 16), false},      // 17 pieces
        {QString(" ") + kSliceDefault, false},                    // leading blank
        {QString(kSliceDefault) + " ", false},                    // trailing blank
        {QString(kSliceDefault).replace("0.05 2", "0.05  2"), false}, // double blank
        {QString(kSliceDefault).replace(' ', '\t'), false},       // only blanks separate
        {sliceWith(5, "3"), false}, {sliceWith(5, "-1"), false}, {sliceWith(5, "2"), true},
        {sliceWith(6, "5"), true}, {sliceWith(6, "yes"), false}, {sliceWith(6, "true"), false},
        {sliceWith(0, "0,05"), false}, {sliceWith(0, "0.05x"), false}, {sliceWith(0, "nan"), false},
        {sliceWith(0, "inf"), false}, {sliceWith(0, "1e39"), false}, {sliceWith(0, "-1e39"), false},
        {sliceWith(0, ""), false}, {sliceWith(0, "+0.05"), true}, {sliceWith(0, "5e-2"), true},
        {sliceWith(0, "0x1p-4"), false}, {sliceWith(0, "++1"), false}, {sliceWith(0, ".5"), true},
        {sliceWith(5, "+2"), true}, {sliceWith(5, "1.0"), false}, {sliceWith(6, "99999999999"), false},
    };
    for (const Case& c : cases) {
        SlicePrefDLP s;
        EXPECT_EQ(s.fromString(c.text), c.ok) << '"' << c.text.toStdString() << '"';
    }
    SlicePrefDLP s;
    ASSERT_TRUE(s.fromString(sliceWith(6, "5")));
    EXPECT_TRUE(s.raftSquared);
    ASSERT_TRUE(s.fromString(sliceWith(5, "2")));
    EXPECT_EQ(s.raftMode, SvgRaftMode::Disabled);
}

TEST_F(PrefTextTest, FailedReadsChangeWhatTheContractSays)
{
    // A wrong count leaves the record alone.
    SlicePrefDLP s;
    s.layerHeight = 0.1f;
    EXPECT_FALSE(s.fromString("1 2 3"));
    EXPECT_EQ(s.layerHeight, 0.1f);
    SupportPref p;
    p.space = 7;
    // The extra blank makes a 21st, empty piece; the section on the next line leaves 19. Both miss
    // the 20 that are needed.
    EXPECT_FALSE(p.fromString(QString(kSupportDefault) + " "));
    EXPECT_FALSE(p.fromString(QString(kSupportDefault).section(' ', 0, 18)));
    EXPECT_EQ(p.space, 7);

    // A bad piece stops the read; the pieces before it are already stored.
    QStringList pieces = QString("30 6 1 0 1 1 0.7 1.5 2 1 2.5 3.5 2.5 1 0.8 1 2 x 4 0.3").split(' ');
    SupportPref q;
    EXPECT_FALSE(q.fromString(pieces.join(' ')));
    EXPECT_EQ(q.overhagThresh, 30);
    EXPECT_EQ(q.bottomThickness, 2);
    EXPECT_EQ(q.tipLen, 2) << "the failing field keeps its value";
    EXPECT_EQ(q.bottomContectCount, 1);

    SupportPref r;
    // 1e999 is beyond the range of a double, and "5,5" would be a valid number in the German
    // locale set for the suite.
    EXPECT_FALSE(r.fromString(QString(kSupportDefault).replace("45 5", "45 1e999")));
    EXPECT_FALSE(r.fromString(QString(kSupportDefault).replace("45 5", "45 5,5")));
}

// The converters report a bad token by throwing, where fromString() answers false. The integer and
// double limits are tried on both sides: -2147483648 fits an int and 2147483648 does not; 1e308
// fits a double and 1e309 does not.
TEST_F(PrefTextTest, TokenConverters)
{
    float f = 0;
    SlicePrefDLP::strToFloat("-2.5e1", f);
    EXPECT_EQ(f, -25.0f);
    EXPECT_THROW(SlicePrefDLP::strToFloat("1,5", f), std::exception);
    int i = 0;
    SlicePrefDLP::strToInt("-2147483648", i);
    EXPECT_EQ(i, std::numeric_limits<int>::min());
    EXPECT_THROW(SlicePrefDLP::strToInt("2147483648", i), std::exception);
    bool b = false;
    SupportPref::strToBool("-7", b);
    EXPECT_TRUE(b);
    SupportPref::strToBool("0", b);
    EXPECT_FALSE(b);
    double d = 0;
    SupportPref::strToDouble("1e308", d);
    EXPECT_EQ(d, 1e308);
    EXPECT_THROW(SupportPref::strToDouble("1e309", d), std::exception);
    SvgRaftMode m = SvgRaftMode::Base;
    EXPECT_THROW(SlicePrefDLP::strToRaftMode("3", m), std::exception);
}
