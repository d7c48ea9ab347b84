#include "engine/KmtConverter.h"

#include <QImage>

#include <KmtSDKFormat/FileHead.h>
#include <KmtSDKFormat/KmtSDKFormatWriter.h>
#include <KmtSDKFormat/LayerData.h>
#include <KmtSDKFormat/PrevImageData.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "JxsInput.h"
#include "engine/JxgConverter.h"
#include "engine/Utils.h"
#include "qvmesh/JxsParser.h"
#include "taskpool/TaskPool.h"

namespace engine {

namespace {

// Layers between reading and writing at most: one a worker, and no more
// than the layer images that fit the memory kept for them.
constexpr int kMaxWorkers = 4;
constexpr uint64_t kLayerImageBudget = uint64_t(512) << 20;
constexpr unsigned kMaxPreviewRun = 4095;

void fail(const char* what, const QString& path)
{
    std::printf("KmtConverter: %s (%s)\n", what, path.toUtf8().constData());
    std::fflush(stdout);
}

// An image buffer left unwritten when made: its pages are taken only as the
// expansion writes them, so a block that fails early costs little of it.
struct ImageBuffer {
    std::unique_ptr<unsigned char[]> bytes;
    size_t size = 0;

    unsigned char* take(size_t n)
    {
        if (size < n) {
            bytes.reset();
            bytes.reset(new unsigned char[n]);
            size = n;
        }
        return bytes.get();
    }
};

// The layer runs of n pixels; n is a size, as a layer of the reader's bound
// holds 2^31 pixels, one more than an int counts.
void appendRuns(std::vector<std::pair<unsigned, unsigned char>>& out, const unsigned char* p, size_t n)
{
    out.clear();
    if (!p)
        return;
    size_t start = 0;
    while (start < n) {
        const int v = p[start];
        size_t k = start + 1;
        for (;;) {
            // Pixels equal to the run's value, eight at a time.
            uint64_t pattern = 0x0101010101010101ull * uint64_t(v);
            while (k + 8 <= n) {
                uint64_t word;
                std::memcpy(&word, p + k, 8);
                if (word != pattern)
                    break;
                k += 8;
            }
            if (k >= n)
                break;
            const int q = p[k];
            // 0 and 255 join only their own value; grey joins within 4.
            if (q == v || (q != 0 && q != 255 && std::abs(q - v) <= 4))
                ++k;
            else
                break;
        }
        const unsigned length = unsigned(k - start);
        const unsigned char value =
            static_cast<unsigned char>((v >> 1) | (length > 1 ? 0x80 : 0x00));
        out.emplace_back(length, value);
        start = k;
    }
}

// One worker's layer: the expanded jxs image (its rows then closed up to the
// image width in place), the second block's image when there is one, and the
// runs.
struct LayerSlot {
    std::vector<unsigned char> first, second; // block bytes, read on the caller's thread
    ImageBuffer imageBuffer, extraBuffer;
    std::vector<std::pair<unsigned, unsigned char>> runs;
    bool ok = false;

