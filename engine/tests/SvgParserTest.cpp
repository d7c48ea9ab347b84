/*
 * Drives the svg parser over small documents put together by params(), layer() and svgFile(), and
 * over one slice produced by the real engine. The usual path is to write the text into a temporary
 * folder, open it with a given window size, check the print parameters, which are ready once the
 * constructor returns, and then drain the layers with allLayers(). Running the same document with
 * a tiny and a large window shows that the results do not depend on where the reading is split.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "EngineRun.h"
#include "TestPaths.h"
#include "engine/SvgParser.h"
#include "engine/XmlParser.h"
#include "qvmesh/Simple3DObject.h"

using namespace enginetest;

namespace {

const char* kHead =
    "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
    "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns=\"http://www.w3.org/2000/svg\" "
    "version=\"1.1\">\n";

// The material name goes in as it is, without XML escaping. Passing an empty extra drops the
// projection elements but keeps printrange, and layercount stays 3 however many layers the caller
// puts in the file.
QByteArray params(const QByteArray& material = "Grey", const QByteArray& extra =
                      "<projectiontime attachlayer=\"5\" buildinlayer=\"3\" attachtime=\"30\" "
                      "basetime=\"6\"/>\n<projectionadjust x=\"100\" y=\"98\" />\n")
{
    return "<printparams materialname=\"" + material +
           "\" layerheight=\"0.05\" volume=\"12.5\" layercount=\"3\" lightintensity=\"-2\">\n" +
           extra + "<printrange minx=\"-5\" miny=\"-5\" minz=\"0\"  maxx=\"5\" maxy=\"5\" maxz=\"1\" />\n"
                   "</printparams>\n";
}

// Each path adds a hundred or so bytes, so the path count sets the size of the layer. The text
// ends with a newline after the closing tag, which the parser does not return; comparisons have to
// trim it.
QByteArray layer(int i, int paths = 1)
{
    QByteArray g = "<g id=\"layer-" + QByteArray::number(i) + "\" area=\"1\" perimeter=\"4\">\n";
    for (int p = 0; p < paths; ++p)
        g += "<path d=\"M 0.000 0.000 L 1.000 0.000 1.000 1.000 0.000 1.000 Z \" "
             "style=\"fill:white\" fill-rule=\"evenodd\"/>\n";
    return g + "</g>\n";
}

// The background group stands ahead of the layers and has an id without "layer-", so every
// document built here also checks that such a group is skipped.
QByteArray svgFile(const QByteArray& params, const QByteArray& layers)
{
    return kHead + params + "<g id=\"background\">\n</g>\n" + layers + "</svg>\n";
}

std::vector<std::string> allLayers(engine::SvgParser& p)
{
    // An empty string marks the end. The parser moves forward as it is read, so a second call on
    // the same parser gives an empty list.
    std::vector<std::string> out;
    for (std::string l = p.nextLayer(); !l.empty(); l = p.nextLayer())
        out.push_back(l);
    return out;
}

// 16 is shorter than the opening tag of a layer, so tags are split between refills; 4048 is longer
// than a whole document with a few one-path layers.
const unsigned kWindows[] = {16, 4048};

} // namespace

TEST(SvgParser, PrintParamsAndLayersOverEveryWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("slice.svg");
    // A layer of ~130 kB is longer than any window; "&" in the material name.
    const QByteArray layers = layer(0) + layer(1, 1000) + layer(2);
    // A bare "&" is not well-formed XML, yet the parameters of this file must still be read with
    // result 0.
    ASSERT_TRUE(writeBytes(path, svgFile(params("Tom & Jerry"), layers)));
    for (unsigned window : kWindows) {
        engine::SvgParser parser(QFile::encodeName(path).toStdString(), window);
        EXPECT_EQ(parser.printParamResult(), 0) << window;
        const engine::DlpPrintParam& p = parser.m_printParam;
        EXPECT_FLOAT_EQ(p.layerHeight, 0.05f);
        EXPECT_EQ(p.layerCount, 3u);
        EXPECT_FLOAT_EQ(p.lightIntensity, 1.0f) << "a negative intensity becomes 1";
        EXPECT_EQ(p.attachLayer, 5u);
        EXPECT_EQ(p.buildinLayer, 3u);
        EXPECT_FLOAT_EQ(p.attachTime, 30.0f);
        EXPECT_FLOAT_EQ(p.baseTime, 6.0f);
        // The file holds percentages and the record holds factors: x="100" becomes 1.0 and y="98"
        // becomes 0.98.
        EXPECT_FLOAT_EQ(p.adjustX, 1.0f);
        EXPECT_FLOAT_EQ(p.adjustY, 0.98f);
        // params() writes no second attach time, and -1 is the value expected when there is none.
        EXPECT_FLOAT_EQ(p.attachTime1, -1.0f);

        const std::vector<std::string> got = allLayers(parser);
        ASSERT_EQ(got.size(), 3u) << window;
        const QByteArray expected[] = {layer(0), layer(1, 1000), layer(2)};
        for (int i = 0; i < 3; ++i) {
            const QByteArray g = expected[i].trimmed();
            // Each layer comes back as an svg document of its own: the group's exact text between
            // the fixed beginning and end, with nothing lost or doubled where two windows meet.
            EXPECT_EQ(got[size_t(i)], engine::SvgParser::svgFileBegin + g.toStdString() +
                                          engine::SvgParser::svgFileEnd)
                << "window " << window << " layer " << i;
        }
        EXPECT_EQ(parser.nextLayer(), "");
        EXPECT_EQ(parser.nextLayer(), "") << "stays at the end";
    }
    // These lengths pin the two fixed headers; a change to either text that alters its size has to
    // be made here too.
    EXPECT_EQ(engine::SvgParser::svgFileBegin.size(), 149u);
    EXPECT_EQ(engine::SvgParser::xmlFileBegin.size(), 62u);
}

TEST(SvgParser, TagSplitAtEveryWindowPosition)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("split.svg");
    // Shifting the content one byte at a time puts every tag across a refill.
    for (int pad = 0; pad < 20; ++pad) {
        QByteArray content = svgFile(params(), layer(0) + layer(1) + layer(2));
        // The blanks go in just before the print parameters, so the head stays in place while
        // those and all the layers move by pad bytes.
        content.insert(content.indexOf("<printparams"), QByteArray(pad, ' '));
        ASSERT_TRUE(writeBytes(path, content));
        engine::SvgParser parser(QFile::encodeName(path).toStdString(), 16);
        EXPECT_EQ(parser.m_printParam.layerCount, 3u) << pad;
        EXPECT_EQ(allLayers(parser).size(), 3u) << pad;
    }
}

TEST(SvgParser, DefaultsAndRules)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.svg");
    struct Case {
        const char* what;
        QByteArray content;
        int result;
        uint32_t buildin;
        uint32_t count;
    };
    // The last three columns are the result, buildinLayer and layerCount. A missing projectiontime
    // is no error: buildinLayer falls back to 8 and the count of 3 is still read. Missing or
    // malformed printparams give -1 and a count of 0.
    const std::vector<Case> cases = {
        {"projectiontime without buildinlayer", svgFile(params("m", "<projectiontime attachlayer=\"2\"/>\n"), layer(0)), 0, 8, 3},
        {"no projectiontime", svgFile(params("m", ""), layer(0)), 0, 8, 3},
        {"no printparams", svgFile("", layer(0)), -1, 8, 0},
        {"broken printparams", svgFile("<printparams a=\"1\"><x></printparams>\n", layer(0)), -1, 8, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(writeBytes(path, c.content));
        for (unsigned window : kWindows) {
            engine::SvgParser parser(QFile::encodeName(path).toStdString(), window);
            EXPECT_EQ(parser.printParamResult(), c.result) << c.what;
            EXPECT_EQ(parser.m_printParam.buildinLayer, c.buildin) << c.what;
            EXPECT_EQ(parser.m_printParam.layerCount, c.count) << c.what;
            // The layer is still delivered when the result is -1, so reading layers does not
            // depend on the parameters having been parsed.
            EXPECT_EQ(allLayers(parser).size(), 1u) << c.what << ": background is no layer";
        }
    }
    // On its own, getPrintParam changes only what it finds.
    engine::DlpPrintParam p;
    // 4 differs from the fallback of 8 in the cases above, so a call that reset the field instead
    // of leaving it alone would be noticed.
    p.buildinLayer = 4;
    EXPECT_EQ(engine::XmlParser(QByteArray("<root><printparams layercount=\"7\"/></root>"))
                  .getPrintParam(p),
              0);
    EXPECT_EQ(p.layerCount, 7u);
    EXPECT_EQ(p.buildinLayer, 4u);
    // Input that breaks off inside a tag gives -1.
    EXPECT_EQ(engine::XmlParser(QByteArray("<root><printparams")).getPrintParam(p), -1);
}

TEST(SvgParser, GroupWithoutEndTagComesBackOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.svg");
    for (const char* tail : {"<g id=\"layer-1\" area=\"1\"><path d=\"M 0 0", "<g id=\"other\"><path"}) {
        // The tail takes the place of the closing tags, so the file ends inside an open group and
        // has no end tag for the svg element either.
        ASSERT_TRUE(writeBytes(path, QByteArray(kHead) + params() + layer(0) + tail));
        for (unsigned window : kWindows) {
            engine::SvgParser parser(QFile::encodeName(path).toStdString(), window);
            const std::vector<std::string> got = allLayers(parser); // must end
            // The first tail opens "layer-1", so its unfinished group counts as a layer: layer 0
            // plus the cut one make 2. The second tail opens a group with another id, which leaves
            // only layer 0.
            EXPECT_EQ(got.size(), std::string(tail).find("layer-") != std::string::npos ? 2u : 1u)
                << tail << " " << window;
            EXPECT_EQ(parser.nextLayer(), "");
        }
    }
}

TEST(SvgParser, MissingFileThrows)
{
    try {
        engine::SvgParser parser("/nonexistent/folder/slice.svg", 4048);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // The failure is reported by the constructor, so there is no half-open parser to query.
        // The message is compared in full, and rewording it breaks this test.
        EXPECT_STREQ(e.what(), "fail to open svg file");
    }
}

TEST(SvgParser, RealEngineSliceFile)
{
    QTemporaryDir dir;
    engine::SliceProfile profile = profileFor(realEngine(), dir);
    profile.config.layerHeight = 0.25f;
    profile.materialName = "A &amp; B";
    const QString model = dir.filePath("cube.qvm");
    qvmesh::Matrix4 lift = qvmesh::Matrix4::identity;
    lift[2][3] = 5;
    ASSERT_TRUE(saveQvm(model, {{qvmesh::Simple3DObject::makeCube(10), lift}}));
    const QString svg = dir.filePath("QVTemp.svg");
    ASSERT_TRUE(runEngine(profile, model, svg, dir.filePath("cmd.cfg")));
    for (unsigned window : kWindows) {
        engine::SvgParser parser(QFile::encodeName(svg).toStdString(), window);
        ASSERT_EQ(parser.printParamResult(), 0);
        const engine::DlpPrintParam& p = parser.m_printParam;
        EXPECT_FLOAT_EQ(p.layerHeight, 0.25f);
        // A cube of 10 in layers of 0.25 takes 10 / 0.25 = 40 layers. This is only a lower bound;
        // the checks below use the count the file itself states.
        EXPECT_GE(p.layerCount, 40u);
        EXPECT_EQ(p.attachLayer, uint32_t(profile.config.dlpBaseParam.attachLayerCnt));
        EXPECT_EQ(p.buildinLayer, uint32_t(profile.config.dlpBaseParam.gradualTimeLayerCnt));
        const std::vector<std::string> layers = allLayers(parser);
        ASSERT_EQ(layers.size(), p.layerCount) << window;
        EXPECT_NE(layers[0].find("id=\"layer-0\""), std::string::npos);
        // Layer ids start at 0, so a count of 40 ends with "layer-39". Together with the size
        // check this shows that the stated count matches the groups in the file.
        const std::string last = "id=\"layer-" + std::to_string(p.layerCount - 1) + "\"";
        EXPECT_NE(layers.back().find(last), std::string::npos);
    }
}
