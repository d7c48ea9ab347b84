#pragma once
// Records of hollowing: the model's layers with their solid parts and the
// interior regions (cavity cross-sections) derived from them. Lengths are in
// units of 1e-4 mm unless said otherwise.
#include <cstdint>
#include <vector>

#include "support/AABB2i.h"
#include "support/Polygon.h"

namespace support {

// Hollowing parameters (mm).
struct HollowParam {
    float precision = 0.0f;        // layer height of the hollowing slices
    float shellThickness = 0.0f;   // wall thickness
    float tolerance = 0.0f;        // outline simplification; its square is the smallest region
    float arcTolerance = 0.0f;     // round offset and shortest edge kept
    float intersectSpacing = 0.0f; // vertical spacing of intersected neighbour layers
    // Worker threads for the per-layer steps; 0 takes the thread pool's
    // rule. Every count gives the same shell.
    int threads = 0;
};

// A point on one segment of a ring. Segment k (k >= 1) runs from vertex k - 1
// to vertex k; segment 0 is the closing segment from the last vertex to vertex 0.
struct HollowPointInfo {
    double x = 0.0;
    double y = 0.0;
    int32_t segment = 0;
    double t = 0.0;        // 0 at the segment's start, 1 at its end
    double distance = 0.0; // squared distance from the segment when matched
};

// One interior region: outer ring first (counter-clockwise), then its holes.
struct HollowPoly {
    AABB2i aabb;
    Paths polys;
};

// Per interior region, per ring, the extra points of a wall edge.
using HollowRingPoints = std::vector<std::vector<std::vector<HollowPointInfo>>>;

// One solid part of a layer and what hollowing derives from it.
struct HollowPart {
    AABB2i aabb;
    Paths polys; // the part: outer ring, then the holes directly inside it
    AABB2i rawInteriorAabb;
    Paths rawInterior; // polys shrunk by the shell thickness
    std::vector<HollowPoly> interiors;
    HollowRingPoints topPoints;    // top edge of each region's wall (from the cap above)
    HollowRingPoints bottomPoints; // bottom edge (from the cap below)
};

struct HollowLayer {
    std::vector<HollowPart> parts;
};

// The model being hollowed, bottom layer first.
struct HollowData {
    std::vector<HollowLayer> layers;
};

} // namespace support
