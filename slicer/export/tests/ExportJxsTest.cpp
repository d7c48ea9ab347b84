/*
 * Writes whole JXS files from a small synthetic model and reads the bytes back. fixture builds the
 * slice data, make_files the two thumbnails and the target path, and write_jxs runs init_vals
 * followed by do_export and returns the file content. The layout test walks offsets from the
 * header to the last image; the others compare runs with different thread counts, a run without
 * valid layers, and failures. The failure tests also look at the disk, since an error must leave
 * neither a partial print file nor a temporary one.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qvslicer/DiskFile.h"
#include "qvslicer/ExportJxs.h"
#include "qvslicer/OutputFile.h"
#include "JxsTestUtil.h"
#include "TempDir.h"

using namespace qvslicer;
using qvtest::le;
using qvtest::lef;

namespace {

// Corners are in micrometres and run counter-clockwise when x0 < x1 and y0 < y1; the closing edge
// is implied.
ClipperLib::Path square(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// An empty outline gives a volume with a type but no part, which is how the fixture makes a model
// volume with nothing to print.
volume_data_t volume(volume_type_t type, ClipperLib::Paths outline)
{
    volume_data_t v;
    v.type = type;
    if (!outline.empty()) {
        part_data_t part;
        part.polygons[PART_POLYGON_OUTLINE] = std::move(outline);
        v.parts.push_back(std::move(part));
    }
    return v;
}

// The default thickness of 50 micrometres matches the fixture's layerHeight of 0.05 mm; the
// expected volume relies on that.
layer_data_t layer(std::vector<volume_data_t> volumes, int64_t thickness = 50)
{
    layer_data_t l;
    l.volumes = std::move(volumes);
    l.thickness = thickness;
    return l;
}

// 40 x 30 mm platform at 10 pixels per mm; dlpExt with one attach layer and
// two gradual pairs; two raft layers (20 x 20 mm) and five model layers of
// which the top two hold only supports.
slice_data_t fixture()
{
    slice_data_t d;
    d.config.layerHeight = 0.05f;
    d.config.printMode = PRINT_MODE_DLP_EXT;
    d.config.poly2img.sizeX = 40;
    d.config.poly2img.sizeY = 30;
    d.config.poly2img.pixelX = 400;
    d.config.poly2img.pixelY = 300;
    d.config.dlpExtParamBase.attachLayerCnt = 1;
    d.config.dlpExtParamBase.gradualTimeLayers = {{4.0f, 90.0f}, {3.5f, 80.0f}};
    for (int i = 0; i < 2; ++i)
        d.raftLayers.push_back(layer({volume(VOLUME_TYPE_RAFT, {square(-10000, -10000, 10000, 10000)})}));
    const ClipperLib::Paths cube = {square(-5000, -5000, 5000, 5000)};
    const ClipperLib::Paths post = {square(8000, 8000, 9000, 9000)};
    for (int i = 0; i < 3; ++i) {
        std::vector<volume_data_t> vols = {volume(VOLUME_TYPE_GENERAL, cube),
                                           volume(VOLUME_TYPE_POST_SUPPORT, post)};
        if (i == 1) // a drain-hole body is never printed
            vols.push_back(volume(VOLUME_TYPE_MAKE_HOLE, {square(-14000, -14000, -12000, -12000)}));
        d.layers.push_back(layer(std::move(vols)));
    }
    // The general volume is present but empty, so these layers do not count as valid: the file
    // gets 5 table entries, not 7.
    for (int i = 0; i < 2; ++i)
        d.layers.push_back(layer({volume(VOLUME_TYPE_GENERAL, {}), volume(VOLUME_TYPE_POST_SUPPORT, post)}));
    // Middle height of each model layer in micrometres, 50 apart; raft layers have no entry.
    d.heights = {25, 75, 125, 175, 225};
    return d;
}

struct JxsFiles {
    std::string jxs, small, normal;
};

JxsFiles make_files(const qvtest::TempDir& dir, const std::string& tag)
{
    JxsFiles r;
    // The explicit length of 16 keeps the zero byte inside the text and what follows it; without
    // it the string would end at "small".
    r.small = dir.write("small.png", std::string("\x89PNG small\0thumb", 16));
    r.normal = dir.write("normal.png", std::string(5000, 'N') + "end");
    r.jxs = dir.file(tag + ".jxs");
    return r;
}

std::string write_jxs(const JxsFiles& r, slice_data_t& data, int threads = 0, const std::string& material = "Grey Resin")
{
    {
        // The writer and its file objects end with this block, before the result is read back.
        ExportJxs writer(std::make_shared<DiskFile>(r.jxs), std::make_shared<DiskFile>(r.small),
                         std::make_shared<DiskFile>(r.normal), material);
        writer.setThreadCount(threads);
        writer.init_vals(data.config);
        writer.do_export(data);
    }
    return qvtest::TempDir::read(r.jxs);
}

// Adds up brightness instead of counting pixels, so partly covered edge pixels count by their
// share. Two pixels of 128 give (256 + 127) / 255 = 1.
size_t lit_pixels(const std::vector<uint8_t>& img)
{
    uint64_t sum = 0;
    for (uint8_t v : img)
        sum += v;
    return static_cast<size_t>((sum + 127) / 255);
}

// Write failures after a given number of bytes.
class FailingFile : public OutputFile {
public:
    FailingFile(std::string path, int64_t budget) : OutputFile(std::move(path)), m_budget(budget) {}
    int write(const void* src, int count) override
    {
        // A write that would cross the budget is refused whole and not counted, so a smaller one
        // may still succeed afterwards.
        if (m_written + count > m_budget)
            return -1;
        m_written += count;
        return DiskFile::write(src, count);
    }

private:
    int64_t m_budget;
    int64_t m_written = 0;
};

} // namespace

TEST(ExportJxs, WritesLayoutThumbnailsTableAndImages)
{
    qvtest::TempDir dir;
    const JxsFiles r = make_files(dir, "a");
    slice_data_t data = fixture();
    const std::string f = write_jxs(r, data);

    const uint64_t s = 16, n = 5003, N = 5; // 2 raft + 3 valid model layers
    // Only the thumbnails vary in size ahead of the table: 144 bytes of header and directory, 5019
    // of thumbnails and 436 of general data put it at 5599, and its 5 entries end at 5999. The
    // assertion is fatal because the checks below index into f.
    ASSERT_GT(f.size(), 580 + s + n + 80 * N);
    EXPECT_EQ(f.substr(0, 8), std::string("QV\x03\x00\x00\x01\x01\x00", 8));
    EXPECT_EQ(f.substr(8, 12), std::string(12, '\0'));
    EXPECT_EQ(le(f, 20, 4), 112u);
    EXPECT_EQ(le(f, 24, 4), 144 + s + n);
    EXPECT_EQ(le(f, 28, 4), 580 + s + n);
    EXPECT_EQ(f.substr(32, 80), std::string(80, '\0'));
    EXPECT_EQ(le(f, 112, 4), s);
    EXPECT_EQ(le(f, 116, 4), 144u);
    EXPECT_EQ(le(f, 120, 4), n);
    EXPECT_EQ(le(f, 124, 4), 144 + s);
    EXPECT_EQ(f.substr(144, s), qvtest::TempDir::read(r.small));
    EXPECT_EQ(f.substr(144 + s, n), qvtest::TempDir::read(r.normal));

    const size_t g = 144 + s + n;
    EXPECT_EQ(le(f, g + 0, 4), 400u);
    EXPECT_EQ(le(f, g + 4, 4), 300u);
    EXPECT_EQ(le(f, g + 356, 4), N);
    EXPECT_EQ(f.substr(g + 52, 11), std::string("Grey Resin\0", 11));
    // The name field covers 255 bytes from g + 52, so g + 307 is the first byte behind it and
    // keeps its 0xFF fill.
    EXPECT_EQ(static_cast<uint8_t>(f[g + 307]), 0xFF);
    EXPECT_FLOAT_EQ(lef(f, g + 336), 0.05f);
    // The print range covers every volume, the drain-hole body too.
    EXPECT_FLOAT_EQ(lef(f, g + 8), -14.0f);
    EXPECT_FLOAT_EQ(lef(f, g + 20), 10.0f);
    // The top is 7 x 0.05: the two support-only layers count for the range although they get no
    // table entry.
    EXPECT_FLOAT_EQ(lef(f, g + 28), 0.35f);
    // Volume over all layers, drain-hole bodies left out: 2 raft layers of
    // 400 mm^2, 3 of 100 + 1 mm^2 (cube, post) and 2 of 1 mm^2 (post), 0.05 mm
    // each: 55.25 mm^3 = 0.05525 cm^3.
    EXPECT_NEAR(lef(f, g + 308), 0.05525f, 1e-6);

    // Table and records: layer numbers start at the lowest raft layer, so
    // with one attach layer the gradual records sit on layers 1 and 2.
    const size_t table = 580 + s + n;
    // p is where the next data must start. Each layer's optional 60-byte record and its image have
    // to follow the previous image without a gap.
    uint64_t p = table + 80 * N;
    for (uint64_t i = 0; i < N; ++i) {
        SCOPED_TRACE("layer " + std::to_string(i));
        const size_t e = table + 80 * i;
        const bool special = (i == 1 || i == 2);
        EXPECT_EQ(le(f, e, 8), i);
        // Offset 0 marks a layer without a record.
        EXPECT_EQ(le(f, e + 8, 8), special ? p : 0);
        const uint64_t imgSize = le(f, e + 16, 8);
        EXPECT_EQ(le(f, e + 24, 8), p + (special ? 60 : 0));
        EXPECT_EQ(le(f, e + 32, 8), 0u);
        EXPECT_EQ(le(f, e + 40, 8), 0u);
        EXPECT_EQ(le(f, e + 48, 2), 0u);
        if (special) {
            EXPECT_FLOAT_EQ(lef(f, p), 0.05f);
            EXPECT_EQ(le(f, p + 36, 2), i == 1 ? 400u : 350u);
            EXPECT_EQ(le(f, p + 50, 2), i == 1 ? 9000u : 8000u);
        }
        const std::vector<uint8_t> img = qvtest::decode_image_record(f, le(f, e + 24, 8), imgSize);
        ASSERT_EQ(img.size(), 400u * 300u);
        // Raft 200 x 200 px; model layers the cube (100 x 100) plus the post (10 x 10).
        EXPECT_NEAR(static_cast<double>(lit_pixels(img)), i < 2 ? 40000.0 : 10100.0, 2.0);
        p = le(f, e + 24, 8) + imgSize;
    }
    // Ending exactly at the file size shows that nothing trails the last image.
    EXPECT_EQ(p, f.size());
}

TEST(ExportJxs, RepeatableWhateverTheThreadCount)
{
    qvtest::TempDir dir;
    // The runs share one data object, so an export that altered it in a way that shows in the
    // output would fail here too.
    slice_data_t data = fixture();
    const std::string one = write_jxs(make_files(dir, "one"), data, 1);
    const std::string again = write_jxs(make_files(dir, "again"), data, 1);
    const std::string many = write_jxs(make_files(dir, "many"), data, 4);
    EXPECT_EQ(one, again);
    EXPECT_EQ(one, many);
}

TEST(ExportJxs, EmptyRunEndsAfterGeneralData)
{
    qvtest::TempDir dir;
    const JxsFiles r = make_files(dir, "empty");
    // An empty thumbnail is allowed: its size is 0 and the next one moves up to 144 + 0.
    std::filesystem::resize_file(r.small, 0);
    slice_data_t data = fixture();
    data.raftLayers.clear();
    for (layer_data_t& l : data.layers)
        l.volumes.erase(l.volumes.begin()); // supports only: no valid layer
    const std::string f = write_jxs(r, data, 0, std::string(300, 'm'));
    EXPECT_EQ(le(f, 112, 4), 0u);
    EXPECT_EQ(le(f, 124, 4), 144u); // the normal thumbnail starts at 144
    // With no valid layer there is neither table nor image, so the file stops where the table
    // would begin.
    EXPECT_EQ(f.size(), 580u + 5003u);
    EXPECT_EQ(le(f, 144 + 5003 + 356, 4), 0u);
    // The material name fills its 255 bytes without a terminator.
    EXPECT_EQ(f.substr(144 + 5003 + 52, 255), std::string(255, 'm'));
    EXPECT_EQ(static_cast<uint8_t>(f[144 + 5003 + 307]), 0xFF);
}

TEST(ExportJxs, MissingThumbnailLeavesNoPrintFile)
{
    qvtest::TempDir dir;
    JxsFiles r = make_files(dir, "missing");
    r.normal = dir.file("nowhere.png");
    try {
        // The constructor itself must throw, before init_vals or do_export is reached.
        ExportJxs writer(std::make_shared<DiskFile>(r.jxs), std::make_shared<DiskFile>(r.small),
                         std::make_shared<DiskFile>(r.normal), "x");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "fail to open file " + r.normal);
    }
    EXPECT_FALSE(std::filesystem::exists(r.jxs));
}

TEST(ExportJxs, FailedWriteLeavesTheOldFileAndNoPartialOutput)
{
    qvtest::TempDir dir;
    const JxsFiles r = make_files(dir, "fail");
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the export starts.
    std::ofstream(r.jxs) << "old print file";
    slice_data_t data = fixture();
    {
        // Header, directory and thumbnails fit; the layer data do not.
        auto out = std::make_shared<FailingFile>(r.jxs, 6000);
        ExportJxs writer(out, std::make_shared<DiskFile>(r.small), std::make_shared<DiskFile>(r.normal), "x");
        writer.init_vals(data.config);
        try {
            writer.do_export(data);
            FAIL() << "expected an error";
        } catch (const std::runtime_error& e) {
            // rfind with position 0 is a prefix test; the message may go on after the path.
            EXPECT_EQ(std::string(e.what()).rfind("fail to write file " + r.jxs, 0), 0u) << e.what();
        }
        // The output went to a temporary path. out is a second owner, so the file object outlives
        // the writer and goes away only at the end of this block; the directory is searched after
        // that.
        EXPECT_FALSE(out->tempPath().empty());
    }
    EXPECT_EQ(qvtest::TempDir::read(r.jxs), "old print file");
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(r.jxs).parent_path()))
        files += e.path().filename().string()[0] == '.'; // a temporary file is hidden
    EXPECT_EQ(files, 0u) << "a temporary file was left behind";
}

TEST(ExportJxs, LayerImageTooLargeIsRefusedBeforeAnyImage)
{
    qvtest::TempDir dir;
    const JxsFiles r = make_files(dir, "big");
    slice_data_t data = fixture();
    // 51200 x 51200 is 2621440000 pixels, more than a signed 32-bit count can hold. init_vals has
    // to refuse it, so do_export is never called.
    data.config.poly2img.pixelX = 51200;
    data.config.poly2img.pixelY = 51200;
    {
        ExportJxs writer(std::make_shared<DiskFile>(r.jxs), std::make_shared<DiskFile>(r.small),
                         std::make_shared<DiskFile>(r.normal), "x");
        try {
            writer.init_vals(data.config);
            FAIL() << "expected an error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "layer image too large: 51200x51200");
        }
    }
    EXPECT_FALSE(std::filesystem::exists(r.jxs));
}
