// Removal of isolated face groups, faces on error edges and hanging faces.
#include "core/ListUtil.h"
#include "core/Math.h"
#include "qvrepair/ModelRepairData.h"
#include "taskpool/Ranges.h"

#include <cmath>
#include <string>

namespace qvrepair {

namespace {

// |Na . Nb| > limit, the float product compared in double.
bool nearlyParallel(const Face* a, const Face* b, double limit)
{
    // For unit normals a limit of 0.995 allows about 5.7 degrees between the planes, and the
    // absolute value lets oppositely wound faces pass too.
    return std::fabs(double(a->normal.dotProduct(b->normal))) > limit;
}

// The two faces of the edge run along it in opposite ways.
bool runOpposite(const Face& f1, const Face& f2, const Edge& e)
{
    // The order of the edge's own vertices does not tell which face is listed first, so both
    // assignments are tried. With ends 4 and 9, one face must have the side 4 to 9 and the other 9
    // to 4.
    const int32_t a = e.vertexIds[0], b = e.vertexIds[1];
    return (hasSide(f1, a, b) && hasSide(f2, b, a)) || (hasSide(f1, b, a) && hasSide(f2, a, b));
}

} // namespace

// Flood-fills over adjacentFaces, numbers each connected group in groupId and deletes the groups
// below the limit. removeSelfInterSectFace compares these numbers afterwards, so they matter even
// when nothing is removed. A negative limit widens to a huge unsigned value, and then every group
// falls below it.
uint32_t ModelRepairData::removeIsolateFace(int limit)
{
    clearFaceVisitFlag();
    int32_t group = 0;
    uint32_t removedCount = 0;
    std::vector<uint32_t> removed;
    std::vector<uint32_t> members;
    std::vector<uint32_t> stack;
    // The limit is compared as unsigned 64-bit, widened from int.
    const uint64_t minSize = uint64_t(int64_t(limit));
    for (Face* start : m_faces) {
        if (start->flags & (FACE_VISITED | FACE_DELETED))
            continue;
        stack.push_back(uint32_t(start->id));
        start->flags |= FACE_VISITED;
        while (!stack.empty()) {
            const uint32_t fid = stack.back();
            stack.pop_back();
            Face* f = face(fid);
            members.push_back(fid);
            f->flags |= FACE_VISITED;
            f->groupId = group;
            for (uint32_t nid : f->adjacentFaces) {
                Face* n = face(nid);
                if (!(n->flags & (FACE_VISITED | FACE_DELETED))) {
                    // Marking on the push rather than on the pop puts a face on the stack once at
                    // most, so the size of members is the true face count of the group.
                    n->flags |= FACE_VISITED;
                    stack.push_back(nid);
                }
            }
        }
        // With a limit of 10, a group of 9 faces goes and one of 10 stays; a limit of 0 removes
        // nothing.
        if (uint64_t(members.size()) < minSize) {
            for (uint32_t fid : members) {
                Face* f = face(fid);
                f->flags |= FACE_DELETED | FACE_ISOLATED;
                removed.push_back(fid);
            }
            removedCount += uint32_t(members.size());
        }
        // A removed group uses up its number too, so the ids of the remaining groups can have
        // gaps.
        ++group;
        members.clear();
    }
    // The walk reads only neighbours and flags, so the removed faces leave
    // their edges and vertices together afterwards.
    detachFacesFromEdgesAndVertices(removed);
    m_info = "del isolate face:" + std::to_string(removed.size());
    updateAdjFaceForDelFace(removed);
    formNormalDisplayLists();
    return removedCount;
}

// Renumbers groupId by connected group without deleting anything. A face is marked here when it is
// popped, so it can wait on the stack several times, and the check after the pop drops the
// repeats.
void ModelRepairData::subModel()
{
    clearFaceVisitFlag();
    int32_t group = 0;
    std::vector<uint32_t> stack;
    for (Face* start : m_faces) {
        if (start->flags & (FACE_VISITED | FACE_DELETED))
            continue;
        stack.push_back(uint32_t(start->id));
        while (!stack.empty()) {
            Face* f = face(stack.back());
            stack.pop_back();
            if (f->flags & FACE_VISITED)
                continue;
            f->flags |= FACE_VISITED;
            f->groupId = group;
            for (uint32_t nid : f->adjacentFaces)
                if (!(face(nid)->flags & (FACE_VISITED | FACE_DELETED)))
                    stack.push_back(nid);
        }
        ++group;
    }
}

// Takes at most one face from an edge, testing just the first three in its list. On return edges
// holds, in their old order, those where no hanging face was found, and the ids of the deleted
// faces are appended to removed.
void ModelRepairData::removeHangUpFaceForErrEdge(std::vector<uint32_t>& edges,
                                                 std::vector<uint32_t>& removed)
{
    // Compacted in place: an edge whose hanging face went is dropped.
    size_t kept = 0;
    for (size_t r = 0; r < edges.size(); ++r) {
        const uint32_t eid = edges[r];
        Edge* e = edge(eid);
        bool drop = false;
        if (e->faceIds.size() > 2) {
            for (int k = 0; k < 3; ++k) {
                Face* f = face(e->faceIds[size_t(k)]);
                if (isHangUpFace(f, int(eid))) {
                    f->flags |= FACE_DELETED;
                    removed.push_back(uint32_t(f->id));
                    // Detached at once, so that the size test of the edges still to come counts
                    // the faces left by then. The loop must stop after it, because the indexes
                    // into e->faceIds may have shifted.
                    detachFaceFromEdgesAndVertices(f);
                    drop = true;
                    break;
                }
            }
        }
        if (!drop)
            edges[kept++] = eid;
    }
    edges.resize(kept);
    updateAdjFaceForDelFace(removed);
}

// Deletes faces whose angle opposite the edge is close to 0 or 180 degrees, which is why the test
// takes the absolute cosine. The loop sets flags and the neighbour update follows after the last
// edge.
void ModelRepairData::removeNarrowFaceErrEdge(std::vector<uint32_t>& edges, float threshold,
                                              std::vector<uint32_t>& removed)
{
    for (uint32_t eid : edges) {
        const Edge* e = edge(eid);
        if (e->faceIds.size() < 2)
            continue;
        float sum = 0.0f;
        for (uint32_t fid : e->faceIds)
            sum += calOppositeAngleCos(*face(fid), int32_t(eid));
        const float mean = sum / float(e->faceIds.size());
        // A mean this high says that practically the whole fan consists of slivers, and the test
        // below could delete all of it, so the edge is left alone. Cosines 0.9999, 0.9999 and 0.2
        // average 0.73: the edge is handled and the two slivers go.
        if (double(mean) > 0.99)
            continue;
        for (uint32_t fid : e->faceIds) {
            Face* f = face(fid);
            if (std::fabs(calOppositeAngleCos(*f, int32_t(eid))) > threshold) {
                f->flags |= FACE_DELETED;
                removed.push_back(fid);
            }
        }
    }
    updateAdjFaceForDelFace(removed);
}

// Thins crowded edges in four steps: hanging faces, slivers, one face of an overlapping pair in
// nearly the same plane, and last the face with the smallest measure until three are left. Edges
// with three faces are the business of removeEdgeErr3Face, which repairAuto runs next.
uint32_t ModelRepairData::removeEdgeErr4Face()
{
    detectErrEdge4();
    std::vector<uint32_t> hanging;
    removeHangUpFaceForErrEdge(m_errEdges4, hanging);
    std::vector<uint32_t> narrow;
    removeNarrowFaceErrEdge(m_errEdges4, 0.999f, narrow);

    std::vector<uint32_t> list;
    for (uint32_t eid : m_errEdges4) {
        const Edge* e = edge(eid);
        if (e->faceIds.size() <= 2)
            continue;
        list.clear();
        // The count holds for both loops, since they set flags and leave e->faceIds as it is.
        const size_t n = e->faceIds.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            Face* fi = face(e->faceIds[i]);
            if (fi->flags & FACE_DELETED)
                continue;
            for (size_t j = i + 1; j < n; ++j) {
                Face* fj = face(e->faceIds[j]);
                if (fj->flags & FACE_DELETED)
                    continue;
                Face* out = nullptr;
                if (nearlyParallel(fi, fj, 0.995) &&
                    is2FaceOnSamePlaneAndEdgeIntersect(e, fi, fj, out)) {
                    out->flags |= FACE_DELETED;
                    list.push_back(uint32_t(out->id));
                    // Once fi itself is chosen it must not be compared with further partners; if
                    // fj was chosen, fi goes on to the next one.
                    if (out == fi)
                        break;
                }
            }
        }
        updateAdjFaceForDelFace(list);
    }

