/*
 * Turns triangle meshes into polygons, layer by layer. doSlice takes the layer count from the
 * highest mesh, indexes each mesh's facets by layer, then cuts the layers as parallel tasks. In a
 * layer, each mesh's facets become segments, segments are chained through facet neighbours,
 * leftover open chains are joined by their ends, and the rings are united and simplified. Chaining
 * compares points for exact equality and looks segments up by binary search, so it relies on equal
 * crossings along shared edges and on segments staying in facet order.
 */
#include "StlSlicer.h"

#include <algorithm>
#include <mutex>

#include "PolyOrderFix.h"
#include "taskpool/TaskPool.h"

namespace support {

using ClipperLib::IntPoint;

namespace {

constexpr float kStraight = 179.9f;
constexpr int64_t kNearSquared = 250000; // closer than 0.05 mm

// For every layer, the facets that may cross its plane, in facet order (the
// order of the segments, which the chaining depends on). A facet crosses
// the plane z when minZ < z <= maxZ; layer i is cut at T/2 + i*T.
struct LayerFacets {
    std::vector<uint32_t> starts; // per layer, into facets
    std::vector<int32_t> facets;

    // A counting sort: the first pass stores each facet's layer range and counts facets per layer,
    // the second puts facet numbers in place. Going through the facets in ascending order there is
    // what leaves every layer's run sorted.
    LayerFacets(const TriMesh& mesh, int layers, int64_t thickness)
    {
        // doSlice adds the same thickness / 2 to its planes; if the two differ, candidates no
        // longer match the plane they are cut at.
        const int64_t half = thickness / 2;
        starts.assign(size_t(layers) + 1, 0);
        std::vector<std::pair<int32_t, int32_t>> ranges(mesh.facets.size());
        // Plain division rounds toward zero and would skip a plane: with lo 100 and T 500, (100 -
        // 250) / 500 gives 0, making layer 1 the first, while the floor is -1 and gives layer 0,
        // cut at 250.
        auto floorDiv = [](int64_t a, int64_t b) {
            const int64_t q = a / b;
            return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
        };
        for (size_t f = 0; f < mesh.facets.size(); ++f) {
            const int32_t* v = mesh.facets[f].vertices;
            int64_t lo = mesh.vertices[size_t(v[0])].z, hi = lo;
            for (int k = 1; k < 3; ++k) {
                const int64_t z = mesh.vertices[size_t(v[k])].z;
                lo = std::min(lo, z);
                hi = std::max(hi, z);
            }
            // First layer with a plane above lo, last with a plane at or below hi.
            const int64_t first = std::max<int64_t>(0, floorDiv(lo - half, thickness) + 1);
            // For T 500, a facet from 100 to 1300 gets first 0 and last floor(1050 / 500) = 2, the
            // planes 250, 750 and 1250. With its lowest vertex exactly at 250 it would start at
            // layer 1.
            const int64_t last = std::min<int64_t>(layers - 1, floorDiv(hi - half, thickness));
            if (first > last) {
                // An empty range, which the fill loop passes over; flat facets and those between
                // two planes end here.
                ranges[f] = {1, 0};
                continue;
            }
            ranges[f] = {int32_t(first), int32_t(last)};
            for (int64_t i = first; i <= last; ++i)
                ++starts[size_t(i) + 1];
        }
        for (size_t i = 1; i < starts.size(); ++i)
            starts[i] += starts[i - 1];
        facets.resize(starts.back());
        std::vector<uint32_t> fill(starts.begin(), starts.end() - 1);
        for (size_t f = 0; f < ranges.size(); ++f)
            for (int32_t i = ranges[f].first; i <= ranges[f].second; ++i)
                facets[fill[size_t(i)]++] = int32_t(f);
    }

