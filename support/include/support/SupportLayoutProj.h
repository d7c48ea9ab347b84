#pragma once
// The contact-point layout of automatic supports: the part graph, existing
// supports, traction and placement, run in this order on one graph; appends
// one SupportPath per new contact point.
#include <cstdint>
#include <map>
#include <vector>

#include "qvmesh/base/AABB.h"
#include "support/SliceData.h"
#include "support/SupportAddPoint.h"
#include "support/SupportCreateGraph.h"
#include "support/SupportProcOld.h"
#include "support/SupportTraction.h"

namespace support {

class SupportLayoutProj {
public:
    int makeLayout(const SliceData& slice, const SupportParam& param,
                   const std::vector<qvmesh::AABB>& modelBoxes, std::vector<SupportPath>& out,
                   const std::vector<ExistingSupport>& existing,
                   const std::vector<int32_t>& existingIds);
    void setProgressCallback(ProgressCallback callback, void* user, int from, int to,
                             bool hasExisting);

    void initVals(const SliceData& slice, const SupportParam& param,
                  const std::vector<qvmesh::AABB>& modelBoxes);
    static int getBottomLayer(const SliceData& slice);
    static std::map<int32_t, int32_t> getEndLayerMap(const SliceData& slice,
                                                     const SupportParam& param,
                                                     const std::vector<qvmesh::AABB>& modelBoxes);

    int32_t tolerance = 250;
    int32_t minEdge = 50;
    support_part_garph_t graph;
    SupportCreateGraph graphBuilder;
    SupportTraction traction;
    SupportProcOld oldSupports;
    SupportAddPoint addPoint;
};

} // namespace support
