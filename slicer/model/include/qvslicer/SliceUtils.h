#pragma once
// Helpers shared by the slicing and layer stages, in integer micrometres with
// the platform centre at the origin.
#include <cstddef>
#include <cstdint>

#include "qvslicer/AABB2i.h"
#include "qvslicer/ObjType.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/SliceData.h"
#include "qvslicer/SlicerConfig.h"

namespace qvslicer {

class SliceUtils {
public:
    // The platform rectangle, counter-clockwise from (-hx, -hy).
    static Paths get_platform_polys(const config_poly2img_t& poly2img);
    static void cut_outPlatform_poly(Paths& paths, const config_poly2img_t& poly2img);
    // paths minus every part outline of the layer grown by dist (make-hole and
    // raft volumes skipped), without the polygons under 400 square micrometres.
    // A part without an outline throws std::out_of_range.
    static Paths diff_layer(const Paths& paths, const layer_data_t& layer, int64_t dist);
    // Throws std::runtime_error("invalid part_type_t.") beyond the model types.
    static volume_type_t partType2VolumeType(obj_type_t type);
    // Extent of everything printed, mm: raft layers, then model layers; z runs
    // from 0 to the summed layer thickness.
    static void get_print_range(const slice_data_t& data, float min[3], float max[3]);
    static AABB2i get_volume_aabb(const slice_data_t& data, size_t volume, part_polygon_type_t kind);
    static IntPoint get_volume_center(const slice_data_t& data, size_t volume, part_polygon_type_t kind);
    // Drops the parts whose outline holds no path; a part without an outline
    // throws std::out_of_range.
    static void remove_empty_part(volume_data_t& volume);
};

} // namespace qvslicer
