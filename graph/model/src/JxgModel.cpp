#include "graph/JxgModel.h"

#include <algorithm>
#include <climits>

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
        ok = qvmesh::Math::decompressJxgData(image.bits(), entry.data.data(), clampToInt(entry.data.size()),
                                             clampToInt(static_cast<size_t>(image.sizeInBytes())));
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
    // Bounded by the image's own pixels, so a run list longer than the
    // picture stops at its end.
    qvmesh::Math::convertJxgToRGB565(reinterpret_cast<unsigned short*>(picture.bits()), pixels.data(),
                                     clampToInt(pixels.size()),
                                     clampToInt(static_cast<size_t>(picture.sizeInBytes()) / 2));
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
