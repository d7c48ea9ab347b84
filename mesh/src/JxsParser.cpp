#include "JxsParser.h"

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
    // Check every entry before the layer list is sized.
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* e = table.data() + size_t(i) * kLayerEntrySize;
        if ((le64(e + 16) != 0 && !fits(le64(e + 24), le64(e + 16), m_fileSize)) ||
            (le64(e + 32) != 0 && !fits(le64(e + 40), le64(e + 32), m_fileSize)))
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
    const uint32_t rleLen = le32(record);
    // Every pair writes at least one byte, so exact output needs at most
    // 2 x outLen bytes of pairs: a larger size is damage, not a reason to allocate.
    if (rleLen > 2 * uint64_t(outLen) || recordLen - 4 > ULONG_MAX)
        return false;
    std::vector<unsigned char>& buffer = threadBuffer();
    if (buffer.size() < rleLen)
        buffer.resize(rleLen);
    uLongf destLen = rleLen;
    if (uncompress(buffer.data(), &destLen, record + 4, static_cast<uLong>(recordLen - 4)) != Z_OK)
        return false;
    size_t written = 0;
    const unsigned char* p = buffer.data();
    for (size_t i = 0; i + 1 < destLen; i += 2) {
        const size_t run = size_t(p[i + 1]) + 1;
        if (run > outLen - written)
            return false;
        std::memset(output + written, p[i], run);
        written += run;
    }
    return written == outLen;
}

void JxsParser::destroy()
{
    std::vector<unsigned char>().swap(threadBuffer());
}

} // namespace qvmesh
