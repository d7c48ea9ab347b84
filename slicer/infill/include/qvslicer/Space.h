#pragma once
// Clearance stage: keeps a gap of supportSpace.space between post supports
// (volume types 2, 3, 4) and the general models (type 0) of each layer, except
// at the marked contact slices and inside their angle masks.
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "qvslicer/Polygon.h"
#include "qvslicer/SliceData.h"
#include "qvslicer/SpaceAabb.h"
#include "qvslicer/SpaceAngle.h"
#include "qvslicer/SpaceMark.h"

namespace qvslicer {

class Space {
public:
    struct part_idx_t {
        int32_t volume = 0;
        int32_t part = 0;
        bool operator==(const part_idx_t& o) const { return volume == o.volume && part == o.part; }
    };
    struct part_idx_hash_t {
        size_t operator()(const part_idx_t& k) const
        {
            // 131 x volume + part in 32-bit arithmetic (wrapping).
            return static_cast<uint32_t>(131u * static_cast<uint32_t>(k.volume) + static_cast<uint32_t>(k.part));
        }
    };
    using grown_cache_t = std::unordered_map<part_idx_t, std::pair<Paths, AABB2i>, part_idx_hash_t>;

    Space();

    void doCraft(slice_data_t& data);
    void init_vals(const slicer_config_t& config);
    void make_space(slice_data_t& data);
    void diff_part(part_data_t& part, AABB2i aabb, const layer_data_t& layer, int layerIndex);
    // diff_part with a given neighbour cache (one per worker thread).
    void diff_part(part_data_t& part, AABB2i aabb, const layer_data_t& layer, int layerIndex,
                   grown_cache_t& cache) const;
    static void do_diff(Paths& outline, AABB2i& aabb, const Paths& grown, const Paths* mask);

private:
    SpaceAabb m_aabbs;
    SpaceMark m_mark;
    SpaceAngle m_angle;
    int m_space = 0;
    int m_maxSpaceAngle = 0;
    int m_tolerance = 0;
    float m_cutProgressStart = 0.6f;
    grown_cache_t m_cache;
};

} // namespace qvslicer
