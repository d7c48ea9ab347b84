/*
 * Keeps the sliced layers of a set of models and answers whether a point on a layer hits one of
 * them, either exactly or with a clearance around it. sliceModel cuts the models again only if the
 * models, their matrices or the layer height have changed. optimizeData then derives plain and
 * widened outlines with bounding boxes for each layer and model. Both have to run, in this order,
 * before the point queries, which name the model they hit by its id.
 */
#include "support/ModelSliceData.h"

#include <cmath>
#include <cstdio>

#include "Slicer.h"
#include "taskpool/TaskPool.h"
#include "TriMesh.h"
#include "support/SupportUtils.h"

namespace support {

namespace {

constexpr const char* kSource = "src/ModelSliceData";

// Compares without tolerance. A NaN entry equals nothing, not even itself, and so leads to a new
// slice.
bool sameMatrix(const qvmesh::Matrix4& a, const qvmesh::Matrix4& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!(a.m[r][c] == b.m[r][c]))
                return false;
    return true;
}

} // namespace

bool ModelSliceData::needReslice(const ModelInfo& info, const SupportParam& param) const
{
    if (m_mustReslice)
        return true;
    if (info.meshes.size() != m_modelInfo.meshes.size()
        || info.slcs.size() != m_modelInfo.slcs.size())
        return true;
    // Measured against the height of the last real slice, so small changes add up: going from
    // 0.0500 to 0.0508 keeps the slice, a further step to 0.0516 cuts again.
    const float dh = std::abs(m_layerHeight - param.layerHeight);
    // The negated test also treats a NaN difference as a change.
    if (!(dh <= 0.001f))
        return true;
    // Entry by entry: the slice numbers models by their position, so a new
    // order must slice again or supports would go to the wrong model.
    for (size_t i = 0; i < info.meshes.size(); ++i) {
        const MeshEntry& a = info.meshes[i];
        const MeshEntry& b = m_modelInfo.meshes[i];
        if (a.mesh != b.mesh || !sameMatrix(a.matrix, b.matrix))
            return true;
    }
    for (size_t i = 0; i < info.slcs.size(); ++i) {
        const SlcInfo& a = info.slcs[i];
        const SlcInfo& b = m_modelInfo.slcs[i];
        if (a.slc != b.slc || !sameMatrix(a.matrix, b.matrix))
            return true;
    }
    return false;
}

void ModelSliceData::sliceModel(const ModelInfo& info, const SupportParam& param,
                                ProgressCallback callback, void* context, int from, int to)
{
    if (!needReslice(info, param))
        return;
    // Frees the old slice before the new one is built, so the two need not fit in memory together.
    clearup();
    std::vector<TriMesh> meshes;
    meshes.reserve(info.meshes.size());
    for (size_t i = 0; i < info.meshes.size(); ++i)
        meshes.emplace_back(TriMesh::Source(info.meshes[i].mesh, info.meshes[i].matrix), int(i));
    Slicer slicer(250, 50);
    slicer.setProgressCallback(callback, context, from, to);
    slicer.doSlice(meshes, info.slcs, param.layerHeight, m_sliceData);
    // Stored only after slicing. Should doSlice throw, the remembered model lists are still empty,
    // and the next call with models slices again.
    m_modelInfo = info;
    m_layerHeight = param.layerHeight;
    // The derived outlines went with clearup, so optimizeData has to rebuild them even if the
    // clearances stay the same.
    m_optimizePending = true;
    m_mustReslice = false;
}

ModelSliceData::Clearances ModelSliceData::clearancesFor(const SupportParam& param)
{
    const SupportStructureParam& s = param.structureParam;
    const float post = s.postSize * 0.65f;
    const float base = s.baseSize * 0.5f;
    // The half layer turns the later truncation into rounding to the nearest layer: a base height
    // of 0.28 with layers of 0.05 gives 6.1, hence 6. The layer height must not be 0.
    const float layers = (0.5f * param.layerHeight + s.baseHeight) / param.layerHeight;
    // Rounding matters here, since 0.65f lies slightly below 0.65: a post size of 1 gives about
    // 6499.9998, which truncation would turn into 6499 instead of 6500.
    return {int64_t(std::llround(double(post) * 10000.0)),
            int64_t(std::llround(double(base) * 10000.0)), int32_t(layers)};
}

