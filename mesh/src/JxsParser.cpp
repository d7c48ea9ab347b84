#include "qvmesh/JxsParser.h"

#include <zlib.h>

#include "binio/ByteReader.h"
#include "jxs/JxsLayout.h"
#include "jxs/JxsRle.h"

#include <climits>
#include <cstdio>
#include <cstring>



namespace qvmesh {

namespace {

constexpr size_t kThumbDirSize = jxs::thumbdir::kSize;
constexpr size_t kLayerEntrySize = jxs::entry::kSize;

uint32_t le32(const unsigned char* p) { return binio::ByteReader(p, 4).u32(); }

uint64_t le64(const unsigned char* p) { return binio::ByteReader(p, 8).u64(); }

bool fits(uint64_t offset, uint64_t size, uint64_t total) { return offset <= total && size <= total - offset; }

// The inflate buffer of the calling thread; grows to the largest layer seen.
std::vector<unsigned char>& threadBuffer()
{
    thread_local std::vector<unsigned char> buffer;
    return buffer;
}

} // namespace

uint16_t JxsGeneralData::u16At(size_t offset) const
{
    return offset + 2 <= kSize ? static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8) : 0;
}

uint32_t JxsGeneralData::u32At(size_t offset) const { return offset + 4 <= kSize ? le32(bytes + offset) : 0; }

float JxsGeneralData::f32At(size_t offset) const
{
    const uint32_t u = u32At(offset);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

bool JxsParser::readBlock(uint64_t offset, uint64_t size, unsigned char* out)
{
    if (!fits(offset, size, m_fileSize))
        return false;
    m_stream.clear();
    m_stream.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
    m_stream.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
    return static_cast<uint64_t>(m_stream.gcount()) == size;
}

int JxsParser::loadFile(std::shared_ptr<JxsData> data, const std::string& path)
{
    if (!data)
        return -1;
    m_stream.close();
    m_stream.clear();
    m_stream.open(path, std::ios::binary);
    if (!m_stream.is_open()) {
        std::printf("JxsParser: Fail To Open File (%s)\n", path.c_str());
        return -1;
    }
    m_stream.seekg(0, std::ios::end);
    const std::streamoff end = m_stream.tellg();
    m_fileSize = end > 0 ? static_cast<uint64_t>(end) : 0;

    JxsFileHead head;
    int rc = parseFileHeader(head);
    if (rc == 0)
        rc = parseThumbnail(data->smallThumbnail, data->normalThumbnail, head.thumbnailDirOffset);
    if (rc == 0)
        rc = parseGeneralData(data->generalData, head.generalDataOffset);
    if (rc == 0)
        rc = parseLayerData(data->layers, head.layerTableOffset, data->generalData.layerCount());
    m_stream.close();
    if (rc != 0)
        return -1;
    std::printf("JxsParser: loadFile success\n");
    return 0;
}

int JxsParser::parseFileHeader(JxsFileHead& head)
{
    unsigned char raw[JxsFileHead::kSize];
    if (!m_stream.is_open() || !readBlock(0, sizeof raw, raw)) {
        std::printf("JxsParser: Fail to parse file header\n");
        return -1;
    }
    const binio::ByteReader r(raw, sizeof raw);
    head.thumbnailDirOffset = r.u32At(jxs::head::kThumbDirOffset);
    head.generalDataOffset = r.u32At(jxs::head::kGeneralOffset);
    head.layerTableOffset = r.u32At(jxs::head::kLayerTableOffset);
    return 0;
}

int JxsParser::parseThumbnail(std::vector<unsigned char>& small, std::vector<unsigned char>& normal,
                              uint32_t dirOffset)
{
    unsigned char dir[kThumbDirSize];
    bool ok = m_stream.is_open() && readBlock(dirOffset, sizeof dir, dir);
    if (ok) {
        // Sizes are checked against the file before anything is allocated.
        const binio::ByteReader r(dir, sizeof dir);
        const uint32_t normalSize = r.u32At(jxs::thumbdir::kNormalSize);
        const uint32_t normalOffset = r.u32At(jxs::thumbdir::kNormalOffset);
        const uint32_t smallSize = r.u32At(jxs::thumbdir::kSmallSize);
        const uint32_t smallOffset = r.u32At(jxs::thumbdir::kSmallOffset);
        if (normalSize != 0) {
            ok = fits(normalOffset, normalSize, m_fileSize);
            if (ok) {
                normal.resize(normalSize);
                ok = readBlock(normalOffset, normalSize, normal.data());
            }
        }
        if (ok && smallSize != 0) {
            ok = fits(smallOffset, smallSize, m_fileSize);
            if (ok) {
                small.resize(smallSize);
                ok = readBlock(smallOffset, smallSize, small.data());
            }
        }
    }
    if (!ok) {
        std::printf("JxsParser: Fail to parse thumbnail\n");
        return -1;
    }
    return 0;
}

int JxsParser::parseGeneralData(JxsGeneralData& general, uint32_t offset)
{
    general = JxsGeneralData();
    if (!m_stream.is_open() || !readBlock(offset, JxsGeneralData::kSize, general.bytes)) {
        std::printf("JxsParser: Fail to parse general data\n");
        return -1;
    }
    return 0;
}

int JxsParser::parseLayerData(std::vector<JxsLayerData>& layers, uint32_t tableOffset, uint32_t count)
{
    auto failed = [] {
        std::printf("JxsParser: Fail to parse layer data\n");
        return -1;
    };
    if (!m_stream.is_open())
        return failed();
    const uint64_t tableSize = uint64_t(count) * kLayerEntrySize;
    if (!fits(tableOffset, tableSize, m_fileSize))
        return failed();
    std::vector<unsigned char> table(static_cast<size_t>(tableSize));
    if (!readBlock(tableOffset, tableSize, table.data()))
        return failed();
    // Check every entry before the layer list is sized. Each layer's blocks
    // are stored once, so together they fit in the file: entries pointing at
    // one large block many times would otherwise copy it for every layer.
    uint64_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* e = table.data() + size_t(i) * kLayerEntrySize;
        if ((le64(e + jxs::entry::kImageSize) != 0 && !fits(le64(e + jxs::entry::kImageOffset), le64(e + jxs::entry::kImageSize), m_fileSize)) ||
            (le64(e + jxs::entry::kSecondSize) != 0 && !fits(le64(e + jxs::entry::kSecondOffset), le64(e + jxs::entry::kSecondSize), m_fileSize)))
            return failed();
        total += le64(e + jxs::entry::kImageSize);  // each term is at most the file size: no overflow before the test
        if (total > m_fileSize)
            return failed();
        total += le64(e + jxs::entry::kSecondSize);
        if (total > m_fileSize)
            return failed();
    }
    layers.assign(count, JxsLayerData());
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* e = table.data() + size_t(i) * kLayerEntrySize;
        const uint64_t size1 = le64(e + jxs::entry::kImageSize), size2 = le64(e + jxs::entry::kSecondSize);
        if (size1 != 0) {
            layers[i].image.resize(static_cast<size_t>(size1));
            if (!readBlock(le64(e + jxs::entry::kImageOffset), size1, layers[i].image.data()))
                return failed();
        }
        if (size2 != 0) {
            layers[i].second.resize(static_cast<size_t>(size2));
            if (!readBlock(le64(e + jxs::entry::kSecondOffset), size2, layers[i].second.data()))
                return failed();
        }
    }
    return 0;
}

