#pragma once
#include <vector>

#include "qvmesh/CutTypes.h"
#include "qvmesh/GluPoly2Tri.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/PartPolys.h"

namespace graph {

// Triangulates every part of a cut (outer ring and holes) with the odd
// winding rule and adds the cap to both pieces, facing outwards on each.
class Poly2Tri {
public:
    Poly2Tri();

    void genTris(const cut_poly_data_t& data, const PartPolys::Parts& parts, qvmesh::Mesh& upper,
                 qvmesh::Mesh& lower);
    void triangulate(const std::vector<cut_poly_t>& polys, const std::vector<int>& part,
                     qvmesh::Mesh& upper, qvmesh::Mesh& lower);
    void procNewVexs(qvmesh::Mesh& upper, qvmesh::Mesh& lower, const std::vector<double>& added);
    void insertIndexs(qvmesh::Mesh& upper, qvmesh::Mesh& lower);

private:
    std::vector<int> m_upperIdx;
    std::vector<int> m_lowerIdx;
    std::vector<int> m_tris;
    qvmesh::GluPoly2Tri m_tess;
    std::vector<int> m_contourEnds;
    std::vector<double> m_coords;
};

} // namespace graph
