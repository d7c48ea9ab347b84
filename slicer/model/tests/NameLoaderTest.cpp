/*
 * Builds small name files byte by byte, loads them through a temporary directory and checks either
 * the resulting glyphs or the exact error text. A file is a 16-byte start, a line height and a
 * glyph count, then for each glyph an advance, a polygon count and the polygons, each with its own
 * point count. The refusal cases break one of these parts at a time.
 */
#include "qvslicer/NameLoader.h"

#include <ios>
#include <limits>

#include <gtest/gtest.h>

#include "TempDir.h"

using namespace qvslicer;
using qvslicer::test::Bytes;
using qvslicer::test::TempDir;

namespace {

// The glyph count is written as given and not checked against what is appended later, which lets a
// test announce more glyphs than the file holds.
Bytes nameHeader(float lineHeight, uint32_t glyphs)
{
    Bytes b;
    b.raw("name1.0", 7).u8(0).fill(8, '\x7f'); // bytes 8 to 15 are left undefined by the writer
    return b.f32(lineHeight).u32(glyphs);
}

std::string errorOf(const std::string& bytes)
{
    return qvslicer::test::loadError([](const VirtualFilePtr& f) { NameLoader::load(f); }, "n.name", bytes);
}

} // namespace

TEST(NameLoaderTest, ReadsGlyphsInMicrometres)
{
    TempDir dir;
    Bytes b = nameHeader(12.5f, 2);
    // Reads as advance 3.25, one polygon, three points: (0, 0), (1.5, 0) and (0, -2). Lengths are
    // multiplied by 1000 on loading, so 1.5 becomes 1500.
    b.f32(3.25f).u32(1).u32(3).f32(0).f32(0).f32(1.5f).f32(0).f32(0).f32(-2.0f);
    b.f32(1.0f).u32(0); // a glyph without polygons (a blank)
    NameData d = NameLoader::load(dir.write("n.name", b.s));
    EXPECT_EQ(d.m_lineHeight, 12500);
    ASSERT_EQ(d.m_chars.size(), 2u);
    EXPECT_EQ(d.m_chars[0].advance, 3250);
    ASSERT_EQ(d.m_chars[0].polygons.size(), 1u);
    EXPECT_EQ(d.m_chars[0].polygons[0][1].X, 1500);
    EXPECT_EQ(d.m_chars[0].polygons[0][2].Y, -2000);
    EXPECT_TRUE(d.m_chars[1].polygons.empty());
    // The sum of both advances, 3250 + 1000; the blank glyph counts too.
    EXPECT_EQ(d.m_totalAdvance, 4250);
    EXPECT_FALSE(d.isEmpty());
    EXPECT_TRUE(NameData().isEmpty());
}

TEST(NameLoaderTest, BadFilesAreRefused)
{
    Bytes magic;
    magic.raw("name1.1", 7).u8(0).fill(16);
    Bytes glyphs = nameHeader(1, 0xFFFFFFFFu);
    Bytes polys = nameHeader(1, 1);
    // Chosen for its size: 0x40000000 counts of 4 bytes are exactly 2^32 bytes, which would wrap
    // to 0 in 32-bit arithmetic. The 0x20000000 points of 8 bytes below reach the same total.
    polys.f32(1).u32(0x40000000u);
    Bytes points = nameHeader(1, 1);
    points.f32(1).u32(1).u32(0x20000000u);
    Bytes truncated = nameHeader(1, 1);
    // Two points are announced but only one and a half are written, so the data ends in the middle
    // of a point.
    truncated.f32(1).u32(1).u32(2).f32(0).f32(0).f32(1);
    Bytes nanPoint = nameHeader(1, 1);
    nanPoint.f32(1).u32(1).u32(1).f32(std::numeric_limits<float>::quiet_NaN()).f32(0);
    Bytes hugeAdvance = nameHeader(1, 1);
    hugeAdvance.f32(3e9f).u32(0);
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"magic", magic.s, "invalid name file header!"},
        {"glyph count beyond size", glyphs.s, "read name file failed: <file>: file ends inside the header"},
        {"polygon count beyond size", polys.s, "read name file failed: <file>: file ends inside glyph 0"},
        {"point count beyond size", points.s, "read name file failed: <file>: file ends inside glyph 0"},
        {"truncated", truncated.s, "read name file failed: <file>: file ends inside glyph 0"},
        {"short header", std::string("name1.0\0", 8), "read name file failed: <file>: file ends inside the header"},
        {"nan point", nanPoint.s, "invalid name file coordinate!"},
        {"advance beyond 1e6 mm", hugeAdvance.s, "invalid name file coordinate!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.bytes), c.message);
    }
}
