/*
 * Holds one bounding box per part, by volume, then layer, then part, so that other passes can rule
 * out pairs of parts before any polygon work.
 */
#include "qvslicer/SpaceAabb.h"

#include "qvslicer/Polygon.h"

namespace qvslicer {

void SpaceAabb::init_aabbs(const slice_data_t& data)
{
    m_aabbs.clear();
    if (data.layers.empty()) return;
    // The first layer sets the volume count; a higher volume index in a later layer gets no box,
    // and get answers with a default one.
    const size_t volumes = data.layers.front().volumes.size();
    m_aabbs.assign(volumes, volume_aabbs_t(data.layers.size()));
    for (size_t l = 0; l < data.layers.size(); ++l) {
        const layer_data_t& layer = data.layers[l];
        for (size_t v = 0; v < volumes && v < layer.volumes.size(); ++v) {
            std::vector<AABB2i>& boxes = m_aabbs[v][l];
            boxes.reserve(layer.volumes[v].parts.size());
            for (const part_data_t& part : layer.volumes[v].parts) {
                const auto it = part.polygons.find(PART_POLYGON_OUTLINE);
                // A part without an outline still takes a place, which keeps box and part indices
                // equal.
                boxes.push_back(it == part.polygons.end() ? AABB2i() : Polygon::aabb(it->second));
            }
        }
    }
}

const SpaceAabb::volume_aabbs_t& SpaceAabb::get_volume_aabbs(size_t volume) const
{
    static const volume_aabbs_t kNone;
    return volume < m_aabbs.size() ? m_aabbs[volume] : kNone;
}

AABB2i SpaceAabb::get(size_t volume, size_t layer, size_t part) const
{
    if (volume >= m_aabbs.size() || layer >= m_aabbs[volume].size() || part >= m_aabbs[volume][layer].size())
        return AABB2i();
    return m_aabbs[volume][layer][part];
}

// A negative d shrinks the box: 0..10 with d = -6 would turn into 6..4, so the default box is
// returned.
AABB2i grow_aabb(const AABB2i& box, int64_t d)
{
    if (box.isEmpty()) return box;
    AABB2i g{box.minX - d, box.minY - d, box.maxX + d, box.maxY + d};
    if (g.isEmpty()) return AABB2i();
    return g;
}

} // namespace qvslicer
