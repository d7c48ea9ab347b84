/*
 * Carries supports that already exist into a new run, so that overhangs close to them are not
 * supported twice. Existing points are first dropped down through their model to the surface they
 * stand under. Each layer then turns its points into circles, records them on the part as
 * supportedPolys and cuts the axis lines of overhangs below with a cone that narrows layer by
 * layer. The radii come from initVals, so it has to run before procOldSupPolys.
 */
#include "support/SupportProcOld.h"

#include <cmath>
#include <set>

#include "support/BoostGeo.h"

namespace support {

namespace {

// Rounds millimetres to integer units of 1/10000 mm, so a 0.05 mm layer becomes 500.
int64_t units(float mm)
{
    return std::llround(double(mm) * 10000.0);
}

} // namespace

void SupportProcOld::initVals(const SupportParam& param, int tol, int edge)
{
    tolerance = tol;
    minEdge = edge;
    const float s = float(units(param.space));
    // Dividing by the standard tip size makes the radius scale with each support's own tip. With a
    // space of 5 mm and a tip of 0.5 mm this is 90000 per mm of tip, and radiusBase is 4500.
    radiusPerTip = int32_t(s / param.structureParam.tipSize * 0.9f);
    radiusBase = int32_t(s * 0.09f);
    layerStep = int32_t(units(param.layerHeight));
}

void SupportProcOld::setProgressCallback(ProgressCallback callback, void* user, int from, int to)
{
    progressCallback = callback;
    progressUser = user;
    progressStart = from;
    progressSpan = to - from;
}

void SupportProcOld::preProcOldSupPoints(const support_part_garph_t& graph,
                                         const std::vector<ExistingSupport>& entries,
                                         const std::vector<int32_t>& modelIds,
                                         std::vector<KeptOldSupport>& kept) const
{
    // The two lists run in parallel by index; entries beyond the shorter one are ignored. A point
    // that lies in no part of its own model on its layer is dropped.
    for (size_t i = 0; i < entries.size() && i < modelIds.size(); ++i) {
        const SupportPoint& p = entries[i].first;
        // A point above the sliced scene or below the platform has no layer.
        if (p.layer < 0 || size_t(p.layer) >= graph.layers.size())
            continue;
        for (const part_graph_node_t& part : graph.layers[size_t(p.layer)]) {
            if (part.modelId != modelIds[i] || !Polygon::isPointInPolygons(part.polys, p.pt))
                continue;
            KeptOldSupport k{p, entries[i].second, modelIds[i]};
            // Down through the solid to the surface below the point.
            const part_graph_node_t* current = &part;
            // Follows the first contact containing the point, one part at a time, until none does.
            // A point on layer 40 above solid reaching down to layer 12 ends with layer 12, its X
            // and Y unchanged.
            for (bool moved = true; moved;) {
                moved = false;
                for (const part_intersection_t& c : current->lowers)
                    if (Polygon::isPointInPolygons(c.polys, p.pt)) {
                        current = c.lower;
                        k.point.layer = current->layer;
                        moved = true;
                        break;
                    }
            }
            kept.push_back(k);
        }
    }
}

void SupportProcOld::procOldSupPolys(support_part_garph_t& graph,
                                     const std::vector<KeptOldSupport>& kept)
{
    const size_t n = graph.layers.size();
    // Also keeps the n - 1 in the progress division above zero.
    if (n < 2)
        return;
    for (size_t i = 1; i < n; ++i) {
        if (!kept.empty()) {
            for (part_graph_node_t& part : graph.layers[i]) {
                Paths circles;
                for (const KeptOldSupport& k : kept)
                    if (k.modelId == part.modelId && k.point.layer == int(i)
                        && Polygon::isPointInPolygons(part.polys, k.point.pt))
                        circles.push_back(makeSupPolys(k.point, k.tipSize));
                if (circles.empty())
                    continue;
                Paths united;
                Polygon::union_(circles, united);
                // The circles were drawn larger by radiusBase; shrinking after the union leaves
                // neighbours that nearly touch joined. A lone 0.5 mm tip goes from 49500 back to
                // 45000, which is 0.9 of the 5 mm space.
                Polygon::offset(united, -radiusBase, part.supportedPolys);
                for (part_intersection_t& c : part.lowers)
                    excludeOvercloseOverhang(*c.lower, part.supportedPolys);
            }
        }
        if (progressCallback)
            progressCallback(int(progressStart + uint64_t(progressSpan) * uint64_t(i) / uint64_t(n - 1)),
                             progressUser);
    }
}

Path SupportProcOld::makeSupPolys(const SupportPoint& p, float tipSize) const
{
    const float r = float(radiusPerTip) * tipSize + float(radiusBase);
    Path ring;
    ring.reserve(16);
    // Sixteen corners, 22.5 degrees apart, lie on the radius; the first is not repeated at the
    // end.
    for (int k = 0; k < 16; ++k) {
        const float a = float(k) * 6.2831855f / 16.0f;
        ring.emplace_back(ClipperLib::cInt(std::roundf(std::cos(a) * r) + float(p.pt.X)),
                          ClipperLib::cInt(std::roundf(std::sin(a) * r) + float(p.pt.Y)));
    }
    return ring;
}

// Calls itself with the shrunken outline, so each level down loses another layerStep. A radius of
// 45000 with a step of 500 is used up after about 90 layers, which ends the descent.
void SupportProcOld::excludeOvercloseOverhang(part_graph_node_t& part, const Paths& circles) const
{
    // A cone below the old support that narrows by one layer height per layer.
    Paths shrunk;
    Polygon::offset(circles, -layerStep, shrunk);
    Polygon::optimizePolygons(shrunk, tolerance, minEdge, 179.9f);
    if (shrunk.empty())
        return;
    // Several old supports give several circles: each is its own polygon.
    std::vector<Paths> pieces;
    Polygon::split(shrunk, pieces);
    for (part_overhang_t& o : part.overhangs) {
        for (const Paths& piece : pieces) {
            Paths left;
            BoostGeo::diffLinestrsPolys(o.axisLines, piece, left);
            // Each piece must cut what the previous one left, so the result replaces the lines
            // before the next pass.
            o.axisLines.swap(left);
        }
        Polygon::removeInvalidPath(o.axisLines, 2);
    }
    std::set<const part_graph_node_t*> handled;
    for (part_intersection_t& c : part.lowers) {
        // Several contacts can lead to the same lower part; without the set its whole subtree
        // would be walked again for each of them.
        if (c.lower->modelId != part.modelId || !handled.insert(c.lower).second)
            continue;
        excludeOvercloseOverhang(*c.lower, shrunk);
    }
}

} // namespace support
