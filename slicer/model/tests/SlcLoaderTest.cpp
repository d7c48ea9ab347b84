/*
 * Builds SLC files byte by byte and checks the loaded layers, the conversion from inches, the
 * bounding box and the message for each kind of broken file. A file is a text header, a fixed
 * block with the sampling table, then layers until an end marker. Tests chain the builders in that
 * order and leave out or spoil one part to provoke an error.
 */
#include "qvslicer/SlcLoader.h"

#include <ios>
#include <limits>

#include <gtest/gtest.h>

#include "TempDir.h"

using namespace qvslicer;
using qvslicer::test::Bytes;
using qvslicer::test::TempDir;

namespace {

const char* kHeader = "-SLCVER 2.0 -UNIT MM -TYPE PART";

// Writes the text line, CR LF, byte 26, a 256-byte block and one table entry of four floats. A
// table size other than 1 changes only the count byte; still one entry follows.
Bytes slcStart(const std::string& headerLine, float minZ = 0.5f, float thickness = 0.1f, float compensation = 0.0f,
               uint8_t tableSize = 1)
{
    Bytes b;
    b.raw(headerLine).raw("\r\n").u8(26).fill(256);
    b.u8(tableSize).f32(minZ).f32(thickness).f32(compensation).f32(0);
    return b;
}

// One layer with one boundary and no gaps. It takes five vertices because the first point is
// repeated to close the square.
Bytes& square(Bytes& b, float z, float s)
{
    b.f32(z).u32(1).u32(5).u32(0);
    return b.f32(0).f32(0).f32(s).f32(0).f32(s).f32(s).f32(0).f32(s).f32(0).f32(0);
}

// The end marker sits where a boundary count would be, after a z value, so a reader has to take
// the z first and then test the count.
Bytes& endLayers(Bytes& b) { return b.f32(0).u32(0xFFFFFFFFu); }

// A load without an error gives an empty string, which the inch test uses to check for success.
std::string errorOf(const std::string& bytes)
{
    return qvslicer::test::loadError([](const VirtualFilePtr& f) { SlcLoader::load(f); }, "x.slc", bytes);
}

} // namespace

TEST(SlcLoaderTest, ReadsLayersAndEmptyLayers)
{
    TempDir dir;
    Bytes b = slcStart(kHeader);
    square(b, 0.55f, 2.0f);
    b.f32(0.65f).u32(0); // a layer without boundaries
    square(b, 0.75f, 1.0f);
    endLayers(b);
    SlcData d = SlcLoader::load(dir.write("a.slc", b.s));
    EXPECT_FLOAT_EQ(d.m_minZLevel, 0.5f);
    EXPECT_FLOAT_EQ(d.m_layerThickness, 0.1f);
    ASSERT_EQ(d.m_layers.size(), 3u);
    ASSERT_EQ(d.m_layers[0].size(), 1u);
    EXPECT_EQ(d.m_layers[0][0].size(), 5u);
    EXPECT_FLOAT_EQ(d.m_layers[0][0][2].y, 2.0f);
    EXPECT_TRUE(d.m_layers[1].empty());

    Point3i32 mn, mx;
    d.calcAabb(mn, mx);
    // The lower z is the table's minimum level, 0.5 mm as 500, and not the z of 0.55 stored in the
    // first layer.
    EXPECT_EQ(mn, (Point3i32{0, 0, 500}));
    EXPECT_EQ(mx.x, 2000);
    // The top is the minimum level plus three thicknesses, so the layer without boundaries counts.
    // The expected value repeats the float arithmetic and truncation, because rounding could put
    // the product just under 800.
    EXPECT_EQ(mx.z, static_cast<int32_t>((0.5f + 3.0f * 0.1f) * 1000.0f));
}

TEST(SlcLoaderTest, InchHeaderWithTrailingCarriageReturnIsConverted)
{
    TempDir dir;
    // The trailing space separates the carriage return from PART, so it stands as a piece of its
    // own that must not be taken for a key.
    Bytes b = slcStart("-SLCVER 2.0 -UNIT INCH -TYPE PART ", 1.0f, 0.01f);
    square(b, 0, 1.0f);
    endLayers(b);
    SlcData d = SlcLoader::load(dir.write("a.slc", b.s));
    // The conversion covers the minimum level and the thickness as well as the points, 25.4 mm to
    // the inch.
    EXPECT_FLOAT_EQ(d.m_minZLevel, 25.4f);
    EXPECT_FLOAT_EQ(d.m_layerThickness, 0.254f);
    EXPECT_FLOAT_EQ(d.m_layers[0][0][1].x, 25.4f);

    // The unit as the last key, directly before CR LF.
    Bytes last = slcStart("-SLCVER 2.0 -TYPE SUPPORT -UNIT INCH");
    endLayers(last);
    EXPECT_EQ(errorOf(last.s), "");
}

