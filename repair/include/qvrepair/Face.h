#pragma once

#include "qvrepair/Vector3.h"

#include <cstdint>
#include <vector>

namespace qvrepair {

// Face flag bits.
enum FaceFlag : int32_t {
    FACE_VISITED = 0x1,
    FACE_DELETED = 0x2,
    FACE_HIDDEN = 0x8,
    FACE_ISOLATED = 0x40,
    FACE_SCANNED = 0x80,
};

// A triangle of the repair topology. Records keep their id for their whole
// life; a removed face only carries FACE_DELETED.
struct Face {
    int32_t id = 0;
    int32_t vertexIds[3];
    int32_t edgeIds[3] = {-1, -1, -1};
    int32_t flags = 0;
    Vector3 normal;
    float perimeter = 0.0f;
    int32_t groupId = 0;
    std::vector<uint32_t> adjacentFaces;
    const std::vector<Vector3>* positions;
    std::vector<uint32_t> intersectFaces;

    Face(const std::vector<Vector3>* pos, int32_t a, int32_t b, int32_t c);

    // Corner position; a corner index outside the position list throws
    // std::out_of_range.
    const Vector3& corner(int k) const;
    void calNormal();
    void calPerimeter();
    // Swaps corners 1 and 2 and edges 0 and 2, then recomputes the normal.
    void reverse();
    bool hasFlag(int32_t f) const { return (flags & f) != 0; }
};

// The face's winding runs from corner a straight to corner b.
bool hasSide(const Face& face, int32_t a, int32_t b);
// Position of the corner opposite edge e, or ZERO when e is not on the face.
Vector3 getOppositePoint(const Face& face, int32_t edgeId);
// Cosine of the face's angle opposite edge e; 0 when e is not on the face.
float calOppositeAngleCos(const Face& face, int32_t edgeId);

} // namespace qvrepair
