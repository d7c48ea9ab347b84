#pragma once
// The engine's jxs print file read for the kmt conversion: every offset,
// length and size is checked against the file before it is used.
#include <QString>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "jxs/JxsLayout.h"
#include "qvmesh/JxsParser.h"

namespace engine {

class JxsInput {
public:
    bool open(const QString& path);
    void close() { m_stream.close(); }
    // File head, general data, thumbnail directory and layer table, and every
    // layer's blocks placed in the file and long enough for the image, before
    // any image is expanded.
    bool readLayout();
    // Thumbnail 0 (small) or 1 (normal); empty when the file has none.
    bool readThumbnail(int which, std::vector<unsigned char>& out);
    // The two image blocks of layer i; an absent block comes back empty.
    bool readLayerBlocks(uint32_t i, std::vector<unsigned char>& first,
                         std::vector<unsigned char>& second);

    const qvmesh::JxsGeneralData& general() const { return m_general; }
    // Bytes a layer image expands to: rows padded to 4 bytes.
    uint64_t imageBytes() const { return m_imageBytes; }
    // Whether some layer has a second image block (the engine writes none).
    bool hasSecondBlocks() const { return m_hasSecond; }
    const char* error() const { return m_error.c_str(); }

    // Whether an image block can expand to `bytes` bytes at all: a run pair
    // covers at most 256 bytes and zlib inflates at most 1032 bytes from each
    // byte, so a block too short, or whose stated run-length size is too
    // small, is damage found before the image is allocated.
    static bool blockLengthCanFill(uint64_t blockLength, uint64_t bytes);
    static bool blockCanFill(const std::vector<unsigned char>& block, uint64_t bytes);

private:
    bool readAt(uint64_t offset, uint64_t size, unsigned char* out);
    bool fits(uint64_t offset, uint64_t size) const;
    bool failWith(const char* error);
    bool failWith(std::string error);

    std::fstream m_stream;
    uint64_t m_size = 0;
    qvmesh::JxsGeneralData m_general;
    unsigned char m_thumbDir[jxs::thumbdir::kSize] = {};
    std::vector<unsigned char> m_table;
    uint64_t m_imageBytes = 0;
    bool m_hasSecond = false;
    std::string m_error;
};

} // namespace engine
