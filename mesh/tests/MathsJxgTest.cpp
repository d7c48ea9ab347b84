/*
 * Fixes the byte and word layouts of the Jxg layer and preview codecs with literal vectors, and
 * checks how the coders treat capacity limits and empty input. Layer images pass through a byte
 * run-length coder that is lossy for grey values and exact for black and white. Previews become
 * 16-bit words with a separate run scheme, and a keyed scrambler is checked to undo itself when
 * applied twice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "qvmesh/base/JxgConstants.h"
#include "qvmesh/base/Maths.h"

using namespace qvmesh;

namespace {
// len goes in as the buffer capacity and comes back as the number of bytes written. One byte more
// than the pixel count is needed: the three-pixel case {200, 130, 10} below codes to four bytes.
std::vector<unsigned char> code(const std::vector<unsigned char>& px, int w, bool grey)
{
    std::vector<unsigned char> out(px.size() + 1, 0xEE);
    int len = static_cast<int>(out.size());
    EXPECT_TRUE(Math::compressJxgData(out.data(), len, px.data(), static_cast<int>(px.size()), w, grey));
    out.resize(static_cast<size_t>(len));
    return out;
}
std::vector<unsigned char> decode(const std::vector<unsigned char>& bytes, int pixels)
{
    // The 0xEE filling makes bytes the decoder fails to set visible, since the vectors expect
    // zeros there.
    std::vector<unsigned char> out(static_cast<size_t>(pixels), 0xEE);
    EXPECT_TRUE(Math::decompressJxgData(out.data(), bytes.data(), static_cast<int>(bytes.size()), pixels));
    return out;
}
} // namespace

TEST(JxgLayerCodec, CoderVectors)
{
    struct Case {
        std::vector<unsigned char> pixels;
        int width;
        bool grey;
        std::vector<unsigned char> bytes;
    };
    // A byte with the top bit set gives one pixel of a level, and following bytes without it add
    // repeats, at most 125 apiece in these vectors: 301 black pixels are 1 + 125 + 125 + 50. A
    // stream can end in a repeat of 0, as for 251 = 1 + 125 + 125 + 0. Without grey, 200 and 130
    // become white and 10 becomes black.
    const Case cases[] = {
        {{0, 0, 0, 0}, 4, false, {0x80, 0x01, 0x80, 0x01}},
        {{255, 255, 255}, 3, false, {0x00, 0xFC, 0x01}},
        {std::vector<unsigned char>(301, 0), 1000, false, {0x80, 125, 125, 50}},
        {std::vector<unsigned char>(251, 0), 1000, false, {0x80, 125, 125, 0}},
        {{10, 11, 12, 13, 20}, 100, true, {0x80, 0x02, 0x86, 0x89, 0x00}},
        {{200, 130, 10}, 100, false, {0x00, 0xFC, 0x80, 0x00}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(code(c.pixels, c.width, c.grey), c.bytes) << c.pixels.size() << " pixels";
}

TEST(JxgLayerCodec, DecoderVectorsAndClamp)
{
    EXPECT_EQ(decode({0x80, 0x01, 0x80, 0x01}, 4), (std::vector<unsigned char>{0, 0, 0, 0}));
    // A white first pixel is the zero byte (level 127): clamped to 255, not wrapped to 5.
    EXPECT_EQ(decode({0x00, 0xFC, 0x01}, 3), (std::vector<unsigned char>{255, 255, 255}));
    // In these bytes the low seven bits hold half the value: 0x86 is level 6 and decodes to 12,
    // 0x89 to 18. The coder's input was 10, 11, 12, 13, 20, so grey doesn't survive a round trip
    // unchanged.
    EXPECT_EQ(decode({0x80, 0x02, 0x86, 0x89, 0x00}, 5), (std::vector<unsigned char>{0, 0, 0, 12, 18}));
    // Once the image is full, further bytes change nothing.
    EXPECT_EQ(decode({0x90, 0x05, 0xFC, 0x7F}, 3), (std::vector<unsigned char>{32, 32, 32}));
    // Output bytes not reached stay zero.
    EXPECT_EQ(decode({0xFC}, 3), (std::vector<unsigned char>{255, 0, 0}));
}

TEST(JxgLayerCodec, CoderHonoursCapacity)
{
    const std::vector<unsigned char> px = {0, 255, 0, 255, 0, 255};
    std::vector<unsigned char> out(10, 0xEE);
    // The capacity passed is smaller than the real buffer, so a write beyond it lands in out[3]
    // and can be checked without leaving the vector.
    int len = 3;
    EXPECT_FALSE(Math::compressJxgData(out.data(), len, px.data(), 6, 6, false));
    EXPECT_EQ(out[3], 0xEE) << "nothing written past the capacity";
    len = 0;
    EXPECT_FALSE(Math::compressJxgData(out.data(), len, px.data(), 0, 6, false));
    len = 10;
    EXPECT_FALSE(Math::compressJxgData(out.data(), len, px.data(), 6, 0, false)) << "width 0";
}

TEST(JxgLayerCodec, BlackAndWhiteRoundTrip)
{
    // Thresholded images come back exactly: 0 stays 0, 255 stays 255.
    const int w = 37, h = 11;
    std::vector<unsigned char> px(size_t(w * h));
    // Stretches of 7 white and 14 black pixels don't line up with the width of 37, so runs cross
    // row ends.
    for (int i = 0; i < w * h; ++i)
        px[size_t(i)] = ((i / 7) % 3 == 0) ? 255 : 0;
    EXPECT_EQ(decode(code(px, w, false), w * h), px);
}

TEST(JxgScrambler, InvolutionAndKeyZero)
{
    std::vector<unsigned char> d(24);
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = static_cast<unsigned char>(i * 7);
    const auto orig = d;
    // Key 0 leaves the data as it is. With another key, a second call with the same arguments
    // restores the bytes, so one function serves both directions.
    Math::encrypteDecrypteData(d.data(), 24, 0, 3, 68);
    EXPECT_EQ(d, orig);
    Math::encrypteDecrypteData(d.data(), 24, jxg::kScramblerKey, 3, 68);
    EXPECT_NE(d, orig);
    Math::encrypteDecrypteData(d.data(), 24, jxg::kScramblerKey, 3, 68);
    EXPECT_EQ(d, orig);
}

TEST(JxgPreviewCodec, CoderVectors)
{
    auto coded = [](const std::vector<unsigned int>& px) {
        std::vector<unsigned short> out(px.size());
        int n = -1;
        Math::convertRGB888ToJxg(out.data(), n, px.data(), static_cast<int>(px.size()));
        out.resize(static_cast<size_t>(n));
        return out;
    };
    // 0xC08040 packs to 0xC408 with five bits per channel; bit 0x20, the lowest green bit of
    // RGB565, marks a run instead. The next word is 0x3000 plus the count minus one, so 5 pixels
    // give 0x3004. Two equal pixels are written as two plain words.
    EXPECT_EQ(coded(std::vector<unsigned int>(5, 0xFFC08040)), (std::vector<unsigned short>{0xC428, 0x3004}));
    EXPECT_EQ(coded(std::vector<unsigned int>(2, 0xFFC08040)), (std::vector<unsigned short>{0xC408, 0xC408}));
    // A run holds at most 4095 pixels, stored as 4094; the remaining 905 start a new run stored as
    // 904.
    EXPECT_EQ(coded(std::vector<unsigned int>(5000, 0xFF102030)),
              (std::vector<unsigned short>{0x1126, 0x3000 | 4094, 0x1126, 0x3000 | 904}));
    unsigned short word = 0xBEEF;
    const unsigned int pixel = 0;
    int n = -1;
    Math::convertRGB888ToJxg(&word, n, &pixel, 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(word, 0xBEEF) << "a count below 1 writes nothing";
}

TEST(JxgPreviewCodec, DecoderCapacity)
{
    const std::vector<unsigned short> words = {0xC428, 0x3004};
    std::vector<unsigned short> out(5);
    EXPECT_TRUE(Math::convertJxgToRGB565(out.data(), words.data(), 2, 5));
    // The run mark is cleared again, so the output is plain 0xC408.
    EXPECT_EQ(out, std::vector<unsigned short>(5, 0xC408));
    // The run needs five pixels, so a capacity of 4 fails, though the vector itself is larger.
    EXPECT_FALSE(Math::convertJxgToRGB565(out.data(), words.data(), 2, 4));
    EXPECT_TRUE(Math::convertJxgToRGB565(out.data(), words.data(), 0, 0));
    const std::vector<unsigned short> single = {0x001F, 0x0800};
    EXPECT_FALSE(Math::convertJxgToRGB565(out.data(), single.data(), 2, 1));
}
