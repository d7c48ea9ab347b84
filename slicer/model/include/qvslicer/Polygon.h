#pragma once
// The engine's one door to the clipping library: boolean operations, offsets,
// nesting trees and the engine's own simplification, with the fill rules, join
// types, miter limit (2) and arc tolerance (0.25 um) fixed here for all stages.
// Stateless; every call builds its library objects on the stack.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "qvslicer/AABB2i.h"

namespace qvslicer {

using Path = ClipperLib::Path;
using Paths = ClipperLib::Paths;
using IntPoint = ClipperLib::IntPoint;

// Passed unchanged to the library's join type.
enum join_type_t : int32_t {
    JOIN_TYPE_SQUARE = 0,
    JOIN_TYPE_ROUND = 1,
    JOIN_TYPE_MITER = 2,
};

class Polygon {
public:
    static constexpr double kMiterLimit = 2.0;
    static constexpr double kArcTolerance = 0.25;

    // Measures and tests
    static AABB2i aabb(const Path& path);
    static AABB2i aabb(const Paths& paths);
    static double area(const Path& path);                 // signed, CCW positive
    static double area(const Paths& paths);
    static double area(const std::vector<Paths>& groups);
    static double length(const Path& path, bool closed);
    static double length(const Paths& paths, bool closed);
    static int64_t signedArea2(const IntPoint& a, const IntPoint& b, const IntPoint& c);
    // Strictly inside; a point on the boundary is outside.
    static bool pointInPolygon(const Path& path, const IntPoint& pt);
    // Inside or on the first path and strictly inside none of the holes.
    static bool pointInPolygon(const Paths& paths, const IntPoint& pt);
    // Index of the nearest vertex (first on ties), -1 and INT64_MAX when empty.
    static int findClosestPoint(const Path& path, const IntPoint& pt, int64_t& sqDist);

    // Boolean operations: difference and intersection even-odd, union non-zero.
    static Paths difference(const Paths& a, const Paths& b);
    static Paths intersect(const Paths& a, const Paths& b);
    static Paths union_(const Paths& a, const Paths& b);
    static Paths union_(const Paths& a);

    // Offsets of closed polygons (miter joins unless told otherwise)
    static Paths offset(const Paths& paths, int delta);
    static Paths offset(const Paths& paths, int d1, int d2);
    static Paths offset(const Paths& paths, int d1, int d2, int d3);
    static Paths offset(const Paths& paths, int delta, join_type_t join);
    // Round joins; arc tolerance min(tolerance, |delta|) / 2.
    static Paths offsetRound(const Paths& paths, int delta, int tolerance);
    // One path: closed gives a band on both sides, open has square ends.
    static Paths offsetPath(const Path& path, int delta, bool closed);
    static Paths offsetPathButt(const Path& path, int delta);
    static Paths offsetPathRound(const Path& path, int delta, bool closed, int tolerance);
    static Paths offsetOptimized(const Paths& paths, int delta, int tolerance);
    static Paths offsetOptimized(const Paths& paths, int d1, int d2, int tolerance);
    static Paths offsetOptimized(const Paths& paths, int delta, int tolerance, join_type_t join);

    // Clean-up, in place
    static void optimizePolygon(Path& path, int64_t tolerance);
    static void optimizePolygons(Paths& paths, int64_t tolerance);
    // Drops the containers with fewer than minCount elements, keeping the order.
    template <typename Container>
    static void removeInvalidElem(Container& paths, size_t minCount)
    {
        size_t kept = 0;
        for (size_t i = 0; i < paths.size(); ++i) {
            if (paths[i].size() >= minCount) {
                if (kept != i) std::swap(paths[kept], paths[i]);
                ++kept;
            }
        }
        paths.resize(kept);
    }
    static void removeTinyPolygon(Paths& paths, int minArea);
    // Removes the marked points; the path is emptied unless more than two
    // points remain, or two at least `tolerance` apart.
    static void removeInvalidPoint(Path& path, const std::vector<bool>& marks, int64_t tolerance);
    static void removeInnerPolys(Paths& paths);

    // Nesting
    static std::vector<Paths> split(const Paths& paths);
    static void splitPolyTree(const ClipperLib::PolyNode& node, std::vector<Paths>& groups);
    static void split2polyTree(const Paths& paths, ClipperLib::PolyTree& tree);
    static std::vector<Paths> split2levels(const Paths& paths);
    static void splitOuterInner(const Paths& paths, Paths& outer, Paths& inner);

    // Debug drawings; throw std::runtime_error("export svg failed!").
    static void exportPolygonSvg(const Paths& paths, const std::string& file, float scale);
    static void exportPathSvg(const Paths& paths, const std::string& file, float scale);
};

} // namespace qvslicer
