/*
 * Checks the SVG picture that shows a die's footprint with the area of each measured hole written
 * beside it. Some tests run the whole stage on slice data and read the file back, while others
 * call the merging and drawing steps directly with hand-made areas and labels. Expected label
 * positions are worked out here from the scale and centring rules and compared as complete text
 * lines. The writer opens its file on construction, so each test that reads the picture destroys
 * the writer first.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "DieFixtures.h"
#include "qvslicer/DieHolePoint.h"
#include "qvslicer/DiskFile.h"
#include "qvslicer/ExportDieInfo.h"
#include "TempDir.h"

using namespace qvslicer;
using namespace qvtest;

namespace {

const char* kHeader =
    "<?xml version=\"1.0\" standalone=\"no\"?>\n"
    "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
    "<svg width=\"1920px\" height=\"1080px\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">\n";

std::string writePicture(const TempDir& dir, slice_data_t& data)
{
    opt_data_t opt;
    opt.dieInfoFile = std::make_shared<DiskFile>(dir.file("info.svg"));
    {
        // The inner scope ends the writer's life before the file is read back; otherwise output
        // still buffered could be missing from the result.
        ExportDieInfo writer(opt);
        testing::internal::CaptureStdout();
        writer.doCraft(data);
        testing::internal::GetCapturedStdout();
    }
    return TempDir::read(dir.file("info.svg"));
}

// Returns whole lines, not occurrences, so the counts below hold only while the writer puts each
// element on its own line.
std::vector<std::string> linesWith(const std::string& text, const std::string& what)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(what) != std::string::npos)
            out.push_back(line);
    return out;
}

// %g drops trailing zeros (930, not 930.000), so the expected text depends on that format. The
// area is passed as text because it keeps two decimals.
std::string label(double x, double y, const char* area)
{
    char text[160];
    std::snprintf(text, sizeof text, "<text x=\"%g\" y=\"%g\" fill=\"red\" font-size=\"20px\">%s</text>", x, y, area);
    return text;
}

} // namespace

TEST(ExportDieInfoTest, PictureOfADieWithTwoHoles)
{
    TempDir dir;
    slice_data_t data = dieData(10, twoHoleBlock);
    const std::string svg = writePicture(dir, data);
    ASSERT_EQ(svg.rfind(kHeader, 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    // The footprint's 12 edges, black.
    EXPECT_EQ(linesWith(svg, "<line ").size(), 12u);
    EXPECT_EQ(linesWith(svg, "stroke:black;stroke-width:1").size(), 12u);

    // 20 x 10 mm is wider than 16:9: 1920 / 20000 pixels per micrometre, the
    // centre (10, 5) mm at (960, 540). Labels 30 pixels left of the seeds.
    DieHolePoint point;
    point.init_vals(data.config);
    const die_hole_points_t seeds = point.get_hole_points(data, 0);
    ASSERT_EQ(seeds.size(), 2u);
    // The width decides the scale, since 1920 / 20000 = 0.096 is less than 1080 / 10000 = 0.108.
    // It is kept in single precision because the printed digits are compared exactly.
    const float f = 1920.0f / 20000.0f;
    std::vector<std::string> expected;
    for (const IntPoint& s : seeds) {
        const bool small = s.X < 10000;
        // SVG's y grows downwards, so y is subtracted. A seed at (4000, 5000) would give x = 384 +
        // 0 - 30 = 354 and y = 1020 - 480 = 540.
        expected.push_back(label(static_cast<float>(s.X) * f + (960.0f - 10000 * f) - 30.0f,
                                 (5000 * f + 540.0f) - static_cast<float>(s.Y) * f, small ? "4.00" : "9.00"));
    }
    // Comparing the vectors also fixes the order: labels follow the order of the seeds.
    EXPECT_EQ(linesWith(svg, "<text "), expected);
    // The line of the left edge of the block: x = 0 -> 0, y from 540 +- 480.
    EXPECT_NE(svg.find("x1=\"0.00\" y1=\"1020.00\""), std::string::npos);
}

TEST(ExportDieInfoTest, NoDieGivesTheEmptyPicture)
{
    TempDir dir;
    slice_data_t general = dieData(3, twoHoleBlock, VOLUME_TYPE_GENERAL);
    EXPECT_EQ(writePicture(dir, general), std::string(kHeader) + "<g>\n</g>\n</svg>\n");
    slice_data_t nothing;
    EXPECT_EQ(writePicture(dir, nothing), std::string(kHeader) + "<g>\n</g>\n</svg>\n");
}

TEST(ExportDieInfoTest, LabelsOfLaterDiesFollowTheEarlierOnes)
{
    TempDir dir;
    opt_data_t opt;
    opt.dieInfoFile = std::make_shared<DiskFile>(dir.file("flat.svg"));
    ExportDieInfo writer(opt);
    Paths all;
    ExportDieInfo::labels_t labels;
    const die_hole_points_t points{{1, 1}, {2, 2}, {3, 3}};
    // The area map is keyed by the hole's index in points, with areas in square micrometres. Two
    // holes here take labels 0 and 1.
    writer.merge_volume_info(all, labels, {}, {{0, 1.0e6}, {1, 2.0e6}}, points);
    writer.merge_volume_info(all, labels, {}, {{0, 3.0e6}}, points);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels.at(2).first, 3.0e6f); // the second die's hole 0 is label 2
    // Unmeasured holes leave gaps; the next die's labels go after them.
    writer.merge_volume_info(all, labels, {}, {{0, 4.0e6}, {2, 5.0e6}}, points);
    // The previous call filled labels 3 and 5, so this one must start at 6, the last key plus one.
    // Counting the five labels instead would give 5 and hit the label already there.
    writer.merge_volume_info(all, labels, {}, {{0, 6.0e6}}, points);
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels.at(5).first, 5.0e6f);
    EXPECT_EQ(labels.at(6).first, 6.0e6f);
}

TEST(ExportDieInfoTest, FlatFootprintsTakeTheOtherExtentsScale)
{
    struct Case {
        const char* what;
        Paths polygons;
        std::string text;
    };
    // The label point is (5000, 5000) in each case. For the line the centre is x = 1000, so the
    // label lands at 960 + 3840 - 30 = 4770, beyond the canvas but still written.
    const Case cases[] = {
        // Width and height 0: scale 1, the point at the centre.
        {"a point", {{{5000, 5000}}}, label(930, 540, "1.00")},
        // Height 0: 1920 / 2000 from the width.
        {"a line", {{{0, 5000}, {2000, 5000}}}, label(960 + (5000 - 1000) * 0.96f - 30, 540, "1.00")},
        // Width 0: 1080 / 4000 from the height.
        {"a column", {{{5000, 3000}, {5000, 7000}}}, label(930, 540, "1.00")},
    };
    for (const Case& c : cases) {
        TempDir dir;
        opt_data_t opt;
        opt.dieInfoFile = std::make_shared<DiskFile>(dir.file("flat.svg"));
        {
            ExportDieInfo writer(opt);
            ExportDieInfo::labels_t labels;
            labels[0] = {1.0e6f, IntPoint(5000, 5000)};
            writer.export_svg(c.polygons, labels);
        }
        const std::string svg = TempDir::read(dir.file("flat.svg"));
        EXPECT_EQ(linesWith(svg, "<text "), std::vector<std::string>{c.text}) << c.what;
        // A division by a zero extent would show up as inf or nan among the printed coordinates.
        EXPECT_EQ(svg.find("inf"), std::string::npos) << c.what;
        EXPECT_EQ(svg.find("nan"), std::string::npos) << c.what;
    }
}

TEST(ExportDieInfoTest, UnwritableFileIsAnError)
{
    TempDir dir;
    opt_data_t opt;
    opt.dieInfoFile = std::make_shared<DiskFile>(dir.file("no/such/folder/info.svg"));
    try {
        // The constructor itself must throw, so a bad path is reported before any layer is
        // processed.
        ExportDieInfo writer(opt);
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "fail to open file " + dir.file("no/such/folder/info.svg"));
    }
}
