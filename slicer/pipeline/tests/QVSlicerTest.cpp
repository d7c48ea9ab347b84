#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <sstream>

#include "qvslicer/DiskFile.h"
#include "EngineProcess.h"
#include "qvslicer/OptData.h"
#include "qvslicer/QVSlicer.h"
#include "TempDir.h"
#include "testsupport/BoxStl.h"

using namespace qvslicer;

namespace {

std::string asciiBoxStl(const std::string& top)
{
    const std::string c[8] = {"0 0 0", "10 0 0", "10 10 0", "0 10 0",
                              "0 0 " + top, "10 0 " + top, "10 10 " + top, "0 10 " + top};
    const int tris[12][3] = {{0, 3, 2}, {0, 2, 1}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                             {3, 7, 6}, {3, 6, 2}, {0, 4, 7}, {0, 7, 3}, {1, 2, 6}, {1, 6, 5}};
    std::ostringstream s;
    s << "solid box\n";
    for (const auto& t : tris) {
        s << " facet normal 0 0 0\n  outer loop\n";
        for (int k : t)
            s << "   vertex " << c[k] << "\n";
        s << "  endloop\n endfacet\n";
    }
    s << "endsolid box\n";
    return s.str();
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find(" finished! ");
        if (at != std::string::npos && line.size() > 2 && line.compare(line.size() - 2, 2, "ms") == 0)
            line = line.substr(0, at) + " finished! #ms";
        out.push_back(line);
    }
    return out;
}

std::string fmt(float v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

} // namespace

TEST(QVSlicerTest, GoldenProgressLinesOfOneStlModel)
{
    // One 10 mm cube (12 faces), default configuration (0.18 mm layers: 56
    // layers in batches of 15), SVG output: weights load 10, slice 125,
    // raft 1, export 25 of 161. The slice stage reports after every face and
    // layer and prints each rise of 0.005; its per-face step is a share of
    // the batch, so every batch's face walk rises, not only the last one's.
    qvtest::TempDir dir;
    dir.write("default.cfg", "");
    dir.write("cube.stl", lumitest::boxStl(-5, -5, 0, 5, 5, 10));
    const qvtest::EngineResult r = qvtest::runEngine({"--model", "file:cube.stl", "--svg", "out.svg"}, dir.file(""));
    ASSERT_EQ(r.status, 0) << r.out;
    const std::vector<std::string> got = lines(r.out);

    // Loading and slicing, line by line.
    const std::vector<std::string> golden = lines(qvtest::TempDir::read(GOLDEN_DIR "/one_stl_svg.golden"));
    ASSERT_EQ(golden.size(), 83u);
    ASSERT_GE(got.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i)
        EXPECT_EQ(got[i], golden[i]) << "line " << i + 1;

    // Then the processing stages this build has, in the fixed order, each
    // finishing at its share of the run (0.838509 up to makeHole, 0.84472
    // after raft, 1 after export). Rises inside those stages are their own.
    struct Stage {
        const char* name;
        float weight;
    };
    const Stage order[] = {{"dieHole", 0}, {"space", 0}, {"infill", 0}, {"makeHole", 0}, {"raft", 1}, {"export", 25}};
    const std::vector<std::string> present = QVSlicer::stage_names();
    float progress = 10.0f / 161.0f;
    progress = 125.0f / 161.0f + progress;
    std::vector<std::string> expected;
    size_t p = 0;
    for (const Stage& s : order) {
        if (p < present.size() && present[p] == s.name) {
            ++p;
            progress = s.weight / 161.0f + progress;
            expected.push_back(std::string(s.name) + " start!");
            expected.push_back("progress: " + fmt(progress));
            expected.push_back(std::string(s.name) + " finished! #ms");
        }
    }
    EXPECT_EQ(p, present.size()) << "stages out of the fixed order";
    std::vector<std::string> rest;
    for (size_t i = golden.size(); i < got.size(); ++i) {
        const bool finishValue = i + 1 < got.size() && got[i + 1].find(" finished! ") != std::string::npos;
        if (got[i].rfind("progress: ", 0) == 0 && !finishValue)
            continue;
        rest.push_back(got[i]);
    }
    EXPECT_EQ(rest, expected);
    if (p == std::size(order)) {
        EXPECT_EQ(got.at(got.size() - 2), "progress: 1");
    }
}

TEST(QVSlicerTest, MissingModelFileEndsTheRunDuringLoad)
{
    qvtest::TempDir dir;
    dir.write("default.cfg", "");
    dir.write("cube.stl", lumitest::boxStl(-5, -5, 0, 5, 5, 10));
    const qvtest::EngineResult r = qvtest::runEngine(
        {"--model", "file:cube.stl", "--model", "file:missing.stl", "--svg", "out.svg"}, dir.file(""));
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, "load start!\nfail to open file missing.stl\n");
}

TEST(QVSlicerTest, SlicesWithCNumbersUnderAGermanLocale)
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    qvtest::TempDir dir;
    const std::string stl = dir.write("box.stl", asciiBoxStl("2.5"));
    opt_data_t opt;
    opt_model_t model;
    model.file = std::make_shared<DiskFile>(stl);
    opt.models.push_back(model);
    slice_data_t data;
    data.config.layerHeight = 0.1f;
    testing::internal::CaptureStdout();
    QVSlicer::load_and_slice(opt, data);
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    // 2.5 mm, not 2 mm as a German atof would read it.
    EXPECT_EQ(data.layers.size(), 25u);
    EXPECT_EQ(data.heights.size(), 25u);
    std::setlocale(LC_ALL, "C");
}
