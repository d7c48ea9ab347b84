// The engine program run as the interactive program runs it, on a 10 mm cube.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "JxsTestUtil.h"
#include "testsupport/BoxStl.h"

using qvtest::le;

namespace {

// Returns the engine's exit status, 0 to 255, with both output streams sent to log. -1000 lies
// outside that range and marks a run that did not exit normally, such as one ended by a signal.
int run_engine(const std::string& args, const std::string& log)
{
    const std::string cmd = std::string(QVSLICER_DLP) + " " + args + " > " + log + " 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

struct Cube {
    qvtest::TempDir dir;
    std::string stl, cfg, small, normal;
    Cube()
    {
        stl = dir.write("cube.stl", lumitest::boxStl(-5, -5, 0, 5, 5, 10));
        // Default platform: 192 x 120 mm at 1920 x 1080 pixels, 10 pixels per mm in x.
        cfg = dir.write("engine.cfg", "layerHeight = 0.05\n\n[raft]\nenable = false\n\n[raftName]\nenable = false\n");
        small = dir.write("small.png", "small thumbnail bytes");
        normal = dir.write("normal.png", std::string(3000, 'n'));
    }
    std::string args(const std::string& jxs) const
    {
        return "--config " + cfg + " --jxs " + jxs + " --small-thumb " + small + " --normal-thumb " + normal
            + " --material-name Grey --model \"file:" + stl + "\"";
    }
};

} // namespace

// Walks the whole print file: thumbnails, header fields, layer table and image records, then
// checks that nothing follows the last record.
TEST(ExportEndToEnd, CubeToJxs)
{
    Cube c;
    const std::string jxs = c.dir.file("cube.jxs");
    ASSERT_EQ(run_engine(c.args(jxs), c.dir.file("log1")), 0) << qvtest::TempDir::read(c.dir.file("log1"));
    const std::string f = qvtest::TempDir::read(jxs);

    // Lengths of the two thumbnails. They shift everything behind them: the offset at 24 is 144 +
    // 21 + 3000 = 3165 and the one at 28 is 3601.
    const uint64_t s = 21, n = 3000;
    EXPECT_EQ(le(f, 24, 4), 144 + s + n);
    EXPECT_EQ(le(f, 28, 4), 580 + s + n);
    EXPECT_EQ(f.substr(144, s), qvtest::TempDir::read(c.small));
    EXPECT_EQ(f.substr(144 + s, n), qvtest::TempDir::read(c.normal));
    const size_t g = 144 + s + n;
    const uint64_t N = le(f, g + 356, 4);
    EXPECT_EQ(N, 200u); // 10 mm of 0.05 mm layers
    const uint32_t W = static_cast<uint32_t>(le(f, g, 4)), H = static_cast<uint32_t>(le(f, g + 4, 4));
    ASSERT_EQ(W, 1920u);
    ASSERT_EQ(H, 1080u);
    // Cube section 10 x 10 mm: 100 columns (10 px/mm) x 90 rows (9 px/mm).
    const double section = 100.0 * 90.0;
    const size_t table = 580 + s + n;
    // Table entries take 80 bytes each, so with 200 layers the first image starts at 3601 + 16000
    // = 19601. From there p advances by each record's size, which proves that records lie in layer
    // order without gaps.
    uint64_t p = table + 80 * N;
    for (uint64_t i = 0; i < N; ++i) {
        const size_t e = table + 80 * i;
        ASSERT_EQ(le(f, e, 8), i);
        ASSERT_EQ(le(f, e + 24, 8), p) << "layer " << i;
        const uint64_t size = le(f, e + 16, 8);
        const std::vector<uint8_t> img = qvtest::decode_image_record(f, p, size);
        ASSERT_EQ(img.size(), 1920u * 1080u);
        // Sums grey values rather than counting pixels, so a half-covered edge pixel adds about
        // half a pixel to the area.
        uint64_t lit = 0;
        for (uint8_t v : img)
            lit += v;
        // Within one pixel row of the section.
        EXPECT_NEAR(static_cast<double>(lit) / 255.0, section, 100.0) << "layer " << i;
        p += size;
    }
    EXPECT_EQ(p, f.size());

    // A second run gives the same file byte for byte.
    const std::string again = c.dir.file("again.jxs");
    // The output names differ, so equal bytes also show that the path does not get into the file.
    ASSERT_EQ(run_engine(c.args(again), c.dir.file("log2")), 0);
    EXPECT_EQ(qvtest::TempDir::read(again), f);
}

TEST(ExportEndToEnd, MissingThumbnailFailsWithoutPrintFile)
{
    Cube c;
    const std::string jxs = c.dir.file("cube.jxs");
    // Removed after the fixture wrote it, so the command line still names a file that is gone.
    std::filesystem::remove(c.normal);
    // An exit status keeps only its low eight bits, so -1 arrives as 255.
    EXPECT_EQ(run_engine(c.args(jxs), c.dir.file("log")), 255);
    EXPECT_NE(qvtest::TempDir::read(c.dir.file("log")).find("fail to open file " + c.normal), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(jxs));
}

// With both outputs requested only the SVG is written, and the run still succeeds.
TEST(ExportEndToEnd, SvgWinsOverJxs)
{
    Cube c;
    const std::string jxs = c.dir.file("cube.jxs");
    const std::string svg = c.dir.file("cube.svg");
    ASSERT_EQ(run_engine(c.args(jxs) + " --svg " + svg, c.dir.file("log")), 0);
    EXPECT_FALSE(std::filesystem::exists(jxs));
    const std::string text = qvtest::TempDir::read(svg);
    EXPECT_NE(text.find("layercount=\"200\""), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 7), "</svg>\n");
    // One group per layer, numbered in order, each with the cube's section
    // of 100 mm^2 = 1 cm^2 and one path.
    size_t groups = 0;
    for (size_t at = text.find("<g id=\"layer-"); at != std::string::npos;
         at = text.find("<g id=\"layer-", at + 1)) {
        // The expected number comes from the groups seen so far, so a gap, a repeat or a wrong
        // order fails here. atof then reads the area and stops at the closing quote. Sides of
        // 9.999 mm give 0.9998 cm2, within the 0.001 allowed.
        const std::string head = "<g id=\"layer-" + std::to_string(groups) + "\" area=\"";
        ASSERT_EQ(text.compare(at, head.size(), head), 0) << text.substr(at, 60);
        // Loading truncates the -5 mm corners to -4.999 mm: 9.999 mm sides.
        EXPECT_NEAR(std::atof(text.c_str() + at + head.size()), 1.0, 1e-3);
        ++groups;
    }
    EXPECT_EQ(groups, 200u);
}

