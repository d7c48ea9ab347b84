// The support parameter block of the project files and the rebuilding of a
// support from a stored record.
#include "graph/ProjectManagerImpl.h"

#include "support/SupportGenerator.h"

#include <cmath>

namespace graph {

namespace {

// Converts a support's sizes between their stored record and the engine's form, and rebuilds a
// support from a stored record. In the rebuilding, path points, flags and sizes go to one shared
// generator, and the meshes it returns are set on the support together with its kind and sizes.
// The two size conversions mirror each other, so a field added to one has to be added to the
// other.
support::SupportGenerator& generator()
{
    // Built on the first call and kept until the program ends, so each rebuilt support uses the
    // same instance.
    static support::SupportGenerator instance;
    return instance;
}

} // namespace

support::SupportParam ProjectManagerImpl::defaultSupportParam()
{
    support::SupportParam param; // the engine's defaults but for the kind
    param.type = support::SupportType(0);
    param.overhagThresh = 45.0f;
    param.space = 3.6f;
    param.layerHeight = 0.2f;
    param.reservedFlag = true;
    param.exteriorSupport = true;
    param.linkPosts = false;
    param.bottomSupport = false;
    param.yConnection = true;
    param.bottomThickness = 0.1f;
    param.raiseHeight = 0.0f;
    param.trunkMergeFactor = 1.5f;
    // These values are matched by position, so a new order of the structure's fields would shift
    // them without an error wherever the types allow it.
    param.structureParam = support::SupportStructureParam{2, 2.0f, 0.6f, 2.0f, 0.8f, 0.6f, 1, 3.6f, 0.4f};
    return param;
}

ProjectManagerImpl::_SupportParam ProjectManagerImpl::toSupportParamRecord(const Support& support)
{
    const support::SupportStructureParam& p = support.param();
    _SupportParam record;
    record.kind = int32_t(support.type());
    record.postSize = p.postSize;
    record.tipSize = p.tipSize;
    record.unused = 0.0f;
    record.tipLength = p.tipLen;
    // The ball size carries the tip type in its sign.
    record.signedTipBallSize = p.tipType == 1 ? p.tipBallSize : -p.tipBallSize;
    record.baseSize = p.baseSize;
    record.baseHeight = p.baseHeight;
    record.bottomTipSize = p.bottomTipSize;
    record.bottomContactCount = p.bottomContectCount;
    return record;
}

support::SupportStructureParam ProjectManagerImpl::toStructureParam(const _SupportParam& record)
{
    support::SupportStructureParam p;
    // A stored -0.8 gives type 2 with a ball size of 0.8, a stored 0.8 gives type 1 with the same
    // size; zero counts as type 2.
    p.tipType = record.signedTipBallSize > 0.0f ? 1 : 2;
    p.postSize = record.postSize;
    p.tipSize = record.tipSize;
    p.tipLen = record.tipLength;
    p.tipBallSize = std::fabs(record.signedTipBallSize);
    p.bottomTipSize = record.bottomTipSize;
    p.bottomContectCount = record.bottomContactCount;
    p.baseSize = record.baseSize;
    p.baseHeight = record.baseHeight;
    return p;
}

void ProjectManagerImpl::convertSupportInfo(Support& support, const _SupportInfo& info)
{
    support::SupportStructure structure;
    structure.type = support::SupportStructureType(info.structureType);
    structure.data.spareFlag = false;
    structure.data.hasTip = info.hasTip != 0;
    structure.data.bottomOnModel = info.bottomOnModel != 0;
    structure.data.points = info.points;
    structure.data.bottomContacts = info.secondPoints;
    structure.data.scale = info.scale;
    structure.data.linkable = info.linkable != 0;
    const support::SupportStructureParam param = toStructureParam(info.param);
    const auto kind = support::SupportType(info.param.kind);
    structure.meshes = generator().getSupportMeshInfo(kind, structure.data, param);
    // Records that carry their own scale are handed over by a separate call from those whose scale
    // is only the default.
    if (info.storesScale)
        support.setStoredData(structure, kind, param);
    else
        support.setData(structure, kind, param);
    support.setSupportType(structure.type);
}

// For layouts without sizes of their own: kind and sizes come from the caller's parameters, and
// the record's parameter block is not looked at.
void ProjectManagerImpl::convertSupportInfo(Support& support, const _SupportInfo& info,
                                            const support::SupportParam& param)
{
    support::SupportStructure structure;
    structure.data.spareFlag = false;
    structure.data.hasTip = info.hasTip != 0;
    structure.data.bottomOnModel = info.bottomOnModel != 0;
    structure.data.points = info.points;
    structure.data.scale = 1.0f;
    structure.data.linkable = false;
    structure.meshes = generator().getSupportMeshInfo(param.type, structure.data, param.structureParam);
    support.setData(structure, param);
}

} // namespace graph
