/*
 * Helpers for sliced layers: clipping and subtracting outlines, measuring extents, and tidying
 * volumes. Polygon coordinates are integers, 1000 to the unit of the platform size and the print
 * range. The extent functions collect outline boxes over layers and treat an empty box as "nothing
 * found", so layers or parts without the wanted polygons do not distort the result.
 */
#include "qvslicer/SliceUtils.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace qvslicer {

namespace {

// Saturates where a plain cast would wrap: 3000000000 becomes 2147483647, not a negative distance.
int clampDelta(int64_t d)
{
    return static_cast<int>(std::clamp<int64_t>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// Gives a rectangle centred on the origin. A sizeX of 200 yields x from -100000 to 100000.
Paths SliceUtils::get_platform_polys(const config_poly2img_t& poly2img)
{
    // Single-precision product, then integer halving toward zero.
    const int64_t hx = static_cast<int64_t>(poly2img.sizeX * 1000.0f) / 2;
    const int64_t hy = static_cast<int64_t>(poly2img.sizeY * 1000.0f) / 2;
    return Paths{Path{IntPoint(-hx, -hy), IntPoint(hx, -hy), IntPoint(hx, hy), IntPoint(-hx, hy)}};
}

void SliceUtils::cut_outPlatform_poly(Paths& paths, const config_poly2img_t& poly2img)
{
    paths = Polygon::intersect(paths, get_platform_polys(poly2img));
}

// Subtracts the layer's outlines, each offset by dist, from a copy of the paths; hole and raft
// volumes are left out.
Paths SliceUtils::diff_layer(const Paths& paths, const layer_data_t& layer, int64_t dist)
{
    Paths result = paths;
    const AABB2i box = Polygon::aabb(paths);
    AABB2i search;
    if (!box.isEmpty()) {
        const int64_t width = box.maxX - box.minX, height = box.maxY - box.minY;
        // A shrink of at least half the size leaves nothing near the paths.
        if (!(width <= -2 * dist || height < -2 * dist)) {
            // The paths' box moved outward by dist: 0..1000 with dist 200 becomes -200..1200.
            // Outlines whose box misses it skip the costly offset and difference.
            search = AABB2i{box.minX - dist, box.minY - dist, box.maxX + dist, box.maxY + dist};
        }
    }
    for (const volume_data_t& volume : layer.volumes) {
        if (volume.type == VOLUME_TYPE_MAKE_HOLE || volume.type == VOLUME_TYPE_RAFT) continue;
        for (const part_data_t& part : volume.parts) {
            const Paths& outline = part.polygons.at(PART_POLYGON_OUTLINE);
            if (!Polygon::aabb(outline).intersects(search)) continue;
            result = Polygon::difference(result, Polygon::offset(outline, clampDelta(dist)));
        }
    }
    Polygon::removeTinyPolygon(result, 400);
    return result;
}

// The cast relies on both enums numbering their kinds alike, so a new kind must be added to both
// at the same position.
volume_type_t SliceUtils::partType2VolumeType(obj_type_t type)
{
    if (type < OBJ_TYPE_GENERAL || type > OBJ_TYPE_MAKE_HOLE) throw std::runtime_error("invalid part_type_t.");
    return static_cast<volume_type_t>(type);
}

void SliceUtils::get_print_range(const slice_data_t& data, float min[3], float max[3])
{
    // Without any outline, x and y keep these inverted limits.
    const float big = std::numeric_limits<float>::max();
    min[0] = big, min[1] = big, min[2] = 0;
    max[0] = -big, max[1] = -big, max[2] = 0;
    auto fold = [&](const layer_data_t& layer) {
        AABB2i box;
        for (const volume_data_t& v : layer.volumes) {
            for (const part_data_t& p : v.parts) {
                const auto it = p.polygons.find(PART_POLYGON_OUTLINE);
                if (it != p.polygons.end()) box.expand(Polygon::aabb(it->second));
            }
        }
        if (!box.isEmpty()) {
            min[0] = std::min(min[0], static_cast<float>(box.minX) / 1000.0f);
            min[1] = std::min(min[1], static_cast<float>(box.minY) / 1000.0f);
            max[0] = std::max(max[0], static_cast<float>(box.maxX) / 1000.0f);
            max[1] = std::max(max[1], static_cast<float>(box.maxY) / 1000.0f);
        }
        // Height grows for layers without outlines too: 2 raft layers of 300 and 10 layers of 200
        // give 2.6.
        max[2] += static_cast<float>(layer.thickness) / 1000.0f;
    };
    for (const layer_data_t& l : data.raftLayers) fold(l);
    for (const layer_data_t& l : data.layers) fold(l);
}

// The volume is an index into each layer's list; layers with fewer volumes are skipped, and raft
// layers are not looked at.
AABB2i SliceUtils::get_volume_aabb(const slice_data_t& data, size_t volume, part_polygon_type_t kind)
{
    AABB2i box;
    for (const layer_data_t& layer : data.layers) {
        if (volume >= layer.volumes.size()) continue;
        for (const part_data_t& p : layer.volumes[volume].parts) {
            const auto it = p.polygons.find(kind);
            if (it != p.polygons.end()) box.expand(Polygon::aabb(it->second));
        }
    }
    return box;
}

IntPoint SliceUtils::get_volume_center(const slice_data_t& data, size_t volume, part_polygon_type_t kind)
{
    const AABB2i box = get_volume_aabb(data, volume, kind);
    if (box.isEmpty()) return IntPoint(0, 0);
    // Summed as doubles, so large coordinates cannot overflow; the cast cuts toward zero, so -3
    // and 0 give -1.
    return IntPoint(static_cast<ClipperLib::cInt>((static_cast<double>(box.minX) + static_cast<double>(box.maxX)) * 0.5),
                    static_cast<ClipperLib::cInt>((static_cast<double>(box.minY) + static_cast<double>(box.maxY)) * 0.5));
}

// Moves kept parts forward in their order, then cuts off the tail. With A, empty, C, part C is
// swapped into slot 1 and the size becomes 2. Each part must have an outline entry, since at()
// throws otherwise.
void SliceUtils::remove_empty_part(volume_data_t& volume)
{
    auto& parts = volume.parts;
    size_t kept = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].polygons.at(PART_POLYGON_OUTLINE).empty()) {
            if (kept != i) std::swap(parts[kept], parts[i]);
            ++kept;
        }
    }
    parts.resize(kept);
}

} // namespace qvslicer
