#pragma once
#include <array>
#include <deque>
#include <unordered_map>
#include <vector>

#include "qvmesh/CutTypes.h"
#include "qvmesh/Mesh.h"

namespace graph {

// Links the cut segments of a plane split into closed rings: first across
// neighbouring triangles of the input mesh, then by joining the open paths
// that remain (same vertex, then within 0.001 mm, then within 0.1 mm).
// Gives every ring point 2D coordinates in a frame on the cut plane.
class Seg2Poly {
public:
    using Path = std::vector<int>;
    using Chain = std::deque<int>; // +k path k forwards, -k backwards

    void genPolys(const qvmesh::Mesh& mesh, const qvmesh::Mesh& upper, const qvmesh::Vector3& normal,
                  const cut_info_t& info, cut_poly_data_t& data);

    void findAdjacents(const qvmesh::Mesh& mesh);
    void markAdjacent(int f, int g);
    void linkPolys(const std::unordered_map<int, int>& faceSegs, const std::vector<cut_seg_t>& segs,
                   std::vector<Path>& open, std::vector<cut_poly_t>& polys);
    void linkUnclosedPaths(const qvmesh::Mesh& upper, const std::vector<cut_seg_t>& segs,
                           std::vector<Path>& open, std::vector<cut_poly_t>& polys);
    static bool makePoly(const std::vector<cut_seg_t>& segs, const Path& path,
                         std::vector<cut_poly_t>& polys);
    static bool makePoly(const std::vector<cut_seg_t>& segs, const Chain& chain,
                         std::vector<Path>& open, std::vector<cut_poly_t>& polys);
    static bool pushPoly(cut_poly_t& ring, std::vector<cut_poly_t>& polys);
    static bool getAxis(const qvmesh::Mesh& upper, const qvmesh::Vector3& normal, cut_poly_data_t& data);
    static double getCoord(const qvmesh::Vector3& p, const qvmesh::Vector3& origin,
                           const qvmesh::Vector3& axis);
    static void genPoint2(const qvmesh::Mesh& upper, const qvmesh::Vector3& normal, cut_poly_data_t& data);

    const std::vector<std::array<int, 3>>& adjacents() const { return m_adjacents; }

private:
    std::vector<std::array<int, 3>> m_adjacents;
};

} // namespace graph
