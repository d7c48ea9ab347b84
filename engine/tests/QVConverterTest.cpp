/*
 * Tests how QVConverter turns the engine's output into the final print file. For svgx it expects a
 * header with offsets, the two thumbnails and the SVG; for jxs it expects a plain copy. The tests
 * also hold it to its promises on failure: code 2, an old file left as it was, no temporary file
 * beside it and progress reported at both ends. The fixture writes inputs of known sizes, from
 * which the expected offsets follow.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

#include "engine/QVConverter.h"
#include "TestPaths.h"

using namespace enginetest;

namespace {

// The converter takes a plain function as its callback, so the reported values are collected in a
// global. SetUp clears it, and tests that convert in a loop have to clear it themselves.
std::vector<int> g_calls;
void record(int percent, void*) { g_calls.push_back(percent); }

uint32_t u32At(const QByteArray& b, int off)
{
    uint32_t v = 0;
    std::memcpy(&v, b.constData() + off, 4);
    return v;
}

class QVConverterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        svg = dir.filePath("QVTemp_1.svg");
        svgBytes = "<?xml version=\"1.0\"?>\n<svg><g id=\"layer-0\"></g></svg>\n";
        ASSERT_TRUE(writeBytes(svg, svgBytes));
        small = dir.filePath("QVTempThumb0_1.bmp");
        normal = dir.filePath("QVTempThumb1_1.bmp");
        // The sizes 1000 and 2000 differ, so swapped thumbnails would change the offsets, and the
        // letters tell them apart by content.
        ASSERT_TRUE(writeBytes(small, QByteArray(1000, 's')));
        ASSERT_TRUE(writeBytes(normal, QByteArray(2000, 'n')));
        g_calls.clear();
    }
    // The values from and to are the ends of the progress range; the tests expect exactly these
    // two to be reported.
    int convert(const QString& path, const QString& engineOut, const QString& s,
                const QString& n, int from = 99, int to = 100)
    {
        engine::QVConverter c(nullptr, record, nullptr, from, to);
        return c.convertGcode(path, engineOut, false, false, false, profile, s, n);
    }
    bool noTmpLeft() const
    {
        // Looks for names ending in .tmp and for names starting with a dot. Files of the second
        // kind are hidden on Unix and are listed only with QDir::Hidden.
        return QDir(dir.path()).entryList({"*.tmp", ".*"}, QDir::Files | QDir::Hidden).isEmpty();
    }

    QTemporaryDir dir;
    engine::SliceProfile profile;
    QString svg, small, normal;
    QByteArray svgBytes;
};

} // namespace

TEST_F(QVConverterTest, SvgxLayout)
{
    // The offsets are the starts of the small thumbnail, the normal one and the SVG. The header
    // takes 16 bytes of tag and three words of 4, so 28; then 28 + 1000 = 1028 and 1028 + 2000 =
    // 3028. Without thumbnails nothing lies between, and all three are 28.
    struct Case { const char* name; bool thumbs; uint32_t o1, o2, o3; };
    const Case cases[] = {{"a.svgx", true, 28, 1028, 3028}, {"B.SVGX", false, 28, 28, 28}};
    for (const Case& c : cases) {
        const QString out = dir.filePath(c.name);
        ASSERT_EQ(convert(out, svg, c.thumbs ? small : QString(), c.thumbs ? normal : QString()), 0)
            << c.name;
        const QByteArray f = readAll(out);
        // The SVG comes last and runs to the end of the file, with nothing after it.
        ASSERT_EQ(f.size(), int(c.o3) + svgBytes.size()) << c.name;
        EXPECT_EQ(f.left(16), QByteArray("DLP-KQ 1.1\n\0\0\0\0\0", 16));
        EXPECT_EQ(u32At(f, 16), c.o1);
        EXPECT_EQ(u32At(f, 20), c.o2);
        EXPECT_EQ(u32At(f, 24), c.o3);
        EXPECT_EQ(f.mid(int(u32At(f, 24))), svgBytes);
        if (c.thumbs) {
            EXPECT_EQ(f.mid(28, 1000), QByteArray(1000, 's'));
            EXPECT_EQ(f.mid(1028, 2000), QByteArray(2000, 'n'));
        }
        EXPECT_EQ(g_calls, (std::vector<int>{99, 100}));
        g_calls.clear();
    }
    EXPECT_TRUE(noTmpLeft());
}

TEST_F(QVConverterTest, JxsIsCopiedByteForByte)
{
    // The pattern takes on all 256 byte values, zeros and line ends included, so a copy that
    // treats the data as text would not match.
    QByteArray jxs(70000, '\0');
    for (int i = 0; i < jxs.size(); ++i)
        jxs[i] = char(i * 7);
    const QString engineOut = dir.filePath("QVTemp_1.jxs");
    ASSERT_TRUE(writeBytes(engineOut, jxs));
    const QString out = dir.filePath("print.jxs");
    // What a killed run left beside the print file goes; the user's own
    // "print.jxs.tmp" and an old print file of that name are no such thing.
    ASSERT_TRUE(writeBytes(dir.filePath(".print.jxs.lumi-Ab12Cd.jxs"), "stale"));
    ASSERT_TRUE(writeBytes(out + ".tmp", "user's own"));
    ASSERT_TRUE(writeBytes(out, "old print file"));
    // The thumbnails are passed here too but must not change the copy, since the engine has
    // already put its own into a jxs.
    ASSERT_EQ(convert(out, engineOut, small, normal, 60, 100), 0);
    EXPECT_EQ(readAll(out), jxs);
    EXPECT_EQ(readAll(out + ".tmp"), "user's own");
    // The user's file has to go first, because noTmpLeft would count it; what remains to be
    // checked is that the stale hidden file is gone.
    ASSERT_TRUE(QFile::remove(out + ".tmp"));
    EXPECT_TRUE(noTmpLeft());
    EXPECT_EQ(g_calls, (std::vector<int>{60, 100}));
}

TEST_F(QVConverterTest, FailuresKeepTheOldFileLeaveNoFileAndReportBothEnds)
{
    const QString existing = dir.filePath("exists.svgx");
    ASSERT_TRUE(writeBytes(existing, "keep me"));
    struct Case { const char* what; QString path, engineOut, s, n; };
    // The last two rows name an input as the output. They must be refused before anything is
    // written, or the input would be lost while it is read.
    const std::vector<Case> cases = {
        {"failure over an existing file", existing, svg, dir.filePath("none.bmp"), normal},
        {"missing engine output", dir.filePath("a.svgx"), dir.filePath("none.svg"), {}, {}},
        {"missing thumbnail", dir.filePath("b.svgx"), svg, dir.filePath("none.bmp"), normal},
        {"missing jxs", dir.filePath("c.jxs"), dir.filePath("none.jxs"), {}, {}},
        {"folder does not exist", dir.filePath("no/d.svgx"), svg, {}, {}},
        {"output is an input", svg, svg, {}, {}},
        {"output is a thumbnail", small, svg, small, normal},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        EXPECT_EQ(convert(c.path, c.engineOut, c.s, c.n), 2) << c.what;
        // The end value is reported on failure as well, so a progress display doesn't stop short.
        EXPECT_EQ(g_calls, (std::vector<int>{99, 100})) << c.what;
        EXPECT_TRUE(noTmpLeft()) << c.what;
    }
    // A failed conversion must leave the old print file and the inputs with their former bytes.
    EXPECT_EQ(readAll(existing), "keep me");
    EXPECT_EQ(readAll(svg), svgBytes);
    EXPECT_EQ(readAll(small), QByteArray(1000, 's'));
    for (const char* n : {"a.svgx", "b.svgx", "c.jxs"})
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(n))) << n;
}

TEST_F(QVConverterTest, UnreadableThumbnailGivesTwo)
{
    // A folder opens but cannot be read: the svgx would be inconsistent.
    const QString folder = dir.filePath("thumb.bmp");
    ASSERT_TRUE(QDir(dir.path()).mkdir("thumb.bmp"));
    const QString out = dir.filePath("x.svgx");
    // The small thumbnail is good, so the failure comes at the second one, when an output may
    // already have been begun; nothing of it may stay.
    EXPECT_EQ(convert(out, svg, small, folder), 2);
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_TRUE(noTmpLeft());
}
