#pragma once
// Marks the contact slices of post tips (flag 1) and post feet (flag 2), where
// the support is meant to touch a model and no gap is cut.
#include <cstddef>
#include <cstdint>

#include "qvslicer/SliceData.h"
#include "qvslicer/SpaceAabb.h"

namespace qvslicer {

class SpaceMark {
public:
    explicit SpaceMark(const SpaceAabb& aabbs) : m_aabbs(aabbs) {}

    void init_vals(const slicer_config_t& config, float tipSpan, float bottomSpan);
    void process_post_tip(slice_data_t& data);
    void process_post_bottom(slice_data_t& data);
    // Nothing of the same tip volume continues above the part.
    bool is_post_tip_top(const slice_data_t& data, int volume, int layer, int part) const;
    void mark_post_tip_top(slice_data_t& data, int volume, int layer, int part);
    // Keeps the part's mark only when a general model part of the neighbour
    // layer lies within the splice distance (or that layer does not exist).
    void exclude_intersected_ends(slice_data_t& data, int volume, int layer, int part, int neighbour);
    // First volume of that type in the first model layer, or -1.
    static int get_volume_index(const slice_data_t& data, volume_type_t type);

    int tolerance() const { return m_tolerance; }
    int tipTopLayers() const { return m_tipTopLayers; }
    int spliceDist() const { return m_spliceDist; }

private:
    const SpaceAabb& m_aabbs;
    int m_tolerance = 0;
    int m_tipTopLayers = 0;
    int m_spliceDist = 0;
    float m_tipSpan = 0.09f;
    float m_bottomSpan = 0.01f;
};

} // namespace qvslicer
