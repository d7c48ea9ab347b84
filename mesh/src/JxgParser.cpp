#include "qvmesh/JxgParser.h"

#include <cstdio>
#include <cstring>

#include "qvmesh/base/JxgConstants.h"
#include "qvmesh/base/Maths.h"

namespace qvmesh {

namespace {

uint32_t le32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void put32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

float f32(uint32_t u)
{
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

uint32_t u32(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

bool fits(uint64_t offset, uint64_t size, uint64_t total) { return offset <= total && size <= total - offset; }

// Visits the header's 54 words in file order.
template <class H, class F>
void forEachWord(H& h, F&& f)
{
    f(h.signature); f(h.version); f(h.layerCount); f(h.bottomLayerCount); f(h.one);
    f(h.bottomLayerCount2); f(h.imageWidth); f(h.imageHeight); f(h.layerThickness);
    f(h.normalExposure); f(h.bottomExposure); f(h.largePreviewOffset); f(h.smallPreviewOffset);
    f(h.layerTableOffset); f(h.printTime); f(h.imagesPerLayer); f(h.pwm);
    for (auto& w : h.reserved68) f(w);
    f(h.platformWidth); f(h.platformHeight); f(h.profileValue); f(h.scramblerKey); f(h.greyMode);
    f(h.scramblerArg);
    for (auto& w : h.reserved104) f(w);
    f(h.textOffset); f(h.textLength);
    for (auto& w : h.reserved124) f(w);
    for (auto& w : h.motion) f(w);
    for (auto& w : h.reserved156) f(w);
}

bool readAt(std::fstream& fs, uint64_t offset, uint64_t size, void* out)
{
    fs.clear();
    fs.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
    fs.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
    return static_cast<uint64_t>(fs.gcount()) == size;
}

} // namespace

void JxgHeader::decode(const unsigned char* p)
{
    forEachWord(*this, [&p](auto& field) {
        const uint32_t u = le32(p);
        p += 4;
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>)
            field = f32(u);
        else
            field = u;
    });
}

void JxgHeader::encode(unsigned char* p) const
{
    forEachWord(*const_cast<JxgHeader*>(this), [&p](auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>)
            put32(p, u32(field));
        else
            put32(p, field);
        p += 4;
    });
}

bool JxgParser::openStream(std::fstream& fs, const std::string& path, bool write)
{
    fs.open(path, write ? (std::ios::out | std::ios::binary | std::ios::trunc) : (std::ios::in | std::ios::binary));
    return fs.is_open();
}

void JxgParser::closeStream(std::fstream& fs)
{
    if (fs.is_open())
        fs.close();
}

int JxgParser::loadJxg(const std::string& path, JxgData& data)
{
    if (path.empty())
        return -1;
    std::fstream fs;
    if (!openStream(fs, path, false))
        return -1;
    const int rc = parseJxg(fs, data);
    closeStream(fs);
    return rc;
}

int JxgParser::parseJxg(std::fstream& fs, JxgData& data)
{
    fs.seekg(0, std::ios::end);
    const std::streamoff end = fs.tellg();
    const uint64_t fileSize = end > 0 ? static_cast<uint64_t>(end) : 0;

    unsigned char raw[JxgHeader::kSize] = {};
    if (!readAt(fs, 0, sizeof raw, raw))
        return -1;
    data.header = JxgHeader();
    data.header.decode(raw);
    const JxgHeader& h = data.header;

    if (h.textLength > 0) {
        if (!fits(h.textOffset, h.textLength, fileSize))
            return -1;
        data.text.assign(size_t(h.textLength) + 1, '\0');
        if (!readAt(fs, h.textOffset, h.textLength, &data.text[0]))
            return -1;
    }

    unsigned char head[jxg::kPreviewHeadSize];
    if (!readAt(fs, h.largePreviewOffset, sizeof head, head))
        return -1;
    data.previewWidth = le32(head);
    data.previewHeight = le32(head + 4);
    const uint32_t previewOffset = le32(head + 8), previewBytes = le32(head + 12);
    if (!fits(previewOffset, previewBytes, fileSize))
        return -1;
    data.previewPixels.assign(previewBytes / 2, 0);
    std::vector<unsigned char> pix(previewBytes / 2 * 2);
    if (!readAt(fs, previewOffset, pix.size(), pix.data()))
        return -1;
    for (size_t i = 0; i < data.previewPixels.size(); ++i)
        data.previewPixels[i] = static_cast<uint16_t>(pix[2 * i] | pix[2 * i + 1] << 8);

    const uint32_t entries = h.layerCount * h.imagesPerLayer;  // 32-bit product, as stored
    data.layers.clear();
    if (entries < 1)
        return 0;
    const uint64_t tableSize = uint64_t(entries) * jxg::kLayerEntrySize;
    if (!fits(h.layerTableOffset, tableSize, fileSize))
        return -1;
    std::vector<unsigned char> table(static_cast<size_t>(tableSize));
    if (!readAt(fs, h.layerTableOffset, tableSize, table.data()))
        return -1;
    // The layers' data are stored one after another, so together they fit
    // in the file; checked before anything is sized by them.
    uint64_t total = 0;
    for (uint32_t i = 0; i < entries; ++i) {
        total += le32(table.data() + size_t(i) * jxg::kLayerEntrySize + 16);
        if (total > fileSize) {
            std::printf("jxg read fail\n");
            return -1;
        }
    }
    data.layers.resize(entries);
    for (uint32_t i = 0; i < entries; ++i) {
        const unsigned char* e = table.data() + size_t(i) * jxg::kLayerEntrySize;
        JxgLayer& layer = data.layers[i];
        layer.z = f32(le32(e));
        layer.exposureTime = f32(le32(e + 4));
        layer.word3 = le32(e + 8);
        const uint64_t offset = uint64_t(le32(e + 20)) << 32 | le32(e + 12);
        const uint32_t length = le32(e + 16);
        const uint64_t padded = (uint64_t(length) + 3) / 4 * 4;
        // The padding of the last layer may be missing at the very end of the file.
        if (!fits(offset, length, fileSize) || padded > 0x7FFFFFFF) {
            std::printf("jxg read fail\n");
            return -1;
        }
        layer.data.assign(static_cast<size_t>(padded), 0);
        fs.clear();
        fs.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
        fs.read(reinterpret_cast<char*>(layer.data.data()), static_cast<std::streamsize>(padded));
        if (static_cast<uint64_t>(fs.gcount()) < length) {
            std::printf("jxg read fail\n");
            return -1;
        }
        Math::encrypteDecrypteData(layer.data.data(), static_cast<int>(padded), h.scramblerKey,
                                   static_cast<int>(i), static_cast<int>(h.scramblerArg));
        layer.data.resize(length);
    }
    return 0;
}

int JxgParser::saveJxg(const std::string& /*path*/, const JxgData& /*data*/) { return -1; }

int JxgParser::writeJxg(std::fstream& /*fs*/, const JxgData& /*data*/) { return -1; }

} // namespace qvmesh
