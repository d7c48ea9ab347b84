// Supports placed and dragged by hand, on the layers and grid that
// prepareForSupport left.
#include <cmath>
#include <cstdio>

#include "SupportGeneratorImpl.h"
#include "qvmesh/base/Maths.h"
#include "support/ModelSliceData.h"
#include "support/PillarSupport.h"
#include "support/Singleton.h"
#include "support/SupportLink.h"
#include "support/SupportUtils.h"

namespace support {

namespace {

using qvmesh::Vector3;

// Guards the roads by hand, which need sliced layers to route or test a path. The caller passes
// the line to print, because the wording differs between roads.
bool layersPrepared(const char* refusal)
{
    if (Singleton<ModelSliceData>::instance()->layerCount() > 0)
        return true;
    std::printf("%s", refusal);
    return false;
}

// Heights are compared as layer numbers, so two points at different Z within one layer count as
// the same if their X and Y match exactly.
bool samePoint(const SupportPoint& a, const SupportPoint& b)
{
    return a.pt == b.pt && a.layer == b.layer;
}

// The finishing steps shared by the placement and the drag roads.
class Finish {
public:
    Finish(const SupportParam& param, ModelSliceData* slices)
        : m_param(param), m_slices(slices), m_guard(m_nodes)
    {
        // The given supports can be tied into the same link cycles as the new nodes, so the guard
        // has to cover both lists.
        m_guard.watch(m_given);
    }

    // The path planner fills this list directly. Its first entry is the support being placed or
    // dragged, and adjustEnds and link rely on that.
    PathNodes& nodes() { return m_nodes; }

    // F1. The first placement raises the tip one layer into the model and
    // sinks a foot on the model one layer. A drag feeds in the support's own
    // points, already placed: there the tip is kept as given and the foot
    // sinks only when routing gave it a new landing, so that repeated drags
    // do not drive the support into the model.
    void adjustEnds(bool placement, const SupportPoint* givenLast)
    {
        if (m_nodes.empty())
            return;
        std::vector<SupportPoint>& pts = m_nodes.front()->points;
        if (pts.empty())
            return;
        if (placement)
            pts.front().layer += 1;
        // A foot on layer 12 that equals givenLast stays there; with another landing, or a null
        // givenLast, it sinks to 11. A foot on layer 0 stays on the platform.
        const bool newLanding = placement || !givenLast || !samePoint(pts.back(), *givenLast);
        if (newLanding && pts.back().layer > 0)
            pts.back().layer -= 1;
    }

    // F2. Links of the first node to the given supports (and to extra nodes
    // entered after them in the index map); the rods go right after it.
    void link(const std::vector<SupportData>& given, const PathNodes& extra)
    {
        // This refills m_given and numbers the supports from 0 in the caller's order, so the extra
        // nodes can only be appended afterwards.
        SupportGeneratorImpl::convertSupportDataToPathNode(given, m_param.layerHeight, m_given,
                                                           m_indices);
        // With three given supports the first extra node gets index 3, so indices continue across
        // the two lists without overlap.
        for (std::size_t i = 0; i < extra.size(); ++i) {
            m_given.push_back(extra[i]);
            m_indices[extra[i]] = static_cast<int32_t>(given.size() + i);
        }
        SupportLink linker;
        linker.init(m_slices, m_param);
        PathNodes rods;
        // The node list must not be empty here; the callers return early when routing has produced
        // nothing.
        linker.linkSupports(m_given, m_nodes.front(), rods);
        m_nodes.insert(m_nodes.begin() + 1, rods.begin(), rods.end());
    }

