/*
 * Joins the single segments a plane cut leaves on a mesh into closed rings of vertex indices, then
 * gives each ring 2D coordinates in the cutting plane. genPolys keeps a fixed order: findAdjacents
 * fills m_adjacents, linkPolys walks from face to face along it, and linkUnclosedPaths joins the
 * ends of what stayed open. Both linking steps append to one list of polys, and genPoint2 comes
 * last because it takes its axes from the first ring. A finished ring repeats its first vertex at
 * the end.
 */
#include "qvmesh/Seg2Poly.h"

#include <unordered_map>

#include <functional>

namespace graph {

using qvmesh::Mesh;
using qvmesh::Vector3;

namespace {
// The direction is part of the key: (1, 2) and (2, 1) differ, which the neighbour search depends
// on.
uint64_t edgeKey(uint32_t p, uint32_t q) { return (uint64_t(p) << 32) | q; }

int pathStart(const std::vector<cut_seg_t>& segs, const Seg2Poly::Path& p)
{
    return segs[size_t(p.front())].upperVex[0];
}

int pathEnd(const std::vector<cut_seg_t>& segs, const Seg2Poly::Path& p)
{
    return segs[size_t(p.back())].upperVex[1];
}

// Appends an entry unless its upper index already ends the ring.
void addCorner(cut_poly_t& ring, int upper, int lower)
{
    if (!ring.upperVexs.empty() && ring.upperVexs.back() == upper)
        return;
    ring.upperVexs.push_back(upper);
    ring.lowerVexs.push_back(lower);
}
} // namespace

void Seg2Poly::markAdjacent(int f, int g)
{
    auto enter = [](std::array<int, 3>& slots, int other) {
        for (int& s : slots) {
            if (s == -1) {
                s = other;
                return;
            }
        }
        slots[2] = other; // all taken: the third slot is overwritten
    };
    enter(m_adjacents[size_t(f)], g);
    enter(m_adjacents[size_t(g)], f);
}

// Triangles are paired when one runs along an edge from p to q and the other from q to p, so both
// need the same winding sense. With (0, 1, 2) and (1, 0, 3), the first stores 0 to 1; the second,
// at its edge 1 to 0, looks up 0 to 1 and finds it.
void Seg2Poly::findAdjacents(const Mesh& mesh)
{
    const auto& ix = mesh.indices();
    const size_t tris = ix.size() / 3;
    m_adjacents.assign(tris, {-1, -1, -1});
    // Unmatched edges: in triangle order only the open front of the surface
    // waits here, so the table stays small. Where triangles share no vertex
    // it holds every edge; the plain integer hash keeps the edges of one
    // triangle in neighbouring buckets, which a scrambling hash would spread
    // over the whole table (several times slower there).
    std::unordered_map<uint64_t, int> unmatched;
    for (size_t f = 0; f < tris; ++f) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t p = ix[3 * f + size_t(k)];
            const uint32_t q = ix[3 * f + size_t((k + 1) % 3)];
            auto it = unmatched.find(edgeKey(q, p));
            if (it != unmatched.end()) {
                markAdjacent(it->second, int(f));
                unmatched.erase(it);
            } else {
                unmatched.emplace(edgeKey(p, q), int(f));
            }
        }
    }
}

// The closing vertex counts as an entry, so four is the least for a real outline: a triangle is a,
// b, c, a. A refused ring is left as it was; an accepted one is moved out.
bool Seg2Poly::pushPoly(cut_poly_t& ring, std::vector<cut_poly_t>& polys)
{
    if (ring.upperVexs.size() < 4)
        return false;
    polys.push_back(std::move(ring));
    return true;
}

bool Seg2Poly::makePoly(const std::vector<cut_seg_t>& segs, const Path& path,
                        std::vector<cut_poly_t>& polys)
{
    if (path.empty())
        return false;
    cut_poly_t ring;
    const cut_seg_t& first = segs[size_t(path.front())];
    ring.upperVexs.push_back(first.upperVex[0]);
    ring.lowerVexs.push_back(first.lowerVex[0]);
    for (int s : path)
        addCorner(ring, segs[size_t(s)].upperVex[1], segs[size_t(s)].lowerVex[1]);
    return pushPoly(ring, polys);
}

