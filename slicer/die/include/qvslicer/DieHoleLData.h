#pragma once
// The hole outlines of one dental-die volume in one layer. A hole number is
// the index of the hole's seed point in the volume's hole-point list.
#include <map>

#include <polyclipping/clipper.hpp>

namespace qvslicer {

struct DieHoleLData {
    // Closed inner contours holding exactly one seed point, counter-clockwise.
    std::map<int, ClipperLib::Path> completeHoles;
    // Holes followed as line strings where no closed contour matches them.
    std::map<int, ClipperLib::Paths> incompleteHoles;
    // Inner contours holding two or more seed points, counter-clockwise.
    ClipperLib::Paths sharedHoles;
};

using die_hole_points_t = std::vector<ClipperLib::IntPoint>;

} // namespace qvslicer
