#pragma once
// Drain-hole stage: the make-hole volumes (type 5) of each layer are cut out of
// the general models and dental dies of that layer; they are never printed.
#include <vector>

#include "qvslicer/AABB2i.h"
#include "qvslicer/OptData.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/SliceData.h"

namespace qvslicer {

class MakeHole {
public:
    struct holeInfo_t {
        const Paths* polys; // the hole part's outline, owned by the layer
        AABB2i aabb;
    };

    explicit MakeHole(const opt_data_t& opt) : m_opt(opt) {}

    void doCraft(slice_data_t& data);
    static std::vector<holeInfo_t> get_holes_info(const layer_data_t& layer);
    static void diff_holes(layer_data_t& layer, const std::vector<holeInfo_t>& holes);
    static void diff_holes(part_data_t& part, const std::vector<holeInfo_t>& holes);

private:
    const opt_data_t& m_opt;
};

} // namespace qvslicer
