#pragma once
// The working set of one slicing run: layers of volumes of parts of polygons,
// in integer micrometres with the platform centre at the origin.
#include <cstdint>
#include <map>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "qvslicer/NameData.h"
#include "qvslicer/ObjType.h"
#include "qvslicer/SlicerConfig.h"

namespace qvslicer {

// Volume types 0 to 5 equal the model types; 6 marks what the raft stage builds.
enum volume_type_t : int32_t {
    VOLUME_TYPE_GENERAL = 0,
    VOLUME_TYPE_DENTAL_DIE = 1,
    VOLUME_TYPE_POST_SUPPORT = 2,
    VOLUME_TYPE_POST_SUPPORT_TIP = 3,
    VOLUME_TYPE_POST_SUPPORT_BOTTOM = 4,
    VOLUME_TYPE_MAKE_HOLE = 5,
    VOLUME_TYPE_RAFT = 6,
};

// Kind of a polygon list held by a part.
enum part_polygon_type_t : int32_t {
    PART_POLYGON_INNER_SHELL = 0, // outline shrunk by the shell thickness
    PART_POLYGON_OUTLINE = 1,     // one outer contour, then its holes: what is printed
    PART_POLYGON_ANGLE_MASK = 2,  // area in which no clearance gap may be cut
};

// part_data_t::flags values set by the clearance stage.
enum part_flag_t : int32_t {
    PART_FLAG_NONE = 0,
    PART_FLAG_TIP_CONTACT = 1,
    PART_FLAG_BOTTOM_CONTACT = 2,
};

struct part_data_t {
    int32_t flags = PART_FLAG_NONE;
    std::map<part_polygon_type_t, ClipperLib::Paths> polygons;
};

struct volume_data_t {
    volume_type_t type = VOLUME_TYPE_GENERAL;
    std::vector<part_data_t> parts;
    // Only the model's volume in layer 0 carries the name glyphs.
    NameData name;
};

struct layer_data_t {
    std::vector<volume_data_t> volumes;
    int64_t thickness = 0; // micrometres
};

struct slice_data_t {
    slicer_config_t config;
    std::vector<int32_t> heights;          // z of each model layer's middle, micrometres
    std::vector<layer_data_t> layers;      // model layers, bottom up, one per height
    std::vector<layer_data_t> raftLayers;  // printed before the model layers
};

} // namespace qvslicer
