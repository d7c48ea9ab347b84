/*
 * Checks SlcParser against SLC files built byte by byte and against files it wrote itself. Small
 * helpers assemble header, sample table and layers into a string, which a test writes to a
 * temporary folder and passes to load. The tests then compare the return code and the filled
 * slc_data_t. The saving tests read the file back or look at raw bytes at fixed offsets. Each test
 * makes its own TempDir, so tests share no files.
 */
#include <gtest/gtest.h>

#include <limits>

#include "qvmesh/SlcParser.h"
#include "TestFiles.h"

using namespace qvmesh;
using namespace qvtest;

namespace {
// Builds everything before the first layer: header text, CR LF and 0x1A, 256 zero bytes, then a
// one-byte table size and four floats, 17 bytes together. The cut-off cases and raw offsets below
// rely on these sizes.
std::string slcFile(const std::string& headerText, uint8_t tableSize, float minZ, float thick,
                    const std::string& layers, bool terminator = true)
{
    std::string s = headerText;
    if (terminator)
        s += "\r\n\x1a";
    s += std::string(256, '\0');
    append(s, tableSize);
    for (float f : {minZ, thick, 0.0f, 0.0f})
        append(s, f);
    return s + layers;
}

// Lays out one layer as z and contour count, then for each contour a point count, a gap count and
// the points.
std::string layer(float z, const std::vector<std::vector<Vector2>>& contours, uint32_t gaps = 0)
{
    std::string s;
    append(s, z);
    append(s, uint32_t(contours.size()));
    for (const auto& c : contours) {
        append(s, uint32_t(c.size()));
        append(s, gaps);
        for (const Vector2& p : c)
            append(s, p);
    }
    return s;
}

// Has the shape of a layer head, with 0xFFFFFFFF where the contour count would stand.
std::string endMarker(float z)
{
    std::string s;
    append(s, z);
    append(s, uint32_t(0xFFFFFFFF));
    return s;
}

const std::vector<Vector2> kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};

// Discards what is printed to stdout during the load and hands back the parser's return code.
int load(const std::string& path, slc_data_t& d)
{
    testing::internal::CaptureStdout();
    SlcParser p;
    const int r = p.loadSlc(d, path, nullptr, nullptr);
    testing::internal::GetCapturedStdout();
    return r;
}
} // namespace

TEST(SlcParser, UnitsAndLayers)
{
    TempDir dir;
    const std::string path = dir.file("a.slc");
    const std::string layers = layer(0, {{{1, 2}, {3, 4}, {1, 2}}}) + layer(0.004f, {}) + endMarker(0.008f);
    struct Case {
        const char* header;
        float scale;
    };
    const Case cases[] = {
        {"-SLCVER 2.0 -UNIT INCH -TYPE SUPPORT", 25.4f},
        {"-SLCVER 2.0 -TYPE PART", 25.4f}, // no unit: inches
        {"-SLCVER 2.0 -UNIT MM -TYPE PART -EXTENTS 1 2", 1.0f},
    };
    for (const Case& c : cases) {
        writeFile(path, slcFile(c.header, 1, 0.0f, 0.004f, layers));
        slc_data_t d;
        ASSERT_EQ(load(path, d), 0) << c.header;
        ASSERT_EQ(d.layers.size(), 2u) << "end marker adds no layer";
        EXPECT_TRUE(d.layers[1].empty());
        // In the inch cases (1, 2) must arrive as (25.4, 50.8), and the thickness 0.004 as 0.1016.
        EXPECT_EQ(d.layers[0][0][0], Vector2(1, 2) * c.scale);
        EXPECT_FLOAT_EQ(d.layerThickness, 0.004f * c.scale);
        EXPECT_EQ(d.fileName, path);
    }
}

TEST(SlcParser, Refusals)
{
    TempDir dir;
    const std::string path = dir.file("r.slc");
    const std::string ok = layer(0, {kSquare}) + endMarker(1);
    std::string truncated = slcFile("-SLCVER 2.0 -UNIT MM", 1, 0, 1, ok);
    // The end marker takes 8 bytes, so cutting 12 also removes the last 4 bytes of the final
    // point.
    truncated.resize(truncated.size() - 12);
    std::string hugeCount = slcFile("-SLCVER 2.0 -UNIT MM", 1, 0, 1, "");
    append(hugeCount, 0.0f);
    // Announces over two billion contours with no data behind the count.
    append(hugeCount, uint32_t(0x7FFFFFFF));
    const std::string headerOnly = slcFile("-SLCVER 2.0 -UNIT MM", 1, 0, 1, "");
    // Dropping 17 bytes removes the table size and its four floats; dropping 5 leaves the size,
    // two floats and three bytes of the third.
    const std::string beforeTable = headerOnly.substr(0, headerOnly.size() - 17);
    const std::string insideTable = headerOnly.substr(0, headerOnly.size() - 5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::string bytes;
        int result;
    };
    // In the inch case 50000 becomes 1270000 mm, so the point passes the limit only after scaling.
    const Case cases[] = {
        {"ends before the sample table", beforeTable, -5},
        {"ends inside the sample table", insideTable, -5},
        {"version 2.1", slcFile("-SLCVER 2.1 -UNIT MM", 1, 0, 1, ok), -2},
        {"unit cm", slcFile("-SLCVER 2.0 -UNIT CM", 1, 0, 1, ok), -2},
        {"type other", slcFile("-SLCVER 2.0 -TYPE FOO", 1, 0, 1, ok), -2},
        {"one token", slcFile("-SLCVER", 1, 0, 1, ok), -2},
        {"no terminator in 2048 bytes", std::string(2048, 'a') + "\r\n\x1a", -2},
        {"table size 2", slcFile("-SLCVER 2.0 -UNIT MM", 2, 0, 1, ok), -3},
        {"gap count", slcFile("-SLCVER 2.0 -UNIT MM", 1, 0, 1, layer(0, {kSquare}, 1) + endMarker(1)), -4},
        {"a NaN point", slcFile("-SLCVER 2.0 -UNIT MM", 1, 0, 1, layer(0, {{{0, 0}, {nan, 1}, {0, 0}}}) + endMarker(1)), -4},
        {"a point near the int64 limit",
         slcFile("-SLCVER 2.0 -UNIT MM", 1, 0, 1, layer(0, {{{0, 0}, {1, -9.2e18f}, {0, 0}}}) + endMarker(1)), -4},
        {"a point beyond 1000000 mm once inches become mm",
         slcFile("-SLCVER 2.0 -UNIT INCH", 1, 0, 1, layer(0, {{{0, 0}, {50000, 1}, {0, 0}}}) + endMarker(1)), -4},
        {"ends inside a layer", truncated, -5},
        {"contour count beyond the file", hugeCount, -5},
        {"empty file", "", -2},
    };
    for (const Case& c : cases) {
        writeFile(path, c.bytes);
        slc_data_t d;
        EXPECT_EQ(load(path, d), c.result) << c.what;
        // A refused load must leave the file name empty; d is new for each case, so no earlier
        // result shows through.
        EXPECT_TRUE(d.fileName.empty()) << c.what;
    }
    slc_data_t d;
    EXPECT_EQ(load(dir.file("missing.slc"), d), -1);
}

