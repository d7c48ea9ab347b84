#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "qvmesh/CutTypes.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/VertexWelder.h"

namespace graph {

// Divides a mesh by a plane (point and normal) into the upper piece (the side
// the normal points to, on-plane vertices included) and the lower piece, and
// records the segment of every cut triangle. Never moves a vertex.
class PlaneSplit {
public:
    // A piece's vertex table: exact equality decides identity, vertices are
    // numbered in order of first use, and the list is the piece's vertices.
    struct VertexTable {
        std::vector<qvmesh::Vector3> vertices;
        qvmesh::VertexWelder welder{vertices, 0};
        int lookup(const qvmesh::Vector3& p) { return int(welder.insert(p)); }
        // The index of p, or -1 when p is not in the table (nothing added).
        int find(const qvmesh::Vector3& p) const { return int(welder.find(p)); }
        size_t size() const { return vertices.size(); }
    };

    void splitMesh(const qvmesh::Mesh& mesh, const qvmesh::Vector3& point,
                   const qvmesh::Vector3& normal, qvmesh::Mesh& upper, qvmesh::Mesh& lower,
                   cut_info_t& info);

    void getProjections(const qvmesh::Mesh& mesh, const qvmesh::Vector3& point,
                        const qvmesh::Vector3& normal);
    void intersectFaces(const qvmesh::Mesh& mesh);
    void intersectFace(const qvmesh::Vector3& l, const qvmesh::Vector3& n, const qvmesh::Vector3& r,
                       float dl, float dn, float dr, int face);
    void addFace(std::vector<uint32_t>& indices, VertexTable& table, const qvmesh::Vector3& a,
                 const qvmesh::Vector3& b, const qvmesh::Vector3& c, int& ib, int& ic);
    void addFace(std::vector<uint32_t>& indices, VertexTable& table, const qvmesh::Vector3& a,
                 const qvmesh::Vector3& b, const qvmesh::Vector3& c);
    static void getVertexs(VertexTable& table, qvmesh::Mesh& mesh);
    void clear();

private:
    // addFace that also notes the input face of every lower-piece triangle.
    void addLowerAware(std::vector<uint32_t>& indices, VertexTable& table, const qvmesh::Vector3& a,
                       const qvmesh::Vector3& b, const qvmesh::Vector3& c, int face, int& ib, int& ic);
    // The cut segments, from the lower piece's open edges on the plane.
    void recordSegments();

    std::vector<float> m_dists;
    std::vector<uint32_t> m_upperIndices;
    std::vector<uint32_t> m_lowerIndices;
    std::unique_ptr<VertexTable> m_upperTable = std::make_unique<VertexTable>();
    std::unique_ptr<VertexTable> m_lowerTable = std::make_unique<VertexTable>();
    cut_info_t* m_info = nullptr;
    qvmesh::Vector3 m_normal;
    std::vector<int> m_lowerFaces;                              // input face per lower triangle
    std::unordered_set<qvmesh::Vector3, vec3_hash_t> m_onPlane;  // cut points and vertices on the plane
};

} // namespace graph
