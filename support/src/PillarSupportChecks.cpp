// Checks and small operations on routed pillar paths outside the routing
// stages: the straight-path test of a support placed between two picks, and
// the leaning of paths that run into the model onto other paths.
#include <cstdio>

#include "support/ModelSliceData.h"
#include "support/PillarSupport.h"
#include "support/SupportCombination.h"
#include "support/SupportUtils.h"

namespace support {

// Tests the centre line alone, without the post's width, and stops at the first layer whose point
// is inside the model. Empty and one-point paths pass, as they have no layer between their ends.
bool PillarSupport::checkPath(const SupportPath& path) const
{
    const std::vector<SupportPoint>& pts = path.points;
    if (pts.empty())
        return true;
    int modelId = -1;
    std::size_t seg = 1;
    // Layers strictly between the two ends; touching the model there is fine.
    for (int i = pts.front().layer - 1; i > pts.back().layer; --i) {
        // Layer i has reached the lower end of the current segment or passed it, so the next one
        // takes over; with no next one the path is done.
        if (pts[seg].layer >= i + 1) {
            if (seg + 1 >= pts.size())
                return true;
            ++seg; // one segment per layer at most
        }
        const SupportPoint& a = pts[seg - 1];
        const SupportPoint& b = pts[seg];
        const ClipperLib::IntPoint p = SupportUtils::calcInterPoint(a.pt, a.layer, b.pt, b.layer, i);
        if (m_sliceData->isPointInPolygon(p, i, false, modelId))
            return false;
    }
    return true;
}

// Splits the paths into those that run into the model and those that don't, and lets the first
// kind lean on the second. Combined paths go to out, the rest stay in paths, with the free ones
// first. When nothing hits, paths keeps its order and content. The base layer count has to be set
// beforehand.
void PillarSupport::combAttachedSupports(std::vector<SupportPath>& out,
                                         std::vector<SupportPath>& paths,
                                         const SupportParam& param)
{
    out.clear();
    std::vector<SupportPath> attached, copies, free;
    const float grow = param.structureParam.postSize * 0.5f;
    for (SupportPath& path : paths) {
        const std::vector<SupportPoint>& pts = path.points;
        bool hits = false;
        if (!pts.empty()) {
            // The scan ends above the part that is meant to touch the model: with four or more
            // points that is the last segment, which would otherwise count as a hit.
            const int floor = pts.size() < 3 ? m_baseLayers
                : pts.size() == 3            ? pts.back().layer
                                             : pts[pts.size() - 2].layer;
            int modelId = -1;
            for (int o = pts.front().layer - 11; o > floor && !hits; o -= 2)
                hits = m_sliceData->isPointInPolygon(positionAt(pts, o), o, grow, modelId);
        }
        if (!hits) {
            free.push_back(path);
            continue;
        }
        // Copies and attached grow in step, so one index serves both below. The copy is taken
        // before the path is cut to its contact and tip.
        copies.push_back(path);
        if (path.points.size() == 4)
            path.points.resize(2);
        std::printf("\n");
        path.bottomOnModel = false;
        attached.push_back(path);
    }
    if (attached.empty())
        return;
    SupportCombination comb(m_sliceData, param);
    comb.combinateTargetSupports(attached, free, 45.0f, m_progressCallback, m_progressUser, 0, 100);
    paths = free;
    for (std::size_t i = 0; i < attached.size(); ++i) {
        // Fewer than three points means that no joint was added, so the untouched copy goes back.
        if (attached[i].points.size() < 3)
            paths.push_back(copies[i]);
        else
            out.push_back(attached[i]);
    }
}

ClipperLib::IntPoint PillarSupport::getIinterpolationPoint(const std::vector<SupportPoint>& points,
                                                           int layer)
{
    return positionAt(points, layer);
}

// Compacts each path in place by comparing with the last point kept, so just neighbours on the
// same spot and layer merge: A A B A becomes A B A.
void PillarSupport::removeRepeatPoint(std::vector<SupportPath>& paths)
{
    for (SupportPath& path : paths) {
        std::vector<SupportPoint>& pts = path.points;
        std::size_t kept = pts.empty() ? 0 : 1;
        for (std::size_t i = 1; i < pts.size(); ++i) {
            const SupportPoint& prev = pts[kept - 1];
            if (pts[i].pt == prev.pt && pts[i].layer == prev.layer)
                continue;
            pts[kept++] = pts[i];
        }
        pts.resize(kept);
    }
}

} // namespace support
