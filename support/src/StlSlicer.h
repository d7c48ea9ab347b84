#pragma once
// Cuts triangle meshes into closed integer outlines, one layer at a time.
#include <cstdint>
#include <deque>
#include <vector>

#include "TriMesh.h"
#include "support/ProgressCallback.h"
#include "support/SliceData.h"

namespace support {

class StlSlicer {
public:
    struct Segment {
        int32_t facetIndex = 0;
        ClipperLib::IntPoint start;
        ClipperLib::IntPoint end;
    };
    using Chain = std::vector<int32_t>; // segment indexes

    StlSlicer(int tolerance, int minEdge);
    void setProgressCallback(ProgressCallback callback, void* context, int from, int to);

    // Sets the layer count from the meshes' top and cuts every layer.
    void doSlice(const std::vector<TriMesh>& meshes, float layerHeight, SliceData& data);

    // The number of layers for a top at zMax units: zMax / T rounded, halves
    // up, in single precision; never negative.
    static int layerCount(int64_t zMax, int64_t thickness);

    // One segment per facet of the candidate list crossing z, in the list's
    // order; a vertex on the plane counts as above.
    static void intersectFacets(const TriMesh& mesh, const std::vector<int32_t>& candidates,
                                int z, std::vector<Segment>& segments);
    static bool instrectFace(const Point3i& apex, const Point3i& p1, const Point3i& p2, int z,
                             Segment& out); // name kept as the interface gives it

    // Chains the segments through the facets' neighbours into rings; the
    // segments are in facet order (a layer's candidates are).
    void generatePolygons(const std::vector<TriFacet>& facets, const std::vector<Segment>& segments,
                          Paths& out);
    bool makePolygon(const std::vector<Segment>& segments, const Chain& chain, Paths& out);
    // Joins open chains by exact, then near ends; true when a ring was added.
    bool connectUnclosedPaths(const std::vector<Segment>& segments, std::vector<Chain>& chains,
                              Paths& out);
    bool makePolygon(const std::vector<Segment>& segments, std::vector<Chain>& chains,
                     const std::deque<int32_t>& group, Paths& out);

private:
    void sliceLayer(const TriMesh& mesh, const std::vector<int32_t>& candidates, int z,
                    ModelLayer& out);

    int m_tolerance;
    int m_minEdge;
    ProgressCallback m_callback = nullptr;
    void* m_context = nullptr;
    int m_progressFrom = 0;
    int m_progressTo = 0;
};

} // namespace support