    void process(uint32_t width, uint32_t height, size_t stride)
    {
        ok = false;
        try {
            const size_t n = stride * height;
            const size_t pixels = size_t(width) * height;
            // A layer without an image block is an empty (black) layer: one
            // run, as the coder gives for an all-black image.
            if (first.empty() && second.empty()) {
                runs.assign(1, {unsigned(pixels), static_cast<unsigned char>(pixels > 1 ? 0x80 : 0x00)});
                ok = true;
                return;
            }
            // A block that cannot fill the image fails before it is allocated.
            if ((!first.empty() && !JxsInput::blockCanFill(first, n))
                || (!second.empty() && !JxsInput::blockCanFill(second, n)))
                return;
            // Every byte is written by a successful expansion.
            unsigned char* image = imageBuffer.take(n);
            // With only a second block, its image is the layer (black under it).
            const std::vector<unsigned char>& block = first.empty() ? second : first;
            if (!qvmesh::JxsParser::uncompressData(image, n, block.data(), block.size()))
                return;
            if (!first.empty() && !second.empty()) {
                unsigned char* extra = extraBuffer.take(n);
                if (!qvmesh::JxsParser::uncompressData(extra, n, second.data(), second.size()))
                    return;
                for (size_t k = 0; k < n; ++k)
                    image[k] = std::max(image[k], extra[k]);
            }
            // Rows without their padding, closed up in order: no row lands on
            // one still to move.
            if (stride != width)
                for (uint32_t y = 1; y < height; ++y)
                    std::memmove(image + size_t(y) * width, image + size_t(y) * stride, width);
            appendRuns(runs, image, pixels);
            ok = true;
        } catch (const std::exception&) {
            // Out of memory: the layer fails below.
        }
    }
};

// Slots for the layers in flight: at most one a worker, at most the images
// that fit the budget (each slot holds one image, two with second blocks),
// at least one.
size_t slotsFor(int workers, uint64_t imageBytes, bool secondBlocks)
{
    const uint64_t perSlot = std::max<uint64_t>(1, imageBytes * (secondBlocks ? 2 : 1));
    const uint64_t byMemory = std::max<uint64_t>(1, kLayerImageBudget / perSlot);
    return size_t(std::min<uint64_t>(uint64_t(std::max(workers, 1)), byMemory));
}

} // namespace

KmtConverter::KmtConverter(Engine* engine, ProgressCallback cb, void* user, int from, int to)
    : m_engine(engine), m_callback(cb), m_user(user), m_from(from), m_to(to)
{
}

uint16_t KmtConverter::transformPixel(unsigned argb)
{
    return uint16_t(((argb >> 3) & 0x1F) | ((argb >> 5) & 0x7C0) | ((argb >> 8) & 0xF800));
}

float KmtConverter::calcTime(const DlpPrintParam& param) { return JxgConverter::calcJxgTime(param); }

float KmtConverter::layerExposure(const VANTORIX::FileHead& head, uint32_t i)
{
    const uint64_t bottom = head.bottomLayerCount;
    // A negative transition count from a damaged file counts as none.
    const uint64_t transition = uint64_t(std::max<int>(head.transitionLayerCount, 0));
    const float eb = head.bottomExposureTime, en = head.normalExposureTime;
    if (i < bottom)
        return eb;
    if (i < bottom + transition)
        return eb + float(uint64_t(i) + 1 - bottom) * ((en - eb) / float(transition + 1));
    return en;
}

void KmtConverter::makeHeader(VANTORIX::FileHead& h, const qvmesh::JxsGeneralData& g)
{
    h.machineSizeX = g.sizeX();
    h.machineSizeY = g.sizeY();
    h.machineSizeZ = g.sizeZ();
    h.layerHeight = g.layerHeight();
    h.normalExposureTime = float(g.normalExposure100()) * 0.01f;
    h.bottomExposureTime = float(g.bottomExposure100()) * 0.01f;
    h.bottomLiftHeight = 5.0f;
    h.bottomLiftSpeed = 65.0f;
    h.normalLiftHeight = 5.0f;
    h.normalLiftSpeed = 65.0f;
    h.normalDropSpeed = 150.0f;
    h.volume = h.weight = h.price = 0.0f;
    h.normalLightOffTime = h.bottomLightOffTime = 0.0f;
    h.normalPWM = 255;
    h.bottomPWM = 255;
    h.bottomLiftHeight2 = h.bottomLiftSpeed2 = h.normalLiftHeight2 = h.normalLiftSpeed2 = 0.0f;
    h.normalDropHeight2 = h.normalDropSpeed2 = 0.0f;
    h.bottomDropSpeed = 150.0f;
    h.bottomDropSpeed2 = 0.0f;
    h.restTimeReserved = h.restTimeBeforeLift = h.restTimeAfterRetract = h.restTimeAfterLift = 0.0f;
    h.transitionLayerCount = int16_t(uint16_t(g.transitionLayerCount() & 0xFFFF));
    h.bottomLayerCount = g.bottomLayerCount();
    h.resolutionX = g.imageWidth();
    h.resolutionY = g.imageHeight();
    h.totalLayerCount = g.layerCount();
    h.printTime = 0;
    h.projectType = false;
    h.text.clear();
}

void KmtConverter::compre(std::vector<std::pair<unsigned, unsigned char>>& out,
                          const unsigned char* p, int count)
{
    appendRuns(out, p, count < 1 ? 0 : size_t(count));
}

void KmtConverter::compreForPrevImage(std::vector<std::pair<unsigned, unsigned>>& out,
                                      const unsigned* argb, int count)
{
    out.clear();
    if (!argb || count < 1)
        return;
    for (int i = 0; i < count;) {
        int j = i + 1;
        while (j < count && argb[j] == argb[i] && j - i < int(kMaxPreviewRun))
            ++j;
        out.emplace_back(unsigned(j - i), transformPixel(argb[i]));
        i = j;
    }
}

void KmtConverter::compreForPrevImage(std::vector<std::pair<unsigned, unsigned>>& out,
                                      const QImage& image)
{
    out.clear();
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<uint16_t> px;
    px.reserve(size_t(img.width()) * size_t(img.height()));
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const unsigned*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            px.push_back(transformPixel(row[x]));
    }
    const size_t n = px.size();
    for (size_t i = 0; i < n;) {
        if (i + 2 < n && px[i + 1] == px[i] && px[i + 2] == px[i]) {
            size_t j = i + 3;
            while (j < n && px[j] == px[i] && j - i < kMaxPreviewRun)
                ++j;
            out.emplace_back(unsigned(j - i - 1), px[i]); // k stands for k + 1 pixels
            i = j;
        } else {
            out.emplace_back(1u, px[i]);
            ++i;
        }
    }
}

