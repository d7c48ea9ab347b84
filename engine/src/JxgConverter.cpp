/*
 * Turns the engine's SVG slice file into a binary print file: header, two previews, a layer table
 * and the scrambled layer images. convertToJxg runs the whole job: it reads the print parameters,
 * writes the front part with a zeroed table, then sends the layers through a pipeline that parses,
 * draws and codes, and writes. Several layers may be drawn at once in a small ring of reused
 * slots, but parsing and writing must keep layer order, because the parser is a stream and the
 * table and data positions advance with each written layer.
 */
#include "engine/JxgConverter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

#include "JxgLayerEncoder.h"
#include "engine/Engine.h"
#include "engine/SvgParser.h"
#include "engine/Utils.h"
#include "qvmesh/JxgParser.h"
#include "qvmesh/base/JxgConstants.h"
#include "qvmesh/base/Maths.h"
#include "taskpool/TaskPool.h"

namespace engine {

namespace {

constexpr unsigned kSvgWindow = 4048;
// The scrambler's second argument; any constant, a reader takes it from the header.
constexpr uint32_t kScramblerArg = 0x1F83D9ABu;
// Bounds on outside input: layer count from the SVG, image size from the profile.
constexpr uint32_t kMaxLayers = 1u << 20;
// Also keeps pixel counts within int, which convertImageData casts to: 2^28 is 268435456.
constexpr int64_t kMaxPixels = int64_t(1) << 28;
// Layers between parsing and writing at most (each slot holds a full image).
constexpr int kMaxWorkers = 4;

// Low byte first whatever the host's byte order: 0x11223344 is stored as 44 33 22 11.
void putU32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Stores the float's bit pattern; memcpy gets at it without breaking the aliasing rules.
void putF32(unsigned char* p, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    putU32(p, v);
}

// A short write counts as a failure, just like an error return. Size 0 succeeds, which an absent
// preview relies on.
bool writeAll(QFile& file, const void* data, qint64 size)
{
    return file.write(static_cast<const char*>(data), size) == size;
}

void encodeHead(unsigned char* p, const JxgImageHeader& h)
{
    // Four fields fill the first 16 bytes; whatever follows them in the head stays zero.
    std::memset(p, 0, qvmesh::jxg::kPreviewHeadSize);
    putU32(p, h.width);
    putU32(p + 4, h.height);
    putU32(p + 8, h.offset);
    putU32(p + 12, h.length);
}

// One worker's layer: its image, the packed pixels and the coded bytes.
struct LayerSlot {
    QImage image;
    std::vector<uint8_t> packed;
    // Grows but never shrinks, so it is reused from layer to layer and can hold old bytes past the
    // current length.
    std::vector<uint8_t> coded;
    long length = 0;   // coded length before padding
    size_t padded = 0; // bytes to write
    bool drawn = false;
    bool coded_ok = false;

