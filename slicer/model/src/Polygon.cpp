/*
 * Wraps Clipper's boolean, offset and tree operations and adds measuring, simplification and SVG
 * output. Booleans pass through runClip and offsets through runOffset, so the fill rules and join
 * settings are decided in one place. The nesting functions first run a non-zero union into a tree
 * and then walk it, which means their output is merged geometry rather than the input paths. The
 * simplifier marks points during its walk and removes them only at the end.
 */
#include "qvslicer/Polygon.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace qvslicer {

using namespace ClipperLib;

namespace {

// Twice the signed area of triangle o, p, q, positive when counter-clockwise.
double cross(const IntPoint& o, const IntPoint& p, const IntPoint& q)
{
    // Doubles: the products of micrometre coordinates may exceed 64 bits.
    const double ux = static_cast<double>(p.X - o.X), uy = static_cast<double>(p.Y - o.Y);
    const double vx = static_cast<double>(q.X - o.X), vy = static_cast<double>(q.Y - o.Y);
    return ux * vy - uy * vx;
}

double sqDist(const IntPoint& a, const IntPoint& b)
{
    const double dx = static_cast<double>(a.X - b.X), dy = static_cast<double>(a.Y - b.Y);
    return dx * dx + dy * dy;
}

Paths runClip(ClipType type, const Paths& a, const Paths* b, PolyFillType fill)
{
    Clipper c;
    c.AddPaths(a, ptSubject, true);
    // For a union both sets are subjects and merge under the same fill rule; otherwise b is the
    // clip set. A null b is meant for the union of a single set.
    if (b) c.AddPaths(*b, type == ctUnion ? ptSubject : ptClip, true);
    Paths out;
    c.Execute(type, out, fill, fill);
    return out;
}

Paths runOffset(const Paths& paths, int delta, JoinType join, EndType end, double arcTolerance)
{
    // The miter limit matters only to miter joins and the arc tolerance only to round ones. A
    // negative delta shrinks closed polygons.
    ClipperOffset o(Polygon::kMiterLimit, arcTolerance);
    o.AddPaths(paths, join, end);
    Paths out;
    o.Execute(out, static_cast<double>(delta));
    return out;
}

// Halves the smaller of the two amounts, so small offsets get finer arcs: delta 300 with tolerance
// 20 gives 10, delta -8 with tolerance 20 gives 4.
double roundArcTolerance(int delta, int tolerance)
{
    return std::min(static_cast<double>(tolerance), std::fabs(static_cast<double>(delta))) / 2.0;
}

} // namespace

AABB2i Polygon::aabb(const Path& path)
{
    AABB2i box;
    for (const IntPoint& p : path) box.expand(p.X, p.Y);
    return box;
}

AABB2i Polygon::aabb(const Paths& paths)
{
    AABB2i box;
    for (const Path& path : paths)
        for (const IntPoint& p : path) box.expand(p.X, p.Y);
    return box;
}

double Polygon::area(const Path& path) { return ClipperLib::Area(path); }

double Polygon::area(const Paths& paths)
{
    double sum = 0;
    for (const Path& p : paths) sum += ClipperLib::Area(p);
    return sum;
}

double Polygon::area(const std::vector<Paths>& groups)
{
    double sum = 0;
    for (const Paths& g : groups) sum += area(g);
    return sum;
}

// A closed path also counts the edge from last to first point, so two points 10 apart measure 10
// open and 20 closed.
double Polygon::length(const Path& path, bool closed)
{
    const size_t n = path.size();
    if (n == 0 || (!closed && n < 2)) return 0.0;
    double len = 0;
    for (size_t i = 1; i < n; ++i) len += std::sqrt(sqDist(path[i - 1], path[i]));
    if (closed) len += std::sqrt(sqDist(path[n - 1], path[0]));
    return len;
}

double Polygon::length(const Paths& paths, bool closed)
{
    double len = 0;
    for (const Path& p : paths) len += length(p, closed);
    return len;
}

// Positive when a, b, c turn counter-clockwise: (0,0), (10,0), (0,10) gives 100. Integer
// arithmetic keeps it exact, provided the products fit in 64 bits.
int64_t Polygon::signedArea2(const IntPoint& a, const IntPoint& b, const IntPoint& c)
{
    return (b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y);
}

bool Polygon::pointInPolygon(const Path& path, const IntPoint& pt)
{
    // Clipper answers 1 inside, 0 outside and -1 on the boundary.
    return ClipperLib::PointInPolygon(pt, path) == 1;
}

bool Polygon::pointInPolygon(const Paths& paths, const IntPoint& pt)
{
    if (paths.empty()) return false;
    // Testing for 0 here and for 1 on the holes lets boundary points of both the outer path and
    // the holes count as inside.
    if (ClipperLib::PointInPolygon(pt, paths[0]) == 0) return false;
    for (size_t i = 1; i < paths.size(); ++i) {
        if (ClipperLib::PointInPolygon(pt, paths[i]) == 1) return false;
    }
    return true;
}

