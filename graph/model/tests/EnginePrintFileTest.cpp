// Print and slice files written by the slicing engine's own writers, read by
// the preview models: jxs layer images against an independent decode of
// their blocks, and the engine's SVG behind an svgx header.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SvgFileWriter.h"
#include "graph/JxsModel.h"
#include "graph/SvgModel.h"
#include "graph/SvgParser.h"
#include "qvmesh/MeshLoader.h"
#include "qvslicer/DiskFile.h"
#include "qvslicer/ExportJxs.h"
#include "qvslicer/ExportSvg.h"

namespace {

// The corners run counter-clockwise with y up, and the first is not repeated at the end, which is
// why the parsed outline is later expected to have four points.
ClipperLib::Path square(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// 41 x 30 mm at 10 pixels per mm (an odd width, so image rows are padded);
// layer i holds a square of (10 + 2 i) mm.
qvslicer::slice_data_t job(int layers)
{
    qvslicer::slice_data_t d;
    d.config.layerHeight = 0.05f;
    d.config.poly2img.sizeX = 41;
    d.config.poly2img.sizeY = 30;
    d.config.poly2img.pixelX = 410;
    d.config.poly2img.pixelY = 300;
    d.config.poly2img.grayLevel = 2;
    for (int i = 0; i < layers; ++i) {
        // Half the side, at 1000 units per mm: layer 0 spans -5000 to 5000, which is 10 mm, and
        // layer 2 spans -7000 to 7000, which is 14 mm.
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
        // Each height is the middle of its layer of thickness 50: 25, 75, 125 and so on.
        d.heights.push_back(25 + 50 * i);
    }
    return d;
}

// The image record: u32 run-length byte count, then a zlib stream of
// (grey, run - 1) pairs.
std::vector<unsigned char> decodeRecord(const std::vector<unsigned char>& record)
{
    uint32_t packed = 0;
    // Copying the bytes avoids an unaligned read; the count is taken in the host's byte order.
    std::memcpy(&packed, record.data(), 4);
    std::vector<unsigned char> pairs(packed);
    // Goes in as the room available and comes back as the bytes actually unpacked, which is what
    // bounds the loop below.
    uLongf size = packed;
    EXPECT_EQ(uncompress(pairs.data(), &size, record.data() + 4, uLong(record.size() - 4)), Z_OK);
    std::vector<unsigned char> pixels;
    // The stored length is one less than the run, so a pair (255, 99) gives 100 pixels of 255 and
    // a single pair can cover up to 256 pixels.
    for (size_t i = 0; i + 1 < size; i += 2)
        pixels.insert(pixels.end(), size_t(pairs[i + 1]) + 1, pairs[i]);
    return pixels;
}

class EnginePrintFile : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's
        // directory, which TearDown removes whole.
        m_dir = std::filesystem::temp_directory_path() / ("graph-engine-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    std::filesystem::path m_dir;
};

} // namespace

TEST_F(EnginePrintFile, JxsLayerImagesMatchTheirBlocks)
{
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // writer is given the path.
    std::ofstream(path("small.png"), std::ios::binary) << "small";
    std::ofstream(path("normal.png"), std::ios::binary) << "normal";
    const int layers = 3;
    qvslicer::slice_data_t data = job(layers);
    {
        // The inner block destroys the writer and the file objects it was handed before the loader
        // opens job.jxs.
        qvslicer::ExportJxs writer(std::make_shared<qvslicer::DiskFile>(path("job.jxs")),
                                   std::make_shared<qvslicer::DiskFile>(path("small.png")),
                                   std::make_shared<qvslicer::DiskFile>(path("normal.png")), "resin");
        writer.init_vals(data.config);
        writer.do_export(data);
    }
    // Whatever the loader prints to standard output is captured and dropped, to keep it out of the
    // test's own output.
    testing::internal::CaptureStdout();
    auto jxs = qvmesh::MeshLoader::loadJxsModel(path("job.jxs"), nullptr, nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(jxs);
    graph::JxsModel model;
    model.setData(jxs);
    graph::SliceModelInfo info;
    ASSERT_TRUE(model.modelInfo(info));
    EXPECT_EQ(info.resolutionX, 410u);
    EXPECT_EQ(info.layerCount, unsigned(layers));
    for (int i = 0; i < layers; ++i) {
        graph::SliceModelLayerData layer;
        ASSERT_TRUE(model.layerData(layer, unsigned(i)));
        ASSERT_EQ(layer.image.size(), QSize(410, 300));
        const std::vector<unsigned char> expected = decodeRecord(jxs->layers[size_t(i)].image);
        // The engine pads each row to 4 bytes, as QImage does.
        ASSERT_EQ(expected.size(), size_t(412 * 300));
        size_t lit = 0;
        for (int y = 0; y < 300; ++y) {
            // Rows start 412 bytes apart in the decoded block, but only the 410 real pixels are
            // compared, so the values of the two padding bytes do not matter.
            ASSERT_EQ(std::memcmp(layer.image.constScanLine(y), expected.data() + size_t(y) * 412, 410), 0) << y;
            lit += size_t(std::count(layer.image.constScanLine(y), layer.image.constScanLine(y) + 410, 255));
        }
        // At 10 pixels per mm the square of layer i is 100 + 20 i pixels wide: layer 1 must have
        // 120 x 120 = 14400 pixels at full 255.
        EXPECT_EQ(lit, size_t(100 + 20 * i) * size_t(100 + 20 * i)) << i;
    }
}

TEST_F(EnginePrintFile, EngineSvgBehindAnSvgxHeaderLoadsIntoAPreview)
{
    const int layers = 4;
    qvslicer::slice_data_t data = job(layers);
    {
        qvslicer::ExportSvg writer(std::make_shared<qvslicer::DiskFile>(path("job.svg")), "resin");
        writer.init_vals(data.config);
        writer.do_export(data);
    }
    std::ifstream in(path("job.svg"), std::ios::binary);
    std::stringstream svg;
    svg << in.rdbuf();
    const std::string file = path("job.svgx");
    // Header and engine output are joined into one file, and the temporary stream closes it before
    // the parser reads it.
    std::ofstream(file, std::ios::binary) << svgtest::header() << svg.str();

    graph::svg_file_t record;
    ASSERT_EQ(graph::SvgParser::parseSvgx(file, record, nullptr, nullptr), 0);
    ASSERT_EQ(record.layers.size(), size_t(layers));
    EXPECT_FLOAT_EQ(record.layerHeight, 0.05f);
    for (int i = 0; i < layers; ++i) {
        const graph::svg_layer_t& layer = record.layers[size_t(i)];
        // The side in cm, since the parsed area is in square cm: layer 3 is 16 mm wide, so 1.6 x
        // 1.6 = 2.56.
        const float side = 1.0f + 0.2f * float(i);  // cm
        EXPECT_NEAR(layer.area, side * side, 1e-3) << i;
        ASSERT_EQ(layer.parts.size(), 1u);
        EXPECT_EQ(layer.parts[0].points.size(), 4u);
        EXPECT_EQ(layer.parts[0].contourEnds, std::vector<int>{4});
    }
    graph::SvgModel model;
    model.initialize(file, record, nullptr, nullptr);
    EXPECT_EQ(model.layerCount(), size_t(layers));
    // The bounds are in mm, unlike the areas: the widest square, layer 3, reaches 8000 units or 8
    // mm from the centre.
    EXPECT_NEAR(model.aabb().max.x, 8.0f, 1e-3);
}
