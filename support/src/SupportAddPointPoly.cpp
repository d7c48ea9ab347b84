/*
 * Lays out support points on wide areas and along thin lines. An area is split by width into three
 * tiers: wide and medium pieces get closed rings inside their outline, thin ones their medial
 * axis, and points are spaced along all of these. Thin overhang lines are filled one after
 * another, each removing nearby stretches of those that follow. Counts and lines gather in a
 * shared info record, whose thin half can be reset alone so that the caller can retry with a ratio
 * from estimateSpaceRatio.
 */
#include "support/SupportAddPointPoly.h"

#include <cmath>

#include "support/BoostGeo.h"
#include "support/MedialAxis.h"
#include "support/SupportAddPointPath.h"

namespace support {

namespace {

constexpr float kStraight = 179.9f;

int64_t units(float mm)
{
    return std::llround(double(mm) * 10000.0);
}

// Rings with an absolute area below minArea go (a 64-bit bound: the square
// of a large spacing does not fit the 32-bit form).
void dropBelow(Paths& rings, double minArea)
{
    // Swapping kept rings forward preserves their order. The absolute value below is needed
    // because the signed area depends on a ring's direction.
    size_t kept = 0;
    for (size_t i = 0; i < rings.size(); ++i)
        if (std::abs(ClipperLib::Area(rings[i])) >= minArea)
            rings[kept++].swap(rings[i]);
    rings.resize(kept);
}

void grownAndSimplified(const Paths& in, int delta, int tolerance, int minEdge, Paths& out)
{
    Polygon::offset(in, delta, out);
    Polygon::optimizePolygons(out, tolerance, minEdge, kStraight);
}

// addPathPoints measures and walks a line as open, so without the repeated first point the edge
// from last to first would get no points.
void closeRings(Paths& rings)
{
    for (Path& r : rings)
        if (!r.empty())
            r.push_back(r.front());
}

} // namespace

void SupportAddPointPoly::initVals(const SupportParam& param, int tol, int edge)
{
    tolerance = tol;
    minEdge = edge;
    spacing = int32_t(units(param.space));
}

void SupportAddPointPoly::resetSupportAddInfo(support_add_info_t& info, bool full)
{
    info.thinPointCount = 0;
    info.thinLines.clear();
    if (full) {
        info.widePointCount = 0;
        info.wideLines.clear();
    }
}

void SupportAddPointPoly::splitThinPolys(const Paths& polys, int a, Paths& wide, Paths& medium,
                                         Paths& thin) const
{
    Polygon::offset2AndOptimize(polys, int(0.84 * a), wide, tolerance, minEdge);
    Paths rest;
    if (wide.empty()) {
        rest = polys;
    } else {
        Polygon::difference(polys, wide, rest);
        // At a spacing of 2 mm, a is 20000, and remnants under 400 million square units, or 4
        // square mm, are dropped.
        dropBelow(rest, double(int64_t(a) * int64_t(a)));
    }
    Polygon::offset2AndOptimize(rest, int(0.5 * a), medium, tolerance, minEdge);
    if (wide.empty() && medium.empty()) {
        thin = polys;
        return;
    }
    // Widening both tiers by a tenth of a before subtracting clears the strips along their
    // borders, which could otherwise pass for thin pieces.
    const int g = int(0.1 * a);
    Paths grownWide, grownMedium, step;
    grownAndSimplified(wide, g, tolerance, minEdge, grownWide);
    grownAndSimplified(medium, g, tolerance, minEdge, grownMedium);
    Polygon::difference(polys, grownWide, step);
    Polygon::difference(step, grownMedium, rest);
    dropBelow(rest, double(tolerance) * double(tolerance));
    Polygon::offset2AndOptimize(rest, int(0.5 * tolerance), thin, tolerance, minEdge);
}

void SupportAddPointPoly::getSupportLayoutPaths(const Paths& polys, int a, Paths& wideRings,
                                                Paths& mediumRings, Paths& thinLines) const
{
    Paths wide, medium, thin;
    splitThinPolys(polys, a, wide, medium, thin);
    Polygon::offset(wide, -int(0.5 * a), wideRings);
    closeRings(wideRings);
    Polygon::offset(medium, -int(0.35 * a), mediumRings);
    closeRings(mediumRings);
    thinLines.clear();
    std::vector<Paths> pieces;
    Polygon::split(thin, pieces);
    for (const Paths& piece : pieces) {
        MedialAxis axis;
        Paths lines;
        axis.construct(piece, int(0.5 * a), lines);
        thinLines.insert(thinLines.end(), lines.begin(), lines.end());
    }
}

int SupportAddPointPoly::addWidePolysPoints(const Paths& polys, support_add_info_t& info,
                                            std::vector<SupportPath>& out) const
{
    Paths work = polys;
    int count = 0;
    const size_t first = out.size();
    const int mediumStep = int(1.1 * spacing);
    // Peels the area inward: wide rings lie half a spacing inside the outline, then the area
    // shrinks by a whole spacing, so the next lie about 1.5 spacings in. The round that finds no
    // wide piece still places its medium and thin lines before the loop ends.
    while (!work.empty()) {
        Paths wide, medium, thin;
        getSupportLayoutPaths(work, spacing, wide, medium, thin);
        auto place = [&](const Paths& lines, int step) {
            for (const Path& line : lines) {
                count += SupportAddPointPath::addPathPoints(line, step, minEdge, out);
                info.wideLines.push_back(line);
            }
        };
        place(wide, spacing);
        place(medium, mediumStep);
        place(thin, spacing);
        if (wide.empty()) {
            work.clear();
        } else {
            Paths inner;
            grownAndSimplified(work, -spacing, tolerance, minEdge, inner);
            work.swap(inner);
        }
    }
    // Entries before first come from earlier calls and keep their normals.
    for (size_t i = first; i < out.size(); ++i)
        out[i].normal = qvmesh::Vector3(0.0f, 0.0f, -1.0f);
    info.widePointCount += count;
    return count;
}

int SupportAddPointPoly::addThinPolysPoints(const Paths& lines, support_add_info_t& info,
                                            std::vector<SupportPath>& out, float ratio) const
{
    Paths work = lines;
    // addPathPoints places nothing for a step of 0, so a very small ratio is held at one unit.
    const int step = std::max(1, int(float(spacing) * ratio));
    const int reach = int(0.75f * float(step));
    int count = 0;
    // The size is read anew each round, because pieces appended at the end are filled in their
    // turn. The insert may move the storage, so lines are reached by index.
    for (size_t i = 0; i < work.size(); ++i) {
        if (work[i].empty())
            continue;
        count += SupportAddPointPath::addPathPoints(work[i], step, minEdge, out);
        Paths buffer;
        Polygon::offset(work[i], false, reach, buffer);
        Polygon::optimizePolygons(buffer, tolerance, minEdge, kStraight);
        // Later lines lose what lies within reach of this one.
        Paths extra;
        for (size_t j = i + 1; j < work.size(); ++j) {
            if (work[j].empty())
                continue;
            Paths pieces;
            {
                std::vector<Paths> parts;
                Polygon::split(buffer, parts);
                Paths current{work[j]};
                for (const Paths& part : parts) {
                    Paths next;
                    for (const Path& l : current)
                        BoostGeo::diffLinestrPolys(l, part, next);
                    current.swap(next);
                }
                pieces.swap(current);
            }
            if (pieces.empty()) {
                work[j].clear();
            } else {
                // The first piece keeps the line's place in the order. The others wait in extra
                // until the inner loop is done, as this buffer has already been cut from them.
                work[j] = pieces[0];
                extra.insert(extra.end(), pieces.begin() + 1, pieces.end());
            }
        }
        work.insert(work.end(), extra.begin(), extra.end());
        info.thinLines.push_back(work[i]);
    }
    info.thinPointCount = count;
    return count;
}

float SupportAddPointPoly::estimateSpaceRatio(const support_add_info_t& info, float ratio,
                                              float& lastTooMany, float& estimate, int wanted)
{
    const int total = info.thinPointCount + info.widePointCount;
    if (total > wanted) {
        lastTooMany = ratio;
        // The count falls roughly in proportion as spacing grows: 30 points at ratio 1.2 with 20
        // wanted give 1.8. Too few points instead lead halfway back to the last ratio that gave
        // too many.
        estimate = float(total) * ratio / float(wanted);
        return estimate;
    }
    if (total < wanted)
        return (ratio + lastTooMany) * 0.5f;
    return ratio;
}

} // namespace support
