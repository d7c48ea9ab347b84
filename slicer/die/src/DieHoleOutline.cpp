/*
 * Follows die holes from layer to layer, as closed rings while a ring holds one hole point and as
 * open wall pieces afterwards. init_vals must run first, because the const methods read the
 * thickness and cosine limits it sets. get_layer_data sorts a layer's inner contours into complete
 * and shared holes, then compares them with the previous layer's result, so layers must come in
 * order. A hole no longer found closed is searched for near its last known wall: contours are cut
 * by a band around it, trimmed to what runs along it, and stripped of short duplicates.
 */
#include "qvslicer/DieHoleOutline.h"

#include <algorithm>
#include <cmath>

#include "qvslicer/BoostGeo.h"
#include "DieOutline.h"
#include "qvslicer/Polygon.h"

namespace qvslicer {

namespace {

double cosine(double ax, double ay, double bx, double by)
{
    return (ax * bx + ay * by) / (std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by));
}

// Returns null when this layer has no such volume; callers treat that as a layer without parts,
// not as an error.
const std::vector<part_data_t>* volume_parts(const layer_data_t& layer, int volume)
{
    if (volume < 0 || static_cast<size_t>(volume) >= layer.volumes.size())
        return nullptr;
    return &layer.volumes[static_cast<size_t>(volume)].parts;
}

// The share of h covered by p, above a quarter.
bool overlaps_enough(const ClipperLib::Paths& p, const ClipperLib::Path& h)
{
    const double areaH = Polygon::area(h);
    // The area is signed, so h has to run counter-clockwise; a clockwise, empty or degenerate ring
    // never counts as overlapped.
    if (!(areaH > 0))
        return false;
    // The share is taken of h alone: a 2000 x 2000 square shifted by 1000 along one axis still
    // covers 0.5 of its successor, while a shift of 1600 leaves 0.2 and fails.
    return Polygon::area(Polygon::intersect(p, ClipperLib::Paths{h})) / areaH > 0.25;
}

} // namespace

void DieHoleOutline::init_vals(const slicer_config_t& config)
{
    // Config lengths are scaled by 1000 to the integer units of the contours, so a layer height of
    // 0.1 becomes 100.
    m_precision = static_cast<int32_t>(config.precision * 1000.0f);
    m_layerThickness = static_cast<int32_t>(1000.0f * config.layerHeight);
    // As angles the two limits are about 84 and 26 degrees: below the lower cosine a segment
    // counts as crossing the reference, above the upper one as running along it.
    m_lowCos = 0.1f;
    m_highCos = 0.9f;
}

// Classifies inner contours by how many hole points they contain. With none, the contour is
// dropped and is not searched later either; with one, it is complete and keyed by that point's
// index; with more, several holes have merged and it is kept without a key.
void DieHoleOutline::get_layer_holes(const layer_data_t& layer, int volume, const die_hole_points_t& points,
                                     DieHoleLData& current) const
{
    const std::vector<part_data_t>* parts = volume_parts(layer, volume);
    if (!parts)
        return;
    for (const part_data_t& part : *parts) {
        const ClipperLib::Paths& outline = die_part_outline(part);
        // Index 0 is the outer contour, so the holes start at 1.
        for (size_t c = 1; c < outline.size(); ++c) {
            int count = 0;
            int hole = -1;
            for (size_t k = 0; k < points.size(); ++k) {
                if (Polygon::pointInPolygon(outline[c], points[k])) {
                    if (count == 0)
                        hole = static_cast<int>(k);
                    ++count;
                }
            }
            if (count == 0)
                continue;
            // Holes run clockwise in the outline; reversing gives them the positive area that
            // overlaps_enough requires.
            ClipperLib::Path reversed(outline[c].rbegin(), outline[c].rend());
            if (count == 1)
                current.completeHoles.emplace(hole, std::move(reversed)); // the first one stays
            else
                current.sharedHoles.push_back(std::move(reversed));
        }
    }
}