    // Runs on a pool worker and touches nothing but its own slot. Failures are not returned: they
    // stay in the two flags, and writeLayer reports them when the layer's turn to be written
    // comes.
    void process(const std::string& svg, int index, bool flip, float sx, float sy)
    {
        // Cleared first, so a failure here cannot pass for the success of the slot's previous
        // layer.
        drawn = coded_ok = false;
        try {
            drawn = JxgConverter::drawSvg(image, svg, flip, sx, sy);
            if (!drawn)
                return;
            const int w = image.width(), h = image.height();
            const uint8_t* pixels = image.constBits();
            // Rows are coded tightly: a stored row may carry padding bytes.
            if (image.bytesPerLine() != w) {
                // Qt aligns image rows to 4 bytes: a width of 10 gives rows of 12, and the 2 extra
                // bytes must not be coded as pixels.
                packed.resize(size_t(w) * size_t(h));
                for (int y = 0; y < h; ++y)
                    std::memcpy(packed.data() + size_t(y) * size_t(w), image.constScanLine(y),
                                size_t(w));
                pixels = packed.data();
            }
            const size_t bound = jxgEncodeBound(size_t(w) * size_t(h));
            if (coded.size() < bound)
                coded.resize(bound);
            length = encodeJxgLayer(pixels, w, h, coded.data(), coded.size());
            if (length < 0)
                return;
            // Rounded up to a multiple of 4: a length of 10 gives 12. The added bytes are zeroed
            // because the buffer may still hold an earlier layer, and they are scrambled along
            // with the rest.
            padded = (size_t(length) + 3) / 4 * 4;
            std::fill(coded.begin() + length, coded.begin() + long(padded), uint8_t(0));
            // The layer index goes into the scrambling, so the bytes of one layer cannot be moved
            // to another index.
            qvmesh::Math::encrypteDecrypteData(coded.data(), int(padded),
                                               qvmesh::jxg::kScramblerKey, index,
                                               int(kScramblerArg));
            coded_ok = true;
        } catch (const std::exception&) {
            // Out of memory and the like: the layer fails below.
        }
    }
};

} // namespace

JxgConverter::JxgConverter(Engine* engine, ProgressCallback cb, void* user, int from, int to)
    : m_engine(engine), m_callback(cb), m_user(user), m_from(from), m_to(to)
{
}

// Total of the layers' exposures plus one equal motion share per layer. With layerHeight 0.05 that
// share is (0.033 + 0.0769) * 60 + 1.5, about 8.1. The 5, the 150 and 1/13 (5/65) match the motion
// values written by makeJxgHeader, so keep the two in step.
float JxgConverter::calcJxgTime(const DlpPrintParam& param)
{
    if (param.layerCount == 0)
        return 0.0f;
    // 0.07692308 is 1/13 in single precision.
    const float motion = ((5.0f - param.layerHeight) / 150.0f + 0.07692308f) * 60.0f + 1.5f;
    float sum = 0.0f;
    for (uint32_t i = 0; i < param.layerCount; ++i) {
        sum += param.layerExposure(i);
        sum += motion;
    }
    return sum;
}

// Fills all but the preview and table offsets, which convertToJxg sets once the preview sizes are
// known.
void JxgConverter::makeJxgHeader(qvmesh::JxgHeader& h, const SliceProfile& profile,
                                 const DlpPrintParam& param)
{
    const auto& img = profile.config.poly2img;
    // With flipXy, width and height change places in both pixels and platform size. The layer
    // images take their size from these header fields, so they follow the swap.
    const bool flip = img.flipXy;
    h.signature = qvmesh::jxg::kSignature;
    h.version = qvmesh::jxg::kFormatVersion;
    h.layerCount = param.layerCount;
    h.bottomLayerCount = param.attachLayer;
    h.one = 1;
    h.bottomLayerCount2 = param.attachLayer;
    h.imageWidth = uint32_t(flip ? img.pixelY : img.pixelX);
    h.imageHeight = uint32_t(flip ? img.pixelX : img.pixelY);
    h.layerThickness = param.layerHeight;
    h.normalExposure = param.baseTime;
    h.bottomExposure = param.attachTime;
    // The fraction is cut off, not rounded.
    h.printTime = uint32_t(int32_t(calcJxgTime(param)));
    h.imagesPerLayer = 1;
    h.pwm = 255u | (255u << 16); // two u16 fields of 255
    std::fill(std::begin(h.reserved68), std::end(h.reserved68), 0u);
    h.platformWidth = flip ? img.sizeY : img.sizeX;
    h.platformHeight = flip ? img.sizeX : img.sizeY;
    // The field receives the float's bits, not its value converted to an integer.
    std::memcpy(&h.profileValue, &profile.buildSizeZ, 4); // build height, f32
    h.scramblerKey = qvmesh::jxg::kScramblerKey;
    h.greyMode = 1;
    h.scramblerArg = kScramblerArg;
    std::fill(std::begin(h.reserved104), std::end(h.reserved104), 0u);
    h.textOffset = 0;
    h.textLength = 0;
    std::fill(std::begin(h.reserved124), std::end(h.reserved124), 0u);
    const float motion[5] = {5.0f, 65.0f, 5.0f, 65.0f, 150.0f};
    std::copy(motion, motion + 5, h.motion);
    std::fill(std::begin(h.reserved156), std::end(h.reserved156), 0u);
}

// A path that is empty, does not load, or gives an image of the wrong depth or size is no error:
// head stays zero and out stays empty, and the print file then carries just an empty preview head.
void JxgConverter::convertImageData(std::vector<uint16_t>& out, JxgImageHeader& head,
                                    const QString& imagePath, unsigned blockOffset)
{
    head = JxgImageHeader();
    out.clear();
    if (imagePath.isEmpty())
        return;
    const QImage image(imagePath);
    // Rows of 32-bit pixels have no padding, so the whole image can be read below as one run of
    // count pixels.
    if (image.isNull() || image.depth() != 32)
        return;
    const int64_t count = int64_t(image.width()) * image.height();
    if (count < 1 || count > kMaxPixels)
        return;
    // Room for one word per pixel; the converter reports how many words it used and the vector is
    // then cut to that.
    out.resize(size_t(count));
    int words = 0;
    qvmesh::Math::convertRGB888ToJxg(out.data(), words,
                                     reinterpret_cast<const unsigned int*>(image.constBits()),
                                     int(count));
    out.resize(size_t(words));
    head.width = uint32_t(image.width());
    head.height = uint32_t(image.height());
    // The pixel data follows directly after its own head, and the length is in bytes, two per
    // word.
    head.offset = blockOffset + qvmesh::jxg::kPreviewHeadSize;
    head.length = uint32_t(words) * 2;
}

// The target must already be allocated; its size decides the centre of the drawing. Returns false,
// with a message, when the text is not a valid SVG document.
bool JxgConverter::drawSvg(QImage& target, const std::string& svg, bool flip, float scaleX,
                           float scaleY)
{
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    if (!renderer.isValid()) {
        std::printf("Can't load svg bytes: %s\n", svg.c_str());
        std::fflush(stdout);
        return false;
    }
    // The slot's image still shows an earlier layer.
    target.fill(0);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Painter steps act on the drawing in reverse order: it is turned, then scaled, then moved so
    // that its origin lies at the image centre. The scales therefore belong to the image's axes,
    // not the document's.
    painter.translate(target.width() / 2, target.height() / 2);
    painter.scale(double(scaleX), double(scaleY));
    if (flip)
        painter.rotate(90.0);
    // Drawn into its own view box: document units stay millimetres.
    renderer.render(&painter, renderer.viewBoxF());
    painter.end();
    return true;
}

// Returns 0 when done, 1 when stopped by the engine and 2 on failure. An SVG file that does not
// open makes the parser throw std::runtime_error instead.
int JxgConverter::convertToJxg(const QString& path, const SliceProfile& profile,
                               const QString& svgPath, const QString& smallThumb,
                               const QString& normalThumb)
{
    QFile file(path);
    // Unbuffered: the file library's buffer loses a short last write (a
    // file-size limit) and reports success; unbuffered, writeAll sees it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        std::printf("jxg: cannot create %s\n", path.toUtf8().constData());
        std::fflush(stdout);
        return 2;
    }
    SvgParser parser(svgPath.toUtf8().toStdString(), kSvgWindow);
    // Without print parameters there is nothing to write: not an empty file.
    if (parser.printParamResult() != 0) {
        std::printf("jxg: no print parameters in %s\n", svgPath.toUtf8().constData());
        std::fflush(stdout);
        return 2;
    }
    const DlpPrintParam param = parser.m_printParam;
    const auto& img = profile.config.poly2img;
    // Multiplied in 64 bits so the size check itself cannot overflow. sizeX is a divisor further
    // down, and the negated comparison also rejects NaN.
    if (param.layerCount > kMaxLayers || img.pixelX < 1 || img.pixelY < 1 ||
        int64_t(img.pixelX) * img.pixelY > kMaxPixels || !(img.sizeX > 0.0f)) {
        std::printf("jxg: layer count %u or image %d x %d out of range\n", param.layerCount,
                    img.pixelX, img.pixelY);
        std::fflush(stdout);
        return 2;
    }

