/*
 * Gives nested rings alternating directions by working out which ring lies in which. The rings are
 * sorted by size, so a ring's parent can only stand behind it in the list; the tree built from
 * that is walked from the outermost rings inward, reversing those that run the wrong way. The
 * steps share member vectors that point into the caller's rings, so these must not be resized
 * between sortByArea and clear.
 */
#include "PolyOrderFix.h"

#include <algorithm>
#include <cmath>

#include "support/BoostGeo.h"

namespace support {

void PolyOrderFix::fixPointOrder(Paths& rings)
{
    sortByArea(rings);
    getAabbs();
    genPolyTree();
    fixOrder();
    clear();
}

void PolyOrderFix::sortByArea(Paths& rings)
{
    m_polys.clear();
    m_polys.reserve(rings.size());
    for (Path& ring : rings)
        m_polys.emplace_back(&ring, ClipperLib::Area(ring));
    std::stable_sort(m_polys.begin(), m_polys.end(), [](const auto& a, const auto& b) {
        return std::abs(a.second) < std::abs(b.second);
    });
}

void PolyOrderFix::getAabbs()
{
    m_aabbs.clear();
    m_aabbs.reserve(m_polys.size());
    for (const auto& p : m_polys)
        m_aabbs.push_back(Polygon::aabb(*p.first));
}

void PolyOrderFix::genPolyTree()
{
    const size_t n = m_polys.size();
    m_parents.assign(n, -1);
    m_children.assign(n, {});
    for (size_t i = 0; i < n; ++i) {
        const AABB2i& in = m_aabbs[i];
        // With areas ascending, the first ring found to cover ring i is the smallest one, hence
        // its direct parent, and the search can stop there.
        for (size_t j = i + 1; j < n; ++j) {
            const AABB2i& out = m_aabbs[j];
            if (in.minX < out.minX || in.minY < out.minY || in.maxX > out.maxX
                || in.maxY > out.maxY)
                continue;
            if (BoostGeo::isCoveredByRing(*m_polys[i].first, *m_polys[j].first)) {
                m_parents[i] = int(j);
                break;
            }
        }
    }
    for (size_t i = 0; i < n; ++i)
        if (m_parents[i] >= 0)
            m_children[size_t(m_parents[i])].push_back(int(i));
}

void PolyOrderFix::fixOrder()
{
    for (size_t i = 0; i < m_polys.size(); ++i)
        if (m_parents[i] < 0)
            fixOrder(int(i));
}

void PolyOrderFix::fixOrder(int index)
{
    // Explicit stack of outer rings: deep nesting must not exhaust the call stack.
    std::vector<int> outers{index};
    while (!outers.empty()) {
        const int i = outers.back();
        outers.pop_back();
        auto& outer = m_polys[size_t(i)];
        // A negative area means clockwise. The stored area is not updated on reversal, which
        // suffices because a ring has at most one parent and is visited once.
        if (outer.second < 0)
            std::reverse(outer.first->begin(), outer.first->end());
        for (const int c : m_children[size_t(i)]) {
            auto& hole = m_polys[size_t(c)];
            if (hole.second > 0)
                std::reverse(hole.first->begin(), hole.first->end());
            // Rings directly inside a hole are outer rings again, so they go back on the stack.
            for (const int grandChild : m_children[size_t(c)])
                outers.push_back(grandChild);
        }
    }
}

void PolyOrderFix::clear()
{
    m_polys.clear();
    m_aabbs.clear();
    m_parents.clear();
    m_children.clear();
}

} // namespace support
