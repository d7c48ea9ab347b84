/*
 * Offers stateless tests for crossing faces, entered through testFaceFaceIntersection, which picks
 * among the others by the number of shared vertex ids and the angle between the normals. The
 * coplanar tests rely on that choice, since they compare only a 2D projection along n.
 */
#pragma once

#include "core/Box3.h"
#include "qvrepair/Face.h"
#include "qvrepair/Vector3.h"

namespace qvrepair {

// Exact triangle tests deciding whether two faces of the repair mesh cross.
class Intersect {
public:
    static bool testFaceFaceIntersection(Face* f0, Face* f1);
    static int getSharedVertexCount(const Face* f0, const Face* f1, int* shared);
    static bool intersectionOfTriangle2Triangle(const Face* f0, const Face* f1);
    static bool intersectionOfTriangle2TrianlgeInCoplanar(const Vector3& n, const Vector3& p0,
                                                          const Vector3& p1, const Vector3& p2,
                                                          const Vector3& q0, const Vector3& q1,
                                                          const Vector3& q2);
    // The slots, 0 to 2, tell which corner of p and which of q is the shared one.
    static bool isShare1PntFaceIntersect(const Vector3& n, const Vector3& p0, const Vector3& p1,
                                         const Vector3& p2, const Vector3& q0, const Vector3& q1,
                                         const Vector3& q2, int firstSlot, int secondSlot);
    static bool checkTri2TriDisWhenVertical(const Face* f0, const Face* f1);
    static bool intersectionOfSegment2Triangle(const Vector3& a, const Vector3& b, Face* f);
    static bool intersectionOfLine2Triangle(const Face* f, const Vector3& origin,
                                            const Vector3& direction);
    // hit may be partly overwritten on false, so read it only after true.
    static bool intersectionOfLine2Box(const Box3& box, const Vector3& origin,
                                       const Vector3& direction, Vector3& hit);
};

} // namespace qvrepair
