/*
 * Keeps a model's list of supports in step with the batch that draws them and with the shared pick
 * container. Adding and removing change the list and the batch together and mark the model dirty;
 * removal also takes the support out of the selection and the hover slot. The mesh queries walk
 * the list and raise each transform by m_baseHeight, while point picking narrows a single PickInfo
 * down to the nearest hit. Loops over the list skip null entries.
 */
#include <algorithm>

#include "graph/Model.h"
#include "graph/PickContainer.h"
#include "graph/Singleton.h"
#include "graph/Support.h"

// The model's side of its supports: the list, the batches that draw them,
// their meshes, copies and picks.

namespace graph {

namespace {

// The container's removeSupport only touches the picked list, so the hover slot is cleared
// separately; otherwise it would keep the removed support alive and highlighted.
void dropFromSelection(const std::shared_ptr<Support>& support)
{
    PickContainer* pick = Singleton<PickContainer>::instance();
    pick->removeSupport(support);
    if (pick->hoverObject() == std::static_pointer_cast<Object>(support))
        pick->setHoverObject(nullptr);
}

} // namespace

void Model::transformSupports(const qvmesh::Matrix4& m)
{
    for (const std::shared_ptr<Support>& support : m_supports)
        if (support)
            support->transform(m);
}

// Null and already listed supports are ignored. Each support is thus listed once, which lets
// removeSupport stop at the first match.
void Model::addSupport(const std::shared_ptr<Support>& support)
{
    if (!support || std::find(m_supports.begin(), m_supports.end(), support) != m_supports.end())
        return;
    m_supports.push_back(support);
    setDirtyFlag();
    needUpdateAllAABB();
    m_supportBatch.addSupport(support);
}

void Model::addSupport(const std::shared_ptr<Support>& support, size_t index)
{
    if (!support || std::find(m_supports.begin(), m_supports.end(), support) != m_supports.end())
        return;
    // The index is clamped to the list size: index 9 with three supports inserts at 3, which is
    // the end.
    m_supports.insert(m_supports.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_supports.size())),
                      support);
    setDirtyFlag();
    needUpdateAllAABB();
    m_supportBatch.addSupport(support);
}

void Model::removeSupport(const std::shared_ptr<Support>& given)
{
    // A copy: the caller may pass an element of the list being erased.
    const std::shared_ptr<Support> support = given;
    const auto it = std::find(m_supports.begin(), m_supports.end(), support);
    if (it != m_supports.end()) {
        m_supports.erase(it);
        // The erase may have dropped the list's last reference; the local copy keeps the support
        // alive for these calls.
        dropFromSelection(support);
        support->setParentModel(nullptr);
        setDirtyFlag();
        needUpdateAllAABB();
    }
    // Told in every case, found or not.
    m_supportBatch.removeSupport(support);
}

void Model::clearSupport()
{
    // Leaving early keeps a model without supports from being marked dirty.
    if (m_supports.empty())
        return;
    for (const std::shared_ptr<Support>& support : m_supports)
        if (support)
            dropFromSelection(support);
    m_supports.clear();
    m_supportBatch.clearSupport();
    setDirtyFlag();
    needUpdateAllAABB();
}

void Model::clearDirtyFlag()
{
    Object::clearDirtyFlag();
    for (const std::shared_ptr<Support>& support : m_supports)
        if (support)
            support->clearDirtyFlag();
}

size_t Model::getSupportInfo(std::vector<std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>>& out) const
{
    out.clear();
    // Three meshes per support is only a capacity guess; more of them just make the vector grow.
    out.reserve(m_supports.size() * 3);
    for (const std::shared_ptr<Support>& support : m_supports) {
        if (!support)
            continue;
        for (support::MeshTypeInfo& info : support->getNestMeshList()) {
            // Row 2, column 3 is the z translation. With a base height of 5, a mesh placed at z 2
            // is handed out at z 7.
            info.transform[2][3] += m_baseHeight;
            out.emplace_back(info.mesh, info.transform);
        }
    }
    return out.size();
}

size_t Model::getSupportInfo(std::vector<support::MeshTypeInfo>& out) const
{
    out.clear();
    out.reserve(m_supports.size() * 3);
    for (const std::shared_ptr<Support>& support : m_supports) {
        if (!support)
            continue;
        for (support::MeshTypeInfo& info : support->getNestMeshList()) {
            info.transform[2][3] += m_baseHeight;
            out.push_back(info);
        }
    }
    return out.size();
}

void Model::duplicateSupports(const ModelPtr& target) const
{
    if (!target)
        return;
    // Going through the target's addSupport updates its batch, boxes and dirty flag as well, and
    // drops a null duplicate.
    for (const std::shared_ptr<Support>& support : m_supports)
        if (support)
            target->addSupport(Support::duplicate(target, *support));
}

bool Model::pointPickSupport(PickInfo& info, const qvmesh::Ray& ray, float minZ)
{
    // Starts at the largest float so that the first real hit is nearer; the overload below then
    // replaces info only for a closer one.
    info.distance = FLOAT_MAX;
    bool any = false;
    for (const std::shared_ptr<Support>& support : m_supports)
        if (support && pointPickSupport(info, ray, support, minZ))
            any = true;
    return any;
}

// The distance in info is an input here: it is the limit a hit must beat, so it has to be set
// before the call.
bool Model::pointPickSupport(PickInfo& info, const qvmesh::Ray& ray,
                             const std::shared_ptr<Support>& support, float minZ)
{
    if (!support)
        return false;
    PickInfo tmp;
    bool whole = false;
    if (!support->pointPick(tmp, whole, ray))
        return false;
    // Hits up to 0.01 below minZ still count. With minZ at 0, a hit at z -0.005 passes and one at
    // -0.02 is dropped.
    if (tmp.hitPoint.z - minZ < -0.01f)
        return false;
    const float distance = (tmp.hitPoint - ray.origin).length();
    // Written as a negation so that a NaN distance is rejected too.
    if (!(distance < info.distance))
        return false;
    info = tmp;
    info.distance = distance;
    if (whole)
        info.support = support;
    return true;
}

void Model::rectanglePickSupport(std::vector<PickInfo>& out, const qvmesh::Vector2& corner1,
                                 const qvmesh::Vector2& corner2, const qvmesh::Matrix4& modelView,
                                 const double* projection, const int* viewport)
{
    for (const std::shared_ptr<Support>& support : m_supports) {
        if (!support)
            continue;
        // The per-hit details and the flag are discarded: a hit support adds one entry to out,
        // which is appended to and not cleared.
        std::vector<PickInfo> ignored;
        bool hit = false;
        if (support->rectanglePick(ignored, hit, corner1, corner2, modelView, projection, viewport)) {
            PickInfo info;
            info.support = support;
            out.push_back(info);
        }
    }
}

} // namespace graph
