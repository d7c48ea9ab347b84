// Render pieces of one support.
#include "SupportGeneratorImpl.h"

namespace support {

std::vector<MeshTypeInfo> SupportGeneratorImpl::getSupportMeshInfo(SupportType,
                                                                   const SupportData&,
                                                                   const SupportStructureParam&)
{
    return {};
}

} // namespace support