    for (uint32_t eid : m_errEdges4) {
        Edge* e = edge(eid);
        list.clear();
        while (e->faceIds.size() > 3) {
            size_t best = 0;
            float bestMeasure = 0.0f;
            for (size_t i = 0; i < e->faceIds.size(); ++i) {
                const Face* f = face(e->faceIds[i]);
                if (i > 0 && (f->flags & FACE_DELETED))
                    continue;
                const float c = calOppositeAngleCos(*f, int32_t(eid));
                // Valence of the corner opposite the edge.
                const int slot =
                    f->edgeIds[0] == int32_t(eid) ? 2 : (f->edgeIds[1] == int32_t(eid) ? 0 : 1);
                // The slot choice rests on edge k joining corners k and k + 1: edge 0 faces corner
                // 2, edge 1 corner 0 and edge 2 corner 1.
                const float valence = float(vertex(f->vertexIds[slot])->faceIds.size());
                // A narrow angle at a crowded corner goes first: an angle of 0.6 at a corner with
                // 6 faces gives 0.1, with 3 faces 0.2.
                const float measure =
                    (i == 0 ? Math::ACos(c) : Math::ACos(std::fabs(c))) / valence;
                if (i == 0 || measure < bestMeasure) {
                    best = i;
                    bestMeasure = measure;
                }
            }
            Face* f = face(e->faceIds[best]);
            f->flags |= FACE_DELETED;
            list.push_back(uint32_t(f->id));
            // Erased here by hand, because the loop condition and the next search read this list.
            e->faceIds.erase(e->faceIds.begin() + long(best));
            if (e->faceIds.empty())
                e->flags |= EDGE_DELETED;
        }
        updateAdjFaceForDelFace(list);
    }
    formNormalDisplayLists();
    return uint32_t(hanging.size() + narrow.size());
}

