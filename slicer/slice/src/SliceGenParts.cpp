/*
 * Turns the contours of one layer into the parts of a volume, one part for each group that
 * Polygon::split returns. When dimension compensation is on, outer contours and holes are first
 * moved by separate amounts, and the result is split again because an offset can change which
 * contours belong together. The offsets, precision and area limit are fields set by initVals, so
 * it has to run before genParts.
 */
#include "qvslicer/SliceGenParts.h"

#include "qvslicer/Polygon.h"
#include "qvslicer/SlicerConfig.h"

namespace qvslicer {

void SliceGenParts::initVals(const slicer_config_t& config)
{
    m_enabled = config.dimension.enable;
    // The configured offsets change the size (both sides); each contour
    // moves by half of it.
    m_innerHalfOfs = static_cast<int32_t>(config.dimension.innerOfs * 1000.0f) / 2;
    // Cut to a whole number before halving: 0.125 gives 125, then 62. A setting of 1 after scaling
    // halves to 0 and counts as no offset.
    m_outerHalfOfs = static_cast<int32_t>(config.dimension.outerOfs * 1000.0f) / 2;
    m_precision = static_cast<int32_t>(1000.0f * config.precision);
    // Half the square of the precision: 0.25 gives 250, then 31250. The product is taken in 64
    // bits because it could overflow 32.
    m_tinyArea = static_cast<uint32_t>(static_cast<int64_t>(m_precision) * m_precision / 2);
}

void SliceGenParts::genParts(const ClipperLib::Paths& contours, volume_data_t& volume) const
{
    std::vector<ClipperLib::Paths> groups;
    if (m_enabled && (m_innerHalfOfs != 0 || m_outerHalfOfs != 0))
        groups = Polygon::split(offsetPolygons(contours));
    else
        groups = Polygon::split(contours);
    volume.parts.reserve(volume.parts.size() + groups.size());
    for (ClipperLib::Paths& group : groups) {
        part_data_t part;
        part.flags = 0;
        // The group is moved out, so groups holds nothing useful after this loop.
        part.polygons[PART_POLYGON_OUTLINE] = std::move(group);
        volume.parts.push_back(std::move(part));
    }
}

ClipperLib::Paths SliceGenParts::offsetPolygons(const ClipperLib::Paths& contours) const
{
    if (m_innerHalfOfs + m_outerHalfOfs == 0) {
        // Equal and opposite: one offset of the whole set moves the holes by
        // exactly what the outer contours move.
        ClipperLib::Paths merged = Polygon::union_(contours);
        // With inner -50 and outer 50, growing the set by 50 also narrows its holes by 50, which
        // is what the inner value asks for.
        ClipperLib::Paths out = Polygon::offsetOptimized(merged, m_outerHalfOfs, m_precision);
        Polygon::removeTinyPolygon(out, static_cast<int>(m_tinyArea));
        return out;
    }
    std::vector<ClipperLib::Paths> inner;
    std::vector<ClipperLib::Paths> outer;
    splitInnerOuter(contours, inner, outer);
    ClipperLib::Paths out;
    offsetParts(inner, outer, out);
    return out;
}

void SliceGenParts::splitInnerOuter(const ClipperLib::Paths& contours, std::vector<ClipperLib::Paths>& inner,
                                    std::vector<ClipperLib::Paths>& outer) const
{
    const std::vector<ClipperLib::Paths> groups = Polygon::split(contours);
    // Both lists get one entry per group, even an empty one, so index i means the same group in
    // each; offsetParts relies on this pairing.
    inner.assign(groups.size(), {});
    outer.assign(groups.size(), {});
    for (size_t i = 0; i < groups.size(); ++i) {
        for (const ClipperLib::Path& path : groups[i]) {
            // A zero area counts as an outer contour.
            if (Polygon::area(path) >= 0) {
                outer[i].push_back(path);
            } else {
                // Holes turned counter-clockwise, so a positive inner
                // offset widens them.
                inner[i].emplace_back(path.rbegin(), path.rend());
            }
        }
    }
}

void SliceGenParts::offsetParts(std::vector<ClipperLib::Paths>& inner, std::vector<ClipperLib::Paths>& outer,
                                ClipperLib::Paths& out) const
{
    // A zero offset leaves the holes as they are, but they are still subtracted below.
    if (m_innerHalfOfs != 0)
        for (ClipperLib::Paths& holes : inner)
            if (!holes.empty())
                holes = Polygon::offsetOptimized(holes, m_innerHalfOfs, m_precision);
    if (m_outerHalfOfs != 0)
        for (ClipperLib::Paths& shell : outer)
            shell = Polygon::offsetOptimized(shell, m_outerHalfOfs, m_precision);
    out.clear();
    for (size_t i = 0; i < outer.size(); ++i) {
        if (i < inner.size() && !inner[i].empty()) {
            // Holes are cut only from the shell of their own group. This also drops any piece of a
            // widened hole that reaches past the shell.
            outer[i] = Polygon::difference(outer[i], inner[i]);
            Polygon::optimizePolygons(outer[i], m_precision);
            Polygon::removeTinyPolygon(outer[i], static_cast<int>(m_tinyArea));
        }
        out.insert(out.end(), outer[i].begin(), outer[i].end());
    }
}

} // namespace qvslicer
