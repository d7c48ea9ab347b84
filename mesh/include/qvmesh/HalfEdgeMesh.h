#pragma once
#include <cstdint>
#include <vector>

#include "qvmesh/base/Vector3.h"

namespace qvmesh {

// Connectivity of a triangle list: one directed half-edge per index-list
// entry with its opposite, its triangle and the next half-edge around the
// triangle; per vertex the half-edges leaving it. Points to the caller's
// vertex list, which must outlive it.
class HalfEdgeMesh {
public:
    static constexpr uint32_t none = 0xFFFFFFFFu;

    struct HalfEdge {
        uint32_t target = none; // none: removed
        uint32_t pair = none;   // none: border or non-manifold edge
        uint32_t facet = none;
        uint32_t next = none;
    };

    // Indices must be below the vertex count; a trailing partial triangle is
    // ignored.
    HalfEdgeMesh(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices);

    void makeEdge(uint32_t edge, uint32_t next, uint32_t facet, uint32_t from, uint32_t to);
    bool isClosedAndOriented() const;
    // (P0 - P1) x (P0 - P2) of the triangle of half-edge e (twice its area).
    Vector3 getFacetRawNormal(uint32_t e) const;
    void getTriIndexs(std::vector<uint32_t>& indices) const;
    void shrinkVertexs(std::vector<Vector3>& out);
    uint32_t addFacet(uint32_t a, uint32_t b, uint32_t& newEdge, uint32_t& newFacet);
    void removeFacet(uint32_t e);
    uint32_t getPairEdge(uint32_t v, uint32_t w) const;

    uint32_t origin(uint32_t e) const { return m_edges[m_edges[m_edges[e].next].next].target; }

    const std::vector<Vector3>& vertices() const { return *m_vertices; }
    const std::vector<std::vector<uint32_t>>& vertexEdges() const { return m_vertexEdges; }
    const std::vector<HalfEdge>& edges() const { return m_edges; }
    const std::vector<uint32_t>& facets() const { return m_facets; }

private:
    const std::vector<Vector3>* m_vertices;
    std::vector<std::vector<uint32_t>> m_vertexEdges;
    std::vector<HalfEdge> m_edges;
    std::vector<uint32_t> m_facets;
};

} // namespace qvmesh
