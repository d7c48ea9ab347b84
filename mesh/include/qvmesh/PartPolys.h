#pragma once
#include <array>
#include <utility>
#include <vector>

#include "qvmesh/CutTypes.h"

namespace graph {

// Groups cut rings into parts (an outer ring with its holes) through their
// containment tree: a ring's parent is the smallest ring that covers it.
class PartPolys {
public:
    using Parts = std::vector<std::vector<int>>;

    void genParts(const std::vector<cut_poly_t>& polys, Parts& parts);

    void sortByArea(const std::vector<cut_poly_t>& polys);
    void getAabbs(const std::vector<cut_poly_t>& polys);
    void genPolyTree(const std::vector<cut_poly_t>& polys);
    bool isParent(const std::vector<cut_poly_t>& polys, int parent, int child) const;
    void tree2parts(int root, Parts& parts) const;
    void tree2parts(Parts& parts) const;
    void clear();

private:
    std::vector<std::pair<int, double>> m_areas; // ascending area
    std::vector<std::array<double, 4>> m_boxes;  // min x, min y, max x, max y
    std::vector<int> m_parents;
    std::vector<std::vector<int>> m_children;
};

} // namespace graph
