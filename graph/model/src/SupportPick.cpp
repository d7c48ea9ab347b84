/*
 * Finds which part of a support a ray meets first, and whether a screen rectangle touches any
 * part. The point pick rejects rays by the whole support's box, then moves the ray into each
 * part's mesh space and brings the hits back to world space to compare them. The rectangle pick
 * stops at the first part that matches.
 */
#include <algorithm>

#include "graph/PickResult.h"
#include "graph/PublicFunc.h"
#include "graph/Support.h"

#include "MeshPickIndex.h"

// Point and rectangle picks of a support's parts.

namespace graph {

bool Support::pointPick(PickInfo& info, bool& hit, const qvmesh::Ray& ray)
{
    hit = false;
    info.distance = FLOAT_MAX;
    // Old marks are zeroed and added ones start at 0, so the marks fit the current parts even when
    // the ray misses and the function returns early.
    std::fill(m_partMarks.begin(), m_partMarks.end(), 0);
    m_partMarks.resize(m_parts.size(), 0);
    // A ray that misses the whole support's (cached) box, widened beyond the
    // rounding of the part picks, can hit none of its parts.
    const qvmesh::AABB box = getAABB();
    if (!MeshPickIndex::mayMeet(ray, box, MeshPickIndex::marginFor(ray, box)))
        return false;
    int nearest = -1;
    for (size_t i = 0; i < m_parts.size(); ++i) {
        PickInfo partInfo;
        if (!pointPick(partInfo, ray, i))
            continue;
        // Distances are compared in world space, because a scaled part would give lengths in its
        // own units.
        const float distance = (partInfo.hitPoint - ray.origin).length();
        // The strict comparison keeps the earlier part when two are equally near.
        if (distance < info.distance) {
            partInfo.distance = distance;
            info = partInfo;
            nearest = static_cast<int>(i);
        }
    }
    if (nearest < 0)
        return false;
    // Only the nearest part is marked.
    m_partMarks[static_cast<size_t>(nearest)] = 1;
    hit = true;
    return true;
}

bool Support::pointPick(PickInfo& info, const qvmesh::Ray& ray, size_t part)
{
    if (part >= m_parts.size() || !m_parts[part].mesh)
        return false;
    // The placement acts first, then the support's transform. The inverse takes the ray into mesh
    // space, which spares transforming every facet.
    const qvmesh::Matrix4 m = m_transform * m_parts[part].placement;
    const qvmesh::Ray local = PublicFunc::transformRay(ray, m.inverse());
    std::vector<PickResult> hits;
    PublicFunc::pointPick(m_parts[part].mesh, local, hits);
    if (hits.empty())
        return false;
    // Taking the front relies on the hits being ordered nearest first.
    const PickResult& nearest = hits.front();
    info.model = nullptr;
    info.hitPoint = m * nearest.hitPoint;
    // Under uneven scaling m itself would tilt the normal off its face, hence the separate matrix;
    // scaling also changes its length, hence normalise.
    info.normal = PublicFunc::getNormalMatrix(m) * nearest.faceNormal;
    info.normal.normalise();
    qvmesh::Triangle facet = m_parts[part].mesh->getTriangle(nearest.faceIndex);
    facet.transform(m);
    info.facet = facet;
    info.distance = (info.hitPoint - ray.origin).length();
    return true;
}

// Sets hit only when a part matches and never clears it, so the caller must start it at false. The
// PickInfo list is left untouched.
bool Support::rectanglePick(std::vector<PickInfo>&, bool& hit, const qvmesh::Vector2& corner1,
                            const qvmesh::Vector2& corner2, const qvmesh::Matrix4& viewProjection,
                            const double* projection, const int* viewport)
{
    for (const SupportPart& part : m_parts) {
        if (part.mesh
            && PublicFunc::rectanglePick(part.mesh, viewProjection * m_transform * part.placement,
                                         projection, viewport, corner1, corner2)) {
            hit = true;
            return true;
        }
    }
    return false;
}

} // namespace graph
