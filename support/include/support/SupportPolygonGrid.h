#pragma once
// The XY occupancy grid over the sliced layers. Held by
// Singleton<SupportPolygonGrid>.

namespace support {

class SupportPolygonGrid {
public:
    SupportPolygonGrid() = default;

    // Frees the grid's cells and summaries.
    void cleanUp();
};

} // namespace support
