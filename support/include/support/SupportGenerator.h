#pragma once
// The support engine's facade. It holds only its thread count: every
// operation runs a driver on the stack over the three process-wide caches
// (sliced layers, occupancy grid, template meshes). Slicing and the point
// layout run on that many threads with results identical to one thread.
// The operations that compute on or empty those caches run one at a time
// across all threads: clearup during a preparation on another thread waits
// for it to end.
//
// Computing operations refuse parameters that would divide by zero or never
// end (a non-finite float; layer height, spacing, post or tip size below
// 0.001 mm) with "support parameters out of range", and scenes beyond
// +-214 mm on any axis (the integer mesh and Voronoi input are 32-bit) with
// "support scene out of range": prepareForSupport and generateSupport return
// -1, the editing operations an empty result; nothing is computed and the
// caches keep what they hold.
//
// Structures returned together refer to each other by shared pointer through
// connects and adherings. The receiver clears both lists of every structure
// after converting them, or the cycles are never freed.
#include <memory>
#include <utility>
#include <vector>

#include "qvmesh/Mesh.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Vector2.h"
#include "qvmesh/base/Vector3.h"
#include "support/ModelInfo.h"
#include "support/ProgressCallback.h"
#include "support/SupportParam.h"
#include "support/SupportPath.h"
#include "support/SupportStructure.h"

namespace support {

using SupportStructures = std::vector<SupportStructurePtr>;
using ShellResult = std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>;

class SupportGenerator {
public:
    SupportGenerator() = default;
    ~SupportGenerator() = default;

    // Threads for preparation and automatic supports: 0 (the default) takes
    // the thread pool's rule (taskpool/ThreadCount.h), 1 runs on the calling
    // thread only.
    void setThreadCount(int threads) { m_threads = threads < 0 ? 0 : threads; }
    int threadCount() const { return m_threads; }

    // Slices the scene into the layer cache and builds the occupancy grid:
    // 0, or 2 when the grid could not be built.
    int prepareForSupport(const ModelInfo& info, const SupportParam& param,
                          ProgressCallback callback, void* context);
    // One list of structures per requested model id, in id order: 0, 2 when
    // the grid could not be built, -1 for a type other than pillar.
    int generateSupport(std::vector<SupportStructures>& result, const std::vector<int>& modelIds,
                        const ModelInfo& info, const SupportParam& param,
                        const std::vector<SupportDataParamPair>& existing,
                        ProgressCallback callback, void* context);
    // Inner shell for hollowing (scene coordinates) and the identity matrix.
    void makeInteriorShell(const ModelInfo& info, ShellResult& result,
                           const SimpleHollowParam& param, ProgressCallback callback,
                           void* context, int progressFrom, int progressTo);
    void clearup();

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

    // Render pieces of one support; the type is not consulted.
    std::vector<MeshTypeInfo> getSupportMeshInfo(SupportType type, const SupportData& data,
                                                 const SupportStructureParam& param);

    // Offered by the interface, computing nothing: an empty pointer and an
    // all-zero value.
    SupportStructurePtr generateSingleTreeSupport(const ModelInfo& info,
                                                  const qvmesh::Vector3& first,
                                                  const qvmesh::Vector3& second, bool firstOnModel,
                                                  bool secondOnModel, const SupportParam& param);
    SupportPoint generateSingleLineSupport(const ModelInfo& info, const qvmesh::AABB& box,
                                           const qvmesh::Vector3& point, bool flag, float value,
                                           const SupportParam& param);

private:
    int m_threads = 0;
};

} // namespace support
