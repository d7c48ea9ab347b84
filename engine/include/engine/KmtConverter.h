#pragma once
// Rewrites the engine's jxs print file into a kmt print file through the
// print-file format library's writer.
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/DlpPrintParam.h"
#include "engine/SliceProfile.h"

class QImage;

namespace VANTORIX {
class FileHead;
class KmtSDKFormatBase;
class PrevImageData;
} // namespace VANTORIX

namespace qvmesh {
struct JxsGeneralData;
}

namespace engine {

class Engine;

class KmtConverter {
public:
    KmtConverter(Engine* engine, ProgressCallback cb, void* user, int from, int to);

    // 0 written; -1 for an input not named .jxs, a missing, short or damaged
    // jxs file, or a writer call that failed.
    int convertToKmt(const QString& path, const SliceProfile& profile, const QString& jxsPath);
    // The same through a given writer (already constructed, not yet opened).
    int convertToKmt(VANTORIX::KmtSDKFormatBase& writer, const QString& path,
                     const SliceProfile& profile, const QString& jxsPath);

    // Header fields from the jxs general data (build size not yet exchanged).
    static void makeHeader(VANTORIX::FileHead& head, const qvmesh::JxsGeneralData& general);
    // false for empty bytes or bytes that are not a PNG picture.
    static bool convertImageData(VANTORIX::PrevImageData& image,
                                 const std::vector<unsigned char>& png);
    // Layer runs: (length, v >> 1 with bit 7 set for runs longer than one).
    static void compre(std::vector<std::pair<unsigned, unsigned char>>& out,
                       const unsigned char* pixels, int count);
    // Preview runs: (1, pixel) one pixel, (k, pixel) k + 1 pixels.
    static void compreForPrevImage(std::vector<std::pair<unsigned, unsigned>>& out,
                                   const QImage& image);
    static void compreForPrevImage(std::vector<std::pair<unsigned, unsigned>>& out,
                                   const unsigned* argb, int count);
    static uint16_t transformPixel(unsigned argb);
    // Exposure of layer i from the header's bottom, transition and normal values.
    static float layerExposure(const VANTORIX::FileHead& head, uint32_t i);
    static float calcTime(const DlpPrintParam& param);

private:
    // Kept as the conversion step hands them over; the kmt conversion reports
    // no progress and reads no stop flag.
    [[maybe_unused]] Engine* m_engine;
    [[maybe_unused]] ProgressCallback m_callback;
    [[maybe_unused]] void* m_user;
    [[maybe_unused]] int m_from;
    [[maybe_unused]] int m_to;
};

} // namespace engine
