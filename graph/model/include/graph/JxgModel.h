#pragma once
// Preview model of a jxg print file.
#include <cstdint>
#include <memory>

#include <QImage>

#include "qvmesh/JxgParser.h"

namespace graph {

struct JxgLayerInfo {
    // The first two words of the layer entry, as the reader decodes them.
    float z = 0;
    float exposureTime = 0;
    QImage image;
};

class JxgModel {
public:
    void setData(std::shared_ptr<qvmesh::JxgData> data) { m_data = std::move(data); }

    qvmesh::JxgHeader headerInfo() const;
    size_t layerCount() const { return m_data ? m_data->layers.size() : 0; }
    // False when there is no such layer or its image cannot be made; a
    // layer that does not decode is stored as a black image.
    bool layerInfo(unsigned int layer, JxgLayerInfo& info);
    // The preview picture as RGB16.
    bool previewImage(QImage& image);
    // Copies one layer entry. Precondition: layer < layerCount().
    void layerData(unsigned int layer, qvmesh::JxgLayer& out) const;

private:
    std::shared_ptr<qvmesh::JxgData> m_data;
};

using JxgModelPtr = std::shared_ptr<JxgModel>;

} // namespace graph
