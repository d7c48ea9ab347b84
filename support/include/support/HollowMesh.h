#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "qvmesh/Mesh.h"
#include "support/HollowData.h"
#include "support/MakeInterior.h"
#include "support/ProgressCallback.h"

namespace support {

// The inner shell of a hollowed model: vertical walls extruding each
// layer's interior regions, and horizontal caps where the regions of two
// consecutive walls differ. A wall runs on upward while the regions stay the
// same within the smallest cap area. Faces look into the cavity.
class HollowMesh {
public:
    // A vertex in mm, merged by exact coordinates.
    struct VertexKey {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        bool operator==(const VertexKey& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    struct VertexKeyHash {
        std::size_t operator()(const VertexKey& k) const;
    };

    HollowMesh();

    void setCallback(ProgressCallback callback, void* userData, float start, float end);
    void initVals(const HollowParam& param);
    void makeInteriorShell(HollowData& data, qvmesh::Mesh& mesh, const HollowParam& param);
    void makeShellMesh(HollowData& data, qvmesh::Mesh& mesh);
    bool makePlaneMesh(HollowLayer& lower, HollowLayer& upper, float z);
    void makeSideMesh(const HollowLayer& layer, float zTop, float zBottom);
    std::vector<HollowPointInfo> getSidePoints(const std::vector<HollowPointInfo>& list,
                                               const Path& ring, std::size_t prev,
                                               std::size_t k) const;
    void makeSideUnitMesh(std::vector<HollowPointInfo>& top, std::vector<HollowPointInfo>& bottom,
                          float zTop, float zBottom);
    void dumpMesh(qvmesh::Mesh& mesh);
    void processIndexs(qvmesh::Mesh& mesh); // name kept as the interface gives it

    // Closes the small gaps (rims of up to 32 edges) among the triangles
    // from index `first` on by fanning their rims; the rest stays as it is.
    static void closeGaps(std::vector<uint32_t>& indices, std::size_t first);

private:
    int32_t addVertex(double x, double y, float z);
    float layerZ(int layer) const;

    int64_t m_layerHeight = 0;
    int64_t m_minCapArea = 0;
    std::vector<float> m_vertices;
    std::vector<int32_t> m_capTriangles;
    std::vector<int32_t> m_sideTriangles;
    std::vector<int32_t> m_meshCapTriangles;
    std::vector<int32_t> m_meshSideTriangles;
    std::unordered_map<VertexKey, int32_t, VertexKeyHash> m_vertexMap;
    ProgressCallback m_callback = nullptr;
    void* m_userData = nullptr;
    float m_progressStart = 0.0f;
    float m_progressSpan = 0.0f;
    MakeInterior m_makeInterior;
};

} // namespace support