TEST(SlcParser, WriteAndReadBack)
{
    TempDir dir;
    const std::string path = dir.file("w.slc");
    slc_data_t data;
    data.minZ = 1.0f;
    data.layerThickness = 0.5f;
    data.layers = {{kSquare}, {kSquare, {{5, 5}, {6, 5}, {5, 6}, {5, 5}}}, {}};
    Matrix4 m = Matrix4::identity;
    // Moves the second contour of layer 1 too, so its first point (5, 5) reads back as (15, 5).
    m[0][3] = 10; // x offset
    SlcParser p;
    ProgressLog log;
    ASSERT_EQ(p.saveSlc(path, data, m, &ProgressLog::cb, &log), 0);
    EXPECT_EQ(log.values.back(), 100);
    const std::string bytes = readFile(path);
    EXPECT_EQ(bytes.compare(0, 35, "-SLCVER 2.0 -UNIT MM -TYPE PART \r\n\x1a"), 0);

    slc_data_t back;
    ASSERT_EQ(load(path, back), 0);
    EXPECT_EQ(back.minZ, 1.0f);
    EXPECT_EQ(back.layerThickness, 0.5f);
    ASSERT_EQ(back.layers.size(), 3u);
    EXPECT_EQ(back.layers[1][1][0], Vector2(15, 5));
    EXPECT_TRUE(back.layers[2].empty());
}

TEST(SlcParser, ZMirrorWritesLayersReversedWithAscendingZ)
{
    TempDir dir;
    const std::string path = dir.file("m.slc");
    slc_data_t data;
    data.minZ = 0.0f;
    data.layerThickness = 1.0f;
    data.layers = {{{{0, 0}, {1, 0}, {0, 0}}}, {}, {{{2, 2}, {3, 2}, {2, 2}}}};
    Matrix4 m = Matrix4::identity;
    // Together with the offset below this maps z to 10 - z: the stack from 0 to 3 lands on 7 to
    // 10, and the (2, 2) contour comes first.
    m[2][2] = -1;
    m[2][3] = 10;
    SlcParser p;
    ASSERT_EQ(p.saveSlc(path, data, m, nullptr, nullptr), 0);
    slc_data_t back;
    ASSERT_EQ(load(path, back), 0);
    EXPECT_EQ(back.minZ, 7.0f); // ends at 10 and 7
    EXPECT_EQ(back.layerThickness, 1.0f);
    ASSERT_EQ(back.layers.size(), 3u);
    EXPECT_EQ(back.layers[0][0][0], Vector2(2, 2)) << "top layer first";
    // The z stored with each layer ascends from the minimum.
    const std::string bytes = readFile(path);
    const size_t first = 35 + 256 + 17;
    float z0, z1;
    std::memcpy(&z0, bytes.data() + first, 4);
    // Steps over the first written layer: 8 bytes of layer head, 8 of contour head and three
    // 8-byte points.
    std::memcpy(&z1, bytes.data() + first + 8 + 8 + 24, 4);
    EXPECT_EQ(z0, 7.0f);
    EXPECT_EQ(z1, 8.0f);

    slc_data_t none;
    ASSERT_EQ(p.saveSlc(path, none, Matrix4::identity, nullptr, nullptr), 0);
    // Without layers the file is still complete: 35 bytes of header text, 256 + 17 of fixed data
    // and the 8-byte end marker.
    EXPECT_EQ(readFile(path).size(), 35u + 256 + 17 + 8);
}

TEST(SlcParser, FullDiskIsAFailure)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    TempDir dir;
    const std::string path = dir.file("full.slc");
    // /dev/full can be opened, but writes to it fail with ENOSPC, so the save has to notice a
    // write error rather than an open error.
    std::filesystem::create_symlink("/dev/full", path);
    slc_data_t data;
    data.layers.assign(100, {kSquare});
    SlcParser p;
    EXPECT_EQ(p.saveSlc(path, data, Matrix4::identity, nullptr, nullptr), -1);
}
