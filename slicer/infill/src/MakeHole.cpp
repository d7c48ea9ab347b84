/*
 * Cuts the outlines of hole volumes out of the general and dental die parts of the same layer, so
 * a hole acts only on layers where it has a slice itself. Each layer gathers its holes with their
 * boxes, then subtracts from each part those whose box meets it.
 */
#include "qvslicer/MakeHole.h"

#include "qvslicer/SliceUtils.h"

namespace qvslicer {

void MakeHole::doCraft(slice_data_t& data)
{
    bool any = false;
    for (const opt_model_t& m : m_opt.models) any = any || m.type == OBJ_TYPE_MAKE_HOLE;
    if (!any) return;
    for (layer_data_t& layer : data.layers) {
        const std::vector<holeInfo_t> holes = get_holes_info(layer);
        diff_holes(layer, holes);
    }
}

std::vector<MakeHole::holeInfo_t> MakeHole::get_holes_info(const layer_data_t& layer)
{
    std::vector<holeInfo_t> holes;
    for (const volume_data_t& volume : layer.volumes) {
        if (volume.type != VOLUME_TYPE_MAKE_HOLE) continue;
        for (const part_data_t& part : volume.parts) {
            const auto it = part.polygons.find(PART_POLYGON_OUTLINE);
            if (it == part.polygons.end()) continue;
            // Points into the layer's own hole part, so the list is good only while the hole
            // volumes stay unchanged; diff_holes edits other volume types.
            holes.push_back(holeInfo_t{&it->second, Polygon::aabb(it->second)});
        }
    }
    return holes;
}

void MakeHole::diff_holes(layer_data_t& layer, const std::vector<holeInfo_t>& holes)
{
    for (volume_data_t& volume : layer.volumes) {
        if (volume.type != VOLUME_TYPE_GENERAL && volume.type != VOLUME_TYPE_DENTAL_DIE) continue;
        for (part_data_t& part : volume.parts) diff_holes(part, holes);
        SliceUtils::remove_empty_part(volume);
    }
}

void MakeHole::diff_holes(part_data_t& part, const std::vector<holeInfo_t>& holes)
{
    Paths& outline = part.polygons[PART_POLYGON_OUTLINE];
    AABB2i box = Polygon::aabb(outline);
    for (const holeInfo_t& hole : holes) {
        if (outline.empty()) break;
        if (!hole.aabb.intersects(box)) continue;
        outline = Polygon::difference(outline, *hole.polys);
        // The box follows the shrinking outline: once a cut has brought 0..100 down to 0..60, a
        // hole at 70..90 is skipped.
        box = Polygon::aabb(outline);
    }
}

} // namespace qvslicer
