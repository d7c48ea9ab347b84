/*
 * Braces neighbouring support pillars with slanted rods. A pillar's point list runs from the top
 * down to its foot, and each pillar that can be linked gets a node with a position, a free height
 * and its links. Pairs in reach have their usable layer ranges matched and their rod ends laid out
 * in a zig-zag, and rods that would cut the model are left out; the links are then thinned and
 * emptied rods swept out. init must run first, since it sets the distances and layer counts used
 * here. Distances are in 1/10000 units, heights in layers.
 */
#include "support/SupportLink.h"

#include <algorithm>
#include <cmath>

#include "support/ModelSliceData.h"
#include "support/Singleton.h"
#include "support/SupportUtils.h"

namespace support {

namespace {

constexpr double kPi = 3.14159265358979323846;

double distance(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b)
{
    // Subtracting before converting keeps large coordinates exact; only the difference becomes a
    // double.
    const double dx = double(b.X - a.X);
    const double dy = double(b.Y - a.Y);
    return std::sqrt(dx * dx + dy * dy);
}

// Angle in radians between the directions from o to a and from o to b.
double angleBetween(const ClipperLib::IntPoint& o, const ClipperLib::IntPoint& a,
                    const ClipperLib::IntPoint& b)
{
    const double ax = double(a.X - o.X), ay = double(a.Y - o.Y);
    const double bx = double(b.X - o.X), by = double(b.Y - o.Y);
    const double la = std::sqrt(ax * ax + ay * ay), lb = std::sqrt(bx * bx + by * by);
    // With a point on top of o there is no direction. Returning 0 makes the two links look
    // aligned, so removeLappedLinks treats them as lapped.
    if (la <= 0.0 || lb <= 0.0)
        return 0.0;
    // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp.
    return std::acos(std::clamp((ax * bx + ay * by) / (la * lb), -1.0, 1.0));
}

int roundToInt(double v)
{
    return static_cast<int>(std::round(v));
}

SupportPoint makePoint(const ClipperLib::IntPoint& pt, int layer)
{
    SupportPoint p;
    p.pt = pt;
    p.layer = layer;
    return p;
}

// The first points of linkable pillars are set aside while linking (their
// pillar begins one point later) and put back on every way out.
class FirstPointsAside {
public:
    // Pillars that are not linkable stay whole. For the others the indexes shift: points[1], which
    // the linking code reads, is then the original third point.
    void take(const std::shared_ptr<PathNode>& pillar)
    {
        if (!pillar || !pillar->linkable || pillar->points.empty())
            return;
        m_saved.emplace_back(pillar.get(), pillar->points.front());
        pillar->points.erase(pillar->points.begin());
    }
    // Covers the early return in the single-pillar linkSupports, which would otherwise leave the
    // pillars shortened.
    ~FirstPointsAside() { restore(); }
    void restore()
    {
        for (auto& [node, point] : m_saved)
            node->points.insert(node->points.begin(), point);
        // Clearing makes a second call harmless: the destructor also runs after an explicit
        // restore and must not insert the points twice.
        m_saved.clear();
    }

private:
    // Raw pointers, so the caller's shared pointers must outlive this object.
    std::vector<std::pair<PathNode*, SupportPoint>> m_saved;
};

} // namespace

// Turns sizes into 1/10000 units and layer counts; the layer height is a divisor and must not be
// zero. With a post of 1.0, a spacing of 5.0 and layers of 0.25, links span 12500 to 75000 units
// in the first pass and up to 175000 in the second, a rod rises at least 12 layers, and pillars
// with fewer than 20 free layers count as short.
void SupportLink::init(ModelSliceData* sliceData, const SupportParam& param)
{
    const float post = param.structureParam.postSize;
    const float base = param.structureParam.baseHeight;
    const float h = param.layerHeight;
    m_exteriorSupport = param.exteriorSupport;
    m_postSize = static_cast<float>(std::round(double(post) * 10000.0));
    m_minLinkDistance = static_cast<float>(std::round(double(post) * 1.25 * 10000.0));
    m_shortLinkDistance = static_cast<float>(std::round(1.5 * double(param.space) * 10000.0));
    m_maxLinkDistance = static_cast<float>(std::round(3.5 * double(param.space) * 10000.0));
    m_halfSpace = static_cast<float>(std::round(0.5 * double(param.space) * 10000.0));
    // Divisor of the distance terms in the link scores. At a spacing of 5.0 it is max(25000, 75000
    // - 25000) = 50000.
    m_spaceTolerance = std::max(m_halfSpace, m_shortLinkDistance - m_halfSpace);
    m_layerHeightUnits = roundToInt(double(h) * 10000.0);
    // Quotients of sizes by the layer height are single precision, as
    // elsewhere in the engine.
    m_baseLayers = static_cast<int32_t>(std::max(post, base) / h);
    m_postLayers = SupportUtils::mmToLayerCount(post, h);
    m_minRiseLayers = static_cast<int32_t>(3.0f * post / h);
    m_minHeightLayers = static_cast<int32_t>(5.0f * post / h);
    // 45 degrees in radians, so a rod climbs as far as it spans sideways unless the minimum rise
    // is larger.
    m_braceAngle = 0.7853982f;
    m_sliceData = sliceData;
}

// With exterior support on, only pillars whose last point is on layer 0 take part; those ending
// higher up stay unlinked.
bool SupportLink::takesPart(const PathNode& pillar) const
{
    // pos reads the second point: shorter pillars (existing supports from a
    // file) take no part.
    return pillar.points.size() >= 2 && pillar.scale >= 1.0f
        && (!m_exteriorSupport || pillar.points.back().layer == 0);
}

// The height by which links are judged later. If the foot is above layer 0 and on the model, it
// runs from the second point to the one before the foot. If it is above layer 0 otherwise, the
// minimum rise is deducted: second point 60, foot 10 and rise 12 give 38. A foot on layer 0 gives
// the second point's layer.
int32_t SupportLink::freeHeight(const PathNode& pillar) const
{
    const auto& pts = pillar.points;
    const int32_t last = pts.back().layer;
    const int32_t second = pts[1].layer;
    if (last > 0) {
        if (pillar.bottomOnModel)
            return second - pts[pts.size() - 2].layer;
        return second - last - m_minRiseLayers;
    }
    return second;
}

// The layer range in which rod ends may sit, kept some layers below the second point and above the
// foot. On a short pillar low can exceed high; getZSection deals with such ranges.
void SupportLink::section(const PathNode& pillar, int& low, int& high) const
{
    const auto& pts = pillar.points;
    high = pts[1].layer - m_postLayers;
    if (pillar.bottomOnModel && pts.back().layer > 0)
        low = m_postLayers + pts[pts.size() - 2].layer;
    else
        low = pts.back().layer + m_baseLayers;
}

// Returns null for a missing pillar or one with fewer than two points left, and callers test for
// that. The position is the point makeLinks measures from, so nodes must be built while the first
// points are set aside.
std::shared_ptr<SupportNode> SupportLink::newSupportNode(
    const std::shared_ptr<PathNode>& pillar) const
{
    if (!pillar || pillar->points.size() < 2)
        return nullptr;
    auto node = std::make_shared<SupportNode>();
    node->pos = pillar->points[1].pt;
    node->height = freeHeight(*pillar);
    node->reduced = false;
    return node;
}

// Links a whole set at once and appends the rods, then the pillars, to output. The nodes run
// parallel to pillars by index, and links refer to them by raw pointer, so they must live until
// reduceLinks is done.
void SupportLink::linkSupports(PathNodes& pillars, PathNodes& output)
{
    FirstPointsAside aside;
    for (const auto& p : pillars)
        aside.take(p);

    std::vector<std::shared_ptr<SupportNode>> nodes;
    nodes.reserve(pillars.size());
    for (const auto& p : pillars)
        nodes.push_back(newSupportNode(p));
    std::vector<char> part(pillars.size());
    // The node is tested first because takesPart dereferences the pillar and reads its points.
    for (std::size_t i = 0; i < pillars.size(); ++i)
        part[i] = nodes[i] && takesPart(*pillars[i]);

    PathNodes rods;
    // First pass: every pair within the short reach.
    for (std::size_t i = 0; i < pillars.size(); ++i) {
        for (std::size_t j = i + 1; j < pillars.size(); ++j) {
            if (part[i] && part[j])
                makeLinks(pillars[i], pillars[j], rods, *nodes[i], *nodes[j], m_shortLinkDistance);
        }
    }
    // Second pass: pillars still alone reach farther.
    for (std::size_t i = 0; i < pillars.size(); ++i) {
        // Tested once, before the inner loop, so a lone pillar may gain several links here. A
        // pillar reached by an earlier one is no longer alone, which keeps a pair from being
        // linked twice.
        if (!part[i] || !nodes[i]->links.empty())
            continue;
        for (std::size_t j = 0; j < pillars.size(); ++j) {
            if (j != i && part[j])
                makeLinks(pillars[i], pillars[j], rods, *nodes[i], *nodes[j], m_maxLinkDistance);
        }
    }
    reduceLinks(nodes, rods);
    // Not before the linking is over: makeLinks and getPoint read the pillars by their shortened
    // indexes.
    aside.restore();
    output.insert(output.end(), rods.begin(), rods.end());
    output.insert(output.end(), pillars.begin(), pillars.end());
}

// Links one new pillar to the existing ones and keeps a single link. Only rods are appended to
// output, not the pillar. Unlike the batch call, it uses the long reach at once and has
// canMakeLinks look for pillars in between.
void SupportLink::linkSupports(const PathNodes& existing, const std::shared_ptr<PathNode>& pillar,
                               PathNodes& output)
{
    FirstPointsAside aside;
    for (const auto& p : existing)
        aside.take(p);
    aside.take(pillar);

    std::vector<std::shared_ptr<SupportNode>> nodes;
    nodes.reserve(existing.size());
    for (const auto& p : existing)
        nodes.push_back(newSupportNode(p));
    const std::shared_ptr<SupportNode> node = newSupportNode(pillar);
    if (!node)
        return;

    PathNodes rods;
    for (std::size_t e = 0; e < existing.size(); ++e) {
        if (nodes[e] && canMakeLinks(existing, pillar, static_cast<int>(e)))
            makeLinks(existing[e], pillar, rods, *nodes[e], *node, m_maxLinkDistance);
    }
    // Keep only the link with the most rods per distance.
    int best = -1;
    double bestValue = 0.0;
    for (std::size_t i = 0; i < node->links.size(); ++i) {
        const SupportLinkInfo& link = node->links[i];
        // Four rods over 100000 units score 0.00004 and lose to three over 60000 with 0.00005. The
        // tiny addend keeps the divisor above zero, and on a tie the earlier link stays.
        const double value = double(link.braces.size())
            / (distance(link.dst->pos, node->pos) + 0.000001);
        if (best < 0 || value > bestValue) {
            best = static_cast<int>(i);
            bestValue = value;
        }
    }
    for (std::size_t i = 0; i < node->links.size(); ++i) {
        if (static_cast<int>(i) == best)
            continue;
        // Empty points mark the rod for eraseRemovedDstNodes. The link entries need no tidying, as
        // the nodes end with this call.
        for (const auto& rod : node->links[i].braces)
            rod->points.clear();
    }
    eraseRemovedDstNodes(rods);
    aside.restore();
    output.insert(output.end(), rods.begin(), rods.end());
}

// Both pillars need two remaining points and a scale of at least 1, their distance must lie in the
// link range, and no other existing pillar may stand between them. Positions come from points[1],
// so the first points must be set aside already.
bool SupportLink::canMakeLinks(const PathNodes& existing, const std::shared_ptr<PathNode>& pillar,
                               int index) const
{
    if (index < 0 || std::size_t(index) >= existing.size() || !existing[index] || !pillar)
        return false;
    const PathNode& e = *existing[index];
    if (e.points.size() < 2 || pillar->points.size() < 2)
        return false;
    if (m_exteriorSupport && e.points.back().layer != 0)
        return false;
    if (e.scale < 1.0f || pillar->scale < 1.0f)
        return false;
    const ClipperLib::IntPoint& a = e.points[1].pt;
    const ClipperLib::IntPoint& b = pillar->points[1].pt;
    const double d = distance(a, b);
    if (d < m_minLinkDistance || d > m_maxLinkDistance)
        return false;
    // Another pillar standing in the way.
    const double ux = double(b.X - a.X) / d, uy = double(b.Y - a.Y) / d;
    for (std::size_t i = 0; i < existing.size(); ++i) {
        if (int(i) == index || !existing[i] || existing[i]->points.size() < 2)
            continue;
        const ClipperLib::IntPoint& o = existing[i]->points[1].pt;
        const double ox = double(o.X - a.X), oy = double(o.Y - a.Y);
        // The other pillar's position measured along the line from a to b. Outside 0 to d it lies
        // before a or beyond b and blocks nothing.
        const double along = ox * ux + oy * uy;
        if (along <= 0.0 || along >= d)
            continue;
        // The cross product with a unit vector is the sideways distance from the line. With a post
        // size of 10000, a pillar closer than 7500 blocks the link.
        if (std::fabs(ox * uy - oy * ux) < 0.75 * double(m_postSize))
            return false;
    }
    return true;
}

// Leaves output and both nodes as they were when the pair is out of reach, the heights do not
// match or no rod end fits. Both pillars must have at least two points, which the callers check.
void SupportLink::makeLinks(const std::shared_ptr<PathNode>& a, const std::shared_ptr<PathNode>& b,
                            PathNodes& output, SupportNode& nodeA, SupportNode& nodeB,
                            float maxDistance)
{
    const float d = static_cast<float>(distance(a->points[1].pt, b->points[1].pt));
    if (d < m_minLinkDistance || d > maxDistance || m_layerHeightUnits <= 0)
        return;
    // At 45 degrees a span of 75000 units with layers of 2500 units gives 30 layers, which wins
    // over a minimum of 12.
    const int rise = std::max(
        m_minRiseLayers,
        static_cast<int>(std::lround(d * std::tan(m_braceAngle) / float(m_layerHeightUnits))));
    // A rise of 0 layers (a post thinner than a third of a layer) has no step.
    if (rise <= 0)
        return;
    int aLow, aHigh, bLow, bHigh;
    if (!getZSection(a, b, rise, aLow, aHigh, bLow, bHigh))
        return;
    std::vector<int> zA, zB;
    // The shorter section is laid out first, because its levels limit how many the other pillar
    // gets. On equal lengths a goes first.
    if (bHigh - bLow < aHigh - aLow)
        layoutNodeZ(bLow, bHigh, aLow, aHigh, rise, zB, zA);
    else
        layoutNodeZ(aLow, aHigh, bLow, bHigh, rise, zA, zB);
    if (zA.empty() || zB.empty())
        return;
    linkNodeZList(a, b, zA, zB, output, nodeA, nodeB);
}

// Trims the ranges so that neither extends more than one rise past the other, where no rod could
// end. With rise 20, a at 10..100 and b at 40..60, a becomes 20..80. Fails when the ranges are
// more than a rise apart or when neither spans more than one layer.
bool SupportLink::getZSection(const std::shared_ptr<PathNode>& a,
                              const std::shared_ptr<PathNode>& b, int rise, int& aLow, int& aHigh,
                              int& bLow, int& bHigh) const
{
    section(*a, aLow, aHigh);
    section(*b, bLow, bHigh);
    if (aLow > bHigh + rise || (aLow >= aHigh && bLow >= bHigh) || aHigh < bLow - rise)
        return false;
    if (aLow < bLow - rise)
        aLow = bLow - rise;
    else if (bLow < aLow - rise)
        bLow = aLow - rise;
    if (aHigh > bHigh + rise)
        aHigh = bHigh + rise;
    else if (bHigh > aHigh + rise)
        bHigh = aHigh + rise;
    return true;
}

// Picks the level on the first pillar when it gets a single rod end. With sections 20..40 and
// 20..80 and r = 30 only upward fits: the aim is (20 + 40 - 10 + 50) / 4 = 25, so the rod runs
// from 25 to 55.
int SupportLink::getBestZ1(int lo1, int hi1, int lo2, int hi2, int r) const
{
    // Upward: the other end r layers higher; downward: r layers lower. Each
    // aims at the middle of both sections.
    const int upLo = std::max(lo1, lo2 - r), upHi = std::min(hi1, hi2 - r);
    const int dnLo = std::max(lo1, lo2 + r), dnHi = std::min(hi1, hi2 + r);
    const bool up = upLo <= upHi;
    const bool down = dnLo <= dnHi;
    const int m1 = (lo1 + hi1 + (lo2 - r) + (hi2 - r)) / 4;
    const int m2 = (lo1 + hi1 + (lo2 + r) + (hi2 + r)) / 4;
    // std::clamp requires low <= high, so it is called only for a direction that has a range.
    const int zUp = up ? std::clamp(m1, upLo, upHi) : 0;
    const int zDown = down ? std::clamp(m2, dnLo, dnHi) : 0;
    // If both directions fit, the one whose level was moved less from its aim wins; a tie goes
    // downward.
    if (up && (!down || std::abs(zUp - m1) < std::abs(zDown - m2)))
        return zUp;
    if (down)
        return zDown;
    // Neither direction fits. The middle is only a fallback, which layoutNodeZ still checks
    // against the second range.
    return (hi1 + lo1) / 2;
}

// Levels on one pillar lie 2r apart and those on the other are offset by r, which makes the rods
// zig-zag. Sections 10..100 and 10..110 with r = 20 give levels 15, 55, 95 and 35, 75, and so the
// rods 15-35, 35-55, 55-75 and 75-95.
void SupportLink::layoutNodeZ(int lo1, int hi1, int lo2, int hi2, int r, std::vector<int>& z1,
                              std::vector<int>& z2) const
{
    const int s = 2 * r;
    if (s <= 0)
        return;
    if (hi1 - lo1 > s) {
        // Half the remainder goes below the first level to centre the row: 90 % 40 = 10, so it
        // starts 5 above lo1.
        for (int z = lo1 + ((hi1 - lo1) % s) / 2; z <= hi1; z += s)
            z1.push_back(z);
    } else {
        z1.push_back(getBestZ1(lo1, hi1, lo2, hi2, r));
    }
    const int z0 = z1.front();
    int start;
    // Prefers a start below the first level, then one above it. If neither fits, z2 stays empty
    // and makeLinks drops the pair.
    if (z0 - r >= lo2)
        start = z0 - r;
    else if (z0 + r <= hi2)
        start = z0 + r;
    else
        return;
    for (int z = start; z <= hi2 && z2.size() < z1.size(); z += s)
        z2.push_back(z);
}

// Joins level i of the two pillars, then level i of the upper one to level i + 1 of the lower one,
// so neighbouring rods share an end. Both lists must be non-empty. A rod refused by linkNodeZ just
// leaves a gap.
void SupportLink::linkNodeZList(const std::shared_ptr<PathNode>& a,
                                const std::shared_ptr<PathNode>& b, const std::vector<int>& zA,
                                const std::vector<int>& zB, PathNodes& output, SupportNode& nodeA,
                                SupportNode& nodeB)
{
    SupportLinkInfo toB{&nodeB, {}};
    SupportLinkInfo toA{&nodeA, {}};
    // The zig-zag starts from the pillar whose first rod end is lower.
    const bool aLower = zA[0] < zB[0];
    const std::shared_ptr<PathNode>& p = aLower ? a : b;
    const std::shared_ptr<PathNode>& q = aLower ? b : a;
    const std::vector<int>& zp = aLower ? zA : zB;
    const std::vector<int>& zq = aLower ? zB : zA;
    // linkP is the entry stored in p's own node, so it points at q's node, and linkQ the reverse.
    SupportLinkInfo& linkP = aLower ? toB : toA;
    SupportLinkInfo& linkQ = aLower ? toA : toB;
    for (std::size_t i = 0; i < zp.size() && i < zq.size(); ++i) {
        linkNodeZ(q, p, zq[i], zp[i], output, linkQ, linkP);
        if (i + 1 < zp.size())
            linkNodeZ(p, q, zp[i + 1], zq[i], output, linkP, linkQ);
        if (i + 1 >= zp.size() || i + 1 >= zq.size())
            break;
    }
    // Both nodes get their entry or neither does; eraseLink looks for the matching one on the
    // other side. A pair whose rods all hit the model stays unlinked.
    if (!toB.braces.empty()) {
        nodeA.links.push_back(toB);
        nodeB.links.push_back(toA);
    }
}

// The same rod object goes into output and both links, so clearing its points through one link
// marks it everywhere. Its points run from top to bottom, as in a pillar.
void SupportLink::linkNodeZ(const std::shared_ptr<PathNode>& upper,
                            const std::shared_ptr<PathNode>& lower, int zUpper, int zLower,
                            PathNodes& output, SupportLinkInfo& upperLink,
                            SupportLinkInfo& lowerLink)
{
    const ClipperLib::IntPoint pU = getPoint(upper, zUpper);
    const ClipperLib::IntPoint pL = getPoint(lower, zLower);
    // Tested before anything is connected, so a refused rod leaves no trace in the pillars.
    if (isIntersectModel(pU, zUpper, pL, zLower))
        return;
    auto rod = std::make_shared<PathNode>();
    rod->points = {makePoint(pU, zUpper), makePoint(pL, zLower)};
    rod->normal = qvmesh::Vector3(0.0f, 0.0f, -1.0f);
    rod->hasTip = false;
    rod->bottomOnModel = false;
    rod->modId = upper->modId;
    rod->setSupportStructureType(SupportStructureType::Link);
    rod->addConnection(upper);
    rod->addConnection(lower);
    upper->addConnection(rod);
    lower->addConnection(rod);
    output.push_back(rod);
    upperLink.braces.push_back(rod);
    lowerLink.braces.push_back(rod);
}

// Finds the pillar's XY at a layer: walks down to the first point at or below it and interpolates
// from the point above. At the foot or lower it is the foot's XY.
ClipperLib::IntPoint SupportLink::getPoint(const std::shared_ptr<PathNode>& pillar,
                                           int layer) const
{
    const auto& pts = pillar->points;
    if (pts.back().layer >= layer)
        return pts.back().pt;
    std::size_t i = 1;
    while (i + 1 < pts.size() && pts[i].layer > layer)
        ++i;
    const SupportPoint& prev = pts[i - 1];
    const SupportPoint& cur = pts[i];
    // There is no height difference to interpolate over, so the earlier point is taken.
    if (prev.layer == cur.layer)
        return prev.pt;
    return SupportUtils::calcInterPoint(prev.pt, prev.layer, cur.pt, cur.layer, layer);
}

// Samples the rod once per layer, both ends included, against the slice of that layer, and stops
// at the first hit. A rod from layer 15 to 35 takes at most 21 tests. If init was given no slice
// data, the shared instance is used.
bool SupportLink::isIntersectModel(const ClipperLib::IntPoint& p1, int z1,
                                   const ClipperLib::IntPoint& p2, int z2) const
{
    const ModelSliceData* slices = m_sliceData ? m_sliceData : Singleton<ModelSliceData>::instance();
    const bool firstLower = z1 <= z2;
    const ClipperLib::IntPoint& lo = firstLower ? p1 : p2;
    const ClipperLib::IntPoint& hi = firstLower ? p2 : p1;
    const int zLo = firstLower ? z1 : z2;
    const int span = (firstLower ? z2 : z1) - zLo;
    int modelId = -1;
    for (int k = 0; k <= span; ++k) {
        // A level rod has span 0 and takes one sample; the test avoids a division by zero.
        const float f = span > 0 ? static_cast<float>(k) / static_cast<float>(span) : 0.0f;
        const ClipperLib::IntPoint p(
            lo.X + static_cast<ClipperLib::cInt>(static_cast<float>(hi.X - lo.X) * f),
            lo.Y + static_cast<ClipperLib::cInt>(static_cast<float>(hi.Y - lo.Y) * f));
        ++m_pointTests;
        if (slices->isPointInPolygon(p, zLo + k, true, modelId))
            return true;
    }
    return false;
}

void SupportLink::dropRemovedLinks(SupportNode& node)
{
    node.links.erase(std::remove_if(node.links.begin(), node.links.end(),
                                    [](const SupportLinkInfo& l) { return l.dst == nullptr; }),
                     node.links.end());
}

// Removes a link on both sides. The neighbour's entry goes at once, but the node's own is only
// marked by a null dst, so indexes held by a loop over node.links stay valid. Callers finish with
// dropRemovedLinks.
void SupportLink::eraseLink(SupportNode& node, int index)
{
    SupportLinkInfo& link = node.links[index];
    if (link.dst) {
        auto& other = link.dst->links;
        const auto it = std::find_if(other.begin(), other.end(),
                                     [&](const SupportLinkInfo& l) { return l.dst == &node; });
        if (it != other.end())
            other.erase(it);
    }
    // A rod is removed by emptying its point list.
    for (const auto& rod : link.braces)
        rod->points.clear();
    link.dst = nullptr;
}

// Of two links leaving in nearly the same direction the longer one goes; on equal lengths it is
// the earlier.
void SupportLink::removeLappedLinks(SupportNode& node)
{
    auto& links = node.links;
    for (std::size_t i = 0; i < links.size(); ++i) {
        // The loop also ends once link i itself has been erased, as its dst is null from then on.
        for (std::size_t j = i + 1; j < links.size() && links[i].dst; ++j) {
            if (!links[j].dst)
                continue;
            const ClipperLib::IntPoint& a = links[i].dst->pos;
            const ClipperLib::IntPoint& b = links[j].dst->pos;
            // A cosine above 0.995 means the links are less than about 5.7 degrees apart.
            if (std::cos(angleBetween(node.pos, a, b)) <= 0.995)
                continue;
            const double la = distance(node.pos, a), lb = distance(node.pos, b);
            eraseLink(node, static_cast<int>(lb > la ? j : i));
        }
    }
    dropRemovedLinks(node);
}

// Scores keeping links i and j together. Five terms of at most 1 each favour a wide angle, lengths
// near half the spacing and many rods; scaled, they reach at most 1000000. Both links must still
// have a dst.
int SupportLink::calcLinkPairVal(const SupportNode& node, int i, int j) const
{
    const SupportNode& pi = *node.links[i].dst;
    const SupportNode& pj = *node.links[j].dst;
    const double la = distance(node.pos, pi.pos), lb = distance(node.pos, pj.pos);
    const double theta = angleBetween(node.pos, pi.pos, pj.pos);
    const double ni = double(node.links[i].braces.size()), nj = double(node.links[j].braces.size());
    // With half spacing 25000 and tolerance 50000, a link of 50000 units gets 1 - 0.5 = 0.5. Four
    // rods give sqrt(0.4), about 0.63, and from ten rods on that term stays at 1.
    const double base = std::pow(theta / kPi, 0.75)
        + (1.0 - std::fabs(double(m_halfSpace) - la) / double(m_spaceTolerance))
        + (1.0 - std::fabs(double(m_halfSpace) - lb) / double(m_spaceTolerance))
        + std::sqrt(std::min(1.0, 0.1 * ni)) + std::sqrt(std::min(1.0, 0.1 * nj));
    int value = static_cast<int>(base * 1000000.0 / 5.0);
    for (const SupportNode* p : {&pi, &pj}) {
        // Tall neighbours with few links outweigh the geometry: one whose only link is this one
        // adds 11000000, one with two links 10000000.
        if (p->links.size() <= 2 && p->height > m_minHeightLayers)
            value += 10000000 + (2 - static_cast<int>(p->links.size())) * 1000000;
    }
    return value;
}

// Scores link k as a third beside i and j. It gains from equal, wide angles to both and a length
// near half the spacing. The sum is at most 3, so the scaled value fits an int.
int SupportLink::calcLinkPair3Val(const SupportNode& node, int i, int j, int k) const
{
    const ClipperLib::IntPoint& a = node.links[i].dst->pos;
    const ClipperLib::IntPoint& b = node.links[j].dst->pos;
    const ClipperLib::IntPoint& c = node.links[k].dst->pos;
    const double alpha = angleBetween(node.pos, a, c);
    const double beta = angleBetween(node.pos, b, c);
    const double lc = distance(node.pos, c);
    const double v = (1.0 - std::fabs(alpha - beta) / kPi)
        + (1.0 - std::fabs(double(m_halfSpace) - lc) / double(m_spaceTolerance))
        + (alpha + beta) / (2.0 * kPi);
    return static_cast<int>(v * 100000000.0);
}

// Only a neighbour that has no other link qualifies as the third, which keeps it from being left
// alone. Returns -1 if there is none.
int SupportLink::findHighValLink(const SupportNode& node, int i, int j) const
{
    int best = -1;
    int bestValue = 0;
    for (int k = 0; k < static_cast<int>(node.links.size()); ++k) {
        if (k == i || k == j || !node.links[k].dst || node.links[k].dst->links.size() >= 2)
            continue;
        const int value = calcLinkPair3Val(node, i, j, k);
        if (best < 0 || value > bestValue) {
            best = k;
            bestValue = value;
        }
    }
    return best;
}

// Cuts a node down to its best pair plus at most one third link. No entry may have a null dst on
// entry, because the scoring dereferences it.
void SupportLink::reduceNodeLinks(SupportNode& node)
{
    const int n = static_cast<int>(node.links.size());
    if (n <= 2)
        return;
    int bi = 0, bj = 1;
    int bestValue = calcLinkPairVal(node, 0, 1);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const int value = calcLinkPairVal(node, i, j);
            if (value > bestValue) {
                bestValue = value;
                bi = i;
                bj = j;
            }
        }
    }
    const int bk = findHighValLink(node, bi, bj);
    // bk may be -1, which matches no index and so protects no third link.
    for (int k = 0; k < n; ++k) {
        if (k != bi && k != bj && k != bk)
            eraseLink(node, k);
    }
    dropRemovedLinks(node);
}

