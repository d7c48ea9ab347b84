#pragma once
// Indexed triangle mesh in integer micrometres, built once from a loader and
// then only read.
#include <cstdint>
#include <vector>

#include "qvslicer/Point3i32.h"

namespace qvslicer {

struct tri_face_t {
    // Marks a free adjacency slot.
    static constexpr int32_t kNoFace = 2147483647;

    int32_t vertex[3] = {0, 0, 0};
    // Neighbour faces in the order in which they were found, not by edge.
    int32_t adjacent[3] = {kNoFace, kNoFace, kNoFace};
};

class TriMesh {
public:
    // Triangle soup: three consecutive points per triangle. Identical points
    // are welded (indices in order of first appearance); the soup is consumed.
    explicit TriMesh(std::vector<Point3i32>&& soup);
    // Vertex and face lists taken as they are; the faces' adjacency slots are
    // recomputed. Throws std::invalid_argument for a vertex index out of range.
    TriMesh(std::vector<Point3i32>&& vertices, std::vector<tri_face_t>&& faces);
    TriMesh(TriMesh&& other) noexcept = default;
    TriMesh& operator=(TriMesh&& other) noexcept = default;
    TriMesh(const TriMesh&) = delete;
    TriMesh& operator=(const TriMesh&) = delete;

    void convertVertices(std::vector<Point3i32>&& soup);
    void generateAABB();
    void generateAdjacents();
    // Records b in a's first free slot and a in b's (slot 2 is overwritten
    // when the first two are taken).
    static void makeAdjacent(std::vector<tri_face_t>& faces, int32_t a, int32_t b);

    Point3i32 m_min{2147483647, 2147483647, 2147483647};
    Point3i32 m_max{-2147483647 - 1, -2147483647 - 1, -2147483647 - 1};
    std::vector<Point3i32> m_vertices;
    std::vector<tri_face_t> m_faces;
};

} // namespace qvslicer
