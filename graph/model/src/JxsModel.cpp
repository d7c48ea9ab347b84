/*
 * Answers slice-model queries from parsed jxs data held in m_data. General figures are read out of
 * the general data block, partly through accessors and partly as floats at byte offsets, while
 * previews and layer images are decoded on request into the caller's object. Without m_data the
 * queries return false, an empty block or the base class's box.
 */
#include "graph/JxsModel.h"

#include <algorithm>


namespace graph {

JxsModel::~JxsModel()
{
    qvmesh::JxsParser::destroy();
}

qvmesh::JxsGeneralData JxsModel::generalInfo() const
{
    return m_data ? m_data->generalData : qvmesh::JxsGeneralData{};
}

bool JxsModel::modelInfo(SliceModelInfo& info)
{
    if (!m_data)
        return false;
    const qvmesh::JxsGeneralData& g = m_data->generalData;
    info.machineSizeX = g.sizeX();
    info.machineSizeY = g.sizeY();
    info.machineSizeZ = g.sizeZ();
    info.layerHeight = g.layerHeight();
    info.volume = g.f32At(jxs::general::kVolume);
    // The factor stored right after the volume turns it into a weight.
    info.weight = info.volume * g.f32At(jxs::general::kVolume + 4);
    // Stored in hundredths: 250 becomes 2.5.
    info.normalExposure = static_cast<float>(g.normalExposure100()) * 0.01f;
    info.bottomExposure = static_cast<float>(g.bottomExposure100()) * 0.01f;
    info.layerCount = g.layerCount();
    info.bottomLayerCount = g.bottomLayerCount();
    info.transitionLayerCount = g.transitionLayerCount();
    info.resolutionX = g.imageWidth();
    info.resolutionY = g.imageHeight();
    info.printTime = 0;  // jxs files carry none
    info.text.clear();
    return true;
}

bool JxsModel::previewImage(QImage& image)
{
    if (!m_data || (m_data->smallThumbnail.empty() && m_data->normalThumbnail.empty()))
        return false;
    // The normal thumbnail wins and the small one is the fallback. The result says only that png
    // bytes were present; if they do not decode, the image comes back null, so callers check
    // isNull().
    const std::vector<unsigned char>& png =
        m_data->normalThumbnail.empty() ? m_data->smallThumbnail : m_data->normalThumbnail;
    const int size = png.size() > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(png.size());
    QImage picture = QImage::fromData(png.data(), size, "png");
    image.swap(picture);
    return true;
}

bool JxsModel::layerData(SliceModelLayerData& data, unsigned int layer)
{
    if (!m_data || m_data->layers.empty())
        return false;
    // A layer past the end is clamped to the last one: with 100 layers, asking for 150 gives index
    // 99. The empty check above keeps size() - 1 from wrapping.
    const size_t index = std::min<size_t>(layer, m_data->layers.size() - 1);
    const qvmesh::JxsGeneralData& g = m_data->generalData;
    data.z = static_cast<float>(index) * g.layerHeight();

    const float bottom = g.bottomExposure100();
    const float normal = g.normalExposure100();
    // Widened to 64 bits so the sum of both counts below cannot wrap.
    const uint64_t bottomCount = g.bottomLayerCount();
    const uint64_t transition = g.transitionLayerCount();
    // Exposure moves linearly from bottom to normal. With 5 bottom and 4 transition layers, bottom
    // 3000 and normal 1000, index 5 still gets 3000, index 7 gets 2000 and index 9 gets 1000. With
    // no transition layers the middle branch is never taken, so nothing is divided by zero.
    if (index < bottomCount)
        data.exposure = bottom;
    else if (index < bottomCount + transition)
        data.exposure = bottom + static_cast<float>(index - bottomCount) * (normal - bottom) /
                                     static_cast<float>(transition);
    else
        data.exposure = normal;

    const qvmesh::JxsLayerData& entry = m_data->layers[index];
    // Height and exposure are already filled in here, but the caller's image is left untouched.
    if (entry.image.empty())
        return !entry.second.empty();
    if (data.image.isNull() || data.image.format() != QImage::Format_Grayscale8) {
        if (g.imageWidth() > static_cast<uint32_t>(INT32_MAX) || g.imageHeight() > static_cast<uint32_t>(INT32_MAX))
            return false;
        QImage picture(static_cast<int>(g.imageWidth()), static_cast<int>(g.imageHeight()),
                       QImage::Format_Grayscale8);
        if (picture.isNull())
            return false;
        data.image.swap(picture);
    }
    // The engine writes rows padded to 4 bytes, as QImage keeps them. The
    // decoder's own result is not reported: a layer that does not decode
    // still shows what was written.
    qvmesh::JxsParser::uncompressData(data.image.bits(), static_cast<size_t>(data.image.sizeInBytes()),
                                      entry.image.data(), entry.image.size());
    return true;
}

qvmesh::AABB JxsModel::modelAABB() const
{
    if (!m_data)
        return SliceModel::modelAABB();
    const qvmesh::JxsGeneralData& g = m_data->generalData;
    using namespace jxs::general;
    // Each corner is three consecutive 4-byte floats, x, y and z, at offsets 0, 4 and 8 from its
    // start.
    return qvmesh::AABB(qvmesh::Vector3(g.f32At(kRangeMin), g.f32At(kRangeMin + 4), g.f32At(kRangeMin + 8)),
                        qvmesh::Vector3(g.f32At(kRangeMax), g.f32At(kRangeMax + 4), g.f32At(kRangeMax + 8)));
}

} // namespace graph
