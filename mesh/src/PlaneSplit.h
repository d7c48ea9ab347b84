#pragma once
#include <unordered_map>
#include <vector>

#include "CutTypes.h"
#include "Mesh.h"

namespace graph {

// Divides a mesh by a plane (point and normal) into the upper piece (the side
// the normal points to, on-plane vertices included) and the lower piece, and
// records the segment of every cut triangle. Never moves a vertex.
class PlaneSplit {
public:
    using VertexTable = std::unordered_map<qvmesh::Vector3, int, vec3_hash_t>;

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
    static void getVertexs(const VertexTable& table, qvmesh::Mesh& mesh);
    void clear();

private:
    std::vector<float> m_dists;
    std::vector<uint32_t> m_upperIndices;
    std::vector<uint32_t> m_lowerIndices;
    VertexTable m_upperTable;
    VertexTable m_lowerTable;
    cut_info_t* m_info = nullptr;
};

} // namespace graph