    qvmesh::JxgHeader header;
    makeJxgHeader(header, profile, param);
    std::vector<uint16_t> smallPixels, normalPixels;
    JxgImageHeader smallHead, normalHead;
    // Each offset builds on the one before, so the small preview must be converted before the
    // normal one. A small preview of 1000 bytes puts normalOffset at smallOffset +
    // kPreviewHeadSize + 1000.
    const uint32_t smallOffset = qvmesh::jxg::kHeaderSize;
    convertImageData(smallPixels, smallHead, smallThumb, smallOffset);
    const uint32_t normalOffset = smallOffset + qvmesh::jxg::kPreviewHeadSize + smallHead.length;
    convertImageData(normalPixels, normalHead, normalThumb, normalOffset);
    const uint32_t tableOffset = normalOffset + qvmesh::jxg::kPreviewHeadSize + normalHead.length;
    header.smallPreviewOffset = smallOffset;
    header.largePreviewOffset = normalOffset;
    header.layerTableOffset = tableOffset;

    unsigned char raw[qvmesh::jxg::kHeaderSize];
    header.encode(raw);
    unsigned char smallRaw[qvmesh::jxg::kPreviewHeadSize], normalRaw[qvmesh::jxg::kPreviewHeadSize];
    encodeHead(smallRaw, smallHead);
    encodeHead(normalRaw, normalHead);
    bool ok = writeAll(file, raw, sizeof raw) && writeAll(file, smallRaw, sizeof smallRaw) &&
              writeAll(file, smallPixels.data(), qint64(smallHead.length)) &&
              writeAll(file, normalRaw, sizeof normalRaw) &&
              writeAll(file, normalPixels.data(), qint64(normalHead.length));
    // The layer table, zero for now; each entry is filled when its layer is written.
    const std::vector<char> zeros(64 * 1024, 0);
    // Written in pieces of at most 64 KiB. Reserving the table now fixes where the layer data
    // begins.
    for (qint64 left = qint64(param.layerCount) * qvmesh::jxg::kLayerEntrySize; ok && left > 0;) {
        const qint64 n = std::min<qint64>(left, qint64(zeros.size()));
        ok = writeAll(file, zeros.data(), n);
        left -= n;
    }
    if (!ok) {
        std::printf("jxg: write error in %s\n", path.toUtf8().constData());
        std::fflush(stdout);
        return 2;
    }

