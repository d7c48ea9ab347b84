/*
 * Holds the common part of the support driver: unit conversions, input refusals, and the entries
 * for preparation and automatic generation. A position in millimetres becomes an integer X and Y
 * of 1e-4 mm with a layer number in place of Z. Preparation refuses bad input, slices the models,
 * optimises the slices and builds the grid from them, in that order, because each step works on
 * what the one before left in shared storage. Automatic generation checks its request and passes
 * it to the pillar road.
 */
#include "SupportGeneratorImpl.h"
#include "taskpool/TaskPool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "support/ModelSliceData.h"
#include "support/Singleton.h"
#include "support/SupportMesh.h"
#include "support/SupportPolygonGrid.h"

namespace support {

namespace {

// The integer mesh and the Voronoi input are 32-bit in engine units
// (1e-4 mm): 214 mm keeps every coordinate and offset well inside.
constexpr float kSceneLimitMm = 214.0f;
// Sizes below this divide by zero or never end.
constexpr float kMinSizeMm = 0.001f;

// A plain function is needed because std::isfinite is overloaded and cannot be handed to
// std::all_of by name.
bool finite(float v)
{
    return std::isfinite(v);
}

bool inScene(float v)
{
    return v >= -kSceneLimitMm && v <= kSceneLimitMm; // false for NaN
}

} // namespace

SupportPoint SupportGeneratorImpl::convertVector3ToPoint(const qvmesh::Vector3& v,
                                                         float layerHeight)
{
    SupportPoint p;
    // Widening to double before scaling keeps the product from being rounded to float; 1.23456 mm
    // becomes 12346 units.
    p.pt.X = std::llround(double(v.x) * 10000.0);
    p.pt.Y = std::llround(double(v.y) * 10000.0);
    // The fraction of a layer is lost: z 1.0 at a layer height of 0.3 gives 3.33 and so layer 3.
    // The layer height must not be zero.
    const float layer = v.z / layerHeight; // single precision, truncated
    p.layer = int32_t(layer);
    return p;
}

// The way back is not exact in Z, since the layer number has dropped the fraction. With an offset
// of half a layer the point lands mid-layer: layer 3 at 0.3 with offset 0.15 gives 1.05 mm.
qvmesh::Vector3 SupportGeneratorImpl::convertPointToVector3(const SupportPoint& p,
                                                            float layerHeight, float zOffset)
{
    return qvmesh::Vector3(float(double(p.pt.X) / 10000.0), float(double(p.pt.Y) / 10000.0),
                           layerToMM(p.layer, layerHeight, zOffset));
}

qvmesh::Vector3 SupportGeneratorImpl::convertPointToVector3(const SupportPoint& p,
                                                            const qvmesh::Vector3& origin,
                                                            float layerHeight)
{
    // The origin shifts X and Y after the conversion, while its Z goes in as the offset and so
    // falls under the clamp at the platform.
    return qvmesh::Vector3(float(double(origin.x) + double(p.pt.X) / 10000.0),
                           float(double(origin.y) + double(p.pt.Y) / 10000.0),
                           layerToMM(p.layer, layerHeight, origin.z));
}

float SupportGeneratorImpl::layerToMM(int layer, float layerHeight, float zOffset)
{
    const float z = float(layer) * layerHeight + zOffset;
    return std::max(0.0f, z); // heights are clamped at the platform
}

ClipperLib::IntPoint SupportGeneratorImpl::calcInterpolationPoint(const SupportPoint& a,
                                                                  const SupportPoint& b, int layer)
{
    // The end layers give back their own points exactly, with no trip through float. When a and b
    // share a layer, no other layer may be asked for, as the division below would be by zero.
    if (layer == a.layer)
        return a.pt;
    if (layer == b.layer)
        return b.pt;
    // Single precision throughout, truncated toward zero.
    const float t = float(layer - a.layer) / float(b.layer - a.layer);
    // Halfway between X 0 and X 1001 the value is 500.5 and the result 500.
    return ClipperLib::IntPoint(ClipperLib::cInt(float(a.pt.X) + float(b.pt.X - a.pt.X) * t),
                                ClipperLib::cInt(float(a.pt.Y) + float(b.pt.Y - a.pt.Y) * t));
}

bool SupportGeneratorImpl::refuseParam(const SupportParam& p)
{
    const SupportStructureParam& s = p.structureParam;
    const float floats[] = {p.overhagThresh, p.space,       p.layerHeight,   p.bottomThickness,
                            p.raiseHeight,   p.trunkMergeFactor, s.postSize,  s.tipSize,
                            s.tipLen,        s.tipBallSize, s.bottomTipSize, s.baseSize,
                            s.baseHeight};
    // All the listed values must be finite, but only the four sizes tested next have a lower
    // bound; the others may be zero.
    bool ok = std::all_of(std::begin(floats), std::end(floats), finite);
    ok = ok && p.layerHeight >= kMinSizeMm && p.space >= kMinSizeMm && s.postSize >= kMinSizeMm
        && s.tipSize >= kMinSizeMm;
    if (ok)
        return false;
    std::printf("support parameters out of range\n");
    return true;
}

bool SupportGeneratorImpl::refuseScene(const ModelInfo& info)
{
    // A scene without models computes nothing; its box may be the invalid one.
    if (info.modelCount() == 0)
        return false;
    // Both corners must lie within 214 mm of the origin on each axis, so a small model placed far
    // out is refused as well.
    const qvmesh::AABB& b = info.aabb;
    if (inScene(b.min.x) && inScene(b.min.y) && inScene(b.min.z) && inScene(b.max.x)
        && inScene(b.max.y) && inScene(b.max.z))
        return false;
    std::printf("support scene out of range\n");
    return true;
}

int SupportGeneratorImpl::threadCount() const
{
    return taskpool::threadCount(threads);
}

void SupportGeneratorImpl::clearup()
{
    ModelSliceData* slices = Singleton<ModelSliceData>::instance();
    SupportMesh* meshes = Singleton<SupportMesh>::instance();
    SupportPolygonGrid* grid = Singleton<SupportPolygonGrid>::instance();
    // These stores are process-wide, so emptying them affects later calls on other driver objects
    // too.
    slices->clearup();
    meshes->destory();
    grid->cleanUp();
}

int SupportGeneratorImpl::gridCellSize(const ModelInfo& info)
{
    // The product of the largest X and Y, not the footprint area: kept as
    // the engine has always chosen its cell.
    const float p = info.aabb.max.x * info.aabb.max.y;
    // A largest corner of 25 by 20 mm gives 500 and a cell of 4000 units, or 0.4 mm; 10 by 20
    // gives 200 and 2500 units, or 0.25 mm. Exactly 400 still takes the smaller cell.
    if (p > 400.0f)
        return int(std::llround(double(0.4f) * 10000.0));
    return 2500;
}

bool SupportGeneratorImpl::createGrid(const ModelInfo& info, const ModelSliceData& slices,
                                      const SupportParam& param)
{
    SupportPolygonGrid* grid = Singleton<SupportPolygonGrid>::instance();
    return grid->createGrid(&slices, gridCellSize(info), param);
}

int SupportGeneratorImpl::prepareForSupport(const ModelInfo& info, const SupportParam& param,
                                            ProgressCallback callback, void* context)
{
    if (refuseInput(param, info))
        return -1;
    taskpool::TaskPool pool(threadCount());
    taskpool::TaskPool::Scope scope(pool);
    ModelSliceData* slices = Singleton<ModelSliceData>::instance();
    // Slicing is given the progress range 0 to 98 and optimising 99 to 100; the grid step after
    // them takes no callback and reports nothing.
    slices->sliceModel(info, param, callback, context, 0, 98);
    slices->optimizeData(param, callback, context, 99, 100);
    return createGrid(info, *slices, param) ? 0 : 2;
}

int SupportGeneratorImpl::generateSupport(std::vector<SupportStructures>& result,
                                          const std::vector<int>& modelIds, const ModelInfo& info,
                                          const SupportParam& param,
                                          const std::vector<SupportDataParamPair>& existing,
                                          ProgressCallback callback, void* context)
{
    // Checked before anything is resized: the result stays untouched.
    if (param.type != SupportType::Pillar) {
        std::printf("support type (%i) not supported\n", int(param.type));
        return -1;
    }
    if (refuseInput(param, info))
        return -1;
    return generatePillarSupport(result, modelIds, info, param, existing, callback, context);
}

} // namespace support
