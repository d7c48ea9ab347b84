#pragma once
// Reader of the jxg print file written by the print-file conversion.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace qvmesh {

// The 216-byte jxg header, field by field in file order (little-endian).
struct JxgHeader {
    static constexpr size_t kSize = 216;
    uint32_t signature = 0;          // 0
    uint32_t version = 0;            // 4
    uint32_t layerCount = 0;         // 8
    uint32_t bottomLayerCount = 0;   // 12
    uint32_t one = 0;                // 16
    uint32_t bottomLayerCount2 = 0;  // 20
    uint32_t imageWidth = 0;         // 24
    uint32_t imageHeight = 0;        // 28
    float layerThickness = 0;        // 32
    float normalExposure = 0;        // 36
    float bottomExposure = 0;        // 40
    uint32_t largePreviewOffset = 0; // 44
    uint32_t smallPreviewOffset = 0; // 48
    uint32_t layerTableOffset = 0;   // 52
    uint32_t printTime = 0;          // 56
    uint32_t imagesPerLayer = 0;     // 60
    uint32_t pwm = 0;                // 64
    uint32_t reserved68[3] = {};     // 68
    float platformWidth = 0;         // 80
    float platformHeight = 0;        // 84
    uint32_t profileValue = 0;       // 88
    uint32_t scramblerKey = 0;       // 92
    uint32_t greyMode = 0;           // 96
    uint32_t scramblerArg = 0;       // 100, passed to the scrambler, which ignores it
    uint32_t reserved104[3] = {};    // 104
    uint32_t textOffset = 0;         // 116
    uint32_t textLength = 0;         // 120
    uint32_t reserved124[3] = {};    // 124; [1] (offset 128) is copied into every layer entry
    float motion[5] = {};            // 136
    uint32_t reserved156[15] = {};   // 156

    void decode(const unsigned char* p);
    void encode(unsigned char* p) const;
};

struct JxgLayer {
    float z = 0;
    float exposureTime = 0;
    uint32_t word3 = 0;
    std::vector<unsigned char> data;  // descrambled, cut to the stored length
};

struct JxgData {
    JxgHeader header;
    std::string text;
    uint32_t previewWidth = 0;
    uint32_t previewHeight = 0;
    std::vector<uint16_t> previewPixels;  // coded words (Math::convertJxgToRGB565)
    std::vector<JxgLayer> layers;
};

class JxgParser {
public:
    // 0 on success; -1 for an empty path, a file that does not open, or a
    // block, size or offset that does not lie inside the file.
    int loadJxg(const std::string& path, JxgData& data);
    // Writing jxg files is not provided here: these write nothing and fail.
    int saveJxg(const std::string& path, const JxgData& data);

private:
    int parseJxg(std::fstream& fs, JxgData& data);
    int writeJxg(std::fstream& fs, const JxgData& data);
    bool openStream(std::fstream& fs, const std::string& path, bool write);
    void closeStream(std::fstream& fs);
};

} // namespace qvmesh
