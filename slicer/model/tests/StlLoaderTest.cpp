/*
 * Writes small ASCII and binary STL files to a temporary folder, loads them through StlLoader and
 * checks the welded mesh or the exact error text. Fixtures come from asciiTriangle for text, and
 * from binaryHeader followed by one binaryTriangle call per record for binary. Vertices are
 * compared as integers in thousandths of a millimetre, so the tests also fix how the loader
 * rounds.
 */
#include "qvslicer/StlLoader.h"

#include <clocale>
#include <ios>
#include <limits>

#include <gtest/gtest.h>

#include "TempDir.h"

using namespace qvslicer;
using qvslicer::test::Bytes;
using qvslicer::test::TempDir;

namespace {

std::string asciiTriangle(const std::string& a, const std::string& b, const std::string& c)
{
    // The first line, "solid t" with its newline, is exactly 8 characters long;
    // AsciiCountsOnlyLinesStartingWithVertex cuts it off by that length.
    return "solid t\n facet normal 0 0 1\n  outer loop\n   vertex " + a + "\n   vertex " + b + "\n   vertex " + c +
           "\n  endloop\n endfacet\nendsolid t\n";
}

Bytes binaryHeader(uint32_t count, char headerByte = ' ')
{
    Bytes b;
    // The count must equal the number of binaryTriangle calls that follow, unless a test wants a
    // file that is refused.
    b.fill(80, headerByte).u32(count);
    return b;
}

Bytes& binaryTriangle(Bytes& b, float x0, float y0, float z0, float x1, float y1, float z1, float x2, float y2, float z2)
{
    // A record is the normal, three corners and a 16-bit field, 50 bytes in all; after the 84
    // bytes before it, one triangle makes 134.
    b.f32(0).f32(0).f32(1);
    b.f32(x0).f32(y0).f32(z0).f32(x1).f32(y1).f32(z1).f32(x2).f32(y2).f32(z2);
    return b.u16(0);
}

void expectMessage(const VirtualFilePtr& file, const char* message)
{
    try {
        StlLoader::load(file);
        FAIL() << "no error, expected " << message;
    } catch (const std::runtime_error& e) {
        // The text is compared as well as the type, because unreadable data and unusable
        // coordinates both arrive as std::runtime_error.
        EXPECT_STREQ(e.what(), message);
    }
}

} // namespace

TEST(StlLoaderTest, ShortAsciiFileIsReadWithTheConversionTable)
{
    TempDir dir;
    // Each coordinate becomes trunc((v + 0.00005) * 1000) in single precision.
    const std::string text = asciiTriangle("1.0 -1.0 0.5", "0.0001 -0.0004 +2.25", "123.456 -0.00005 1e2");
    // Keeps the fixture under 256 bytes, so that a later edit of the text cannot lose the
    // short-file case unnoticed.
    ASSERT_LT(text.size(), 256u);
    TriMesh m = StlLoader::load(dir.write("a.stl", text));
    ASSERT_EQ(m.m_vertices.size(), 3u);
    // The small offset and the truncation toward zero make negatives asymmetric: -1.0 becomes
    // -999.95 and then -999, while 1.0 gives 1000.
    EXPECT_EQ(m.m_vertices[0], (Point3i32{1000, -999, 500}));
    EXPECT_EQ(m.m_vertices[1], (Point3i32{0, 0, 2250}));
    EXPECT_EQ(m.m_vertices[2], (Point3i32{123456, 0, 100000}));
    EXPECT_EQ(m.m_faces.size(), 1u);
}

TEST(StlLoaderTest, AsciiCountsOnlyLinesStartingWithVertex)
{
    TempDir dir;
    // "vertex" inside the solid's name and in a comment-like line must not count.
    std::string text = "solid my_vertex_model\n  facet normal 0 0 1 vertex\n";
    // Drops the triangle's own "solid" line, as the text already has one.
    text += asciiTriangle("0 0 0", "1 0 0", "0 1 0").substr(8);
    text += std::string(2000, 'x') + " vertex 1 2 3\n"; // over-long line: skipped
    TriMesh m = StlLoader::load(dir.write("a.stl", text));
    // Had the over-long line counted, there would be four vertices, which is not a multiple of
    // three.
    EXPECT_EQ(m.m_faces.size(), 1u);
    EXPECT_EQ(m.m_vertices[1], (Point3i32{1000, 0, 0}));
}

