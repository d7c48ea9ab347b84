/*
 * Builds a graph of a sliced model's parts, in which a part is linked to the parts it rests on and
 * carries the areas that nothing below holds up. createGraph runs three steps that depend on each
 * other: nodes per layer, then contacts and overhangs between neighbouring layers, then removal of
 * tiny bottom parts. Links are raw pointers in both directions, so nodes and contact records must
 * stay at their addresses while the graph is in use. The thresholds come from initVals, which has
 * to run first.
 */
#include "support/SupportCreateGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "support/BoostGeo.h"
#include "support/MedialAxis.h"
#include "taskpool/TaskPool.h"

namespace support {

namespace {

constexpr float kStraight = 179.9f;

// Converts millimetres to the integer unit of the polygons, 1/10000 mm, so one square millimetre
// is 100,000,000 square units.
int64_t units(float mm)
{
    return std::llround(double(mm) * 10000.0);
}

// Boxes that share just an edge or a corner count as overlapping, so touching parts still reach
// the exact polygon test.
bool overlaps(const AABB2i& a, const AABB2i& b)
{
    return !(a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY);
}

} // namespace

// Derives the distances and areas that the later steps compare against, all in polygon units.
void SupportCreateGraph::initVals(const SupportParam& param, int tol, int edge, int bottom)
{
    tolerance = tol;
    minEdge = edge;
    bottomLayer = bottom;
    // Reach within which a contact is taken to hold up the area around it: 37500 units, or 3.75
    // mm, for a space of 5 mm.
    contactGrow = int32_t(float(units(param.space)) * 0.75f);
    partOpen = 500;
    const float angle = param.overhagThresh / 180.0f * 3.1415927f;
    // Half the sideways step that one layer makes at the threshold angle. At 45 degrees and 0.05
    // mm layers it is 250 units, so opening by it removes strips narrower than 500 units, exactly
    // one layer height.
    overhangOpen = int32_t(std::tan(angle) * float(units(param.layerHeight)) * 0.5f);
    minContactArea = 1000000;
    minRemainArea = 250000;
    // 32-bit areas as the stages compare them; huge sizes saturate instead
    // of wrapping.
    const int64_t r = units(param.space * 0.1f);
    minOverhangArea = int32_t(std::min<int64_t>(r * r, std::numeric_limits<int32_t>::max()));
    const double d = double(units(param.structureParam.tipSize));
    // Area of a circle with the tip's diameter: 0.4 mm gives about 12.57 million square units.
    // Bottom parts smaller than this are candidates for removal.
    tipArea = int32_t(std::min(0.7854 * d * d, double(std::numeric_limits<int32_t>::max())));
}

void SupportCreateGraph::setProgressCallback(ProgressCallback callback, void* user, int from,
                                             int to)
{
    progressCallback = callback;
    progressUser = user;
    progressStart = from;
    progressSpan = to - from;
}

// Truncates to a whole percent, so 12.9 is passed on as 12; without a callback nothing happens.
void SupportCreateGraph::report(double percent) const
{
    if (progressCallback)
        progressCallback(int(float(percent)), progressUser);
}

void SupportCreateGraph::createGraph(const SliceData& slice, support_part_garph_t& graph)
{
    createLayerNodes(slice, graph);
    calcIntersectionAndOverhang(graph);
    removeThinBottomNodes(graph);
}

void SupportCreateGraph::createGraphOMP(const SliceData& slice, support_part_garph_t& graph)
{
    createGraph(slice, graph);
}

void SupportCreateGraph::calcIntersectionAndOverhangOMP(support_part_garph_t& graph)
{
    calcIntersectionAndOverhang(graph);
}

// Splits the polygons of each layer into separate parts, one node per part. Layers below
// bottomLayer get a list but no nodes. This step takes the first fifth of the progress range.
void SupportCreateGraph::createLayerNodes(const SliceData& slice, support_part_garph_t& graph)
{
    const int n = int(slice.layers.size());
    graph.layers.resize(size_t(n));
    const float span = float(0.2 * double(progressSpan));
    const int first = std::max(0, bottomLayer);
    if (first >= n)
        return;
    // Every layer's parts come from its own slice alone.
    taskpool::TaskPool::current().runOrdered(
        size_t(n - first),
        [&](size_t k) {
            const int i = first + int(k);
            // A std::list keeps its elements in place when others are added or erased, which the
            // pointers between nodes rely on.
            std::list<part_graph_node_t>& nodes = graph.layers[size_t(i)];
            Paths opened;
            std::vector<Paths> parts;
            for (const ModelLayer& record : slice.layers[size_t(i)].models) {
                // Features under 0.1 mm wide vanish.
                Polygon::offset2AndOptimize(record.polygons, partOpen, opened, tolerance, minEdge);
                parts.clear();
                Polygon::split(opened, parts);
                for (Paths& part : parts) {
                    part_graph_node_t node;
                    node.layer = i;
                    node.modelId = record.modelId;
                    // Has to be computed before part is moved into the node on the next line.
                    node.box = Polygon::aabb(part);
                    node.polys = std::move(part);
                    nodes.push_back(std::move(node));
                }
            }
        },
        [&](size_t k) {
            const int i = first + int(k);
            report(float(i + 1 - bottomLayer) * span / float(n - bottomLayer)
                   + float(progressStart));
        });
}

// Compares each part with the parts one layer below, recording contacts and turning what is left
// into overhangs.
void SupportCreateGraph::calcIntersectionAndOverhang(support_part_garph_t& graph)
{
    const int n = int(graph.layers.size());
    // Layer 0 has nothing beneath it to compare with, so it gets neither contacts nor overhangs
    // here.
    const int lo = std::max(1, bottomLayer);
    if (lo >= n)
        return;
    const float span = float(0.8 * double(progressSpan));
    const float base = float(double(progressStart) + 0.2 * double(progressSpan));
    // Layer L's parts write their own contacts and overhangs and only the
    // uppers lists of layer L - 1, which no other layer's task touches: the
    // layers run in parallel, each in its serial order.
    taskpool::TaskPool::current().runOrdered(
        size_t(n - lo),
        [&](size_t k) {
            const int L = n - 1 - int(k);
            for (part_graph_node_t& upper : graph.layers[size_t(L)]) {
                // A working copy that shrinks with each lower part found. The next lower part is
                // tested only against the area still unsupported, and node.polys stays whole.
                Paths remain = upper.polys;
                AABB2i box = upper.box;
                for (part_graph_node_t& lower : graph.layers[size_t(L - 1)]) {
                    Paths contact;
                    if (intersectAndDiffLower(remain, box, lower, contact))
                        addIntersection(upper, lower, contact);
                }
                // Comes after the loop over the lower parts because addOverhangs measures against
                // the complete list of contacts.
                if (!remain.empty())
                    addOverhangs(upper, remain);
            }
        },
        [&](size_t k) {
            const int L = n - 1 - int(k);
            report(float(n - L) * span / float(n - lo) + base);
        });
}

// Cuts the lower part out of remain and returns the shared area in contact. On false remain and
// box are unchanged; on true both describe the reduced area.
bool SupportCreateGraph::intersectAndDiffLower(Paths& remain, AABB2i& box,
                                               part_graph_node_t& lower, Paths& contact)
{
    if (remain.empty() || !overlaps(box, lower.box))
        return false;
    Polygon::intersect(remain, lower.polys, contact);
    Polygon::removeTinyPolygon(contact, minContactArea);
    if (contact.empty())
        return false; // a contact under 0.01 mm2 leaves the area an overhang
    Paths rest;
    Polygon::difference(remain, lower.polys, rest);
    // Drops scraps under 0.0025 mm2 before the opening, which then removes the narrow rims that a
    // slope within the threshold leaves behind.
    Polygon::removeTinyPolygon(rest, minRemainArea);
    if (!rest.empty())
        Polygon::offset2AndOptimize(rest, overhangOpen, remain, tolerance, minEdge);
    else
        remain.clear();
    box = Polygon::aabb(remain);
    return true;
}

// Makes one record per separate contact piece, so the same two parts may be linked several times.
void SupportCreateGraph::addIntersection(part_graph_node_t& upper, part_graph_node_t& lower,
                                         const Paths& contact)
{
    std::vector<Paths> pieces;
    Polygon::split(contact, pieces);
    for (Paths& piece : pieces) {
        part_intersection_t record;
        record.lower = &lower;
        record.upper = &upper;
        // The grown outline is made from piece and must be finished before piece is moved into the
        // record below.
        Polygon::offset(piece, contactGrow, record.grownPolys);
        Polygon::optimizePolygons(record.grownPolys, tolerance, minEdge, kStraight);
        record.grownBox = Polygon::aabb(record.grownPolys);
        record.polys = std::move(piece);
        upper.lowers.push_back(std::move(record));
        // The lower part points at the record stored in upper, not at the local one, so the record
        // must already be in its final place.
        lower.uppers.push_back(&upper.lowers.back());
    }
}

// Sorts each overhang piece into wide or thin by taking away the reach of its contacts. With a
// reach of 3.75 mm, a ledge 2 mm wide beside its contact is used up and becomes centre lines,
// while one 6 mm wide leaves a strip of 2.25 mm and is kept whole. A part without contacts keeps
// its pieces whole.
void SupportCreateGraph::addOverhangs(part_graph_node_t& node, const Paths& overhang)
{
    std::vector<Paths> pieces;
    Polygon::split(overhang, pieces);
    for (Paths& piece : pieces) {
        Paths rest = piece;
        for (const part_intersection_t& contact : node.lowers) {
            // Only contacts touching what is left of the piece may reduce it, measured to the
            // tolerance. A contact nearby but apart does not hold it up.
            if (BoostGeo::getPolysPolysDist(rest, contact.polys) < double(tolerance)) {
                Paths trimmed;
                Polygon::difference(rest, contact.grownPolys, trimmed);
                Polygon::removeTinyPolygon(trimmed, minOverhangArea);
                rest.swap(trimmed);
            }
            if (rest.empty())
                break;
        }
        node.overhangs.emplace_back();
        part_overhang_t& added = node.overhangs.back();
        if (!rest.empty()) {
            added.polys = std::move(piece); // wide: the whole piece
        } else {
            // A thin ledge within reach of its contacts: its centre lines.
            MedialAxis axis;
            axis.construct(piece, int(float(contactGrow) * 0.5f), added.axisLines);
        }
    }
}

// Removes parts that rest on nothing, are smaller than a tip and widen quickly above, so that the
// parts above get the support instead. Going upwards matters: a part that loses its last contact
// here is itself examined on the next layer.
void SupportCreateGraph::removeThinBottomNodes(support_part_garph_t& graph)
{
    for (size_t i = size_t(std::max(0, bottomLayer)); i < graph.layers.size(); ++i) {
        std::list<part_graph_node_t>& nodes = graph.layers[i];
        for (auto it = nodes.begin(); it != nodes.end();) {
            part_graph_node_t& node = *it;
            if (!node.lowers.empty()) {
                ++it;
                continue;
            }
            const float a = float(Polygon::area(node.polys));
            if (!(float(tipArea) > a)) {
                ++it;
                continue;
            }
            double s = 0.0;
            // Sums per contact record, so a part joined by two pieces counts twice.
            for (const part_intersection_t* r : node.uppers)
                s += Polygon::area(r->upper->polys);
            // The allowed growth triples with each test. For a part of 1 million square units,
            // more than 3 million directly above is already enough to remove it.
            const bool remove = s > double(3.0f * a) || getUpperArea(node, 2) > double(9.0f * a)
                || getUpperArea(node, 3) > double(27.0f * a);
            if (!remove) {
                ++it;
                continue;
            }
            // The parts above lose their contacts with it and carry the area.
            for (part_intersection_t* r : node.uppers) {
                // Fetched first because erasing the record below leaves r dangling.
                part_graph_node_t* upper = r->upper;
                for (auto c = upper->lowers.begin(); c != upper->lowers.end(); ++c)
                    if (&*c == r) {
                        upper->lowers.erase(c);
                        break;
                    }
                // Must follow the erase, or the vanished contact would still be counted as
                // support.
                recalcOverhangs(*upper);
            }
            // Nothing points to the node any more: its records above are gone, and having no
            // lowers it was not listed by a part below.
            it = nodes.erase(it);
        }
    }
}

// Adds up part areas above the node by following contacts upwards. An area reached through several
// contacts is added once for each, and a node with nothing above gives 0.
double SupportCreateGraph::getUpperArea(const part_graph_node_t& node, int depth) const
{
    double sum = 0.0;
    for (const part_intersection_t* r : node.uppers) {
        if (depth <= 1) {
            sum += Polygon::area(r->upper->polys);
        } else {
            for (const part_intersection_t* r2 : r->upper->uppers)
                sum += getUpperArea(*r2->upper, depth - 1);
        }
    }
    return sum;
}

// Rebuilds the overhangs of a part from its remaining contacts, starting again from the full
// outline. With no contacts left the loop does nothing and the entire part becomes overhang.
void SupportCreateGraph::recalcOverhangs(part_graph_node_t& upper)
{
    Paths remain = upper.polys;
    for (const part_intersection_t& c : upper.lowers) {
        Paths rest;
        Polygon::difference(remain, c.polys, rest);
        Polygon::removeTinyPolygon(rest, minRemainArea);
        Polygon::offset2AndOptimize(rest, overhangOpen, remain, tolerance, minEdge);
    }
    // The old entries are cleared first because addOverhangs only appends.
    upper.overhangs.clear();
    addOverhangs(upper, remain);
}

} // namespace support
