#pragma once
// Preview model of a kmt print file, read through the print-file library.
#include <memory>

#include "graph/SliceModel.h"
#include "qvmesh/KmtParser.h"

namespace graph {

class KmtModel : public SliceModel {
public:
    // Keeps a reference to the reader's record (the old one is released).
    void setData(std::shared_ptr<qvmesh::KmtData> data) { m_data = std::move(data); }

    bool modelInfo(SliceModelInfo& info) override;
    // The first preview record as an RGB32 picture.
    bool previewImage(QImage& image) override;
    // One layer as an 8-bit grey image of the file's resolution.
    bool layerData(SliceModelLayerData& data, unsigned int layer) override;

    size_t layerCount() const { return m_data ? m_data->layers.size() : 0; }

private:
    std::shared_ptr<qvmesh::KmtData> m_data;
};

} // namespace graph
