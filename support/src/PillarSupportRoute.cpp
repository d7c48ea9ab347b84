// PillarSupport: avoidance of the model below, bases, removal of pillars
// through the model and foot contacts.
#include <algorithm>
#include <cmath>

#include "support/ModelSliceData.h"
#include "support/PillarSupport.h"
#include "support/SupportPolygonGrid.h"

namespace support {

using ClipperLib::IntPoint;

namespace {

double planeDistanceMm(const IntPoint& a, const IntPoint& b)
{
    return std::hypot(double(a.X - b.X), double(a.Y - b.Y)) / 10000.0;
}

// Millimetres to the integer units of the slice polygons, 10000 to the millimetre, rounded to the
// nearest.
int64_t units(float mm)
{
    return std::llround(double(mm) * 10000.0);
}

// Marks a path that ends on the model: it takes no links, and makeBaseContectPath may later spread
// its foot, unless dealwithShortSupport withdraws that wish.
void land(SupportPath& path)
{
    path.bottomOnModel = true;
    path.linkable = false;
    path.bottomContactsWanted = true;
}

} // namespace

// Looks at the cell under each tip and extends the path by a bend, a landing or a shifted column,
// depending on the grid's answer. Paths that still end in the air are left for makeSupportBase,
// which tells them by their point count and the linkable flag, so both must be set together here.
void PillarSupport::makeSupportPath(std::vector<SupportPath>& paths, const SupportParam& param,
                                    int a, int b)
{
    if (paths.empty()) {
        report(a, b, 1.0f);
        return;
    }
    const float lh = param.layerHeight;
    const float tan60 = std::tan(3.1415927f / 3.0f);
    const float tan45 = std::tan(3.1415927f / 4.0f);
    const float inner = float(units(param.structureParam.postSize * 0.5f));
    const float outer = float(units(param.space));
    SupportPolygonGrid& g = grid();
    SupportPolygonGrid::Summary summary;
    const size_t n = paths.size();
    for (size_t j = 0; j < n; ++j) {
        SupportPath& path = paths[j];
        // The number is the position in this list and is given to skipped paths too; generatePaths
        // later finds the hosts of trunk legs by it.
        path.targetId = int32_t(j);
        path.scale = 1.0f;
        std::vector<SupportPoint>& pts = path.points;
        if (pts.size() <= 1 || pts.back().layer == 0)
            continue;
        if (pts.size() == 2 && pts.back().layer > 0 && path.bottomOnModel) {
            // A short support from the contact onto the model right below.
            const int diff = pts.front().layer - pts.back().layer;
            // A support of 24 layers gets 24 * 0.9 / 80 + 0.1 = 0.37. The scale below 1 with
            // bottomOnModel cleared is the mark by which makeSupportBase and removeAttachedSupport
            // treat it as a short one.
            if (diff < 48)
                path.scale = float(diff) * 0.9f / 80.0f + 0.1f;
            path.bottomOnModel = false;
            path.hasTip = false;
            continue;
        }
        const IntPoint Q = pts.back().pt;
        const int L = pts.back().layer;
        const IntPoint P = pts[pts.size() - 2].pt;
        g.getXYGrid(L - 1, summary);
        if (summary.empty())
            continue;
        IntPoint O;
        int M = 0;
        const int code = g.getClosedGridPos(summary, L - 1, Q, P, inner, outer, O, M);
        path.bottomContactsWanted = false;
        switch (code) {
        case 0:
            break;
        case 1:
            // The whole column moves over and no point is added, so the tip segment leans to the
            // new spot and the path keeps two points.
            pts.back().pt = O;
            path.linkable = false;
            break;
        case 2: {
            // A bend of 60 degrees from the vertical to a free cell farther away.
            const double dist = planeDistanceMm(Q, O);
            // At 60 degrees the path goes sideways faster than down: 3 mm across needs 1.73 mm of
            // height, which is 34 layers of 0.05 mm. The result is a three-point linkable path,
            // the one bent shape that makeSupportBase continues to the platform.
            const int drop = int(float(dist) / tan60 / lh);
            pts.push_back({O, std::max(0, L - drop)});
            path.bottomOnModel = true;
            path.linkable = true;
            break;
        }
        case -1:
        case -3:
            // The column ends m_topLayers above the landing so that the last segment can taper.
            // With L = 100, M = 40 and 20 top layers the points are at 60 and 40. With M = 90
            // there is no room, and the old end moves to layer 95 instead.
            if (M + m_topLayers < L)
                pts.push_back({Q, M + m_topLayers});
            else
                pts.back().layer = (M + L) / 2;
            pts.push_back({O, M});
            land(path);
            break;
        case -2: {
            const double dist = planeDistanceMm(Q, O);
            // A 45 degree approach needs as much height as distance: 1.02 mm gives 20 layers of
            // 0.05 mm. The minimum of 6 keeps a near landing, 0.1 mm and 2 layers away, from
            // becoming almost flat.
            pts.push_back({Q, M + std::max(int(float(dist) / tan45 / lh), 6)});
            pts.push_back({O, M});
            land(path);
            break;
        }
        default:
            // No landing from the grid: walk down for the model under Q.
            landBelow(path, Q, L, M, param);
            break;
        }
        if (code < 0 && M > 0)
            dealwithShortSupport(path, pts, L - 1, M);
        if (!path.linkable && pts.size() == 2 && baseRefused(pts.back().pt, pts.back().layer)) {
            // The column comes down beside a lower step of the model, so close
            // that the base stage will refuse the platform: it lands on the
            // step instead, or, with nothing near to carry it, the automatic
            // road drops it (a dragged support stays as the user put it).
            const IntPoint X = pts.back().pt;
            const int top = pts.back().layer;
            if (landBelow(path, X, top + 1, top - 1, param) || landBeside(path, X, top))
                dealwithShortSupport(path, pts, top, pts.back().layer);
            else if (m_dropUngrounded)
                pts.resize(1);
        }
        report(a, b, float(j + 1) / float(n));
    }
    report(a, b, 1.0f);
}

// Walks down from M for a landing under Q and returns false, with the path unchanged, when there
// is none above the base height. A point inside the model lands at once. One merely in the
// clearance zone needs six layers in a row with model on the ring, so that a thin edge doesn't
// catch the column; it then lands at the current layer on the ring point found first.
bool PillarSupport::landBelow(SupportPath& path, const IntPoint& Q, int L, int M,
                              const SupportParam& param) const
{
    std::vector<SupportPoint>& pts = path.points;
    int held = 0;
    IntPoint candidate;
    for (int i = M; i > m_baseLayers; --i) {
        int id = 0;
        bool landed = false;
        IntPoint X;
        if (m_sliceData->isPointInPolygon(Q, i, false, id)) {
            X = Q;
            landed = true;
        } else if (m_sliceData->isPointInPolygon(Q, i, true, id)
                   && getPointInPolygon(Q, i, param, X)) {
            if (held == 0) {
                candidate = X;
                held = 1;
            } else if (held > 4) {
                X = candidate; // the sixth success in a row lands
                landed = true;
            } else {
                ++held;
            }
        } else {
            held = 0;
        }
        if (!landed)
            continue;
        if (i + m_topLayers < L - 1)
            pts.push_back({Q, i + m_topLayers});
        else
            pts.back().layer = (L - 1 + i) / 2;
        pts.push_back({X, i});
        land(path);
        return true;
    }
    return false;
}

// Has to stay in step with the layer walk in makeSupportBase. If the two differ, a column judged
// fine here could be left without a foot there, or one that could stand would be moved or dropped.
bool PillarSupport::baseRefused(const IntPoint& X, int layer) const
{
    // The base stage's own test: no model under the foot within the base
    // height, but the clearance zone there.
    bool inClearance = false;
    for (int i = std::min(layer, m_baseLayers); i >= 1; --i) {
        int id = 0;
        if (m_sliceData->isPointInPolygon(X, i, false, id))
            return false;
        if (!inClearance && m_sliceData->isPointInPolygon(X, i, true, id))
            inClearance = true;
    }
    return inClearance;
}

bool PillarSupport::landBeside(SupportPath& path, const IntPoint& Q, int L) const
{
    // The model within reach of the base's clearance, taken at the first
    // layer going down where the ring around Q meets it.
    const int64_t r = m_sliceData->baseClearance() + units(0.2f);
    std::vector<SupportPoint>& pts = path.points;
    for (int i = L - 1; i > m_baseLayers; --i) {
        int id = 0;
        IntPoint X;
        if (m_sliceData->isPointInPolygon(Q, i, false, id))
            X = Q;
        else if (!ringPointInModel(Q, i, r, X))
            continue;
        if (i + m_topLayers < L)
            pts.push_back({Q, i + m_topLayers});
        else
            pts.back().layer = (L + i) / 2;
        pts.push_back({X, i});
        land(path);
        return true;
    }
    return false;
}

// The ring lies 0.2 mm outside the post's radius.
bool PillarSupport::getPointInPolygon(const IntPoint& q, int layer, const SupportParam& param,
                                      IntPoint& out) const
{
    return ringPointInModel(q, layer, units(param.structureParam.postSize * 0.5f + 0.2f), out);
}

// Tests 16 points at distance r, the four axis directions first, then the diagonals, then those
// between, and returns the first one in the model. For r = 10000 the offsets are 7071 on the
// diagonals and 9238 with 3826 between. Model lying wholly inside the circle is not found.
bool PillarSupport::ringPointInModel(const IntPoint& q, int layer, int64_t r, IntPoint& out) const
{
    const int64_t g = int64_t(std::sin(3.1415927f / 4.0f) * float(r));
    const int64_t c = int64_t(std::cos(3.1415927f / 8.0f) * float(r));
    const int64_t s = int64_t(std::sin(3.1415927f / 8.0f) * float(r));
    const IntPoint offsets[16] = {{r, 0},   {-r, 0},  {0, r},   {0, -r},  {g, g},  {-g, g},
                                  {-g, -g}, {g, -g},  {c, s},   {s, c},   {-s, c}, {-c, s},
                                  {-c, -s}, {-s, -c}, {s, -c},  {c, -s}};
    for (const IntPoint& o : offsets) {
        const IntPoint p(q.X + o.X, q.Y + o.Y);
        int id = 0;
        if (m_sliceData->isPointInPolygon(p, layer, false, id)) {
            out = p;
            return true;
        }
    }
    return false;
}

// Thins supports of little height, where f - l is the full height from contact to foot and from -
// to the part below the tip. For 40 layers the factor is 40 * 0.85 / 80 + 0.15 = 0.575. From 80
// layers on nothing changes.
void PillarSupport::dealwithShortSupport(SupportPath& path, std::vector<SupportPoint>& points,
                                         int from, int to) const
{
    if (points.empty())
        return;
    const int f = points.front().layer, l = points.back().layer;
    const float factor = float(from - to) * 0.85f / 80.0f + 0.15f;
    if (f - l < 48) {
        path.scale = factor;
        // Inner points evenly on the straight line from the first to the last.
        const size_t gaps = points.size() - 1;
        const SupportPoint first = points.front(), last = points.back();
        // With so little height the bends would crowd together, so they are spread evenly: five
        // points from layer 90 to 50 get inner layers 80, 70 and 60. The ends stay, since they
        // touch the model.
        for (size_t k = 1; k < gaps; ++k) {
            const double t = double(k) / double(gaps);
            points[k].pt = IntPoint(ClipperLib::cInt(double(first.pt.X) + double(last.pt.X - first.pt.X) * t),
                                    ClipperLib::cInt(double(first.pt.Y) + double(last.pt.Y - first.pt.Y) * t));
            points[k].layer = int32_t(double(first.layer) + double(last.layer - first.layer) * t);
        }
        path.bottomContactsWanted = false;
    } else if (f - l < 80) {
        path.scale = factor;
    }
}

// Closes the paths that routing left open, by a landing on the model within the base height or by
// a foot on the platform. Landed paths and short supports are passed over. A column in the
// clearance zone with no model beneath gets neither and stays as it is.
void PillarSupport::makeSupportBase(std::vector<SupportPath>& paths, const SupportParam&, int a,
                                    int b)
{
    const size_t n = paths.size();
    for (size_t i = 0; i < n; ++i) {
        SupportPath& path = paths[i];
        std::vector<SupportPoint>& pts = path.points;
        const bool shape = pts.size() < 3 || (pts.size() == 3 && path.linkable);
        const bool shortFree = pts.size() == 2 && path.scale < 1.0f && !path.bottomOnModel;
        if (pts.empty() || !shape || pts.back().layer == 0 || shortFree) {
            report(a, b, float(i + 1) / float(n));
            continue;
        }
        const IntPoint X = pts.back().pt;
        bool inClearance = false;
        const int top = std::min(pts.back().layer, m_baseLayers);
        // Linkable paths skip this search and go straight on to the platform foot.
        if (!path.linkable && top >= 1) {
            for (int layer = top; layer >= 1; --layer) {
                int id = 0;
                if (m_sliceData->isPointInPolygon(X, layer, false, id)) {
                    const int u = layer + m_topLayers;
                    if (u < pts.back().layer)
                        pts.push_back({X, u});
                    else
                        pts.back().layer = (u + pts.back().layer) / 2;
                    pts.push_back({X, layer});
                    path.bottomOnModel = true;
                    // A scale already set is kept, so that a path isn't thinned twice.
                    if (path.scale == 1.0f)
                        dealwithShortSupport(path, pts, pts.front().layer, pts.back().layer);
                    break;
                }
                if (!inClearance && m_sliceData->isPointInPolygon(X, layer, true, id))
                    inClearance = true;
            }
        }
        // The point count also tells whether the loop above landed: a landing leaves at least
        // three points on a path that isn't linkable, so no platform foot follows.
        if ((pts.size() == 2 || (pts.size() > 2 && path.linkable)) && !inClearance) {
            if (pts.back().layer < m_baseLayers) {
                const int old = pts.back().layer;
                // The column ends inside the base height, so its end is raised to leave a short
                // segment above the base. With 20 base layers an end at 12 becomes 14, 12, 0,
                // while an end at 100 gives 100, 20, 0.
                pts.back().layer += 2;
                pts.push_back({X, old});
            } else {
                pts.push_back({X, m_baseLayers});
            }
            // Set for a foot on the platform too; removeAttachedSupport passes over tipped paths
            // without it.
            path.bottomOnModel = true;
            pts.push_back({X, 0}); // the foot on the platform
        }
        report(a, b, float(i + 1) / float(n));
    }
    report(a, b, 1.0f);
}

void PillarSupport::removeAttachedSupport(std::vector<SupportPath>& paths, const SupportParam&,
                                          int a, int b)
{
    const size_t start = paths.size();
    SupportPolygonGrid& g = grid();
    size_t visited = 0;
    // Going backward lets the erase below shift just the paths that have been visited.
    for (size_t idx = paths.size(); idx-- > 0;) {
        ++visited;
        SupportPath& path = paths[idx];
        if (path.hasJoint || (path.hasTip && !path.bottomOnModel))
            continue; // trunks and straight pillars stay
        const std::vector<SupportPoint>& pts = path.points;
        if (pts.size() < 2)
            continue;
        int T = 0, B = 0;
        if (pts.size() == 2 && path.scale < 1.0f && !path.bottomOnModel) {
            T = pts.front().layer < 5 ? 0 : pts.front().layer - 5;
            B = pts.back().layer < -5 ? 0 : pts.back().layer + 5;
        } else {
            // The checked range leaves out the tip and the final approach, both of which are near
            // the model by design. With the foot at 40, 20 top layers and the point before it at
            // 50, 60 would be too high, so the walk stops above 45.
            T = pts[1].layer - 1;
            int f = pts.back().layer;
            if (f > 0) {
                const int u = f + m_topLayers;
                if (pts.size() < 3) {
                    f = u;
                } else {
                    const int v = pts[pts.size() - 2].layer;
                    f = u < v ? u : (f + v) / 2;
                }
            }
            B = std::max(f, 5);
        }
        int hits = 0;
        bool remove = false;
        for (int i = T; i > B && !remove; --i) {
            const uint8_t v = g.getGridVal(i, positionAt(pts, i));
            if (v == SupportPolygonGrid::Model)
                remove = true;
            else if (v == SupportPolygonGrid::Clearance || v == SupportPolygonGrid::ModelOutline) {
                // One model cell is enough to remove the path, while clearance and outline cells
                // are tolerated three times; the fourth removes it, and they need not be on
                // neighbouring layers.
                if (hits > 2)
                    remove = true;
                else
                    ++hits;
            }
        }
        if (remove)
            paths.erase(paths.begin() + std::ptrdiff_t(idx));
        report(a, b, float(visited) / float(start));
    }
    report(a, b, 1.0f);
}

void PillarSupport::makeBaseContectPath(std::vector<SupportPath>& paths, const SupportParam& param)
{
    // The foot-contact array holds four points; profile files are not checked.
    const int k = std::min(param.structureParam.bottomContectCount, 4);
    if (k < 2)
        return;
    const float post = param.structureParam.postSize;
    // The contacts are sought in a band around the foot: for a post of 1 mm from 0.7 mm to 2 mm,
    // for one of 1.5 mm from 0.95 mm to 2.3 mm.
    const float inner = float(units(post * 0.5f + 0.2f));
    const float outer = float(units(std::max(post + 0.8f, 2.0f)));
    SupportPolygonGrid& g = grid();
    for (SupportPath& path : paths) {
        if (!path.bottomContactsWanted || path.points.size() <= 3 || path.points.back().layer == 0)
            continue;
        SupportPoint found[4];
        // All or nothing: with fewer than k places the path keeps its single foot.
        if (g.getBottomContectPnts(path, found, k, inner, outer) != k)
            continue;
        // The first contact takes the place of the foot, so the path carries k contacts in all, k
        // - 1 of them in bottomContacts.
        path.points.back() = found[0];
        for (int i = 1; i < k; ++i)
            path.bottomContacts.push_back(found[i]);
    }
}

} // namespace support
