#pragma once
// Reorients rings by nesting depth: even depth counter-clockwise, odd depth
// clockwise. Used after open chains were joined, which may run either way.
#include <utility>
#include <vector>

#include "support/AABB2i.h"
#include "support/Polygon.h"

namespace support {

class PolyOrderFix {
public:
    void fixPointOrder(Paths& rings);

    // The steps of fixPointOrder, callable one by one in this order.
    void sortByArea(Paths& rings);
    void getAabbs();
    void genPolyTree();
    void fixOrder();
    void fixOrder(int index);
    void clear();

private:
    std::vector<std::pair<Path*, double>> m_polys; // ring and its area as it came in
    std::vector<AABB2i> m_aabbs;
    std::vector<int> m_parents;
    std::vector<std::vector<int>> m_children;
};

} // namespace support