bool KmtConverter::convertImageData(VANTORIX::PrevImageData& image,
                                    const std::vector<unsigned char>& png)
{
    if (png.empty() || png.size() > size_t(INT32_MAX))
        return false;
    QImage picture;
    if (!picture.loadFromData(png.data(), int(png.size()), "PNG") || picture.isNull())
        return false;
    image.width = uint32_t(picture.width());
    image.height = uint32_t(picture.height());
    compreForPrevImage(image.runs, picture);
    return true;
}

int KmtConverter::convertToKmt(const QString& path, const SliceProfile& profile,
                               const QString& jxsPath)
{
    VANTORIX::KmtSDKFormatWriter writer;
    return convertToKmt(writer, path, profile, jxsPath);
}

int KmtConverter::convertToKmt(VANTORIX::KmtSDKFormatBase& writer, const QString& path,
                               const SliceProfile& profile, const QString& jxsPath)
{
    if (!jxsPath.endsWith(QLatin1String(".jxs"), Qt::CaseInsensitive))
        return -1;
    JxsInput in;
    if (!in.open(jxsPath)) {
        std::printf("JxsParser: Fail To Open File (%s)\n", jxsPath.toUtf8().constData());
        std::fflush(stdout);
        return -1;
    }
    // Everything of the jxs that sizes or places something is checked first.
    if (!in.readLayout()) {
        fail(in.error(), jxsPath);
        return -1;
    }
    const qvmesh::JxsGeneralData& general = in.general();
    const uint32_t width = general.imageWidth(), height = general.imageHeight();
    const size_t stride = (size_t(width) + 3) / 4 * 4; // jxs rows are padded to 4 bytes

    if (!writer.open(path.toLocal8Bit().toStdString())) {
        fail("cannot create the kmt file", path);
        return -1;
    }
    VANTORIX::FileHead head;
    makeHeader(head, general);
    if (profile.config.poly2img.flipXy)
        std::swap(head.machineSizeX, head.machineSizeY);
    if (!writer.pretreatment(head)) {
        fail("header refused", path);
        return -1;
    }

    std::vector<VANTORIX::PrevImageData> previews;
    for (int t : {1, 0}) { // the normal-size picture first, then the small one
        std::vector<unsigned char> png;
        if (!in.readThumbnail(t, png)) {
            fail(in.error(), jxsPath);
            return -1;
        }
        VANTORIX::PrevImageData image;
        if (convertImageData(image, png))
            previews.push_back(std::move(image));
    }
    if (!previews.empty() && !writer.preview(previews)) {
        fail("preview refused", path);
        return -1;
    }

    // The caller reads and writes; a worker for each slot expands meanwhile.
    const int threads = taskpool::threadCount();
    const size_t slotCount = slotsFor(std::min(threads, kMaxWorkers), in.imageBytes(), in.hasSecondBlocks());
    std::vector<LayerSlot> layerSlots(slotCount);
    taskpool::TaskPool pool(std::min(threads, int(slotCount) + 1));
    const uint32_t total = general.layerCount();

    // Hands layer i to the writer once its worker is done.
    auto writeLayer = [&](uint32_t i) -> bool {
        LayerSlot& s = layerSlots[i % slotCount];
        if (!s.ok) {
            std::printf("KmtConverter: layer %u of %s does not expand\n", i,
                        jxsPath.toUtf8().constData());
            return false;
        }
        VANTORIX::LayerData layer(i);
        layer.currZ = float(i + 1) * head.layerHeight;
        layer.exposureTime = layerExposure(head, i);
        layer.lightOffTime = 0.0f;
        layer.liftHeight = 5.0f;
        layer.liftSpeed = 65.0f;
        layer.liftHeight2 = layer.liftSpeed2 = 0.0f;
        layer.dropSpeed = 150.0f;
        layer.dropHeight2 = layer.dropSpeed2 = 0.0f;
        layer.restTimeBeforeLift = layer.restTimeAfterLift = layer.restTimeAfterRetract = 0.0f;
        layer.pwm = 255.0f;
        layer.runs.swap(s.runs);
        const bool ok = writer.sliceLayer(layer);
        layer.runs.swap(s.runs); // the slot keeps its storage for the next layer
        if (!ok)
            std::printf("KmtConverter: layer %u refused by the writer\n", i);
        return ok;
    };

    bool ok = true;
    auto read = [&](size_t layer) {
        LayerSlot& s = layerSlots[layer % slotCount];
        if (in.readLayerBlocks(uint32_t(layer), s.first, s.second))
            return true;
        fail(in.error(), jxsPath);
        ok = false;
        return false;
    };
    auto expand = [&](size_t layer, unsigned) { layerSlots[layer % slotCount].process(width, height, stride); };
    auto write = [&](size_t layer) {
        ok = writeLayer(uint32_t(layer));
        return ok;
    };
    pool.pipeline(total, slotCount, read, expand, write);
    in.close();
    std::fflush(stdout);
    if (!ok)
        return -1;
    if (!writer.postProcess()) {
        fail("the kmt file could not be completed", path);
        return -1;
    }
    return 0;
}

} // namespace engine