    // Pixels per millimetre from the X values for both axes (square pixels).
    const float k = float(img.pixelX) / img.sizeX;
    // The turned drawing has its y along the image's x, so the adjust values change places too. An
    // adjust value of 100 is neutral: 3840 pixels over 192 mm with adjustX 100 gives sx = 20.
    const float ax = img.flipXy ? img.adjustY : img.adjustX;
    const float ay = img.flipXy ? img.adjustX : img.adjustY;
    const float sx = ax * k * 0.01f, sy = ay * k * 0.01f;
    const bool flip = img.flipXy;

    // The caller parses and writes; up to kMaxWorkers layers are drawn meanwhile.
    const int threads = std::min(taskpool::threadCount(), kMaxWorkers + 1);
    // With 8 threads on offer, threads is 5 and workers 4; with 1, both are 1.
    const int workers = std::clamp(threads, 1, kMaxWorkers);
    const size_t slotCount = size_t(workers);
    std::vector<LayerSlot> layerSlots(slotCount);
    for (LayerSlot& s : layerSlots) {
        // Allocated before any drawing, so a lack of memory shows up here and not in the middle of
        // the layers.
        s.image = QImage(int(header.imageWidth), int(header.imageHeight),
                         QImage::Format_Grayscale8);
        if (s.image.isNull()) {
            std::printf("jxg: out of memory for a %u x %u layer\n", header.imageWidth,
                        header.imageHeight);
            std::fflush(stdout);
            return 2;
        }
    }
    taskpool::TaskPool pool(threads);

