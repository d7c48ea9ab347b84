#pragma once
// The engine's jxs print file read for the kmt conversion: every offset,
// length and size is checked against the file before it is used.
#include <QString>
#include <cstdint>
#include <fstream>
#include <vector>

#include "jxs/JxsLayout.h"
#include "qvmesh/JxsParser.h"

namespace engine {

class JxsInput {
public:
    bool open(const QString& path);
    void close() { m_stream.close(); }
    // File head, general data, thumbnail directory and layer table.
    bool readLayout();
    // Thumbnail 0 (small) or 1 (normal); empty when the file has none.
    bool readThumbnail(int which, std::vector<unsigned char>& out);
    // The two image blocks of layer i; an absent block comes back empty.
    bool readLayerBlocks(uint32_t i, std::vector<unsigned char>& first,
                         std::vector<unsigned char>& second);

    const qvmesh::JxsGeneralData& general() const { return m_general; }
    const char* error() const { return m_error; }

private:
    bool readAt(uint64_t offset, uint64_t size, unsigned char* out);
    bool fits(uint64_t offset, uint64_t size) const;
    bool failWith(const char* error);

    std::fstream m_stream;
    uint64_t m_size = 0;
    qvmesh::JxsGeneralData m_general;
    unsigned char m_thumbDir[jxs::thumbdir::kSize] = {};
    std::vector<unsigned char> m_table;
    const char* m_error = "";
};

} // namespace engine
