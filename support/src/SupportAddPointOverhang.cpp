/*
 * Chooses the support points for one part's overhangs. addPoints covers the wide pieces first and
 * turns to the thin axis lines only when the wanted count is not yet met; iterativeAddPoints then
 * repeats the thin placement with a changed spacing until the count fits or the retries run out.
 * The sort direction carries over between calls, so the result depends on the order in which parts
 * are handled.
 */
#include "support/SupportAddPointOverhang.h"

#include <algorithm>

#include "support/BoostGeo.h"

namespace support {

void SupportAddPointOverhang::initVals(const SupportParam& param, int tol, int edge)
{
    tolerance = tol;
    minEdge = edge;
    // Starting each run in descending order keeps runs with the same input alike.
    sortAscending = false;
    poly.initVals(param, tol, edge);
}

int SupportAddPointOverhang::addPoints(const std::list<part_overhang_t>& overhangs, int wanted,
                                       Paths& lines, std::vector<SupportPath>& out)
{
    support_add_info_t info;
    SupportAddPointPoly::resetSupportAddInfo(info, true);
    if (wanted >= 1) {
        Paths axis;
        for (const part_overhang_t& o : overhangs)
            axis.insert(axis.end(), o.axisLines.begin(), o.axisLines.end());
        for (const part_overhang_t& o : overhangs)
            poly.addWidePolysPoints(o.polys, info, out);
        if (info.widePointCount + info.thinPointCount < wanted)
            iterativeAddPoints(axis, wanted, info, out);
    } else {
        // No traction: wide pieces are covered, thin lines get nothing.
        for (const part_overhang_t& o : overhangs)
            poly.addWidePolysPoints(o.polys, info, out);
    }
    lines = info.wideLines;
    lines.insert(lines.end(), info.thinLines.begin(), info.thinLines.end());
    return info.widePointCount + info.thinPointCount;
}

void SupportAddPointOverhang::iterativeAddPoints(const Paths& lines, int wanted,
                                                 support_add_info_t& info,
                                                 std::vector<SupportPath>& out)
{
    if (lines.empty() || wanted <= 0)
        return;
    Paths sorted;
    sortByCentorid(lines, sorted);
    float ratio = 1.0f, lastTooMany = 1.0f, estimate = 0.0f;
    poly.addThinPolysPoints(sorted, info, out, ratio);
    int total = info.widePointCount + info.thinPointCount;
    if (float(total) / float(wanted) < 1.1f)
        return; // too few at the full spacing are accepted as they are
    for (int retry = 0; retry < 5; ++retry) {
        // The thin points are the last thinPointCount entries, so cutting the tail removes just
        // the previous attempt and keeps the wide points.
        out.resize(out.size() - size_t(info.thinPointCount));
        // With 10 wanted, 25 points at ratio 1 lead to ratio 2.5; if that gives only 8, the next
        // ratio is (2.5 + 1) / 2 = 1.75. After five retries the last attempt stands, whatever its
        // count.
        ratio = SupportAddPointPoly::estimateSpaceRatio(info, ratio, lastTooMany, estimate, wanted);
        SupportAddPointPoly::resetSupportAddInfo(info, false);
        poly.addThinPolysPoints(sorted, info, out, ratio);
        total = info.widePointCount + info.thinPointCount;
        if (total >= wanted && float(total) / float(wanted) < 1.1f)
            break;
    }
}

void SupportAddPointOverhang::sortByCentorid(const Paths& lines, Paths& sorted)
{
    const AABB2i box = Polygon::aabb(lines);
    // Lines are ordered along the longer side of their common box. The order shapes the result,
    // because addThinPolysPoints lets earlier lines trim later ones.
    const bool alongX = box.maxX - box.minX > box.maxY - box.minY;
    std::vector<std::pair<ClipperLib::cInt, size_t>> keys;
    keys.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        ClipperLib::cInt key = 0;
        if (!lines[i].empty()) {
            const ClipperLib::IntPoint c = BoostGeo::getLinestrCentroid(lines[i]);
            key = alongX ? c.X : c.Y;
        }
        keys.emplace_back(key, i);
    }
    // Successive parts are filled from alternating ends.
    if (sortAscending)
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    else
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
    sorted.clear();
    sorted.reserve(lines.size());
    for (const auto& k : keys)
        sorted.push_back(lines[k.second]);
    sortAscending = !sortAscending;
}

} // namespace support