    void layer(int i, std::vector<int32_t>& out) const
    {
        out.assign(facets.begin() + starts[size_t(i)], facets.begin() + starts[size_t(i) + 1]);
    }
};

// The segment cut from facet f, or -1; the segments are in facet order.
int32_t segmentOf(const std::vector<StlSlicer::Segment>& segments, int32_t f)
{
    // Candidates come sorted and cutting only drops some, so facetIndex ascends. A neighbour that
    // does not cross the plane has no segment.
    const auto it = std::lower_bound(
        segments.begin(), segments.end(), f,
        [](const StlSlicer::Segment& s, int32_t facet) { return s.facetIndex < facet; });
    return it != segments.end() && it->facetIndex == f ? int32_t(it - segments.begin()) : -1;
}

int64_t dist2(const IntPoint& a, const IntPoint& b)
{
    const int64_t dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

} // namespace

StlSlicer::StlSlicer(int tolerance, int minEdge) : m_tolerance(tolerance), m_minEdge(minEdge) {}

void StlSlicer::setProgressCallback(ProgressCallback callback, void* context, int from, int to)
{
    m_callback = callback;
    m_context = context;
    m_progressFrom = from;
    m_progressTo = to;
}

int StlSlicer::layerCount(int64_t zMax, int64_t thickness)
{
    if (thickness <= 0)
        return 0;
    // Apart from float rounding, this counts the planes at or below zMax: for T 500, a top of
    // 10000 gives 20.5 and so 20 layers, the last cut at 9750; a top of 10250 gives 21.
    const float count = (float(zMax) + float(thickness / 2)) / float(thickness);
    // A scene whose top is at or below the platform has no layers.
    if (!(count >= 1.0f))
        return 0;
    return int(count);
}

void StlSlicer::doSlice(const std::vector<TriMesh>& meshes, float layerHeight, SliceData& data)
{
    const int64_t thickness = std::llround(double(layerHeight) * 10000.0);
    int64_t zMax = std::numeric_limits<int32_t>::min();
    for (const TriMesh& mesh : meshes)
        zMax = std::max<int64_t>(zMax, mesh.maxZ);
    const int n = meshes.empty() ? 0 : layerCount(zMax, thickness);
    data.layers.resize(size_t(n));

    std::vector<LayerFacets> perMesh;
    perMesh.reserve(meshes.size());
    for (const TriMesh& mesh : meshes)
        perMesh.emplace_back(mesh, n, thickness);

    // Layers are cut independently; each thread keeps its own candidate list
    // (a layer's size, not the mesh's, so that many threads hold little).
    taskpool::TaskPool& pool = taskpool::TaskPool::current();
    struct Scratch {
        std::vector<int32_t> candidates;
    };
    // A running layer holds one slot until it ends, so pop_back finds an entry only while no more
    // layers run at once than the pool has threads.
    std::vector<Scratch> scratch(size_t(pool.threads()));
    std::mutex scratchMutex;
    std::vector<Scratch*> idle;
    for (Scratch& s : scratch)
        idle.push_back(&s);
    pool.runOrdered(
        size_t(n),
        [&](size_t i) {
            Scratch* s = nullptr;
            {
                std::lock_guard<std::mutex> lock(scratchMutex);
                s = idle.back();
                idle.pop_back();
            }
            const int z = int(thickness / 2 + int64_t(i) * thickness);
            LayerData& layer = data.layers[i];
            layer.models.resize(meshes.size());
            for (size_t k = 0; k < meshes.size(); ++k) {
                perMesh[k].layer(int(i), s->candidates);
                sliceLayer(meshes[k], s->candidates, z, layer.models[k]);
            }
            std::lock_guard<std::mutex> lock(scratchMutex);
            idle.push_back(s);
        },
        [&](size_t i) {
            if (m_callback)
                m_callback(int(m_progressFrom
                               + int64_t(m_progressTo - m_progressFrom) * int64_t(i + 1) / n),
                           m_context);
        });
}

void StlSlicer::sliceLayer(const TriMesh& mesh, const std::vector<int32_t>& candidates, int z,
                           ModelLayer& out)
{
    out.modelId = mesh.modelId;
    out.polygons.clear();
    std::vector<Segment> segments;
    intersectFacets(mesh, candidates, z, segments);
    generatePolygons(mesh.facets, segments, out.polygons);
    Polygon::removeInvalidPath(out.polygons, 3);
    Polygon::union_(out.polygons, out.polygons);
    Polygon::optimizePolygons(out.polygons, m_tolerance, m_minEdge, kStraight);
}

void StlSlicer::intersectFacets(const TriMesh& mesh, const std::vector<int32_t>& candidates,
                                int z, std::vector<Segment>& segments)
{
    for (const int32_t f : candidates) {
        const TriFacet& facet = mesh.facets[size_t(f)];
        const Point3i* v[3] = {&mesh.vertices[size_t(facet.vertices[0])],
                               &mesh.vertices[size_t(facet.vertices[1])],
                               &mesh.vertices[size_t(facet.vertices[2])]};
        const bool below[3] = {v[0]->z < z, v[1]->z < z, v[2]->z < z};
        const int count = int(below[0]) + int(below[1]) + int(below[2]);
        if (count == 0 || count == 3)
            continue;
        // The apex is the vertex alone on its side.
        int apex = 0;
        // With one vertex below, the apex is that one; with two below, it is the one above.
        // Heights 0, 10 and 20 cut at 15 give count 2, so the search is for false and finds vertex
        // 2.
        for (int k = 0; k < 3; ++k)
            if (below[k] == (count == 1))
                apex = k;
        const Point3i& successor = *v[(apex + 1) % 3];
        const Point3i& predecessor = *v[(apex + 2) % 3];
        Segment s;
        s.facetIndex = f;
        // Either way the segment starts on the edge that descends through the plane in the facet's
        // winding and ends on the one that climbs. A neighbour of like winding runs along the
        // shared edge the other way, so one segment's end is the next one's start.
        if (below[apex])
            instrectFace(*v[apex], predecessor, successor, z, s);
        else
            instrectFace(*v[apex], successor, predecessor, z, s);
        segments.push_back(s);
    }
}

bool StlSlicer::instrectFace(const Point3i& apex, const Point3i& p1, const Point3i& p2, int z,
                             Segment& out)
{
    // The crossing of the edge apex-q, from its lower end to its upper end.
    auto cross = [z](const Point3i& a, const Point3i& b) {
        // The direction is fixed because the division truncates: over a height of 3, one step up
        // from x 0 toward 10 gives 3, but two steps down from 10 give 10 - 6 = 4. Both facets at
        // an edge must get the same point.
        const Point3i& lo = a.z < b.z ? a : b;
        const Point3i& up = a.z < b.z ? b : a;
        const int64_t dz = int64_t(up.z) - lo.z;
        const int64_t t = int64_t(z) - lo.z;
        return IntPoint(lo.x + (int64_t(up.x) - lo.x) * t / dz,
                        lo.y + (int64_t(up.y) - lo.y) * t / dz);
    };
    // Past this check both edges span the plane, so dz in cross is above zero.
    if ((apex.z < z) == (p1.z < z) || (apex.z < z) == (p2.z < z))
        return false;
    out.start = cross(apex, p1);
    out.end = cross(apex, p2);
    return true;
}

// Walks from each untaken segment to the neighbour whose start equals the current end, until it is
// back at its first segment or finds no way on. It only goes forward, so a broken outline entered
// in the middle yields several open chains for connectUnclosedPaths.
void StlSlicer::generatePolygons(const std::vector<TriFacet>& facets,
                                 const std::vector<Segment>& segments,
                                 Paths& out)
{
    std::vector<bool> taken(segments.size(), false);
    std::vector<Chain> open;
    for (size_t s = 0; s < segments.size(); ++s) {
        if (taken[s])
            continue;
        Chain chain;
        int32_t current = int32_t(s);
        for (;;) {
            chain.push_back(current);
            taken[size_t(current)] = true;
            const Segment& seg = segments[size_t(current)];
            const TriFacet& facet = facets[size_t(seg.facetIndex)];
            int32_t next = -1;
            for (int slot = 0; slot < 3 && next < 0 && !chain.empty(); ++slot) {
                const int32_t nb = facet.adjacent[slot];
                if (nb == TriFacet::kNoNeighbour)
                    continue;
                const int32_t cand = segmentOf(segments, nb);
                if (cand < 0 || !(segments[size_t(cand)].start == seg.end))
                    continue;
                // A taken match matters only if it is this chain's first segment. If the ring is
                // then refused as too short, the chain is kept and the remaining slots are still
                // tried.
                if (!taken[size_t(cand)])
                    next = cand;
                else if (cand == chain.front() && makePolygon(segments, chain, out))
                    chain.clear(); // closed and finished
            }
            if (next < 0)
                break;
            current = next;
        }
        if (!chain.empty())
            open.push_back(std::move(chain));
    }
    if (!open.empty() && connectUnclosedPaths(segments, open, out)) {
        // Joined chains may run either way.
        PolyOrderFix fix;
        fix.fixPointOrder(out);
    }
}

bool StlSlicer::makePolygon(const std::vector<Segment>& segments, const Chain& chain, Paths& out)
{
    Path ring;
    ring.reserve(chain.size() + 1);
    ring.push_back(segments[size_t(chain.front())].start);
    for (const int32_t s : chain) {
        const IntPoint& p = segments[size_t(s)].end;
        // A facet reaching the plane from below with just one vertex gives a segment of zero
        // length, whose repeated point is left out here.
        if (!(p == ring.back()))
            ring.push_back(p);
    }
    if (ring.size() < 3)
        return false;
    Polygon::optimizePolygon(ring, m_tolerance, m_minEdge, kStraight);
    out.push_back(std::move(ring));
    return true;
}

bool StlSlicer::connectUnclosedPaths(const std::vector<Segment>& segments,
                                     std::vector<Chain>& chains, Paths& out)
{
    bool added = false;
    const size_t n = chains.size();
    auto startOf = [&](size_t k) { return segments[size_t(chains[k].front())].start; };
    auto endOf = [&](size_t k) { return segments[size_t(chains[k].back())].end; };

    // Exact joins come first, so that near matches are tried only on what those leave over. A
    // finished ring empties its chains; chains that close in neither pass add nothing to out.
    for (int pass = 0; pass < 2; ++pass) {
        auto same = [pass](const IntPoint& a, const IntPoint& b) {
            return pass == 0 ? a == b : dist2(a, b) < kNearSquared;
        };
        std::vector<bool> used(n, false);
        for (size_t i = 0; i < n; ++i) {
            if (chains[i].empty() || used[i])
                continue;
            used[i] = true;
            // Chain indexes in ring order, negative for a chain run backwards: {-2, 0, 3} is chain
            // 2 reversed, then 0, then 3. Zero has no negative form and needs none, as only chains
            // with j > i are reversed.
            std::deque<int32_t> group{int32_t(i)};
            IntPoint S = startOf(i), E = endOf(i);
            if (same(S, E)) {
                added |= makePolygon(segments, chains, group, out);
                continue;
            }
            size_t j = i + 1;
            while (j < n) {
                if (chains[j].empty() || used[j]) {
                    ++j;
                    continue;
                }
                const IntPoint Sj = startOf(j), Ej = endOf(j);
                const int32_t id = int32_t(j);
                // S and E are the group's free ends. Chain j goes before S or after E, reversed
                // where two starts or two ends meet, and its far end becomes the free end.
                if (same(S, Ej)) {
                    group.push_front(id);
                    S = Sj;
                } else if (same(S, Sj)) {
                    group.push_front(-id);
                    S = Ej;
                } else if (same(E, Sj)) {
                    group.push_back(id);
                    E = Ej;
                } else if (same(E, Ej)) {
                    group.push_back(-id);
                    E = Sj;
                } else {
                    ++j;
                    continue;
                }
                used[j] = true;
                if (same(S, E)) {
                    added |= makePolygon(segments, chains, group, out);
                    break;
                }
                // The free end has moved, so chains passed over before may fit now. Those before i
                // are already used or empty.
                j = i + 1;
            }
        }
    }
    return added;
}

bool StlSlicer::makePolygon(const std::vector<Segment>& segments, std::vector<Chain>& chains,
                            const std::deque<int32_t>& group, Paths& out)
{
    Path ring;
    const int32_t head = group.front();
    ring.push_back(head >= 0 ? segments[size_t(chains[size_t(head)].front())].start
                             : segments[size_t(chains[size_t(-head)].back())].end);
    auto add = [&ring](const IntPoint& p) {
        if (!(p == ring.back()))
            ring.push_back(p);
    };
    // Only the far point of each segment is added, so a joined chain's own first point is left
    // out. After an exact join it equals the point before it; after a near join the next segment
    // bridges the small gap.
    for (const int32_t entry : group) {
        const Chain& chain = chains[size_t(entry >= 0 ? entry : -entry)];
        if (entry >= 0) {
            for (const int32_t s : chain)
                add(segments[size_t(s)].end);
        } else {
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                add(segments[size_t(*it)].start);
        }
    }
    if (ring.size() < 3)
        return false;
    Polygon::optimizePolygon(ring, m_tolerance, m_minEdge, kStraight);
    out.push_back(std::move(ring));
    for (const int32_t entry : group)
        chains[size_t(entry >= 0 ? entry : -entry)].clear();
    return true;
}

} // namespace support