void DieHoleOutline::get_layer_data(const layer_data_t& layer, int volume, const die_hole_points_t& points,
                                    const DieHoleLData& previous, DieHoleLData& current) const
{
    // This has to come first: both loops below test against the complete holes and search the
    // shared ones.
    get_layer_holes(layer, volume, points, current);
    // Filled in the map's iteration order, so b has to advance together with the iterator in the
    // loops below. The box test spares the costly polygon intersection for holes that are far
    // apart.
    std::vector<AABB2i> boxes;
    for (const auto& hole : current.completeHoles)
        boxes.push_back(Polygon::aabb(hole.second));

    // A closed hole continues if any complete hole of this layer overlaps it enough, whatever its
    // key. Otherwise its ring becomes the reference for finding what is left of its wall.
    for (const auto& [k, p] : previous.completeHoles) {
        const AABB2i box = Polygon::aabb(p);
        bool continues = false;
        size_t b = 0;
        for (auto it = current.completeHoles.begin(); it != current.completeHoles.end() && !continues; ++it, ++b)
            continues = box.intersects(boxes[b]) && overlaps_enough(ClipperLib::Paths{p}, it->second);
        if (continues || current.incompleteHoles.count(k))
            continue;
        ClipperLib::Paths lines = get_incomplete_holes_linestrs(layer, volume, current.sharedHoles, p);
        if (!lines.empty())
            current.incompleteHoles.emplace(k, std::move(lines));
    }

    for (const auto& [k, lines] : previous.incompleteHoles) {
        // Open lines enclose no area, so their convex hull stands in for the hole when testing
        // whether it has closed again.
        const ClipperLib::Paths hull{BoostGeo::get_convex_hull(lines)};
        const AABB2i box = Polygon::aabb(lines);
        bool closedAgain = false;
        size_t b = 0;
        for (auto it = current.completeHoles.begin(); it != current.completeHoles.end() && !closedAgain; ++it, ++b)
            closedAgain = box.intersects(boxes[b]) && overlaps_enough(hull, it->second);
        // A key can be both complete and incomplete in the previous layer. The pieces already
        // found from its closed ring then take precedence over those from its older lines.
        if (closedAgain || current.incompleteHoles.count(k))
            continue;
        ClipperLib::Paths next = get_incomplete_holes_linestrs(layer, volume, current.sharedHoles, lines);
        // A hole whose band meets no contour is not followed further.
        if (!next.empty())
            current.incompleteHoles.emplace(k, std::move(next));
    }
}

// Variant for a hole that was still closed in the previous layer: one ring and one band. The wall
// is looked for in the outer contour of each part and in the shared holes, which is where an
// opened or merged hole ends up.
ClipperLib::Paths DieHoleOutline::get_incomplete_holes_linestrs(const layer_data_t& layer, int volume,
                                                                const ClipperLib::Paths& sharedHoles,
                                                                const ClipperLib::Path& hole) const
{
    ClipperLib::Paths out;
    ClipperLib::Paths band = Polygon::offsetPath(hole, m_layerThickness, true);
    Polygon::optimizePolygons(band, m_precision);
    if (const std::vector<part_data_t>* parts = volume_parts(layer, volume)) {
        for (const part_data_t& part : *parts) {
            const ClipperLib::Paths& outline = die_part_outline(part);
            if (!outline.empty())
                get_incomplete_holes_linestrs(outline[0], hole, band, true, out);
        }
    }
    for (const ClipperLib::Path& shared : sharedHoles)
        get_incomplete_holes_linestrs(shared, hole, band, true, out);
    return out;
}

ClipperLib::Paths DieHoleOutline::get_incomplete_holes_linestrs(const layer_data_t& layer, int volume,
                                                                const ClipperLib::Paths& sharedHoles,
                                                                const ClipperLib::Paths& lines) const
{
    // One band per line under the same index, built once and reused for every contour.
    std::vector<ClipperLib::Paths> bands;
    for (const ClipperLib::Path& line : lines) {
        bands.push_back(Polygon::offsetPath(line, m_layerThickness, false));
        Polygon::optimizePolygons(bands.back(), m_precision);
    }
    ClipperLib::Paths out;
    if (const std::vector<part_data_t>* parts = volume_parts(layer, volume)) {
        for (const part_data_t& part : *parts) {
            const ClipperLib::Paths& outline = die_part_outline(part);
            if (outline.empty())
                continue;
            for (size_t i = 0; i < lines.size(); ++i)
                get_incomplete_holes_linestrs(outline[0], lines[i], bands[i], false, out);
        }
    }
    for (const ClipperLib::Path& shared : sharedHoles)
        for (size_t i = 0; i < lines.size(); ++i)
            get_incomplete_holes_linestrs(shared, lines[i], bands[i], false, out);
    return out;
}

