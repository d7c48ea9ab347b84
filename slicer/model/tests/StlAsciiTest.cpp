// The engine's ASCII STL reader, over the shared block parser: numbers bit
// for bit as the C-locale conversion gives them, only the lower-case word
// "vertex", and the first failure named as a reading from the start meets it.
#include "StlAscii.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "qvslicer/StlLoader.h"
#include "testsupport/ShortReads.h"

using namespace qvslicer;
using qvslicer::test::TempDir;

namespace {

uint32_t bitsOf(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

stlascii::Result parseText(const std::string& text, unsigned threads, size_t blockBytes)
{
    const stlascii::ReadFn read = lumitest::shortReads(text);
    stlascii::Options options;
    options.threads = threads;
    options.blockBytes = blockBytes;
    options.parallelFrom = 0;
    return stlascii::parse(read, SIZE_MAX, text.size(), options);
}

// Facets with distinct corners, about 260 bytes each.
std::string manyFacets(int facets)
{
    std::string s = "solid big\n";
    char line[160];
    for (int i = 0; i < facets; ++i) {
        s += "  facet normal 0 0 1\n    outer loop\n";
        for (int k = 0; k < 3; ++k) {
            std::snprintf(line, sizeof line, "      vertex %.6e %.7g\t%g%s", i * 0.001 - 17.0, k + i * 1e-4,
                          -i * 0.5, i % 5 == 0 ? "\r\n" : "\n");
            s += line;
        }
        s += "    endloop\n  endfacet\n";
    }
    return s + "endsolid big\n";
}

} // namespace

TEST(StlAsciiTest, NumbersAreTheFloatsOfTheConversionBitForBit)
{
    const struct {
        const char* number;
        stlascii::LineKind kind;
        uint32_t bits;
    } cases[] = {
        {"1e-45", stlascii::LineKind::Vertex, 0x00000001u},  // smallest subnormal
        {"1.4e-45", stlascii::LineKind::Vertex, 0x00000001u},
        {"7e-46", stlascii::LineKind::BadNumber, 0},  // underflows to zero: out of range
        {"1.17549435e-38", stlascii::LineKind::Vertex, 0x00800000u},
        {"1.1754942e-38", stlascii::LineKind::Vertex, 0x007fffffu},
        {"3.4028235e38", stlascii::LineKind::Vertex, 0x7f7fffffu},
        {"3.4028236e38", stlascii::LineKind::BadNumber, 0},
        {"1e39", stlascii::LineKind::BadNumber, 0},
        {"-0", stlascii::LineKind::Vertex, 0x80000000u},
        {"+1.5", stlascii::LineKind::Vertex, 0x3fc00000u},
        {"+-1", stlascii::LineKind::Vertex, 0xbf800000u},  // the '+' is dropped, the '-' read
        {".5", stlascii::LineKind::Vertex, 0x3f000000u},
        {"5.", stlascii::LineKind::Vertex, 0x40a00000u},
        {"1E2", stlascii::LineKind::Vertex, 0x42c80000u},
        {"1e+2", stlascii::LineKind::Vertex, 0x42c80000u},
        {"2.5E-3", stlascii::LineKind::Vertex, 0x3b23d70au},
        {"0.100000001490116119384765625", stlascii::LineKind::Vertex, 0x3dcccccdu},
        {"123456789012345678901234567890", stlascii::LineKind::Vertex, 0x6fc77488u},
        {"12.345678901234567890123", stlascii::LineKind::Vertex, 0x414587e7u},
        {"-9.99999e-05", stlascii::LineKind::Vertex, 0xb8d1b70au},
        {"nan", stlascii::LineKind::Vertex, 0x7fc00000u},
        {"-inf", stlascii::LineKind::Vertex, 0xff800000u},
        {"0x10", stlascii::LineKind::BadNumber, 0},  // 0, then "x10" is no number
        {"1,5", stlascii::LineKind::BadNumber, 0},
        {"1e", stlascii::LineKind::BadNumber, 0},
        {"abc", stlascii::LineKind::BadNumber, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const std::string line = std::string("   vertex\t") + c.number + " 2 3\r";
        float v[3] = {};
        ASSERT_EQ(stlascii::parseLine(line.data(), line.data() + line.size(), v), c.kind);
        if (c.kind == stlascii::LineKind::Vertex) {
            EXPECT_EQ(bitsOf(v[0]), c.bits);
            EXPECT_EQ(v[1], 2.0f);
            EXPECT_EQ(v[2], 3.0f);
        }
    }
    // Only the exact lower-case word counts; a zero byte ends the line.
    const std::string others[] = {"VERTEX 1 2 3", "vertexx 1 2 3", "facet normal 0 0 1", "", "  ", "vert"};
    for (const std::string& line : others) {
        float v[3];
        EXPECT_EQ(stlascii::parseLine(line.data(), line.data() + line.size(), v), stlascii::LineKind::Other) << line;
    }
    const std::string zeroAfterWord("vertex\0 1 2 3", 13);
    const std::string zeroInside("vertex 1 2\0 3", 13);
    float v[3];
    EXPECT_EQ(stlascii::parseLine(zeroAfterWord.data(), zeroAfterWord.data() + 13, v), stlascii::LineKind::BadNumber);
    EXPECT_EQ(stlascii::parseLine(zeroInside.data(), zeroInside.data() + 13, v), stlascii::LineKind::BadNumber);
}

TEST(StlAsciiTest, MixedLineEndsTabsAndCaseAsTheLoaderAcceptsThem)
{
    TempDir dir;
    const std::string text = "solid mixed\r\n\tfacet normal 0 0 1\r\n outer loop\n\t\tvertex\t1\t2\t3\r\n"
                             "  vertex 4 5 6\n VERTEX 9 9 9\r\n\vvertex 7 8 9\r\n endloop\nendfacet\r\nendsolid";
    TriMesh m = StlLoader::load(dir.write("mixed.stl", text));
    ASSERT_EQ(m.m_vertices.size(), 3u);
    EXPECT_EQ(m.m_vertices[0], (Point3i32{1000, 2000, 3000}));
    EXPECT_EQ(m.m_vertices[2], (Point3i32{7000, 8000, 9000}));
}

TEST(StlAsciiTest, OneAndManyThreadsGiveTheSameVertices)
{
    // The vertices of the pieces are joined in file order (threads and block
    // sizes at large are the shared block parser's test).
    const std::string text = manyFacets(6000);  // about 1.5 MB
    const stlascii::Result one = parseText(text, 1, 1 << 20);
    ASSERT_EQ(one.error, nullptr);
    ASSERT_EQ(one.vertexLines, 18000u);
    ASSERT_EQ(one.soup.size(), 18000u);
    const stlascii::Result many = parseText(text, 8, 4096);
    EXPECT_EQ(many.error, nullptr);
    EXPECT_EQ(many.vertexLines, one.vertexLines);
    EXPECT_TRUE(many.soup == one.soup);
    // The loader on the whole file welds the same soup as on one thread.
    TempDir dir;
    TriMesh m = StlLoader::load(dir.write("big.stl", text));
    EXPECT_EQ(m.m_faces.size(), 6000u);
}

TEST(StlAsciiTest, ABadLineAnywhereIsFoundAndTheFirstOneNamesTheFailure)
{
    const std::string good = manyFacets(3000);
    const size_t middle = good.find("vertex", good.size() / 2 + 977);
    const size_t last = good.rfind("vertex");
    const size_t first = good.find("vertex");
    // The text with the line that starts at `at` replaced.
    auto withLine = [](std::string s, size_t at, const char* bad) {
        const size_t end = s.find('\n', at);
        s.replace(at, end - at, bad);
        return s;
    };
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"first vertex", withLine(good, first, "vertex 1 two 3"), "read stl failed!"},
        {"middle of a piece", withLine(good, middle, "vertex 1 2"), "read stl failed!"},
        {"last vertex", withLine(good, last, "vertex 1e39 0 0"), "read stl failed!"},
        {"coordinate beyond 1e6 mm", withLine(good, middle, "vertex 2e6 0 0"), "invalid stl coordinate!"},
        // Lines are replaced from the back, so the earlier offsets stay right.
        {"bad number before a bad coordinate",
         withLine(withLine(good, last, "vertex 2e6 0 0"), first, "vertex x 0 0"), "read stl failed!"},
        {"bad coordinate before a bad number",
         withLine(withLine(good, last, "vertex x 0 0"), middle, "vertex nan 0 0"), "invalid stl coordinate!"},
    };
    for (const auto& c : cases) {
        for (unsigned threads : {1u, 8u}) {
            SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads));
            const stlascii::Result r = parseText(c.text, threads, 8192);
            ASSERT_NE(r.error, nullptr);
            EXPECT_STREQ(r.error, c.message);
            EXPECT_EQ(r.vertexLines, 9000u);
        }
    }
}

TEST(StlAsciiTest, LinesOverTheLineLimitAreSkipped)
{
    // Lines of 1023 characters count, longer ones are skipped, also as the
    // last line (skipping across block ends is the shared block parser's test).
    std::string text = "solid s\n";
    std::string fits = "vertex 1 2 3";
    fits += std::string(1023 - fits.size(), ' ');
    ASSERT_EQ(fits.size(), 1023u);
    text += fits + "\n" + fits + "\n";
    text += "vertex 4 5 6" + std::string(20000, ' ') + "\n";   // skipped
    text += "vertex 7 8 9\n";
    text += "vertex 1 1 1" + std::string(1100, '\t');          // skipped, last line
    const stlascii::Result r = parseText(text, 1, 4096);
    ASSERT_EQ(r.vertexLines, 3u);
    EXPECT_EQ(r.soup[2], (Point3i32{7000, 8000, 9000}));
}