// Resolves edges with three faces by deleting a hanging face, slivers or one of an overlapping
// pair. Where none of these leaves fewer than three, the middle face is moved to a new edge with
// the same ends. The result adds up the three removal lists; a split adds nothing.
uint32_t ModelRepairData::removeEdgeErr3Face()
{
    detectErrEdge3();
    std::vector<uint32_t> removed;
    removeHangUpFaceForErrEdge(m_errEdges3, removed);
    const size_t count1 = removed.size();
    removed.clear();
    removeNarrowFaceErrEdge(m_errEdges3, 0.9995f, removed);
    const size_t count2 = removed.size();
    removed.clear();

    static const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (uint32_t eid : m_errEdges3) {
        Edge* e = edge(eid);
        if (e->faceIds.size() < 3)
            continue;
        Face* faces[3] = {face(e->faceIds[0]), face(e->faceIds[1]), face(e->faceIds[2])};
        bool done = false;
        for (const auto& pr : pairs) {
            Face* fa = faces[pr[0]];
            Face* fb = faces[pr[1]];
            if (fa->flags & FACE_DELETED)
                continue;
            Face* out = nullptr;
            if (nearlyParallel(fa, fb, 0.995) && is2FaceOnSamePlaneAndEdgeIntersect(e, fa, fb, out)) {
                out->flags |= FACE_DELETED;
                removed.push_back(uint32_t(out->id));
                // Detached inside the loop, since later edges in it may share this face and read
                // their own faceIds.
                detachFaceFromEdgesAndVertices(out);
                for (uint32_t nid : out->adjacentFaces) {
                    Face* n = face(nid);
                    if (!(n->flags & FACE_DELETED))
                        eraseAll(n->adjacentFaces, out->id);
                }
                done = true;
                break;
            }
        }
        if (done)
            continue;

        // Split: the face pointing between the other two leaves the edge.
        const Vector3& p = position(vertex(e->vertexIds[0])->positionIndex);
        const Vector3& q = position(vertex(e->vertexIds[1])->positionIndex);
        const Vector3 mid = (p + q) * 0.5f;
        // Unit directions from the middle of the edge to the opposite corners; the closer two
        // faces lie, the larger their dot product.
        Vector3 d[3];
        for (int k = 0; k < 3; ++k) {
            d[k] = getOppositePoint(*faces[k], int32_t(eid)) - mid;
            d[k].normalise();
        }
        const float d01 = d[0].dotProduct(d[1]);
        const float d02 = d[0].dotProduct(d[2]);
        const float d12 = d[1].dotProduct(d[2]);
        // The pair with the smallest dot product lies widest apart, and the third face is the one
        // between. Directions at 0, 40 and 90 degrees give d01 = 0.77, d02 = 0 and d12 = 0.64, so
        // face 1 leaves. A tie for the smallest also picks face 1.
        int c = 0;
        if (d12 > d01 && d02 > d01)
            c = 2;
        else if (d01 <= d12 || d02 <= d12)
            c = 1;
        Face* g = faces[c];

        Edge* split = newEdge(*e, e->vertexIds[0], e->vertexIds[1]);
        // Read before the push, so the id equals the index in m_edges. That vector holds pointers,
        // so e stays valid if it reallocates.
        split->id = int32_t(m_edges.size());
        split->faceIds.push_back(uint32_t(g->id));
        split->flags |= EDGE_SPLIT;
        m_edges.push_back(split);
        for (int k = 0; k < 3; ++k) {
            if (g->edgeIds[k] == e->id) {
                g->edgeIds[k] = split->id;
                break;
            }
        }
        // The adjacency is cut in both directions: first in g, then, once g is out of e->faceIds,
        // in the two faces that stay.
        for (uint32_t other : e->faceIds)
            if (other != uint32_t(g->id))
                eraseAll(g->adjacentFaces, other);
        eraseAll(e->faceIds, g->id);
        if (e->faceIds.empty())
            e->flags |= EDGE_DELETED;
        for (uint32_t other : e->faceIds)
            eraseAll(face(other)->adjacentFaces, g->id);
        pushUnique(vertex(e->vertexIds[0])->edgeIds, split->id);
        pushUnique(vertex(e->vertexIds[1])->edgeIds, split->id);
    }
    updateAdjFaceForDelFace(removed);
    updateTopologyForAddFace({});
    formNormalDisplayLists();
    return uint32_t(count1 + count2 + removed.size());
}

