/*
 * Works out one typical area per hole by averaging its closed outlines over the layers. The
 * averaging starts at the layer where the total hole area drops sharply, or at entry 1 if there is
 * no such drop, which passes over the empty entry 0.
 */
#include "qvslicer/DieHoleArea.h"

#include <cmath>

#include "qvslicer/Polygon.h"

namespace qvslicer {

void DieHoleArea::get_die_hole_area(const std::vector<DieHoleLData>& entries, const die_hole_points_t& points,
                                    std::map<int, double>& areas) const
{
    areas.clear();
    std::map<int, std::pair<int, double>> sums; // hole -> (count, sum)
    const size_t first = static_cast<size_t>(get_area_step_layer(entries));
    for (size_t e = first; e < entries.size(); ++e) {
        for (const auto& [hole, poly] : entries[e].completeHoles) {
            if (!is_hole_good(poly, points))
                continue;
            auto& s = sums[hole];
            ++s.first;
            s.second += Polygon::area(poly);
        }
    }
    // A hole gets into the sums only together with its first outline, so the count is at least 1.
    for (const auto& [hole, s] : sums)
        areas[hole] = s.second / s.first;
}

float DieHoleArea::get_layer_area(const DieHoleLData& entry) const
{
    float sum = 0;
    for (const auto& hole : entry.completeHoles)
        sum += static_cast<float>(Polygon::area(hole.second));
    // Shared outlines count too, so that holes merging into one contour don't look like a loss of
    // area.
    for (const ClipperLib::Path& shared : entry.sharedHoles)
        sum += static_cast<float>(Polygon::area(shared));
    return sum;
}

// Looks for a drop over 100 times the mean change so far. With areas 1000, 1010, 1008, 100, 98 in
// entries 1 to 5, the changes 10 and 2 give g = 6 at entry 4; (100 - 1008) / 6 is about -151, so 4
// is returned.
int DieHoleArea::get_area_step_layer(const std::vector<DieHoleLData>& entries) const
{
    const size_t m = entries.size();
    if (m < 3)
        return 1;
    float a = get_layer_area(entries[2]);
    float c = std::fabs(a - get_layer_area(entries[1]));
    for (size_t i = 3; i < m; ++i) {
        float d = get_layer_area(entries[i]);
        // Layers without hole area are not tested for a drop, yet their change still enters the
        // mean.
        if (a != 0 && d != 0) {
            const float g = c / static_cast<float>(i - 2); // mean absolute change so far
            if ((d - a) / g < -100) {
                // A sudden drop: skip on while it keeps falling as steeply.
                while (i + 1 < m && (get_layer_area(entries[i + 1]) - d) / g <= -100) {
                    ++i;
                    d = get_layer_area(entries[i]);
                }
                return static_cast<int>(i);
            }
        }
        c += std::fabs(d - a);
        a = d;
    }
    return 1;
}

bool DieHoleArea::is_hole_good(const ClipperLib::Path& poly, const die_hole_points_t& points) const
{
    int inside = 0;
    for (const ClipperLib::IntPoint& p : points)
        if (Polygon::pointInPolygon(poly, p) && ++inside > 1)
            return false;
    return inside == 1;
}

} // namespace qvslicer
