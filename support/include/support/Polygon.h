#pragma once
// The engine's 2D toolkit on integer outlines (units of 1e-4 mm): Clipper
// booleans and offsets with fixed settings, splitting into parts, point
// tests, simplification and measures.
//
// A part is a Paths whose ring 0 is an outer boundary (counter-clockwise)
// and whose further rings are the holes directly inside it (clockwise).
#include <cstddef>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "support/AABB2i.h"

namespace support {

using Path = ClipperLib::Path;
using Paths = ClipperLib::Paths;

// Arithmetic on points. Nothing rounds: every conversion to integer
// truncates toward zero, and p / d is p * (1 / d).
ClipperLib::IntPoint operator-(const ClipperLib::IntPoint& p);
ClipperLib::IntPoint operator+(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);
ClipperLib::IntPoint operator-(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);
ClipperLib::IntPoint& operator+=(ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);
ClipperLib::IntPoint& operator-=(ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);
ClipperLib::IntPoint operator*(const ClipperLib::IntPoint& p, double d);
ClipperLib::IntPoint& operator*=(ClipperLib::IntPoint& p, double d);
ClipperLib::IntPoint operator/(const ClipperLib::IntPoint& p, double d);
ClipperLib::IntPoint& operator/=(ClipperLib::IntPoint& p, double d);
bool operator<(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);

class Polygon {
public:
    // Even-odd for both operands.
    static void difference(const Paths& a, const Paths& b, Paths& out);
    static void intersect(const Paths& a, const Paths& b, Paths& out);
    // Non-zero; out may be one of the inputs.
    static void union_(const Paths& a, const Paths& b, Paths& out);
    static void union_(const Paths& a, Paths& out);

    // Miter joins, limit 2.0, arc tolerance 0.25, closed polygons.
    static void offset(const Paths& in, int delta, Paths& out);
    static void offset(const Paths& in, int delta1, int delta2, Paths& out);
    // One path as a closed line (closed) or an open line with square ends.
    static void offset(const Path& line, bool closed, int delta, Paths& out);
    // Round joins; the arc tolerance never exceeds half the delta.
    static void offsetRound(const Paths& in, int delta, int arcTolerance, Paths& out);
    // Opening by delta with simplification after each offset.
    static void offset2AndOptimize(const Paths& in, int delta, Paths& out, int tolerance,
                                   int minEdge);

    // Parts are appended; islands come before the part around them.
    static void split(const Paths& in, std::vector<Paths>& parts);
    static void splitPolyTree(const ClipperLib::PolyNode* node, std::vector<Paths>& parts);

    // Inside or on the ring.
    static bool isPointInPolygon(const Path& ring, const ClipperLib::IntPoint& p);
    // Inside or on ring 0, and neither inside nor on a hole.
    static bool isPointInPart(const Paths& part, const ClipperLib::IntPoint& p);
    static bool isPointInPolygons(const Paths& rings, const ClipperLib::IntPoint& p);

    static double signedArea2(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b,
                              const ClipperLib::IntPoint& c);
    static AABB2i aabb(const Path& path);
    static AABB2i aabb(const Paths& paths);
    static double area(const Paths& rings);
    static double length(const Path& path, bool closed);
    static double length(const Path& ring, size_t from, size_t to);

    static void optimizePolygon(Path& ring, int tolerance, int minEdge, float maxAngle);
    static void optimizePolygons(Paths& rings, int tolerance, int minEdge, float maxAngle);
    static void removeInvalidPoint(Path& ring, const std::vector<bool>& removed, int tolerance);
    static void removeInvalidPath(Paths& rings, size_t minPoints);
    static void removeTinyPolygon(Paths& rings, int minArea);

    // Debug picture of the paths; the file name is formatted from nameFormat.
    // Throws std::runtime_error("save svg failed!") when it cannot be written.
    static void saveSvg(const Paths& paths, bool closed, float sizeMm, float scale,
                        const char* nameFormat, ...) __attribute__((format(printf, 5, 6)));
};

} // namespace support
