/*
 * Flags the tip and bottom parts that count as contact with the model; the flags later decide
 * which parts escape the cut and where angle masks start. Tips are flagged from each topmost slice
 * down a set number of layers, bottoms on every layer, and exclude_intersected_ends then clears
 * those with no general part within m_spliceDist on the adjoining layer. Both passes need the
 * boxes of the uncut parts filled beforehand.
 */
#include "qvslicer/SpaceMark.h"

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "qvslicer/BoostGeo.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/ProgressMgr.h"

namespace qvslicer {

namespace {

const Paths& outlineOf(const part_data_t& part)
{
    static const Paths kNone;
    const auto it = part.polygons.find(PART_POLYGON_OUTLINE);
    return it == part.polygons.end() ? kNone : it->second;
}

bool outlinesMeet(const part_data_t& a, const part_data_t& b)
{
    return !Polygon::intersect(outlineOf(a), outlineOf(b)).empty();
}

} // namespace

void SpaceMark::init_vals(const slicer_config_t& config, float tipSpan, float bottomSpan)
{
    m_tolerance = static_cast<int>(config.precision * 1000.0f);
    // Rounded, since a float quotient may fall just short of a whole number; 1.0 over 0.3 gives 3
    // layers.
    m_tipTopLayers = static_cast<int>(std::roundf(config.supportSpace.tipTopHeight / config.layerHeight));
    m_spliceDist = static_cast<int>(config.supportSpace.maxSpliceDist * 1000.0f);
    if (config.dimension.enable) m_spliceDist -= static_cast<int>(config.dimension.outerOfs * 1000.0f);
    m_tipSpan = tipSpan;
    m_bottomSpan = bottomSpan;
}

int SpaceMark::get_volume_index(const slice_data_t& data, volume_type_t type)
{
    if (data.layers.empty()) return -1;
    // Only the first layer is searched, so the index fits the other layers only while they list
    // their volumes in the same order.
    const auto& volumes = data.layers.front().volumes;
    for (size_t v = 0; v < volumes.size(); ++v)
        if (volumes[v].type == type) return static_cast<int>(v);
    return -1;
}

void SpaceMark::process_post_tip(slice_data_t& data)
{
    const int t = get_volume_index(data, VOLUME_TYPE_POST_SUPPORT_TIP);
    if (t < 0) return;
    const int layers = static_cast<int>(data.layers.size());
    // Goes from the top down because mark_post_tip_top flags layers below: those are visited later
    // and tested against their own upper neighbour, and a flag cleared here is not set again by a
    // start further down.
    for (int r = layers - 1; r >= 0; --r) {
        if (static_cast<size_t>(t) < data.layers[r].volumes.size()) {
            const int parts = static_cast<int>(data.layers[r].volumes[t].parts.size());
            for (int j = 0; j < parts; ++j) {
                part_data_t& part = data.layers[r].volumes[t].parts[j];
                if (part.flags != PART_FLAG_TIP_CONTACT && is_post_tip_top(data, t, r, j))
                    mark_post_tip_top(data, t, r, j);
                if (part.flags == PART_FLAG_TIP_CONTACT) exclude_intersected_ends(data, t, r, j, r + 1);
            }
        }
        ProgressMgr::update(CRAFT_SPACE, "space", static_cast<float>(layers - r) * m_tipSpan / layers);
    }
}

void SpaceMark::process_post_bottom(slice_data_t& data)
{
    const int b = get_volume_index(data, VOLUME_TYPE_POST_SUPPORT_BOTTOM);
    if (b < 0) return;
    const int layers = static_cast<int>(data.layers.size());
    for (int j = 0; j < layers; ++j) {
        if (static_cast<size_t>(b) < data.layers[j].volumes.size()) {
            const int parts = static_cast<int>(data.layers[j].volumes[b].parts.size());
            for (int k = 0; k < parts; ++k) {
                data.layers[j].volumes[b].parts[k].flags = PART_FLAG_BOTTOM_CONTACT;
                // The model is looked for one layer below; layer 0 has none, so its flag stays.
                exclude_intersected_ends(data, b, j, k, j - 1);
            }
        }
        ProgressMgr::update(CRAFT_SPACE, "space", m_tipSpan + static_cast<float>(j + 1) * m_bottomSpan / layers);
    }
}

// A part is a top when no part of the same volume on the layer above overlaps it; a missing layer
// or volume counts as no overlap. Flags play no role, so a slice under a cleared part is not a new
// top.
bool SpaceMark::is_post_tip_top(const slice_data_t& data, int volume, int layer, int part) const
{
    if (layer + 1 >= static_cast<int>(data.layers.size())) return true;
    const layer_data_t& above = data.layers[layer + 1];
    if (static_cast<size_t>(volume) >= above.volumes.size()) return true;
    const part_data_t& self = data.layers[layer].volumes[volume].parts[part];
    const AABB2i box = m_aabbs.get(volume, layer, part);
    const auto& parts = above.volumes[volume].parts;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!m_aabbs.get(volume, layer + 1, i).intersects(box)) continue;
        if (outlinesMeet(parts[i], self)) return false;
    }
    return true;
}

