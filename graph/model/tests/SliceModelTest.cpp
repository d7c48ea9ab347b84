// Print-file preview models: facts, previews and layer images of kmt, jxs and
// jxg files, including files whose sizes cannot be honoured.
#include <KmtSDKFormat/KmtSDKFormatWriter.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <cstring>
#include <filesystem>

#include "graph/JxgModel.h"
#include "graph/JxsModel.h"
#include "graph/KmtModel.h"

using graph::SliceModelInfo;
using graph::SliceModelLayerData;

namespace {

// Only builds the path. The process id keeps test runs going on at the same time from writing to
// each other's files.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() /
            ("graph-slice-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// These three copy the value's bytes in the machine's own order, which works at offsets of any
// alignment. Nothing checks the range, so the offset plus the value's size must stay within the
// block.
void putU32(qvmesh::JxsGeneralData& g, size_t at, uint32_t v) { std::memcpy(g.bytes + at, &v, 4); }
void putU16(qvmesh::JxsGeneralData& g, size_t at, uint16_t v) { std::memcpy(g.bytes + at, &v, 2); }
void putF32(qvmesh::JxsGeneralData& g, size_t at, float v) { std::memcpy(g.bytes + at, &v, 4); }

// 8 bottom layers at 50 s, 4 transition layers, 8 s normal; 20 layers of a
// 4 x 2 image whose layer records are empty unless filled by the test.
std::shared_ptr<qvmesh::JxsData> jxsData(uint32_t width = 4, uint32_t height = 2)
{
    auto d = std::make_shared<qvmesh::JxsData>();
    using namespace jxs::general;
    putU32(d->generalData, kWidth, width);
    putU32(d->generalData, kHeight, height);
    putF32(d->generalData, kLayerHeight, 0.05f);
    // Times are in hundredths of a second: 5000 is 50 s and 800 is 8 s.
    putU16(d->generalData, kAttachTime, 5000);
    putU16(d->generalData, kBaseTime, 800);
    putU32(d->generalData, kAttachLayerCnt, 8);
    putU32(d->generalData, kGradualLayerCnt, 4);
    putU32(d->generalData, kLayerCount, 20);
    putF32(d->generalData, kVolume, 12.5f);
    // The float right after the volume is the factor that modelInfo multiplies it by to get the
    // weight, 12.5 * 1.1 = 13.75.
    putF32(d->generalData, kVolume + 4, 1.1f);
    putF32(d->generalData, kRangeMin, -1);
    // The range holds x, y and z as consecutive floats, so 8 bytes on is the z of the maximum.
    putF32(d->generalData, kRangeMax + 8, 7);
    d->layers.resize(20);
    for (auto& l : d->layers)
        l.second = {1};  // no image, a second block
    return d;
}

} // namespace

TEST(SliceModel, RealRgbOfPreviewWords)
{
    // Checks the ends of each channel. Red and blue run from 05 to FD and green from 01 to FD, so
    // black does not come out as 0 nor white as FF.
    const std::pair<unsigned, unsigned> cases[] = {
        {0xFFFF, 0xFDFDFD}, {0x0000, 0x050105}, {0x001F, 0x0501FD}, {0xF800, 0xFD0105}};
    for (const auto& [word, rgb] : cases)
        EXPECT_EQ(graph::getRealRGB(word), rgb) << std::hex << word;
}

TEST(SliceModel, KmtFileWrittenByTheLibraryReadsBack)
{
    const std::string path = tempPath("known.kmt");
    {
        // The writer lives in this block, so it is gone before the parser opens the file. Its
        // calls follow the file's order: head, previews, layers, then the closing step.
        VANTORIX::KmtSDKFormatWriter writer;
        VANTORIX::FileHead head;
        head.resolutionX = 6;  // rows of 6 grey bytes are padded by QImage
        head.resolutionY = 2;
        head.totalLayerCount = 1;
        // In 32 bits -2 is 0xFFFFFFFE; a 16-bit value widened without its sign would read back as
        // 0xFFFE.
        head.transitionLayerCount = -2;
        head.printTime = 42;
        ASSERT_TRUE(writer.open(path));
        ASSERT_TRUE(writer.pretreatment(head));
        VANTORIX::PrevImageData preview;
        preview.width = 3;
        preview.height = 2;
        // A count of 1 paints one pixel but a count of 2 paints three, which makes seven pixels
        // for the six places of a 3 x 2 image.
        preview.runs = {{1, 0xF800}, {2, 0x001F}, {2, 0x07C0}};  // 1 + 3 + 3 pixels, the last cut off
        // Both entries hold the same picture, so the checks below do not tell which one
        // previewImage shows.
        std::vector<VANTORIX::PrevImageData> previews{preview, preview};
        ASSERT_TRUE(writer.preview(previews));
        VANTORIX::LayerData layer(0);
        layer.currZ = 0.05f;
        layer.exposureTime = 7.5f;
        // Here the counts are the plain pixel numbers, 5 + 7 = 12 = 6 x 2, and the second run
        // crosses from row 0 into row 1. A grey of 64 becomes 64 * 2 + 1 = 129, and 127 becomes
        // 255.
        layer.runs = {{5, 64}, {7, 127}};
        ASSERT_TRUE(writer.sliceLayer(layer));
        ASSERT_TRUE(writer.postProcess());
    }
    auto data = std::make_shared<qvmesh::KmtData>();
    ASSERT_EQ(qvmesh::KmtParser().loadFile(*data, path), 0);
    // The parsed data is in memory by now, so the model needs no file.
    std::filesystem::remove(path);
    graph::KmtModel model;
    model.setData(data);

    SliceModelInfo info;
    ASSERT_TRUE(model.modelInfo(info));
    EXPECT_EQ(info.resolutionX, 6u);
    EXPECT_EQ(info.transitionLayerCount, 0xFFFFFFFEu);  // sign-extended
    EXPECT_EQ(info.printTime, 42u);
    EXPECT_EQ(info.layerCount, 1u);

    QImage preview;
    ASSERT_TRUE(model.previewImage(preview));
    ASSERT_EQ(preview.size(), QSize(3, 2));
    // The mask drops the alpha byte, leaving only the colour to compare.
    EXPECT_EQ(preview.pixel(0, 0) & 0xFFFFFFu, 0xFD0105u);
    for (int n = 1; n < 4; ++n)
        EXPECT_EQ(preview.pixel(n % 3, n / 3) & 0xFFFFFFu, 0x0501FDu) << n;
    for (int n = 4; n < 6; ++n)
        EXPECT_EQ(preview.pixel(n % 3, n / 3) & 0xFFFFFFu, graph::getRealRGB(0x07C0)) << n;

    SliceModelLayerData layer;
    ASSERT_TRUE(model.layerData(layer, 0));
    EXPECT_FLOAT_EQ(layer.z, 0.05f);
    EXPECT_FLOAT_EQ(layer.exposure, 7.5f);
    ASSERT_EQ(layer.image.size(), QSize(6, 2));
    const std::vector<int> expected = {129, 129, 129, 129, 129, 255, 255, 255, 255, 255, 255, 255};
    // Goes through constScanLine because QImage aligns rows to 4 bytes: row 1 starts at byte 8,
    // not 6.
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(layer.image.constScanLine(n / 6)[n % 6], expected[size_t(n)]) << n;
    // One past the last layer fails here, whereas JxsModel gives its last layer for such an index.
    EXPECT_FALSE(model.layerData(layer, 1));
}

TEST(SliceModel, KmtRunsStopAtTheImageEndAndUnmakeableImagesFail)
{
    auto data = std::make_shared<qvmesh::KmtData>();
    data->head.resolutionX = 2;
    data->head.resolutionY = 2;
    VANTORIX::LayerData layer;
    // The flag must be masked off before the grey is widened, so 0xC0 still gives 129. The first
    // run fills row 0 and one pixel of row 1, and the second is cut to the single pixel left.
    layer.runs = {{3, 64 | 0x80}, {1000000, 127}};  // the reader's run flag in bit 7
    data->layers = {layer, VANTORIX::LayerData()};
    VANTORIX::PrevImageData preview;
    preview.width = 2;
    preview.height = 1;
    preview.runs = {{4000, 0xFFFF}};
    data->previews = {preview};
    graph::KmtModel model;
    model.setData(data);

    SliceModelLayerData out;
    ASSERT_TRUE(model.layerData(out, 0));
    EXPECT_EQ(out.image.constScanLine(0)[0], 129);
    EXPECT_EQ(out.image.constScanLine(1)[0], 129);
    EXPECT_EQ(out.image.constScanLine(1)[1], 255);
    EXPECT_FALSE(model.layerData(out, 1)) << "a layer without runs";
    QImage picture;
    ASSERT_TRUE(model.previewImage(picture));
    EXPECT_EQ(picture.size(), QSize(2, 1));

    // Sizes no image can be made of give false instead of painting.
    data->head.resolutionX = 0x7FFFFFFF;
    // The model shares this object with the test, so changes made after setData reach its next
    // query.
    data->head.resolutionY = 0x7FFFFFFF;
    data->previews[0].width = 0xFFFFFFFF;
    // A new record, as the earlier one already holds an image from the call that succeeded.
    SliceModelLayerData fresh;
    EXPECT_FALSE(model.layerData(fresh, 0));
    EXPECT_FALSE(model.previewImage(picture));

    // Without setData each query must return false rather than reach for data that is not there.
    graph::KmtModel empty;
    SliceModelInfo info;
    EXPECT_FALSE(empty.modelInfo(info));
    EXPECT_FALSE(empty.previewImage(picture));
    EXPECT_FALSE(empty.layerData(fresh, 0));
}

TEST(SliceModel, JxsFactsExposuresAndLayerIndices)
{
    graph::JxsModel model;
    model.setData(jxsData());
    SliceModelInfo info;
    ASSERT_TRUE(model.modelInfo(info));
    EXPECT_FLOAT_EQ(info.bottomExposure, 50.0f);
    EXPECT_FLOAT_EQ(info.normalExposure, 8.0f);
    EXPECT_FLOAT_EQ(info.weight, 12.5f * 1.1f);
    EXPECT_EQ(info.printTime, 0u);
    EXPECT_TRUE(info.text.empty());
    EXPECT_EQ(info.layerCount, 20u);
    EXPECT_FLOAT_EQ(model.modelAABB().min.x, -1);
    EXPECT_FLOAT_EQ(model.modelAABB().max.z, 7);

    // Exposures in the file's hundredths. Layer 8, the first transition layer, still has the full
    // 5000; each further one drops by (5000 - 800) / 4 = 1050, so layer 10 has 5000 - 2 * 1050 =
    // 2900 and layer 12 reaches 800.
    const std::pair<unsigned, float> exposures[] = {{7, 5000}, {8, 5000}, {10, 2900}, {12, 800}, {19, 800}};
    for (const auto& [layer, exposure] : exposures) {
        SliceModelLayerData d;
        EXPECT_TRUE(model.layerData(d, layer)) << "second block only";
        EXPECT_FLOAT_EQ(d.exposure, exposure) << layer;
        // True from layerData means the layer was found, not that it has a picture, so callers
        // must check the image too.
        EXPECT_TRUE(d.image.isNull());
    }
    SliceModelLayerData last;
    ASSERT_TRUE(model.layerData(last, 20));
    EXPECT_FLOAT_EQ(last.z, 19 * 0.05f) << "an index at the end gives the last layer";
}

TEST(SliceModel, JxsThumbnailsAndImageSizes)
{
    QImage png(2, 3, QImage::Format_RGB32);
    png.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The picture is encoded into memory, giving real PNG bytes for the thumbnail without a file.
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(png.save(&buffer, "png"));

    auto data = jxsData();
    graph::JxsModel model;
    model.setData(data);
    QImage out;
    EXPECT_FALSE(model.previewImage(out)) << "no thumbnails";
    data->smallThumbnail.assign(bytes.begin(), bytes.end());
    ASSERT_TRUE(model.previewImage(out));
    EXPECT_EQ(out.size(), QSize(2, 3));
    // Once this thumbnail has any bytes it is taken instead of the small one, even though the
    // small one would decode. The call still returns true, so only isNull shows the failure.
    data->normalThumbnail = {'x'};
    EXPECT_TRUE(model.previewImage(out)) << "the second one is decoded even when it is not a picture";
    EXPECT_TRUE(out.isNull());

    // A general-data size no image can be made of.
    auto huge = jxsData(0x7FFFFFFF, 0x7FFFFFFF);
    // The layer needs some image bytes: with none, layerData returns true with a null image and
    // the size would not matter.
    huge->layers[0].image = {1, 2, 3};
    graph::JxsModel hugeModel;
    hugeModel.setData(huge);
    SliceModelLayerData d;
    EXPECT_FALSE(hugeModel.layerData(d, 0));

    graph::JxsModel empty;
    EXPECT_FALSE(empty.layerData(d, 0));
    SliceModelInfo info;
    EXPECT_FALSE(empty.modelInfo(info));
}

TEST(SliceModel, JxgLayersAndPreview)
{
    auto data = std::make_shared<qvmesh::JxgData>();
    data->header.imageWidth = 3;  // tight rows of 3 bytes; QImage pads them to 4
    data->header.imageHeight = 2;
    qvmesh::JxgLayer layer;
    layer.z = 0.1f;
    layer.exposureTime = 6;
    // Each pair is a grey with bit 7 set and the number of further pixels, so a count of 2 gives 1
    // + 2 = 3 pixels, one full row. Grey 124 comes out as 255.
    layer.data = {0x80 | 124, 2, 0x80 | 0, 2};  // a white row, then a black one
    data->layers = {layer};
    data->previewWidth = 3;
    data->previewHeight = 1;
    // Two words for a preview of three pixels: previewImage must still succeed, and the test reads
    // the second word back.
    data->previewPixels = {0x1234 & ~0x20, 0x001F};
    graph::JxgModel model;
    model.setData(data);

    graph::JxgLayerInfo info;
    ASSERT_TRUE(model.layerInfo(0, info));
    EXPECT_FLOAT_EQ(info.z, 0.1f);
    ASSERT_EQ(info.image.size(), QSize(3, 2));
    EXPECT_EQ(info.image.constScanLine(0)[2], 255);
    EXPECT_EQ(info.image.constScanLine(1)[0], 0);
    EXPECT_FALSE(model.layerInfo(1, info));

    QImage preview;
    ASSERT_TRUE(model.previewImage(preview));
    EXPECT_EQ(preview.format(), QImage::Format_RGB16);
    // The word keeps its 16-bit form; getRealRGB would have turned it into 0x0501FD.
    EXPECT_EQ(reinterpret_cast<const uint16_t*>(preview.constScanLine(0))[1], 0x001F);

    qvmesh::JxgLayer copy;
    // Unlike layerInfo, this hands out the layer's encoded bytes as they are.
    model.layerData(0, copy);
    EXPECT_EQ(copy.data, layer.data);

    data->header.imageWidth = 0x7FFFFFFF;
    data->header.imageHeight = 0x7FFFFFFF;
    EXPECT_FALSE(model.layerInfo(0, info)) << "a header size no image can be made of";
}
