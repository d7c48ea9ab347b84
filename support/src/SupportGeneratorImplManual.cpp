// Supports placed and dragged by hand, on the layers and grid that
// prepareForSupport left.
#include <cstdio>

#include "SupportGeneratorImpl.h"
#include "support/ModelSliceData.h"
#include "support/Singleton.h"

namespace support {

namespace {

bool layersPrepared(const char* refusal)
{
    if (Singleton<ModelSliceData>::instance()->layerCount() > 0)
        return true;
    std::printf("%s", refusal);
    return false;
}

} // namespace

SupportStructures SupportGeneratorImpl::generateSinglePillarSupport_1(
    const ModelInfo&, const std::vector<SupportData>&, const qvmesh::Vector3& point,
    const qvmesh::Vector3&, const SupportParam&, bool)
{
    if (point.z - 0.01f < -0.001f) // below 0.009 mm
        return {};
    if (!layersPrepared("call beginSupport first!"))
        return {};
    return {};
}

SupportStructurePtr SupportGeneratorImpl::generateSinglePillarSupport_2(
    const ModelInfo&, const qvmesh::Vector3&, const qvmesh::Vector3&, const qvmesh::Vector3&,
    const qvmesh::Vector3&, bool, bool, const SupportParam&)
{
    if (!layersPrepared("call beginSupport first!"))
        return {};
    return {};
}

SupportStructures SupportGeneratorImpl::generateForDragPillarSupport(
    qvmesh::Vector2&, const ModelInfo&, const SupportData&, const std::vector<SupportData>&,
    const std::vector<AdheringSupportData>&, const SupportParam&, bool)
{
    if (!layersPrepared("call beginSupport first!"))
        return {};
    return {};
}

SupportStructures SupportGeneratorImpl::generateForDragSupportSphere(
    qvmesh::Vector3&, int, const ModelInfo&, const SupportData&, const std::vector<SupportData>&,
    const SupportParam&, bool)
{
    if (!layersPrepared("layers is empty!"))
        return {};
    return {};
}

} // namespace support
