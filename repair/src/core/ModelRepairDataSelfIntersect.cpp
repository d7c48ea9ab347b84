// Removal of faces that cut through other faces of the same shell.
#include "core/Intersect.h"
#include "core/ListUtil.h"
#include "qvrepair/ModelRepairData.h"
#include "core/SpatialHash.h"

#include <algorithm>
#include <cmath>

namespace qvrepair {

bool compareSortIntersectFaceCount(Face* a, Face* b)
{
    if (a->intersectFaces.size() != b->intersectFaces.size())
        return a->intersectFaces.size() > b->intersectFaces.size();
    return a->perimeter > b->perimeter;
}

namespace {

// compareSortIntersectFaceCount made a strict weak order for sorting: a NaN
// perimeter counts as the smallest.
bool sortOrder(Face* a, Face* b)
{
    if (a->intersectFaces.size() != b->intersectFaces.size())
        return a->intersectFaces.size() > b->intersectFaces.size();
    const float pa = std::isnan(a->perimeter) ? -INFINITY : a->perimeter;
    const float pb = std::isnan(b->perimeter) ? -INFINITY : b->perimeter;
    return pa > pb;
}

// Deletes, in list order, every face with at least `minimum` crossings left,
// taking it out of the lists of the faces it crosses.
void deleteCrossing(ModelRepairData& d, std::vector<Face*>& crossing, size_t minimum,
                    std::vector<uint32_t>& deleted)
{
    size_t kept = 0;
    for (size_t i = 0; i < crossing.size(); ++i) {
        Face* f = crossing[i];
        if (f->intersectFaces.size() < minimum) {
            crossing[kept++] = f;
            continue;
        }
        f->flags |= FACE_DELETED;
        deleted.push_back(uint32_t(f->id));
        for (uint32_t other : f->intersectFaces)
            eraseFirst(d.face(other)->intersectFaces, f->id);
    }
    crossing.resize(kept);
}

} // namespace

uint32_t ModelRepairData::removeSelfInterSectFace()
{
    removeIsolateFace(10);
    // With no live face the grid cannot be sized: nothing to do.
    if (getFacesCount() == 0)
        return 0;
    SpatialHash grid;
    grid.set(m_faces, Box3());
    for (Face* f : m_faces)
        if (!(f->flags & FACE_DELETED))
            f->flags &= ~(FACE_SCANNED | FACE_VISITED);

    std::vector<Face*> crossing;
    std::vector<Face*> candidates;
    for (Face* f : m_faces) {
        if (f->flags & FACE_DELETED)
            continue;
        f->flags |= FACE_SCANNED;
        grid.queryFace(f, candidates);
        for (Face* g : candidates) {
            if (g != f && !(g->flags & FACE_DELETED) && g->groupId == f->groupId &&
                !listContains(f->adjacentFaces, g->id) && Intersect::testFaceFaceIntersection(f, g)) {
                pushUnique(f->intersectFaces, g->id);
                pushUnique(g->intersectFaces, f->id);
            }
            g->flags &= ~FACE_VISITED;
        }
        if (!f->intersectFaces.empty())
            crossing.push_back(f);
    }

    std::vector<uint32_t> deleted;
    std::stable_sort(crossing.begin(), crossing.end(), sortOrder);
    deleteCrossing(*this, crossing, 2, deleted);
    std::stable_sort(crossing.begin(), crossing.end(), sortOrder);
    deleteCrossing(*this, crossing, 1, deleted);

    updateAdjFaceForDelFace(deleted);
    formNormalDisplayLists();
    return uint32_t(deleted.size());
}

} // namespace qvrepair
