#pragma once
// A synthetic dental die made directly as slice data: a block with vertical
// square holes, one part per layer.
#include <functional>
#include <vector>

#include "qvslicer/SliceData.h"

namespace qvtest {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

inline Path rect(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1, bool clockwise)
{
    if (clockwise)
        return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// `outline(layer)` gives the part's outline (outer contour first, then the
// holes, clockwise) in every layer of the die volume.
inline qvslicer::slice_data_t dieData(size_t layers, const std::function<Paths(size_t)>& outline,
                                      qvslicer::volume_type_t type = qvslicer::VOLUME_TYPE_DENTAL_DIE)
{
    qvslicer::slice_data_t data;
    data.config.layerHeight = 0.1f;
    data.config.precision = 0.05f;
    for (size_t l = 0; l < layers; ++l) {
        qvslicer::layer_data_t layer;
        layer.thickness = 100;
        qvslicer::volume_data_t volume;
        volume.type = type;
        qvslicer::part_data_t part;
        part.polygons[qvslicer::PART_POLYGON_OUTLINE] = outline(l);
        volume.parts.push_back(part);
        layer.volumes.push_back(volume);
        data.layers.push_back(layer);
        data.heights.push_back(static_cast<int32_t>(l * 100 + 50));
    }
    return data;
}

// A 20 x 10 mm block with a 2 x 2 mm hole (4 mm²) and a 3 x 3 mm hole (9 mm²).
inline Paths twoHoleBlock(size_t)
{
    return {rect(0, 0, 20000, 10000, false), rect(3000, 4000, 5000, 6000, true),
            rect(12000, 3500, 15000, 6500, true)};
}

} // namespace qvtest
