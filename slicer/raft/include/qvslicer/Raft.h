#pragma once
// The raft stage: a plate of solid layers under the models, with platform
// holes, an optional bevelled rim and the model names as raised text.
#include <cstdint>
#include <vector>

#include "qvslicer/OptData.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/RaftName.h"
#include "qvslicer/SliceData.h"

namespace qvslicer {

class Raft {
public:
    explicit Raft(const opt_data_t& opt);

    void doCraft(slice_data_t& data);

    void init_vals(const slicer_config_t& config);
    void init_time_ratio(const slicer_config_t& config);

    Paths gen_raft_bound(const slice_data_t& data);
    Paths gen_raft_outline(const slice_data_t& data);
    Paths gen_volume_outline(const slice_data_t& data, int volume, float progressStart,
                             float progressSpan);
    // Appends the raft layers; returns the outline of the top one.
    Paths make_raft(slice_data_t& data, const Paths& outline, const Paths& outer,
                    const Paths& holes);
    void make_raft_edge(slice_data_t& data, const Paths& outer);
    Paths gen_edge_outline(const Paths& outer, int layer) const;
    void make_raft_name(slice_data_t& data, const Paths& topOutline);
    Paths gen_name_outline(const slice_data_t& data, const Paths& topOutline);

    int32_t raftLayerCount() const { return m_raftLayerCount; }
    int32_t edgeLayerCount() const { return m_edgeLayerCount; }
    int32_t edgeWidth() const { return m_edgeWidth; }
    int32_t nameLayerCount() const { return m_nameLayerCount; }
    int32_t outlineLayerStep() const { return m_outlineLayerStep; }

private:
    void report(float fraction) const;
    static volume_data_t raft_volume(Paths outline);

    const opt_data_t& m_opt;

    int32_t m_layerHeight = 0;
    int32_t m_tolerance = 0;
    int32_t m_margin = 0;
    int32_t m_raftLayerCount = 0;
    bool m_squareOutline = true;
    int32_t m_outlineLayerStep = 1;
    bool m_bevelEdge = false;
    bool m_namesWanted = false;
    int32_t m_edgeAngle = 30;
    int32_t m_edgeLayerCount = 0;
    int32_t m_edgeWidth = 0;
    int32_t m_nameLayerCount = 0;
    config_poly2img_t m_platform;

    RaftName m_name;
    std::vector<Paths> m_footprints; // per volume index of the first model layer

    int32_t m_outlineTotal = 0;
    int32_t m_outlineCounter = 0;
    float m_outlineFraction = 0;
    float m_raftFraction = 0;
    float m_nameFraction = 0;
    float m_edgeFraction = 0;
};

} // namespace qvslicer
