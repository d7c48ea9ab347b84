#pragma once
// Hollowing stage: every part of a general model or dental die keeps a shell,
// solid floors and roofs, and inside them a honeycomb (or nothing at density
// 0.001 and below).
#include "qvslicer/HexaHollow.h"
#include "qvslicer/SliceData.h"

namespace qvslicer {

class Infill {
public:
    void doCraft(slice_data_t& data);
    void init_vals(const slicer_config_t& config);
    // Inner shells (kind 0) of one volume in every layer.
    void gen_innner_shell(slice_data_t& data, int volume, float progressStart, float progressEnd);

private:
    bool m_hollowTouchPlat = false;
    int m_topSolidCnt = 1;
    int m_bottomSolidCnt = 1;
    int m_shellThickness = 0;
    int m_tolerance = 0;
    int m_minArea = 0;
    HexaHollow m_hexa;
};

} // namespace qvslicer
