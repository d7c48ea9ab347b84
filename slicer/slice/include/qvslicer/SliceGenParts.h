#pragma once
// Turns one model's loose contours of one layer into parts: optional
// dimension offsets, then one part per outer contour with its holes.
#include <cstdint>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "qvslicer/SliceData.h"

namespace qvslicer {

struct slicer_config_t;

class SliceGenParts {
public:
    void initVals(const slicer_config_t& config);
    // Fills the (new) volume's parts. Safe to call from several threads.
    void genParts(const ClipperLib::Paths& contours, volume_data_t& volume) const;
    ClipperLib::Paths offsetPolygons(const ClipperLib::Paths& contours) const;
    void splitInnerOuter(const ClipperLib::Paths& contours, std::vector<ClipperLib::Paths>& inner,
                         std::vector<ClipperLib::Paths>& outer) const;
    void offsetParts(std::vector<ClipperLib::Paths>& inner, std::vector<ClipperLib::Paths>& outer,
                     ClipperLib::Paths& out) const;

private:
    bool m_enabled = false;
    int32_t m_innerHalfOfs = 0;
    int32_t m_outerHalfOfs = 0;
    int32_t m_precision = 0;
    uint32_t m_tinyArea = 0;
};

} // namespace qvslicer
