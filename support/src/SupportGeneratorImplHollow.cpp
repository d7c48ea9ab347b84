// The inner shell of a model for hollowing.
#include <cmath>
#include <cstdio>
#include <memory>

#include "SupportGeneratorImpl.h"
#include "support/ModelSliceData.h"
#include "support/Singleton.h"

namespace support {

namespace {

// The layer count and the shell's layers divide by the precision; the
// request comes from the user's settings unchecked. Beyond a metre the
// values no longer fit the integer units of the slicing and the outlines.
bool refuseHollow(const SimpleHollowParam& param)
{
    constexpr float kMaxMm = 1000.0f;
    if (std::isfinite(param.precision) && std::isfinite(param.thickness)
        && param.precision >= 0.001f && param.thickness >= 0.001f && param.precision <= kMaxMm
        && param.thickness <= kMaxMm)
        return false;
    std::printf("hollow parameters out of range\n");
    return true;
}

} // namespace

void SupportGeneratorImpl::makeInteriorShell(const ModelInfo& info, ShellResult& result,
                                             const SimpleHollowParam& param,
                                             ProgressCallback callback, void* context,
                                             int progressFrom, int progressTo)
{
    if (refuseHollow(param) || refuseScene(info)) {
        result.first = std::make_shared<qvmesh::Mesh>();
        result.second = qvmesh::Matrix4::identity;
        return;
    }
    Singleton<ModelSliceData>::instance()->makeInteriorShell(info, result, param, callback,
                                                             context, progressFrom, progressTo);
}

} // namespace support
