/*
 * Exports small slice data as SVG and compares the text line by line. fixture supplies a raft, a
 * square with a hole, islands, an empty layer and a support-only top; write_svg runs init_vals and
 * then do_export, and lines_of splits the result. Further tests cover an empty run, escaping and
 * locale, a single part written on its own and a path that cannot be opened. Input coordinates are
 * micrometres, path coordinates millimetres, and group areas and perimeters square centimetres and
 * centimetres.
 */
#include <clocale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qvslicer/DiskFile.h"
#include "qvslicer/ExportSvg.h"
#include "TempDir.h"

using namespace qvslicer;

namespace {

ClipperLib::Path square(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Turns a counter-clockwise ring clockwise, the direction the fixture uses for a hole inside an
// outline.
ClipperLib::Path reversed(ClipperLib::Path p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// Each Paths becomes one part, so an outline and its hole passed together stay one part, while
// islands passed separately become two.
volume_data_t volume(volume_type_t type, std::vector<ClipperLib::Paths> parts)
{
    volume_data_t v;
    v.type = type;
    for (ClipperLib::Paths& outline : parts) {
        part_data_t part;
        part.polygons[PART_POLYGON_OUTLINE] = std::move(outline);
        v.parts.push_back(std::move(part));
    }
    return v;
}

layer_data_t layer(std::vector<volume_data_t> volumes)
{
    layer_data_t l;
    l.volumes = std::move(volumes);
    // 100 micrometres, equal to the fixture's layerHeight of 0.1 mm.
    l.thickness = 100;
    return l;
}

// getline drops the line ends, so a missing final newline cannot be seen in the result.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string write_svg(const qvtest::TempDir& dir, slice_data_t& data, const std::string& material)
{
    const std::string path = dir.file("out.svg");
    {
        // The writer and its file are gone before the path is read.
        ExportSvg writer(std::make_shared<DiskFile>(path), material);
        writer.init_vals(data.config);
        writer.do_export(data);
    }
    return qvtest::TempDir::read(path);
}

// One raft layer (20 mm square); model layers: a 10 mm square with a 4 mm
// hole; two 2 mm islands and a drain-hole body; an empty layer below a
// support-only top layer.
slice_data_t fixture()
{
    slice_data_t d;
    d.config.layerHeight = 0.1f;
    d.config.dlpBaseParam.color = "white";
    d.raftLayers.push_back(layer({volume(VOLUME_TYPE_RAFT, {{square(-10000, -10000, 10000, 10000)}})}));
    d.layers.push_back(layer({volume(VOLUME_TYPE_GENERAL,
                                     {{square(-5000, -5000, 5000, 5000), reversed(square(-2000, -2000, 2000, 2000))}})}));
    d.layers.push_back(layer({volume(VOLUME_TYPE_GENERAL,
                                     {{square(0, 0, 2000, 2000)}, {square(12345, -678, 14345, 1322)}}),
                              volume(VOLUME_TYPE_MAKE_HOLE, {{square(-9000, -9000, -8000, -8000)}})}));
    d.layers.push_back(layer({volume(VOLUME_TYPE_GENERAL, {})}));
    d.layers.push_back(layer({volume(VOLUME_TYPE_GENERAL, {{square(-1000, -1000, 1000, 1000)}})}));
    // This layer holds support only and is left out of the groups, whereas the empty layer further
    // down keeps its place because a model layer lies above it.
    d.layers.push_back(layer({volume(VOLUME_TYPE_POST_SUPPORT, {{square(-1000, -1000, 1000, 1000)}})}));
    return d;
}

} // namespace

TEST(ExportSvg, WritesHeaderGroupsAndPaths)
{
    qvtest::TempDir dir;
    slice_data_t data = fixture();
    const std::vector<std::string> l = lines_of(write_svg(dir, data, "Resin"));
    // Fatal, because the nine header lines are indexed directly below.
    ASSERT_GE(l.size(), 9u);
    const std::string head = l[0] + "\n" + l[1] + "\n";
    EXPECT_EQ(head.size(), 149u); // read back character for character
    EXPECT_EQ(l[0], "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>");
    EXPECT_EQ(l[1], "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">");
    // Volume: (400 + 84 + 8 + 4) mm^2 x 0.1 mm = 49.6 mm^3 = 0.0496 cm^3.
    EXPECT_EQ(l[2], "<printparams materialname=\"Resin\" layerheight=\"0.1\" volume=\"0.0496\" "
                    "layercount=\"5\" lightintensity=\"1\">");
    EXPECT_EQ(l[3], "<projectiontime attachlayer=\"4\" buildinlayer=\"8\" attachtime=\"5\" basetime=\"3\"/>");
    EXPECT_EQ(l[4], "<projectionadjust x=\"100\" y=\"100\" />");
    // maxz is 6 x 0.1: the support-only top layer still counts for the range, though layercount is
    // 5 and its 4 mm^2 are not in the volume. maxx is the right edge of the second island, 14345
    // micrometres.
    EXPECT_EQ(l[5], "<printrange minx=\"-10\" miny=\"-10\" minz=\"0\"  maxx=\"14.345\" maxy=\"10\" maxz=\"0.6\" />");
    EXPECT_EQ(l[6], "</printparams>");
    EXPECT_EQ(l[7], "<g id=\"background\">");
    EXPECT_EQ(l[8], "</g>");

    const std::vector<std::string> body(l.begin() + 9, l.end());
    // Group numbers run on from the raft, which is layer-0. Its 400 mm^2 and 80 mm appear as area
    // 4 and perimeter 8. For layer-1 the hole reduces the area but adds to the perimeter: 100 - 16
    // = 84 mm^2 gives 0.84, and 40 + 16 = 56 mm gives 5.6. An empty string stands for a line that
    // is not compared here, and it must keep its place because later checks use fixed indices.
    const std::vector<std::string> expected = {
        "<g id=\"layer-0\" area=\"4\" perimeter=\"8\">",
        // The nesting split starts the ring at another corner; same polygon.
        "<path d=\"M 10.000 10.000 L -10.000 10.000 -10.000 -10.000 10.000 -10.000 Z \" "
        "style=\"fill:white\" fill-rule=\"evenodd\"/>",
        "</g>",
        // Square with hole: one path, two subpaths.
        "<g id=\"layer-1\" area=\"0.84\" perimeter=\"5.6\">",
        "", // checked below: subpath order follows the nesting split
        "</g>",
        // Two islands: two paths; the drain-hole body is not printed.
        "<g id=\"layer-2\" area=\"0.08\" perimeter=\"1.6\">",
        "",
        "",
        "</g>",
        // No printed polygon: an empty group.
        "<g id=\"layer-3\" area=\"0\" perimeter=\"0\">",
        "</g>",
        "<g id=\"layer-4\" area=\"0.04\" perimeter=\"0.8\">",
        "<path d=\"M 1.000 1.000 L -1.000 1.000 -1.000 -1.000 1.000 -1.000 Z \" "
        "style=\"fill:white\" fill-rule=\"evenodd\"/>",
        "</g>",
        "</svg>",
    };
    ASSERT_EQ(body.size(), expected.size());
    for (size_t i = 0; i < body.size(); ++i) {
        if (expected[i].empty())
            continue;
        // Index 13 is the path of layer-4; only its beginning is compared.
        if (i == 13) // the split may start the ring at another corner
            EXPECT_EQ(body[i].rfind("<path d=\"M ", 0), 0u);
        else
            EXPECT_EQ(body[i], expected[i]) << "line " << i;
    }
    // The hole is a second subpath of the same path.
    EXPECT_EQ(std::count(body[4].begin(), body[4].end(), 'M'), 2);
    EXPECT_NE(body[4].find("5.000 "), std::string::npos);
    EXPECT_NE(body[4].find("2.000 "), std::string::npos);
    // The second island: micrometres become millimetres with three decimals.
    EXPECT_NE((body[7] + body[8]).find("12.345 -0.678 "), std::string::npos);
}

TEST(ExportSvg, EmptyRunHasHeaderAndNoLayer)
{
    qvtest::TempDir dir;
    slice_data_t data;
    const std::string text = write_svg(dir, data, "");
    const std::vector<std::string> l = lines_of(text);
    // Nine header lines and the closing tag, with no group after the background.
    ASSERT_EQ(l.size(), 10u);
    EXPECT_NE(l[2].find("volume=\"0\" layercount=\"0\""), std::string::npos);
    EXPECT_EQ(l[9], "</svg>");
    // Checked on the raw text, since the split lines do not show the final newline.
    EXPECT_EQ(text.back(), '\n');
}

TEST(ExportSvg, EscapesMaterialNameAndIgnoresProcessLocale)
{
    qvtest::TempDir dir;
    slice_data_t data = fixture();
    // A decimal comma locale must not change the numbers of the file.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    // The old locale name was copied into a string first because a later setlocale call may
    // overwrite the buffer it returned.
    const bool haveComma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    const std::string text = write_svg(dir, data, "A&B <\"x\">");
    // Restored before the checks, so a failing one cannot leave the locale changed for later
    // tests.
    std::setlocale(LC_ALL, old.c_str());
    const std::vector<std::string> l = lines_of(text);
    // The escaping is checked even where the locale is not installed; only the comma check is
    // skipped then.
    EXPECT_EQ(l[2].rfind("<printparams materialname=\"A&amp;B &lt;&quot;x&quot;&gt;\" layerheight=\"0.1\" "
                         "volume=\"0.0496\"", 0), 0u);
    if (!haveComma)
        GTEST_SKIP() << "no de_DE locale here";
    // Neither the material name nor the colour contains a comma, and path coordinates are
    // separated by spaces, so a comma could only come from a number.
    EXPECT_EQ(text.find(','), std::string::npos);
}

TEST(ExportSvg, OnePointPolygonAndFillColour)
{
    qvtest::TempDir dir;
    const std::string path = dir.file("p.svg");
    {
        ExportSvg writer(std::make_shared<DiskFile>(path), "");
        slicer_config_t cfg;
        writer.init_vals(cfg); // default colour "red"
        // export_part is called without do_export, so the file holds this one line and no header.
        // A ring of one point has nothing to draw to, which leaves the L without coordinates.
        writer.export_part({{{12345, -678}}});
    }
    EXPECT_EQ(qvtest::TempDir::read(path),
              "<path d=\"M 12.345 -0.678 L Z \" style=\"fill:red\" fill-rule=\"evenodd\"/>\n");
}

TEST(ExportSvg, UnopenableFileIsReported)
{
    qvtest::TempDir dir;
    // The directory "missing" is never created, so opening the file fails inside the constructor.
    const std::string path = dir.file("missing/out.svg");
    try {
        ExportSvg writer(std::make_shared<DiskFile>(path), "");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "fail to open file " + path);
    }
}