    const float step = 100.0f / float(param.layerCount ? param.layerCount : 1);
    float accumulated = 0.0f;
    // One report at most per layer. With 400 layers step is 0.25: layer index 4 brings accumulated
    // to 1.25, which passes 1 and reports 2.
    int reported = 1;
    uint64_t tablePos = tableOffset;
    uint64_t dataPos = tablePos + uint64_t(param.layerCount) * qvmesh::jxg::kLayerEntrySize;

    // Writes layer i from its slot; false (and the message) when it failed.
    auto writeLayer = [&](uint32_t i) -> bool {
        // Layers i and i + workers share a slot, so layer i must be written before the later one
        // is drawn. The pipeline gets slotCount as its limit for this.
        LayerSlot& s = layerSlots[i % uint32_t(workers)];
        if (!s.drawn) {
            std::printf("layer index (%u) draw svg error.\n", i);
            return false;
        }
        if (!s.coded_ok) {
            std::printf("layer index (%u) compress error.\n", i);
            return false;
        }
        unsigned char entry[qvmesh::jxg::kLayerEntrySize] = {};
        // Height of the layer's top: index 0 at layerHeight 0.05 gives 0.05.
        putF32(entry, float(i + 1) * param.layerHeight);
        putF32(entry + 4, param.layerExposure(i));
        putU32(entry + 8, header.reserved124[1]);
        // The 64-bit position is split, low half here and high half at byte 20: 0x100000010
        // becomes 0x10 and 1.
        putU32(entry + 12, uint32_t(dataPos & 0xFFFFFFFFu));
        // The length without padding, while dataPos advances by the padded size.
        putU32(entry + 16, uint32_t(s.length));
        putU32(entry + 20, uint32_t(dataPos >> 32));
        // Goes back to fill the table entry, then forward again to the end of the data.
        if (!file.seek(qint64(tablePos)) || !writeAll(file, entry, sizeof entry) ||
            !file.seek(qint64(dataPos))) {
            std::printf("qvconverter write error at layer %u\n", i);
            return false;
        }
        const qint64 written = file.write(reinterpret_cast<const char*>(s.coded.data()),
                                          qint64(s.padded));
        if (written != qint64(s.padded)) {
            std::printf("qvconverter write error, count(%zu), needed(%lld), datalen(%zu)\n",
                        s.padded, static_cast<long long>(written), s.coded.size());
            return false;
        }
        tablePos += qvmesh::jxg::kLayerEntrySize;
        dataPos += s.padded;
        accumulated += step;
        if (accumulated > float(reported)) {
            ++reported;
            Utils::calcPercent(reported, m_callback, m_user, m_from, m_to);
        }
        return true;
    };

    int result = 0;
    std::vector<std::string> docs(slotCount); // each slot's layer drawing
    // The stop flag is looked at once per layer, before parsing; layers already fed are not
    // interrupted by it.
    auto feed = [&](size_t layer) {
        const uint32_t i = uint32_t(layer);
        if (m_engine && m_engine->isTerminal()) {
            std::printf("terminal: layer index %u\n", i);
            result = 1;
            return false;
        }
        std::string svg = parser.nextLayer();
        // The SVG holds fewer layer groups than its print parameters promised.
        if (svg.empty()) {
            std::printf("layer index (%u) empty.\n", i);
            result = 2;
            return false;
        }
        docs[i % uint32_t(workers)] = std::move(svg);
        return true;
    };
    auto draw = [&](size_t layer, unsigned) {
        const size_t w = layer % slotCount;
        layerSlots[w].process(docs[w], int(layer), flip, sx, sy);
        // The swap frees the text's memory at once; clear() could keep the capacity.
        std::string().swap(docs[w]);
    };
    auto write = [&](size_t layer) {
        if (writeLayer(uint32_t(layer)))
            return true;
        result = 2;
        return false;
    };
    pool.pipeline(param.layerCount, slotCount, feed, draw, write); // nothing runs on after a failure
    file.close();
    // An error on closing turns a finished run into a failure, while a stop or an earlier failure
    // keeps its code.
    if (result == 0 && file.error() != QFileDevice::NoError)
        result = 2;
    // The layer messages above are not flushed one by one.
    std::fflush(stdout);
    return result;
}

} // namespace engine
