/*
 * Keeps a support's path, parameters and transform together with the mesh parts built from them,
 * and tells its model and draw batch after a rebuild or a move. The data setters store their
 * input, turn mesh pieces into parts through convertMeshInfo and finish with changed(), which
 * marks the support dirty and its cached box stale. Parts stay in the support's own coordinates;
 * the transform is applied when boxes, projections or mesh lists are asked for. Links to other
 * supports are locked before they are followed, and SupportConnect walks them to collect the Link
 * supports reachable from a selection.
 */
#include "graph/Support.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "graph/ColorManager.h"
#include "graph/Model.h"
#include "graph/PublicFunc.h"
#include "graph/SceneLink.h"
#include "graph/Singleton.h"
#include "graph/SupportBatch.h"
#include "support/SupportGenerator.h"

namespace graph {

namespace {

constexpr float kTol = 0.001f;

// The cached bounds are filled on first use by whichever thread asks: the
// hover pick on the GUI thread and the model boxes of jobs on the task
// thread (a cut measures the models with their supports).
std::mutex s_boundsMutex;

// A function-local static, so the generator is built at first use and not during static
// initialisation. The same instance serves setData and updateData.
support::SupportGenerator& generator()
{
    static support::SupportGenerator instance;
    return instance;
}

} // namespace

Support::Support() = default;

Support::Support(const support::SupportStructure& structure, support::SupportType type,
                 const support::SupportStructureParam& param)
{
    setData(structure, type, param);
}

Support::Support(const support::SupportStructure& structure, const support::SupportParam& param)
{
    setData(structure, param);
}

// The batch link and the selected part are left at their defaults, and the marks start at zero,
// one per part, because a copy is neither drawn nor picked yet. Connections and adherings still
// name the neighbours of the original, and those neighbours get no entry for the copy.
Support::Support(const Support& other)
    : Object(other)
    , m_boundsStale(other.m_boundsStale)
    , m_bounds(other.m_bounds)
    , m_parent(other.m_parent)
    , m_data(other.m_data)
    , m_type(other.m_type)
    , m_param(other.m_param)
    , m_parts(other.m_parts)
    , m_partMarks(other.m_parts.size(), 0)
    , m_transform(other.m_transform)
    , m_structureType(other.m_structureType)
    , m_connections(other.m_connections)
    , m_adherings(other.m_adherings)
{
}

// Unlike the copy constructor, this also takes over the part marks, the selected part and the
// batch link. It does not add the support to that batch's member list.
void Support::copyFrom(const Support& other)
{
    if (&other == this)
        return;
    m_boundsStale = other.m_boundsStale;
    m_bounds = other.m_bounds;
    m_parent = other.m_parent;
    m_data = other.m_data;
    m_type = other.m_type;
    m_param = other.m_param;
    m_parts = other.m_parts;
    m_partMarks = other.m_partMarks;
    m_selectedPart = other.m_selectedPart;
    m_transform = other.m_transform;
    m_batch = other.m_batch;
    m_structureType = other.m_structureType;
    m_connections = other.m_connections;
    m_adherings = other.m_adherings;
}

// The copy belongs to the given model but to no draw batch until it is added to one.
std::shared_ptr<Support> Support::duplicate(const ModelPtr& model, const Support& other)
{
    auto copy = std::make_shared<Support>(other);
    copy->setParentModel(model);
    return copy;
}

void Support::needUpdate()
{
    if (const ModelPtr parent = parentModel())
        parent->needUpdate();
    if (const std::shared_ptr<SupportBatch> batch = m_batch.lock())
        batch->needUpdate();
}

// Passes a dirty flag that is already set on to the model; a support without changes leaves the
// model as it is.
void Support::needResave()
{
    if (!isDirty())
        return;
    if (const ModelPtr parent = parentModel())
        parent->setDirtyFlag();
}

// Call this after the new state is stored. If the box were marked stale first, a getAABB call in
// between would cache the old bounds as current.
void Support::changed()
{
    setDirtyFlag();
    needUpdate();
    needUpdateAABB();
}

// The parts come ready-made from the structure, so the generator is not called; only the stored
// parameters are adjusted for the scale.
void Support::setData(const support::SupportStructure& structure, support::SupportType type,
                      const support::SupportStructureParam& param)
{
    m_type = type;
    m_data = structure.data;
    m_param = param;
    updateParamForScale();
    convertMeshInfo(structure.meshes);
    changed();
}

void Support::setData(const support::SupportStructure& structure, const support::SupportParam& param)
{
    setData(structure, param.type, param.structureParam);
}

// Rebuilds the parts from the type already stored and the parameters already stored, so both must
// be set before this call.
void Support::setData(const support::SupportData& data)
{
    m_data = data;
    updateParamForScale();
    convertMeshInfo(generator().getSupportMeshInfo(m_type, m_data, m_param));
    changed();
}

// Differs from setData in skipping updateParamForScale: sizes and scale are kept exactly as given,
// so values that were already scaled are not scaled again.
void Support::setStoredData(const support::SupportStructure& structure, support::SupportType type,
                            const support::SupportStructureParam& param)
{
    m_type = type;
    m_data = structure.data;
    m_param = param;
    convertMeshInfo(structure.meshes);
    changed();
}

// Replaces the parameters only. The parts keep their old shape until setData or updateData builds
// them again.
void Support::setParam(const support::SupportStructureParam& param)
{
    m_param = param;
    updateParamForScale();
}

// Folds the data's scale into the post and tip sizes. The scaled post is compared with the
// unscaled tip. With post 1.0 and tip 0.4, scale 0.5 gives post 0.5 and tip max(0.25, 0.2) = 0.25;
// scale 0.3 gives post 0.3 and tip max(0.2, 0.1) = 0.2; scale 0.2 sets both to 0.25.
void Support::updateParamForScale()
{
    const float k = m_data.scale;
    const float a = m_param.postSize * k;
    if (a > m_param.tipSize) {
        m_param.postSize = a;
        m_param.tipSize = std::max(0.25f, k * m_param.tipSize);
    } else if (a > 0.25f) {
        m_param.postSize = a;
        m_param.tipSize = std::max(0.2f, a - 0.2f);
    } else {
        m_param.postSize = 0.25f;
        m_param.tipSize = 0.25f;
    }
    m_param.bottomTipSize = m_param.tipSize;
    // The scale now sits in the sizes. Resetting it keeps the next call from applying it a second
    // time.
    m_data.scale = 1.0f;
}

// Builds the parts again from the stored path and parameters. With recomputeEnds the points next
// to the ends are first placed anew from the tip length and base height, and the moved path is
// stored back.
void Support::updateData(bool recomputeEnds)
{
    // Changes to p reach the generator only; m_param keeps its negative tip length, so the next
    // rebuild takes the same route.
    support::SupportStructureParam p = m_param;
    std::vector<qvmesh::Vector3> q = m_data.points;
    float tipLength = p.tipLen;
    if (tipLength < -kTol) {
        // A negative tip length stands for a tip as thick as the post.
        tipLength = -tipLength;
        p.tipSize = p.postSize;
    }
    const float baseHeight = p.baseHeight < -kTol ? 0.0f : p.baseHeight;
    // The ends are moved through Q[1] and Q[n-2]: a path of fewer than two
    // points has no such points and keeps its ends.
    if (recomputeEnds && q.size() >= 2) {
        const size_t n = q.size();
        // Straight down is the direction used when there is no tip to derive one from.
        qvmesh::Vector3 d(0.0f, 0.0f, -1.0f);
        if (m_data.hasTip) {
            d = q[1] - q[0];
            const float length = d.length();
            // Coinciding points give a zero length; skipping the division keeps NaN out of the
            // path.
            if (length > 0.0f)
                d = d / length;
            q[1] = q[0] + d * tipLength;
        }
        if (m_data.bottomOnModel) {
            const qvmesh::Vector3 last = q[n - 1];
            const float h = last.z;
            qvmesh::Vector3 e(0.0f, 0.0f, 1.0f);
            // An end resting on the platform keeps e pointing straight up. A higher end takes its
            // direction from the nearest earlier point at a different height, so level neighbours
            // are passed over.
            if (h > kTol) {
                // The decrement sits in the condition, so i runs from n - 2 down to 0 without the
                // unsigned index wrapping.
                for (size_t i = n - 1; i-- > 0;) {
                    if (std::fabs(q[i].z - h) > kTol) {
                        e = q[i] - last;
                        const float length = e.length();
                        if (length > 0.0f)
                            e = e / length;
                        break;
                    }
                }
            }
            // At platform level the neighbouring point is lifted by the base height, otherwise it
            // is set one tip length away. With the end at z = 0 and a base height of 2, it lands
            // at z = 2 directly above the end.
            const float u = h <= kTol ? baseHeight : tipLength;
            if (u > kTol)
                q[n - 2] = last + e * u;
        } else if (q[n - 1].z < 0.0f) {
            // The line from the tip along d meets the platform.
            if (std::fabs(d.z) > 0.0f) {
                // Solves q[0].z + t * d.z = 0. From z = 10 with d pointing straight down, t = 10
                // and q[1] lands at z = 0. A level d never meets the platform, hence the test
                // above.
                const float t = -q[0].z / d.z;
                q[1] = q[0] + d * t;
            }
        }
        m_data.points = q;
    }
    convertMeshInfo(generator().getSupportMeshInfo(m_type, m_data, p));
    changed();
}

// Replaces the parts but does not notify anyone; callers follow it with changed().
void Support::convertMeshInfo(const std::vector<support::MeshTypeInfo>& pieces)
{
    m_parts.clear();
    m_parts.reserve(pieces.size());
    for (const support::MeshTypeInfo& piece : pieces)
        m_parts.push_back(SupportPart{piece.type, piece.mesh, piece.transform});
    // Keeps one mark per part. Marks of indices that still exist survive the rebuild, and added
    // parts start unmarked.
    m_partMarks.resize(m_parts.size(), 0);
}

bool Support::isNormalType() const
{
    return m_structureType == support::SupportStructureType::Pillar
        || m_structureType == support::SupportStructureType::PillarOnSupport;
}

// The ball counts only when the tip type is not 0 and the ball is wider than the tip itself.
float Support::getMaxTipSize() const
{
    if (m_param.tipType != 0 && m_param.tipBallSize > m_param.tipSize)
        return m_param.tipBallSize;
    return m_param.tipSize;
}

int Support::facetCount() const
{
    size_t count = 0;
    for (const SupportPart& part : m_parts)
        if (part.mesh)
            count += part.mesh->indices().size() / 3;
    // Capped because the sum is a size_t and the result an int; a huge mesh must not turn into a
    // negative count.
    return static_cast<int>(std::min<size_t>(count, INT32_MAX));
}

void Support::getPartCount(int& tips, int& bottomTips, int& others) const
{
    tips = bottomTips = others = 0;
    for (const SupportPart& part : m_parts) {
        if (part.type == support::SupportMeshType::TipFrustum)
            ++tips;
        else if (part.type == support::SupportMeshType::BottomTipFrustum)
            ++bottomTips;
        else
            ++others;
    }
}

void Support::setParentModel(const ModelPtr& model, bool)
{
    m_parent = model;
}

// Returns the path with the transform applied; m_data itself stays in the support's own
// coordinates.
support::SupportData Support::transformData() const
{
    support::SupportData out = m_data;
    for (qvmesh::Vector3& p : out.points)
        p = m_transform.transformPoint(p);
    return out;
}

// Parts without a mesh are listed too, so the result lines up index for index with the parts.
std::vector<std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>> Support::getMeshInfo() const
{
    std::vector<std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>> out;
    out.reserve(m_parts.size());
    for (const SupportPart& part : m_parts)
        out.emplace_back(part.mesh, m_transform * part.placement);
    return out;
}

std::vector<support::MeshTypeInfo> Support::getNestMeshList() const
{
    std::vector<support::MeshTypeInfo> out;
    out.reserve(m_parts.size());
    for (const SupportPart& part : m_parts)
        out.push_back(support::MeshTypeInfo{part.type, part.mesh, m_transform * part.placement});
    return out;
}

// The offset is multiplied on the left, so it acts after the existing transform: a support that is
// already rotated still moves along the outer axes.
void Support::translate(const qvmesh::Vector3& offset)
{
    m_transform = qvmesh::translationMatrix(offset) * m_transform;
    changed();
}

void Support::transform(const qvmesh::Matrix4& m)
{
    m_transform = m * m_transform;
    changed();
}

// Replaces the whole transform, where transform() adds to it.
void Support::restoreTransform(const qvmesh::Matrix4& m)
{
    m_transform = m;
    changed();
}

void Support::needUpdateAABB()
{
    {
        // The lock ends with this block, before the model is told. The mutex is not recursive, so
        // holding it while the model asked for getAABB on the same thread would deadlock.
        std::lock_guard<std::mutex> lock(s_boundsMutex);
        m_boundsStale = true;
    }
    if (const ModelPtr parent = parentModel())
        parent->needUpdateAllAABB();
}

// Recomputes the box only when it is stale. The mutex is shared by all supports, so one long
// computation holds up box queries on the others.
qvmesh::AABB Support::getAABB()
{
    std::lock_guard<std::mutex> lock(s_boundsMutex);
    if (m_boundsStale) {
        // Merging starts from the invalid box, which is also the result when no part has a mesh.
        qvmesh::AABB box = qvmesh::AABB::invalid;
        for (const SupportPart& part : m_parts)
            if (part.mesh)
                box.merge(PublicFunc::calcAABB(part.mesh->vertices(), m_transform * part.placement));
        m_bounds = box;
        m_boundsStale = false;
    }
    return m_bounds;
}

qvmesh::Rect Support::getProjectionRect(const qvmesh::Matrix4& viewProjection,
                                        const double* projection, const int* viewport)
{
    qvmesh::Rect rect = qvmesh::Rect::invalid;
    for (const SupportPart& part : m_parts)
        if (part.mesh)
            rect.merge(PublicFunc::calcProjectRect(part.mesh, viewProjection * m_transform * part.placement,
                                                   projection, viewport));
    return rect;
}

// Takes the lowest marked index, or -1 when nothing is marked.
void Support::setSelectedPart()
{
    m_selectedPart = -1;
    for (size_t i = 0; i < m_partMarks.size(); ++i) {
        if (m_partMarks[i] != 0) {
            m_selectedPart = static_cast<int>(i);
            break;
        }
    }
}

// Also stores the new selection, so a change is reported once. With marks {0, 0, 1} and a stored
// -1, the first call stores 2 and returns true; the second returns false.
bool Support::isSelectPartChanged()
{
    int marked = -1;
    for (size_t i = 0; i < m_partMarks.size(); ++i) {
        if (m_partMarks[i] != 0) {
            marked = static_cast<int>(i);
            break;
        }
    }
    if (marked == m_selectedPart)
        return false;
    m_selectedPart = marked;
    return true;
}

bool Support::selectPartIsTip() const
{
    // A rebuild can shrink the part list without resetting the selection, so the index is checked
    // against the current size.
    if (m_selectedPart < 0 || static_cast<size_t>(m_selectedPart) >= m_parts.size())
        return false;
    const support::SupportMeshType t = m_parts[static_cast<size_t>(m_selectedPart)].type;
    return t == support::SupportMeshType::TipFrustum || t == support::SupportMeshType::TipBall;
}

bool Support::isPickedOnSphere() const
{
    if (m_selectedPart < 0 || static_cast<size_t>(m_selectedPart) >= m_parts.size())
        return false;
    const support::SupportMeshType t = m_parts[static_cast<size_t>(m_selectedPart)].type;
    return t == support::SupportMeshType::JointSphere || t == support::SupportMeshType::HalfSphere;
}

// Finds the inner path point nearest to the given one. The two ends are never candidates, so a
// path under three points gives -1. The point must be in the support's own coordinates, as the
// path is compared untransformed.
int Support::getPathSphereIdx(const qvmesh::Vector3& point) const
{
    const std::vector<qvmesh::Vector3>& path = m_data.points;
    if (path.size() < 3)
        return -1;
    int best = 1;
    float bestDistance = (path[1] - point).length();
    for (size_t i = 2; i + 1 < path.size(); ++i) {
        const float distance = (path[i] - point).length();
        // The strict comparison lets the lower index win a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Records one direction only and does not check for duplicates; the other support needs its own
// entry to lead back here.
void Support::addConnection(const std::shared_ptr<Support>& other, bool carried)
{
    m_connections.push_back(SupportConnection{carried, other});
}

// Removes the first matching entry only, and does nothing if there is none.
void Support::removeConnection(const std::shared_ptr<Support>& other)
{
    const auto it = std::find_if(m_connections.begin(), m_connections.end(),
                                 [&](const SupportConnection& c) { return c.other.get() == other.get(); });
    if (it != m_connections.end())
        m_connections.erase(it);
}

void Support::adAdhering(const std::shared_ptr<Support>& other, const qvmesh::Vector3& point,
                         bool bottomEnd)
{
    m_adherings.push_back(AdheringInfo{bottomEnd, point, other});
}

void Support::removeAdhering(const std::shared_ptr<Support>& other)
{
    const auto it = std::find_if(m_adherings.begin(), m_adherings.end(),
                                 [&](const AdheringInfo& a) { return a.other.get() == other.get(); });
    if (it != m_adherings.end())
        m_adherings.erase(it);
}

// Collects supports two links away and appends them to out without clearing it. Entries the caller
// already put there count as duplicates and are not added again.
void Support::getConnectsConnect(std::vector<std::shared_ptr<Support>>& out) const
{
    for (const SupportConnection& near : m_connections) {
        const SupportPtr linked = near.other.lock();
        if (!linked)
            continue;
        for (const SupportConnection& far : linked->connections()) {
            const SupportPtr other = far.other.lock();
            if (!other || other.get() == this)
                continue;
            if (std::find(out.begin(), out.end(), other) == out.end())
                out.push_back(other);
        }
    }
}

Color Support::getSupportColor(int mode) const
{
    Color body, highlight, selected;
    getSupportColor(mode, body, highlight, selected);
    return highlight;
}

// Gives support colours when mode is not 2 and the scene's render mode is 2, otherwise the colours
// of the model's extruder. The selected part colour is set before any return, so it is valid on
// every path.
void Support::getSupportColor(int mode, Color& body, Color& highlight, Color& selectedPart) const
{
    ColorManager* colors = Singleton<ColorManager>::instance();
    selectedPart = colors->selectedSupportPartColor;
    const ModelPtr parent = parentModel();
    Scene* scene = parent ? parent->scene() : nullptr;
    const int sceneMode = scene && sceneLink().renderMode ? sceneLink().renderMode(scene) : 0;
    if (mode != 2 && sceneMode == 2) {
        if (m_data.spareFlag) {
            body = highlight = colors->supportPreviewErrorColor;
            return;
        }
        body = colors->supportColor;
        // The combined state is tested first; otherwise a support both picked and hovered would
        // get the plain hover colour.
        if (isPicked() && isHovered())
            highlight = colors->pickedSupportHoverColor;
        else if (isHovered())
            highlight = colors->supportHoverColor;
        else if (isPicked())
            highlight = colors->pickedSupportColor;
        else
            highlight = colors->supportColor;
        return;
    }
    const ExtruderType extruder = parent ? parent->extruder() : 0;
    body = colors->getModelColor(extruder);
    highlight = body;
    const int highlightType = scene && sceneLink().highlightType ? sceneLink().highlightType(scene) : 0;
    // Here the highlight follows the picked and hovered state of the model, not of the support.
    if (parent && (highlightType == 1 || highlightType == 3)) {
        if (parent->isPicked() && parent->isHovered())
            highlight = colors->getPickedModelHoverColor(extruder);
        else if (parent->isHovered())
            highlight = colors->getModelHoverColor(extruder);
        else if (parent->isPicked())
            highlight = colors->getPickedModelColor(extruder);
    }
}

// Depth-first walk that returns the Link supports reachable through connections that are not
// carried. The start is not marked here, so the caller should put it in visited, or a link leading
// back could report it.
SupportPtrs SupportConnect::findConnections(const SupportPtr& support, std::map<SupportPtr, bool>& visited)
{
    SupportPtrs result;
    if (!support)
        return result;
    for (const SupportConnection& c : support->connections()) {
        const SupportPtr other = c.other.lock();
        if (!other || visited.count(other) || c.carried || !other->parentModel()
            || other->supportType() != support::SupportStructureType::Link)
            continue;
        result.push_back(other);
        // Marked before going deeper, so a ring of links ends instead of recursing forever.
        visited[other] = true;
        const SupportPtrs further = findConnections(other, visited);
        result.insert(result.end(), further.begin(), further.end());
    }
    return result;
}

// One visited map serves all starting supports, so a link reached from two of them is reported
// once.
SupportPtrs SupportConnect::findConnections(const SupportPtrs& supports)
{
    SupportPtrs result;
    std::map<SupportPtr, bool> visited;
    for (const SupportPtr& s : supports) {
        if (!s)
            continue;
        // Marked even when it is not followed, which keeps later walks from reporting it.
        visited[s] = true;
        const bool follow = s->isNormalType()
            || (s->supportType() == support::SupportStructureType::Link && s->parentModel());
        if (!follow)
            continue;
        const SupportPtrs found = findConnections(s, visited);
        result.insert(result.end(), found.begin(), found.end());
    }
    return result;
}

} // namespace graph