TEST(StlLoaderTest, NumbersIgnoreTheProcessLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    // This locale writes decimals with a comma, so a conversion that followed it would stop at the
    // dot and read 1.5 as 1. A failed call changes nothing, so skipping needs no restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
    TempDir dir;
    TriMesh m = StlLoader::load(dir.write("a.stl", asciiTriangle("1.5 0 0", "0 2.5 0", "0 0 3.5")));
    std::setlocale(LC_NUMERIC, old.c_str());
    EXPECT_EQ(m.m_vertices[0].x, 1500);
    EXPECT_EQ(m.m_vertices[2].z, 3500);
}

TEST(StlLoaderTest, BinaryFilesOfOneTriangleAndWithBlankHeaders)
{
    TempDir dir;
    Bytes b = binaryHeader(1); // all-blank header: the count's zero bytes make it binary
    binaryTriangle(b, 1, 2, 3, 4, 5, 6, 7, 8, -1.0f);
    ASSERT_EQ(b.s.size(), 134u);
    TriMesh m = StlLoader::load(dir.write("b.stl", b.s));
    ASSERT_EQ(m.m_vertices.size(), 3u);
    EXPECT_EQ(m.m_vertices[0], (Point3i32{1000, 2000, 3000}));
    // Binary coordinates go through the same conversion as text, hence -999 for -1.0 again.
    EXPECT_EQ(m.m_vertices[2], (Point3i32{7000, 8000, -999}));
}

TEST(StlLoaderTest, BadFilesAreRefused)
{
    TempDir dir;
    Bytes huge = binaryHeader(0xFFFFFFFFu, 0); // count would need 200 GB
    // Announces two triangles but holds one, so the file has 134 bytes where 184 are needed.
    Bytes shortRecord = binaryHeader(2, 0);
    binaryTriangle(shortRecord, 0, 0, 0, 1, 0, 0, 0, 1, 0);
    Bytes nanCoord = binaryHeader(1, 0);
    binaryTriangle(nanCoord, 0, std::numeric_limits<float>::quiet_NaN(), 0, 1, 0, 0, 0, 1, 0);
    // 1.5e6 mm would be 1.5e9 as an integer, which still fits 32 bits; it is the coordinate limit
    // that refuses it, not an overflow.
    Bytes farCoord = binaryHeader(1, 0);
    binaryTriangle(farCoord, 0, 0, 0, 1.5e6f, 0, 0, 0, 1, 0);

    // Files that cannot be read as triangles give the first message, and numbers that were read
    // but cannot be used give the second. "header only" passes explicit lengths because its zero
    // bytes would otherwise end the strings; its count field is cut after two of four bytes.
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"empty", "", "read stl failed!"},
        {"header only", std::string(80, '\0') + std::string("\x01\x00", 2), "read stl failed!"},
        {"count beyond size", huge.s, "read stl failed!"},
        {"short record", shortRecord.s, "read stl failed!"},
        {"vertex without numbers", asciiTriangle("0 0 0", "1 0", "0 1 0"), "read stl failed!"},
        {"vertex with words", asciiTriangle("0 0 0", "a b c", "0 1 0"), "read stl failed!"},
        {"vertices not in threes", "solid\nvertex 0 0 0\nvertex 1 0 0\nendsolid\n", "read stl failed!"},
        {"ascii nan", asciiTriangle("0 0 0", "nan 0 0", "0 1 0"), "invalid stl coordinate!"},
        {"ascii huge", asciiTriangle("0 0 0", "1e7 0 0", "0 1 0"), "invalid stl coordinate!"},
        {"binary nan", nanCoord.s, "invalid stl coordinate!"},
        {"binary beyond 1e6 mm", farCoord.s, "invalid stl coordinate!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectMessage(dir.write("bad.stl", c.bytes), c.message);
    }
}

TEST(StlLoaderTest, FileIsClosedAfterAnError)
{
    TempDir dir;
    // The test keeps its own pointer, so the file's state can still be asked after load has
    // thrown.
    auto file = dir.write("bad.stl", "");
    EXPECT_THROW(StlLoader::load(file), std::runtime_error);
    EXPECT_EQ(file->tell(), -1); // closed
}
