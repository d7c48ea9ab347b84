/*
 * Checks the name glyph file that saveNamePoly writes and the mark it leaves in sliced layers. One
 * test reads the file back with a small parser of the format and checks records for chosen texts.
 * The other runs the real engine twice on the same cube, once without and once with a name file,
 * and compares the SVG output layer by layer. Both tests work in a temporary folder of their own
 * and use a font fixed in SetUp, which has to be set before a name is written.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstring>

#include "EngineRun.h"
#include "TestPaths.h"
#include "engine/QVEngine.h"
#include "engine/SvgParser.h"
#include "qvmesh/Simple3DObject.h"

using namespace enginetest;

namespace {

// One record of the file: the advance, a polygon count, then for each polygon a point count and
// that many x, y pairs.
struct Glyph {
    float advance = 0;
    std::vector<std::vector<std::pair<float, float>>> polygons;
};

// When ok is false, the other fields may still hold what was read before the parser gave up, so ok
// has to be tested first.
struct GlyphFile {
    float lineHeight = 0;
    std::vector<Glyph> glyphs;
    bool ok = false;
};

// Reads a name glyph file as the format gives it.
GlyphFile readGlyphs(const QByteArray& b)
{
    GlyphFile g;
    int pos = 0;
    // Copies n bytes and moves on, or leaves pos alone and returns false when fewer than n are
    // left.
    auto take = [&](void* dst, int n) {
        if (pos + n > b.size())
            return false;
        std::memcpy(dst, b.constData() + pos, size_t(n));
        pos += n;
        return true;
    };
    // The 16 byte tag, the line height and the glyph count make 24 bytes. This check is why the
    // two reads of the header below can ignore the result of take.
    if (b.size() < 24 || std::memcmp(b.constData(), "name1.0\0\0\0\0\0\0\0\0\0", 16) != 0)
        return g;
    pos = 16;
    int32_t count = 0;
    take(&g.lineHeight, 4);
    take(&count, 4);
    for (int32_t c = 0; c < count; ++c) {
        Glyph glyph;
        int32_t polys = 0;
        if (!take(&glyph.advance, 4) || !take(&polys, 4))
            return g;
        for (int32_t p = 0; p < polys; ++p) {
            int32_t points = 0;
            if (!take(&points, 4))
                return g;
            std::vector<std::pair<float, float>> poly(static_cast<size_t>(points));
            for (auto& pt : poly)
                if (!take(&pt.first, 4) || !take(&pt.second, 4))
                    return g;
            glyph.polygons.push_back(std::move(poly));
        }
        g.glyphs.push_back(std::move(glyph));
    }
    // Bytes left over after the last glyph count as an error too, so a wrong count in the file
    // can't pass unnoticed.
    g.ok = pos == b.size();
    return g;
}

class NamePoly : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests do not depend on the machine's default font.
        QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
        ASSERT_TRUE(dir.isValid());
    }
    // Each call writes the same n.name, so a second call in one test also covers replacing a file.
    // The check is an EXPECT because ASSERT can't be used in a function that returns a value.
    GlyphFile write(const QString& text)
    {
        const QString path = dir.filePath("n.name");
        EXPECT_TRUE(engine::QVEngine::saveNamePoly(text, path, {}));
        return readGlyphs(readAll(path));
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(NamePoly, RecordsPerCodeUnit)
{
    // A missing file reads as empty, so the size check of 24 below can't be met by a file that was
    // not written.
    EXPECT_EQ(readAll(dir.filePath("none")).size(), 0);
    const QString empty = dir.filePath("e.name");
    ASSERT_TRUE(engine::QVEngine::saveNamePoly(QString(), empty, {}));
    const QByteArray e = readAll(empty);
    // An empty name still gives a whole header: 16 + 4 + 4 bytes with a count of 0.
    ASSERT_EQ(e.size(), 24);
    EXPECT_GT(readGlyphs(e).lineHeight, 256.0f);

    const GlyphFile i = write("I");
    ASSERT_TRUE(i.ok);
    ASSERT_EQ(i.glyphs.size(), 1u);
    ASSERT_EQ(i.glyphs[0].polygons.size(), 1u);
    // The baseline is y = 0 and y grows downwards, so points of a letter that stands on the line
    // are zero or negative.
    for (const auto& pt : i.glyphs[0].polygons[0])
        EXPECT_LE(pt.second, 0.0f) << "above the baseline";
    EXPECT_GT(i.glyphs[0].advance, 0.0f);

    const GlyphFile o = write("O");
    ASSERT_TRUE(o.ok);
    ASSERT_EQ(o.glyphs.size(), 1u);
    EXPECT_EQ(o.glyphs[0].polygons.size(), 2u) << "outer and inner outline";

    const GlyphFile ab = write("A B");
    ASSERT_TRUE(ab.ok);
    ASSERT_EQ(ab.glyphs.size(), 3u);
    EXPECT_GE(ab.glyphs[0].polygons.size(), 1u);
    // The blank keeps its own record with no polygons; without it the letters after it would move
    // to the wrong index.
    EXPECT_EQ(ab.glyphs[1].polygons.size(), 0u);
    EXPECT_GT(ab.glyphs[1].advance, 0.0f) << "a blank still advances";

    // This character lies above U+FFFF and takes a surrogate pair in UTF-16, hence two records for
    // one visible sign.
    const GlyphFile face = write(QString::fromUcs4(U"\U0001F600"));
    ASSERT_TRUE(face.ok);
    EXPECT_EQ(face.glyphs.size(), 2u) << "one record per UTF-16 unit";

    // An existing file is replaced whole; a folder that does not exist fails.
    EXPECT_EQ(write("I").glyphs.size(), 1u);
    EXPECT_FALSE(engine::QVEngine::saveNamePoly("I", dir.filePath("no/dir/x.name"), {}));
}

TEST_F(NamePoly, EngineEngravesTheNameIntoTheRaft)
{
    engine::SliceProfile profile = profileFor(realEngine(), dir);
    profile.config.raft.enable = true;
    profile.config.raftName.enable = true;
    profile.config.layerHeight = 0.1f;
    auto cube = qvmesh::Simple3DObject::makeCube(20);
    const QString model = dir.filePath("m.qvm");
    ASSERT_TRUE(saveQvm(model, {{cube, qvmesh::Matrix4::identity}})); // standing on the platform
    const QString name = dir.filePath("m.name");
    ASSERT_TRUE(engine::QVEngine::saveNamePoly("AB", name, profile.config.raftName));

    // Slices the cube and returns its layers as text. An empty nameFile gives the run without a
    // name; the rest of the input is the same for both runs, so a difference comes from the name.
    auto run = [&](const QString& nameFile, const char* out) {
        engine::QVCaller caller;
        const std::vector<engine::QVModel> models = {{model, nameFile, engine::QVModelGeneral, 0}};
        const QString svg = dir.filePath(out);
        EXPECT_EQ(caller.start(svg, dir.filePath("c.cfg"), models, profile, 0, {}, {}), 0);
        float v = 0;
        // isRunning has to be called until it returns false; only then is the exit state asked for
        // and the SVG read.
        while (caller.isRunning(v)) {
        }
        EXPECT_TRUE(caller.isNormalExit()) << out;
        engine::SvgParser parser(QFile::encodeName(svg).toStdString(), 4048);
        std::vector<std::string> layers;
        // An empty string from nextLayer marks the end of the file.
        for (std::string l = parser.nextLayer(); !l.empty(); l = parser.nextLayer())
            layers.push_back(l);
        return layers;
    };
    const std::vector<std::string> plain = run({}, "plain.svg");
    const std::vector<std::string> named = run(name, "named.svg");
    // Equal counts are needed before the loop below may use one index for both lists.
    ASSERT_EQ(plain.size(), named.size());
    ASSERT_FALSE(plain.empty());
    size_t differing = 0;
    for (size_t i = 0; i < plain.size(); ++i)
        differing += plain[i] != named[i];
    EXPECT_GT(differing, 0u) << "the name changes raft layers";
    // The last layer lies in the cube, above the raft, so the name must not reach it.
    EXPECT_EQ(plain.back(), named.back()) << "the model's own layers stay";
}