// Follows segments head to tail, starting from each one not yet visited. Face neighbours are tried
// first, byStart only when they lead nowhere. A walk that comes back to its first segment becomes
// a poly; the rest go to open for linkUnclosedPaths.
void Seg2Poly::linkPolys(const std::unordered_map<int, int>& faceSegs, const std::vector<cut_seg_t>& segs,
                         std::vector<Path>& open, std::vector<cut_poly_t>& polys)
{
    std::vector<bool> visited(segs.size(), false);
    // Segments by their first upper vertex: where the plane passes through a
    // corner, consecutive segments come from faces that share only that
    // corner, so the face neighbours do not lead on.
    std::unordered_multimap<int, int> byStart;
    byStart.reserve(segs.size());
    for (size_t k = 0; k < segs.size(); ++k)
        byStart.emplace(segs[k].upperVex[0], int(k));
    for (size_t i = 0; i < segs.size(); ++i) {
        if (visited[i])
            continue;
        Path path{int(i)};
        bool closed = false;
        for (;;) {
            const int s = path.back();
            // Marked as soon as it is in the path, so no segment is taken twice and the walk must
            // end.
            visited[size_t(s)] = true;
            const int face = segs[size_t(s)].face;
            bool advanced = false;
            if (face >= 0 && size_t(face) < m_adjacents.size()) {
                for (int nb : m_adjacents[size_t(face)]) {
                    if (nb < 0)
                        continue;
                    auto it = faceSegs.find(nb);
                    if (it == faceSegs.end())
                        continue;
                    const int t = it->second;
                    if (t < 0 || size_t(t) >= segs.size())
                        continue;
                    if (segs[size_t(t)].upperVex[0] != segs[size_t(s)].upperVex[1])
                        continue;
                    if (!visited[size_t(t)]) {
                        path.push_back(t);
                        advanced = true;
                        break;
                    }
                    // Meeting the first segment again closes the ring, unless makePoly finds too
                    // few corners; then the search goes on and the path can still end up in open.
                    if (t == int(i) && makePoly(segs, path, polys)) {
                        closed = true;
                        break;
                    }
                }
            }
            if (!closed && !advanced) {
                auto range = byStart.equal_range(segs[size_t(s)].upperVex[1]);
                for (auto it = range.first; it != range.second && !advanced && !closed; ++it) {
                    const int t = it->second;
                    if (!visited[size_t(t)]) {
                        path.push_back(t);
                        advanced = true;
                    } else if (t == int(i) && makePoly(segs, path, polys)) {
                        closed = true;
                    }
                }
            }
            if (closed || !advanced)
                break;
        }
        if (!closed && !path.empty())
            open.push_back(std::move(path));
    }
}

// Turns a chain of open paths into one ring. A negative entry means path -entry walked from its
// last segment to its first, with start and end vertices swapped. Each path used is cleared, even
// when the ring proves too short, so later passes skip it.
bool Seg2Poly::makePoly(const std::vector<cut_seg_t>& segs, const Chain& chain, std::vector<Path>& open,
                        std::vector<cut_poly_t>& polys)
{
    cut_poly_t ring;
    for (int entry : chain) {
        const bool forward = entry >= 0;
        Path& path = open[size_t(forward ? entry : -entry)];
        if (path.empty())
            continue;
        if (forward) {
            const cut_seg_t& f = segs[size_t(path.front())];
            addCorner(ring, f.upperVex[0], f.lowerVex[0]);
            for (int s : path)
                addCorner(ring, segs[size_t(s)].upperVex[1], segs[size_t(s)].lowerVex[1]);
        } else {
            const cut_seg_t& l = segs[size_t(path.back())];
            addCorner(ring, l.upperVex[1], l.lowerVex[1]);
            for (auto it = path.rbegin(); it != path.rend(); ++it)
                addCorner(ring, segs[size_t(*it)].upperVex[0], segs[size_t(*it)].lowerVex[0]);
        }
        path.clear();
    }
    // Ends joined by distance can carry different indices, so the first entry is repeated here to
    // close the ring.
    if (!ring.upperVexs.empty() && ring.upperVexs.front() != ring.upperVexs.back()) {
        ring.upperVexs.push_back(ring.upperVexs.front());
        ring.lowerVexs.push_back(ring.lowerVexs.front());
    }
    return pushPoly(ring, polys);
}

