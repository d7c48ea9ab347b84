// An svgx file made by the print-file conversion from the slicing engine's
// SVG (two thumbnails between the header and the text) loads into the
// scene library's svg slice preview.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>

#include "engine/QVConverter.h"
#include "graph/SvgModel.h"
#include "graph/SvgParser.h"
#include "qvslicer/DiskFile.h"
#include "qvslicer/ExportSvg.h"

namespace {

// The side is 2h, centred on the origin. The first corner is not repeated at the end, so the
// loaded outline is expected to have 4 points.
ClipperLib::Path square(int64_t h)
{
    return {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
}

// The folder name carries the process id, so test processes running at the same time do not share
// files. TearDown also runs after a failed ASSERT, which removes the folder in that case too.
class SvgxPreview : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("engine-svgx-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    std::filesystem::path m_dir;
};

} // namespace

TEST_F(SvgxPreview, ConvertedEngineSvgLoads)
{
    const int layers = 5;
    qvslicer::slice_data_t data;
    data.config.layerHeight = 0.05f;
    for (int i = 0; i < layers; ++i) {
        qvslicer::volume_data_t v;
        v.type = qvslicer::VOLUME_TYPE_GENERAL;
        qvslicer::part_data_t part;
        // One unit is a thousandth of a millimetre: layer 0 has a half side of 5000, so a side of
        // 10000 units or 1 cm, and each further layer is 0.2 cm wider.
        part.polygons[qvslicer::PART_POLYGON_OUTLINE] = {square(5000 + 1000 * i)};
        v.parts.push_back(part);
        qvslicer::layer_data_t l;
        l.volumes.push_back(v);
        l.thickness = 50;
        data.layers.push_back(l);
        // Heights are the middle of each layer: with a thickness of 50 they run 25, 75, 125 and so
        // on.
        data.heights.push_back(25 + 50 * i);
    }
    {
        // The inner block ends the writer's life, and with it its hold on the file, before the
        // converter reads engine.svg.
        qvslicer::ExportSvg writer(std::make_shared<qvslicer::DiskFile>(path("engine.svg")), "resin");
        writer.init_vals(data.config);
        writer.do_export(data);
    }
    QImage thumb(16, 12, QImage::Format_RGB32);
    thumb.fill(Qt::blue);
    ASSERT_TRUE(thumb.save(QString::fromStdString(path("small.png"))));
    ASSERT_TRUE(thumb.scaled(64, 48).save(QString::fromStdString(path("normal.png"))));

    engine::QVConverter converter(nullptr, nullptr, nullptr, 0, 100);
    const std::string svgx = path("job.svgx");
    ASSERT_EQ(converter.convertGcode(QString::fromStdString(svgx), QString::fromStdString(path("engine.svg")), false,
                                     false, false, engine::SliceProfile(),
                                     QString::fromStdString(path("small.png")),
                                     QString::fromStdString(path("normal.png"))),
              0);

    graph::svg_file_t file;
    ASSERT_EQ(graph::SvgParser::parseSvgx(svgx, file, nullptr, nullptr), 0);
    ASSERT_EQ(file.layers.size(), size_t(layers));
    EXPECT_FLOAT_EQ(file.layerHeight, 0.05f);
    for (int i = 0; i < layers; ++i) {
        const float side = 1.0f + 0.2f * float(i);  // cm
        // Layer 4 has a side of 1.8 cm, so its area is 3.24 square centimetres.
        EXPECT_NEAR(file.layers[size_t(i)].area, side * side, 1e-3) << i;
        ASSERT_EQ(file.layers[size_t(i)].parts.size(), 1u);
        EXPECT_EQ(file.layers[size_t(i)].parts[0].points.size(), 4u);
    }
    graph::SvgModel model;
    model.initialize(svgx, file, nullptr, nullptr);
    EXPECT_EQ(model.layerCount(), size_t(layers));
    // The box is in millimetres while the areas are in square centimetres. The widest layer, i =
    // 4, reaches 5000 + 4000 = 9000 units from the centre, which is 9 mm.
    EXPECT_NEAR(model.aabb().max.y, 9.0f, 1e-3);
}
