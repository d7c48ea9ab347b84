#pragma once
// Model names as raised text on the raft: glyphs laid along rings around each
// model's footprint, repeated while a ring has room.
#include <cstdint>
#include <vector>

#include "qvslicer/NameData.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/SlicerConfig.h"

namespace qvslicer {

struct name_ring_t {
    Path path;
    float length = 0; // closed length, micrometres
};

class RaftName {
public:
    // Distances below this do not move a position along a ring (micrometres).
    static constexpr double kMinStep = 10.0;

    void init_vals(const slicer_config_t& config);

    // The name polygons of one model; empty when the line height or the glyph
    // set's line height cannot give a text.
    Paths gen_name_polys(const Paths& footprint, const Paths& topOutline, const NameData& glyphs) const;
    // Rings along the footprint inside the band, longest first (stable order).
    std::vector<name_ring_t> gen_name_rings(const Paths& footprint, const Paths& band,
                                            double textLength) const;
    // Glyphs placed on one ring from character charIndex on; charIndex is left
    // at the character that did not fit, for the next ring.
    Paths make_name_polys(const name_ring_t& ring, const NameData& glyphs, size_t& charIndex) const;
    // Position reached after walking distance from position along the ring;
    // ring size + 1 when the walk passes vertex 0 again.
    static double get_next_ring_pos(const name_ring_t& ring, double position, double distance);
    static Paths make_char_polys(const name_ring_t& ring, double position, const name_char_t& ch,
                                 float scale);
    // A direction of length len at the ring point, pointing away from the
    // ring's inside; (0, 0) for a ring without two distinct vertices.
    static IntPoint get_ring_pos_normal(const Path& ring, const IntPoint& point, float position,
                                        double len);
    // The point at a fractional vertex index.
    static IntPoint ring_point(const Path& ring, double position);

    int32_t lineHeight() const { return m_lineHeight; }
    int32_t ringInset() const { return m_ringInset; }
    int32_t footprintOffset() const { return m_footprintOffset; }
    int32_t tolerance() const { return m_tolerance; }

private:
    int32_t m_lineHeight = 0;
    int32_t m_ringInset = 0;
    int32_t m_footprintOffset = 0;
    int32_t m_tolerance = 0;
};

} // namespace qvslicer
