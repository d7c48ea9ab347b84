// The hole filling passes of the repair data.
#include "core/FillHole.h"
#include "core/Math.h"
#include "qvrepair/ModelRepairData.h"

#include <cstdio>

namespace qvrepair {

uint32_t ModelRepairData::fillHole()
{
    for (int pass = 0; pass < 2; ++pass) {
        std::printf("ModelRepairData::fillHole --- %d\n", pass);
        uint32_t left = 0;
        {
            FillHole filler(this, m_holes);
            filler.fillAllHole(false);
            // As on the road: a mesh the fill left closed and consistently
            // oriented is not opened again for slivers that only rounding
            // folds.
            if (pass == 0 && !isClosedAndConsistent())
                removeEdgeErr2Face(filler.m_newFaces);
            formNormalDisplayLists();
            left = findHole();
        }
        if (left == 0)
            break;
    }
    if (!m_holes.empty()) {
        FillHole filler(this, m_holes);
        filler.fillAllHole(false);
        formNormalDisplayLists();
    }
    return findHole();
}

Vector3 ModelRepairData::calVertexNormalAngleAverage(int vertexId)
{
    Vertex* v = vertex(vertexId);
    Vector3 sum;
    for (uint32_t fid : v->faceIds) {
        const Face* f = face(fid);
        if (f->flags & FACE_DELETED)
            continue;
        int a = -1, b = -1;
        if (f->vertexIds[0] == vertexId) { a = 1; b = 2; }
        else if (f->vertexIds[1] == vertexId) { a = 2; b = 0; }
        else if (f->vertexIds[2] == vertexId) { a = 0; b = 1; }
        float cosine = 0.0f; // a right angle when the vertex is not a corner
        if (a >= 0) {
            const Vector3& p = position(v->positionIndex);
            Vector3 u = f->corner(a) - p;
            Vector3 w = f->corner(b) - p;
            u.normalise();
            w.normalise();
            cosine = u.dotProduct(w);
        }
        sum += f->normal * Math::ACos(cosine);
    }
    sum.normalise();
    v->normal = sum;
    return sum;
}

} // namespace qvrepair