int Polygon::findClosestPoint(const Path& path, const IntPoint& pt, int64_t& sqDistOut)
{
    int best = -1;
    int64_t bestDist = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < path.size(); ++i) {
        const int64_t dx = path[i].X - pt.X, dy = path[i].Y - pt.Y;
        const int64_t d = dx * dx + dy * dy;
        if (d < bestDist) {
            bestDist = d;
            best = static_cast<int>(i);
        }
    }
    sqDistOut = bestDist;
    return best;
}

// Under even-odd, paths of one operand that overlap each other cancel in the overlap; under
// non-zero, overlaps of equal orientation merge.
Paths Polygon::difference(const Paths& a, const Paths& b) { return runClip(ctDifference, a, &b, pftEvenOdd); }
Paths Polygon::intersect(const Paths& a, const Paths& b) { return runClip(ctIntersection, a, &b, pftEvenOdd); }
Paths Polygon::union_(const Paths& a, const Paths& b) { return runClip(ctUnion, a, &b, pftNonZero); }
Paths Polygon::union_(const Paths& a) { return runClip(ctUnion, a, nullptr, pftNonZero); }

Paths Polygon::offset(const Paths& paths, int delta)
{
    return runOffset(paths, delta, jtMiter, etClosedPolygon, kArcTolerance);
}

// The deltas apply in order: 50 then -50 closes gaps narrower than 100, while -50 then 50 removes
// strips thinner than 100.
Paths Polygon::offset(const Paths& paths, int d1, int d2) { return offset(offset(paths, d1), d2); }

Paths Polygon::offset(const Paths& paths, int d1, int d2, int d3)
{
    return offset(offset(offset(paths, d1), d2), d3);
}

Paths Polygon::offset(const Paths& paths, int delta, join_type_t join)
{
    // The cast relies on join_type_t having the same numbers as Clipper's JoinType.
    return runOffset(paths, delta, static_cast<JoinType>(join), etClosedPolygon, kArcTolerance);
}

Paths Polygon::offsetRound(const Paths& paths, int delta, int tolerance)
{
    return runOffset(paths, delta, jtRound, etClosedPolygon, roundArcTolerance(delta, tolerance));
}

Paths Polygon::offsetPath(const Path& path, int delta, bool closed)
{
    return runOffset(Paths{path}, delta, jtMiter, closed ? etClosedLine : etOpenSquare, kArcTolerance);
}

Paths Polygon::offsetPathButt(const Path& path, int delta)
{
    // Butt ends stop at the end points, whereas the square ends of offsetPath reach delta beyond
    // them.
    return runOffset(Paths{path}, delta, jtMiter, etOpenButt, kArcTolerance);
}

Paths Polygon::offsetPathRound(const Path& path, int delta, bool closed, int tolerance)
{
    // Only the joins are round; an open path still gets square ends.
    return runOffset(Paths{path}, delta, jtRound, closed ? etClosedLine : etOpenSquare,
                     roundArcTolerance(delta, tolerance));
}

Paths Polygon::offsetOptimized(const Paths& paths, int delta, int tolerance)
{
    Paths out = offset(paths, delta);
    optimizePolygons(out, tolerance);
    return out;
}

Paths Polygon::offsetOptimized(const Paths& paths, int d1, int d2, int tolerance)
{
    // The outline is simplified between the two steps too, so the second offset works on fewer
    // points.
    return offsetOptimized(offsetOptimized(paths, d1, tolerance), d2, tolerance);
}

Paths Polygon::offsetOptimized(const Paths& paths, int delta, int tolerance, join_type_t join)
{
    Paths out = offset(paths, delta, join);
    optimizePolygons(out, tolerance);
    return out;
}

