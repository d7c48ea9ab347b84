#pragma once
// Reader of the jxs print file written by the slicing engine.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "jxs/JxsLayout.h"

namespace qvmesh {

// The 112-byte file header; only its three block offsets are used.
struct JxsFileHead {
    static constexpr size_t kSize = jxs::head::kSize;
    uint32_t thumbnailDirOffset = 0;  // @20
    uint32_t generalDataOffset = 0;   // @24
    uint32_t layerTableOffset = 0;    // @28
};

// The 436-byte general data block, kept as raw bytes in the file's layout.
struct JxsGeneralData {
    static constexpr size_t kSize = jxs::general::kSize;
    unsigned char bytes[kSize] = {};

    uint16_t u16At(size_t offset) const;
    uint32_t u32At(size_t offset) const;
    float f32At(size_t offset) const;

    uint32_t imageWidth() const { return u32At(jxs::general::kWidth); }
    uint32_t imageHeight() const { return u32At(jxs::general::kHeight); }
    float sizeX() const { return f32At(jxs::general::kPlatformSize); }
    float sizeY() const { return f32At(jxs::general::kPlatformSize + 4); }
    float sizeZ() const { return f32At(jxs::general::kPlatformSize + 8); }
    float layerHeight() const { return f32At(jxs::general::kLayerHeight); }
    uint16_t bottomExposure100() const { return u16At(jxs::general::kAttachTime); }  // hundredths of a second
    uint32_t bottomLayerCount() const { return u32At(jxs::general::kAttachLayerCnt); }
    uint32_t transitionLayerCount() const { return u32At(jxs::general::kGradualLayerCnt); }
    uint32_t layerCount() const { return u32At(jxs::general::kLayerCount); }
    uint16_t normalExposure100() const { return u16At(jxs::general::kBaseTime); }
};

struct JxsLayerData {
    std::vector<unsigned char> image;   // u32 run-length size, then its zlib stream
    std::vector<unsigned char> second;  // the optional second block (empty from the engine)
};

struct JxsData {
    std::vector<unsigned char> smallThumbnail;   // PNG file bytes
    std::vector<unsigned char> normalThumbnail;  // PNG file bytes
    JxsGeneralData generalData;
    std::vector<JxsLayerData> layers;
};

class JxsParser {
public:
    // 0 on success, -1 when the file does not open or a block, size or
    // offset of it does not lie inside the file.
    int loadFile(std::shared_ptr<JxsData> data, const std::string& path);

    // Expands one image record (u32 run-length size, zlib stream of pairs
    // (grey, run - 1)) into exactly outLen bytes. The inflate buffer is per
    // thread, so threads may decode different layers at the same time.
    static bool uncompressData(unsigned char* output, size_t outLen, const unsigned char* record,
                               size_t recordLen);
    // Frees the calling thread's inflate buffer.
    static void destroy();

private:
    int parseFileHeader(JxsFileHead& head);
    int parseThumbnail(std::vector<unsigned char>& small, std::vector<unsigned char>& normal,
                       uint32_t dirOffset);
    int parseGeneralData(JxsGeneralData& general, uint32_t offset);
    int parseLayerData(std::vector<JxsLayerData>& layers, uint32_t tableOffset, uint32_t count);
    bool readBlock(uint64_t offset, uint64_t size, unsigned char* out);

    std::ifstream m_stream;
    uint64_t m_fileSize = 0;
};

} // namespace qvmesh
