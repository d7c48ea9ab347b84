/*
 * Answers slice-model queries from parsed file data held in m_data, and expands run-length coded
 * pictures into QImages. Header values are copied straight across, while the preview and the
 * layers are painted run by run with a counter n of pixels done so far. That counter is checked
 * against the image's pixel total, so a run list that is too long cannot write outside the image.
 * Each query returns false when there is no data.
 */
#include "graph/KmtModel.h"

#include <KmtSDKFormat/Codec.h>

#include <algorithm>

namespace graph {

bool KmtModel::modelInfo(SliceModelInfo& info)
{
    if (!m_data)
        return false;
    const VANTORIX::FileHead& head = m_data->head;
    info.machineSizeX = head.machineSizeX;
    info.machineSizeY = head.machineSizeY;
    info.machineSizeZ = head.machineSizeZ;
    info.layerHeight = head.layerHeight;
    info.volume = head.volume;
    info.weight = head.weight;
    info.normalExposure = head.normalExposureTime;
    info.bottomExposure = head.bottomExposureTime;
    info.layerCount = head.totalLayerCount;
    info.bottomLayerCount = head.bottomLayerCount;
    // A signed 16-bit count, sign-extended as the file gives it.
    info.transitionLayerCount = static_cast<uint32_t>(static_cast<int32_t>(head.transitionLayerCount));
    info.resolutionX = head.resolutionX;
    info.resolutionY = head.resolutionY;
    info.printTime = head.printTime;
    info.text = head.text;
    return true;
}

bool KmtModel::previewImage(QImage& image)
{
    if (!m_data || m_data->previews.empty())
        return false;
    // Only the first preview is used. The caller's image is replaced at the very end, so a failure
    // leaves it as it was.
    const VANTORIX::PrevImageData& preview = m_data->previews.front();
    if (preview.width > static_cast<uint32_t>(INT32_MAX) || preview.height > static_cast<uint32_t>(INT32_MAX))
        return false;
    QImage picture(static_cast<int>(preview.width), static_cast<int>(preview.height), QImage::Format_RGB32);
    if (picture.isNull())
        return false;
    picture.fill(0u);
    const uint64_t width = preview.width;
    const uint64_t total = width * preview.height;
    uint64_t n = 0;
    for (const VANTORIX::PreviewRun& run : preview.runs) {
        if (n >= total)
            break;  // the runs are painted only up to the image's end
        // The pixel count follows the library's run list; the colour is the
        // word without its run flag.
        const uint64_t count = std::min(VANTORIX::previewRunPixels(run), total - n);
        const QRgb rgb = 0xFF000000u | getRealRGB(run.second & ~0x20u);
        for (uint64_t k = 0; k < count; ++k, ++n) {
            // n counts pixels in reading order: at width 100, n = 250 is row 2, column 50.
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(static_cast<int>(n / width)));
            line[n % width] = rgb;
        }
    }
    image.swap(picture);
    return true;
}

bool KmtModel::layerData(SliceModelLayerData& data, unsigned int layer)
{
    if (!m_data || layer >= m_data->layers.size())
        return false;
    const VANTORIX::LayerData& record = m_data->layers[layer];
    // Set before the run check, so a layer without runs returns false but still delivers its
    // height and exposure.
    data.z = record.currZ;
    data.exposure = record.exposureTime;
    if (record.runs.empty())
        return false;
    if (data.image.isNull() || data.image.format() != QImage::Format_Grayscale8) {
        const VANTORIX::FileHead& head = m_data->head;
        if (head.resolutionX > static_cast<uint32_t>(INT32_MAX) || head.resolutionY > static_cast<uint32_t>(INT32_MAX))
            return false;
        QImage picture(static_cast<int>(head.resolutionX), static_cast<int>(head.resolutionY),
                       QImage::Format_Grayscale8);
        if (picture.isNull())
            return false;
        picture.fill(0);
        data.image.swap(picture);
    }
    QImage& image = data.image;
    // Measured from the image and not from the header, since a Grayscale8 image supplied by the
    // caller is painted at its own size.
    const uint64_t width = static_cast<uint64_t>(image.width());
    const uint64_t total = width * static_cast<uint64_t>(image.height());
    uint64_t n = 0;
    for (const VANTORIX::LayerRun& run : record.runs) {
        if (n >= total)
            break;  // runs past the image end stop there
        // value x 2 + 1 in 8 bits: the reader's run flag in bit 7 drops out.
        const auto grey = static_cast<unsigned char>(run.second * 2 + 1);
        uint64_t count = std::min<uint64_t>(run.first, total - n);
        while (count > 0) {
            const uint64_t x = n % width;
            // A run may cross rows, and QImage pads rows, so it is painted one row at a time: at
            // width 10, a run of 8 starting at n = 7 becomes spans of 3 and 5.
            const uint64_t span = std::min(count, width - x);
            unsigned char* line = image.scanLine(static_cast<int>(n / width));
            std::fill(line + x, line + x + span, grey);
            n += span;
            count -= span;
        }
    }
    return true;
}

} // namespace graph