// Only short nodes start an erasure here; taller ones return at once but can lose an entry when a
// short neighbour erases the shared link. Links between two short nodes go.
void SupportLink::removeUnnecessaryLinks(SupportNode& node)
{
    if (node.height >= m_minHeightLayers)
        return;
    for (std::size_t i = 0; i < node.links.size(); ++i) {
        SupportNode* p = node.links[i].dst;
        if (!p)
            continue;
        if (p->height < m_minHeightLayers) {
            eraseLink(node, static_cast<int>(i));
            continue;
        }
        // The tall neighbour would be left alone without its single link, so that one stays.
        if (p->links.size() < 2)
            continue;
        // P keeps its link to the nearer of its short neighbours.
        const SupportNode* farthest = nullptr;
        double farDistance = -1.0;
        for (const SupportLinkInfo& l : p->links) {
            if (!l.dst || l.dst->height >= m_minHeightLayers)
                continue;
            const double d = distance(p->pos, l.dst->pos);
            if (d > farDistance) {
                farDistance = d;
                farthest = l.dst;
            }
        }
        // A node that is the tall neighbour's only short one counts as the farthest and loses the
        // link too.
        if (farthest == &node)
            eraseLink(node, static_cast<int>(i));
    }
    dropRemovedLinks(node);
}

