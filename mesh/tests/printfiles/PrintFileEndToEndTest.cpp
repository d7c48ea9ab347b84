// A jxs file written by the engine's writer is read by JxsParser, its layers
// decoded and converted into a kmt file through the format library, which
// KmtParser reads back; lit pixel counts are checked at every step.
#include <KmtSDKFormat/KmtSDKFormatWriter.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "qvslicer/DiskFile.h"
#include "qvslicer/ExportJxs.h"
#include "qvmesh/JxsParser.h"
#include "qvmesh/KmtParser.h"
#include "qvmesh/MeshLoader.h"

namespace {

// Lists the corners counter-clockwise, with y up, for x0 < x1 and y0 < y1; the first point is not
// repeated at the end.
ClipperLib::Path square(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// 40 x 30 mm at 10 pixels per mm, black and white; layer i holds a square of
// (10 + 2 i) mm, so (100 + 20 i)^2 pixels are lit.
qvslicer::slice_data_t job(int layers)
{
    qvslicer::slice_data_t d;
    d.config.layerHeight = 0.05f;
    d.config.poly2img.sizeX = 40;
    d.config.poly2img.sizeY = 30;
    d.config.poly2img.pixelX = 400;
    d.config.poly2img.pixelY = 300;
    d.config.poly2img.grayLevel = 2;
    for (int i = 0; i < layers; ++i) {
        // Half the side in micrometres: layer 3 has h = 8000, a 16 mm square, which still fits the
        // 30 mm height.
        const int64_t h = 5000 + 1000 * i;
        qvslicer::volume_data_t v;
        v.type = qvslicer::VOLUME_TYPE_GENERAL;
        qvslicer::part_data_t part;
        part.polygons[qvslicer::PART_POLYGON_OUTLINE] = {square(-h, -h, h, h)};
        v.parts.push_back(part);
        qvslicer::layer_data_t l;
        l.volumes.push_back(v);
        l.thickness = 50;
        d.layers.push_back(l);
        // The middle of each 50 micrometre layer: 25, 75, 125 and so on.
        d.heights.push_back(25 + 50 * i);
    }
    return d;
}

// Layer 3, for example, gives 160 * 160 = 25600 pixels.
uint64_t expectedLit(int i) { return uint64_t(100 + 20 * i) * uint64_t(100 + 20 * i); }

// Gives the test a folder named after the process id, so test processes running at the same time
// do not share one. The folder is removed in TearDown, which googletest also runs after a failed
// ASSERT in the test body.
class PrintFileEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("qvmesh-e2e-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        // The thumbnails are plain text, not images; the test later expects the bytes of the
        // normal one unchanged.
        std::ofstream(path("small.png"), std::ios::binary) << "small";
        std::ofstream(path("normal.png"), std::ios::binary) << "normal";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    std::filesystem::path m_dir;
};

} // namespace

TEST_F(PrintFileEndToEnd, EngineJxsToKmtAndBack)
{
    const int layers = 4;
    qvslicer::slice_data_t data = job(layers);
    {
        // The inner block destroys the writer before the file is opened for reading.
        qvslicer::ExportJxs writer(std::make_shared<qvslicer::DiskFile>(path("job.jxs")),
                                   std::make_shared<qvslicer::DiskFile>(path("small.png")),
                                   std::make_shared<qvslicer::DiskFile>(path("normal.png")), "resin");
        writer.init_vals(data.config);
        writer.do_export(data);
    }
    testing::internal::CaptureStdout();
    const auto jxs = qvmesh::MeshLoader::loadJxsModel(path("job.jxs"), nullptr, nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(jxs);
    ASSERT_EQ(jxs->layers.size(), size_t(layers));
    EXPECT_EQ(jxs->normalThumbnail, (std::vector<unsigned char>{'n', 'o', 'r', 'm', 'a', 'l'}));
    const uint32_t w = jxs->generalData.imageWidth(), h = jxs->generalData.imageHeight();
    ASSERT_EQ(w, 400u);
    ASSERT_EQ(h, 300u);

    // Convert as the kmt conversion does: grey >> 1 with bit 7 on longer runs.
    VANTORIX::KmtSDKFormatWriter kmt;
    VANTORIX::FileHead head;
    head.resolutionX = w;
    head.resolutionY = h;
    head.totalLayerCount = jxs->generalData.layerCount();
    // The && keeps pretreatment from running on a file that did not open. After it come one
    // sliceLayer per layer and then postProcess.
    ASSERT_TRUE(kmt.open(path("job.kmt")) && kmt.pretreatment(head));
    // One byte per pixel, 120000 in all; the same buffer is decoded into again for each layer.
    std::vector<unsigned char> image(size_t(w) * h);
    for (int i = 0; i < layers; ++i) {
        const auto& rec = jxs->layers[size_t(i)].image;
        ASSERT_TRUE(qvmesh::JxsParser::uncompressData(image.data(), image.size(), rec.data(), rec.size()));
        // Counts only full white, so a grey pixel on the square's border would make the count too
        // small.
        const uint64_t lit = uint64_t(std::count(image.begin(), image.end(), 255));
        EXPECT_EQ(lit, expectedLit(i)) << "jxs layer " << i;
        VANTORIX::LayerData layer{static_cast<uint32_t>(i)};
        // Cuts the image into runs of equal pixels, going on across row ends. A run has at least
        // one pixel because q starts at p + 1, and p moves on to q, so the loop ends.
        for (size_t p = 0; p < image.size();) {
            size_t q = p + 1;
            while (q < image.size() && image[q] == image[p])
                ++q;
            const unsigned n = unsigned(q - p);
            // White 255 becomes 0x7F, stored as 0x7F for a single pixel and 0xFF for a longer run;
            // black gives 0x00 or 0x80.
            layer.runs.emplace_back(n, static_cast<unsigned char>((image[p] >> 1) | (n > 1 ? 0x80 : 0)));
            p = q;
        }
        ASSERT_TRUE(kmt.sliceLayer(layer));
    }
    ASSERT_TRUE(kmt.postProcess());

    qvmesh::KmtData back;
    ASSERT_EQ(qvmesh::KmtParser().loadFile(back, path("job.kmt")), 0);
    ASSERT_EQ(back.layers.size(), size_t(layers));
    for (int i = 0; i < layers; ++i) {
        uint64_t lit = 0, total = 0;
        for (const auto& r : back.layers[size_t(i)].runs) {
            // The sum over all runs must be the whole image, which catches lost or repeated runs
            // even where the lit count happens to match.
            total += r.first;
            // Masking off bit 7 lets single pixels and longer runs of white compare alike.
            if ((r.second & 0x7F) == 0x7F)
                lit += r.first;
        }
        EXPECT_EQ(total, uint64_t(w) * h);
        EXPECT_EQ(lit, expectedLit(i)) << "kmt layer " << i;
    }
}
