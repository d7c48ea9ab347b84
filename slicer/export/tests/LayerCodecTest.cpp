#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "JxsTestUtil.h"
#include "qvslicer/LayerCodec.h"
#include "qvslicer/LayerImageEncoder.h"

using namespace qvslicer;

namespace {

std::vector<uint8_t> runs(std::initializer_list<std::pair<uint8_t, size_t>> spec)
{
    std::vector<uint8_t> v;
    for (const auto& r : spec)
        v.insert(v.end(), r.second, r.first);
    return v;
}

} // namespace

TEST(RunLengthCoder, RoundTripsAgainstIndependentDecoder)
{
    std::vector<uint8_t> alternating(1001);
    for (size_t i = 0; i < alternating.size(); ++i)
        alternating[i] = (i % 2) ? 200 : 7;
    std::vector<uint8_t> noisy(4099);
    for (size_t i = 0; i < noisy.size(); ++i)
        noisy[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);

    const std::vector<std::vector<uint8_t>> cases = {
        runs({{9, 1}}),
        runs({{9, 255}}),
        runs({{9, 256}}),
        runs({{9, 257}}),
        runs({{9, 512}}),
        runs({{0, 7}, {255, 9}, {0, 256 * 3 + 5}, {17, 1}, {0, 1}}),
        alternating,
        noisy,
        // Long runs that cross the coder's 8-byte strides at odd offsets.
        runs({{1, 3}, {0, 100003}, {2, 13}, {0, 70000}}),
    };
    for (const std::vector<uint8_t>& in : cases) {
        std::vector<uint8_t> coded;
        const uint64_t n = rle_encode(coded, in.data(), in.size());
        ASSERT_EQ(n, coded.size());
        EXPECT_LE(n, 2 * in.size());
        EXPECT_EQ(qvtest::rle_decode(coded.data(), coded.size()), in) << "input size " << in.size();
    }
}

