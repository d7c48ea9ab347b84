/*
 * Works out where supports near a contact are spared from the spacing cut, as masks on the support
 * parts. Starting at each marked tip or bottom, it carries the contact's outline away from the
 * model layer by layer, shrinks it by a fixed step each time, and stores it on the unmarked
 * support parts it meets. The marks must be final before this runs, since they pick both the
 * starts and the parts that are passed over.
 */
#include "qvslicer/SpaceAngle.h"

#include <cmath>
#include <set>
#include <tuple>

#include "qvslicer/ProgressMgr.h"

namespace qvslicer {

namespace {

bool isSupport(volume_type_t t)
{
    return t == VOLUME_TYPE_POST_SUPPORT || t == VOLUME_TYPE_POST_SUPPORT_TIP || t == VOLUME_TYPE_POST_SUPPORT_BOTTOM;
}

} // namespace

void SpaceAngle::init_vals(const slicer_config_t& config, float span)
{
    m_tolerance = static_cast<int>(config.precision * 1000.0f);
    const int layerUm = static_cast<int>(1000.0f * config.layerHeight);
    // Shrink per layer, in outline units: 60 degrees and a 0.1 mm layer give 1.732 * 100, cut to
    // 173.
    m_angleStep = static_cast<int>(std::tan(static_cast<float>(config.supportSpace.maxSpaceAngle) * 3.1415927f / 180.0f) *
                                   static_cast<float>(layerUm));
    m_span = span;
}

void SpaceAngle::gen_space_angle_mask(slice_data_t& data)
{
    const int layers = static_cast<int>(data.layers.size());
    for (int i = 0; i < layers; ++i) {
        const size_t volumes = data.layers[i].volumes.size();
        for (size_t v = 0; v < volumes; ++v) {
            const volume_type_t type = data.layers[i].volumes[v].type;
            if (type != VOLUME_TYPE_POST_SUPPORT_TIP && type != VOLUME_TYPE_POST_SUPPORT_BOTTOM) continue;
            for (size_t p = 0; p < data.layers[i].volumes[v].parts.size(); ++p) {
                const part_data_t& part = data.layers[i].volumes[v].parts[p];
                int dir = 0;
                // A tip has the model above it, so its walk goes down; a bottom has it below, so
                // its walk goes up.
                if (part.flags == PART_FLAG_TIP_CONTACT) dir = -1;
                else if (part.flags == PART_FLAG_BOTTOM_CONTACT) dir = 1;
                else continue;
                const auto it = part.polygons.find(PART_POLYGON_OUTLINE);
                if (it == part.polygons.end()) continue;
                // The walk changes only kind-2 polygons of unmarked parts, so
                // the start's outline stays valid; a copy keeps that obvious.
                const Paths outline = it->second;
                gen_space_angle_mask(data, i, outline, m_aabbs.get(v, i, p), dir);
            }
        }
        ProgressMgr::update(CRAFT_SPACE, "space", static_cast<float>(i + 1) * m_span / layers);
    }
}

// With a step of 173, a square 1000 wide reaches the first neighbour shrunk by 173 per side and
// the second by 346; at 519 nothing is left, so at most two layers get a mask. The walk also ends
// where no unmarked support part meets the region or the layers run out.
void SpaceAngle::gen_space_angle_mask(slice_data_t& data, int layer, const Paths& outline, const AABB2i& /*aabb*/,
                                      int dir)
{
    const int layers = static_cast<int>(data.layers.size());
    std::set<std::tuple<int, size_t, size_t>> masked; // (layer, volume, part)
    std::vector<mask_info_t> pending;
    push_next_mask(pending, layer, outline);
    while (!pending.empty()) {
        mask_info_t cur = std::move(pending.back());
        pending.pop_back();
        const int n = cur.layer + dir;
        if (n < 0 || n >= layers) continue;
        layer_data_t& next = data.layers[n];
        for (size_t v = 0; v < next.volumes.size(); ++v) {
            if (!isSupport(next.volumes[v].type)) continue;
            auto& parts = next.volumes[v].parts;
            for (size_t p = 0; p < parts.size(); ++p) {
                part_data_t& part = parts[p];
                if (part.flags != PART_FLAG_NONE) continue;
                // The region is pushed once for each part it met, so the same shape can come up
                // several times for a layer; this keeps it from being added and passed on again.
                if (masked.count({n, v, p})) continue;
                if (!m_aabbs.get(v, n, p).intersects(cur.aabb)) continue;
                const auto it = part.polygons.find(PART_POLYGON_OUTLINE);
                if (it == part.polygons.end() || Polygon::intersect(it->second, cur.polys).empty()) continue;
                add_mask_polys(part, cur.polys);
                push_next_mask(pending, n, cur.polys);
                masked.insert({n, v, p});
            }
        }
    }
}

void SpaceAngle::push_next_mask(std::vector<mask_info_t>& pending, int layer, const Paths& polys) const
{
    Paths shrunk = Polygon::offsetOptimized(polys, -m_angleStep, m_tolerance);
    if (shrunk.empty()) return;
    mask_info_t info;
    info.layer = layer;
    info.aabb = Polygon::aabb(shrunk);
    info.polys = std::move(shrunk);
    pending.push_back(std::move(info));
}

// Several contacts can reach one part, so a later mask is joined to the one already there.
void SpaceAngle::add_mask_polys(part_data_t& part, const Paths& polys)
{
    auto it = part.polygons.find(PART_POLYGON_ANGLE_MASK);
    if (it == part.polygons.end())
        part.polygons.emplace(PART_POLYGON_ANGLE_MASK, polys);
    else
        it->second = Polygon::union_(it->second, polys);
}

} // namespace qvslicer