bool JxsParser::uncompressData(unsigned char* output, size_t outLen, const unsigned char* record,
                               size_t recordLen)
{
    if (!output || !record || recordLen < 4)
        return false;
    const uint64_t rleLen = le32(record);
    // Every pair writes at least one byte, so exact output needs at most
    // 2 x outLen bytes of pairs: a larger size is damage.
    if (rleLen > 2 * uint64_t(outLen) || recordLen - 4 > UINT_MAX)
        return false;
    // The pairs are inflated in chunks into the thread's buffer and expanded
    // as they come, so the buffer stays small and in cache.
    std::vector<unsigned char>& buffer = threadBuffer();
    constexpr size_t kChunk = 256 * 1024;
    if (buffer.size() < kChunk)
        buffer.resize(kChunk);

    z_stream zs{};
    zs.next_in = const_cast<Bytef*>(record + 4);
    zs.avail_in = static_cast<uInt>(recordLen - 4);
    if (inflateInit(&zs) != Z_OK)
        return false;
    jxs::RleExpander expander(output, outLen);
    uint64_t inflated = 0;
    bool ok = true;
    int zrc = Z_OK;
    while (ok && zrc != Z_STREAM_END) {
        zs.next_out = buffer.data();
        zs.avail_out = static_cast<uInt>(kChunk);
        zrc = inflate(&zs, Z_NO_FLUSH);
        if (zrc != Z_OK && zrc != Z_STREAM_END) {
            ok = false;
            break;
        }
        const size_t have = kChunk - zs.avail_out;
        inflated += have;
        if (inflated > rleLen) {
            ok = false;  // more data than the record announced
            break;
        }
        ok = expander.feed(buffer.data(), have);
        if (ok && have == 0 && zrc != Z_STREAM_END && zs.avail_in == 0) {
            ok = false;  // truncated stream
            break;
        }
    }
    inflateEnd(&zs);
    return ok && expander.written() == outLen;
}

void JxsParser::destroy()
{
    std::vector<unsigned char>().swap(threadBuffer());
}

} // namespace qvmesh
