#pragma once
// Finds the hole outlines of one dental-die volume layer by layer and
// follows each hole to the next layer: as a closed inner contour where one
// matches (complete), else as the stretches of the layer's contours that run
// along where the hole was (incomplete).
#include <cstdint>
#include <vector>

#include "qvslicer/DieHoleLData.h"
#include "qvslicer/SliceData.h"

namespace qvslicer {

class DieHoleOutline {
public:
    void init_vals(const slicer_config_t& config);

    void get_layer_data(const layer_data_t& layer, int volume, const die_hole_points_t& points,
                        const DieHoleLData& previous, DieHoleLData& current) const;
    void get_layer_holes(const layer_data_t& layer, int volume, const die_hole_points_t& points,
                         DieHoleLData& current) const;

    // Form A: the stretches near a lost hole polygon.
    ClipperLib::Paths get_incomplete_holes_linestrs(const layer_data_t& layer, int volume,
                                                    const ClipperLib::Paths& sharedHoles,
                                                    const ClipperLib::Path& hole) const;
    // Form B: the stretches near the line strings followed so far.
    ClipperLib::Paths get_incomplete_holes_linestrs(const layer_data_t& layer, int volume,
                                                    const ClipperLib::Paths& sharedHoles,
                                                    const ClipperLib::Paths& lines) const;
    // Form C: the pieces of one contour inside the band around a reference.
    void get_incomplete_holes_linestrs(const ClipperLib::Path& contour, const ClipperLib::Path& reference,
                                       const ClipperLib::Paths& band, bool referenceClosed,
                                       ClipperLib::Paths& out) const;

    void trim_incomplete_holes_linestrs(const ClipperLib::Path& reference, bool referenceClosed,
                                        ClipperLib::Paths& pieces) const;
    void remove_overlaped_incomplete_holes_linestrs(ClipperLib::Paths& pieces) const;
    float get_linestr_segment_angle(const ClipperLib::Path& reference, bool referenceClosed,
                                    const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b) const;
    void get_valid_linestr_front_back(const std::vector<float>& cosines, const std::vector<float>& lengths,
                                      int& front, int& back) const;
    int get_overlaped_linestr(const ClipperLib::Paths& pieces, const std::vector<double>& lengths, int i,
                              int j) const;

private:
    int32_t m_precision = 0;
    int32_t m_layerThickness = 0;
    float m_lowCos = 0.1f;
    float m_highCos = 0.9f;
};

} // namespace qvslicer