// The empty list leaves fresh empty, so no pair is spared.
uint32_t ModelRepairData::removeEdgeErr2Face() { return removeEdgeErr2Face({}); }

// Deletes one of the two faces at an edge found by detectErrEdge2. The ids of newFaces index
// fresh, so they must lie below m_faces.size().
uint32_t ModelRepairData::removeEdgeErr2Face(const std::vector<Face*>& newFaces)
{
    detectErrEdge2();
    std::vector<char> fresh(newFaces.empty() ? 0 : m_faces.size(), 0);
    for (const Face* f : newFaces)
        fresh[size_t(f->id)] = 1;
    std::vector<uint32_t> removed;
    for (uint32_t eid : m_errEdges2) {
        Edge* e = edge(eid);
        if (e->faceIds.size() != 2)
            continue;
        Face* f1 = face(e->faceIds[0]);
        Face* f2 = face(e->faceIds[1]);
        // Two fill faces joined the right way round are what closed the
        // hole: the long thin ones of a finely divided rim lie folded only
        // by single-precision noise, and taking one out would open the hole
        // again through a vertex of thousands of faces.
        if (!fresh.empty() && fresh[size_t(f1->id)] && fresh[size_t(f2->id)] && runOpposite(*f1, *f2, *e))
            continue;
        // The larger cosine means the smaller angle opposite the edge, so the sharper face goes:
        // 0.98 against 0.5 deletes f1. A tie deletes f2.
        Face* victim = calOppositeAngleCos(*f1, e->id) > calOppositeAngleCos(*f2, e->id) ? f1 : f2;
        victim->flags |= FACE_DELETED;
        removed.push_back(uint32_t(victim->id));
        e->flags &= ~EDGE_ERR2;
    }
    updateAdjFaceForDelFace(removed);
    formNormalDisplayLists();
    return uint32_t(removed.size());
}