TEST(SlcLoaderTest, EndMarkerRightAfterTheTableGivesNoLayers)
{
    TempDir dir;
    Bytes b = slcStart(kHeader);
    endLayers(b);
    SlcData d = SlcLoader::load(dir.write("a.slc", b.s));
    EXPECT_TRUE(d.m_layers.empty());
    Point3i32 mn, mx;
    d.calcAabb(mn, mx);
    // With no layers the height is zero, so top and bottom agree.
    EXPECT_EQ(mn.z, mx.z);
    // No point was seen, so x keeps its starting limits with the minimum above the maximum.
    // Callers must test for this before computing a width.
    EXPECT_EQ(mn.x, 2147483647);
    EXPECT_EQ(mx.x, -2147483647 - 1);
}

TEST(SlcLoaderTest, BadFilesAreRefused)
{
    Bytes noTerm;
    noTerm.raw(kHeader).raw("\r\n").u8(25);
    Bytes gaps = slcStart(kHeader);
    gaps.f32(0).u32(1).u32(3).u32(1);
    Bytes hugeBoundaries = slcStart(kHeader);
    // Just below the end marker 0xFFFFFFFF, so it has to be read as a count and refused for lack
    // of data.
    hugeBoundaries.f32(0).u32(0xFFFFFFF0u);
    Bytes hugeVertices = slcStart(kHeader);
    hugeVertices.f32(0).u32(1).u32(0x7FFFFFFFu).u32(0);
    Bytes truncated = slcStart(kHeader);
    square(truncated, 0, 1);
    // Cuts into the last float of the square, so the final coordinate is incomplete.
    truncated.s.resize(truncated.s.size() - 3);
    Bytes nanPoint = slcStart(kHeader);
    nanPoint.f32(0).u32(1).u32(1).u32(0).f32(std::numeric_limits<float>::quiet_NaN()).f32(0);
    endLayers(nanPoint);
    Bytes farPoint = slcStart("-SLCVER 2.0 -UNIT INCH");
    // The raw value 50000 is within the limit of 1e6; only after the conversion from inches does
    // it exceed it.
    farPoint.f32(0).u32(1).u32(1).u32(0).f32(50000.0f).f32(0); // 1.27e6 mm
    endLayers(farPoint);
    Bytes tallModel = slcStart(kHeader, 0.0f, 1000.0f);
    // 1001 layers of 1000 mm reach 1001000 mm. The layers are empty and their stored z is 0, so
    // only the layer count times the thickness can reveal the excess.
    for (int i = 0; i < 1001; ++i) tallModel.f32(0).u32(0);
    endLayers(tallModel);

    // Most header cases end right after the table with no end marker, because they must be refused
    // before a layer is read. The same bytes with a valid header form the "no end marker" case,
    // which fails in layer 0. NaN thickness has its own row because NaN compares false with any
    // number, so a test for zero or less would not catch it.
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"termination", noTerm.s, "invalid slc header termination!"},
        {"one token", slcStart("-SLCVER").s, "invalid slc header!"},
        {"version", slcStart("-SLCVER 1.0 -UNIT MM").s, "invalid slc SLCVER!"},
        {"unit", slcStart("-SLCVER 2.0 -UNIT CM").s, "invalid slc UNIT!"},
        {"type", slcStart("-SLCVER 2.0 -TYPE WEB").s, "invalid slc TYPE!"},
        {"table size", slcStart(kHeader, 0, 0.1f, 0, 2).s, "unsupported slc Sampling Table Size!"},
        {"compensation", slcStart(kHeader, 0, 0.1f, 0.01f).s, "unsupported slc Line Width Compensation!"},
        {"zero thickness", slcStart(kHeader, 0, 0.0f).s, "invalid slc Layer Thickness!"},
        {"negative thickness", slcStart(kHeader, 0, -0.1f).s, "invalid slc Layer Thickness!"},
        {"nan thickness", slcStart(kHeader, 0, std::numeric_limits<float>::quiet_NaN()).s,
         "invalid slc Layer Thickness!"},
        {"gaps", gaps.s, "unsupported slc Number of Gaps!"},
        {"boundary count beyond size", hugeBoundaries.s, "read slc failed: <file>: file ends inside layer 0"},
        {"vertex count beyond size", hugeVertices.s, "read slc failed: <file>: file ends inside layer 0"},
        {"truncated", truncated.s, "read slc failed: <file>: file ends inside layer 0"},
        {"no end marker", slcStart(kHeader).s, "read slc failed: <file>: file ends inside layer 0"},
        {"header only", std::string(kHeader), "read slc failed: <file>: file ends inside the header"},
        {"nan point", nanPoint.s, "invalid slc coordinate!"},
        {"point beyond 1e6 mm", farPoint.s, "invalid slc coordinate!"},
        {"top beyond 1e6 mm", tallModel.s, "invalid slc coordinate!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.bytes), c.message);
    }
}