// Collects the stretches of one contour that continue one reference line. Trimming comes before
// the duplicate check so that lengths are compared without stray ends. Since both run before the
// append, pieces from other contours or references are not compared with these.
void DieHoleOutline::get_incomplete_holes_linestrs(const ClipperLib::Path& contour, const ClipperLib::Path& reference,
                                                   const ClipperLib::Paths& band, bool referenceClosed,
                                                   ClipperLib::Paths& out) const
{
    if (contour.empty())
        return;
    ClipperLib::Path line = contour;
    // Repeats the first point so that the closing edge is cut by the band as well.
    line.push_back(contour.front());
    ClipperLib::Paths pieces = BoostGeo::intersect_linestr_poly(line, band);
    trim_incomplete_holes_linestrs(reference, referenceClosed, pieces);
    remove_overlaped_incomplete_holes_linestrs(pieces);
    out.insert(out.end(), pieces.begin(), pieces.end());
}

// Cuts stray ends off each piece by rating its segments against the reference. Pieces with no
// usable stretch, including those of fewer than two points, are cleared.
void DieHoleOutline::trim_incomplete_holes_linestrs(const ClipperLib::Path& reference, bool referenceClosed,
                                                    ClipperLib::Paths& pieces) const
{
    for (ClipperLib::Path& q : pieces) {
        const size_t n = q.size();
        std::vector<float> cosines;
        std::vector<float> lengths;
        if (n >= 2) {
            float w = 0;
            for (size_t j = 0; j + 1 < n; ++j) {
                cosines.push_back(get_linestr_segment_angle(reference, referenceClosed, q[j], q[j + 1]));
                const double dx = static_cast<double>(q[j + 1].X - q[j].X);
                const double dy = static_cast<double>(q[j + 1].Y - q[j].Y);
                lengths.push_back(static_cast<float>(std::sqrt(dx * dx + dy * dy)));
                w += lengths.back() * cosines.back();
            }
            // Contours may run either way, so the length-weighted sum decides the direction.
            // Lengths 300 and 100 with cosines -1 and 0.2 sum to -280, and the cosines become 1
            // and -0.2.
            if (w < 0) // the piece runs against the reference
                for (float& c : cosines)
                    c = -c;
        }
        int front = 0;
        int back = 0;
        get_valid_linestr_front_back(cosines, lengths, front, back);
        if (front < back) {
            // The bounds count segments, with back exclusive, which makes both of them vertex
            // indices to keep. For five points, front 1 and back 3 keep vertices 1 to 3; 0 and 4
            // keep the piece as it is.
            if (!(front < 1 && back >= static_cast<int>(n) - 1))
                q = ClipperLib::Path(q.begin() + front, q.begin() + back + 1);
        } else {
            q.clear();
        }
    }
    Polygon::removeInvalidElem(pieces, 2);
}

void DieHoleOutline::remove_overlaped_incomplete_holes_linestrs(ClipperLib::Paths& pieces) const
{
    std::vector<double> lengths;
    for (const ClipperLib::Path& p : pieces)
        lengths.push_back(Polygon::length(p, false));
    const int count = static_cast<int>(pieces.size());
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // Duplicates are cleared, not erased, so that indices still match lengths during the
            // loops. Cleared pieces must be skipped because the comparison reads their first and
            // last points.
            if (pieces[i].empty() || pieces[j].empty())
                continue;
            const int g = get_overlaped_linestr(pieces, lengths, i, j);
            if (g != -1)
                pieces[static_cast<size_t>(g)].clear();
        }
    }
    Polygon::removeInvalidElem(pieces, 2);
}

