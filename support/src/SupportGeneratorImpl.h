#pragma once
// The driver behind the facade: stateless, made on the stack per call. Its
// bodies are split by road over SupportGeneratorImpl*.cpp.
#include <vector>

#include "support/SupportGenerator.h"

namespace support {

class SupportGeneratorImpl {
public:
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
};

} // namespace support
