#pragma once
// Preview model of a jxs print file written by the slicing engine.
#include <memory>

#include "graph/SliceModel.h"
#include "qvmesh/JxsParser.h"

namespace graph {

class JxsModel : public SliceModel {
public:
    JxsModel() = default;
    // Also frees the jxs reader's decompression buffer of this thread.
    ~JxsModel() override;

    void setData(std::shared_ptr<qvmesh::JxsData> data) { m_data = std::move(data); }

    bool modelInfo(SliceModelInfo& info) override;
    // The second thumbnail if it has bytes, else the first (PNG).
    bool previewImage(QImage& image) override;
    // A layer index at or past the end selects the last layer.
    bool layerData(SliceModelLayerData& data, unsigned int layer) override;
    qvmesh::AABB modelAABB() const override;

    size_t layerCount() const { return m_data ? m_data->layers.size() : 0; }
    qvmesh::JxsGeneralData generalInfo() const;

private:
    std::shared_ptr<qvmesh::JxsData> m_data;
};

} // namespace graph