// Returns a cosine, not an angle: that of segment a-b against the reference edges at the vertex
// closest to either end. A reference of fewer than two points gives 0, which counts as crossing.
float DieHoleOutline::get_linestr_segment_angle(const ClipperLib::Path& r, bool closed, const ClipperLib::IntPoint& a,
                                                const ClipperLib::IntPoint& b) const
{
    const int m = static_cast<int>(r.size());
    if (m < 2)
        return 0;
    int64_t da = 0;
    int64_t db = 0;
    const int ia = Polygon::findClosestPoint(r, a, da);
    const int ib = Polygon::findClosestPoint(r, b, db);
    const int v = da < db ? ia : ib;
    const double sx = static_cast<double>(b.X - a.X);
    const double sy = static_cast<double>(b.Y - a.Y);
    auto cosTo = [&](const ClipperLib::IntPoint& from, const ClipperLib::IntPoint& to) {
        return cosine(sx, sy, static_cast<double>(to.X - from.X), static_cast<double>(to.Y - from.Y));
    };
    if (closed || (v != 0 && v != m - 1)) {
        const ClipperLib::IntPoint& next = r[static_cast<size_t>(v == m - 1 ? 0 : v + 1)];
        const ClipperLib::IntPoint& prev = r[static_cast<size_t>(v == 0 ? m - 1 : v - 1)];
        const double c1 = cosTo(r[static_cast<size_t>(v)], next);
        const double c2 = cosTo(prev, r[static_cast<size_t>(v)]);
        // The better of the two edges wins, so a segment that follows the reference just past a
        // right-angled corner scores 1 and not 0.
        return static_cast<float>(c1 < c2 ? c2 : c1);
    }
    if (v == 0)
        return static_cast<float>(cosTo(r[0], r[1]));
    return static_cast<float>(cosTo(r[static_cast<size_t>(m - 2)], r[static_cast<size_t>(m - 1)]));
}

// Finds the range of segments to keep. Cosines 0, 1, 1 with lengths 100, 50, 400 have a limit of
// 110: the front walk cuts the first segment and stops at the third, the back walk stops at once,
// giving front 1 and back 3.
void DieHoleOutline::get_valid_linestr_front_back(const std::vector<float>& c, const std::vector<float>& l,
                                                  int& front, int& back) const
{
    const int k = static_cast<int>(std::min(c.size(), l.size()));
    float total = 0;
    for (int j = 0; j < k; ++j)
        total += l[static_cast<size_t>(j)];
    const float limit = total / 5;

    // Walks the segments from one end (step +1 from the front, -1 from the
    // back) and returns the bound that cuts off, at that end, the segments
    // that run across the reference while too little yet runs along it
    // (`cut` when there are none).
    auto walk = [&](int from, int step, int cut) {
        float aligned = 0;
        float misaligned = 0;
        for (int j = from; j >= 0 && j < k; j += step) {
            const float cj = c[static_cast<size_t>(j)];
            if (cj > m_highCos)
                aligned += l[static_cast<size_t>(j)];
            else if (cj < m_lowCos)
                misaligned += l[static_cast<size_t>(j)];
            // Once more than a fifth of the total length runs along the reference, crossings
            // further in no longer shorten the piece.
            if (aligned > limit)
                break;
            if (cj < m_lowCos && (aligned < 250 || aligned / misaligned < 1.5f))
                cut = step > 0 ? j + 1 : j;
        }
        return cut;
    };
    front = walk(0, 1, 0);
    back = walk(k - 1, -1, k);
    // The walks can leave segments of middling direction at the ends; these go too. If no segment
    // reaches the upper limit, front passes back and the caller clears the piece.
    while (front < k && c[static_cast<size_t>(front)] < m_highCos)
        ++front;
    while (back >= 1 && c[static_cast<size_t>(back - 1)] < m_highCos)
        --back;
}

// Returns the index of the piece to drop, or -1 to keep both. Only the shorter one can go, and
// only when it lies entirely within two layer thicknesses of the longer.
int DieHoleOutline::get_overlaped_linestr(const ClipperLib::Paths& pieces, const std::vector<double>& lengths, int i,
                                          int j) const
{
    const int longer = lengths[static_cast<size_t>(j)] > lengths[static_cast<size_t>(i)] ? j : i;
    const int shorter = longer == j ? i : j;
    // Pieces of similar length both stay: 1000 against 800 is 1.25 and ends here, 1000 against 700
    // is 1.43 and is examined.
    if (lengths[static_cast<size_t>(longer)] / lengths[static_cast<size_t>(shorter)] < 1.3)
        return -1;
    const ClipperLib::Path& lp = pieces[static_cast<size_t>(longer)];
    const ClipperLib::Path& sp = pieces[static_cast<size_t>(shorter)];
    const double w = 2.0 * m_layerThickness;
    if (BoostGeo::get_point_linestr_dist(sp.front(), lp) > w || BoostGeo::get_point_linestr_dist(sp.back(), lp) > w)
        return -1;
    const ClipperLib::Paths band = Polygon::offsetPathButt(lp, static_cast<int>(w));
    return BoostGeo::difference_linestr_poly(sp, band).empty() ? shorter : -1;
}

} // namespace qvslicer
