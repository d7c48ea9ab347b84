#pragma once
// A mesh prepared for slicing: vertices placed by the model matrix in
// integer units (1e-4 mm), facets with their consistently wound neighbours.
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "qvmesh/Mesh.h"
#include "qvmesh/base/Matrix4.h"

namespace support {

struct Point3i {
    int32_t x = 0, y = 0, z = 0;
};

struct TriFacet {
    static constexpr int32_t kNoNeighbour = std::numeric_limits<int32_t>::max();
    int32_t vertices[3] = {0, 0, 0};
    int32_t adjacent[3] = {kNoNeighbour, kNoNeighbour, kNoNeighbour};
};

class TriMesh {
public:
    using Source = std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>;

    TriMesh(const Source& source, int modelId);

    void convertVertices(const Source& source);
    void generateAABB();
    void generateAdjacents();
    void makeAdjacent(int a, int b);

    int32_t modelId = 0;
    int32_t minX = std::numeric_limits<int32_t>::max();
    int32_t minY = std::numeric_limits<int32_t>::max();
    int32_t minZ = std::numeric_limits<int32_t>::max();
    int32_t maxX = std::numeric_limits<int32_t>::min();
    int32_t maxY = std::numeric_limits<int32_t>::min();
    int32_t maxZ = std::numeric_limits<int32_t>::min();
    std::vector<Point3i> vertices;
    std::vector<TriFacet> facets;
};

} // namespace support
