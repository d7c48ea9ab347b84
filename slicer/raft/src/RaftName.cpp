/*
 * Lays a model's name as glyph polygons along closed rings around its footprint. init_vals derives
 * the offsets, and gen_name_polys then builds the rings and fills them one after the other,
 * passing one character index along so that the text continues from ring to ring. A place on a
 * ring is a fractional vertex index: 2.5 is halfway between vertices 2 and 3, and ring size + 1
 * means that the walk is over. The glyph methods turn such a position into a point and an outward
 * direction.
 */
#include "qvslicer/RaftName.h"

#include <algorithm>
#include <cmath>

#include "RaftMath.h"

namespace qvslicer {

using raftmath::mm_to_um;
using raftmath::sat_i32;
using raftmath::trunc_i32;

namespace {

bool same(const IntPoint& a, const IntPoint& b) { return a.X == b.X && a.Y == b.Y; }

// (dx, dy) scaled to length len, each coordinate truncated; the vector must
// not be zero.
IntPoint scaled(double dx, double dy, double len)
{
    const double l = std::sqrt(dx * dx + dy * dy);
    return IntPoint(static_cast<ClipperLib::cInt>(dx * len / l),
                    static_cast<ClipperLib::cInt>(dy * len / l));
}

double distance(const IntPoint& a, const IntPoint& b)
{
    const double dx = static_cast<double>(b.X - a.X);
    const double dy = static_cast<double>(b.Y - a.Y);
    return std::sqrt(dx * dx + dy * dy);
}

// NaN and negative positions give 0, and positions from n on give the last index, so n must be at
// least 1. Position 4 on a ring of 4 thus becomes index 3 with fraction 1, which ring_point maps
// to vertex 0.
size_t vertex_index(double position, size_t n)
{
    if (!(position > 0))
        return 0;
    const size_t i = static_cast<size_t>(position);
    return i < n ? i : n - 1;
}

} // namespace

void RaftName::init_vals(const slicer_config_t& config)
{
    const int64_t h = mm_to_um(config.raftName.lineHeight);
    const int64_t m = mm_to_um(config.raft.margin);
    int64_t e = m;
    // With a bevel, e also gains the plate's spread and loses the rim's width. A 5 mm margin, 3
    // layers with a step of 346 and a rim width of 2000 give 5000 + 1038 - 2000 = 4038.
    if (config.raft.bevelEdge) {
        const float a = static_cast<float>(config.raft.edgeAngle) * raftmath::kPiF / 180.0f;
        const int32_t lh = mm_to_um(config.layerHeight);
        const int32_t s = trunc_i32(static_cast<float>(lh) / std::tan(a));
        e = m + trunc_i32(std::ceil(config.raft.thickness / config.layerHeight) * static_cast<float>(s))
            - trunc_i32(config.raft.edgeThickness / std::sin(a) * 1000.0f);
    }
    const int64_t x = mm_to_um(config.raftName.maxMargin);
    m_lineHeight = static_cast<int32_t>(h);
    m_ringInset = sat_i32(e - m - h / 2);
    // The offset is for the middle of the text line. With h = 4000 and x = 3000, e = 5000 is not
    // above 7000, so the offset is 5000 - 2000 = 3000 and the line's outer side lies at e. With e
    // = 10000 it is 7000 / 2 = 3500.
    m_footprintOffset = sat_i32(e > x + h ? (x + h) / 2 : e - h / 2);
    m_tolerance = mm_to_um(config.precision);
}

Paths RaftName::gen_name_polys(const Paths& footprint, const Paths& topOutline,
                               const NameData& glyphs) const
{
    // Below the minimum step the walk along a ring would not advance, and a
    // glyph set without a line height cannot be scaled: no text then.
    if (m_lineHeight < kMinStep || glyphs.m_lineHeight <= 0 || glyphs.m_chars.empty())
        return {};
    Paths band = Polygon::offset(topOutline, m_ringInset, JOIN_TYPE_ROUND);
    Polygon::optimizePolygons(band, m_tolerance);
    // The name's length at the wanted size: a line height of 4000 with a total advance of 600 and
    // a glyph line height of 80 gives 30000 micrometres.
    const double textLength = std::trunc(static_cast<double>(m_lineHeight)
                                         * static_cast<double>(glyphs.m_totalAdvance)
                                         / static_cast<double>(glyphs.m_lineHeight));
    Paths out;
    size_t charIndex = 0;
    for (const name_ring_t& ring : gen_name_rings(footprint, band, textLength)) {
        Paths polys = make_name_polys(ring, glyphs, charIndex);
        out.insert(out.end(), std::make_move_iterator(polys.begin()),
                   std::make_move_iterator(polys.end()));
    }
    return out;
}

std::vector<name_ring_t> RaftName::gen_name_rings(const Paths& footprint, const Paths& band,
                                                  double textLength) const
{
    const double minLength = std::min(textLength, static_cast<double>(m_lineHeight));
    Paths candidates;
    // Contours with a negative area, the holes, are left out, so text runs around the outside of a
    // footprint. Contours too short for one line height, or for the whole name if that is shorter,
    // go too.
    for (const Path& p : footprint)
        if (Polygon::area(p) > 0 && Polygon::length(p, true) > minLength)
            candidates.push_back(p);
    if (m_footprintOffset > 10 || m_footprintOffset < -10) {
        candidates = Polygon::offset(candidates, m_footprintOffset, JOIN_TYPE_ROUND);
        Polygon::optimizePolygons(candidates, m_tolerance);
    }
    std::vector<name_ring_t> rings;
    for (Path& p : Polygon::intersect(candidates, band)) {
        if (Polygon::area(p) < 0)
            continue;
        name_ring_t ring;
        ring.length = static_cast<float>(Polygon::length(p, true));
        ring.path = std::move(p);
        rings.push_back(std::move(ring));
    }
    // Stable, so rings of equal length keep the clipper's order run after run.
    std::stable_sort(rings.begin(), rings.end(),
                     [](const name_ring_t& a, const name_ring_t& b) { return a.length > b.length; });
    return rings;
}

// Positions advance from 0 until a character no longer fits. On a square ring with 10000
// micrometre edges, an advance of 5000 takes the first character from 0 to 0.5 and centres it at
// 0.25.
Paths RaftName::make_name_polys(const name_ring_t& ring, const NameData& glyphs,
                                size_t& charIndex) const
{
    // A step below kMinStep leaves the position unchanged, so without this check characters with
    // tiny advances could keep the loop in place forever.
    if (m_lineHeight < kMinStep || glyphs.m_lineHeight <= 0 || glyphs.m_chars.empty())
        return {};
    if (charIndex >= glyphs.m_chars.size())
        charIndex = 0;
    const double scale = static_cast<double>(m_lineHeight) / static_cast<double>(glyphs.m_lineHeight);
    const double end = static_cast<double>(ring.path.size()) + 1.0;
    Paths out;
    double p = 0;
    while (p < end) {
        const name_char_t& ch = glyphs.m_chars[charIndex];
        const double advance = static_cast<double>(ch.advance) * scale;
        const double e = get_next_ring_pos(ring, p, advance);
        if (e >= end)
            break; // does not fit; the next ring goes on with this character
        const double q = get_next_ring_pos(ring, p, advance / 2);
        Paths placed = make_char_polys(ring, q, ch, static_cast<float>(scale));
        out.insert(out.end(), std::make_move_iterator(placed.begin()),
                   std::make_move_iterator(placed.end()));
        if (charIndex + 1 == glyphs.m_chars.size()) {
            // One line height of space, then the name again.
            p = get_next_ring_pos(ring, e, m_lineHeight);
            charIndex = 0;
        } else {
            ++charIndex;
            p = e;
        }
    }
    return out;
}

IntPoint RaftName::ring_point(const Path& ring, double position)
{
    const size_t n = ring.size();
    if (n == 0)
        return IntPoint(0, 0);
    const size_t i = vertex_index(position, n);
    const size_t j = (i + 1) % n;
    const float f = static_cast<float>(position - static_cast<double>(i));
    const float x = static_cast<float>(ring[i].X) + static_cast<float>(ring[j].X - ring[i].X) * f;
    const float y = static_cast<float>(ring[i].Y) + static_cast<float>(ring[j].Y - ring[i].Y) * f;
    return IntPoint(static_cast<ClipperLib::cInt>(x), static_cast<ClipperLib::cInt>(y));
}

// Walks edge by edge and uses up the distance. On a square with 10000 micrometre edges, 8000 from
// position 0.5 first takes 5000 to reach vertex 1; the other 3000 are 0.3 of the next edge, so the
// result is 1.3.
double RaftName::get_next_ring_pos(const name_ring_t& ring, double position, double dist)
{
    const Path& v = ring.path;
    const size_t n = v.size();
    const double pastEnd = static_cast<double>(n) + 1.0;
    if (n < 2 || position >= static_cast<double>(n))
        return pastEnd;
    if (dist < kMinStep)
        return position;
    size_t i = vertex_index(position, n);
    size_t j = (i + 1) % n;
    IntPoint cur = ring_point(v, position);
    double p = position;
    double d = dist;
    for (;;) {
        const double s = distance(cur, v[j]);
        if (d < s - kMinStep) {
            // s > 10 here, so the edge has a length.
            return p + d / distance(v[i], v[j]);
        }
        // A target within the minimum step of a vertex snaps to it.
        cur = v[j];
        d -= s;
        // Tested before the remaining distance, so a walk that ends exactly on vertex 0 also
        // counts as past the end.
        if (j == 0)
            return pastEnd;
        p = static_cast<double>(j);
        i = j;
        j = (j + 1) % n;
        if (d < kMinStep)
            return p;
    }
}

IntPoint RaftName::get_ring_pos_normal(const Path& ring, const IntPoint& point, float position,
                                       double len)
{
    const size_t n = ring.size();
    if (n < 2)
        return IntPoint(0, 0);
    const size_t i = vertex_index(position, n);
    const IntPoint& vi = ring[i];
    // Zero-length edges are skipped: the next and previous distinct vertices.
    size_t next = (i + 1) % n;
    // scaled divides by the vector's length, so a neighbour equal to vi must not reach it. The
    // loop is bounded by n for rings whose points coincide.
    for (size_t k = 0; k < n && same(ring[next], vi); ++k)
        next = (next + 1) % n;
    if (same(ring[next], vi))
        return IntPoint(0, 0);
    size_t prev = (i + n - 1) % n;
    for (size_t k = 0; k < n && same(ring[prev], vi); ++k)
        prev = (prev + n - 1) % n;

    const double frac = static_cast<double>(position) - static_cast<double>(i);
    IntPoint dir;
    if (frac < 0.01 || 1.0 - frac < 0.01) {
        const IntPoint u1 = scaled(static_cast<double>(ring[prev].X - vi.X),
                                   static_cast<double>(ring[prev].Y - vi.Y), len);
        const IntPoint u2 = scaled(static_cast<double>(ring[next].X - vi.X),
                                   static_cast<double>(ring[next].Y - vi.Y), len);
        // The sum of the two equally long vectors bisects the corner. When they nearly cancel out,
        // the corner is straight and a perpendicular is used instead.
        const double sx = static_cast<double>(u1.X + u2.X);
        const double sy = static_cast<double>(u1.Y + u2.Y);
        if (std::sqrt(sx * sx + sy * sy) < 100) // a straight corner
            dir = IntPoint(-u1.Y, u1.X);
        else
            dir = scaled(sx, sy, len);
    } else {
        const IntPoint e = scaled(static_cast<double>(ring[next].X - vi.X),
                                  static_cast<double>(ring[next].Y - vi.Y), len);
        dir = IntPoint(-e.Y, e.X);
    }
    // Probes 10 micrometres along dir to find the side. On the bottom edge of a counter-clockwise
    // square dir starts as (0, len), the probe lands inside, and the result is turned to (0,
    // -len).
    const IntPoint test(point.X + static_cast<ClipperLib::cInt>(static_cast<double>(dir.X) * 10.0 / len),
                        point.Y + static_cast<ClipperLib::cInt>(static_cast<double>(dir.Y) * 10.0 / len));
    if (Polygon::pointInPolygon(ring, test))
        return IntPoint(-dir.X, -dir.Y);
    return dir;
}

Paths RaftName::make_char_polys(const name_ring_t& ring, double position, const name_char_t& ch,
                                float scale)
{
    Paths glyph = ch.polygons;
    AABB2i box;
    for (Path& path : glyph) {
        for (IntPoint& pt : path) {
            // Scaled and mirrored in x; see the placement below.
            pt.X = static_cast<ClipperLib::cInt>(-static_cast<float>(pt.X) * scale);
            pt.Y = static_cast<ClipperLib::cInt>(static_cast<float>(pt.Y) * scale);
            box.expand(pt.X, pt.Y);
        }
    }
    // A glyph without points, such as a blank, draws nothing; make_name_polys still moves on by
    // its advance.
    if (box.isEmpty())
        return {};
    const IntPoint p = ring_point(ring.path, position);
    const IntPoint dir = get_ring_pos_normal(ring.path, p, static_cast<float>(position), 1000000.0);
    const double nx = static_cast<double>(dir.X);
    const double ny = static_cast<double>(dir.Y);
    const double l = std::sqrt(nx * nx + ny * ny);
    if (l == 0)
        return {};
    const int64_t gx = (box.minX + box.maxX) / 2;
    const int64_t gy = (box.minY + box.maxY) / 2;
    // The glyph's up axis follows the direction, its x axis the direction
    // turned by -90 degrees: with the mirroring above, text on a
    // counter-clockwise ring reads along the walk with its tops outward.
    for (Path& path : glyph) {
        for (IntPoint& pt : path) {
            const double dx = static_cast<double>(pt.X - gx);
            const double dy = static_cast<double>(pt.Y - gy);
            // Rotates about the glyph's box centre and puts that centre on the ring point. For a
            // direction of (0, -l) this gives p.X - dx and p.Y - dy; as dx was mirrored before,
            // the glyph's own x grows towards +x, the way the walk goes on that edge.
            pt.X = p.X + static_cast<ClipperLib::cInt>((ny * dx + nx * dy) / l);
            pt.Y = p.Y + static_cast<ClipperLib::cInt>((ny * dy - nx * dx) / l);
        }
    }
    return glyph;
}

} // namespace qvslicer
