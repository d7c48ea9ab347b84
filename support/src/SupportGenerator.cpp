/*
 * Forwards each support request to a driver object made on the stack for that one call, so the
 * shared slices, meshes and grid are what lives on between calls. Preparing, generating,
 * hollowing, editing by hand and clearing hold one process-wide lock until the driver returns,
 * which makes them run one after another across threads. Placing and dragging by hand work on the
 * layers that a preparation has left, so preparation has to come first. Those calls test the
 * parameters and the scene here, while the drivers for preparation, generation and hollowing make
 * their own checks.
 */
#include "support/SupportGenerator.h"

#include "SupportGeneratorImpl.h"

#include <mutex>

namespace support {

namespace {

// The drivers share the process-wide caches: an operation on one thread
// (preparation on the task thread) must not meet another that reads or
// empties them (leaving support editing clears them on the GUI thread).
std::mutex g_cachesMutex;
using CachesLock = std::lock_guard<std::mutex>;

} // namespace

int SupportGenerator::prepareForSupport(const ModelInfo& info, const SupportParam& param,
                                        ProgressCallback callback, void* context)
{
    // The mutex is not recursive and stays held while the callback runs, so a callback must not
    // enter another locking method of this class on the same thread.
    const CachesLock lock(g_cachesMutex);
    SupportGeneratorImpl impl;
    // A new driver starts with one thread, so the facade's setting has to be copied in before the
    // call; 0 stands for the machine's count.
    impl.threads = m_threads;
    // Returns -1 for refused input, 0 once the grid is built and 2 when the grid cannot be
    // created.
    return impl.prepareForSupport(info, param, callback, context);
}

int SupportGenerator::generateSupport(std::vector<SupportStructures>& result,
                                      const std::vector<int>& modelIds, const ModelInfo& info,
                                      const SupportParam& param,
                                      const std::vector<SupportDataParamPair>& existing,
                                      ProgressCallback callback, void* context)
{
    const CachesLock lock(g_cachesMutex);
    SupportGeneratorImpl impl;
    impl.threads = m_threads;
    return impl.generateSupport(result, modelIds, info, param, existing, callback, context);
}

void SupportGenerator::makeInteriorShell(const ModelInfo& info, ShellResult& result,
                                         const SimpleHollowParam& param,
                                         ProgressCallback callback, void* context,
                                         int progressFrom, int progressTo)
{
    // The shell is computed by the same shared slice object that preparation fills, hence the
    // lock.
    const CachesLock lock(g_cachesMutex);
    // The driver refuses bad requests itself and still hands back an empty
    // mesh with the identity, so the caller never meets a null mesh.
    SupportGeneratorImpl impl;
    impl.makeInteriorShell(info, result, param, callback, context, progressFrom, progressTo);
}

void SupportGenerator::clearup()
{
    // This waits for a running operation to end, so the calling thread can be held up for as long
    // as a whole slicing takes.
    const CachesLock lock(g_cachesMutex);
    SupportGeneratorImpl impl;
    impl.clearup();
}

SupportStructures SupportGenerator::generateSinglePillarSupport_1(
    const ModelInfo& info, const std::vector<SupportData>& existing, const qvmesh::Vector3& point,
    const qvmesh::Vector3& normal, const SupportParam& param, bool adjustEnds)
{
    const CachesLock lock(g_cachesMutex);
    // The driver method does not test its input and divides by the layer height, so a zero height
    // has to be stopped here.
    if (SupportGeneratorImpl::refuseInput(param, info))
        return {};
    SupportGeneratorImpl impl;
    return impl.generateSinglePillarSupport_1(info, existing, point, normal, param, adjustEnds);
}

SupportStructurePtr SupportGenerator::generateSinglePillarSupport_2(
    const ModelInfo& info, const qvmesh::Vector3& first, const qvmesh::Vector3& firstNormal,
    const qvmesh::Vector3& second, const qvmesh::Vector3& secondNormal, bool upperOnModel,
    bool lowerOnModel, const SupportParam& param)
{
    const CachesLock lock(g_cachesMutex);
    // A null pointer reports the refusal; the driver returns null too when the segment leans too
    // far or its path is blocked.
    if (SupportGeneratorImpl::refuseInput(param, info))
        return {};
    SupportGeneratorImpl impl;
    return impl.generateSinglePillarSupport_2(info, first, firstNormal, second, secondNormal,
                                              upperOnModel, lowerOnModel, param);
}

SupportStructures SupportGenerator::generateForDragPillarSupport(
    qvmesh::Vector2& position, const ModelInfo& info, const SupportData& dragged,
    const std::vector<SupportData>& others, const std::vector<AdheringSupportData>& adherings,
    const SupportParam& param, bool route)
{
    const CachesLock lock(g_cachesMutex);
    // An empty list stands for refused input as well as for a drag that finds no path, so the
    // result alone does not tell them apart.
    if (SupportGeneratorImpl::refuseInput(param, info))
        return {};
    SupportGeneratorImpl impl;
    return impl.generateForDragPillarSupport(position, info, dragged, others, adherings, param,
                                             route);
}

SupportStructures SupportGenerator::generateForDragSupportSphere(
    qvmesh::Vector3& point, int pointIndex, const ModelInfo& info, const SupportData& dragged,
    const std::vector<SupportData>& others, const SupportParam& param, bool route)
{
    const CachesLock lock(g_cachesMutex);
    // This covers sizes and scene only; the driver tests pointIndex itself, after it has found the
    // layers prepared.
    if (SupportGeneratorImpl::refuseInput(param, info))
        return {};
    SupportGeneratorImpl impl;
    return impl.generateForDragSupportSphere(point, pointIndex, info, dragged, others, param,
                                             route);
}

std::vector<MeshTypeInfo> SupportGenerator::getSupportMeshInfo(SupportType type,
                                                               const SupportData& data,
                                                               const SupportStructureParam& param)
{
    SupportGeneratorImpl impl;
    return impl.getSupportMeshInfo(type, data, param);
}

SupportStructurePtr SupportGenerator::generateSingleTreeSupport(const ModelInfo&,
                                                                const qvmesh::Vector3&,
                                                                const qvmesh::Vector3&, bool, bool,
                                                                const SupportParam&)
{
    return {};
}

SupportPoint SupportGenerator::generateSingleLineSupport(const ModelInfo&, const qvmesh::AABB&,
                                                         const qvmesh::Vector3&, bool, float,
                                                         const SupportParam&)
{
    return {};
}

} // namespace support
