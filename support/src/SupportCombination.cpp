/*
 * Shortens support pillars by joining them: a pillar is cut off at a joint, and two slanted legs
 * carry it down to neighbours on opposite sides. combinateSupports turns paths into nodes, sorts
 * them from the highest top down, lets each node look for a leg pair, then hands out the legs,
 * filtered first if exteriorSupport is set. The nodes are shared state: curLayer, bottomLayer,
 * jointLevel and onModel change as joints are made, so later nodes see the effect of earlier ones.
 * combinateTargetSupports is a simpler route that ties a path to its nearest reachable target by
 * one extra point.
 */
#include "support/SupportCombination.h"

#include <algorithm>
#include <cmath>

#include "qvmesh/base/Maths.h"
#include "qvmesh/base/QVAssert.h"
#include "support/Singleton.h"
#include "support/SupportPolygonGrid.h"
#include "support/SupportUtils.h"

namespace support {

namespace {

// Cell values of the occupancy grid that a leg may not cross.
constexpr int kInsideModel = 4;
constexpr int kClearance = 1;
constexpr int kModelOutline = 130;

// Squares in double, so large coordinate differences do not overflow the integer type. Working
// with squares also spares callers the root for pairs that are too far apart.
double squaredDistance(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b)
{
    const double dx = double(b.X - a.X);
    const double dy = double(b.Y - a.Y);
    return dx * dx + dy * dy;
}

SupportPoint makePoint(const ClipperLib::IntPoint& pt, int32_t layer)
{
    SupportPoint p;
    p.pt = pt;
    p.layer = layer;
    return p;
}

} // namespace

// Orders nodes from the highest top down. Strict comparison keeps this a valid ordering, with
// equal layers counting as ties.
bool nodeSortFunc(const std::shared_ptr<CombinationNode>& a,
                  const std::shared_ptr<CombinationNode>& b)
{
    return a->topLayer > b->topLayer;
}

SupportCombination::SupportCombination(ModelSliceData* sliceData, const SupportParam& param)
    : m_sliceData(sliceData)
{
    setSupportParam(param);
}

// Recomputes the limits derived from the parameters together with them, so a change of settings
// must go through here or the distance limits go stale.
void SupportCombination::setSupportParam(const SupportParam& param)
{
    m_param = param;
    // Longest horizontal reach of a leg, in 1/10000 mm: a space of 5 mm with a merge factor of 2
    // gives 100000, which is 10 mm.
    m_maxDistance = static_cast<float>(
        std::round(double(param.space) * double(param.trunkMergeFactor) * 10000.0));
    m_maxDistanceSq = double(m_maxDistance) * double(m_maxDistance);
    // One unit down per unit across, so legs fall at 45 degrees.
    m_slope = 1.0f;
}

// Turns a horizontal leg length into the number of layers the leg descends. With 0.05 mm layers,
// 50000 units (5 mm) give 100 layers and 50100 units give 101; a length of zero gives 0.
int32_t SupportCombination::legDrop(float d) const
{
    // The distance in layers rounded up, with the single-precision 0.999999
    // the layer arithmetic has always used.
    return static_cast<int32_t>(double(m_slope) * (double(d) / 10000.0)
                                    / double(m_param.layerHeight)
                                + double(0.999999f));
}

// Walks the line from a down to b, one grid lookup per layer, and returns the layer at which it is
// blocked; callers take 0 as a free line. One inside cell blocks at once. Clearance and outline
// cells share one counter that is not reset by free cells, so hits on layers 50, 49 and 30 return
// 30.
int SupportCombination::isIntersectModel(const ClipperLib::IntPoint& a, int layerA,
                                         const ClipperLib::IntPoint& b, int layerB) const
{
    // The upper end must come first: with layerA below layerB nothing is tested and the result is
    // 0.
    if (layerA < layerB)
        return 0;
    const SupportPolygonGrid* grid = Singleton<SupportPolygonGrid>::instance();
    int count = 0;
    for (int layer = layerA; layer >= layerB; --layer) {
        const ClipperLib::IntPoint p = SupportUtils::calcInterPoint(a, layerA, b, layerB, layer);
        const int value = grid->getGridVal(layer, p);
        ++m_pointTests;
        if (value == kInsideModel)
            return layer;
        // The first two layers in the clearance or on the outline pass.
        if ((value == kClearance || value == kModelOutline) && ++count == 3)
            return layer;
    }
    return 0;
}

// Appends one node for each path that can take part in joints; the others get no node and stay as
// they are in paths. A node covers the stretch from topLayer down to bottomLayer in which joints
// may lie.
void SupportCombination::convertCombinationNodes(CombinationNodes& nodes,
                                                 const std::vector<SupportPath>& paths,
                                                 int progressFrom, int progressTo)
{
    const SupportStructureParam& s = m_param.structureParam;
    // Keeps joints below the tip. With 40 tip layers, a pillar whose upper point is on layer 200
    // accepts joints from layer 160 downwards.
    const int tipLayers =
        SupportUtils::mmToLayerCount(std::min(2.0f * s.postSize, s.tipLen), m_param.layerHeight);
    // Keeps joints above the foot of a platform pillar, by whichever is taller, the base or one
    // post size.
    const int baseLayers = std::max(SupportUtils::mmToLayerCount(s.baseHeight, m_param.layerHeight),
                                    SupportUtils::mmToLayerCount(s.postSize, m_param.layerHeight));
    const std::size_t n = paths.size();
    for (std::size_t i = 0; i < n; ++i) {
        const SupportPath& path = paths[i];
        if (path.scale < 1.0f || path.points.size() < 2)
            continue;
        const SupportPoint* upper = &path.points[1];
        if (path.linkable) {
            // The pillar begins one point later, after the sideways lead.
            if (path.points.size() < 3)
                continue;
            const SupportPoint& second = path.points[1];
            const SupportPoint& third = path.points[2];
            if (isIntersectModel(second.pt, second.layer, third.pt, third.layer) != 0)
                continue;
            upper = &third;
        }
        auto node = std::make_shared<CombinationNode>();
        node->pos = upper->pt;
        node->topLayer = std::max(0, upper->layer - tipLayers);
        // Highest layer at which the straight column under the upper point is blocked.
        // makeCombination compares it with the joint layer: a block at 40 does not matter to a
        // joint at 60, but rules out one at 30.
        node->hitLayer = isIntersectModel(node->pos, upper->layer, node->pos, 0);
        // A pillar resting on the model ends its usable stretch at the last point but one, not at
        // the base height, since it has no foot on the platform.
        if (path.bottomOnModel && !path.linkable && path.points.back().layer > 0) {
            node->onModel = true;
            node->bottomLayer = path.points[path.points.size() - 2].layer;
        } else {
            node->onModel = false;
            node->bottomLayer = baseLayers;
        }
        node->bottomLayer = std::max(0, node->bottomLayer);
        // curLayer is where this node would start its own legs. It begins at the top and sinks as
        // legs from other nodes land on the pillar.
        node->curLayer = node->topLayer;
        node->length = node->topLayer - node->bottomLayer;
        // Position in the caller's paths, counting the skipped ones, so it differs from the node's
        // own position and stays valid when the nodes are sorted.
        node->pathIndex = static_cast<int32_t>(i);
        node->jointLevel = 0;
        nodes.push_back(node);
        SupportUtils::updateProgress(m_callback, m_userData, progressFrom, progressTo,
                                     static_cast<float>(i + 1) / static_cast<float>(n));
    }
    // Skipped paths report nothing, so the end of the range has to be announced here.
    SupportUtils::updateProgress(m_callback, m_userData, progressFrom, progressTo, 1.0f);
}

void SupportCombination::sortCombinationNodes(CombinationNodes& nodes, int progressFrom,
                                              int progressTo)
{
    // The highest pillars are joined first, so their legs can land on lower ones that have not yet
    // been cut. The stable sort keeps path order among equal tops, which makes the result
    // repeatable.
    std::stable_sort(nodes.begin(), nodes.end(), nodeSortFunc);
    SupportUtils::updateProgress(m_callback, m_userData, progressFrom, progressTo, 1.0f);
}

// Records other as a candidate end for a leg from node if the leg is short enough, lands within
// the usable stretch of other and meets no block. Nothing is joined yet; optimizeCombination
// chooses among the candidates.
void SupportCombination::makeCombination(const std::shared_ptr<CombinationNode>& node,
                                         const std::shared_ptr<CombinationNode>& other)
{
    const double d2 = squaredDistance(node->pos, other->pos);
    if (d2 > m_maxDistanceSq)
        return;
    const float d = static_cast<float>(std::sqrt(d2));
    const int32_t layerDrop = legDrop(d);
    // With curLayer 300 and a drop of 100 the leg lands on layer 200, which suits a pillar usable
    // from 20 to 250 but not one that tops out at 180.
    const int32_t jointLayer = node->curLayer - layerDrop;
    if (jointLayer < other->bottomLayer || jointLayer > other->topLayer
        || node->hitLayer > node->curLayer || other->hitLayer > jointLayer)
        return;
    // The walk through the grid costs a lookup per layer, so it comes after the cheap range tests.
    if (isIntersectModel(node->pos, node->curLayer, other->pos, jointLayer) != 0)
        return;
    node->candidates.push_back({other, layerDrop, static_cast<int32_t>(d)});
}

// Reduces the candidates to the best pair lying on opposite sides of the node, or to none. On true
// exactly two candidates remain; on false the list is empty, so a node without a joint carries no
// links into isNodeInternal.
bool SupportCombination::optimizeCombination(const std::shared_ptr<CombinationNode>& node)
{
    QV_ASSERT(node, "node", "src/SupportCombination");
    std::vector<CombinationCandidate>& cands = node->candidates;
    if (cands.size() < 2) {
        cands.clear();
        return false;
    }
    struct Pair {
        float score;
        std::size_t c, k;
    };
    std::vector<Pair> pairs;
    const double nx = double(node->pos.X), ny = double(node->pos.Y);
    for (std::size_t ci = 0; ci < cands.size(); ++ci) {
        // Unit vector from c to the node.
        double ux = nx - double(cands[ci].node->pos.X);
        double uy = ny - double(cands[ci].node->pos.Y);
        const double ul = std::sqrt(ux * ux + uy * uy);
        if (ul > 0.0) {
            ux /= ul;
            uy /= ul;
        }
        // A candidate at the node's own position gives no direction and cannot form a pair.
        if (std::fabs(ux) <= 0.001 && std::fabs(uy) <= 0.001)
            continue;
        for (std::size_t ki = 0; ki < cands.size(); ++ki) {
            if (ki == ci)
                continue;
            double vx = double(cands[ki].node->pos.X) - nx;
            double vy = double(cands[ki].node->pos.Y) - ny;
            // k must lie beyond the node, seen from c.
            if (vx * ux + vy * uy <= 0.0)
                continue;
            // Cannot be zero here: the positive dot product above already rules out a k at the
            // node's position.
            const double vl = std::sqrt(vx * vx + vy * vy);
            vx /= vl;
            vy /= vl;
            // Cosine of the bend at the node. With c at (-3, 0), the node at the origin and k at
            // (4, 0) it is 1, a straight line through; the further the two legs bend, the lower it
            // gets.
            const float score = static_cast<float>(ux * vx + uy * vy);
            if (score >= m_cosAngle)
                pairs.push_back({score, ci, ki});
        }
    }
    const std::vector<CombinationCandidate> all = std::move(cands);
    // A moved-from vector has no promised content, so it is emptied before the early return or the
    // two pushes below.
    cands.clear();
    if (pairs.empty())
        return false;

    // Adds as float, since two 32-bit distances could overflow as integers.
    auto sumOf = [&](const Pair& p) {
        return float(all[p.c].distance) + float(all[p.k].distance);
    };
    // Unevenness of the two legs from 0 to 1: lengths 30000 and 50000 give 20000 / 80000 = 0.25,
    // equal lengths give 0. The test on sum avoids dividing by zero.
    auto balanceOf = [&](const Pair& p) {
        const float sum = sumOf(p);
        return sum > 0.0f ? std::fabs(float(all[p.c].distance) - float(all[p.k].distance)) / sum
                          : 0.0f;
    };
    std::size_t best = 0;
    for (std::size_t i = 1; i < pairs.size(); ++i) {
        const float sum = sumOf(pairs[i]);
        const float bestSum = sumOf(pairs[best]);
        // The shortest total leg length wins; sums within 0.001 count as equal and go on to the
        // finer tests.
        if (sum < bestSum - 0.001f) {
            best = i;
        } else if (std::fabs(sum - bestSum) <= 0.001f) {
            // Among equal sums the more even pair is preferred, so 40000 and 40000 beat 30000 and
            // 50000.
            if (balanceOf(pairs[i]) < balanceOf(pairs[best]) - 0.001f)
                best = i;
            else if (pairs[i].score < pairs[best].score - 0.001f)
                best = i;
        }
    }
    cands.push_back(all[pairs[best].c]);
    cands.push_back(all[pairs[best].k]);
    return true;
}

// Goes through the sorted nodes once, gathers candidates against the whole list and, where a pair
// is found, cuts the pillar and emits two legs. Results depend on the order of nodes, because each
// joint alters the limits that later nodes are tested against.
void SupportCombination::makeFullCombination(CombinationNodes& nodes,
                                             std::vector<SupportPath>& paths,
                                             std::vector<CombinationPath>& combinationPaths,
                                             int progressFrom, int progressTo)
{
    const std::size_t n = nodes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::shared_ptr<CombinationNode>& node = nodes[i];
        // Joints stack at most four deep on the platform, twice on the model.
        if (node->jointLevel > (node->onModel ? 1 : 3))
            continue;
        for (const std::shared_ptr<CombinationNode>& other : nodes) {
            // A platform pillar must not come to depend on one that ends on the model; the other
            // way round is allowed.
            if (other == node || (!node->onModel && other->onModel))
                continue;
            makeCombination(node, other);
        }
        if (optimizeCombination(node)) {
            node->jointLevel += 1;
            // The pillar now ends at the joint, so later legs can no longer land below it.
            node->bottomLayer = node->curLayer;
            SupportPath& path = paths[node->pathIndex];
            if (node->onModel) {
                // Drops the contact point on the model and ends the path at the joint, but leaves
                // at least two points so that it still has a length.
                if (path.points.size() > 2)
                    path.points.pop_back();
                path.points.back().layer = node->curLayer;
            } else {
                path.points.push_back(makePoint(path.points.back().pt, node->curLayer));
            }
            path.bottomOnModel = false;
            for (const CombinationCandidate& cand : node->candidates) {
                CombinationPath leg;
                leg.path.hasTip = false;
                leg.path.bottomOnModel = false;
                leg.path.linkable = false;
                leg.path.bottomContactsWanted = false;
                leg.path.scale = 1.0f;
                leg.path.targetId = -1;
                leg.path.modId = path.modId;
                // Uses the drop stored with the candidate, so the leg ends exactly on the layer
                // that was tested against the grid.
                const int32_t lower = node->curLayer - cand.layerDrop;
                leg.path.points = {makePoint(node->pos, node->curLayer),
                                   makePoint(cand.node->pos, lower)};
                leg.node = node;
                leg.target = cand.node;
                combinationPaths.push_back(std::move(leg));
                // The target must not branch off above the landing point, or this leg would meet a
                // pillar already cut away. Hence its own joint sinks to the lowest landing so far.
                cand.node->curLayer = std::min(cand.node->curLayer, lower);
                // Passes the stacking depth down: a node at level 2 lifts a target at level 0 to
                // 2, which then has fewer joints left.
                cand.node->jointLevel = std::max(cand.node->jointLevel, node->jointLevel);
                // One leg to a platform pillar is enough for the node to count as standing on the
                // platform.
                if (!cand.node->onModel)
                    node->onModel = false;
            }
            for (const CombinationCandidate& cand : node->candidates)
                paths[cand.node->pathIndex].hasJoint = true;
        }
        SupportUtils::updateProgress(m_callback, m_userData, progressFrom, progressTo,
                                     static_cast<float>(i + 1) / static_cast<float>(n));
    }
    SupportUtils::updateProgress(m_callback, m_userData, progressFrom, progressTo, 1.0f);
}

