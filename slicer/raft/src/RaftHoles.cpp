/*
 * Cuts platform holes out of the raft outline one by one, leaving the raft closed where a model
 * part needs it. make_holes turns a hole into a polygon with make_hole_path, asks
 * is_intersect_layer about the first model layer, and subtracts the polygon when the answer is
 * false.
 */
#include "qvslicer/RaftHoles.h"

#include <cmath>

#include "qvslicer/BoostGeo.h"
#include "RaftMath.h"

namespace qvslicer {

namespace {

const Paths* outline_of(const part_data_t& part)
{
    const auto it = part.polygons.find(PART_POLYGON_OUTLINE);
    return it == part.polygons.end() ? nullptr : &it->second;
}

} // namespace

// The limit keeps the casts below defined: 2.0e6 mm is 2.0e9 micrometres, under the 32-bit maximum
// of about 2.147e9. A hole at x = 10, y = 0 with r = 2 starts at vertex (12000, 0).
Path RaftHoles::make_hole_path(float x, float y, float r)
{
    // Values from the command line: a hole whose circle does not fit the
    // 32-bit micrometre range is no hole at all. The bound is on centre plus
    // radius, the largest coordinate a vertex can reach.
    constexpr double kLimit = 2.0e6; // mm, far beyond any platform
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r)
        || std::fabs(static_cast<double>(x)) + std::fabs(static_cast<double>(r)) > kLimit
        || std::fabs(static_cast<double>(y)) + std::fabs(static_cast<double>(r)) > kLimit)
        return {};
    Path path;
    path.reserve(32);
    for (int i = 0; i < 32; ++i) {
        const double angle = i * 11.25 * raftmath::kPiD / 180.0;
        const int32_t px = static_cast<int32_t>((std::cos(angle) * r + x) * 1000.0);
        const int32_t py = static_cast<int32_t>((std::sin(angle) * r + y) * 1000.0);
        path.emplace_back(px, py);
    }
    return path;
}

Paths RaftHoles::make_hole_polys(const std::vector<opt_plat_hole_t>& holes)
{
    Paths out;
    for (const opt_plat_hole_t& h : holes) {
        Path p = make_hole_path(h.x, h.y, h.r);
        if (!p.empty())
            out.push_back(std::move(p));
    }
    return out;
}

// The order of volumes decides. If a make-hole part covering the hole comes before a model part
// that meets it, the answer is false and the hole is cut; with the model part first it is true and
// the raft stays closed. A make-hole part that covers the hole just partly decides nothing.
bool RaftHoles::is_intersect_layer(const Path& hole, const layer_data_t& layer)
{
    const Paths holePoly{hole};
    for (const volume_data_t& volume : layer.volumes) {
        for (const part_data_t& part : volume.parts) {
            const Paths* outline = outline_of(part);
            if (!outline || outline->empty())
                continue;
            if (volume.type == VOLUME_TYPE_MAKE_HOLE) {
                if (BoostGeo::is_covered_by_poly(holePoly, *outline))
                    return false;
            } else if (BoostGeo::is_intersect_poly_poly(holePoly, *outline)) {
                return true;
            }
        }
    }
    return false;
}

void RaftHoles::make_holes(Paths& outline, const layer_data_t& layer,
                           const std::vector<opt_plat_hole_t>& holes)
{
    for (const opt_plat_hole_t& h : holes) {
        const Path path = make_hole_path(h.x, h.y, h.r);
        if (path.empty())
            continue;
        if (!is_intersect_layer(path, layer))
            outline = Polygon::difference(outline, Paths{path});
    }
}

} // namespace qvslicer
