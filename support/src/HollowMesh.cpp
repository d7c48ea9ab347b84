/*
 * Builds the triangle shell around the cavity of a hollowed model. makeInteriorShell sets the
 * scale, has m_makeInterior fill the layers, then climbs them: where a layer differs enough from
 * the last one used, a cap is made at its height and walls are drawn below it. Both collect in
 * pending member buffers, which dumpMesh welds into the mesh vertices before the next step.
 * Indices are held back until processIndexs has fixed their winding, and closeGaps works on them
 * last. Ring coordinates are integers, 10000 to the millimetre, and are divided back when vertices
 * are stored.
 */
#include "support/HollowMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "support/InsertPolyPoints.h"
#include "support/MakePlaneTri.h"
#include "support/PlaneTriProc.h"

namespace support {

namespace {

uint32_t bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

int64_t toUnits(float mm)
{
    return static_cast<int64_t>(std::llround(double(mm) * 10000.0));
}

} // namespace

std::size_t HollowMesh::VertexKeyHash::operator()(const VertexKey& k) const
{
    // 32-bit wrap-around sum, widened as a signed value.
    const uint32_t h = 5u * bits(k.x) + 3u * bits(k.y) + bits(k.z);
    return static_cast<std::size_t>(static_cast<int64_t>(static_cast<int32_t>(h)));
}

HollowMesh::HollowMesh()
{
    m_vertexMap.max_load_factor(1.0f);
}

void HollowMesh::setCallback(ProgressCallback callback, void* userData, float start, float end)
{
    m_callback = callback;
    m_userData = userData;
    m_progressStart = start;
    m_progressSpan = end - start;
    // The interior step gets the first 85% of the range and makeShellMesh the rest: for 0 to 100,
    // that is 0 to 85 and then 85 to 100.
    m_makeInterior.setCallback(callback, userData, start, start + 0.85f * (end - start));
}

void HollowMesh::initVals(const HollowParam& param)
{
    // Kept as an integer so that layerZ multiplies instead of adding up rounding errors: 0.05 mm
    // becomes 500, and layer 3 lies at 1500 / 10000 = 0.15 mm.
    m_layerHeight = toUnits(param.precision);
    const int64_t r = toUnits(param.tolerance);
    // The area of a square with sides of twice the tolerance: 0.1 mm gives r = 1000 and a limit of
    // 4000000 square units, or 0.04 square millimetres.
    m_minCapArea = 4 * r * r;
    m_makeInterior.initVals(param);
}

void HollowMesh::makeInteriorShell(HollowData& data, qvmesh::Mesh& mesh, const HollowParam& param)
{
    initVals(param);
    m_makeInterior.makeInterior(data);
    makeShellMesh(data, mesh);
    processIndexs(mesh);
}

float HollowMesh::layerZ(int layer) const
{
    return static_cast<float>(double(m_layerHeight * layer) / 10000.0);
}

// prev is the last layer whose outline was taken over. If layers 1 and 4 get caps but 2 and 3 do
// not, the walls of layer 1 run from layerZ(1) to layerZ(4). No cap is made beneath layer 0 or on
// top of the last layer, so the caps close the shell only when these two hold no regions.
void HollowMesh::makeShellMesh(HollowData& data, qvmesh::Mesh& mesh)
{
    const int n = static_cast<int>(data.layers.size());
    if (n < 2)
        return;
    int prev = 0;
    for (int j = 1; j < n; ++j) {
        if (m_callback)
            m_callback(static_cast<int>(m_progressStart + 0.85f * m_progressSpan
                                        + 0.15f * m_progressSpan * static_cast<float>(j - 1)
                                            / static_cast<float>(n - 1)),
                       m_userData);
        const float z = layerZ(j);
        if (!makePlaneMesh(data.layers[prev], data.layers[j], z))
            continue; // the wall of prev reaches higher
        // Must follow makePlaneMesh, which has just filled the topPoints of this layer; its
        // bottomPoints were filled when it was the upper one.
        makeSideMesh(data.layers[prev], z, layerZ(prev));
        dumpMesh(mesh);
        // Swapping with an empty vector really frees the memory, which clear() would not. The
        // layer data is thus used up as the shell grows.
        std::vector<HollowPart>().swap(data.layers[prev].parts);
        prev = j;
    }
}

bool HollowMesh::makePlaneMesh(HollowLayer& lower, HollowLayer& upper, float z)
{
    auto regions = [](const HollowLayer& l) {
        std::size_t n = 0;
        for (const HollowPart& p : l.parts)
            n += p.interiors.size();
        return n;
    };
    const std::size_t nLower = regions(lower), nUpper = regions(upper);
    if (nLower == 0 && nUpper == 0)
        return false;
    // Where the cavity begins or ends the cap is always made.
    const double limit = nLower > 0 && nUpper > 0 ? double(m_minCapArea) : 0.0;
    std::vector<double> vertices;
    std::vector<int> triangles;
    MakePlaneTri tri;
    if (!tri.makePlaneTri(lower, upper, vertices, triangles, limit))
        return false;
    const int32_t base = static_cast<int32_t>(m_vertices.size() / 3);
    for (int t : triangles)
        m_capTriangles.push_back(base + t);
    for (std::size_t v = 0; v + 2 < vertices.size(); v += 3) {
        m_vertices.push_back(static_cast<float>(vertices[v] / 10000.0));
        m_vertices.push_back(static_cast<float>(vertices[v + 1] / 10000.0));
        m_vertices.push_back(z);
    }
    // Each layer learns which ring vertices of the other lie on its edges. The walls are split at
    // these points, so that they share vertices with the cap instead of leaving T-junctions.
    InsertPolyPoints::insertNewPoints(lower, false, upper);
    InsertPolyPoints::insertNewPoints(upper, true, lower);
    return true;
}

// Returns the points of edge k in walking order, from ring[prev] to ring[k]. Both ends are added
// here, so there are at least two entries even when nothing was inserted.
std::vector<HollowPointInfo> HollowMesh::getSidePoints(const std::vector<HollowPointInfo>& list,
                                                       const Path& ring, std::size_t prev,
                                                       std::size_t k) const
{
    std::vector<HollowPointInfo> out;
    for (const HollowPointInfo& p : list) {
        if (p.segment == static_cast<int32_t>(k))
            out.push_back(p);
    }
    HollowPointInfo start;
    start.x = double(ring[prev].X);
    start.y = double(ring[prev].Y);
    start.segment = static_cast<int32_t>(k);
    start.t = 0.0;
    out.push_back(start);
    HollowPointInfo end = start;
    end.x = double(ring[k].X);
    end.y = double(ring[k].Y);
    end.t = 1.0;
    out.push_back(end);
    // Inserted points lie between the ends, so t = 0 sorts first and t = 1 last; makeSideUnitMesh
    // starts from element 0 and relies on this.
    std::sort(out.begin(), out.end(),
              [](const HollowPointInfo& a, const HollowPointInfo& b) { return a.t < b.t; });
    return out;
}

void HollowMesh::makeSideMesh(const HollowLayer& layer, float zTop, float zBottom)
{
    static const std::vector<HollowPointInfo> kNone;
    for (const HollowPart& part : layer.parts) {
        for (std::size_t r = 0; r < part.interiors.size(); ++r) {
            const Paths& rings = part.interiors[r].polys;
            for (std::size_t q = 0; q < rings.size(); ++q) {
                const Path& ring = rings[q];
                const std::size_t m = ring.size();
                // Lists may be missing: layer 0 is never the upper layer of a cap, so
                // insertNewPoints does not fill its bottomPoints. The wall then uses the plain
                // edge ends.
                const auto& topList = r < part.topPoints.size() && q < part.topPoints[r].size()
                    ? part.topPoints[r][q] : kNone;
                const auto& bottomList =
                    r < part.bottomPoints.size() && q < part.bottomPoints[r].size()
                    ? part.bottomPoints[r][q] : kNone;
                for (std::size_t k = 0; k < m; ++k) {
                    const std::size_t prev = k == 0 ? m - 1 : k - 1;
                    std::vector<HollowPointInfo> top = getSidePoints(topList, ring, prev, k);
                    std::vector<HollowPointInfo> bottom = getSidePoints(bottomList, ring, prev, k);
                    makeSideUnitMesh(top, bottom, zTop, zBottom);
                }
            }
        }
    }
}

int32_t HollowMesh::addVertex(double x, double y, float z)
{
    const int32_t index = static_cast<int32_t>(m_vertices.size() / 3);
    m_vertices.push_back(static_cast<float>(x / 10000.0));
    m_vertices.push_back(static_cast<float>(y / 10000.0));
    m_vertices.push_back(z);
    return index;
}

// Zips two point rows into a strip, advancing whichever side has the smaller next t. With top t
// values 0, 0.5, 1 and bottom 0, 1 it advances top, top, bottom and makes three triangles. Both
// branches use the same corner order, so the whole strip faces one way.
void HollowMesh::makeSideUnitMesh(std::vector<HollowPointInfo>& top,
                                  std::vector<HollowPointInfo>& bottom, float zTop, float zBottom)
{
    int32_t ct = addVertex(top[0].x, top[0].y, zTop);
    int32_t cb = addVertex(bottom[0].x, bottom[0].y, zBottom);
    std::size_t i = 1, j = 1;
    for (;;) {
        // The index that the next addVertex call will return. The triangle is stored before its
        // new corner exists, so no other vertex may be added in between.
        const int32_t v = static_cast<int32_t>(m_vertices.size() / 3);
        if (j < top.size() && (i >= bottom.size() || bottom[i].t >= top[j].t)) {
            // On equal t the top edge advances first.
            m_sideTriangles.insert(m_sideTriangles.end(), {v, cb, ct});
            ct = addVertex(top[j].x, top[j].y, zTop);
            ++j;
        } else if (i < bottom.size()) {
            m_sideTriangles.insert(m_sideTriangles.end(), {v, cb, ct});
            cb = addVertex(bottom[i].x, bottom[i].y, zBottom);
            ++i;
        } else {
            break;
        }
    }
}

// Moves the pending batch into the mesh. map turns a batch index into a mesh index, reusing a
// vertex when its stored float coordinates are already known.
void HollowMesh::dumpMesh(qvmesh::Mesh& mesh)
{
    const std::size_t count = m_vertices.size() / 3;
    std::vector<int32_t> map(count);
    std::vector<qvmesh::Vector3>& out = mesh.vertices();
    for (std::size_t i = 0; i < count; ++i) {
        const VertexKey key{m_vertices[3 * i], m_vertices[3 * i + 1], m_vertices[3 * i + 2]};
        const auto found = m_vertexMap.find(key);
        if (found != m_vertexMap.end()) {
            map[i] = found->second;
        } else {
            map[i] = static_cast<int32_t>(out.size());
            out.emplace_back(key.x, key.y, key.z);
            m_vertexMap.emplace(key, map[i]);
        }
    }
    auto transfer = [&](const std::vector<int32_t>& pending, std::vector<int32_t>& into) {
        for (std::size_t t = 0; t + 2 < pending.size(); t += 3) {
            const int32_t a = map[pending[t]], b = map[pending[t + 1]], c = map[pending[t + 2]];
            // Welding can give two corners the same index, for instance when they round to the
            // same floats; such a triangle has no area and would upset the edge matching in
            // closeGaps.
            if (a != b && b != c && a != c)
                into.insert(into.end(), {a, b, c});
        }
    };
    transfer(m_capTriangles, m_meshCapTriangles);
    transfer(m_sideTriangles, m_meshSideTriangles);
    // The next batch merges with this one only.
    m_vertexMap.clear();
    // The next walls stand at the height of this batch's cap, so these vertices are the oldest
    // they can share. Forgetting earlier ones keeps the map small.
    for (std::size_t i = 0; i < count; ++i) {
        const VertexKey key{m_vertices[3 * i], m_vertices[3 * i + 1], m_vertices[3 * i + 2]};
        m_vertexMap.emplace(key, map[i]);
    }
    m_vertices.clear();
    m_capTriangles.clear();
    m_sideTriangles.clear();
}

void HollowMesh::processIndexs(qvmesh::Mesh& mesh)
{
    PlaneTriProc::fixPlaneTriWinding(m_meshCapTriangles, m_meshSideTriangles);
    std::vector<uint32_t>& idx = mesh.indices();
    // The mesh may already hold other triangles; only those from here on belong to the shell and
    // are searched for gaps.
    const std::size_t first = idx.size();
    idx.reserve(idx.size() + m_meshCapTriangles.size() + m_meshSideTriangles.size());
    for (int32_t i : m_meshCapTriangles)
        idx.push_back(static_cast<uint32_t>(i));
    for (int32_t i : m_meshSideTriangles)
        idx.push_back(static_cast<uint32_t>(i));
    m_meshCapTriangles.clear();
    m_meshSideTriangles.clear();
    closeGaps(idx, first);
}

void HollowMesh::closeGaps(std::vector<uint32_t>& idx, std::size_t first)
{
    // Where the tessellator puts a crossing a hair beside a ring vertex or
    // beside another crossing, a wall can miss the point the cap has, and a
    // sliver of a few edges stays open. Such gaps are closed by fanning
    // their rim; a shell without gaps is left exactly as it is.
    constexpr std::size_t kMaxRim = 32;
    // Puts the start vertex in the high half and the end in the low half, so the twin of an edge
    // is found by swapping the arguments. Sorting the keys also places equal edges side by side.
    auto edgeKey = [](uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; };
    std::vector<uint64_t> edges;
    edges.reserve(idx.size() - first);
    for (std::size_t t = first; t + 2 < idx.size(); t += 3)
        for (int e = 0; e < 3; ++e)
            edges.push_back(edgeKey(idx[t + e], idx[t + (e + 1) % 3]));
    std::sort(edges.begin(), edges.end());
    // The rim of a gap runs along the reversed open edges: b -> a for an edge
    // a -> b whose twin is missing. A vertex on two rims is left alone.
    std::unordered_map<uint32_t, uint32_t> rim;
    std::unordered_set<uint32_t> ambiguous;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const uint64_t key = edges[i];
        if ((i > 0 && edges[i - 1] == key) || (i + 1 < edges.size() && edges[i + 1] == key))
            continue; // used twice the same way: not a gap's rim
        const uint32_t a = uint32_t(key >> 32), b = uint32_t(key & 0xffffffffu);
        if (std::binary_search(edges.begin(), edges.end(), edgeKey(b, a)))
            continue;
        // If triangle 1, 2, 3 is missing, its neighbours leave 2 -> 1, 3 -> 2 and 1 -> 3 without
        // twins. The rim then holds 1 -> 2, 2 -> 3 and 3 -> 1, and the fan adds exactly 1, 2, 3
        // with matching winding.
        if (!rim.emplace(b, a).second)
            ambiguous.insert(b);
    }
    if (rim.empty())
        return;
    std::vector<uint32_t> starts;
    starts.reserve(rim.size());
    for (const auto& entry : rim)
        starts.push_back(entry.first);
    std::sort(starts.begin(), starts.end()); // the same fans whatever the hash order
    std::unordered_set<uint32_t> used;
    for (uint32_t start : starts) {
        if (used.count(start))
            continue;
        std::vector<uint32_t> loop{start};
        bool closed = false;
        // A rim of 32 vertices can still close; on a longer one the loop reaches 33 entries, the
        // walk ends unclosed and the gap stays.
        for (uint32_t v = start; loop.size() <= kMaxRim;) {
            if (ambiguous.count(v))
                break;
            const auto next = rim.find(v);
            if (next == rim.end())
                break;
            v = next->second;
            if (v == start) {
                closed = true;
                break;
            }
            if (std::find(loop.begin(), loop.end(), v) != loop.end())
                break;
            loop.push_back(v);
        }
        // Marked even after a failed walk, so that it is not repeated from the vertices already
        // seen.
        for (uint32_t v : loop)
            used.insert(v);
        if (!closed || loop.size() < 3)
            continue;
        // A rim of n vertices takes n - 2 triangles and no new vertex.
        for (std::size_t k = 1; k + 1 < loop.size(); ++k)
            idx.insert(idx.end(), {loop[0], loop[k], loop[k + 1]});
    }
}

} // namespace support