bool ModelSliceData::needOptimize(const SupportParam& param)
{
    const Clearances c = clearancesFor(param);
    if (c.pillar == m_pillarClearance && c.base == m_baseClearance
        && c.baseLayers == m_baseLayers)
        return false;
    m_pillarClearance = c.pillar;
    m_baseClearance = c.base;
    m_baseLayers = c.baseLayers;
    return true;
}

void ModelSliceData::optimizeData(const SupportParam& param, ProgressCallback callback,
                                  void* context, int from, int to)
{
    const Clearances c = clearancesFor(param);
    // Equal clearances and no new slice mean that the outlines are current, so only the end of the
    // progress range is reported.
    if (c.pillar == m_pillarClearance && c.base == m_baseClearance
        && c.baseLayers == m_baseLayers && !m_optimizePending) {
        SupportUtils::updateProgress(callback, context, from, to, 1.0f);
        return;
    }
    m_pillarClearance = c.pillar;
    m_baseClearance = c.base;
    m_baseLayers = c.baseLayers;
    m_optimizePending = false;

    const size_t n = m_sliceData.layers.size();
    // Sized before the tasks start, because a resize within a task would move the entries that
    // other tasks are filling.
    m_layerParts.resize(n);
    m_clearanceLayerParts.resize(n);
    m_layerAABBs.resize(n);
    // Layers are independent: each task fills its own layer's entries.
    taskpool::TaskPool::current().runOrdered(n, [&](size_t i) {
        const std::vector<ModelLayer>& models = m_sliceData.layers[i].models;
        // The lists of such a layer stay empty, which the queries take as no hit.
        if (models.empty())
            return;
        Paths grown;
        std::vector<ModelLayerParts>& plain = m_layerParts[i];
        std::vector<ModelLayerParts>& wide = m_clearanceLayerParts[i];
        plain.resize(models.size());
        wide.resize(models.size());
        // The count is exclusive: with m_baseLayers = 6, layers 0 to 5 use the base clearance and
        // layer 6 is the first with that of the pillar.
        const int64_t clearance = int64_t(i) < m_baseLayers ? m_baseClearance : m_pillarClearance;
        for (size_t k = 0; k < models.size(); ++k) {
            plain[k].modelId = models[k].modelId;
            updatePathPolygons(models[k].polygons, plain[k].parts);
            updateAABB(plain[k].parts, plain[k].bounds);
            // The layer box covers the plain outlines only; layerAABB adds a margin on request.
            m_layerAABBs[i].merge(plain[k].bounds);

            Polygon::offset(models[k].polygons, int(clearance), grown);
            wide[k].modelId = models[k].modelId;
            updatePathPolygons(grown, wide[k].parts);
            updateAABB(wide[k].parts, wide[k].bounds);
        }
    }, [&](size_t i) {
        // Layers without models report nothing, as always.
        if (!m_sliceData.layers[i].models.empty())
            SupportUtils::updateProgress(callback, context, from, to, float(i + 1) / float(n));
    });
}

void ModelSliceData::clearup()
{
    SliceData().layers.swap(m_sliceData.layers);
    std::vector<AABB2i>().swap(m_layerAABBs);
    std::vector<std::vector<ModelLayerParts>>().swap(m_layerParts);
    std::vector<std::vector<ModelLayerParts>>().swap(m_clearanceLayerParts);
    // With these lists empty, needReslice finds a different count as soon as there is a model to
    // slice.
    m_modelInfo.meshes.clear();
    m_modelInfo.slcs.clear();
}

AABB2i ModelSliceData::layerAABB(int layer, int64_t margin) const
{
    if (layer < 0 || size_t(layer) >= m_layerAABBs.size())
        return AABB2i();
    AABB2i box = m_layerAABBs[size_t(layer)];
    // An empty box goes back without the margin, as widening it could make it look like a real
    // area.
    if (box.empty())
        return box;
    box.minX -= margin;
    box.minY -= margin;
    box.maxX += margin;
    box.maxY += margin;
    return box;
}