// Walks the closed path with an anchor (last kept point), a candidate and a
// look-ahead, dropping candidates while the fan of triangles from the anchor
// stays below the tolerance area, and candidates that are too close to the
// anchor or fold the path back on itself.
void Polygon::optimizePolygon(Path& P, int64_t tol)
{
    const size_t n = P.size();
    if (n < 3) return;
    const double t2 = static_cast<double>(tol) * static_cast<double>(tol);
    // min(tol² / 2, 100) without squaring a large tolerance in 64 bits.
    const int64_t absTol = tol < 0 ? (tol == INT64_MIN ? INT64_MAX : -tol) : tol;
    // Squared distance below which a candidate is too close to the anchor: tolerance 10 gives 50,
    // about 7 um; 14 gives 98; from 15 on it stays at 100, which is 10 um.
    const double s = static_cast<double>(absTol >= 15 ? 100 : absTol * absTol / 2);
    std::vector<bool> marks(n, false);
    bool anyMarked = false;
    // The walk starts with the last point as anchor, so the first triangle spans the seam of the
    // closed path.
    size_t a = n - 1, c = 0, x = 1;

    // x = (x + 1) mod n, skipping marked points; false once x reaches the anchor.
    auto advance = [&]() -> bool {
        do {
            x = (x + 1) % n;
            if (x == a) return false;
        } while (marks[x]);
        return true;
    };
    auto mark = [&](size_t i) {
        marks[i] = true;
        anyMarked = true;
    };

    bool walking = true;
    while (walking) {
        // Step 2 and 3: drop the run of nearly collinear candidates.
        double S = std::fabs(cross(P[a], P[c], P[x]));
        // S sums over the whole run, so a gentle curve cannot be flattened bit by bit. With
        // tolerance 10 (limit 100), anchor (0,0), candidate (40,1) and look-ahead (80,0) give 80
        // and the candidate goes; the next look-ahead (120,1) adds 80, and at 160 the run ends
        // with (80,0) still a candidate.
        while (S < t2) {
            mark(c);
            if (++c == n || !advance()) {
                walking = false;
                break;
            }
            S += std::fabs(cross(P[a], P[c], P[x]));
        }
        if (!walking) break;
        // Step 4: remove candidates too close to the anchor or folding back.
        bool removed = true;
        while (removed) {
            removed = false;
            const double dc = sqDist(P[c], P[a]);
            // A look-ahead that returns to the anchor reveals a spike: anchor (0,0), candidate
            // (100,0), look-ahead (0,5) gives 25, under the limit of 100 for tolerance 10, so the
            // tip is dropped.
            const double dx = sqDist(P[x], P[a]);
            const double ax = static_cast<double>(P[a].X - P[c].X), ay = static_cast<double>(P[a].Y - P[c].Y);
            const double bx = static_cast<double>(P[x].X - P[c].X), by = static_cast<double>(P[x].Y - P[c].Y);
            // A zero-length edge gives NaN, which is not below the limit.
            const double cosine = (ax * bx + ay * by) / (std::sqrt(bx * bx + by * by) * std::sqrt(ax * ax + ay * ay));
            if (dc < s || dx < t2 || cosine < -0.999999) {
                mark(c);
                if (c + 1 == n || !advance()) {
                    walking = false;
                    break;
                }
                ++c;
                removed = true;
            }
        }
        if (!walking) break;
        // Step 5: the candidate stays and becomes the anchor.
        if (!advance()) break;
        a = c;
        if (++c == n) break;
    }
    // Points are erased only now because the walk addresses them by index.
    if (anyMarked) removeInvalidPoint(P, marks, tol);
}

void Polygon::optimizePolygons(Paths& paths, int64_t tolerance)
{
    for (Path& p : paths) optimizePolygon(p, tolerance);
    // Simplifying may leave two points, and paths that came in with fewer than three were not
    // touched; neither encloses an area.
    removeInvalidElem(paths, 3);
}

void Polygon::removeTinyPolygon(Paths& paths, int minArea)
{
    size_t kept = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        // The absolute area treats holes like outer contours. Each path is judged alone, so
        // dropping an outer contour does not drop its holes.
        if (std::fabs(ClipperLib::Area(paths[i])) >= static_cast<double>(minArea)) {
            if (kept != i) std::swap(paths[kept], paths[i]);
            ++kept;
        }
    }
    paths.resize(kept);
}

void Polygon::removeInvalidPoint(Path& path, const std::vector<bool>& marks, int64_t tolerance)
{
    size_t kept = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        if (i < marks.size() && marks[i]) continue;
        path[kept++] = path[i];
    }
    path.resize(kept);
    if (kept > 2) return;
    // With tolerance 10, two survivors 10 apart stay (100 >= 100), while 9 apart empties the path.
    if (kept == 2 && sqDist(path[0], path[1]) >= static_cast<double>(tolerance) * static_cast<double>(tolerance))
        return;
    path.clear();
}

// Keeps only the top-level contours of the union, so islands lying inside holes disappear along
// with the holes.
void Polygon::removeInnerPolys(Paths& paths)
{
    PolyTree tree;
    split2polyTree(paths, tree);
    Paths outer;
    for (int i = 0; i < tree.ChildCount(); ++i) outer.push_back(tree.Childs[i]->Contour);
    paths.swap(outer);
}

// Levels alternate between outer contours and holes. A hole must wind against its outer contour;
// with equal winding the non-zero rule fills it and it vanishes from the tree.
void Polygon::split2polyTree(const Paths& paths, PolyTree& tree)
{
    Clipper c;
    c.AddPaths(paths, ptSubject, true);
    c.Execute(ctUnion, tree, pftNonZero, pftNonZero);
}

