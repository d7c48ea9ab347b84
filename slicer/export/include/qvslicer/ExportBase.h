#pragma once
// Base of the output writers of the export stage.
#include <polyclipping/clipper.hpp>

#include "qvslicer/SliceData.h"
#include "qvslicer/SlicerConfig.h"

namespace qvslicer {

class ExportBase {
public:
    virtual ~ExportBase() = default;

    virtual void init_vals(const slicer_config_t& config) = 0;
    virtual void do_export(slice_data_t& data) = 0;

    // Model layers worth writing: up to the highest layer that holds a general
    // or dental-die part (layers above hold only supports, raft or drain-hole
    // bodies). 0 when there is none.
    static int get_valid_layer_cnt(const slice_data_t& data);
    // The printed polygons of a layer: every part outline, drain-hole bodies
    // left out, concatenated in volume and part order.
    static ClipperLib::Paths get_layer_polys(const layer_data_t& layer);
};

} // namespace qvslicer
