#include "qvmesh/HalfEdgeMesh.h"

#include <algorithm>
#include <unordered_map>

namespace qvmesh {

namespace {
// The half-edges still without a pair that leave a vertex of high degree,
// per directed edge (from, to), in creation order. While the structure is
// built only these can become a new half-edge's pair at such a vertex, and
// the first of them is the one that the scan of makeEdge would find; looking
// them up by key keeps the build linear where one vertex has a long fan (a
// scan of its list per edge would make it quadratic).
class UnpairedEdges {
public:
    explicit UnpairedEdges(size_t edges) : m_next(edges, HalfEdgeMesh::none) {}

    // Takes the first unpaired half-edge from -> to, or none.
    uint32_t take(uint32_t from, uint32_t to)
    {
        auto it = m_lists.find(key(from, to));
        if (it == m_lists.end())
            return HalfEdgeMesh::none;
        const uint32_t e = it->second.first;
        if (m_next[e] == HalfEdgeMesh::none)
            m_lists.erase(it);
        else
            it->second.first = m_next[e];
        return e;
    }
    void add(uint32_t from, uint32_t to, uint32_t e)
    {
        auto [it, fresh] = m_lists.try_emplace(key(from, to), e, e);
        if (!fresh) {
            m_next[it->second.second] = e;
            it->second.second = e;
        }
    }

private:
    static uint64_t key(uint32_t from, uint32_t to) { return (uint64_t(from) << 32) | to; }
    struct Hash {
        size_t operator()(uint64_t k) const { return size_t(k * 0x9E3779B97F4A7C15ull >> 17); }
    };
    std::unordered_map<uint64_t, std::pair<uint32_t, uint32_t>, Hash> m_lists; // first, last
    std::vector<uint32_t> m_next;
};

// Above this many leaving half-edges a vertex's unpaired ones are kept by key.
constexpr size_t kScanLimit = 32;
} // namespace

HalfEdgeMesh::HalfEdgeMesh(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices)
    : m_vertices(&vertices)
{
    m_vertexEdges.resize(vertices.size());
    for (auto& list : m_vertexEdges)
        list.reserve(3);
    const size_t tris = indices.size() / 3;
    m_edges.resize(tris * 3);
    m_facets.resize(tris);
    UnpairedEdges unpaired(m_edges.size());
    std::vector<uint8_t> keyed(vertices.size(), 0);
    // makeEdge's steps; at a vertex of high degree the pair is found by key.
    auto make = [&](uint32_t edge, uint32_t next, uint32_t facet, uint32_t from, uint32_t to) {
        auto& leaving = m_vertexEdges[from];
        leaving.push_back(edge);
        HalfEdge& e = m_edges[edge];
        e.target = to;
        e.facet = facet;
        e.next = next;
        uint32_t pair = none;
        if (keyed[to]) {
            pair = unpaired.take(to, from);
        } else {
            for (uint32_t f : m_vertexEdges[to]) {
                if (m_edges[f].pair == none && m_edges[f].target == from && f != edge) {
                    pair = f;
                    break;
                }
            }
        }
        e.pair = pair;
        if (pair != none)
            m_edges[pair].pair = edge;
        if (keyed[from]) {
            if (pair == none)
                unpaired.add(from, to, edge);
        } else if (leaving.size() > kScanLimit) {
            // From now on this vertex's unpaired half-edges are kept by key,
            // in their creation order.
            keyed[from] = 1;
            for (uint32_t f : leaving)
                if (m_edges[f].pair == none)
                    unpaired.add(from, m_edges[f].target, f);
        }
    };
    for (size_t i = 0; i < tris; ++i) {
        const uint32_t j = uint32_t(3 * i);
        const uint32_t a = indices[j], b = indices[j + 1], c = indices[j + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
            // Outside the vertex list: kept as a removed triangle.
            m_facets[i] = none;
            continue;
        }
        make(j, j + 1, uint32_t(i), a, b);
        make(j + 1, j + 2, uint32_t(i), b, c);
        make(j + 2, j, uint32_t(i), c, a);
        m_facets[i] = j;
    }
}

void HalfEdgeMesh::makeEdge(uint32_t edge, uint32_t next, uint32_t facet, uint32_t from, uint32_t to)
{
    m_vertexEdges[from].push_back(edge);
    HalfEdge& e = m_edges[edge];
    e.target = to;
    uint32_t pair = none;
    for (uint32_t f : m_vertexEdges[to]) {
        if (m_edges[f].pair == none && m_edges[f].target == from && f != edge) {
            pair = f;
            break;
        }
    }
    e.pair = pair;
    e.facet = facet;
    e.next = next;
    if (pair != none)
        m_edges[pair].pair = edge;
}

bool HalfEdgeMesh::isClosedAndOriented() const
{
    for (const HalfEdge& e : m_edges)
        if (e.target != none && e.pair == none)
            return false;
    std::vector<uint32_t> targets;
    for (const auto& list : m_vertexEdges) {
        targets.clear();
        for (uint32_t e : list)
            targets.push_back(m_edges[e].target);
        std::sort(targets.begin(), targets.end());
        if (std::adjacent_find(targets.begin(), targets.end()) != targets.end())
            return false;
    }
    return true;
}

Vector3 HalfEdgeMesh::getFacetRawNormal(uint32_t e) const
{
    const uint32_t e1 = m_edges[e].next;
    const uint32_t e2 = m_edges[e1].next;
    const Vector3& p0 = (*m_vertices)[m_edges[e].target];
    const Vector3& p1 = (*m_vertices)[m_edges[e1].target];
    const Vector3& p2 = (*m_vertices)[m_edges[e2].target];
    return (p0 - p1).cross(p0 - p2);
}

void HalfEdgeMesh::getTriIndexs(std::vector<uint32_t>& indices) const
{
    for (uint32_t first : m_facets) {
        if (first == none)
            continue;
        const uint32_t e1 = m_edges[first].next;
        indices.push_back(m_edges[first].target);
        indices.push_back(m_edges[e1].target);
        indices.push_back(m_edges[m_edges[e1].next].target);
    }
}

void HalfEdgeMesh::shrinkVertexs(std::vector<Vector3>& out)
{
    const std::vector<Vector3>& src = *m_vertices;
    std::vector<uint32_t> renumber(src.size(), none);
    out.clear();
    for (size_t v = 0; v < src.size(); ++v) {
        if (!m_vertexEdges[v].empty()) {
            renumber[v] = uint32_t(out.size());
            out.push_back(src[v]);
        }
    }
    for (HalfEdge& e : m_edges)
        if (e.target != none && e.target < renumber.size())
            e.target = renumber[e.target];
    m_vertices = &out;
}

uint32_t HalfEdgeMesh::addFacet(uint32_t a, uint32_t b, uint32_t& newEdge, uint32_t& newFacet)
{
    const uint32_t p = uint32_t(m_edges.size());
    const uint32_t f = uint32_t(m_facets.size());
    const uint32_t originA = origin(a);
    HalfEdge e0{m_edges[b].target, none, f, p + 1};
    HalfEdge e1{m_edges[a].target, b, f, p + 2};
    HalfEdge e2{originA, a, f, p};
    m_edges.push_back(e0);
    m_edges.push_back(e1);
    m_edges.push_back(e2);
    m_edges[b].pair = p + 1;
    m_edges[a].pair = p + 2;
    m_facets.push_back(p);
    newEdge = p;
    newFacet = f;
    return p;
}

void HalfEdgeMesh::removeFacet(uint32_t e)
{
    const uint32_t e1 = m_edges[e].next;
    const uint32_t e2 = m_edges[e1].next;
    for (uint32_t h : {e, e1, e2})
        if (m_edges[h].pair != none)
            m_edges[m_edges[h].pair].pair = none;
    auto eraseFirst = [this](uint32_t vertex, uint32_t edge) {
        if (vertex >= m_vertexEdges.size())
            return;
        auto& list = m_vertexEdges[vertex];
        auto it = std::find(list.begin(), list.end(), edge);
        if (it != list.end())
            list.erase(it);
    };
    eraseFirst(m_edges[e2].target, e); // origin of e
    eraseFirst(m_edges[e].target, e1);
    eraseFirst(m_edges[e1].target, e2);
    const uint32_t facet = m_edges[e].facet;
    for (uint32_t h : {e, e1, e2}) {
        m_edges[h].target = none;
        m_edges[h].pair = none;
    }
    if (facet < m_facets.size())
        m_facets[facet] = none;
}

uint32_t HalfEdgeMesh::getPairEdge(uint32_t v, uint32_t w) const
{
    for (uint32_t e : m_vertexEdges[v])
        if (m_edges[e].pair == none && m_edges[e].target == w)
            return e;
    return none;
}

} // namespace qvmesh
