/*
 * Opens a jxs file, reads its fixed parts and layer table, then hands out thumbnail and layer
 * block bytes still compressed. The order is open, then readLayout, then readThumbnail and
 * readLayerBlocks, since these work from the directory and table that readLayout keeps in members.
 * Lengths and offsets taken from the file pass through fits before bytes are read. Failures after
 * open leave their text in m_error and return false. The stream position and m_error are shared,
 * so calls on one object must not overlap between threads.
 */
#include "JxsInput.h"

#include <QFile>

#include <string>
#include <utility>

#include "binio/ByteReader.h"
#include "engine/Utils.h"
#include "jxs/JxsLayout.h"

namespace engine {

namespace {

constexpr uint64_t kMaxPixels = uint64_t(1) << 31; // 2 GiB of 8-bit pixels
constexpr uint64_t kMaxThumbnail = uint64_t(256) << 20;
constexpr uint64_t kMaxBlock = uint64_t(1) << 31;
// Deflate codes a 258-byte match in two bits at best.
constexpr uint64_t kMaxInflateRatio = 1032;

// The fewest bytes of run pairs that expand to `bytes` bytes.
uint64_t minPairBytes(uint64_t bytes) { return 2 * ((bytes + 255) / 256); }

} // namespace

// For 1,000,000 bytes, minPairBytes gives 3907 pairs, or 7814 bytes; 8 deflated bytes reach at
// most 8256 and 7 only 7224, so the shortest block accepted is 12 bytes. Testing for 4 first keeps
// the unsigned subtraction from wrapping. The product cannot overflow for lengths up to kMaxBlock,
// which readLayout tests beforehand.
bool JxsInput::blockLengthCanFill(uint64_t blockLength, uint64_t bytes)
{
    // A u32 run-length size, then the zlib stream.
    return blockLength >= 4 && (blockLength - 4) * kMaxInflateRatio >= minPairBytes(bytes);
}

bool JxsInput::blockCanFill(const std::vector<unsigned char>& block, uint64_t bytes)
{
    if (!blockLengthCanFill(block.size(), bytes))
        return false;
    // The length test above guarantees the four bytes read here.
    const uint64_t pairBytes = binio::ByteReader(block.data(), block.size()).u32At(0);
    return pairBytes >= minPairBytes(bytes);
}

// Returns false so that a caller can record the text and fail in one return statement.
bool JxsInput::failWith(const char* error)
{
    m_error = error;
    return false;
}

bool JxsInput::failWith(std::string error)
{
    m_error = std::move(error);
    return false;
}

bool JxsInput::open(const QString& path)
{
    if (!Utils::openFileStream(m_stream, QFile::encodeName(path).toStdString(), true, false))
        return false;
    m_stream.seekg(0, std::ios::end);
    const std::streamoff end = m_stream.tellg();
    // A failed tellg gives -1, which becomes size 0, and fits then refuses every non-empty range.
    m_size = end > 0 ? uint64_t(end) : 0;
    m_stream.seekg(0);
    return m_stream.good();
}

// Subtracts instead of adding, because offset + size could wrap for 64-bit values from a damaged
// table. With a 100-byte file, offset 90 and size 20 compare 20 against 10 and fail. The first
// test keeps the subtraction from going below zero.
bool JxsInput::fits(uint64_t offset, uint64_t size) const
{
    return offset <= m_size && size <= m_size - offset;
}

bool JxsInput::readAt(uint64_t offset, uint64_t size, unsigned char* out)
{
    if (!fits(offset, size))
        return false;
    // An earlier short read leaves failbit set, and seekg would then do nothing.
    m_stream.clear();
    m_stream.seekg(std::streamoff(offset));
    m_stream.read(reinterpret_cast<char*>(out), std::streamsize(size));
    // The byte count decides, so a file that shrank after open is reported as cut off.
    return uint64_t(m_stream.gcount()) == size;
}

bool JxsInput::readLayout()
{
    unsigned char bytes[jxs::head::kSize];
    if (!readAt(0, sizeof bytes, bytes))
        return failWith("file head cut off");
    const binio::ByteReader head(bytes, sizeof bytes);
    if (!readAt(head.u32At(jxs::head::kGeneralOffset), qvmesh::JxsGeneralData::kSize, m_general.bytes))
        return failWith("general data outside the file");
    if (!readAt(head.u32At(jxs::head::kThumbDirOffset), sizeof m_thumbDir, m_thumbDir))
        return failWith("thumbnail directory outside the file");
    const uint64_t width = m_general.imageWidth(), height = m_general.imageHeight();
    // Rounds a row up to a multiple of 4: width 5 gives 8, width 8 stays 8.
    const uint64_t stride = (width + 3) / 4 * 4;
    if (width == 0 || height == 0 || stride * height > kMaxPixels)
        return failWith("image size zero or above 2 GiB of pixels");
    // Widened before multiplying, so a large layer count cannot wrap to a small table size.
    const uint64_t tableSize = uint64_t(m_general.layerCount()) * jxs::entry::kSize;
    const uint64_t tableOffset = head.u32At(jxs::head::kLayerTableOffset);
    if (!fits(tableOffset, tableSize))
        return failWith("layer table outside the file");
    // Allocated only after fits, so a damaged layer count cannot ask for more memory than the
    // file's own size.
    m_table.resize(size_t(tableSize));
    if (!readAt(tableOffset, tableSize, m_table.data()))
        return failWith("layer table cut off");
    m_imageBytes = stride * height;

    // Every layer's blocks, once, before any layer is expanded. The engine
    // stores each block once, so together they fit in the file: a damaged
    // table can neither reach outside it nor make a few bytes many layers.
    m_hasSecond = false;
    uint64_t total = 0;
    const uint32_t count = m_general.layerCount();
    for (uint32_t i = 0; i < count; ++i) {
        const binio::ByteReader e(m_table.data() + size_t(i) * jxs::entry::kSize, jxs::entry::kSize);
        const uint64_t lengths[2] = {e.u64At(jxs::entry::kImageSize), e.u64At(jxs::entry::kSecondSize)};
        const uint64_t offsets[2] = {e.u64At(jxs::entry::kImageOffset), e.u64At(jxs::entry::kSecondOffset)};
        for (int b = 0; b < 2; ++b) {
            // Length 0 means the block is absent; its offset is then not looked at.
            if (lengths[b] == 0)
                continue;
            const std::string block = "layer " + std::to_string(i) + (b ? " second image block" : " image block");
            // Must come before blockLengthCanFill and the sum, as both rely on the length being
            // bounded.
            if (lengths[b] > kMaxBlock || !fits(offsets[b], lengths[b]))
                return failWith(block + " outside the file");
            if (!blockLengthCanFill(lengths[b], m_imageBytes))
                return failWith(block + " too short for the image size");
            total += lengths[b]; // each at most the file's size: no overflow before the test
            // Catches entries that share bytes: two layers naming the same 600-byte block in a
            // 1000-byte file each fit, but total 1200.
            if (total > m_size)
                return failWith("layer image blocks together larger than the file");
        }
        // KmtConverter counts two images a slot when this is set.
        m_hasSecond = m_hasSecond || lengths[1] != 0;
    }
    return true;
}

// Any non-zero value selects the normal picture. readLayout loads the directory but does not check
// its ranges, so that happens here.
bool JxsInput::readThumbnail(int which, std::vector<unsigned char>& out)
{
    const binio::ByteReader dir(m_thumbDir, sizeof m_thumbDir);
    const uint64_t length = dir.u32At(which ? jxs::thumbdir::kNormalSize : jxs::thumbdir::kSmallSize);
    const uint64_t offset = dir.u32At(which ? jxs::thumbdir::kNormalOffset : jxs::thumbdir::kSmallOffset);
    out.clear();
    if (length == 0)
        return true;
    if (length > kMaxThumbnail || !fits(offset, length))
        return failWith("thumbnail outside the file");
    out.resize(size_t(length));
    // failWith runs only when the read fell short, and its false becomes the result.
    return readAt(offset, length, out.data()) || failWith("thumbnail cut off");
}

// Before readLayout the table is empty, so every index is refused. After a failure on the second
// block, the first is already filled; use neither unless this returns true.
bool JxsInput::readLayerBlocks(uint32_t i, std::vector<unsigned char>& first,
                               std::vector<unsigned char>& second)
{
    if (size_t(i) >= m_table.size() / jxs::entry::kSize)
        return failWith("layer outside the layer table");
    const binio::ByteReader e(m_table.data() + size_t(i) * jxs::entry::kSize, jxs::entry::kSize);
    const uint64_t lengths[2] = {e.u64At(jxs::entry::kImageSize), e.u64At(jxs::entry::kSecondSize)};
    const uint64_t offsets[2] = {e.u64At(jxs::entry::kImageOffset), e.u64At(jxs::entry::kSecondOffset)};
    std::vector<unsigned char>* blocks[2] = {&first, &second};
    for (int b = 0; b < 2; ++b) {
        // Drops the previous layer's bytes but keeps the storage, so a reused vector seldom
        // reallocates.
        blocks[b]->clear();
        if (lengths[b] == 0)
            continue;
        if (lengths[b] > kMaxBlock || !fits(offsets[b], lengths[b]))
            return failWith("layer image block outside the file");
        blocks[b]->resize(size_t(lengths[b]));
        if (!readAt(offsets[b], lengths[b], blocks[b]->data()))
            return failWith("layer image block cut off");
    }
    return true;
}

} // namespace engine
