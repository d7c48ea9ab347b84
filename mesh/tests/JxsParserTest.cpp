/*
 * Builds jxs files in memory, loads them through JxsParser and compares thumbnails, general data
 * and decoded layers with the source. imageRecord encodes an image as run-length pairs under zlib,
 * and JxsFixture::bytes() places such records behind the header, thumbnails, general data and
 * layer table. The refusal tests change one field, or shorten the file, and expect -1, in the
 * field cases with the message of the stage that failed. uncompressData is also tested directly,
 * for exact sizes and for use from two threads. TempFile must stay alive until the load is done,
 * because its destructor deletes the file.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <cstring>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "qvmesh/JxsParser.h"

using namespace qvmesh;

namespace {

void put32(std::vector<unsigned char>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = static_cast<unsigned char>(v >> (8 * i));
}
// Low half first, so the upper 32 bits sit at + 4; one of the refusal cases relies on this.
void put64(std::vector<unsigned char>& b, size_t at, uint64_t v)
{
    put32(b, at, static_cast<uint32_t>(v));
    put32(b, at + 4, static_cast<uint32_t>(v >> 32));
}

// Image record as the engine writes it: u32 size of the pairs, zlib of them.
std::vector<unsigned char> imageRecord(const std::vector<unsigned char>& image)
{
    std::vector<unsigned char> pairs;
    for (size_t i = 0; i < image.size();) {
        size_t run = 1;
        // A run is stored as length - 1 in one byte, so it ends at 256: 300 equal pixels become
        // (v, 255), (v, 43).
        while (i + run < image.size() && run < 256 && image[i + run] == image[i])
            ++run;
        pairs.push_back(image[i]);
        pairs.push_back(static_cast<unsigned char>(run - 1));
        i += run;
    }
    // compressBound gives the worst-case size; compress then sets zlen to the real one, and the
    // record is cut to it.
    uLongf zlen = compressBound(pairs.size());
    std::vector<unsigned char> rec(4 + zlen);
    // The size in front counts the bytes of the pairs, not the pixels: 100 equal pixels store 2
    // here.
    put32(rec, 0, static_cast<uint32_t>(pairs.size()));
    EXPECT_EQ(compress(rec.data() + 4, &zlen, pairs.data(), pairs.size()), Z_OK);
    rec.resize(4 + zlen);
    return rec;
}

struct JxsFixture {
    uint32_t width = 40, height = 30;
    // The two thumbnails differ in length and content, so swapping their sizes or offsets cannot
    // go unnoticed.
    std::vector<unsigned char> smallThumb = {'s', 'm', 'a', 'l', 'l'};
    std::vector<unsigned char> normalThumb = {'n', 'o', 'r', 'm', 'a', 'l', '!'};
    std::vector<std::vector<unsigned char>> images;

    explicit JxsFixture(int layers)
    {
        for (int l = 0; l < layers; ++l) {
            std::vector<unsigned char> img(size_t(width) * height, 0);
            // Layer l fills rows 2 to 9 + l, so layer 0 has 8 rows of 15 pixels, 120 in all, and
            // later layers grow by one row. Column 5 gets a half-bright value to check that greys
            // survive.
            for (uint32_t y = 2; y < 10u + uint32_t(l); ++y)
                for (uint32_t x = 5; x < 20; ++x)
                    img[y * width + x] = static_cast<unsigned char>(x == 5 ? 128 : 255);
            images.push_back(img);
        }
    }

    std::vector<unsigned char> bytes() const
    {
        const size_t s = smallThumb.size(), n = normalThumb.size(), N = images.size();
        // 580 is 144 plus the 436 bytes of general data. With thumbnails of 5 and 7 bytes, the
        // general data starts at 156, the layer table at 592, and the image records follow its
        // 80-byte entries.
        std::vector<unsigned char> f(580 + s + n + 80 * N, 0);
        f[0] = 'Q';
        f[1] = 'V';
        // The words at 20, 24 and 28 point to the thumbnail table, the general data and the layer
        // table.
        put32(f, 20, 112);
        put32(f, 24, static_cast<uint32_t>(144 + s + n));
        put32(f, 28, static_cast<uint32_t>(580 + s + n));
        // Thumbnail entries are size first, then offset; the small one comes before the normal
        // one.
        put32(f, 112, static_cast<uint32_t>(s));
        put32(f, 116, 144);
        put32(f, 120, static_cast<uint32_t>(n));
        put32(f, 124, static_cast<uint32_t>(144 + s));
        std::copy(smallThumb.begin(), smallThumb.end(), f.begin() + 144);
        std::copy(normalThumb.begin(), normalThumb.end(), f.begin() + 144 + long(s));
        const size_t gd = 144 + s + n;
        // Fields not set below hold 0xFFFFFFFF, so reading a count or size from a wrong position
        // gives a huge number instead of a harmless zero.
        std::fill(f.begin() + long(gd), f.begin() + long(gd + 436), 0xFF);
        put32(f, gd + 0, width);
        put32(f, gd + 4, height);
        put32(f, gd + 356, static_cast<uint32_t>(N));
        size_t pos = f.size();
        for (size_t i = 0; i < N; ++i) {
            const auto rec = imageRecord(images[i]);
            const size_t e = 580 + s + n + 80 * i;
            put64(f, e, i);
            put64(f, e + 16, rec.size());
            put64(f, e + 24, pos);
            f.insert(f.end(), rec.begin(), rec.end());
            // pos follows the end of the file, so each entry's offset is known before its record
            // is appended.
            pos += rec.size();
        }
        return f;
    }
};

struct TempFile {
    std::string path;
    explicit TempFile(const std::string& name)
        : path((std::filesystem::temp_directory_path() / ("qvmesh-jxs-" + std::to_string(::getpid()) + "-" + name)).string())
    {
    }
    ~TempFile() { std::filesystem::remove(path); }
    void write(const std::vector<unsigned char>& b) const
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
    }
};

size_t whitePixels(const std::vector<unsigned char>& img)
{
    return size_t(std::count_if(img.begin(), img.end(), [](unsigned char v) { return v >= 128; }));
}

} // namespace

TEST(JxsParser, LoadsBlocksAndDecodesLayers)
{
    const JxsFixture fx(3);
    TempFile file("ok.jxs");
    file.write(fx.bytes());
    auto data = std::make_shared<JxsData>();
    JxsParser parser;
    testing::internal::CaptureStdout();
    ASSERT_EQ(parser.loadFile(data, file.path), 0);
    // Searches for the message instead of comparing the whole output, so other lines may be
    // printed too.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("JxsParser: loadFile success\n"), std::string::npos);
    EXPECT_EQ(data->smallThumbnail, fx.smallThumb);
    EXPECT_EQ(data->normalThumbnail, fx.normalThumb);
    EXPECT_EQ(data->generalData.layerCount(), 3u);
    EXPECT_EQ(data->generalData.imageWidth(), 40u);
    ASSERT_EQ(data->layers.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // 0xAA occurs in none of the source images, so a pixel the decoder fails to write shows up
        // in the comparison.
        std::vector<unsigned char> img(40 * 30, 0xAA);
        const auto& rec = data->layers[i].image;
        ASSERT_TRUE(JxsParser::uncompressData(img.data(), img.size(), rec.data(), rec.size()));
        EXPECT_EQ(img, fx.images[i]);
        EXPECT_EQ(whitePixels(img), whitePixels(fx.images[i]));
        EXPECT_TRUE(data->layers[i].second.empty());
    }
}

TEST(JxsParser, UncompressNeedsExactSize)
{
    const std::vector<unsigned char> image(100, 7);
    const auto rec = imageRecord(image);
    // Sized for the largest request below, so the 101-byte call has valid memory to write to.
    std::vector<unsigned char> out(101);
    EXPECT_FALSE(JxsParser::uncompressData(out.data(), 101, rec.data(), rec.size())) << "one byte short";
    EXPECT_FALSE(JxsParser::uncompressData(out.data(), 99, rec.data(), rec.size())) << "one byte too many";
    EXPECT_TRUE(JxsParser::uncompressData(out.data(), 100, rec.data(), rec.size()));
    auto bad = rec;
    // Flips bits inside the zlib stream, which zlib detects through its format rules or its
    // closing checksum.
    bad[bad.size() / 2] ^= 0x5A;
    EXPECT_FALSE(JxsParser::uncompressData(out.data(), 100, bad.data(), bad.size()));
    // A huge announced size is refused before anything is allocated.
    auto huge = rec;
    // Byte 3 is the top byte of the little-endian size, so 2 becomes 0x7F000002.
    huge[3] = 0x7F;
    EXPECT_FALSE(JxsParser::uncompressData(out.data(), 100, huge.data(), huge.size()));
    // Three bytes cannot even hold the size word.
    EXPECT_FALSE(JxsParser::uncompressData(out.data(), 100, rec.data(), 3));
    JxsParser::destroy();
    EXPECT_TRUE(JxsParser::uncompressData(out.data(), 100, rec.data(), rec.size())) << "buffer made again";
}

TEST(JxsParser, RefusesSizesAndOffsetsOutsideTheFile)
{
    const JxsFixture fx(2);
    const auto good = fx.bytes();
    // Must follow the layout in JxsFixture::bytes(): here 156, which puts the layer table at 592.
    const size_t gd = 144 + fx.smallThumb.size() + fx.normalThumb.size();
    const size_t table = gd + 436;
    struct Case {
        const char* name;
        size_t at;
        uint32_t value;
        const char* message;
    };
    // The values target arithmetic as well as range. 0x40000000 layers of 80 bytes are 20 * 2^32
    // bytes, which wraps to exactly 0 in 32 bits. The layer offset case writes 0x10 into the upper
    // half of layer 1's 64-bit offset, moving it by 2^36, which a reader keeping just the low half
    // would miss.
    const Case cases[] = {
        {"thumb size", 120, 0x7FFFFFFF, "JxsParser: Fail to parse thumbnail"},
        {"thumb offset", 116, 0xFFFFFF00, "JxsParser: Fail to parse thumbnail"},
        {"general offset", 24, 0x7FFFFFF0, "JxsParser: Fail to parse general data"},
        {"layer count", gd + 356, 0x40000000, "JxsParser: Fail to parse layer data"},
        {"layer size", table + 16, 0xFFFFFFF0, "JxsParser: Fail to parse layer data"},
        {"layer offset", table + 80 + 28, 0x10, "JxsParser: Fail to parse layer data"},
    };
    for (const Case& c : cases) {
        // Starts again from the good file, so one wrong field at a time causes the failure.
        auto bytes = good;
        put32(bytes, c.at, c.value);
        TempFile file(c.name);
        file.write(bytes);
        auto data = std::make_shared<JxsData>();
        testing::internal::CaptureStdout();
        EXPECT_EQ(JxsParser().loadFile(data, file.path), -1) << c.name;
        EXPECT_NE(testing::internal::GetCapturedStdout().find(c.message), std::string::npos) << c.name;
    }
    {
        // Layer 1 claims the whole file: each block lies inside it, but the
        // blocks together are larger than the file.
        auto bytes = good;
        put64(bytes, table + 80 + 16, bytes.size());
        put64(bytes, table + 80 + 24, 0);
        TempFile file("shared");
        file.write(bytes);
        auto data = std::make_shared<JxsData>();
        testing::internal::CaptureStdout();
        EXPECT_EQ(JxsParser().loadFile(data, file.path), -1);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("JxsParser: Fail to parse layer data"),
                  std::string::npos);
    }
    auto data = std::make_shared<JxsData>();
    testing::internal::CaptureStdout();
    EXPECT_EQ(JxsParser().loadFile(data, "/nonexistent/x.jxs"), -1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("JxsParser: Fail To Open File (/nonexistent/x.jxs)\n"),
              std::string::npos);
}

TEST(JxsParser, TruncatedFilesFailWithoutCrash)
{
    const auto good = JxsFixture(2).bytes();
    // Steps of 7 put cuts into the header, tables and records alike. The full length is left out,
    // and the last record ends exactly at the end of the file, so any shorter copy has to fail.
    for (size_t len = 0; len < good.size(); len += 7) {
        TempFile file("cut.jxs");
        file.write(std::vector<unsigned char>(good.begin(), good.begin() + long(len)));
        auto data = std::make_shared<JxsData>();
        testing::internal::CaptureStdout();
        EXPECT_EQ(JxsParser().loadFile(data, file.path), -1) << len;
        testing::internal::GetCapturedStdout();
    }
}

TEST(JxsParser, TwoThreadsDecodeDifferentLayersAtOnce)
{
    // Different sizes make a shared buffer visible: each thread grows and
    // reuses its own one.
    const std::vector<unsigned char> a(5000, 200), b(90000, 3);
    std::vector<unsigned char> bImg(b);
    for (size_t i = 0; i < bImg.size(); i += 300)
        bImg[i] = 255;
    const auto recA = imageRecord(a), recB = imageRecord(bImg);
    // Atomic because both workers count into it; the check itself waits until they are joined.
    std::atomic<int> failures{0};
    auto worker = [&](const std::vector<unsigned char>& rec, const std::vector<unsigned char>& expect) {
        std::vector<unsigned char> out(expect.size());
        for (int k = 0; k < 300; ++k) {
            if (!JxsParser::uncompressData(out.data(), out.size(), rec.data(), rec.size()) || out != expect)
                ++failures;
        }
        // Called on the worker thread, since the buffer to release belongs to the thread that
        // decoded.
        JxsParser::destroy();
    };
    std::thread t1(worker, std::cref(recA), std::cref(a));
    std::thread t2(worker, std::cref(recB), std::cref(bImg));
    t1.join();
    t2.join();
    EXPECT_EQ(failures.load(), 0);
}
