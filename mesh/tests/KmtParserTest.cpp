/*
 * Round-trip checks for the kmt reader: small files are produced with the format library's own
 * writer, loaded back through the parser, and compared by head fields, layer order, height and lit
 * area. A second test feeds it a missing path, a truncated file and plain text, and expects a
 * non-zero result from each. The files live in the temp directory and are removed at the end of a
 * test.
 */
#include <KmtSDKFormat/KmtSDKFormatWriter.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "qvmesh/KmtParser.h"

using namespace qvmesh;

namespace {

// The process id keeps parallel test processes apart; within one process the name alone
// distinguishes files.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("qvmesh-kmt-" + std::to_string(::getpid()) + "-" + name)).string();
}

// Layer runs of an image with a white rectangle, as the kmt conversion builds them.
std::vector<VANTORIX::LayerRun> rectRuns(uint32_t w, uint32_t h, uint32_t x0, uint32_t x1)
{
    // Needs x0 <= x1 <= w, because the differences are unsigned and would wrap. For w = 20, x0 =
    // 2, x1 = 10 a row is 2 dark, 8 white and 10 dark pixels.
    std::vector<VANTORIX::LayerRun> runs;
    for (uint32_t y = 0; y < h; ++y) {
        runs.emplace_back(x0, 0x80);
        runs.emplace_back(x1 - x0, 0x80 | 0x7F);
        runs.emplace_back(w - x1, 0x80);
    }
    return runs;
}

// A run counts as lit when its low seven bits are non-zero, so 0x80 is dark and 0xFF is white.
uint64_t whitePixels(const VANTORIX::LayerData& l)
{
    uint64_t n = 0;
    for (const auto& r : l.runs)
        if ((r.second & 0x7F) != 0)
            n += r.first;
    return n;
}

bool writeKmt(const std::string& path, uint32_t w, uint32_t h, uint32_t layers)
{
    VANTORIX::KmtSDKFormatWriter writer;
    VANTORIX::FileHead head;
    head.resolutionX = w;
    head.resolutionY = h;
    head.totalLayerCount = layers;
    std::vector<VANTORIX::PrevImageData> previews(1);
    previews[0].width = 2;
    previews[0].height = 2;
    previews[0].runs = {{3, 0xF800}};
    // The && chain keeps the writer's call order and stops at the first failure; postProcess is
    // likewise reached only if the layers before it were accepted.
    bool ok = writer.open(path) && writer.pretreatment(head) && writer.preview(previews);
    for (uint32_t i = 0; ok && i < layers; ++i) {
        VANTORIX::LayerData layer(i);
        layer.currZ = 0.05f * float(i + 1);
        // The left edge moves by one per layer so that swapped layers show up in the area; layers
        // must stay at 8 or below, or 10 - (2 + i) wraps.
        layer.runs = rectRuns(w, h, 2 + i, 10);
        ok = writer.sliceLayer(layer);
    }
    return ok && writer.postProcess();
}

} // namespace

TEST(KmtParser, ReadsFilesOfTheFormatLibrary)
{
    for (uint32_t w : {20u, 5000u}) {  // plain and encrypted header forms
        const std::string path = tempPath("ok.kmt");
        ASSERT_TRUE(writeKmt(path, w, 9, 4));
        KmtData data;
        ASSERT_EQ(KmtParser().loadFile(data, path), 0);
        EXPECT_EQ(data.head.resolutionX, w);
        EXPECT_EQ(data.head.totalLayerCount, 4u);
        ASSERT_EQ(data.previews.size(), 1u);
        ASSERT_EQ(data.layers.size(), 4u);
        for (uint32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(data.layers[i].index, i);
            // Layer 0 has 8 * 9 = 72 white pixels, layer 3 has 5 * 9 = 45.
            EXPECT_EQ(whitePixels(data.layers[i]), uint64_t(10 - (2 + i)) * 9) << "layer " << i;
            EXPECT_FLOAT_EQ(data.layers[i].currZ, 0.05f * float(i + 1));
        }
        std::filesystem::remove(path);
    }
}

TEST(KmtParser, UnreadableFilesAreErrors)
{
    KmtData data;
    EXPECT_EQ(data.head.layerHeight, 0.05f) << "the head starts at the library defaults";
    testing::internal::CaptureStdout();
    EXPECT_NE(KmtParser().loadFile(data, "/nonexistent/x.kmt"), 0);
    testing::internal::GetCapturedStdout();

    const std::string path = tempPath("bad.kmt");
    ASSERT_TRUE(writeKmt(path, 20, 9, 3));
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 5);
    testing::internal::CaptureStdout();
    EXPECT_NE(KmtParser().loadFile(data, path), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(data.layers.empty());

    // The temporary stream replaces the old content and is closed at the end of this statement, so
    // the text is on disk before loadFile runs.
    std::ofstream(path, std::ios::binary) << "not a print file";
    testing::internal::CaptureStdout();
    EXPECT_NE(KmtParser().loadFile(data, path), 0);
    testing::internal::GetCapturedStdout();
    std::filesystem::remove(path);
}
