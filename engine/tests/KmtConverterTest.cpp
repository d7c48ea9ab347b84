/*
 * Tests engine::KmtConverter from its run coders up to whole conversions of jxs files. The input
 * comes from buildJxs or, in the parameterised test, from an engine run. Most conversions go to a
 * RecordingWriter, which shows the order of the writer calls and the data handed over; the engine
 * test writes a real kmt file through QVConverter and compares its decoded pixels with those of
 * the jxs. Failure tests also check the return codes, the printed message and that no output file
 * is left.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <optional>

#include <KmtSDKFormat/FileHead.h>
#include <KmtSDKFormat/KmtSDKFormatBase.h>
#include <KmtSDKFormat/LayerData.h>
#include <KmtSDKFormat/PrevImageData.h>

#include "EngineRun.h"
#include "JxsBuilder.h"
#include "KmtDecoder.h"
#include "TestPaths.h"
#include "engine/KmtConverter.h"
#include "engine/QVConverter.h"
#include "qvmesh/JxsParser.h"
#include "qvmesh/KmtParser.h"
#include "qvmesh/Simple3DObject.h"
#include "taskpool/ThreadCount.h"
#include "testsupport/PinnedProcessors.h"
#include "testsupport/StdoutCapture.h"

using namespace enginetest;
using Runs = std::vector<std::pair<unsigned, unsigned char>>;
using PreviewRuns = std::vector<std::pair<unsigned, unsigned>>;

namespace {

// Records the calls a conversion makes, in order.
class RecordingWriter : public VANTORIX::KmtSDKFormatBase {
public:
    // One entry per call, with the layer index in the text, so a single comparison checks both the
    // sequence of calls and the order of the layers.
    std::vector<std::string> calls;
    VANTORIX::FileHead head;
    std::vector<VANTORIX::PrevImageData> previews;
    std::vector<VANTORIX::LayerData> layers;
    bool openResult = true, layerResult = true;
    bool open(const std::string&) override { calls.push_back("open"); return openResult; }
    bool pretreatment(VANTORIX::FileHead& h) override { calls.push_back("pretreatment"); head = h; return true; }
    bool preview(std::vector<VANTORIX::PrevImageData>& p) override { calls.push_back("preview"); previews = p; return true; }
    bool sliceLayer(VANTORIX::LayerData& l) override
    {
        calls.push_back("layer " + std::to_string(l.index));
        // The layer is recorded before the result is returned, so a refused layer shows up here
        // too.
        layers.push_back(l);
        return layerResult;
    }
    bool postProcess() override { calls.push_back("postProcess"); return true; }
};

// Returns the encoded file as bytes, ready to be a thumbnail in a JxsSpec. PNG is lossless, so the
// colour survives exactly and the tests can compare preview words for equality.
QByteArray png(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// Undoes the run coding into one byte per pixel. Masking with 0x7F drops the run marker in bit 7,
// so white comes out as 127 and not 255.
std::vector<uint8_t> expand(const Runs& runs)
{
    std::vector<uint8_t> out;
    for (const auto& r : runs)
        out.insert(out.end(), r.first, uint8_t(r.second & 0x7F));
    return out;
}

} // namespace

TEST(KmtCoding, LayerRuns)
{
    // The low seven bits of a run's byte are half the pixel value, and bit 7 marks a run longer
    // than one. In the first case 3 joins the black run because it is within 4 of 0; 5 then opens
    // a run that takes in 9, and 5 >> 1 = 2 with the marker gives 0x82.
    struct Case { std::vector<uint8_t> px; Runs runs; };
    const std::vector<Case> cases = {
        {{0, 0, 3, 5, 9}, {{3, 0x80}, {2, 0x82}}},
        {{10, 10, 200}, {{2, 0x85}, {1, 0x64}}},
        {{3, 0}, {{1, 0x01}, {1, 0x00}}},
        {{0, 0, 0, 255}, {{3, 0x80}, {1, 0x7F}}},               // a last single pixel
        {{7, 255, 255, 255}, {{1, 0x03}, {3, 0xFF}}},           // a row ending in 255
        {{255, 254, 251, 250}, {{3, 0xFF}, {1, 0x7D}}},         // grey joins 255 within 4
        {{100, 104, 108, 96}, {{2, 0xB2}, {1, 0x36}, {1, 0x30}}}, // the run keeps its first value
        {{}, {}},
    };
    for (const Case& c : cases) {
        Runs out;
        engine::KmtConverter::compre(out, c.px.data(), int(c.px.size()));
        EXPECT_EQ(out, c.runs);
    }
    // Long uniform stretches (the word-wide path) with grey edges.
    std::vector<uint8_t> px(100000, 0);
    // White covers pixels 1000 to 49999, hence the run of 49000. The grey pixels at 999 and 50000
    // sit directly at its ends, where a scan that takes several pixels at once has to stop at the
    // exact pixel.
    std::fill(px.begin() + 1000, px.begin() + 50000, 255);
    px[999] = 130;
    px[50000] = 2;
    Runs out;
    engine::KmtConverter::compre(out, px.data(), int(px.size()));
    size_t total = 0;
    for (const auto& r : out)
        total += r.first;
    EXPECT_EQ(total, px.size());
    // 2 is grey but 0 never joins it: a run of one, then the zeros.
    EXPECT_EQ(out, (Runs{{999, 0x80}, {1, 0x41}, {49000, 0xFF}, {1, 0x01}, {49999, 0x80}}));
}

TEST(KmtCoding, PreviewRunsAndPixels)
{
    // Red takes the top five bits, green bits 6 to 10 and blue the low five. Pure green is
    // therefore 0x07C0, not the 0x07E0 of RGB565. Bit 5 has to stay clear because decodePreview
    // reads it as the mark of a repeated pixel.
    EXPECT_EQ(engine::KmtConverter::transformPixel(0xFFFF0000u), 0xF800u);
    EXPECT_EQ(engine::KmtConverter::transformPixel(0xFF00FF00u), 0x07C0u);
    EXPECT_EQ(engine::KmtConverter::transformPixel(0xFF0000FFu), 0x001Fu);
    EXPECT_EQ(engine::KmtConverter::transformPixel(0xFFFFFFFFu), 0xFFDFu) << "bit 5 stays clear";
    const unsigned white = 0xFFDF;
    struct Case { int n; PreviewRuns runs; };
    // A stored 1 is a single pixel, while a longer run stores its length less one. Two equal
    // pixels are thus written as two singles and three as one run of 2. The run of 4095 pixels,
    // stored as 4094, is full: pixel 4096 starts a new entry.
    const std::vector<Case> cases = {
        {2, {{1, white}, {1, white}}},
        {3, {{2, white}}},
        {4095, {{4094, white}}},
        {4096, {{4094, white}, {1, white}}},
    };
    for (const Case& c : cases) {
        QImage img(c.n, 1, QImage::Format_RGB32);
        img.fill(Qt::white);
        PreviewRuns out;
        engine::KmtConverter::compreForPrevImage(out, img);
        EXPECT_EQ(out, c.runs) << c.n;
    }
}

TEST(KmtCoding, ExposureSeries)
{
    VANTORIX::FileHead h;
    h.bottomLayerCount = 2;
    h.transitionLayerCount = 3;
    h.bottomExposureTime = 30;
    h.normalExposureTime = 6;
    // The drop from 30 to 6 is divided into 3 + 1 equal steps of 6, so the transition layers 2, 3
    // and 4 get 24, 18 and 12, and layer 5 is the first with the normal time.
    const float expected[] = {30, 30, 24, 18, 12, 6, 6};
    for (uint32_t i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(engine::KmtConverter::layerExposure(h, i), expected[i]) << i;
}

// Gives each test its own temporary folder and a default profile. gtest builds a new fixture
// object for every test, so a profile changed in one test does not carry over to the next.
class KmtTest : public ::testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test body, so no test works with paths in
    // a folder that was not created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const char* n) const { return dir.filePath(n); }
    QTemporaryDir dir;
    engine::SliceProfile profile;
};

TEST_F(KmtTest, CallOrderFieldsAndPaddedRows)
{
    JxsSpec s;
    s.width = 6; // rows padded to 8 bytes in the jxs
    s.height = 3;
    s.smallThumb = png(4, 3, Qt::red);
    s.normalThumb = png(7, 5, Qt::blue);
    std::vector<uint8_t> a(8 * 3, 0), b(8 * 3, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            a[size_t(y * 8 + x)] = x < 2 ? 255 : 0;
    for (int y = 0; y < 3; ++y)
        a[size_t(y * 8 + 6)] = a[size_t(y * 8 + 7)] = 255; // padding must not show
    // The last visible pixel of the first row, right beside the padding. A converter that took the
    // 8-byte stride for the width would still get this one right, but would misplace the rows of
    // layer a.
    b[5] = 255;
    s.layers = {a, {}, b};
    const QString jxs = file("in.JXS");
    ASSERT_TRUE(writeBytes(jxs, buildJxs(s)));
    RecordingWriter w;
    engine::KmtConverter conv(nullptr, nullptr, nullptr, 99, 100);
    ASSERT_EQ(conv.convertToKmt(w, file("o.kmt"), profile, jxs), 0);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"open", "pretreatment", "preview", "layer 0",
                                                 "layer 1", "layer 2", "postProcess"}));
    EXPECT_FLOAT_EQ(w.head.machineSizeX, 192);
    EXPECT_FLOAT_EQ(w.head.machineSizeY, 120);
    EXPECT_FLOAT_EQ(w.head.layerHeight, 0.05f);
    EXPECT_FLOAT_EQ(w.head.bottomExposureTime, 30);
    EXPECT_FLOAT_EQ(w.head.normalExposureTime, 6);
    EXPECT_EQ(w.head.bottomLayerCount, 2u);
    EXPECT_EQ(w.head.transitionLayerCount, 3);
    EXPECT_EQ(w.head.resolutionX, 6u);
    EXPECT_EQ(w.head.resolutionY, 3u);
    EXPECT_EQ(w.head.totalLayerCount, 3u);
    EXPECT_EQ(w.head.printTime, 0u);
    EXPECT_EQ(w.head.normalPWM, 255);
    EXPECT_FLOAT_EQ(w.head.bottomDropSpeed, 150);
    ASSERT_EQ(w.previews.size(), 2u);
    EXPECT_EQ(w.previews[0].width, 7u) << "the normal-size picture first";
    EXPECT_EQ(w.previews[1].width, 4u);
    // The blue picture has 7 x 5 = 35 pixels of one colour, stored as 35 - 1 = 34.
    EXPECT_EQ(w.previews[0].runs, (PreviewRuns{{34, 0x001F}}));
    ASSERT_EQ(w.layers.size(), 3u);
    // Expected rows are six wide and hold halved values, 255 >> 1 = 127. Comparing expanded pixels
    // leaves open how the converter splits them into runs.
    const std::vector<uint8_t> rowA = {127, 127, 0, 0, 0, 0};
    std::vector<uint8_t> imgA;
    for (int y = 0; y < 3; ++y)
        imgA.insert(imgA.end(), rowA.begin(), rowA.end());
    EXPECT_EQ(expand(w.layers[0].runs), imgA);
    EXPECT_EQ(expand(w.layers[1].runs), std::vector<uint8_t>(18, 0)) << "no block: black";
    std::vector<uint8_t> imgB(18, 0);
    imgB[5] = 127;
    EXPECT_EQ(expand(w.layers[2].runs), imgB);
    // Z is the top of the layer: (2 + 1) x 0.05 = 0.15 for index 2.
    EXPECT_FLOAT_EQ(w.layers[2].currZ, 0.15f);
    // With two bottom layers, index 2 is the first transition layer: 30 - (30 - 6) / 4 = 24.
    EXPECT_FLOAT_EQ(w.layers[2].exposureTime, 24);
    EXPECT_FLOAT_EQ(w.layers[2].liftHeight, 5);
    EXPECT_FLOAT_EQ(w.layers[2].pwm, 255);

    // flipXy exchanges the build size only.
    profile.config.poly2img.flipXy = true;
    // A fresh recorder keeps the first conversion's calls and header out of this check, while the
    // converter itself is used again.
    RecordingWriter f;
    ASSERT_EQ(conv.convertToKmt(f, file("f.kmt"), profile, jxs), 0);
    EXPECT_FLOAT_EQ(f.head.machineSizeX, 120);
    EXPECT_FLOAT_EQ(f.head.machineSizeY, 192);
    EXPECT_EQ(f.head.resolutionX, 6u);
}

// A file without layers still converts and is finished with postProcess. The preview call is left
// out when there are no thumbnails, and one thumbnail is enough to bring it back.
TEST_F(KmtTest, ZeroLayersAndNoThumbnails)
{
    JxsSpec s;
    const QString jxs = file("in.jxs");
    ASSERT_TRUE(writeBytes(jxs, buildJxs(s)));
    RecordingWriter w;
    engine::KmtConverter conv(nullptr, nullptr, nullptr, 99, 100);
    ASSERT_EQ(conv.convertToKmt(w, file("o.kmt"), profile, jxs), 0);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"open", "pretreatment", "postProcess"}));
    s.smallThumb = png(4, 4, Qt::green);
    ASSERT_TRUE(writeBytes(jxs, buildJxs(s)));
    RecordingWriter v;
    ASSERT_EQ(conv.convertToKmt(v, file("o.kmt"), profile, jxs), 0);
    EXPECT_EQ(v.calls, (std::vector<std::string>{"open", "pretreatment", "preview", "postProcess"}));
}

// Runs each broken input twice: directly, where the converter answers -1, and through QVConverter,
// which turns the failure into 2 and must leave neither the output file nor its .tmp companion
// behind.
TEST_F(KmtTest, FailuresGiveMinusOneAndNoPrintFile)
{
    JxsSpec s;
    s.smallThumb = png(4, 4, Qt::green);
    std::vector<uint8_t> px(8 * 4, 255);
    s.layers = {px, px, px};
    const QByteArray good = buildJxs(s);
    QByteArray corrupt = good;
    // The byte lies in the Adler-32 checksum that ends the zlib stream. Sizes and offsets stay
    // valid, so the damage shows only when the last layer is decompressed.
    corrupt[corrupt.size() - 3] = char(corrupt[corrupt.size() - 3] ^ 0x5A); // in the last block
    QByteArray hugeImage = good;
    // buildJxs puts the general block at 144, with width and height as its first two fields.
    // 100000 x 100000 is 1e10 pixels, well above 2147483648.
    putLe(hugeImage, 144, 100000, 4);
    putLe(hugeImage, 148, 100000, 4);
    struct Case { const char* what; QString name; QByteArray bytes; QString out; };
    // The first and last cases use intact bytes, so only the input's name or the output path can
    // cause the failure. Empty bytes mean that no input file is written at all.
    const std::vector<Case> cases = {
        {"named .jxg", "a.jxg", good, file("a.kmt")},
        {"missing", "missing.jxs", {}, file("b.kmt")},
        {"cut in half", "c.jxs", good.left(good.size() / 2), file("c.kmt")},
        {"layer block corrupted", "d.jxs", corrupt, file("d.kmt")},
        {"image above 2 GiB", "e.jxs", hugeImage, file("e.kmt")},
        {"no output folder", "f.jxs", good, file("no/dir/f.kmt")},
    };
    for (const Case& c : cases) {
        const QString in = file(c.name.toUtf8().constData());
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(writeBytes(in, c.bytes));
        }
        engine::KmtConverter conv(nullptr, nullptr, nullptr, 99, 100);
        EXPECT_EQ(conv.convertToKmt(c.out, profile, in), -1) << c.what;
        // Clears away whatever the direct call may have written, so that the existence check on
        // this path below concerns QVConverter alone.
        QFile::remove(c.out);
        engine::QVConverter qv(nullptr, nullptr, nullptr, 99, 100);
        EXPECT_EQ(qv.convertGcode(c.out, in, false, false, false, profile, {}, {}), 2) << c.what;
        EXPECT_FALSE(QFileInfo::exists(c.out)) << c.what;
        EXPECT_FALSE(QFileInfo::exists(c.out + ".tmp")) << c.what;
    }
    // A writer that refuses a layer fails the conversion.
    ASSERT_TRUE(writeBytes(file("g.jxs"), good));
    RecordingWriter w;
    // The recorder still notes the layer but reports failure, and the conversion must then stop
    // without calling postProcess.
    w.layerResult = false;
    engine::KmtConverter conv(nullptr, nullptr, nullptr, 99, 100);
    EXPECT_EQ(conv.convertToKmt(w, file("g.kmt"), profile, file("g.jxs")), -1);
    EXPECT_EQ(std::count(w.calls.begin(), w.calls.end(), "postProcess"), 0);
}

// A header declaring a layer image of a gigapixel over a file of some hundred
// bytes. Every layer's blocks are checked before the kmt file is opened, so
// such a file is refused before any layer is expanded: on every processor,
// on one, and with the process's thread setting at one.
TEST_F(KmtTest, DamagedLayerTableOfAHugeImageIsRefusedBeforeAnyLayer)
{
    JxsSpec s;
    s.width = 40000; // 1e9 pixels, within the reader's bound
    s.height = 25000;
    s.layers = {{}, {}}; // no blocks: black layers, sound
    const QByteArray sound = buildJxs(s);
    // With no thumbnails and no blocks the table is the last part of the file, so it starts two
    // 80-byte entries before the end.
    const int table = int(sound.size()) - 2 * 80;
    // Within an entry, the first block has its size at 16 and its offset at 24; the second block
    // has them at 32 and 40.
    auto entry = [&](int layer, int field) { return table + 80 * layer + field; };
    JxsSpec small; // a sound block, of an 8 x 4 image
    small.layers = {std::vector<uint8_t>(32, 255)};
    const QByteArray smallBlock = jxsBlock(small.layers[0]);

    struct Case {
        const char* what;
        QByteArray bytes;
        std::string error;
    };
    std::vector<Case> cases;
    QByteArray b = sound;
    putLe(b, entry(1, 16), 100, 8);
    // An offset beyond 32 bits: cut to its low half it would read as 0, and a block of 100 bytes
    // at 0 would fit in the file.
    putLe(b, entry(1, 24), uint64_t(1) << 40, 8);
    cases.push_back({"next layer's block outside", b, "layer 1 image block outside the file"});
    b = sound;
    putLe(b, entry(1, 16), 100, 8);
    // Misses by a single byte: the file has 740 bytes, and 641 + 100 = 741.
    putLe(b, entry(1, 24), uint64_t(sound.size()) - 99, 8);
    cases.push_back({"block past the end", b, "layer 1 image block outside the file"});
    b = sound;
    putLe(b, entry(1, 32), 100, 8);
    putLe(b, entry(1, 40), uint64_t(1) << 40, 8);
    cases.push_back({"second block outside", b, "layer 1 second image block outside the file"});
    b = sound;
    putLe(b, entry(0, 16), uint64_t(smallBlock.size()), 8);
    // b.size() is read before the append, so the offset points at the block added next.
    putLe(b, entry(0, 24), uint64_t(b.size()), 8);
    b.append(smallBlock);
    cases.push_back({"block too short for the image", b, "layer 0 image block too short for the image size"});
    // Both layers on one block of more than half the file: each block is its own.
    b = sound;
    // Two claims of 20000 bytes make 40000 in a file of 20740. One block alone is long enough for
    // the image: 1e9 pixels take at least 3906250 pairs, or 7812500 bytes, which deflate at about
    // 1032 to 1 can bring down to some 7600 bytes.
    const QByteArray filler(20000, 'x');
    for (int layer : {0, 1}) {
        putLe(b, entry(layer, 16), uint64_t(filler.size()), 8);
        putLe(b, entry(layer, 24), uint64_t(sound.size()), 8);
    }
    b.append(filler);
    cases.push_back({"blocks sharing bytes", b, "layer image blocks together larger than the file"});

    // The sound file converts: its black layers are one run each, never expanded.
    {
        ASSERT_TRUE(writeBytes(file("black.jxs"), sound));
        RecordingWriter w;
        engine::KmtConverter conv(nullptr, nullptr, nullptr, 99, 100);
        ASSERT_EQ(conv.convertToKmt(w, file("o.kmt"), profile, file("black.jxs")), 0);
        ASSERT_EQ(w.layers.size(), 2u);
        // 40000 x 25000 pixels fit the unsigned run length, so a black layer needs just one entry.
        EXPECT_EQ(w.layers[1].runs, (Runs{{1000000000u, 0x80}}));
    }

    // A cpus value of 0 leaves the processors unpinned, and a threads value of 0 puts back the
    // default thread setting.
    struct Setting {
        const char* what;
        int cpus;
        int threads;
    };
    // The thread setting is global to the process. The destructor resets it even when an ASSERT or
    // a skip leaves the test early, so later tests do not inherit it.
    struct Restore {
        ~Restore() { taskpool::setThreadSetting(0); }
    } restore;
    for (const Setting& run :
        {Setting{"all processors", 0, 0}, Setting{"thread setting one", 0, 1}, Setting{"one processor", 1, 0}}) {
        std::optional<lumitest::PinnedProcessors> pin;
        if (run.cpus > 0) {
            pin.emplace(run.cpus);
            if (!pin->pinned())
                GTEST_SKIP() << "the processors cannot be pinned here";
            ASSERT_EQ(taskpool::threadCount(), 1);
        }
        taskpool::setThreadSetting(run.threads);
        for (const Case& c : cases) {
            const QString jxs = file("huge.jxs");
            ASSERT_TRUE(writeBytes(jxs, c.bytes));
            // Confirms that the inputs really are small although they declare a gigapixel; the
            // largest has 20740 bytes.
            ASSERT_LT(c.bytes.size(), 25000) << c.what;
            RecordingWriter w;
            engine::KmtConverter conv(nullptr, nullptr, nullptr, 99, 100);
            // Every refusal returns the same -1, so the printed message is what tells which check
            // stopped the file.
            lumitest::StdoutCapture out;
            EXPECT_EQ(conv.convertToKmt(w, file("o.kmt"), profile, jxs), -1) << c.what;
            const std::string text = out.take();
            // Not even open may have been called, which shows that the table was checked before
            // the writer was touched.
            EXPECT_TRUE(w.calls.empty()) << c.what << ", " << run.what << ": refused after " << w.calls.size()
                                         << " writer calls";
            EXPECT_NE(text.find("KmtConverter: " + c.error + " (" + jxs.toStdString() + ")"), std::string::npos)
                << c.what << ", " << run.what << ": " << text;
        }
    }
}

// The shortest block a sound layer has: a black 12K image, whose run pairs
// zlib packs near its best ratio, still passes the length check.
TEST_F(KmtTest, BlackLargeLayerBlockIsNotTooShort)
{
    JxsSpec s;
    s.width = 11520;
    s.height = 5120;
    // 11520 is a multiple of 4, so the rows need no padding. The 58982400 pixels become 230400
    // pairs of 256 pixels, or 460800 bytes before zlib.
    s.layers = {std::vector<uint8_t>(size_t(s.width) * s.height, 0)};
    const QByteArray bytes = buildJxs(s);
    ASSERT_TRUE(writeBytes(file("black.jxs"), bytes));
    RecordingWriter w;
    engine::KmtConverter conv(nullptr, nullptr, nullptr, 99, 100);
    ASSERT_EQ(conv.convertToKmt(w, file("o.kmt"), profile, file("black.jxs")), 0);
    ASSERT_EQ(w.layers.size(), 1u);
    EXPECT_EQ(w.layers[0].runs, (Runs{{11520u * 5120u, 0x80}}));
    // The fixed parts take 112 + 32 + 436 + 80 = 660 bytes, which leaves fewer than 940 for the
    // block.
    EXPECT_LT(bytes.size(), 1600) << "the block is some hundred bytes";
}

namespace {

struct EngineCase {
    const char* what;
    int width, height;
    bool flip;
};

// Adds parameters to the KmtTest fixture. WithParamInterface is used because KmtTest already
// derives from ::testing::Test, which TestWithParam would bring in a second time.
class KmtEngineTest : public KmtTest, public ::testing::WithParamInterface<EngineCase> {};

} // namespace

// Slices a small model to a jxs, converts it and compares the header, the previews and every layer
// pixel with the jxs read by JxsParser. The kmt side is read by decodeKmtPlain, so a mistake
// shared by the program's own writer and reader would still show.
TEST_P(KmtEngineTest, EngineJxsDecodesToItsPixels)
{
    const EngineCase c = GetParam();
    profile = profileFor(realEngine(), dir);
    profile.config.poly2img.pixelX = c.width;
    profile.config.poly2img.pixelY = c.height;
    profile.config.poly2img.sizeX = 192;
    profile.config.poly2img.sizeY = 120;
    profile.config.poly2img.flipXy = c.flip;
    profile.config.layerHeight = 1.0f;
    profile.config.raft.enable = false;
    // An L of two bars, off the centre.
    auto bar = qvmesh::Simple3DObject::makeCube(10);
    qvmesh::Matrix4 a = qvmesh::Matrix4::identity, b = qvmesh::Matrix4::identity;
    // One bar is stretched along x and the other along y. The resulting shape differs from its
    // mirror images, so reversed or exchanged axes would show up as bad pixels.
    a[0][0] = 3; a[2][2] = 0.4f; a[0][3] = 25; a[1][3] = 30; a[2][3] = 2;
    b[1][1] = 2; b[2][2] = 0.4f; b[0][3] = 15; b[1][3] = 45; b[2][3] = 2;
    const QString model = file("l.qvm");
    ASSERT_TRUE(saveQvm(model, {{bar, a}, {bar, b}}));
    // Different sizes and colours make it visible if the two thumbnails are exchanged.
    QImage small(64, 40, QImage::Format_RGB32), normal(256, 160, QImage::Format_RGB32);
    small.fill(QColor(255, 0, 0));
    normal.fill(QColor(0, 0, 255));
    ASSERT_TRUE(small.save(file("t0.png")));
    ASSERT_TRUE(normal.save(file("t1.png")));
    const QString jxs = file("QVTemp.jxs");
    ASSERT_TRUE(runEngine(profile, model, jxs, file("c.cfg"), file("t0.png"), file("t1.png")));

    const QString out = file("print.kmt");
    engine::QVConverter conv(nullptr, nullptr, nullptr, 99, 100);
    ASSERT_EQ(conv.convertGcode(out, jxs, false, false, false, profile, {}, {}), 0);

    auto src = std::make_shared<qvmesh::JxsData>();
    ASSERT_EQ(qvmesh::JxsParser().loadFile(src, QFile::encodeName(jxs).toStdString()), 0);
    const qvmesh::JxsGeneralData& g = src->generalData;
    const KmtPlainFile k = decodeKmtPlain(readAll(out));
    ASSERT_EQ(k.error, "");
    EXPECT_EQ(k.resX, g.imageWidth());
    EXPECT_EQ(k.resY, g.imageHeight());
    EXPECT_EQ(k.resX, uint32_t(c.flip ? c.height : c.width));
    // With flipXy the jxs image is already turned but its build size is not, so the resolution is
    // taken over as it stands and only the sizes change places.
    EXPECT_FLOAT_EQ(k.sizeX, c.flip ? g.sizeY() : g.sizeX());
    EXPECT_FLOAT_EQ(k.sizeY, c.flip ? g.sizeX() : g.sizeY());
    EXPECT_FLOAT_EQ(k.layerHeight, g.layerHeight());
    EXPECT_FLOAT_EQ(k.bottomExposure, float(g.bottomExposure100()) * 0.01f);
    EXPECT_EQ(k.bottomLayers, g.bottomLayerCount());
    ASSERT_EQ(k.layers, g.layerCount());
    ASSERT_EQ(k.previews.size(), 2u);
    EXPECT_EQ(k.previews[0].width, 256u);
    EXPECT_EQ(k.previews[0].height, 160u);
    EXPECT_EQ(k.previews[0].pixels.front(), 0x001Fu) << "blue";
    EXPECT_EQ(k.previews[1].width, 64u);
    EXPECT_EQ(k.previews[1].pixels.back(), 0xF800u) << "red";

    const uint32_t w = g.imageWidth(), h = g.imageHeight();
    // jxs rows are padded to a multiple of 4 bytes, 1922 becoming 1924, while the decoded kmt rows
    // are packed at w. The two sides therefore need different indices below.
    const size_t stride = (w + 3) / 4 * 4;
    std::vector<uint8_t> ref(stride * h);
    size_t litLayers = 0;
    for (uint32_t i = 0; i < k.layers; ++i) {
        ASSERT_TRUE(qvmesh::JxsParser::uncompressData(ref.data(), ref.size(), src->layers[i].image.data(),
                                                      src->layers[i].image.size()));
        size_t bad = 0, lit = 0;
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                const int p = ref[y * stride + x];
                const int q = k.layerData[i].grey[size_t(y) * w + x];
                lit += p == 255;
                // Black and white must match exactly. A grey pixel may carry the value of the run
                // it joined: 104 in a run begun by 100 decodes to 50 instead of 52, which the
                // tolerance of 3 admits.
                if (p == 0 || p == 255)
                    bad += q != (p >> 1);
                else
                    bad += std::abs(q - (p >> 1)) > 3; // grey joins runs within 4
            }
        EXPECT_EQ(bad, 0u) << "layer " << i;
        litLayers += lit > 1000;
    }
    // Without enough layers that have more than 1000 white pixels, the comparison could pass on
    // images that are merely black.
    EXPECT_GE(litLayers, 3u);

    // The program's own reader takes it too.
    qvmesh::KmtData read;
    ASSERT_EQ(qvmesh::KmtParser().loadFile(read, QFile::encodeName(out).toStdString()), 0);
    EXPECT_EQ(read.layers.size(), size_t(k.layers));
    EXPECT_EQ(read.head.resolutionX, k.resX);
}

// 1922 is not a multiple of 4, so that case has padded rows; flipped, the image is 1080 wide and
// has none.
INSTANTIATE_TEST_SUITE_P(Jobs, KmtEngineTest,
                         ::testing::Values(EngineCase{"4k", 3840, 2400, false},
                                           EngineCase{"odd width", 1922, 1080, false},
                                           EngineCase{"flipped", 1922, 1080, true}));