void SpaceMark::mark_post_tip_top(slice_data_t& data, int volume, int layer, int part)
{
    // Lowest layer to flag, the start included: from layer 50 with 5 tip layers it is 46, so 50 to
    // 46 are flagged; from layer 3 it is 0. With 0 tip layers it lies above the start, and only
    // the start is flagged.
    const int lowest = layer - m_tipTopLayers < 0 ? 0 : layer - m_tipTopLayers + 1;
    std::vector<std::pair<int, int>> stack{{layer, part}};
    // A slice reached through two parts above is marked once.
    std::set<std::pair<int, int>> seen{{layer, part}};
    while (!stack.empty()) {
        const auto [d, e] = stack.back();
        stack.pop_back();
        part_data_t& cur = data.layers[d].volumes[volume].parts[e];
        cur.flags = PART_FLAG_TIP_CONTACT;
        if (d <= lowest || static_cast<size_t>(volume) >= data.layers[d - 1].volumes.size()) continue;
        const AABB2i box = m_aabbs.get(volume, d, e);
        const auto& below = data.layers[d - 1].volumes[volume].parts;
        for (size_t i = 0; i < below.size(); ++i) {
            if (!m_aabbs.get(volume, d - 1, i).intersects(box)) continue;
            if (!outlinesMeet(below[i], cur)) continue;
            if (seen.insert({d - 1, static_cast<int>(i)}).second) stack.emplace_back(d - 1, static_cast<int>(i));
        }
    }
}

// The box grown by m_spliceDist rules out far parts before the exact distance is measured, and a
// single part near enough keeps the flag.
void SpaceMark::exclude_intersected_ends(slice_data_t& data, int volume, int layer, int part, int neighbour)
{
    if (neighbour < 0 || neighbour >= static_cast<int>(data.layers.size())) return;
    part_data_t& self = data.layers[layer].volumes[volume].parts[part];
    const AABB2i grown = grow_aabb(m_aabbs.get(volume, layer, part), m_spliceDist);
    const layer_data_t& n = data.layers[neighbour];
    for (size_t v = 0; v < n.volumes.size(); ++v) {
        if (n.volumes[v].type != VOLUME_TYPE_GENERAL) continue;
        const auto& parts = n.volumes[v].parts;
        for (size_t p = 0; p < parts.size(); ++p) {
            if (!m_aabbs.get(v, neighbour, p).intersects(grown)) continue;
            const double dist = BoostGeo::get_poly_poly_dist(outlineOf(parts[p]), outlineOf(self));
            if (dist <= static_cast<double>(m_spliceDist)) return;
        }
    }
    self.flags = PART_FLAG_NONE;
}

} // namespace qvslicer
