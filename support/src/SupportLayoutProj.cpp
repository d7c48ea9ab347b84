/*
 * Lays out support paths from sliced models by running four stages over one shared graph: building
 * it, merging in existing supports, analysing traction and adding points. initVals has to run
 * first, as it gives the stages their sizes and layer limits. Progress ranges are set separately,
 * before makeLayout.
 */
#include "support/SupportLayoutProj.h"

#include <cmath>

namespace support {

// Appends to out and returns the number of paths added, so paths already there are kept and not
// counted. Old supports enter the graph before the traction analysis, and points are added last.
int SupportLayoutProj::makeLayout(const SliceData& slice, const SupportParam& param,
                                  const std::vector<qvmesh::AABB>& modelBoxes,
                                  std::vector<SupportPath>& out,
                                  const std::vector<ExistingSupport>& existing,
                                  const std::vector<int32_t>& existingIds)
{
    // The stages always get valid sizes: the facade refuses the rest.
    initVals(slice, param, modelBoxes);
    graphBuilder.createGraphOMP(slice, graph);
    std::vector<KeptOldSupport> kept;
    oldSupports.preProcOldSupPoints(graph, existing, existingIds, kept);
    oldSupports.procOldSupPolys(graph, kept);
    traction.analyzeTraction(graph);
    const size_t before = out.size();
    addPoint.addSupportPoints(graph, out);
    // Contacts point into the lists of the layer above: free from the top.
    while (!graph.layers.empty())
        graph.layers.pop_back();
    return int(out.size() - before);
}

// Splits from..to among the stages; each bound is rounded and the next builds on it, so
// neighbouring ranges meet. For 11 to 84 without existing supports the cuts are 37 and 66, and the
// old-support stage gets an empty range. With them they are 37, 38, 42 and 65.
void SupportLayoutProj::setProgressCallback(ProgressCallback callback, void* user, int from,
                                            int to, bool hasExisting)
{
    const double span = double(to - from);
    auto R = [](double x) { return int(std::round(x)); };
    int c, d, e, g;
    if (hasExisting) {
        e = R(0.36 * span + from);
        d = R(0.02 * span + e);
        c = R(0.05 * span + d);
        g = R(0.32 * span + c);
    } else {
        c = R(0.35 * span + from);
        d = e = c;
        g = R(0.4 * span + c);
    }
    graphBuilder.setProgressCallback(callback, user, from, e);
    oldSupports.setProgressCallback(callback, user, d, c);
    traction.setProgressCallback(callback, user, c, g);
    addPoint.setProgressCallback(callback, user, g, to);
}

// Returns the first layer that has an outline, and also 0 when none has.
int SupportLayoutProj::getBottomLayer(const SliceData& slice)
{
    for (size_t i = 0; i < slice.layers.size(); ++i)
        for (const ModelLayer& m : slice.layers[i].models)
            if (!m.polygons.empty())
                return int(i);
    return 0;
}

std::map<int32_t, int32_t> SupportLayoutProj::getEndLayerMap(
    const SliceData& slice, const SupportParam& param, const std::vector<qvmesh::AABB>& boxes)
{
    std::map<int32_t, int32_t> ends;
    if (slice.layers.empty())
        return ends;
    for (size_t i = 0; i < boxes.size(); ++i) {
        int32_t end = int32_t(slice.layers.size());
        // With a thickness of 2, a model starting at z = 1 and layers of 0.05, the limit is layer
        // 60. A band that lies below the platform gives 0.
        if (param.bottomSupport) {
            // Only the bottom band of each model gets points.
            end = int32_t(std::roundf((param.bottomThickness + boxes[i].min.z) / param.layerHeight));
            if (end < 0)
                end = 0;
        }
        ends[int32_t(i)] = end;
    }
    return ends;
}

void SupportLayoutProj::initVals(const SliceData& slice, const SupportParam& param,
                                 const std::vector<qvmesh::AABB>& boxes)
{
    const int bottom = getBottomLayer(slice);
    const std::map<int32_t, int32_t> endLayers = getEndLayerMap(slice, param, boxes);
    tolerance = 250;
    minEdge = 50;
    graphBuilder.initVals(param, tolerance, minEdge, bottom);
    traction.initVals(param, tolerance, minEdge, bottom);
    oldSupports.initVals(param, tolerance, minEdge);
    addPoint.initVals(param, tolerance, minEdge, bottom, endLayers);
}

} // namespace support
