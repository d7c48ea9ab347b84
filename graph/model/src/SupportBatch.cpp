/*
 * Groups supports into batches of limited size and packs their triangles into flat arrays for
 * drawing. SupportBatchRender hands each support to the first batch with room and sets the
 * support's link back to it, through which later changes reach the batch. Membership changes raise
 * a rebuild flag, and while it is set the facet count is summed afresh instead of read from the
 * cache. In SupportBatch, adding and removing return true when nothing was done and false on
 * success.
 */
#include "graph/SupportBatch.h"

#include <algorithm>

#include "graph/Support.h"
#include "qvmesh/base/Maths.h"

// Membership and triangle packing of the support batches; the GL side is in
// SupportBatchGL.cpp.

namespace graph {

bool SupportBatch::addSupport(const std::shared_ptr<Support>& support)
{
    if (!support)
        return true;
    // Added as long long so that two large int counts cannot overflow before the limit is tested.
    const long long total = static_cast<long long>(facetCount()) + support->facetCount();
    if (total > kMaxFacets)
        return true;
    m_supports.push_back(support);
    m_facetCount = static_cast<int>(total);
    m_needsRebuild = true;
    return false;
}

// Adds without testing the limit. The support must not be null, as there is no check here.
void SupportBatch::forceAdd(const std::shared_ptr<Support>& support)
{
    m_supports.push_back(support);
    // Raised before facetCount() runs, since otherwise that call would return the cached count
    // without the new member.
    m_needsRebuild = true;
    m_facetCount = facetCount();
}

std::shared_ptr<SupportBatch> SupportBatch::single(const std::shared_ptr<Support>& support)
{
    auto batch = std::make_shared<SupportBatch>();
    if (support)
        batch->forceAdd(support);
    return batch;
}

// Returns true when the support is not a member, which lets SupportBatchRender offer it to each
// batch in turn.
bool SupportBatch::removeSupport(const std::shared_ptr<Support>& support)
{
    const auto it = std::find(m_supports.begin(), m_supports.end(), support);
    if (it == m_supports.end())
        return true;
    m_supports.erase(it);
    support->setSupportBatch(nullptr);
    m_facetCount = std::max(0, m_facetCount - support->facetCount());
    m_needsRebuild = true;
    return false;
}

// Unlinks the members before dropping them, so none keeps pointing to a batch that no longer lists
// it.
void SupportBatch::clearSupport()
{
    if (m_supports.empty())
        return;
    for (const SupportPtr& s : m_supports)
        if (s)
            s->setSupportBatch(nullptr);
    m_supports.clear();
    m_facetCount = 0;
    m_needsRebuild = true;
}

bool SupportBatch::isSupportIn(const std::shared_ptr<Support>& support) const
{
    return std::find(m_supports.begin(), m_supports.end(), support) != m_supports.end();
}

// Leaves the rebuild flag set, so the sum is repeated on each call until the flag is lowered
// elsewhere. Hidden members are counted too.
int SupportBatch::facetCount()
{
    if (m_needsRebuild) {
        long long total = 0;
        for (const SupportPtr& s : m_supports)
            if (s)
                total += s->facetCount();
        m_facetCount = static_cast<int>(std::min<long long>(total, INT32_MAX));
    }
    return m_facetCount;
}

std::vector<qvmesh::Vector3> SupportBatch::transformVertex(const std::vector<qvmesh::Vector3>& vertices,
                                                           const qvmesh::Matrix4& m)
{
    std::vector<qvmesh::Vector3> out;
    out.reserve(vertices.size());
    for (const qvmesh::Vector3& v : vertices) {
        // Indices are row then column, with the translation in column 3. The division by w allows
        // for projective matrices; for a plain shift of 5 along x, w is 1 and (1, 2, 3) becomes
        // (6, 2, 3).
        const float w = m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3];
        const float x = m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3];
        const float y = m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3];
        const float z = m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3];
        out.emplace_back(x / w, y / w, z / w);
    }
    return out;
}