bool SupportCombination::isNodeInternal(const std::shared_ptr<CombinationNode>& node) const
{
    InternalMemo memo;
    return isNodeInternal(node.get(), memo);
}

// Answers whether a node rests on the model alone: it is marked onModel and so are all the nodes
// its legs lead to, followed recursively. A node on the model without candidates is internal, as
// the loop then has nothing to refute it.
bool SupportCombination::isNodeInternal(const CombinationNode* node, InternalMemo& memo) const
{
    if (!node->onModel)
        return false;
    // Shared candidates are answered once; a node met again while its own
    // answer is pending counts as internal (the joints only ever lead down,
    // so this never decides a real result).
    const auto found = memo.find(node);
    if (found != memo.end())
        return found->second;
    memo.emplace(node, true);
    bool internal = true;
    for (const CombinationCandidate& c : node->candidates) {
        if (!c.node || !isNodeInternal(c.node.get(), memo)) {
            internal = false;
            break;
        }
    }
    // Looked up again by key because the recursion may have added entries in the meantime.
    memo[node] = internal;
    return internal;
}

// Removes the pillars that rest on the model alone and the legs attached to them. paths is rebuilt
// in node order and also loses the entries that never got a node, so pathIndex no longer fits it
// afterwards.
void SupportCombination::filterInternalNodes(CombinationNodes& nodes,
                                             std::vector<SupportPath>& paths,
                                             std::vector<SupportPath>& legs,
                                             const std::vector<CombinationPath>& combinationPaths,
                                             CombinationNodes& legTargets,
                                             CombinationNodes* legSources)
{
    InternalMemo memo;
    std::vector<char> internal(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        internal[i] = isNodeInternal(nodes[i].get(), memo);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->onModel = internal[i] != 0;

    // Copies, as every copy of a path, leave hasJoint false.
    std::vector<SupportPath> kept;
    kept.reserve(nodes.size());
    for (const std::shared_ptr<CombinationNode>& node : nodes) {
        if (!node->onModel)
            kept.push_back(paths[node->pathIndex]);
    }
    paths.swap(kept);

    for (const CombinationPath& cp : combinationPaths) {
        // Both ends must survive. A node kept for its platform leg therefore still loses a second
        // leg whose target is internal.
        if (cp.node && cp.target && !cp.node->onModel && !cp.target->onModel) {
            legs.push_back(cp.path);
            // legTargets and legSources grow in step with the legs, so new entries at the same
            // offset belong together.
            legTargets.push_back(cp.target);
            if (legSources)
                legSources->push_back(cp.node);
        }
    }
}

// Runs the whole joining in place on paths and appends the new legs to the caller's lists without
// clearing them. Without exteriorSupport the paths keep their positions and all legs are passed
// on.
int SupportCombination::combinateSupports(std::vector<SupportPath>& paths,
                                          std::vector<SupportPath>& legs, float angle,
                                          CombinationNodes& legTargets, ProgressCallback callback,
                                          void* userData, int progressFrom, int progressTo,
                                          CombinationNodes* legSources)
{
    // A joint needs a node and two neighbours, so fewer than three paths leave everything
    // untouched.
    if (paths.size() < 3)
        return 0;
    m_callback = callback;
    m_userData = userData;
    m_paths = &paths;
    // The angle is in degrees and limits the bend between the two legs: 30 gives about 0.866 as
    // the lowest accepted cosine.
    m_cosAngle = std::cos(angle * qvmesh::Math::deg2Rad);

    const int p5 = SupportUtils::calcEndProcess(progressFrom, progressTo, 0.05f);
    const int p15 = SupportUtils::calcEndProcess(progressFrom, progressTo, 0.15f);
    CombinationNodes nodes;
    std::vector<CombinationPath> combinationPaths;
    convertCombinationNodes(nodes, paths, progressFrom, p5);
    sortCombinationNodes(nodes, p5, p15);
    makeFullCombination(nodes, paths, combinationPaths, p15, progressTo);

    if (m_param.exteriorSupport) {
        filterInternalNodes(nodes, paths, legs, combinationPaths, legTargets, legSources);
    } else {
        for (const CombinationPath& cp : combinationPaths) {
            legs.push_back(cp.path);
            legTargets.push_back(cp.target);
            if (legSources)
                legSources->push_back(cp.node);
        }
    }
    return 0;
}

// Finds the nearest target that a single leg can reach and stores it as the sole candidate; if
// none is reachable the candidates stay as they were. Of two equally near targets the first is
// kept.
void SupportCombination::makeTargetCombination(const std::shared_ptr<CombinationNode>& node,
                                               const CombinationNodes& targets, float /*angle*/)
{
    std::shared_ptr<CombinationNode> best;
    double bestD2 = 0.0;
    int32_t bestDrop = 0;
    for (const std::shared_ptr<CombinationNode>& target : targets) {
        const double d2 = squaredDistance(node->pos, target->pos);
        // Discards targets that are no nearer than the best before the costly grid walk.
        if (!(d2 < m_maxDistanceSq) || (best && !(d2 < bestD2)))
            continue;
        const int32_t layerDrop = legDrop(static_cast<float>(std::sqrt(d2)));
        const int32_t jointLayer = node->curLayer - layerDrop;
        if (jointLayer < target->bottomLayer || jointLayer > target->topLayer)
            continue;
        if (isIntersectModel(node->pos, node->curLayer, target->pos, jointLayer) != 0)
            continue;
        best = target;
        bestD2 = d2;
        bestDrop = layerDrop;
    }
    if (best)
        node->candidates = {{best, bestDrop, static_cast<int32_t>(static_cast<float>(std::sqrt(bestD2)))}};
}

// Extends each path that finds a target by one point on that target's pillar. The targets are only
// read, and nodes do not affect each other here, so the order of paths does not matter.
int SupportCombination::combinateTargetSupports(std::vector<SupportPath>& paths,
                                                std::vector<SupportPath>& targets,
                                                float angle, ProgressCallback /*callback*/,
                                                void* /*userData*/, int /*progressFrom*/,
                                                int /*progressTo*/)
{
    // This form reports no progress.
    const ProgressCallback savedCallback = m_callback;
    // convertCombinationNodes reports through the member, so it is cleared for the two conversions
    // and put back afterwards.
    m_callback = nullptr;
    CombinationNodes nodes;
    CombinationNodes targetNodes;
    convertCombinationNodes(nodes, paths, 0, 100);
    convertCombinationNodes(targetNodes, targets, 0, 100);
    m_callback = savedCallback;
    for (const std::shared_ptr<CombinationNode>& node : nodes) {
        makeTargetCombination(node, targetNodes, angle);
        if (!node->candidates.empty()) {
            const CombinationCandidate& c = node->candidates.front();
            paths[node->pathIndex].points.push_back(
                makePoint(c.node->pos, node->curLayer - c.layerDrop));
        }
    }
    return 0;
}

} // namespace support
