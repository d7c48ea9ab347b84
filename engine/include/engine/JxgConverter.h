#pragma once
// Renders the engine's SVG slice file into a jxg print file: header, two
// previews, the layer table and one run-coded, scrambled image per layer.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/DlpPrintParam.h"
#include "engine/SliceProfile.h"

class QImage;

namespace qvmesh {
struct JxgHeader;
}

namespace engine {

class Engine;

// Head of one preview image in a jxg file (32 bytes).
struct JxgImageHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t offset = 0; // file offset of the pixel words
    uint32_t length = 0; // bytes of pixel words
    uint32_t reserved[4] = {};
};

class JxgConverter {
public:
    JxgConverter(Engine* engine, ProgressCallback cb, void* user, int from, int to);

    // 0 written, 1 stopped by the engine's stop flag, 2 failed. Throws
    // std::runtime_error when the SVG file cannot be opened.
    int convertToJxg(const QString& path, const SliceProfile& profile, const QString& svgPath,
                     const QString& smallThumb, const QString& normalThumb);

    // Every header field that does not depend on the previews.
    static void makeJxgHeader(qvmesh::JxgHeader& header, const SliceProfile& profile,
                              const DlpPrintParam& param);
    static void convertImageData(std::vector<uint16_t>& out, JxgImageHeader& head,
                                 const QString& imagePath, unsigned blockOffset);
    static bool drawSvg(QImage& target, const std::string& svg, bool flip, float scaleX,
                        float scaleY);
    static float calcJxgTime(const DlpPrintParam& param);

private:
    Engine* m_engine;
    ProgressCallback m_callback;
    void* m_user;
    int m_from;
    int m_to;
};

} // namespace engine