// Writes nine floats per facet into each array, three corners of three values, so 2 facets take
// 18. Returns the number of floats used, which can be below the array size because hidden members
// and unusable triangles are skipped; the rest stays zero.
size_t SupportBatch::fillArrays(std::vector<float>& positions, std::vector<float>& normals,
                              std::vector<float>& colours, int facets) const
{
    const size_t floats = static_cast<size_t>(std::max(0, facets)) * 9;
    positions.assign(floats, 0.0f);
    normals.assign(floats, 0.0f);
    colours.assign(floats, 0.0f);
    size_t at = 0;
    for (const SupportPtr& s : m_supports) {
        if (!s || !s->isVisible())
            continue;
        Color body{1, 1, 1, 1}, highlight{1, 1, 1, 1}, selected{1, 1, 1, 1};
        s->getSupportColor(0, body, highlight, selected);
        const std::vector<SupportPart>& parts = s->supportParts();
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!parts[i].mesh)
                continue;
            const std::vector<qvmesh::Vector3> v =
                transformVertex(parts[i].mesh->vertices(), s->transformMatrix() * parts[i].placement);
            // The part colour applies only while the support is picked, so a selected index left
            // from earlier does not show.
            const Color& c = s->isPicked() && static_cast<int>(i) == s->getSupportPartSelected() ? selected
                                                                                                  : highlight;
            const std::vector<uint32_t>& idx = parts[i].mesh->indices();
            // The bound t + 2 drops an incomplete triple at the end of the index list.
            for (size_t t = 0; t + 2 < idx.size(); t += 3) {
                // The count may lag behind a member changed since: never
                // write past the arrays.
                if (at + 9 > floats)
                    return at;
                // Skipping leaves the write position where it is, so the packed data has no gaps.
                if (idx[t] >= v.size() || idx[t + 1] >= v.size() || idx[t + 2] >= v.size())
                    continue;
                const qvmesh::Vector3& a = v[idx[t]];
                const qvmesh::Vector3& b = v[idx[t + 1]];
                const qvmesh::Vector3& d = v[idx[t + 2]];
                // Computed from the transformed corners, so the normals need no matrix of their
                // own. All three corners share it, which gives flat shading.
                const qvmesh::Vector3 n = qvmesh::Math::calculateFaceNormal(a, b, d);
                const qvmesh::Vector3 corners[3] = {a, b, d};
                for (int k = 0; k < 3; ++k) {
                    positions[at + 3 * k] = corners[k].x;
                    positions[at + 3 * k + 1] = corners[k].y;
                    positions[at + 3 * k + 2] = corners[k].z;
                    normals[at + 3 * k] = n.x;
                    normals[at + 3 * k + 1] = n.y;
                    normals[at + 3 * k + 2] = n.z;
                    colours[at + 3 * k] = c.r;
                    colours[at + 3 * k + 1] = c.g;
                    colours[at + 3 * k + 2] = c.b;
                }
                at += 9;
            }
        }
    }
    return at;
}

// First fit: batches are tried in order, and addSupport returning false means the support was
// taken.
void SupportBatchRender::addSupport(const std::shared_ptr<Support>& support)
{
    if (!support)
        return;
    for (const std::shared_ptr<SupportBatch>& batch : m_batches) {
        if (!batch->addSupport(support)) {
            support->setSupportBatch(batch);
            return;
        }
    }
    // None has room: a new batch takes it, whatever its size.
    auto batch = std::make_shared<SupportBatch>();
    // Refused by an empty batch, so its own facets exceed the limit. While the batch is over the
    // limit, the same test turns later supports away.
    if (batch->addSupport(support)) {
        // Bigger than a batch: it still gets one of its own.
        batch->forceAdd(support);
    }
    support->setSupportBatch(batch);
    m_batches.push_back(batch);
}

void SupportBatchRender::addSupports(const SupportPtrs& supports)
{
    for (const SupportPtr& s : supports)
        addSupport(s);
}

// A batch left empty stays in the list and can take supports added later.
void SupportBatchRender::removeSupport(const std::shared_ptr<Support>& support)
{
    for (const std::shared_ptr<SupportBatch>& batch : m_batches)
        batch->removeSupport(support);
}

void SupportBatchRender::removeSupports(const SupportPtrs& supports)
{
    for (const SupportPtr& s : supports)
        removeSupport(s);
}

void SupportBatchRender::clearSupport()
{
    // Each batch is cleared first so that its supports lose their link even if something else
    // still holds the batch.
    for (const std::shared_ptr<SupportBatch>& batch : m_batches)
        batch->clearSupport();
    m_batches.clear();
}

void SupportBatchRender::render()
{
    for (const std::shared_ptr<SupportBatch>& batch : m_batches)
        batch->render();
}

// Reaches all batches, whereas Support::needUpdate reaches only the one its support is linked to.
void SupportBatchRender::needUpdate()
{
    for (const std::shared_ptr<SupportBatch>& batch : m_batches)
        batch->needUpdate();
}

} // namespace graph