// 51200 * 51200 is 2,621,440,000 bytes, more than INT_MAX, so the size check refuses the image.
// The run must end with a message and an exit status, not a crash, and leave no print file.
TEST(ExportEndToEnd, LayerImageTooLargeExitsCleanly)
{
    Cube c;
    c.cfg = c.dir.write("big.cfg", "layerHeight = 0.05\n\n[raft]\nenable = false\n\n[poly2img]\npixelX = 51200\npixelY = 51200\n");
    const std::string jxs = c.dir.file("cube.jxs");
    EXPECT_EQ(run_engine(c.args(jxs), c.dir.file("log")), 255);
    EXPECT_NE(qvtest::TempDir::read(c.dir.file("log")).find("layer image too large: 51200x51200"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(jxs));
}

// Covers the raft in the SVG: its layers come first, share the model's numbering and count towards
// layercount.
TEST(ExportEndToEnd, SvgOfCubeWithDefaultRaft)
{
    Cube c;
    // Every setting at its default: 0.18 mm layers, the raft on (0.2 mm thick).
    c.cfg = c.dir.write("defaults.cfg", "");
    const std::string svg = c.dir.file("cube.svg");
    ASSERT_EQ(run_engine("--config " + c.cfg + " --svg " + svg + " --model file:" + c.stl, c.dir.file("log")), 0)
        << qvtest::TempDir::read(c.dir.file("log"));
    const std::string text = qvtest::TempDir::read(svg);
    std::vector<double> areas;
    for (size_t at = text.find("<g id=\"layer-"); at != std::string::npos;
         at = text.find("<g id=\"layer-", at + 1)) {
        const std::string head = "<g id=\"layer-" + std::to_string(areas.size()) + "\" area=\"";
        ASSERT_EQ(text.compare(at, head.size(), head), 0) << text.substr(at, 60);
        areas.push_back(std::atof(text.c_str() + at + head.size()));
    }
    // Both counts round up, as a started layer is a whole one: 0.2 / 0.18 = 1.11 gives 2, and 10 /
    // 0.18 = 55.6 gives 56.
    const size_t raft = 2;   // ceil(0.2 / 0.18)
    const size_t model = 56; // ceil(10 / 0.18)
    ASSERT_EQ(areas.size(), raft + model);
    EXPECT_NE(text.find("layercount=\"" + std::to_string(raft + model) + "\""), std::string::npos);
    // The areas tell the two kinds apart, so this also checks that the raft precedes the model.
    for (size_t i = 0; i < areas.size(); ++i) {
        if (i < raft)
            EXPECT_GT(areas[i], 1.5) << "raft layer " << i; // the plate reaches beyond the cube
        else
            EXPECT_NEAR(areas[i], 1.0, 1e-3) << "layer " << i;
    }
}
