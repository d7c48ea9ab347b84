/*
 * Computes normals, perimeters and corner angles of triangles whose corners index a shared
 * position list. Edge slot k joins corners k and k+1 (mod 3), a rule that reverse and the
 * opposite-corner lookups depend on. The normal follows the corner order, so changing vertexIds
 * calls for calNormal again.
 */
#include "qvrepair/Face.h"

namespace qvrepair {

Face::Face(const std::vector<Vector3>* pos, int32_t a, int32_t b, int32_t c)
    : vertexIds{a, b, c}, positions(pos)
{
}

const Vector3& Face::corner(int k) const
{
    // A negative id converts to a huge index and is caught by at() as well.
    return positions->at(static_cast<size_t>(static_cast<uint32_t>(vertexIds[k])));
}

void Face::calNormal()
{
    const Vector3& p0 = corner(0);
    const Vector3& p1 = corner(1);
    const Vector3& p2 = corner(2);
    normal = (p1 - p0).crossProduct(p2 - p0);
    normal.normalise();
}

void Face::calPerimeter()
{
    const Vector3& p0 = corner(0);
    const Vector3& p1 = corner(1);
    const Vector3& p2 = corner(2);
    perimeter = (p1 - p0).length() + (p2 - p1).length() + (p0 - p2).length();
}

// Corners a, b, c become a, c, b, so edge slots ab, bc, ca must become ac, cb, ba: the outer two
// swap.
void Face::reverse()
{
    std::swap(vertexIds[1], vertexIds[2]);
    calNormal();
    std::swap(edgeIds[0], edgeIds[2]);
}

namespace {

// Corner slot opposite edge slot k, or -1.
int oppositeSlot(const Face& face, int32_t edgeId)
{
    if (face.edgeIds[0] == edgeId) return 2;
    if (face.edgeIds[1] == edgeId) return 0;
    if (face.edgeIds[2] == edgeId) return 1;
    return -1;
}

} // namespace

// Direction counts: corners 1, 2, 3 have side 3 to 1 but not 1 to 3.
bool hasSide(const Face& face, int32_t a, int32_t b)
{
    for (int k = 0; k < 3; ++k)
        if (face.vertexIds[k] == a && face.vertexIds[(k + 1) % 3] == b)
            return true;
    return false;
}

Vector3 getOppositePoint(const Face& face, int32_t edgeId)
{
    const int slot = oppositeSlot(face, edgeId);
    if (slot < 0)
        return Vector3::ZERO;
    return face.corner(slot);
}

// Gives 0 for an edge not of this face, which is also the value at a right angle.
float calOppositeAngleCos(const Face& face, int32_t edgeId)
{
    const int slot = oppositeSlot(face, edgeId);
    if (slot < 0)
        return 0.0f;
    const Vector3& a = face.corner(slot);
    Vector3 u = face.corner((slot + 1) % 3) - a;
    Vector3 w = face.corner((slot + 2) % 3) - a;
    u.normalise();
    w.normalise();
    return u.dotProduct(w);
}

} // namespace qvrepair