void SupportLink::eraseRemovedDstNodes(PathNodes& output)
{
    output.erase(std::remove_if(output.begin(), output.end(),
                                [](const std::shared_ptr<PathNode>& n) {
                                    // The type test limits the sweep to rods; a pillar with an
                                    // empty point list would stay.
                                    return n && n->points.empty()
                                        && n->supportStructureType() == SupportStructureType::Link;
                                }),
                 output.end());
}

// The order matters: lapped links go first so that they do not count in the scores, then crowded
// nodes are cut and short ones thinned, and only then are the emptied rods swept from output.
void SupportLink::reduceLinks(std::vector<std::shared_ptr<SupportNode>>& nodes,
                              PathNodes& output)
{
    for (const auto& n : nodes) {
        if (n)
            removeLappedLinks(*n);
    }
    for (;;) {
        SupportNode* next = nullptr;
        for (const auto& n : nodes) {
            // Picks the node with the fewest links above two. Sizes are read afresh each round,
            // because cutting one node also shortens its neighbours' lists. The reduced flag makes
            // the loop end.
            if (n && !n->reduced && n->links.size() >= 3
                && (!next || n->links.size() < next->links.size()))
                next = n.get();
        }
        if (!next)
            break;
        reduceNodeLinks(*next);
        next->reduced = true;
    }
    for (const auto& n : nodes) {
        if (n)
            removeUnnecessaryLinks(*n);
    }
    eraseRemovedDstNodes(output);
}

} // namespace support
