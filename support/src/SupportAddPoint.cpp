/*
 * Places support points on a part graph, layer by layer from the bottom. Each part takes over
 * supported area from the parts it rests on, its overhangs are trimmed by that area, and points go
 * on what remains; the lines under those points then widen the area for the layers above. That
 * area, supportedPolys, is what passes upward, so layers must be handled in ascending order.
 * initVals sets the lengths and limits used throughout and has to run first.
 */
#include "support/SupportAddPoint.h"

#include <algorithm>
#include <cmath>

#include "taskpool/TaskPool.h"
#include "support/BoostGeo.h"

namespace support {

namespace {

constexpr float kStraight = 179.9f;

int64_t units(float mm)
{
    return std::llround(double(mm) * 10000.0);
}

} // namespace

void SupportAddPoint::initVals(const SupportParam& param, int tol, int edge, int bottom,
                               const std::map<int32_t, int32_t>& ends)
{
    tolerance = tol;
    minEdge = edge;
    bottomLayer = bottom;
    const int64_t s = units(param.space);
    contactGrow = int32_t(0.75f * float(s));
    const float t = float(units(param.structureParam.tipSize));
    // The factor is pi / 4, so this is a disc with the tip size as diameter. With space 2 mm and
    // tip 0.4 mm, s is 20000, the disc about 12.6 million and the square 400 million, under the
    // cap of about 817 million; pointArea is the square and thinRatio about 31.8. The cap and the
    // floor keep thinRatio between 15 and 65.
    const float tipDisc = 0.7854f * t * t;
    const float square = float(s * s);
    pointArea = square > 65.0f * tipDisc ? 65.0f * tipDisc : square;
    thinRatio = std::max(15.0f, pointArea / tipDisc);
    endLayers = ends;
    maxEndLayer = 0;
    for (const auto& e : endLayers)
        maxEndLayer = std::max(maxEndLayer, e.second);
    overhang.initVals(param, tol, edge);
}

void SupportAddPoint::setProgressCallback(ProgressCallback callback, void* user, int from, int to)
{
    progressCallback = callback;
    progressUser = user;
    progressStart = from;
    progressSpan = to - from;
}

int SupportAddPoint::addSupportPoints(support_part_garph_t& graph, std::vector<SupportPath>& out)
{
    if (!graph.layers.empty())
        for (part_graph_node_t& part : graph.layers[0]) {
            Polygon::offset(part.polys, contactGrow, part.supportedPolys);
            Polygon::optimizePolygons(part.supportedPolys, tolerance, minEdge, kStraight);
        }
    const int first = std::max(1, bottomLayer);
    const int last = std::min(maxEndLayer, int(graph.layers.size()));
    int total = 0;
    if (first >= last)
        return total;
    Paths lines;
    for (int i = first; i < last; ++i) {
        for (part_graph_node_t& part : graph.layers[size_t(i)]) {
            const int end = endLayers[part.modelId]; // a model without an entry gets none
            if (!(i < end))
                continue;
            // Without thin lines the wanted count changes nothing.
            const bool thin = diffSupportedPolys(part, false);
            const float t = thin ? getMaxTractionValue(part) : 0.0f;
            // One point per pointArea of pull, rounded up from a quarter: 0.2 of an area gives 0,
            // 0.25 gives 1 and 1.25 gives 2. With 0 wanted, addPoints still covers the wide
            // overhangs.
            const int wanted = int(std::roundf(t / pointArea + 0.25f));
            const size_t before = out.size();
            const int placed = overhang.addPoints(part.overhangs, wanted, lines, out);
            for (size_t k = before; k < out.size(); ++k) {
                // The placing code sets layer 0 and no model, so the entries added since before
                // are stamped here.
                out[k].modId = part.modelId;
                out[k].points.front().layer = i;
            }
            total += placed;
            // Has to come before layer i + 1, whose parts read this area through their contacts.
            updateSupportPolys(part, lines);
        }
        if (progressCallback)
            progressCallback(int(progressStart
                                 + uint64_t(progressSpan) * uint64_t(i + 1 - first)
                                     / uint64_t(maxEndLayer - first)),
                             progressUser);
    }
    return total;
}

void SupportAddPoint::diffSupportedPolys(part_graph_node_t& part)
{
    diffSupportedPolys(part, true);
}

// The result tells whether any overhang still has axis lines, and so whether the caller needs the
// traction value. Overhangs and the tractions of the contacts above are trimmed in place.
bool SupportAddPoint::diffSupportedPolys(part_graph_node_t& part, bool alwaysTrimTractions)
{
    // Support reaches up through each contact, 0.75 spacing around it.
    Paths reached;
    for (const part_intersection_t& contact : part.lowers) {
        if (contact.lower->supportedPolys.empty())
            continue;
        Polygon::intersect(contact.lower->supportedPolys, contact.grownPolys, reached);
        if (!reached.empty())
            Polygon::union_(part.supportedPolys, reached, part.supportedPolys);
    }
    limitThinNodeSupportPolys(part);
    auto thinLinesLeft = [&part] {
        return std::any_of(part.overhangs.begin(), part.overhangs.end(),
                           [](const part_overhang_t& o) { return !o.axisLines.empty(); });
    };
    if (part.supportedPolys.empty())
        return thinLinesLeft();
    const AABB2i box = Polygon::aabb(part.supportedPolys);
    Paths rest;
    // The overhangs first: they decide whether the tractions are read at all.
    std::vector<Paths> pieces;
    Polygon::split(part.supportedPolys, pieces);
    for (part_overhang_t& o : part.overhangs) {
        for (const Paths& piece : pieces) {
            if (o.axisLines.empty())
                break;
            Paths left;
            BoostGeo::diffLinestrsPolys(o.axisLines, piece, left);
            o.axisLines.swap(left);
        }
        if (!o.polys.empty() && Polygon::aabb(o.polys).intersects(box)) {
            Polygon::difference(o.polys, part.supportedPolys, rest);
            Polygon::removeTinyPolygon(rest, tolerance * tolerance);
            o.polys.swap(rest);
        }
    }
    // The trimmed pulls only set how many points thin lines get; without
    // thin lines they are never read again, so the clipping is skipped.
    const bool thin = thinLinesLeft();
    if (!thin && !alwaysTrimTractions)
        return false;
    // Each pull is trimmed on its own: they may be trimmed on several threads.
    std::vector<Paths*> pulls;
    for (part_intersection_t* upper : part.uppers)
        for (auto& entry : upper->tractions)
            pulls.push_back(&entry.second);
    // The tasks only read supportedPolys and box, and each replaces just its own pull.
    taskpool::TaskPool::current().run(pulls.size(), [&](size_t i) {
        Paths& pull = *pulls[i];
        if (!Polygon::aabb(pull).intersects(box))
            return;
        Paths trimmed;
        Polygon::difference(pull, part.supportedPolys, trimmed);
        pull.swap(trimmed);
    });
    return thin;
}

void SupportAddPoint::limitThinNodeSupportPolys(part_graph_node_t& part)
{
    // A thin wall on a wide support must not inherit all of it.
    const float limit = float(double(thinRatio) * Polygon::area(part.polys));
    for (int i = 0; i < 5; ++i) {
        const float a = float(Polygon::area(part.supportedPolys));
        if (limit >= a || part.supportedPolys.empty())
            return;
        const float perimeter = float(Polygon::length(part.supportedPolys[0], true));
        if (!(perimeter > 0.0f))
            return;
        // A strip of width d along the edge holds roughly d times the perimeter. A square of side
        // 1000 with limit 640000 gives d = 360000 / 4000 = 90 and leaves 820 squared = 672400; the
        // next round gives 9 and leaves 643204. Corners make each step fall short, hence the
        // repeats.
        const int d = int((a - limit) / perimeter);
        Paths shrunk;
        Polygon::offset(part.supportedPolys, -d, shrunk);
        Polygon::optimizePolygons(shrunk, tolerance, minEdge, kStraight);
        part.supportedPolys.swap(shrunk);
    }
}

// Adds up areas per key across the contacts above and returns the largest sum: areas 3 and 4 under
// one key and 5 under another give 7. A part with nothing below it gets 0.
float SupportAddPoint::getMaxTractionValue(const part_graph_node_t& part, int) const
{
    if (part.lowers.empty())
        return 0.0f;
    std::map<int32_t, float> sums;
    for (const part_intersection_t* upper : part.uppers)
        for (const auto& entry : upper->tractions)
            sums[entry.first] += float(Polygon::area(entry.second));
    float best = 0.0f;
    for (const auto& s : sums)
        best = std::max(best, s.second);
    return best;
}

void SupportAddPoint::updateSupportPolys(part_graph_node_t& part, const Paths& lines)
{
    if (lines.empty())
        return;
    // Growing by contactGrow + r and shrinking by r after the union closes gaps narrower than 2r
    // between buffers, while the outer edge ends near contactGrow. For 15000, r is 1500 and gaps
    // under 3000 close.
    const int r = int(0.1f * float(contactGrow));
    Paths all, buffer;
    for (const Path& line : lines) {
        Polygon::offset(line, false, contactGrow + r, buffer);
        Polygon::optimizePolygons(buffer, tolerance, minEdge, kStraight);
        all.insert(all.end(), buffer.begin(), buffer.end());
    }
    Polygon::union_(all, all);
    Paths shrunk;
    Polygon::offset(all, -r, shrunk);
    Polygon::optimizePolygons(shrunk, tolerance, minEdge, kStraight);
    Polygon::union_(part.supportedPolys, shrunk, part.supportedPolys);
}

// Recomputes layer 0 just as addSupportPoints does at its start, replacing the stored area and
// leaving higher layers alone.
void SupportAddPoint::updateBottomSupportPolys(support_part_garph_t& graph)
{
    if (graph.layers.empty())
        return;
    for (part_graph_node_t& part : graph.layers[0]) {
        Polygon::offset(part.polys, contactGrow, part.supportedPolys);
        Polygon::optimizePolygons(part.supportedPolys, tolerance, minEdge, kStraight);
    }
}

} // namespace support
