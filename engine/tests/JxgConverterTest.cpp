/*
 * Converts small hand-written SVG slice files to JXG and checks the result byte by byte, through
 * the parser and as decoded pixels. Most tests build their input with sliceFile and a tiny profile
 * whose scale is easy to work out by hand, so expected pixels and offsets can be derived on paper.
 * Others cover progress reports, stopping and failures. The last test runs the real engine twice
 * on the same model and compares the converted file with the JXS that the engine writes itself.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>

#include "EngineRun.h"
#include "TestPaths.h"
#include "engine/Engine.h"
#include "engine/JxgConverter.h"
#include "engine/QVConverter.h"
#include "qvmesh/JxgParser.h"
#include "qvmesh/JxsParser.h"
#include "qvmesh/Simple3DObject.h"
#include "qvmesh/base/JxgConstants.h"
#include "qvmesh/base/Maths.h"

using namespace enginetest;

namespace {

// Shared by the tests of this program, since the callback is a plain function; SetUp and the loops
// clear it before they count.
std::vector<int> g_calls;
void record(int percent, void*) { g_calls.push_back(percent); }

// Copies the bytes because an offset into the file need not be aligned for a uint32_t. The caller
// makes sure that off + 4 lies within the data.
uint32_t u32(const QByteArray& b, int off)
{
    uint32_t v = 0;
    std::memcpy(&v, b.constData() + off, 4);
    return v;
}
float f32(const QByteArray& b, int off)
{
    float v = 0;
    std::memcpy(&v, b.constData() + off, 4);
    return v;
}

const char* kHead =
    "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
    "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns=\"http://www.w3.org/2000/svg\" "
    "version=\"1.1\">\n";

// An SVG slice file of `count` layers, each the given path (mm); `groups`
// layer groups are written (fewer than count to make one go missing).
QByteArray sliceFile(int count, const QByteArray& pathData, int groups = -1,
                     const QByteArray& paramsTail = {})
{
    // A negative groups means one group per layer. The path data goes in unescaped, which the
    // failure test uses to break the XML from inside an attribute.
    QByteArray s = kHead;
    s += "<printparams materialname=\"m\" layerheight=\"0.05\" volume=\"1\" layercount=\"" +
         QByteArray::number(count) + "\" lightintensity=\"1\">\n"
         "<projectiontime attachlayer=\"2\" buildinlayer=\"3\" attachtime=\"30\" basetime=\"6\"/>\n"
         "<projectionadjust x=\"100\" y=\"100\" />\n" + paramsTail + "</printparams>\n";
    // This group precedes the layers and is not part of layercount.
    s += "<g id=\"background\">\n</g>\n";
    for (int i = 0; i < (groups < 0 ? count : groups); ++i)
        s += "<g id=\"layer-" + QByteArray::number(i) + "\" area=\"1\" perimeter=\"1\">\n"
             "<path d=\"" + pathData + "\" style=\"fill:white\" fill-rule=\"evenodd\"/>\n</g>\n";
    return s + "</svg>\n";
}

// The scale follows from pixels over size: 40 pixels on 20 mm are 2 pixels per mm.
engine::SliceProfile smallProfile(int w, int h, float sizeX, float sizeY)
{
    engine::SliceProfile p;
    p.config.poly2img.pixelX = w;
    p.config.poly2img.pixelY = h;
    p.config.poly2img.sizeX = sizeX;
    p.config.poly2img.sizeY = sizeY;
    p.buildSizeZ = 150.0f;
    p.screenWidth = 8; // smaller than the layer image: must not matter
    p.screenHeight = 8;
    return p;
}

// Unpacks one layer to a byte per pixel, row by row, so pixel (x, y) is at y * imageWidth + x. The
// width is that of the file header, which a flipped profile exchanges with the height.
std::vector<uint8_t> decodeLayer(const qvmesh::JxgData& d, size_t i)
{
    const size_t n = size_t(d.header.imageWidth) * d.header.imageHeight;
    std::vector<uint8_t> out(n);
    qvmesh::Math::decompressJxgData(out.data(), d.layers[i].data.data(),
                                    int(d.layers[i].data.size()), int(n));
    return out;
}

// Lets a test pass a real Engine object for its stop flag; it never slices.
class EmptyEngine : public engine::Engine {
public:
    int slice(const QString&, const std::vector<std::shared_ptr<graph::Model>>&,
              const engine::SliceProfile&, QImage*, QImage*) override
    {
        return 0;
    }
};

// Each test gets its own fixture and so its own folder, which is deleted with all its files at the
// end. Equal file names in different tests therefore do not meet.
class JxgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        g_calls.clear();
    }
    QString file(const char* name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

// Runs the same slice file twice, first without and then with thumbnails. The header must stay the
// same up to the offsets that the picture data moves.
TEST_F(JxgTest, LayoutWithoutAndWithThumbnails)
{
    const QString svg = file("s.svg");
    // A 4 x 2 mm bar left of the centre, above it: not symmetric.
    ASSERT_TRUE(writeBytes(svg, sliceFile(3, "M -6 -3 L -2 -3 -2 -1 -6 -1 Z ")));
    // Two sizes and two colours, so that an exchange of the small and the normal picture would
    // show.
    QImage a(128, 128, QImage::Format_RGB32), b(410, 410, QImage::Format_ARGB32);
    a.fill(QColor(255, 0, 0));
    b.fill(QColor(0, 0, 255));
    ASSERT_TRUE(a.save(file("a.png")));
    ASSERT_TRUE(b.save(file("b.png")));
    engine::SliceProfile p = smallProfile(40, 20, 20, 10); // 2 px per mm

    struct Case { QString small, normal; };
    for (const Case& c : {Case{{}, {}}, Case{file("a.png"), file("b.png")}}) {
        const QString out = file("o.jxg");
        // Keeps the file of the previous round from passing as the result of this one.
        QFile::remove(out);
        engine::JxgConverter conv(nullptr, nullptr, nullptr, 0, 100);
        ASSERT_EQ(conv.convertToJxg(out, p, svg, c.small, c.normal), 0);
        const QByteArray f = readAll(out);
        // Stops before the reads at fixed offsets could run past the end of a short file.
        ASSERT_GE(f.size(), 280);
        EXPECT_EQ(u32(f, 0), 0xBD3C7AC8u);
        EXPECT_EQ(u32(f, 4), 2u);
        EXPECT_EQ(u32(f, 8), 3u);
        EXPECT_EQ(u32(f, 12), 2u);
        EXPECT_EQ(u32(f, 16), 1u);
        EXPECT_EQ(u32(f, 20), 2u);
        EXPECT_EQ(u32(f, 24), 40u);
        EXPECT_EQ(u32(f, 28), 20u);
        EXPECT_FLOAT_EQ(f32(f, 32), 0.05f);
        EXPECT_FLOAT_EQ(f32(f, 36), 6.0f);
        EXPECT_FLOAT_EQ(f32(f, 40), 30.0f);
        EXPECT_EQ(u32(f, 48), 216u);
        EXPECT_EQ(u32(f, 60), 1u);
        EXPECT_EQ(u32(f, 64), 0x00FF00FFu);
        EXPECT_FLOAT_EQ(f32(f, 80), 20.0f);
        EXPECT_FLOAT_EQ(f32(f, 84), 10.0f);
        EXPECT_FLOAT_EQ(f32(f, 88), 150.0f);
        EXPECT_EQ(u32(f, 96), 1u);
        for (int off : {116, 120, 128}) {
            EXPECT_EQ(u32(f, off), 0u) << off;
        }
        const float motion[] = {5, 65, 5, 65, 150};
        for (int m = 0; m < 5; ++m) {
            EXPECT_FLOAT_EQ(f32(f, 136 + 4 * m), motion[m]);
        }
        // Without pictures the two 32-byte heads follow each other directly: the first at 216, the
        // second at 216 + 32 = 248, the layer table at 280.
        if (c.small.isEmpty()) {
            EXPECT_EQ(u32(f, 44), 248u);
            EXPECT_EQ(u32(f, 52), 280u);
            EXPECT_EQ(f.mid(216, 64), QByteArray(64, '\0')) << "two zero heads";
        } else {
            // Uniform pictures code as runs of at most 4095 pixels: two words each.
            const uint32_t s1 = u32(f, 216 + 12), s2 = u32(f, 248 + s1 + 12);
            EXPECT_EQ(u32(f, 216), 128u);
            EXPECT_EQ(u32(f, 216 + 8), 248u);
            // 16384 pixels need 5 runs of up to 4095, so s1 is 20 bytes. The second head then
            // starts at 248 + 20 = 268 and its data at 300.
            EXPECT_EQ(s1, 4u * ((128 * 128 + 4094) / 4095));
            EXPECT_EQ(u32(f, 44), 248 + s1);
            EXPECT_EQ(u32(f, 248 + s1), 410u);
            EXPECT_EQ(u32(f, 248 + s1 + 8), 280 + s1);
            EXPECT_EQ(u32(f, 52), 280 + s1 + s2);
            // 168100 pixels need 42 runs, 168 bytes, which puts the layer table at 280 + 20 + 168
            // = 468.
            EXPECT_EQ(s2, 4u * ((410 * 410 + 4094) / 4095));
        }
        qvmesh::JxgData d;
        ASSERT_EQ(qvmesh::JxgParser().loadJxg(QFile::encodeName(out).toStdString(), d), 0);
        ASSERT_EQ(d.layers.size(), 3u);
        // The slice file sets 2 attach layers at 30 and a base time of 6. The third layer is the
        // first of 3 transition layers and has gone one of 3 + 1 steps down: 30 - 24 / 4 = 24.
        const float exposures[] = {30, 30, 30 + 1 * (6 - 30) / 4.0f};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(d.layers[i].z, float(i + 1) * 0.05f);
            EXPECT_FLOAT_EQ(d.layers[i].exposureTime, exposures[i]);
            const std::vector<uint8_t> img = decodeLayer(d, i);
            // The bar covers x 8..15 and y 4..7 at 2 px/mm from the centre (20, 10).
            EXPECT_EQ(img[size_t(6 * 40 + 10)], 255) << "inside the bar";
            // A picture mirrored in x would cover columns 24..31 and light this pixel; one
            // mirrored in y would cover rows 12..15 and light the next one.
            EXPECT_EQ(img[size_t(6 * 40 + 30)], 0) << "mirror image in x";
            EXPECT_EQ(img[size_t(14 * 40 + 10)], 0) << "mirror image in y";
        }
        if (!c.small.isEmpty()) {
            EXPECT_EQ(d.previewWidth, 410u);
            EXPECT_FALSE(d.previewPixels.empty());
        }
    }
}

// With flipXy the header exchanges width and height, in pixels and in mm, and the picture itself
// is turned to match.
TEST_F(JxgTest, FlipExchangesSidesAndRotates)
{
    const QString svg = file("s.svg");
    ASSERT_TRUE(writeBytes(svg, sliceFile(1, "M -6 -3 L -2 -3 -2 -1 -6 -1 Z ")));
    engine::SliceProfile p = smallProfile(40, 20, 20, 10);
    p.config.poly2img.flipXy = true;
    const QString out = file("f.jxg");
    engine::JxgConverter conv(nullptr, nullptr, nullptr, 0, 100);
    ASSERT_EQ(conv.convertToJxg(out, p, svg, {}, {}), 0);
    const QByteArray f = readAll(out);
    EXPECT_EQ(u32(f, 24), 20u);
    EXPECT_EQ(u32(f, 28), 40u);
    EXPECT_FLOAT_EQ(f32(f, 80), 10.0f);
    EXPECT_FLOAT_EQ(f32(f, 84), 20.0f);
    qvmesh::JxgData d;
    ASSERT_EQ(qvmesh::JxgParser().loadJxg(QFile::encodeName(out).toStdString(), d), 0);
    const std::vector<uint8_t> img = decodeLayer(d, 0);
    // Rotated by 90 degrees: (x, y) -> (-y, x), then 2 px/mm about (10, 20).
    // The bar's centre (-4, -2) mm lands at (10 + 4, 20 - 8) = (14, 12).
    EXPECT_EQ(img[size_t(12 * 20 + 14)], 255);
    // A turn the other way would put the bar at columns 4..7 and rows 24..31, and this pixel would
    // be lit.
    EXPECT_EQ(img[size_t(28 * 20 + 6)], 0);
}

TEST_F(JxgTest, BlocksArePaddedToFourBytes)
{
    // 16 x 1024 pixels at 1 px/mm, one lit pixel at column 7 of row 0:
    // the layer codes to 4097 bytes.
    const QString svg = file("s.svg");
    // At 1 pixel per mm about the centre (8, 512) the square from (-1, -512) to (0, -511) mm fills
    // column 7 of row 0.
    ASSERT_TRUE(writeBytes(svg, sliceFile(2, "M -1 -512 L 0 -512 0 -511 -1 -511 Z ")));
    std::vector<uint8_t> image(16 * 1024, 0), coded(3 * 16 * 1024);
    // The same picture is coded directly, to confirm the length of 4097 and to serve as reference
    // for the stored bytes.
    image[7] = 255;
    int len = int(coded.size());
    ASSERT_TRUE(qvmesh::Math::compressJxgData(coded.data(), len, image.data(), int(image.size()), 16, false));
    ASSERT_EQ(len, 4097);
    const QString out = file("p.jxg");
    engine::JxgConverter conv(nullptr, nullptr, nullptr, 0, 100);
    ASSERT_EQ(conv.convertToJxg(out, smallProfile(16, 1024, 16, 1024), svg, {}, {}), 0);
    const QByteArray f = readAll(out);
    const int table = int(u32(f, 52));
    // A table entry has 36 bytes, with the data offset at 12 and the length at 16. The length is
    // the true 4097, without the padding.
    EXPECT_EQ(u32(f, table + 16), 4097u);
    EXPECT_EQ(u32(f, table + 12), uint32_t(table + 72));
    // The second block starts 4100 bytes after the first: 4097 rounded up to a multiple of 4. Two
    // such blocks make the 8200 bytes at the end of the file.
    EXPECT_EQ(u32(f, table + 36 + 12), uint32_t(table + 72 + 4100));
    EXPECT_EQ(u32(f, table + 36 + 16), 4097u);
    EXPECT_EQ(f.size(), table + 72 + 8200);
    qvmesh::JxgData d;
    ASSERT_EQ(qvmesh::JxgParser().loadJxg(QFile::encodeName(out).toStdString(), d), 0);
    // Compares just the coded length, so padding bytes that the parser may hand over do not
    // matter.
    EXPECT_EQ(std::vector<uint8_t>(d.layers[1].data.begin(), d.layers[1].data.begin() + 4097),
              std::vector<uint8_t>(coded.begin(), coded.begin() + 4097));
}

TEST_F(JxgTest, ProgressSeriesAndPrintTime)
{
    for (int count : {100, 50}) {
        const QString svg = file("s.svg");
        ASSERT_TRUE(writeBytes(svg, sliceFile(count, "M 0 0 L 1 0 1 1 Z ")));
        // The list has to start empty for each count, or the second round would still hold the
        // reports of the first.
        g_calls.clear();
        const QString out = file("t.jxg");
        QFile::remove(out);
        engine::JxgConverter conv(nullptr, record, nullptr, 0, 100);
        ASSERT_EQ(conv.convertToJxg(out, smallProfile(8, 8, 8, 8), svg, {}, {}), 0);
        // One report per new whole percent R = 2, 3, ..., on 0..100 each
        // value once: 100 layers end at 100, 50 layers lag at 51.
        std::vector<int> expected;
        for (int r = 2; r <= (count == 100 ? 100 : 51); ++r)
            expected.push_back(r);
        EXPECT_EQ(g_calls, expected) << count;
    }
    engine::DlpPrintParam p;
    p.layerCount = 100;
    p.layerHeight = 0.05f;
    p.attachLayer = 5;
    p.buildinLayer = 0;
    p.attachTime = 30;
    p.baseTime = 6;
    // The exposures alone come to 5 x 30 + 95 x 6 = 720, so the expected time also has to include
    // what happens between them.
    EXPECT_NEAR(engine::JxgConverter::calcJxgTime(p), 1529.5f, 1.0f);
    p.layerCount = 0;
    // No layers must give exactly 0, although the other settings are still filled in.
    EXPECT_EQ(engine::JxgConverter::calcJxgTime(p), 0.0f);
}

TEST_F(JxgTest, StopFlagEndsWithOne)
{
    const QString svg = file("s.svg");
    ASSERT_TRUE(writeBytes(svg, sliceFile(5, "M 0 0 L 1 0 1 1 Z ")));
    EmptyEngine e;
    // The flag is set before the conversion starts, so the converter has to notice it by itself
    // and answer 1, which differs from the 2 of a failure.
    e.terminal();
    engine::JxgConverter conv(&e, nullptr, nullptr, 0, 100);
    EXPECT_EQ(conv.convertToJxg(file("x.jxg"), smallProfile(8, 8, 8, 8), svg, {}, {}), 1);
}

// Goes through QVConverter, whose range here is 60..100. Whatever goes wrong, the result is 2,
// neither the print file nor a .tmp beside it remains, and the progress still runs from 60 to 100.
TEST_F(JxgTest, FailuresGiveTwoAndNoPrintFile)
{
    struct Case { const char* what; QByteArray svg; QString out; };
    // The first case declares 4 layers but holds 2 groups. In the third the path text closes its
    // attribute early and leaves a broken tag, so the XML is malformed. The fourth writes to a
    // folder that does not exist.
    const std::vector<Case> cases = {
        {"fewer groups than layers", sliceFile(4, "M 0 0 L 1 0 1 1 Z ", 2), file("a.jxg")},
        {"no printparams", QByteArray(kHead) + "<g id=\"layer-0\"></g></svg>", file("b.jxg")},
        {"unparsable layer", sliceFile(1, "M 0 0 L 1 0 1 1 Z \"/><broken"), file("c.jxg")},
        {"unwritable output", sliceFile(1, "M 0 0 L 1 0 1 1 Z "), file("no/dir/d.jxg")},
        {"missing svg", {}, file("e.jxg")},
    };
    for (const Case& c : cases) {
        const QString svg = file("f.svg");
        // The cases share one file name. An empty svg means that no file is written, so the one
        // from the case before must be gone.
        QFile::remove(svg);
        if (!c.svg.isEmpty()) {
            ASSERT_TRUE(writeBytes(svg, c.svg));
        }
        g_calls.clear();
        engine::QVConverter conv(nullptr, record, nullptr, 60, 100);
        EXPECT_EQ(conv.convertGcode(c.out, svg, false, false, false, smallProfile(8, 8, 8, 8), {}, {}), 2)
            << c.what;
        EXPECT_FALSE(QFileInfo::exists(c.out)) << c.what;
        EXPECT_FALSE(QFileInfo::exists(c.out + ".tmp")) << c.what;
        // Stops here on an empty list, since front and back below need at least one report.
        ASSERT_FALSE(g_calls.empty());
        EXPECT_EQ(g_calls.front(), 60);
        EXPECT_EQ(g_calls.back(), 100);
    }
}

TEST_F(JxgTest, MatchesTheEnginesOwnJxs)
{
    // An L-shaped part off the centre: a mirror or an offset would show.
    engine::SliceProfile profile = profileFor(realEngine(), dir);
    // 3840 pixels on 192 mm and 2400 on 120 mm are both 20 pixels per mm.
    profile.config.poly2img.pixelX = 3840;
    profile.config.poly2img.pixelY = 2400;
    profile.config.poly2img.sizeX = 192;
    profile.config.poly2img.sizeY = 120;
    profile.config.layerHeight = 1.0f;
    profile.config.raft.enable = false;
    profile.config.dlpBaseParam.color = "white";
    profile.buildSizeZ = 200;
    // One cube of 10 mm serves both bars; the matrices scale and place it, with the scale on the
    // diagonal and the shift in the last column.
    auto bar = qvmesh::Simple3DObject::makeCube(10);
    qvmesh::Matrix4 a = qvmesh::Matrix4::identity, b = qvmesh::Matrix4::identity;
    a[0][0] = 3; // 30 x 10 x 4 mm
    a[2][2] = 0.4f;
    a[0][3] = 25;
    a[1][3] = 30;
    a[2][3] = 2;
    b[1][1] = 2; // 10 x 20 x 4 mm
    b[2][2] = 0.4f;
    b[0][3] = 15;
    b[1][3] = 45;
    b[2][3] = 2;
    const QString model = file("l.qvm");
    ASSERT_TRUE(saveQvm(model, {{bar, a}, {bar, b}}));
    const QString svg = file("QVTemp.svg"), jxs = file("QVTemp.jxs");
    // The engine slices the model once to SVG and once to JXS. The first is the input of the
    // converter under test, the second the reference.
    ASSERT_TRUE(runEngine(profile, model, svg, file("c1.cfg")));
    QImage thumb(32, 20, QImage::Format_RGB32);
    thumb.fill(Qt::gray);
    ASSERT_TRUE(thumb.save(file("t.png")));
    ASSERT_TRUE(runEngine(profile, model, jxs, file("c2.cfg"), file("t.png"), file("t.png")));

    const QString out = file("o.jxg");
    engine::QVConverter conv(nullptr, nullptr, nullptr, 60, 100);
    ASSERT_EQ(conv.convertGcode(out, svg, false, false, false, profile, {}, {}), 0);
    qvmesh::JxgData g;
    ASSERT_EQ(qvmesh::JxgParser().loadJxg(QFile::encodeName(out).toStdString(), g), 0);
    auto s = std::make_shared<qvmesh::JxsData>();
    ASSERT_EQ(qvmesh::JxsParser().loadFile(s, QFile::encodeName(jxs).toStdString()), 0);
    ASSERT_EQ(g.layers.size(), s->layers.size());
    // A model 4 mm high at 1 mm layers should give at least 4; without this check, two empty files
    // would agree.
    ASSERT_GE(g.layers.size(), 4u);
    const int w = 3840, h = 2400;
    // ref is sized for w x h, so the reference has to have that width before its layers are
    // unpacked and indexed.
    ASSERT_EQ(s->generalData.imageWidth(), uint32_t(w));
    std::vector<uint8_t> ref(size_t(w) * h);
    size_t litLayers = 0;
    for (size_t i = 0; i < g.layers.size(); ++i) {
        const std::vector<uint8_t> mine = decodeLayer(g, i);
        ASSERT_TRUE(qvmesh::JxsParser::uncompressData(ref.data(), ref.size(), s->layers[i].image.data(),
                                                      s->layers[i].image.size()));
        size_t lit = 0, bad = 0;
        // Leaves out the outermost pixels, so that the 3 x 3 neighbourhood below stays inside the
        // picture.
        for (int y = 1; y + 1 < h; ++y)
            for (int x = 1; x + 1 < w; ++x) {
                // Both pictures are cut at half brightness, so grey values along an outline count
                // as on or off and need not be equal.
                const bool on = ref[size_t(y) * w + x] >= 128;
                lit += on;
                if ((mine[size_t(y) * w + x] >= 128) == on)
                    continue;
                // A difference is allowed only where the outline passes.
                bool edge = false;
                for (int dy = -1; dy <= 1 && !edge; ++dy)
                    for (int dx = -1; dx <= 1 && !edge; ++dx)
                        edge = (ref[size_t(y + dy) * w + x + dx] >= 128) != on;
                bad += !edge;
            }
        EXPECT_EQ(bad, 0u) << "layer " << i;
        // The two bars cover 300 + 200 = 500 square mm, or 200000 pixels at 400 per square mm. A
        // layer counts as lit above 160000, so blank layers that merely agree do not pass.
        litLayers += lit > size_t(400 * 20 * 20);
    }
    EXPECT_GE(litLayers, 3u);
}
