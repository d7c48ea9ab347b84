#pragma once
// The driver behind the facade: stateless, made on the stack per call. Its
// bodies are split by road over SupportGeneratorImpl*.cpp.
#include <vector>

#include <map>
#include <memory>
#include <utility>

#include "support/ModelSliceData.h"
#include "support/PathNode.h"
#include "support/SupportGenerator.h"
#include "support/SupportMesh.h"

namespace support {

class SupportGeneratorImpl {
public:
    // Threads of the slicing and layout stages (0: the machine's count).
    int threads = 1;
    int threadCount() const;

    // Unit conversions between millimetres and engine points.
    static SupportPoint convertVector3ToPoint(const qvmesh::Vector3& v, float layerHeight);
    static qvmesh::Vector3 convertPointToVector3(const SupportPoint& p, float layerHeight,
                                                 float zOffset);
    static qvmesh::Vector3 convertPointToVector3(const SupportPoint& p,
                                                 const qvmesh::Vector3& origin, float layerHeight);
    static float layerToMM(int layer, float layerHeight, float zOffset);
    static ClipperLib::IntPoint calcInterpolationPoint(const SupportPoint& a, const SupportPoint& b,
                                                       int layer);

    // Refusals of input that the stages cannot compute with; each prints its
    // line and returns true when the input is refused.
    static bool refuseParam(const SupportParam& param);
    static bool refuseScene(const ModelInfo& info);
    static bool refuseInput(const SupportParam& param, const ModelInfo& info)
    {
        return refuseParam(param) || refuseScene(info);
    }

    void clearup();

    // 4000 units when max X times max Y of the scene box exceeds 400, else 2500.
    static int gridCellSize(const ModelInfo& info);
    bool createGrid(const ModelInfo& info, const ModelSliceData& slices, const SupportParam& param);

    int prepareForSupport(const ModelInfo& info, const SupportParam& param,
                          ProgressCallback callback, void* context);
    int generateSupport(std::vector<SupportStructures>& result, const std::vector<int>& modelIds,
                        const ModelInfo& info, const SupportParam& param,
                        const std::vector<SupportDataParamPair>& existing,
                        ProgressCallback callback, void* context);
    int generatePillarSupport(std::vector<SupportStructures>& result,
                              const std::vector<int>& modelIds, const ModelInfo& info,
                              const SupportParam& param,
                              const std::vector<SupportDataParamPair>& existing,
                              ProgressCallback callback, void* context);

    // The automatic road's steps (SupportGeneratorImplPillar.cpp).
    using ExistingPoints = std::vector<std::pair<SupportPoint, float>>;
    using NodeStructures = std::map<std::shared_ptr<PathNode>, SupportStructurePtr>;
    using NodeIndices = std::map<std::shared_ptr<PathNode>, int32_t>;
    static void convertSupportPoints(ExistingPoints& points, std::vector<int32_t>& modelIds,
                                     const std::vector<SupportDataParamPair>& existing,
                                     float layerHeight);
    // Step 13's filter: a routed node becomes a structure unless it is too
    // short for what it ends on, or it stands on the model while only the
    // platform may carry supports.
    static bool keepNode(const PathNode& node, const SupportParam& param);
    static void filterSupportPath(std::vector<SupportPath>& paths, const std::vector<int>& modelIds);
    static SupportStructurePtr convertNodeToStructrue(const SupportMesh& meshes,
                                                      const std::shared_ptr<PathNode>& node,
                                                      const SupportParam& param, float zOffset,
                                                      bool adjustEnds); // name kept as given
    static void setSupportStructConnects(const NodeStructures& structures,
                                         const NodeIndices& indices);
    static void setSupportStructAdhering(const NodeStructures& structures);
    static void filterStructures(std::vector<SupportStructures>& result,
                                 const std::vector<int>& modelIds);

    // Supports by hand (SupportGeneratorImplManual.cpp).
    static void convertSupportDataToPathNode(const std::vector<SupportData>& supports,
                                             float layerHeight,
                                             std::vector<std::shared_ptr<PathNode>>& nodes,
                                             NodeIndices& indices);
    static void removeRepeatPoints(std::vector<qvmesh::Vector3>& points);
    static void removeRepeatPoints(SupportData& data);

    void makeInteriorShell(const ModelInfo& info, ShellResult& result,
                           const SimpleHollowParam& param, ProgressCallback callback,
                           void* context, int progressFrom, int progressTo);

    SupportStructures generateSinglePillarSupport_1(const ModelInfo& info,
                                                    const std::vector<SupportData>& existing,
                                                    const qvmesh::Vector3& point,
                                                    const qvmesh::Vector3& normal,
                                                    const SupportParam& param, bool adjustEnds);
    SupportStructurePtr generateSinglePillarSupport_2(const ModelInfo& info,
                                                      const qvmesh::Vector3& first,
                                                      const qvmesh::Vector3& firstNormal,
                                                      const qvmesh::Vector3& second,
                                                      const qvmesh::Vector3& secondNormal,
                                                      bool upperOnModel, bool lowerOnModel,
                                                      const SupportParam& param);
    SupportStructures generateForDragPillarSupport(qvmesh::Vector2& position,
                                                   const ModelInfo& info,
                                                   const SupportData& dragged,
                                                   const std::vector<SupportData>& others,
                                                   const std::vector<AdheringSupportData>& adherings,
                                                   const SupportParam& param, bool route);
    SupportStructures generateForDragSupportSphere(qvmesh::Vector3& point, int pointIndex,
                                                   const ModelInfo& info,
                                                   const SupportData& dragged,
                                                   const std::vector<SupportData>& others,
                                                   const SupportParam& param, bool route);

    std::vector<MeshTypeInfo> getSupportMeshInfo(SupportType type, const SupportData& data,
                                                 const SupportStructureParam& param);

    // Render pieces (SupportGeneratorImplMesh.cpp). The type is not consulted;
    // the process-wide template cache and the tip direction (-0, -0, -1).
    static std::vector<MeshTypeInfo> getSupportMesh(SupportType type, const SupportData& data,
                                                    const SupportStructureParam& param);
    // In order: balls, top stretch, bottom stretch (bottom tips or cap),
    // joints, middle stretches. Empty for fewer than two points or a
    // non-finite size or point.
    static std::vector<MeshTypeInfo> getTreeMeshInfo(const SupportMesh& cache,
                                                     const SupportData& data,
                                                     const SupportStructureParam& param,
                                                     const qvmesh::Vector3& tipDirection);
    // Adds the ball pieces and shortens the path ends; points holds two or more.
    static void addTipSphere(const SupportMesh& cache, const SupportData& data,
                             const SupportStructureParam& param,
                             const qvmesh::Vector3& tipDirection,
                             std::vector<MeshTypeInfo>& pieces,
                             std::vector<qvmesh::Vector3>& points,
                             std::vector<qvmesh::Vector3>& bottomContacts);
    // Places a unit-height template on the stretch from b up to a (fromA
    // false) or hanging from a down to b, sheared or turned.
    static qvmesh::Matrix4 makeTransformMatrix(const qvmesh::Vector3& a, const qvmesh::Vector3& b,
                                               bool fromA, bool shear);
    // The diameters of a support drawn at scale s (all three read and written).
    static void getSupportRadiusByScale(float scale, float& tipSize, float& postSize,
                                        float& bottomTipSize);
};

} // namespace support
