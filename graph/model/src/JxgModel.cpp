#include "graph/JxgModel.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "qvmesh/base/Maths.h"

namespace graph {

namespace {

int clampToInt(size_t n)
{
    return n > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

// A QImage of a file's size, null when the size is too large to hold.
QImage makeImage(uint32_t width, uint32_t height, QImage::Format format)
{
    if (width > static_cast<uint32_t>(INT_MAX) || height > static_cast<uint32_t>(INT_MAX))
        return QImage();
    return QImage(static_cast<int>(width), static_cast<int>(height), format);
}

// jxg layers and previews are coded in tight rows, while QImage pads every
// row to 4 bytes: an image whose rows differ is filled through a packed
// buffer, so odd widths are not sheared. decode(buffer, bytes) writes
// width x height x bytesPerPixel bytes and gives its result.
template <class Decode>
bool fillTightRows(QImage& image, size_t bytesPerPixel, Decode decode)
{
    const size_t rowBytes = static_cast<size_t>(image.width()) * bytesPerPixel;
    const size_t rows = static_cast<size_t>(image.height());
    if (static_cast<size_t>(image.bytesPerLine()) == rowBytes)
        return decode(image.bits(), rowBytes * rows);
    std::vector<unsigned char> packed(rowBytes * rows);
    const bool ok = decode(packed.data(), packed.size());
    for (size_t y = 0; y < rows; ++y)
        std::memcpy(image.scanLine(static_cast<int>(y)), packed.data() + y * rowBytes, rowBytes);
    return ok;
}

} // namespace

qvmesh::JxgHeader JxgModel::headerInfo() const
{
    return m_data ? m_data->header : qvmesh::JxgHeader{};
}

bool JxgModel::layerInfo(unsigned int layer, JxgLayerInfo& info)
{
    if (!m_data || layer >= m_data->layers.size())
        return false;
    const qvmesh::JxgLayer& entry = m_data->layers[layer];
    QImage image = makeImage(m_data->header.imageWidth, m_data->header.imageHeight, QImage::Format_Grayscale8);
    bool ok = !image.isNull();
    if (ok) {
        ok = fillTightRows(image, 1, [&](unsigned char* out, size_t bytes) {
            return qvmesh::Math::decompressJxgData(out, entry.data.data(), clampToInt(entry.data.size()),
                                                   clampToInt(bytes));
        });
        if (!ok)
            image.fill(Qt::black);
    }
    info.image = image;
    info.z = entry.z;
    info.exposureTime = entry.exposureTime;
    return ok;
}

bool JxgModel::previewImage(QImage& image)
{
    if (!m_data)
        return false;
    QImage picture = makeImage(m_data->previewWidth, m_data->previewHeight, QImage::Format_RGB16);
    if (picture.isNull())
        return false;
    picture.fill(0u);
    const std::vector<uint16_t>& pixels = m_data->previewPixels;
    // Bounded by the picture's own pixels, so a run list longer than the
    // picture stops at its end.
    fillTightRows(picture, 2, [&](unsigned char* out, size_t bytes) {
        return qvmesh::Math::convertJxgToRGB565(reinterpret_cast<unsigned short*>(out), pixels.data(),
                                                clampToInt(pixels.size()), clampToInt(bytes / 2));
    });
    image.swap(picture);
    return true;
}

void JxgModel::layerData(unsigned int layer, qvmesh::JxgLayer& out) const
{
    // Outside the precondition the output is left as it was.
    if (m_data && layer < m_data->layers.size())
        out = m_data->layers[layer];
}

} // namespace graph
