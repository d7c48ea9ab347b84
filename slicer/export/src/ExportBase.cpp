/*
 * Decides which layers and contours an export takes from the slice data: the layer count ends at
 * the last layer holding printable parts, and a layer's outlines become one flat path list.
 */
#include "qvslicer/ExportBase.h"

namespace qvslicer {

int ExportBase::get_valid_layer_cnt(const slice_data_t& data)
{
    // Searching from the top keeps empty layers below the last filled one: parts in layers 0 and 4
    // give 5.
    for (size_t i = data.layers.size(); i-- > 0;) {
        for (const volume_data_t& vol : data.layers[i].volumes) {
            if ((vol.type == VOLUME_TYPE_GENERAL || vol.type == VOLUME_TYPE_DENTAL_DIE)
                && !vol.parts.empty())
                return static_cast<int>(i + 1);
        }
    }
    return 0;
}

ClipperLib::Paths ExportBase::get_layer_polys(const layer_data_t& layer)
{
    ClipperLib::Paths result;
    for (const volume_data_t& vol : layer.volumes) {
        if (vol.type == VOLUME_TYPE_MAKE_HOLE)
            continue;
        for (const part_data_t& part : vol.parts) {
            auto it = part.polygons.find(PART_POLYGON_OUTLINE);
            if (it != part.polygons.end())
                result.insert(result.end(), it->second.begin(), it->second.end());
        }
    }
    return result;
}

} // namespace qvslicer
