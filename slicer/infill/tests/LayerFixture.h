/*
 * Builds small slice data by hand for the stage tests, in integer micrometres. Shapes from rect or
 * circle are wrapped as outlines by part and pushed into the volumes that layers leaves empty; a
 * stage then runs, and outline reads its result back. Volume indices follow the order of the types
 * given to layers.
 */
#pragma once
// Small slice-data builders for the stage tests.
#include <cmath>

#include "qvslicer/Polygon.h"
#include "qvslicer/SliceData.h"

namespace qvslicer {
namespace test {

// Counter-clockwise when x0 < x1 and y0 < y1; swapping one pair reverses the ring.
inline Path rect(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1)
{
    return Path{IntPoint(x0, y0), IntPoint(x1, y0), IntPoint(x1, y1), IntPoint(x0, y1)};
}

inline Path circle(ClipperLib::cInt cx, ClipperLib::cInt cy, double r, int n = 64)
{
    Path p;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979323846 * i / n;
        p.emplace_back(cx + static_cast<ClipperLib::cInt>(std::lround(r * std::cos(a))),
                       cy + static_cast<ClipperLib::cInt>(std::lround(r * std::sin(a))));
    }
    return p;
}

inline part_data_t part(Paths outline, int flags = 0)
{
    part_data_t p;
    p.flags = flags;
    p.polygons[PART_POLYGON_OUTLINE] = std::move(outline);
    return p;
}

// `layers` model layers of `thicknessUm`, each with one empty volume per type.
inline slice_data_t layers(int count, int64_t thicknessUm, const std::vector<volume_type_t>& types)
{
    slice_data_t d;
    d.config.layerHeight = static_cast<float>(thicknessUm) / 1000.0f;
    for (int i = 0; i < count; ++i) {
        layer_data_t l;
        l.thickness = thicknessUm;
        for (volume_type_t t : types) {
            volume_data_t v;
            v.type = t;
            l.volumes.push_back(std::move(v));
        }
        d.layers.push_back(std::move(l));
        // Mid-height of the layer: at 100 um, layer 0 gets 50 and layer 1 gets 150.
        d.heights.push_back(static_cast<int32_t>(thicknessUm * i + thicknessUm / 2));
    }
    return d;
}

// A part without an outline entry throws from at.
inline const Paths& outline(const slice_data_t& d, int layer, int volume, int part = 0)
{
    return d.layers[layer].volumes[volume].parts[part].polygons.at(PART_POLYGON_OUTLINE);
}

} // namespace test
} // namespace qvslicer
