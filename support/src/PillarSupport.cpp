// PillarSupport: the entry operations and the tip stage.
#include "support/PillarSupport.h"

#include <cmath>
#include <unordered_map>

#include "support/ModelSliceData.h"
#include "support/Singleton.h"
#include "support/SupportCombination.h"
#include "support/SupportLink.h"
#include "support/SupportPolygonGrid.h"
#include "support/SupportUtils.h"

namespace support {

using ClipperLib::IntPoint;

PillarSupport::PillarSupport(ModelSliceData* sliceData) : m_sliceData(sliceData) {}

SupportPolygonGrid& PillarSupport::grid() const
{
    return *Singleton<SupportPolygonGrid>::instance();
}

// Sets the two counts the later stages measure with: m_topLayers is the larger of half a post and
// the tip length, m_baseLayers the base height, both in layers. It has to run before any stage,
// since landings, bases and the removal range are all placed by these counts.
void PillarSupport::setLayerCounts(const SupportParam& param)
{
    const SupportStructureParam& s = param.structureParam;
    m_topLayers = std::max(SupportUtils::mmToLayerCount(s.postSize * 0.5f, param.layerHeight),
                           SupportUtils::mmToLayerCount(SupportUtils::calcTipLength(s),
                                                        param.layerHeight));
    m_baseLayers = SupportUtils::mmToLayerCount(s.baseHeight, param.layerHeight);
}

void PillarSupport::report(int from, int to, float fraction) const
{
    SupportUtils::updateProgress(m_progressCallback, m_progressUser, from, to, fraction);
}

// Walks the points from the top down, so they must be in falling layer order, and interpolates on
// the first segment whose lower end lies below the layer. With points at layer 100, X 0 and layer
// 60, X 40000, layer 90 gives t = 0.25 and X 10000. A layer at or below the last point gets the
// first point's position; an empty list gives a default point.
IntPoint PillarSupport::positionAt(const std::vector<SupportPoint>& points, int layer)
{
    if (points.empty())
        return IntPoint();
    for (size_t k = 1; k < points.size(); ++k) {
        if (points[k].layer >= layer)
            continue;
        const SupportPoint& a = points[k - 1];
        const SupportPoint& b = points[k];
        // Two points on one layer: the earlier one (no division by zero).
        if (a.layer == b.layer)
            return a.pt;
        const float t = float(layer - a.layer) / float(b.layer - a.layer);
        return IntPoint(int32_t(float(a.pt.X) + float(b.pt.X - a.pt.X) * t),
                        int32_t(float(a.pt.Y) + float(b.pt.Y - a.pt.Y) * t));
    }
    return points.front().pt;
}

// The stages work on a copy, so the caller's paths stay as they are, and their order matters.
// Routing needs the tip point, trunks are combined before any column is closed by a base, removal
// reads the landing and base points added before it, and foot contacts go to the paths that
// survive.
int PillarSupport::generatePaths(Nodes& out, const std::vector<SupportPath>& paths,
                                 const SupportParam& param, ProgressCallback callback,
                                 void* context, int a, int b)
{
    m_progressCallback = callback;
    m_progressUser = context;
    m_dropUngrounded = true;
    setLayerCounts(param);
    const int p1 = SupportUtils::calcEndProcess(a, b, 0.05f);
    int p2, p3, p4;
    if (param.yConnection) {
        p2 = SupportUtils::calcEndProcess(a, b, 0.35f);
        p3 = SupportUtils::calcEndProcess(a, b, 0.8f);
        p4 = SupportUtils::calcEndProcess(a, b, 0.85f);
    } else {
        p2 = p3 = SupportUtils::calcEndProcess(a, b, 0.7f);
        p4 = SupportUtils::calcEndProcess(a, b, 0.8f);
    }
    std::vector<SupportPath> work(paths);
    makeSupportTop(work, param, a, p1);
    makeSupportPath(work, param, p1, p2);

    std::vector<SupportPath> legs;
    CombinationNodes legTargets, legSources;
    m_trunkLegs.clear();
    if (param.yConnection) {
        SupportCombination combination(m_sliceData, param);
        combination.combinateSupports(work, legs, 25.0f, legTargets, callback, context, p2, p3,
                                      &legSources);
    }
    makeSupportBase(work, param, p3, p4);
    removeAttachedSupport(work, param, p4, b);
    makeBaseContectPath(work, param);

    Nodes nodes;
    // A path cut down to one point is one that makeSupportPath gave up, so it gets no node.
    for (const SupportPath& path : work)
        if (path.points.size() > 1) {
            auto node = std::make_shared<PathNode>(path);
            node->setSupportStructureType(SupportStructureType::Pillar);
            nodes.push_back(node);
        }
    if (param.linkPosts && work.size() >= 2) {
        out.clear();
        SupportLink link;
        link.init(m_sliceData, param);
        link.linkSupports(nodes, out);
    } else {
        out = nodes;
    }

    // Trunk legs hang on the host routed from their target's path and carry
    // the trunk routed from their source's.
    std::unordered_map<int32_t, std::shared_ptr<PathNode>> byTarget; // the first of each id
    // Removal may have erased paths since the trunks were combined, so positions in the list can't
    // be used for the lookup. The targetId that makeSupportPath wrote travels with the path and is
    // not altered by erasing.
    for (const std::shared_ptr<PathNode>& n : out)
        byTarget.emplace(n->targetId, n);
    const auto routedFrom = [&](const std::shared_ptr<CombinationNode>& c) {
        const auto found = c ? byTarget.find(c->pathIndex) : byTarget.end();
        return found == byTarget.end() ? std::shared_ptr<PathNode>() : found->second;
    };
    Nodes kept;
    for (size_t i = 0; i < legs.size() && i < legTargets.size(); ++i) {
        const std::shared_ptr<PathNode> host = routedFrom(legTargets[i]);
        // The host's path may have been removed after the combination; its leg is then left out
        // instead of hanging on nothing.
        if (!host)
            continue;
        auto leg = std::make_shared<PathNode>(legs[i]);
        AdheringNode adhering;
        adhering.node = leg;
        adhering.point = SupportPoint{legTargets[i]->pos, legTargets[i]->curLayer};
        adhering.atEnd = true;
        host->addAdherings(adhering);
        kept.push_back(leg);
        // The leg is already attached to its host here. Without a source entry or a routed trunk
        // it just gets no record in m_trunkLegs.
        if (i < legSources.size())
            if (std::shared_ptr<PathNode> trunk = routedFrom(legSources[i]))
                m_trunkLegs.push_back({leg, trunk});
    }
    out.insert(out.end(), kept.begin(), kept.end());
    report(a, b, 1.0f);
    return 0;
}

// Runs no tip stage, so the paths must arrive with their tip point: a path of one point passes
// through routing unchanged and yields no node. Trunks are not combined either, and removal of
// pillars through the model is up to the caller.
int PillarSupport::generateDragPaths(Nodes& out, const std::vector<SupportPath>& paths,
                                     const SupportParam& param, bool removeAttached)
{
    m_dropUngrounded = false;
    setLayerCounts(param);
    std::vector<SupportPath> work(paths);
    makeSupportPath(work, param, 0, 0);
    makeSupportBase(work, param, 0, 0);
    if (removeAttached)
        removeAttachedSupport(work, param, 0, 0);
    makeBaseContectPath(work, param);
    Nodes nodes;
    for (const SupportPath& path : work)
        if (path.points.size() > 1) {
            auto node = std::make_shared<PathNode>(path);
            node->setSupportStructureType(SupportStructureType::Pillar);
            nodes.push_back(node);
        }
    if (param.linkPosts && work.size() >= 2) {
        out.clear();
        SupportLink link;
        link.init(m_sliceData, param);
        link.linkSupports(nodes, out);
    } else {
        out = nodes;
    }
    report(0, 0, 1.0f);
    return 0;
}

// Drops paths without points, with the contact on layer 0 or with a normal pointing upward, and
// gives the others a tip point along their normal. Indexes shift when paths are dropped, which
// does no harm as makeSupportPath numbers them afterwards.
void PillarSupport::makeSupportTop(std::vector<SupportPath>& paths, const SupportParam& param,
                                   int a, int b)
{
    if (paths.empty())
        return;
    const float lh = param.layerHeight;
    const float post = param.structureParam.postSize;
    std::vector<SupportPath> kept;
    kept.reserve(paths.size());
    const size_t n = paths.size();
    for (size_t i = 0; i < n; ++i) {
        SupportPath& path = paths[i];
        const bool keep = !path.points.empty() && path.points.front().layer > 0
            && path.normal.z <= 0.001f;
        if (keep) {
            qvmesh::Vector3& nrm = path.normal;
            const float c = -nrm.z;
            // The limit lies just above the cosine of 45 degrees, so normals more than about 44
            // degrees off straight down are replaced. A horizontal (1, 0, 0) becomes about (0.707,
            // 0, -0.707).
            if (c < 0.717f) {
                // Turned toward straight down until it makes 45 degrees with it.
                const float hx = nrm.x, hy = nrm.y;
                const float h = std::sqrt(hx * hx + hy * hy);
                if (h > 0.0f && std::isfinite(h)) {
                    const float s = std::sin(3.1415927f / 4.0f);
                    nrm = qvmesh::Vector3(hx / h * s, hy / h * s, -std::cos(3.1415927f / 4.0f));
                } else {
                    nrm = qvmesh::Vector3(0.0f, 0.0f, -1.0f); // no direction: a straight drop
                }
                const float len = std::sqrt(nrm.x * nrm.x + nrm.y * nrm.y + nrm.z * nrm.z);
                nrm = qvmesh::Vector3(nrm.x / len, nrm.y / len, nrm.z / len);
            }
            const float h = float(m_topLayers) * lh;
            float ox = nrm.x * h, oy = nrm.y * h;
            float l = h;
            const float off = std::sqrt(ox * ox + oy * oy);
            // The tip may lean sideways by one post size at most; beyond that the length along the
            // normal is shortened to match. With a post of 1 mm, h = 3 mm and a 45 degree normal,
            // the offset of 2.12 mm is cut to 1 mm and l becomes 1.41 mm, a drop of 1 mm or 20
            // layers of 0.05 mm.
            if (off > post) {
                ox = ox / off * post;
                oy = oy / off * post;
                l = post / std::sqrt(nrm.x * nrm.x + nrm.y * nrm.y);
            }
            const int d = int((-nrm.z * l) / lh + 0.5f);
            const SupportPoint& first = path.points.front();
            SupportPoint tip;
            tip.pt = IntPoint(first.pt.X + std::llround(double(ox) * 10000.0),
                              first.pt.Y + std::llround(double(oy) * 10000.0));
            // The tip spans at least three layers, unless the platform at layer 0 is nearer.
            tip.layer = std::max(0, path.points.back().layer - std::max(d, 3));
            path.points.push_back(tip);

            int layer = 0;
            IntPoint hit;
            if (isSupportTopIntersect(path.points, layer, hit)) {
                // Straight from the contact onto the model below.
                path.points.back() = SupportPoint{hit, layer};
                // Two points together with this flag are how makeSupportPath recognises a short
                // support that runs straight onto the model.
                path.bottomOnModel = true;
                path.linkable = false;
                path.bottomContactsWanted = false;
            }
            kept.push_back(std::move(path));
        }
        report(a, b, float(i + 1) / float(n));
    }
    paths.swap(kept);
    report(a, b, 1.0f);
}

// Takes a path of contact and tip point, and reports the first model cell met going down. Tips of
// 15 layers or fewer are not tested.
bool PillarSupport::isSupportTopIntersect(const std::vector<SupportPoint>& points, int& layer,
                                          IntPoint& point) const
{
    if (points.size() != 2)
        return false;
    const int first = points[0].layer, last = points[1].layer;
    if (first - last <= 15)
        return false;
    // Starts 40 percent of the way down, so that model cells around the contact itself don't count
    // as a hit. From layer 100 to 80 the walk covers 92 down to 81.
    for (int L = int(float(first) - 0.4f * float(first - last)); L > last; --L) {
        const IntPoint p = positionAt(points, L);
        if (grid().getGridVal(L, p) == SupportPolygonGrid::Model) {
            layer = L;
            point = p;
            return true;
        }
    }
    return false;
}

} // namespace support
