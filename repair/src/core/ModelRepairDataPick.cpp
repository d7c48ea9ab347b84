// Face picking with a ray and the text describing the picked face.
#include "core/Math.h"
#include "qvrepair/ModelRepairData.h"

#include <cfloat>
#include <cstdio>

namespace qvrepair {

// Tests a ray against the visible faces and keeps the nearest hit in m_pickedFace, which
// getPickedFaceInfo describes and the hand edits act on. The bounding box is tried first to reject
// misses cheaply. A miss leaves the earlier pick in place.
bool ModelRepairData::pickFace(const Ray& ray, float& distance, Vector3& hitPoint, Vector3& hitNormal)
{
    distance = FLT_MAX;
    if (!Math::intersects(ray, m_boundingBox).first)
        return false;
    bool result = false;
    for (Face* f : m_faces) {
        if (f->flags & (FACE_DELETED | FACE_HIDDEN))
            continue;
        const auto hit = Math::intersects(ray, f->corner(0), f->corner(1), f->corner(2));
        if (!hit.first)
            continue;
        result = true;
        if (hit.second < distance) {
            distance = hit.second;
            hitNormal = f->normal;
            m_pickedFace = f;
        }
    }
    // Without a hit, distance is still FLT_MAX, so hitPoint means something only when the result
    // is true.
    hitPoint = ray.origin + ray.direction * distance;
    return result;
}

std::string ModelRepairData::getPickedFaceInfo() const
{
    if (!m_pickedFace)
        return "no picked";
    const Face* f = m_pickedFace;
    char text[160];
    std::snprintf(text, sizeof text, "ID:%d Vid: %d, %d, %d, Eid: %d, %d, %d", f->id, f->vertexIds[0],
                  f->vertexIds[1], f->vertexIds[2], f->edgeIds[0], f->edgeIds[1], f->edgeIds[2]);
    return text;
}

} // namespace qvrepair
