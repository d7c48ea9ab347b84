#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "qvmesh/HalfEdgeMesh.h"
#include "qvmesh/Mesh.h"

namespace graph {

// Divides a mesh into its connected parts (joined through shared vertex
// indices), one new mesh per part in order of discovery.
class MeshSplit {
public:
    MeshSplit() = default;

    // Always true. With fewer than two parts the input itself is the result.
    bool splitMesh(std::shared_ptr<qvmesh::Mesh>& mesh, std::vector<std::shared_ptr<qvmesh::Mesh>>& out);

    void splitVertices(const qvmesh::HalfEdgeMesh& hem, uint32_t start);
    void getMeshes(const qvmesh::HalfEdgeMesh& hem, const std::shared_ptr<qvmesh::Mesh>& mesh,
                   std::vector<std::shared_ptr<qvmesh::Mesh>>& out);
    static uint32_t getEdge(const qvmesh::HalfEdgeMesh& hem, uint32_t a, uint32_t b);

private:
    struct VertexRecord {
        uint8_t visited = 0;
        uint8_t assigned = 0;
        uint32_t part = 0;
        uint32_t index = 0;
    };
    std::vector<VertexRecord> m_vertices;
    uint32_t m_parts = 0;
};

} // namespace graph
