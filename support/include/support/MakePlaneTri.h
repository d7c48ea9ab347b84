#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "qvmesh/GluPoly2Tri.h"
#include "support/HollowData.h"

namespace support {

// One cap of the inner shell: the area inside exactly one of two layers'
// interior regions, triangulated in one tessellation (lower rings as they
// are, upper rings reversed, nonzero rule). Crossings of the two layers'
// rings are recorded on the ring segments concerned for the side walls.
class MakePlaneTri {
public:
    // Where a tessellator input vertex comes from.
    struct VertexSource {
        const Path* ring = nullptr;
        std::vector<HollowPointInfo>* points = nullptr; // receives crossings on this ring
        int32_t index = 0;                              // vertex index in its ring
    };

    // vertices: three doubles per vertex (units); triangles index them. False
    // when the largest patch is below minArea (the cap is skipped).
    bool makePlaneTri(HollowLayer& lower, HollowLayer& upper, std::vector<double>& vertices,
                      std::vector<int>& triangles, double minArea);
    void initNewPointData(HollowLayer& layer);
    void makeTri(HollowLayer& lower, HollowLayer& upper, std::vector<double>& vertices,
                 std::vector<int>& triangles);
    void processNewVexs(std::vector<double>& vertices);
    bool preProcessVexInfo(const std::vector<double>& vertices, const double* point, int& a,
                           int& b, double& wa, double& wb);
    void pushNewPointInfo(const double* point, int a, int b, double wa, double wb);
    void getEndVexIdxs(int vertex, std::set<int>& ends, std::set<int>& visited);
    double getEndVexDot(const std::vector<double>& vertices, const double* point, int a,
                        int b) const;
    double getVexDist(const std::vector<double>& vertices, const double* point, int a) const;

    const std::vector<qvmesh::p2t_vex_info_t>& newVertices() const { return m_newVertices; }

private:
    std::vector<qvmesh::p2t_vex_info_t> m_newVertices;
    std::vector<VertexSource> m_vertexSources;
};

} // namespace support