void ModelSliceData::updatePathPolygons(const Paths& polygons, std::vector<PathPolygon>& parts)
{
    // Leaves parts as they are, so a caller that must not see old entries has to pass in an empty
    // list.
    if (polygons.empty())
        return;
    std::vector<Paths> split;
    Polygon::split(polygons, split);
    parts.resize(split.size());
    for (size_t p = 0; p < split.size(); ++p) {
        std::vector<PathLoop>& loops = parts[p].loops;
        loops.resize(split[p].size());
        for (size_t l = 0; l < split[p].size(); ++l) {
            // Taken before the next line moves the points out of the ring.
            loops[l].bounds = Polygon::aabb(split[p][l]);
            loops[l].points = std::move(split[p][l]);
        }
    }
}

void ModelSliceData::updateAABB(const std::vector<PathPolygon>& parts, AABB2i& box)
{
    if (parts.empty())
        return;
    box = AABB2i();
    // Only the first loop counts: it is the outer ring, and the holes lie within it.
    for (const PathPolygon& part : parts)
        if (!part.loops.empty())
            box.merge(part.loops[0].bounds);
}

// A point is inside if the outer ring holds it and no hole does. The box tests come first because
// they cost far less than walking a ring.
bool ModelSliceData::isPointInPolygon(const ClipperLib::IntPoint& pt, const PathPolygon& part)
{
    if (part.loops.empty())
        return false;
    const PathLoop& outer = part.loops[0];
    if (!outer.bounds.contains(pt) || !Polygon::isPointInPolygon(outer.points, pt))
        return false;
    for (size_t i = 1; i < part.loops.size(); ++i) {
        const PathLoop& hole = part.loops[i];
        if (hole.bounds.contains(pt) && Polygon::isPointInPolygon(hole.points, pt))
            return false;
    }
    return true;
}

// The first match in list order wins, so where models overlap, the earlier entry is reported. On a
// miss modelId keeps its value.
bool ModelSliceData::hitInEntries(const ClipperLib::IntPoint& pt,
                                  const std::vector<ModelLayerParts>& entries, int& modelId)
{
    for (const ModelLayerParts& entry : entries)
        for (const PathPolygon& part : entry.parts)
            if (isPointInPolygon(pt, part)) {
                modelId = entry.modelId;
                return true;
            }
    return false;
}

// Looks up the outlines prepared by optimizeData; before its first run the list is empty, and each
// layer counts as out of range.
bool ModelSliceData::isPointInPolygon(const ClipperLib::IntPoint& pt, int layer,
                                      bool useClearance, int& modelId) const
{
    const int n = int(m_layerParts.size());
    if (layer < 0 || layer >= n) {
        std::printf("[%s] %i line support out of range: layer (%i), total (%i)\n", kSource, 144,
                    layer, n);
        return false;
    }
    const auto& store = useClearance ? m_clearanceLayerParts : m_layerParts;
    return hitInEntries(pt, store[size_t(layer)], modelId);
}

// Serves distances for which nothing is prepared. It grows the outlines anew on each call, model
// by model until one is hit, and so costs far more than the lookup with stored clearances.
bool ModelSliceData::isPointInPolygon(const ClipperLib::IntPoint& pt, int layer, float offsetMm,
                                      int& modelId) const
{
    const int n = int(m_layerParts.size());
    if (layer < 0 || layer >= n) {
        std::printf("[%s] %i line support outofrange: layer (%i), total (%i)\n", kSource, 166,
                    layer, n);
        return false;
    }
    if (size_t(layer) >= m_sliceData.layers.size())
        return false;
    const std::vector<ModelLayer>& models = m_sliceData.layers[size_t(layer)].models;
    if (models.empty())
        return false;
    const int d = int(std::llround(double(offsetMm) * 10000.0));
    Paths grown;
    std::vector<PathPolygon> parts;
    for (const ModelLayer& model : models) {
        Polygon::offset(model.polygons, d, grown);
        // Needed because updatePathPolygons leaves parts untouched if grown is empty; the parts of
        // the previous model would then be tested under the id of this one.
        parts.clear();
        updatePathPolygons(grown, parts);
        for (const PathPolygon& part : parts)
            if (isPointInPolygon(pt, part)) {
                modelId = model.modelId;
                return true;
            }
    }
    return false;
}

} // namespace support
