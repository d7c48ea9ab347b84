/*
 * Builds complete jxg files in memory, saves them to the temporary directory and checks what
 * JxgParser makes of them. JxgFixture holds the source images and preview, and its bytes() lays
 * out header, previews, layer table and scrambled layers. The success test reverses the
 * compression and compares pixels with the fixture, while the failure tests overwrite single words
 * or cut the end off before loading. The header's own encoding is checked separately at fixed byte
 * positions.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "qvmesh/base/JxgConstants.h"
#include "qvmesh/JxgParser.h"
#include "qvmesh/base/Maths.h"

using namespace qvmesh;

namespace {

// Writes the lowest byte first whatever the host's byte order; the buffer must already reach at +
// 4.
void put32(std::vector<unsigned char>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = static_cast<unsigned char>(v >> (8 * i));
}

// A jxg file laid out as the print-file conversion writes it.
struct JxgFixture {
    uint32_t width = 24, height = 6;
    uint32_t imagesPerLayer = 1;
    // Two 32-byte preview heads, at 216 and 248, bring the large preview's pixels to 280; the
    // table follows them at two bytes per stored value.
    uint32_t layerTableOffset() const { return 280 + uint32_t(preview.size() * 2); }
    std::vector<std::vector<unsigned char>> images;
    std::vector<uint16_t> preview;
    // Filled by bytes(), which appends on each call, so the entries match the layers by index
    // after a single call.
    std::vector<uint32_t> storedLengths;

    explicit JxgFixture(int layers)
    {
        for (int l = 0; l < layers; ++l) {
            std::vector<unsigned char> img(size_t(width) * height, 0);
            // Layer l is bright from column 3 + l to 14: 12 pixels per row in layer 0, 11 in layer
            // 1. The images differ, so layers that change places are noticed.
            for (uint32_t i = 0; i < img.size(); ++i)
                img[i] = (i % width) >= uint32_t(3 + l) && (i % width) < 15 ? 255 : 0;
            images.push_back(img);
        }
        std::vector<unsigned int> px(12, 0xFF808080);
        px[11] = 0xFF0000FF;
        preview.resize(px.size());
        int n = 0;
        // n comes back as the number of 16-bit values produced, and the buffer is cut to it.
        Math::convertRGB888ToJxg(preview.data(), n, px.data(), int(px.size()));
        preview.resize(size_t(n));
    }

    std::vector<unsigned char> bytes()
    {
        JxgHeader h;
        h.signature = jxg::kSignature;
        h.version = jxg::kFormatVersion;
        h.layerCount = uint32_t(images.size());
        h.imageWidth = width;
        h.imageHeight = height;
        h.layerThickness = 0.05f;
        h.imagesPerLayer = imagesPerLayer;
        h.scramblerKey = jxg::kScramblerKey;
        h.greyMode = 1;
        h.scramblerArg = 68;
        const uint32_t smallLen = 0, largeLen = uint32_t(preview.size() * 2);
        h.smallPreviewOffset = 216;
        h.largePreviewOffset = 248 + smallLen;
        h.layerTableOffset = 280 + smallLen + largeLen;  // = layerTableOffset()
        std::vector<unsigned char> f(h.layerTableOffset + 36 * images.size(), 0);
        h.encode(f.data());
        put32(f, 216 + 8, 248);  // small preview head: no pixels
        const uint32_t lp = h.largePreviewOffset;
        put32(f, lp, 4);
        put32(f, lp + 4, 3);
        put32(f, lp + 8, lp + 32);
        put32(f, lp + 12, largeLen);
        for (size_t i = 0; i < preview.size(); ++i) {
            f[lp + 32 + 2 * i] = static_cast<unsigned char>(preview[i]);
            f[lp + 33 + 2 * i] = static_cast<unsigned char>(preview[i] >> 8);
        }
        for (size_t i = 0; i < images.size(); ++i) {
            // len goes in as the room available and comes back as the coded length.
            std::vector<unsigned char> coded(images[i].size() + 4);
            int len = int(coded.size());
            Math::compressJxgData(coded.data(), len, images[i].data(), int(images[i].size()), int(width), false);
            // Rounds up to whole 32-bit words, for example 37 to 40. The scrambler covers the
            // padding too, but the table stores the unpadded length.
            const uint32_t padded = (uint32_t(len) + 3) / 4 * 4;
            coded.resize(padded);
            // The layer index goes into the scrambling, so a layer has to be descrambled with its
            // own position. The 68 repeats h.scramblerArg and must stay equal to it.
            Math::encrypteDecrypteData(coded.data(), int(padded), h.scramblerKey, int(i), 68);
            const size_t e = h.layerTableOffset + 36 * i;
            float z = 0.05f * float(i + 1);
            uint32_t zbits;
            std::memcpy(&zbits, &z, 4);
            put32(f, e, zbits);
            // Taken before the insert below, so the file size at this point is where the layer
            // will start.
            put32(f, e + 12, uint32_t(f.size()));
            put32(f, e + 16, uint32_t(len));
            storedLengths.push_back(uint32_t(len));
            f.insert(f.end(), coded.begin(), coded.end());
        }
        return f;
    }
};

std::string tempPath(const std::string& name)
{
    // The process id keeps test runs going on at the same time from sharing a file.
    return (std::filesystem::temp_directory_path() / ("qvmesh-jxg-" + std::to_string(::getpid()) + "-" + name)).string();
}

void writeFile(const std::string& path, const std::vector<unsigned char>& b)
{
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
}

} // namespace

TEST(JxgHeader, EncodeDecodeKeepsOffsets)
{
    JxgHeader h;
    h.layerTableOffset = 0x01020304;
    h.scramblerKey = 0xAABBCCDD;
    h.textLength = 9;
    h.motion[4] = 150.f;
    std::vector<unsigned char> b(JxgHeader::kSize);
    h.encode(b.data());
    // The lowest byte of 0x01020304 comes first, which pins both the field's position and the
    // little-endian order.
    EXPECT_EQ(b[52], 0x04);
    EXPECT_EQ(b[92], 0xDD);
    EXPECT_EQ(b[120], 9);
    JxgHeader back;
    back.decode(b.data());
    EXPECT_EQ(back.motion[4], 150.f);
    EXPECT_EQ(back.scramblerKey, 0xAABBCCDDu);
}

TEST(JxgParser, LoadsLayersDescrambled)
{
    JxgFixture fx(3);
    const std::string path = tempPath("ok.jxg");
    writeFile(path, fx.bytes());
    JxgData data;
    ASSERT_EQ(JxgParser().loadJxg(path, data), 0);
    EXPECT_EQ(data.previewWidth, 4u);
    EXPECT_EQ(data.previewPixels, fx.preview);
    ASSERT_EQ(data.layers.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(data.layers[i].z, 0.05f * float(i + 1));
        // The unpadded length is expected here, so padding must not reach the layer data.
        ASSERT_EQ(data.layers[i].data.size(), fx.storedLengths[i]);
        std::vector<unsigned char> img(fx.images[i].size());
        Math::decompressJxgData(img.data(), data.layers[i].data.data(), int(data.layers[i].data.size()),
                                int(img.size()));
        EXPECT_EQ(img, fx.images[i]) << "layer " << i;
    }
    std::filesystem::remove(path);
}

TEST(JxgParser, FailuresAndNoLayers)
{
    JxgData data;
    EXPECT_EQ(JxgParser().loadJxg("", data), -1);
    EXPECT_EQ(JxgParser().loadJxg("/nonexistent/a.jxg", data), -1);

    JxgFixture none(2);
    // With zero images per layer the load still succeeds but yields no layers, although the table
    // has two entries.
    none.imagesPerLayer = 0;
    const std::string path = tempPath("bad.jxg");
    writeFile(path, none.bytes());
    EXPECT_EQ(JxgParser().loadJxg(path, data), 0);
    EXPECT_TRUE(data.layers.empty());

    JxgFixture cut(2);
    auto bytes = cut.bytes();
    // Padding is at most 3 bytes, so cutting 6 removes at least 3 bytes of the coded data itself.
    bytes.resize(bytes.size() - 6);  // the last layer ends before its stored length
    writeFile(path, bytes);
    testing::internal::CaptureStdout();
    EXPECT_EQ(JxgParser().loadJxg(path, data), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "jxg read fail\n");

    // Layer 1 claims nearly the whole file: it lies inside it, but the
    // layers together are larger than the file.
    {
        JxgFixture fx(2);
        auto b = fx.bytes();
        const size_t e1 = fx.layerTableOffset() + 36;
        put32(b, e1 + 12, 0);
        put32(b, e1 + 16, uint32_t(b.size() - 4));
        writeFile(path, b);
        testing::internal::CaptureStdout();
        EXPECT_EQ(JxgParser().loadJxg(path, data), -1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "jxg read fail\n");
    }

    // Counts and offsets beyond the file are refused before any allocation.
    for (size_t at : {size_t(8), size_t(44), size_t(120)}) {
        JxgFixture fx(2);
        auto b = fx.bytes();
        // 0x7FFFFFF0 is still positive as a signed 32-bit number, so a test for negative values
        // alone would let it through.
        put32(b, at, 0x7FFFFFF0);
        if (at == 120)
            put32(b, 116, 300);
        writeFile(path, b);
        testing::internal::CaptureStdout();
        EXPECT_EQ(JxgParser().loadJxg(path, data), -1) << at;
        testing::internal::GetCapturedStdout();
    }
    std::filesystem::remove(path);
}
