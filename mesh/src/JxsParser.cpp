#include "qvmesh/JxsParser.h"

#include <zlib.h>

#include <climits>
#include <cstdio>
#include <cstring>



namespace qvmesh {

namespace {

constexpr size_t kThumbDirSize = 32;
constexpr size_t kLayerEntrySize = 80;

uint32_t le32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t le64(const unsigned char* p) { return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32; }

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
    head.thumbnailDirOffset = le32(raw + 20);
    head.generalDataOffset = le32(raw + 24);
    head.layerTableOffset = le32(raw + 28);
    return 0;
}

int JxsParser::parseThumbnail(std::vector<unsigned char>& small, std::vector<unsigned char>& normal,
                              uint32_t dirOffset)
{
    unsigned char dir[kThumbDirSize];
    bool ok = m_stream.is_open() && readBlock(dirOffset, sizeof dir, dir);
    if (ok) {
        // Sizes are checked against the file before anything is allocated.
        const uint32_t normalSize = le32(dir + 8), normalOffset = le32(dir + 12);
        const uint32_t smallSize = le32(dir + 0), smallOffset = le32(dir + 4);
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
        if ((le64(e + 16) != 0 && !fits(le64(e + 24), le64(e + 16), m_fileSize)) ||
            (le64(e + 32) != 0 && !fits(le64(e + 40), le64(e + 32), m_fileSize)))
            return failed();
        total += le64(e + 16);  // each term is at most the file size: no overflow before the test
        if (total > m_fileSize)
            return failed();
        total += le64(e + 32);
        if (total > m_fileSize)
            return failed();
    }
    layers.assign(count, JxsLayerData());
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* e = table.data() + size_t(i) * kLayerEntrySize;
        const uint64_t size1 = le64(e + 16), size2 = le64(e + 32);
        if (size1 != 0) {
            layers[i].image.resize(static_cast<size_t>(size1));
            if (!readBlock(le64(e + 24), size1, layers[i].image.data()))
                return failed();
        }
        if (size2 != 0) {
            layers[i].second.resize(static_cast<size_t>(size2));
            if (!readBlock(le64(e + 40), size2, layers[i].second.data()))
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
    size_t written = 0;
    uint64_t inflated = 0;
    size_t carry = 0;  // a pair's first byte left from the previous chunk
    bool ok = true;
    int zrc = Z_OK;
    while (ok && zrc != Z_STREAM_END) {
        zs.next_out = buffer.data() + carry;
        zs.avail_out = static_cast<uInt>(kChunk - carry);
        zrc = inflate(&zs, Z_NO_FLUSH);
        if (zrc != Z_OK && zrc != Z_STREAM_END) {
            ok = false;
            break;
        }
        const size_t have = kChunk - carry - zs.avail_out;
        inflated += have;
        if (inflated > rleLen) {
            ok = false;  // more data than the record announced
            break;
        }
        const size_t end = carry + have;
        const unsigned char* p = buffer.data();
        size_t i = 0;
        for (; i + 1 < end; i += 2) {
            const size_t run = size_t(p[i + 1]) + 1;
            const size_t room = outLen - written;
            if (run > room) {
                ok = false;
                break;
            }
            if (run <= 16 && room >= 16) {
                // Short runs dominate detailed layers: one fixed 16-byte
                // store, of which the next pairs overwrite what lies beyond.
                std::memset(output + written, p[i], 16);
            } else {
                std::memset(output + written, p[i], run);
            }
            written += run;
        }
        carry = end - i;
        if (carry)
            buffer[0] = p[i];
        if (have == 0 && zrc != Z_STREAM_END && zs.avail_in == 0) {
            ok = false;  // truncated stream
            break;
        }
    }
    inflateEnd(&zs);
    return ok && written == outLen;
}

void JxsParser::destroy()
{
    std::vector<unsigned char>().swap(threadBuffer());
}

} // namespace qvmesh
