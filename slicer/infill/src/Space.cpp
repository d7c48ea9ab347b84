/*
 * Keeps a gap between supports and the model by subtracting the general parts, grown by the
 * configured space, from the support parts of the same layer. doCraft first boxes the parts, then
 * marks the tip and bottom parts in contact with the model, spreads angle masks from those, and
 * only then cuts. Marked tips and bottoms are left whole, and a mask spares other support parts
 * some of the cut. The order matters because marking and masking compare uncut outlines with boxes
 * taken once at the start.
 */
#include "qvslicer/Space.h"

#include <algorithm>

#include "qvslicer/ProgressMgr.h"
#include "qvslicer/SliceUtils.h"
#include "taskpool/TaskPool.h"

namespace qvslicer {

namespace {

bool isSupport(volume_type_t t)
{
    return t == VOLUME_TYPE_POST_SUPPORT || t == VOLUME_TYPE_POST_SUPPORT_TIP || t == VOLUME_TYPE_POST_SUPPORT_BOTTOM;
}

} // namespace

Space::Space()
    : m_mark(m_aabbs)
    , m_angle(m_aabbs)
{
    m_cache.max_load_factor(1.0f);
}

void Space::init_vals(const slicer_config_t& config)
{
    m_space = static_cast<int>(config.supportSpace.space * 1000.0f);
    m_maxSpaceAngle = config.supportSpace.maxSpaceAngle;
    m_tolerance = static_cast<int>(config.precision * 1000.0f);
    m_cutProgressStart = 0.6f;
}

void Space::doCraft(slice_data_t& data)
{
    // The setting itself is tested: a space below 1 um still cuts with a
    // zero offset (the overlap with the model goes).
    if (data.layers.empty() || data.config.supportSpace.space == 0.0f) return;
    init_vals(data.config);
    m_mark.init_vals(data.config, 0.09f, 0.01f);
    m_angle.init_vals(data.config, 0.25f);
    // Must come before the steps below, which look parts up in these boxes by volume, layer and
    // part index.
    m_aabbs.init_aabbs(data);
    m_mark.process_post_tip(data);
    m_mark.process_post_bottom(data);
    m_angle.gen_space_angle_mask(data);
    make_space(data);
}

void Space::make_space(slice_data_t& data)
{
    const int layers = static_cast<int>(data.layers.size());
    // Layers are cut independently: each reads its own general parts and cuts
    // its own supports, with a neighbour cache per worker, emptied per layer.
    taskpool::TaskPool pool;
    std::vector<grown_cache_t> caches(static_cast<size_t>(pool.threads()));
    for (grown_cache_t& c : caches) c.max_load_factor(1.0f);
    pool.runOrdered(
        size_t(std::max(0, layers)),
        [&](size_t layerIndex, unsigned worker) {
            const int i = static_cast<int>(layerIndex);
            layer_data_t& layer = data.layers[i];
            grown_cache_t& cache = caches[worker];
            for (size_t v = 0; v < layer.volumes.size(); ++v) {
                volume_data_t& volume = layer.volumes[v];
                if (!isSupport(volume.type)) continue;
                for (size_t p = 0; p < volume.parts.size(); ++p) {
                    part_data_t& part = volume.parts[p];
                    // Contact tips and bottoms keep their touch with the model; a POST_SUPPORT
                    // part is cut whatever its flags are.
                    if (part.flags != PART_FLAG_NONE && volume.type != VOLUME_TYPE_POST_SUPPORT) continue;
                    diff_part(part, m_aabbs.get(v, i, p), layer, i, cache);
                }
                // Done after the last part of the volume: removing one earlier would shift the
                // indices that m_aabbs.get relies on.
                SliceUtils::remove_empty_part(volume);
            }
            // Keys hold volume and part but no layer, so a leftover entry would cut the next layer
            // with this one's shapes.
            cache.clear();
        },
        [&](size_t i) {
            ProgressMgr::update(CRAFT_SPACE, "space", m_cutProgressStart + 0.4f * static_cast<float>(i) / layers);
        });
}

void Space::diff_part(part_data_t& part, AABB2i aabb, const layer_data_t& layer, int layerIndex)
{
    diff_part(part, aabb, layer, layerIndex, m_cache);
}

// aabb is a copy that is refreshed after each cut, so later model parts are tested against what
// remains. A model part is grown only when its enlarged box meets the support, and the result then
// serves the layer's other supports.
void Space::diff_part(part_data_t& part, AABB2i aabb, const layer_data_t& layer, int layerIndex,
                      grown_cache_t& cache) const
{
    Paths& outline = part.polygons[PART_POLYGON_OUTLINE];
    const auto maskIt = part.polygons.find(PART_POLYGON_ANGLE_MASK);
    const Paths* mask = maskIt == part.polygons.end() ? nullptr : &maskIt->second;
    for (size_t v = 0; v < layer.volumes.size(); ++v) {
        const volume_data_t& volume = layer.volumes[v];
        if (volume.type != VOLUME_TYPE_GENERAL) continue;
        for (size_t p = 0; p < volume.parts.size(); ++p) {
            const part_idx_t key{static_cast<int32_t>(v), static_cast<int32_t>(p)};
            const auto cached = cache.find(key);
            if (cached != cache.end()) {
                if (cached->second.second.intersects(aabb)) do_diff(outline, aabb, cached->second.first, mask);
                continue;
            }
            if (!grow_aabb(m_aabbs.get(v, layerIndex, p), m_space).intersects(aabb)) continue;
            const auto it = volume.parts[p].polygons.find(PART_POLYGON_OUTLINE);
            if (it == volume.parts[p].polygons.end()) continue;
            Paths grown = Polygon::offsetOptimized(it->second, m_space, m_tolerance);
            do_diff(outline, aabb, grown, mask);
            const AABB2i grownBox = Polygon::aabb(grown);
            cache.emplace(key, std::make_pair(std::move(grown), grownBox));
        }
    }
    Polygon::optimizePolygons(outline, m_tolerance);
}

// Inside the mask the support stays. With a support over x 0..1000, a grown part from 600 on and a
// mask over 0..800, only 800..1000 is cut away; without a mask 600..1000 goes.
void Space::do_diff(Paths& outline, AABB2i& aabb, const Paths& grown, const Paths* mask)
{
    if (mask)
        outline = Polygon::difference(outline, Polygon::difference(grown, *mask));
    else
        outline = Polygon::difference(outline, grown);
    aabb = Polygon::aabb(outline);
}

} // namespace qvslicer
