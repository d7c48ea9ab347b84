#pragma once
// Adds contour (SLC) models to a sliced scene: each engine layer takes the
// contour layer at its mid-height.
#include <vector>

#include "support/ModelInfo.h"
#include "support/SliceData.h"

namespace support {

class SlcSlicer {
public:
    SlcSlicer(int tolerance, int minEdge);

    void doSlice(const SlcInfo& slc, float layerHeight, SliceData& data);
    void convertPolys(const qvmesh::SlcLayer& layer, const qvmesh::Matrix4& matrix, Paths& out);

private:
    int m_tolerance;
    int m_minEdge;
};

} // namespace support
