#pragma once
// Records passed between the stages of the plane cut: the split, the cut
// polygons and the cap triangulation.
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "qvmesh/base/Vector3.h"

namespace graph {

// The segment along which the plane cut one triangle; end points as indices
// into the upper and the lower piece, first to second following the upper
// piece's new triangles along the cut.
struct cut_seg_t {
    int32_t face;
    int32_t upperVex[2];
    int32_t lowerVex[2];
};

struct cut_info_t {
    std::unordered_map<int, int> faceSegs; // triangle -> index in segs
    std::vector<cut_seg_t> segs;
};

// Sum of the coordinates' bit patterns; points are compared exactly.
struct vec3_hash_t {
    size_t operator()(const qvmesh::Vector3& v) const
    {
        int32_t b[3];
        std::memcpy(b, &v, sizeof b);
        const uint32_t sum = uint32_t(b[0]) + uint32_t(b[1]) + uint32_t(b[2]);
        return size_t(int64_t(int32_t(sum)));
    }
};

// One closed cut ring; the first entry is repeated at the end.
struct cut_poly_t {
    std::vector<int> upperVexs;
    std::vector<int> lowerVexs;
    std::vector<std::pair<double, double>> points; // in the cut-plane frame
};

struct cut_poly_data_t {
    qvmesh::Vector3 origin;
    qvmesh::Vector3 axisX;
    qvmesh::Vector3 axisY;
    std::vector<cut_poly_t> polys;
};

} // namespace graph