    // F3 and F4.
    SupportStructures convert(bool adjust, bool withAdhering)
    {
        SupportStructures result;
        SupportGeneratorImpl::NodeStructures structures;
        const SupportMesh& meshes = *Singleton<SupportMesh>::instance();
        // All nodes are converted before the connections are set, so that the map is complete when
        // links between them are looked up.
        for (const auto& node : m_nodes) {
            // A layer number marks the lower edge of its layer, since heights were truncated; half
            // a layer of offset puts the points mid-layer again.
            SupportStructurePtr s = SupportGeneratorImpl::convertNodeToStructrue(
                meshes, node, m_param, m_param.layerHeight * 0.5f, adjust);
            result.push_back(s);
            structures[node] = s;
        }
        SupportGeneratorImpl::setSupportStructConnects(structures, m_indices);
        if (withAdhering)
            SupportGeneratorImpl::setSupportStructAdhering(structures);
        return result;
    }

private:
    // Held by reference, so the caller's parameters must outlive this object.
    const SupportParam& m_param;
    ModelSliceData* m_slices;
    PathNodes m_nodes;
    // Possible partners for links. They are not part of the result unless they also stand in
    // m_nodes, as supports standing on a dragged one do.
    PathNodes m_given;
    // Filled by link alone, so it stays empty when linking is skipped.
    SupportGeneratorImpl::NodeIndices m_indices;
    // Every node graph of these roads holds link cycles: released on every way out.
    NodeGraphGuard m_guard;
};

Vector3 unitFromTo(const Vector3& a, const Vector3& b)
{
    return (b - a).normalised();
}

} // namespace

// Each point is compared with the last one kept, not with its dropped neighbour. Of the heights 0,
// 0.0008 and 0.0016 the second goes and the third stays, being 0.0016 from the first. An empty
// list or a single point is left as it is.
void SupportGeneratorImpl::removeRepeatPoints(std::vector<qvmesh::Vector3>& points)
{
    std::size_t i = 1;
    while (i < points.size()) {
        const Vector3& p = points[i - 1];
        const Vector3& q = points[i];
        if (std::fabs(q.x - p.x) <= 0.001f && std::fabs(q.y - p.y) <= 0.001f
            && std::fabs(q.z - p.z) <= 0.001f)
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void SupportGeneratorImpl::removeRepeatPoints(SupportData& data)
{
    removeRepeatPoints(data.points);
}

// The node list is replaced, whereas the index map only gains entries, so a caller that wants
// fresh numbering has to pass an empty map.
void SupportGeneratorImpl::convertSupportDataToPathNode(const std::vector<SupportData>& supports,
                                                        float layerHeight, PathNodes& nodes,
                                                        NodeIndices& indices)
{
    nodes.clear();
    nodes.resize(supports.size());
    for (std::size_t i = 0; i < supports.size(); ++i) {
        const SupportData& d = supports[i];
        auto node = std::make_shared<PathNode>();
        node->modId = 0;
        node->hasTip = d.hasTip;
        node->bottomOnModel = d.bottomOnModel;
        node->scale = d.scale;
        node->linkable = d.linkable;
        for (const Vector3& p : d.points)
            node->points.push_back(convertVector3ToPoint(p, layerHeight));
        nodes[i] = node;
        indices[node] = static_cast<int32_t>(i);
    }
}

SupportStructures SupportGeneratorImpl::generateSinglePillarSupport_1(
    const ModelInfo&, const std::vector<SupportData>& existing, const qvmesh::Vector3& point,
    const qvmesh::Vector3& normal, const SupportParam& param, bool adjustEnds)
{
    // The test comes before the check for layers, so a point at the platform is turned down
    // without a printed line.
    if (point.z - 0.01f < -0.001f) // below 0.009 mm
        return {};
    if (!layersPrepared("call beginSupport first!"))
        return {};
    ModelSliceData* slices = Singleton<ModelSliceData>::instance();
    SupportPath path;
    path.points.push_back(convertVector3ToPoint(point, param.layerHeight));
    path.normal = normal;
    // The slices are optimised again for the parameters of this call, which may differ from those
    // used at preparation. It must happen before the planner reads them.
    slices->optimizeData(param, nullptr, nullptr, 0, 100);

    // Made before routing, so that the guard releases the nodes on the early return below as well.
    Finish finish(param, slices);
    PillarSupport(slices).generatePaths(finish.nodes(), {path}, param, nullptr, nullptr, 0, 100);
    if (finish.nodes().empty())
        return {};
    // The ends are shifted before linking, so the rods are laid out against the final points.
    finish.adjustEnds(true, nullptr);
    if (!existing.empty() && param.linkPosts)
        finish.link(existing, {});
    // The adjustEnds argument steers the conversion only; the one-layer shift of the ends above is
    // done either way.
    return finish.convert(adjustEnds, true);
}

// Builds a support between two chosen points without routing. The ends are ordered by height, a
// bend is worked out for each tip, and the stretch between the bends is tested against the layers
// before the mesh is made.
SupportStructurePtr SupportGeneratorImpl::generateSinglePillarSupport_2(
    const ModelInfo&, const qvmesh::Vector3& first, const qvmesh::Vector3& firstNormal,
    const qvmesh::Vector3& second, const qvmesh::Vector3& secondNormal, bool upperOnModel,
    bool lowerOnModel, const SupportParam& param)
{
    if (!layersPrepared("call beginSupport first!"))
        return {};
    // From here on T is the upper end and B the lower one, each with its own normal, whichever was
    // picked first.
    const bool firstUp = first.z >= second.z;
    const Vector3 T = firstUp ? first : second;
    const Vector3 nT = firstUp ? firstNormal : secondNormal;
    const Vector3 B = firstUp ? second : first;
    const Vector3 nB = firstUp ? secondNormal : firstNormal;
    const float H = T.z - B.z;
    const float h = std::sqrt((T.x - B.x) * (T.x - B.x) + (T.y - B.y) * (T.y - B.y));
    const float len = (B - T).length();
    // The unit vector points from top to bottom, so -u.z is the cosine of the lean from the
    // vertical.
    const Vector3 u = len > 0.0f ? (B - T) / len : Vector3::zero;
    // 45 degrees from the vertical and more is refused (two equal points too).
    const float cos45 = std::cos(45.0f * qvmesh::Math::deg2Rad);
    // A run of 3 across and 4 down gives 0.8, which is above 0.707 and passes; 5 across and 5 down
    // gives 0.707 and is refused.
    if (-u.z - cos45 <= 0.001f)
        return {};

    const SupportStructureParam& s = param.structureParam;
    const float tip = SupportUtils::calcTipLength(s);
    const float post = s.postSize;
    // A tip may run sideways at most one post diameter.
    auto tipLength = [&](const Vector3& n) {
        // With post 1, tip 2 and a horizontal part of the normal of 0.8, the reach would be 1.6,
        // so the length is cut to 1 / 0.8 = 1.25, whose reach is 1. The division is not by zero,
        // as a vertical normal has no reach and fails the test.
        if ((tip * n.x) * (tip * n.x) + (tip * n.y) * (tip * n.y) > post * post)
            return post / std::sqrt(n.x * n.x + n.y * n.y);
        return tip;
    };
    const float tT = upperOnModel ? tipLength(nT) : 0.0f;
    // A foot within 0.001 mm of the platform gets no tip, even when it is marked as standing on
    // the model.
    const bool bottomTip = B.z > 0.001f && lowerOnModel;
    const float tB = bottomTip ? tipLength(nB) : 0.0f;
    const float cT = upperOnModel ? post : 0.0f;
    const float cB = bottomTip ? post : 0.0f;

    float dTx = nT.x, dTy = nT.y, dBx = nB.x, dBy = nB.y;
    float L = tT, M = tB;
    const float tan45 = std::tan(45.0f * qvmesh::Math::deg2Rad);
    // At 45 degrees the run h needs as much height as its own length. That height must fit after
    // setting aside one post diameter per tip, and again after the tip lengths. With H 10, h 7,
    // post 1 and two tips of 2, 7 fits into 8 but not into 6, so the tips lean.
    if (h / tan45 > H - cT - cB || h / tan45 > H - tT - tB) {
        // No room for a straight drop: both tips lean along the segment.
        dTx = u.x;
        dTy = u.y;
        dBx = -u.x;
        dBy = -u.y;
        // This is the height left over once the 45-degree run is taken off, 3 in the example
        // above. If next to nothing is left, the tip lengths chosen earlier stay and only the
        // directions change.
        const float O = H - h / tan45;
        if (O > 0.001f) {
            if (upperOnModel && lowerOnModel) {
                L = O * 0.5f;
                M = 0.0f;
            } else if (upperOnModel) {
                L = O;
                M = 0.0f;
            } else if (lowerOnModel) {
                L = 0.0f;
                M = O;
            } else {
                L = M = 0.0f;
            }
        }
    }
    // A lies below the top and C above the bottom. A length of 0.001 or less puts the bend on the
    // end point itself.
    const Vector3 A = L > 0.001f ? Vector3(T.x + dTx * L, T.y + dTy * L, T.z - L) : T;
    const Vector3 C = M > 0.001f ? Vector3(B.x + dBx * M, B.y + dBy * M, B.z + M) : B;
    std::vector<Vector3> points{T};
    // Bends that coincide with their ends are left out, so the path has two to four points, from
    // top to bottom, without a stretch of zero length.
    if (A != T)
        points.push_back(A);
    if (C != B)
        points.push_back(C);
    points.push_back(B);

    ModelSliceData* slices = Singleton<ModelSliceData>::instance();
    SupportPath path;
    // Only the stretch from A to C is tested; the tips are left out because they run up to the
    // model surface.
    path.points = {convertVector3ToPoint(A, param.layerHeight),
                   convertVector3ToPoint(C, param.layerHeight)};
    slices->optimizeData(param, nullptr, nullptr, 0, 100);
    if (!PillarSupport(slices).checkPath(path))
        return {};

    auto structure = std::make_shared<SupportStructure>();
    structure->type = SupportStructureType::Pillar;
    structure->data.hasTip = upperOnModel;
    structure->data.bottomOnModel = lowerOnModel;
    structure->data.points = points;
    structure->data.scale = 1.0f;
    // The pieces are built straight from the millimetre points, without going through layers, so
    // the chosen ends keep their exact heights.
    structure->meshes =
        getTreeMeshInfo(*Singleton<SupportMesh>::instance(), structure->data, s, u);
    return structure;
}

SupportStructures SupportGeneratorImpl::generateForDragPillarSupport(
    qvmesh::Vector2& position, const ModelInfo&, const SupportData& dragged,
    const std::vector<SupportData>& others, const std::vector<AdheringSupportData>& adherings,
    const SupportParam& param, bool route)
{
    if (!layersPrepared("call beginSupport first!"))
        return {};
    // The top and the point below it are both read further down, so a support with fewer points
    // cannot be dragged.
    if (dragged.points.size() < 2)
        return {};
    const float lh = param.layerHeight;
    const ClipperLib::IntPoint xy(std::llround(double(position.x) * 10000.0),
                                  std::llround(double(position.y) * 10000.0));
    SupportPath path;
    SupportPoint top = convertVector3ToPoint(dragged.points[0], lh);
    SupportPoint post = convertVector3ToPoint(dragged.points[1], lh);
    // The post takes the new X and Y but keeps its layer, while the top contact stays where it
    // was. Any further points of the old support are dropped.
    post.pt = xy;
    path.points = {top, post};
    // The direction comes from the points before the move, so it keeps the tip's old lean.
    path.normal = unitFromTo(dragged.points[0], dragged.points[1]);

    ModelSliceData* slices = Singleton<ModelSliceData>::instance();
    slices->optimizeData(param, nullptr, nullptr, 0, 100);
    Finish finish(param, slices);
    PillarSupport(slices).generateDragPaths(finish.nodes(), {path}, param, route);
    if (finish.nodes().empty())
        return {};
    // The bottom below the post is routed anew.
    finish.adjustEnds(false, nullptr);

    // Supports standing on the dragged one follow its post, not routed.
    PathNodes standing;
    for (const AdheringSupportData& a : adherings) {
        if (a.data.points.size() < 2)
            continue;
        SupportPath p;
        p.hasTip = a.data.hasTip;
        p.bottomOnModel = a.data.bottomOnModel;
        p.scale = a.data.scale;
        for (const Vector3& v : a.data.points)
            p.points.push_back(convertVector3ToPoint(v, lh));
        // The end that touches the dragged post moves with it in X and Y and keeps its layer; the
        // other points stay. This has to precede building the node, which starts from this path.
        SupportPoint& meet = a.atEnd ? p.points.back() : p.points.front();
        meet.pt = xy;
        auto node = std::make_shared<PathNode>(p);
        node->setSupportStructureType(SupportStructureType::PillarOnSupport);
        AdheringNode entry;
        entry.node = node;
        entry.point = meet;
        entry.atEnd = a.atEnd;
        // The standing support is entered on the dragged node and also kept in the local list,
        // which puts it in the result and offers it as a link partner.
        finish.nodes().front()->addAdherings(entry);
        standing.push_back(node);
    }
    PathNodes& nodes = finish.nodes();
    // This comes before linking, which inserts its rods at the same place; the standing supports
    // then follow the rods.
    nodes.insert(nodes.begin() + 1, standing.begin(), standing.end());
    if (param.linkPosts && (!others.empty() || !standing.empty()))
        finish.link(others, standing);
    // Only the connection pass: the adhering entries carry (0, 0, 0).
    return finish.convert(false, false);
}

SupportStructures SupportGeneratorImpl::generateForDragSupportSphere(
    qvmesh::Vector3& point, int pointIndex, const ModelInfo&, const SupportData& dragged,
    const std::vector<SupportData>& others, const SupportParam& param, bool route)
{
    if (!layersPrepared("layers is empty!"))
        return {};
    const int n = static_cast<int>(dragged.points.size());
    // The first and last points are the contacts and cannot be moved here; with four points, only
    // indices 1 and 2 pass.
    if (!(n > 2 && pointIndex > 0 && pointIndex < n - 1))
        return {};
    const float lh = param.layerHeight;
    auto layerOf = [lh](float z) { return static_cast<int>(z / lh); };
    // A joint keeps at least five layers to each neighbour or does not move.
    int b = layerOf(point.z);
    // With neighbours on layers 40 and 20 the joint may lie on 25 to 35; a request for 36 falls
    // back to its old layer instead of being cut to 35.
    if (b > layerOf(dragged.points[pointIndex - 1].z) - 5
        || b < layerOf(dragged.points[pointIndex + 1].z) + 5)
        b = layerOf(dragged.points[pointIndex].z);
    SupportPath path;
    for (const Vector3& v : dragged.points)
        path.points.push_back(convertVector3ToPoint(v, lh));
    // Only the height of the joint changes; its X and Y stay as they were in the dragged support.
    path.points[pointIndex].layer = b;
    path.normal = unitFromTo(dragged.points[0], dragged.points[1]);
    // Copied before routing, so that the foot can be compared with where it stood before this
    // drag.
    const SupportPoint givenLast = path.points.back();

    ModelSliceData* slices = Singleton<ModelSliceData>::instance();
    slices->optimizeData(param, nullptr, nullptr, 0, 100);
    Finish finish(param, slices);
    PillarSupport(slices).generateDragPaths(finish.nodes(), {path}, param, route);
    if (finish.nodes().empty())
        return {};
    finish.adjustEnds(false, &givenLast);
    if (!others.empty() && param.linkPosts)
        finish.link(others, {});
    // The ends are passed on unadjusted because these points were placed earlier, but the adhering
    // pass runs here, unlike in the pillar drag.
    return finish.convert(false, true);
}

} // namespace support