TEST(RunLengthCoder, SplitsRunsAt256)
{
    struct Case {
        size_t run;
        std::vector<uint8_t> pairs;
    };
    const std::vector<Case> cases = {
        {1, {5, 0}},
        {255, {5, 254}},
        {256, {5, 255}},
        {257, {5, 255, 5, 0}},
        {512, {5, 255, 5, 255}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> in(c.run, 5);
        std::vector<uint8_t> coded{1, 2, 3}; // stale content is replaced
        rle_encode(coded, in.data(), in.size());
        EXPECT_EQ(coded, c.pairs) << "run " << c.run;
    }
    std::vector<uint8_t> coded{1, 2};
    EXPECT_EQ(rle_encode(coded, nullptr, 0), 0u);
    EXPECT_TRUE(coded.empty());
}

TEST(GrayQuantiser, MapsToTheGreySteps)
{
    const auto t2 = gray_level_table(2);
    EXPECT_EQ(t2[0], 0);
    EXPECT_EQ(t2[127], 0);
    EXPECT_EQ(t2[128], 255);
    EXPECT_EQ(t2[255], 255);

    const auto t16 = gray_level_table(16);
    EXPECT_EQ(t16[8], 0);
    EXPECT_EQ(t16[9], 17);
    EXPECT_EQ(t16[25], 17);
    EXPECT_EQ(t16[26], 34);
    EXPECT_EQ(t16[255], 255);
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(t16[v] % 17, 0) << v;

    const auto t256 = gray_level_table(256);
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(t256[v], v);
}

namespace {

config_poly2img_t small_platform(int px, int py)
{
    config_poly2img_t p;
    p.sizeX = static_cast<float>(px) / 10.0f; // 10 pixels per mm
    p.sizeY = static_cast<float>(py) / 10.0f;
    p.pixelX = px;
    p.pixelY = py;
    return p;
}

ClipperLib::Path square(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::vector<uint8_t> encode_and_decode(LayerImageEncoder& enc, const std::vector<ClipperLib::Paths>& groups)
{
    uint32_t coded = 0;
    std::vector<uint8_t> z;
    enc.encode(groups, coded, z);
    std::string rec(4, '\0');
    std::memcpy(rec.data(), &coded, 4);
    rec.append(reinterpret_cast<const char*>(z.data()), z.size());
    return qvtest::decode_image_record(rec, 0, rec.size());
}

} // namespace

TEST(LayerImageEncoder, RefusesImagesQtCannotHold)
{
    config_poly2img_t p = small_platform(51200, 51200);
    try {
        layer_image_geometry_t::from_config(p);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "layer image too large: 51200x51200");
    }
    // Just above 2 GiB with row padding (stride 46344), and just below.
    p.pixelX = 46341;
    p.pixelY = 46341;
    EXPECT_THROW(layer_image_geometry_t::from_config(p), std::runtime_error);
    p.pixelX = 46000;
    p.pixelY = 46000;
    EXPECT_NO_THROW(layer_image_geometry_t::from_config(p));
    // Coded data longer than the record's 32-bit length field are refused.
    EXPECT_EQ(LayerImageEncoder::checked_coded_length(UINT32_MAX), UINT32_MAX);
    EXPECT_THROW(LayerImageEncoder::checked_coded_length(uint64_t(UINT32_MAX) + 1), std::runtime_error);
}

TEST(LayerImageEncoder, DrawsSquareWithHoleAndZeroesPadding)
{
    // 10 px per mm, width 257 (not a multiple of 4: 3 padding bytes per row).
    const config_poly2img_t p = small_platform(257, 256);
    const layer_image_geometry_t geo = layer_image_geometry_t::from_config(p);
    LayerImageEncoder enc(geo);
    // Garbage in the reused buffer, padding included, must not reach the file.
    std::memset(const_cast<uchar*>(enc.image().constBits()), 0xAB,
                static_cast<size_t>(enc.image().sizeInBytes()));

    // A 6 mm square from (-3, -3) to (3, 3) mm with a 2 mm hole in the middle.
    ClipperLib::Path hole = square(-1000, -1000, 1000, 1000);
    std::reverse(hole.begin(), hole.end());
    const std::vector<ClipperLib::Paths> groups = {{square(-3000, -3000, 3000, 3000), hole}};
    const std::vector<uint8_t> img = encode_and_decode(enc, groups);

    const size_t stride = 260;
    ASSERT_EQ(img.size(), stride * 256);
    size_t lit = 0;
    for (size_t r = 0; r < 256; ++r) {
        for (size_t c = 0; c < stride; ++c) {
            const uint8_t v = img[r * stride + c];
            if (c >= 257) {
                EXPECT_EQ(v, 0) << "padding at row " << r;
            }
            lit += v;
        }
    }
    // Lit area in pixels: (60 x 60) - (20 x 20) = 3200, edges antialiased.
    EXPECT_NEAR(static_cast<double>(lit) / 255.0, 3200.0, 1.0);
    // Centre (column 128, row 128) lies in the hole; (128 + 25, 128) is lit.
    EXPECT_EQ(img[128 * stride + 128], 0);
    EXPECT_EQ(img[128 * stride + 153], 255);
    // Outside the square, black.
    EXPECT_EQ(img[10 * stride + 10], 0);

    // A second encoding of the same layer gives the same bytes.
    EXPECT_EQ(encode_and_decode(enc, groups), img);
}

TEST(LayerImageEncoder, FlipMovesLargerXToSmallerRow)
{
    config_poly2img_t p = small_platform(300, 260);
    p.flipXy = true;
    const layer_image_geometry_t geo = layer_image_geometry_t::from_config(p);
    EXPECT_EQ(geo.width, 260);
    EXPECT_EQ(geo.height, 300);
    LayerImageEncoder enc(geo);
    // A 1 mm square at x in [5, 6] mm, y in [0, 1] mm.
    const std::vector<uint8_t> img = encode_and_decode(enc, {{square(5000, 0, 6000, 1000)}});
    const size_t stride = 260;
    // column = y * 10 + 130 in [130, 140]; row = 300 - (x * 10 + 150) in [90, 100].
    EXPECT_EQ(img[95 * stride + 135], 255);
    EXPECT_EQ(img[(300 - 95) * stride + 135], 0);
}

TEST(LayerImageEncoder, QuantisesAntialiasedEdges)
{
    config_poly2img_t p = small_platform(256, 256);
    p.grayLevel = 2;
    LayerImageEncoder enc(layer_image_geometry_t::from_config(p));
    // Edges at half pixels give intermediate values before quantisation.
    const std::vector<uint8_t> img = encode_and_decode(enc, {{square(-3050, -3050, 2950, 2950)}});
    for (uint8_t v : img)
        ASSERT_TRUE(v == 0 || v == 255);
}

TEST(LayerImageEncoder, EmptyLayerIsBlackRunsOnly)
{
    // 300 x 256: 76800 bytes, 300 full runs of 256 and nothing left over;
    // 301 x 256 (stride 304): 77824 bytes, again whole runs, padding included.
    for (int width : {300, 301}) {
        LayerImageEncoder enc(layer_image_geometry_t::from_config(small_platform(width, 256)));
        uint32_t coded = 0;
        std::vector<uint8_t> z;
        enc.encode({}, coded, z);
        const uint64_t bytes = static_cast<uint64_t>((width + 3) / 4 * 4) * 256;
        EXPECT_EQ(coded, 2 * bytes / 256) << width;
        std::string rec(4, '\0');
        std::memcpy(rec.data(), &coded, 4);
        rec.append(reinterpret_cast<const char*>(z.data()), z.size());
        const std::vector<uint8_t> img = qvtest::decode_image_record(rec, 0, rec.size());
        EXPECT_EQ(img, std::vector<uint8_t>(bytes, 0)) << width;
    }
}

TEST(LayerImageEncoder, LayerFarBeyondThePlatformLightsTheWholeImage)
{
    // 76.8 pixels per micrometre in x: corners at +-4e18 um map to pixel
    // positions beyond the 64-bit range, which must bound the pixel box, not
    // wrap it.
    config_poly2img_t p = small_platform(256, 256);
    p.sizeX = 1;
    p.pixelX = 51200;
    p.adjustX = 150;
    LayerImageEncoder enc(layer_image_geometry_t::from_config(p));
    const int64_t far = 4000000000000000000;
    const std::vector<uint8_t> img = encode_and_decode(enc, {{square(-far, -1000000, far, 1000000)}});
    ASSERT_EQ(img.size(), 51200u * 256u);
    EXPECT_EQ(std::count(img.begin(), img.end(), 255), static_cast<std::ptrdiff_t>(img.size()));
}

TEST(LayerImageEncoder, PaintsImagesWiderAndTallerThanThePainterSpanLimit)
{
    // Columns and rows beyond 32767 are painted too. 40000 x 256 and
    // 256 x 40000 pixels at 10 pixels per mm; a 1 mm square near the far edge
    // of each, and a layer covering all of the image.
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "tall");
        const config_poly2img_t p = wide ? small_platform(40000, 256) : small_platform(256, 40000);
        LayerImageEncoder enc(layer_image_geometry_t::from_config(p));
        const int64_t edge = 1995000; // 1995 mm from the centre: pixel 39950 of 40000
        const ClipperLib::Path far = wide ? square(edge - 1000, -500, edge, 500) : square(-500, edge - 1000, 500, edge);
        std::vector<uint8_t> img = encode_and_decode(enc, {{far}});
        uint64_t sum = 0;
        for (uint8_t v : img)
            sum += v;
        EXPECT_NEAR(static_cast<double>(sum) / 255.0, 100.0, 1.0);

        img = encode_and_decode(enc, {{square(-2100000, -2100000, 2100000, 2100000)}});
        EXPECT_EQ(std::count(img.begin(), img.end(), 255), static_cast<std::ptrdiff_t>(img.size()));
    }
}
