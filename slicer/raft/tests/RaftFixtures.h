/*
 * Builds slice data in memory so that the raft tests need no model files. The helpers nest:
 * contours become parts, parts become volumes, and a stack repeats the same volumes in every
 * layer. Tests then alter single layers of the result before running the code on it.
 */
#pragma once
// Small slice data sets for the raft tests, in micrometres.
#include "qvslicer/ConfigParser.h"
#include "qvslicer/DiskFile.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/SliceData.h"

namespace rafttest {

using namespace qvslicer;

// half is half the side: square(0, 0, 5000) spans -5000 to 5000, a 10 mm cube's section. The
// corners run counter-clockwise, so the area is positive.
inline Path square(int64_t cx, int64_t cy, int64_t half)
{
    return {IntPoint(cx - half, cy - half), IntPoint(cx + half, cy - half),
            IntPoint(cx + half, cy + half), IntPoint(cx - half, cy + half)};
}

inline Path rect(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    return {IntPoint(x0, y0), IntPoint(x1, y0), IntPoint(x1, y1), IntPoint(x0, y1)};
}

inline part_data_t part(Paths outline)
{
    part_data_t p;
    p.polygons[PART_POLYGON_OUTLINE] = std::move(outline);
    return p;
}

// Each Paths entry becomes a part of its own.
inline volume_data_t volume(volume_type_t type, std::vector<Paths> parts)
{
    volume_data_t v;
    v.type = type;
    for (auto& p : parts)
        v.parts.push_back(part(std::move(p)));
    return v;
}

inline slicer_config_t defaults()
{
    ConfigParser parser;
    slicer_config_t c;
    parser.set_default(c);
    c.layerHeight = 0.05f;
    return c;
}

// layers model layers each holding the given volumes.
inline slice_data_t stack(const slicer_config_t& config, size_t layers,
                          const std::vector<volume_data_t>& volumes)
{
    slice_data_t d;
    d.config = config;
    for (size_t i = 0; i < layers; ++i) {
        layer_data_t l;
        // Stays 50 whatever config.layerHeight says.
        l.thickness = 50;
        l.volumes = volumes;
        d.layers.push_back(std::move(l));
        // Mid-layer heights: 25, 75, 125 and so on.
        d.heights.push_back(static_cast<int32_t>(25 + 50 * i));
    }
    return d;
}

inline const Paths& outline(const layer_data_t& layer, size_t volume = 0)
{
    return layer.volumes.at(volume).parts.at(0).polygons.at(PART_POLYGON_OUTLINE);
}

} // namespace rafttest