// Makes three passes: equal vertex indices, then ends closer than 0.001, then closer than 0.1.
// Distances are compared squared: a gap of 0.05 gives 0.0025, which fails 1e-6 but passes 0.01.
// Going from strict to loose lets exact matches claim their paths first. Chains still open after
// the last pass yield no poly.
void Seg2Poly::linkUnclosedPaths(const Mesh& upper, const std::vector<cut_seg_t>& segs,
                                 std::vector<Path>& open, std::vector<cut_poly_t>& polys)
{
    const auto& pos = upper.vertices();
    auto distSq = [&pos](int a, int b) {
        if (a < 0 || b < 0 || size_t(a) >= pos.size() || size_t(b) >= pos.size())
            return 3.4e38f;
        const Vector3 d = pos[size_t(a)] - pos[size_t(b)];
        return d.x * d.x + d.y * d.y + d.z * d.z;
    };
    const std::function<bool(int, int)> tests[3] = {
        [](int a, int b) { return a == b; },
        [&distSq](int a, int b) { return distSq(a, b) < 1e-6f; },
        [&distSq](int a, int b) { return distSq(a, b) < 0.01f; },
    };
    for (const auto& same : tests) {
        // Starts afresh in each pass, so paths held by a chain that did not close are free for the
        // looser test.
        std::vector<bool> used(open.size(), false);
        for (size_t i = 0; i < open.size(); ++i) {
            if (open[i].empty() || used[i])
                continue;
            Chain chain{int(i)};
            int S = pathStart(segs, open[i]);
            int E = pathEnd(segs, open[i]);
            bool closed = same(S, E);
            size_t j = i + 1;
            while (!closed && j < open.size()) {
                if (open[j].empty() || used[j]) {
                    ++j;
                    continue;
                }
                const int s = pathStart(segs, open[j]);
                const int e = pathEnd(segs, open[j]);
                bool taken = true;
                // S and E are the free ends of the chain. A path touching S goes in front, one
                // touching E goes behind, and it is entered as negative when it has to be
                // reversed. The sign can carry this because j is at least 1; path 0 only ever
                // appears forwards.
                if (same(e, S)) {
                    chain.push_front(int(j));
                    S = s;
                } else if (same(s, S)) {
                    chain.push_front(-int(j));
                    S = e;
                } else if (same(s, E)) {
                    chain.push_back(int(j));
                    E = e;
                } else if (same(e, E)) {
                    chain.push_back(-int(j));
                    E = s;
                } else {
                    taken = false;
                }
                if (!taken) {
                    ++j;
                    continue;
                }
                used[j] = true;
                closed = same(S, E);
                // The chain has a new end, so paths passed over before may fit now.
                j = i + 1;
            }
            if (closed)
                makePoly(segs, chain, open, polys);
        }
    }
}

// Takes the origin and x axis from the first two corners of the first ring. All rings share these
// axes, so their 2D positions stay comparable. Without a ring it returns false and leaves data
// alone.
bool Seg2Poly::getAxis(const Mesh& upper, const Vector3& normal, cut_poly_data_t& data)
{
    if (data.polys.empty())
        return false;
    const auto& pos = upper.vertices();
    const auto& ring = data.polys.front().upperVexs;
    data.origin = pos[size_t(ring[0])];
    data.axisX = (pos[size_t(ring[1])] - data.origin).normalised();
    data.axisY = normal.cross(data.axisX).normalised();
    return true;
}

double Seg2Poly::getCoord(const Vector3& p, const Vector3& origin, const Vector3& axis)
{
    const double dx = double(p.x) - double(origin.x);
    const double dy = double(p.y) - double(origin.y);
    const double dz = double(p.z) - double(origin.z);
    return dz * double(axis.z) + (dy * double(axis.y) + dx * double(axis.x));
}

void Seg2Poly::genPoint2(const Mesh& upper, const Vector3& normal, cut_poly_data_t& data)
{
    if (!getAxis(upper, normal, data))
        return;
    const auto& pos = upper.vertices();
    for (cut_poly_t& poly : data.polys) {
        poly.points.resize(poly.upperVexs.size());
        for (size_t k = 0; k < poly.upperVexs.size(); ++k) {
            const Vector3& v = pos[size_t(poly.upperVexs[k])];
            poly.points[k] = {getCoord(v, data.origin, data.axisX), getCoord(v, data.origin, data.axisY)};
        }
    }
}

// Appends to data.polys without clearing it, and leaves data untouched when there are no segments.
// Faces come from mesh, while upperVex indices refer to the vertices of upper.
void Seg2Poly::genPolys(const Mesh& mesh, const Mesh& upper, const Vector3& normal, const cut_info_t& info,
                        cut_poly_data_t& data)
{
    if (info.segs.empty())
        return;
    findAdjacents(mesh);
    std::vector<Path> open;
    linkPolys(info.faceSegs, info.segs, open, data.polys);
    linkUnclosedPaths(upper, info.segs, open, data.polys);
    genPoint2(upper, normal, data);
}

} // namespace graph