// Edges without faces are passed over; any other needs exactly two faces running in opposite ways.
// A mesh with no edge in use gives false, not true.
bool ModelRepairData::isClosedAndConsistent() const
{
    bool any = false;
    for (const Edge* e : m_edges) {
        if (e->faceIds.empty())
            continue;
        if (e->faceIds.size() != 2 || !runOpposite(*face(e->faceIds[0]), *face(e->faceIds[1]), *e))
            return false;
        any = true;
    }
    return any;
}

// Peels off narrow faces held by a single neighbour. Taking one can leave the next one hanging,
// hence up to three rounds, ending early when a round finds nothing.
uint32_t ModelRepairData::removeHangUpFace()
{
    clearEdgeVisitFlag();
    uint32_t total = 0;
    std::vector<uint32_t> pass;
    // The face of a two-face edge that has no other neighbour, or null.
    auto hangingFace = [this](const Edge* e) -> Face* {
        if (e->faceIds.size() != 2)
            return nullptr;
        Face* f1 = face(e->faceIds[0]);
        Face* f2 = face(e->faceIds[1]);
        Face* test = f1->adjacentFaces.size() == 1 ? f1 : f2;
        if (test == f2 && f2->adjacentFaces.size() != 1)
            return nullptr;
        return test;
    };
    // One byte per edge rather than vector<bool>, whose packed bits would make threads write to
    // the same byte.
    std::vector<uint8_t> hit(m_edges.size());
    for (int round = 0; round < 3; ++round) {
        pass.clear();
        // Within a round the test reads no flag and no list a removal
        // changes, so the edges are judged on a few threads and the removals
        // made in edge order.
        hit.assign(m_edges.size(), 0);
        taskpool::runRanges(m_edges.size(), 100000, [&](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                const Edge* e = m_edges[i];
                const Face* test = hangingFace(e);
                // A cosine above 0.95 is an angle below about 18 degrees.
                if (test && double(calOppositeAngleCos(*test, e->id)) > 0.95)
                    hit[i] = 1;
            }
        });
        for (size_t i = 0; i < m_edges.size(); ++i) {
            if (!hit[i])
                continue;
            Face* test = hangingFace(m_edges[i]);
            test->flags |= FACE_DELETED;
            pass.push_back(uint32_t(test->id));
        }
        // Updating the neighbour lists between rounds is what lets the next round see newly
        // hanging faces.
        updateAdjFaceForDelFace(pass);
        total += uint32_t(pass.size());
        if (pass.empty())
            break;
    }
    formNormalDisplayLists();
    return total;
}

} // namespace qvrepair