// The node must be the root or a hole, so that its children are outer contours. An island inside a
// hole starts its own group, stored before the enclosing one: a ring around an island yields the
// island, then the ring with its hole.
void Polygon::splitPolyTree(const PolyNode& node, std::vector<Paths>& groups)
{
    for (const PolyNode* child : node.Childs) {
        Paths group{child->Contour};
        for (const PolyNode* hole : child->Childs) {
            group.push_back(hole->Contour);
            splitPolyTree(*hole, groups);
        }
        groups.push_back(std::move(group));
    }
}

std::vector<Paths> Polygon::split(const Paths& paths)
{
    PolyTree tree;
    split2polyTree(paths, tree);
    std::vector<Paths> groups;
    splitPolyTree(tree, groups);
    return groups;
}

std::vector<Paths> Polygon::split2levels(const Paths& paths)
{
    PolyTree tree;
    split2polyTree(paths, tree);
    std::vector<Paths> levels;
    // Breadth first: index 0 holds the outermost contours, 1 their holes, 2 the islands in those
    // holes, and so on. The pointers refer into the tree, which must outlive the loop.
    std::vector<const PolyNode*> current(tree.Childs.begin(), tree.Childs.end());
    while (!current.empty()) {
        Paths level;
        std::vector<const PolyNode*> next;
        for (const PolyNode* n : current) {
            level.push_back(n->Contour);
            next.insert(next.end(), n->Childs.begin(), n->Childs.end());
        }
        levels.push_back(std::move(level));
        current.swap(next);
    }
    return levels;
}

// Both results are appended to, not cleared.
void Polygon::splitOuterInner(const Paths& paths, Paths& outer, Paths& inner)
{
    PolyTree tree;
    split2polyTree(paths, tree);
    for (const PolyNode* n : tree.Childs) outer.push_back(n->Contour);
    for (const PolyNode* n : tree.Childs) {
        std::vector<Paths> groups;
        // Starting from an outer contour makes its holes the group heads. Reversing then turns
        // each hole into a solid outline and the islands in it into holes of that outline.
        splitPolyTree(*n, groups);
        for (Paths& g : groups) {
            for (Path& p : g) {
                ReversePath(p);
                inner.push_back(std::move(p));
            }
        }
    }
}

namespace {

void exportSvg(const Paths& paths, const std::string& file, float scale, bool closed)
{
    FILE* fp = std::fopen(file.c_str(), "wb");
    if (!fp) throw std::runtime_error("export svg failed!");
    const AABB2i box = Polygon::aabb(paths);
    // Moves the centre of the box to the middle of a 200000 um square: a box from 0 to 40000 gives
    // 80000. Anything reaching over 100000 from the centre falls outside the picture.
    const int64_t ox = box.isEmpty() ? 100000 : 100000 - (box.minX + box.maxX) / 2;
    const int64_t oy = box.isEmpty() ? 100000 : 100000 - (box.minY + box.maxY) / 2;
    const double side = 200000.0 * scale;
    std::fprintf(fp,
                 "<?xml version=\"1.0\" standalone=\"no\"?><!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                 "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n");
    std::fprintf(fp, "<svg width=\"%.0fpx\" height=\"%.0fpx\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">\n",
                 side, side);
    auto line = [&](const IntPoint& p, const IntPoint& q) {
        std::fprintf(fp, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" style=\"stroke:rgb(0,0,0);stroke-width:1\"/>\n",
                     static_cast<double>(p.X + ox) * scale, static_cast<double>(p.Y + oy) * scale,
                     static_cast<double>(q.X + ox) * scale, static_cast<double>(q.Y + oy) * scale);
    };
    for (const Path& path : paths) {
        if (closed) {
            // The first pass draws the closing edge from the last point to the first.
            for (size_t i = 0; i < path.size(); ++i) line(path[i == 0 ? path.size() - 1 : i - 1], path[i]);
        } else if (path.size() >= 2) {
            for (size_t i = 1; i < path.size(); ++i) line(path[i], path[i - 1]);
        }
    }
    std::fprintf(fp, "</svg>\n");
    // The error flag must be read before fclose, which ends the life of fp. fclose also flushes,
    // so a write error may surface only there.
    const bool failed = std::ferror(fp) != 0;
    if (std::fclose(fp) != 0 || failed) throw std::runtime_error("export svg failed!");
}

} // namespace

void Polygon::exportPolygonSvg(const Paths& paths, const std::string& file, float scale)
{
    exportSvg(paths, file, scale, true);
}

void Polygon::exportPathSvg(const Paths& paths, const std::string& file, float scale)
{
    exportSvg(paths, file, scale, false);
}

} // namespace qvslicer
