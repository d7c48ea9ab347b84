#pragma once
// Angle masks: from every contact slice the area in which no gap is cut grows
// into the neighbouring support slices, shrinking by tan(max angle) x layer
// height per layer, so a contact keeps a cone shape.
#include <vector>

#include "qvslicer/Polygon.h"
#include "qvslicer/SliceData.h"
#include "qvslicer/SpaceAabb.h"

namespace qvslicer {

class SpaceAngle {
public:
    struct mask_info_t {
        int layer = 0;
        Paths polys;
        AABB2i aabb;
    };

    explicit SpaceAngle(const SpaceAabb& aabbs) : m_aabbs(aabbs) {}

    void init_vals(const slicer_config_t& config, float span);
    void gen_space_angle_mask(slice_data_t& data);
    // Grows one start part's mask through the layers in direction dir (+1, -1).
    void gen_space_angle_mask(slice_data_t& data, int layer, const Paths& outline, const AABB2i& aabb, int dir);
    void push_next_mask(std::vector<mask_info_t>& pending, int layer, const Paths& polys) const;
    static void add_mask_polys(part_data_t& part, const Paths& polys);

    int angleStep() const { return m_angleStep; }

private:
    const SpaceAabb& m_aabbs;
    int m_tolerance = 0;
    int m_angleStep = 0;
    float m_span = 0.25f;
};

} // namespace qvslicer
