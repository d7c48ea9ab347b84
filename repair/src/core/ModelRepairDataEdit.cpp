// Non-manifold vertices, normal orientation and face editing by hand.
#include "core/ListUtil.h"
#include "qvrepair/ModelRepairData.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <deque>
#include <stdexcept>

namespace qvrepair {

// Splits vertices whose faces fall into separate groups, and applies edits made by hand: flipping,
// deleting, adding, hiding and showing faces. removeNonManiflofVertex sorts the faces around a
// vertex into loops, orders them with this size comparison and hands them to
// separateVertexFaceLoop, which gives each loop after the first its own vertex. Apart from
// showAll, the hand edits work on m_pickedFace or m_pickedVertices, so a pick has to come first.
// Faces are flagged or appended rather than taken out of m_faces, because a face's id is also its
// index there.
bool compareSortFaceLoop(std::vector<uint32_t> a, std::vector<uint32_t> b) { return a.size() > b.size(); }

// Faces are joined into a loop by their normals. At a cube corner the sides meet with a dot
// product of 0, so each side forms a loop of its own and the vertex is split into three.
int ModelRepairData::removeNonManiflofVertex()
{
    // Vertices added by separation are appended; only the original ones are walked.
    const size_t count = m_vertices.size();
    for (size_t vi = 0; vi < count; ++vi) {
        Vertex* v = m_vertices[vi];
        // A face belongs to several vertices, so marks left by the walk around an earlier vertex
        // must go before this one groups its faces.
        for (uint32_t fid : v->faceIds) {
            Face* f = face(fid);
            if (!(f->flags & FACE_DELETED))
                f->flags &= ~FACE_VISITED;
        }
        std::vector<std::vector<uint32_t>> loops;
        const std::vector<uint32_t> ids = v->faceIds;
        for (size_t j = 0; j < ids.size(); ++j) {
            Face* start = face(ids[j]);
            if (start->flags & (FACE_VISITED | FACE_DELETED))
                continue;
            std::vector<uint32_t> loop{ids[j]};
            start->flags |= FACE_VISITED;
            Face* cur = start;
            for (size_t c = j + 1; c < ids.size(); ++c) {
                Face* g = face(ids[c]);
                if (g->flags & (FACE_VISITED | FACE_DELETED))
                    continue;
                // Each candidate is compared with the face joined last, not with the start, so a
                // gently curved fan can stay together. Adjacent faces may differ by about 37
                // degrees, others by under 3; fabs lets faces of opposite winding match.
                const double x = std::fabs(double(cur->normal.dotProduct(g->normal)));
                if ((listContains(cur->adjacentFaces, g->id) && x > 0.8) || x > 0.999) {
                    loop.push_back(ids[c]);
                    g->flags |= FACE_VISITED;
                    cur = g;
                }
            }
            loops.push_back(std::move(loop));
        }
        if (loops.size() >= 2) {
            // Loop 0 keeps the original vertex, so the largest goes first and fewer faces need
            // rewiring: sizes 1, 3, 2 become 3, 2, 1. Loops of equal size stay in the order found.
            std::stable_sort(loops.begin(), loops.end(),
                             [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
                                 return compareSortFaceLoop(a, b);
                             });
            separateVertexFaceLoop(v->id, loops);
        }
    }
    std::vector<uint32_t> none;
    updateAdjFaceForDelFace(none);
    formNormalDisplayLists();
    return 0;
}

// Both directions of each link are rewritten: the vertex id inside the edge or face, and the edge
// or face id in the vertex's lists. A loop face that lacks the vertex throws, and by then earlier
// loops have already been moved.
int ModelRepairData::separateVertexFaceLoop(int vertexId, std::vector<std::vector<uint32_t>> loops)
{
    // Held by value, because the push_back on m_positions below can move the stored elements.
    const Vector3 p = position(vertex(vertexId)->positionIndex);
    // Cleared once for all loops, so an edge is collected only by the first loop that reaches it.
    clearEdgeVisitFlag();
    for (size_t l = 1; l < loops.size(); ++l) {
        std::vector<int32_t> edges;
        Vector3 normalSum;
        for (uint32_t fid : loops[l]) {
            const Face* f = face(fid);
            int slot = -1;
            for (int k = 0; k < 3; ++k)
                if (f->vertexIds[k] == vertexId)
                    slot = k;
            if (slot < 0)
                throw std::out_of_range("face of a loop without the vertex");
            // Edge k joins corners k and k + 1, so corner 0 touches edges 0 and 2, corner 1 edges
            // 0 and 1, and corner 2 edges 1 and 2.
            const int32_t pair[3][2] = {{f->edgeIds[0], f->edgeIds[2]},
                                        {f->edgeIds[0], f->edgeIds[1]},
                                        {f->edgeIds[1], f->edgeIds[2]}};
            for (int32_t eid : pair[slot]) {
                Edge* e = edge(eid);
                if (!(e->flags & EDGE_VISITED)) {
                    e->flags |= EDGE_VISITED;
                    edges.push_back(eid);
                }
            }
            normalSum += f->normal;
        }
        const size_t m = loops[l].size();
        assert(m > 0);
        const Vector3 a = (normalSum / float(m)) * 0.0001f;
        // The copy lies within 1e-8 of the vertex along the loop's mean normal.
        m_positions.push_back(p + a * 0.0001f);
        // Taken before the push_back, so that the new id equals the record's index.
        const int32_t n = int32_t(m_vertices.size());
        Vertex* nv = newVertex(&m_positions, uint32_t(m_positions.size() - 1), n);
        m_vertices.push_back(nv);
        Vertex* old = vertex(vertexId);
        for (int32_t eid : edges) {
            Edge* e = edge(eid);
            for (int32_t& id : e->vertexIds)
                if (id == vertexId) {
                    id = n;
                    break;
                }
            pushUnique(nv->edgeIds, eid);
            eraseAll(old->edgeIds, eid);
        }
        for (uint32_t fid : loops[l]) {
            Face* f = face(fid);
            for (int32_t& id : f->vertexIds)
                if (id == vertexId) {
                    id = n;
                    break;
                }
            if (!listContains(nv->faceIds, fid)) {
                nv->faceIds.push_back(fid);
                nv->faceIdsAll.push_back(fid);
            }
            eraseAll(old->faceIds, fid);
        }
    }
    return 0;
}

// Reverses the picked face, then floods outwards breadth first and turns neighbours to match. The
// visit mark lets a face enter the queue only once, which ends the flood on closed meshes.
void ModelRepairData::antiFaceNormal()
{
    clearFaceVisitFlag();
    if (!m_pickedFace)
        return;
    m_pickedFace->reverse();
    m_pickedFace->flags |= FACE_VISITED;
    std::deque<uint32_t> queue{uint32_t(m_pickedFace->id)};
    while (!queue.empty()) {
        Face* f = face(queue.front());
        queue.pop_front();
        for (int k = 0; k < 3; ++k) {
            const int32_t a = f->vertexIds[k];
            const int32_t b = f->vertexIds[(k + 1) % 3];
            const Edge* e = edge(f->edgeIds[k]);
            if (e->faceIds.size() != 2)
                continue;
            for (uint32_t gid : e->faceIds) {
                Face* g = face(gid);
                if (g == f || (g->flags & (FACE_VISITED | FACE_DELETED)) || g->adjacentFaces.size() >= 4)
                    continue;
                int onEdge[3];
                int count = 0;
                for (int c = 0; c < 3; ++c)
                    if (g->vertexIds[c] == a || g->vertexIds[c] == b)
                        onEdge[count++] = c;
                // Three matches mean the face repeats a vertex. It has no single side to compare,
                // so it is marked and the flood does not continue through it.
                if (count == 3) {
                    g->flags |= FACE_VISITED;
                    continue;
                }
                if (count == 2) {
                    // G's own side along the edge, in G's winding order.
                    int s = onEdge[0], t = onEdge[1];
                    // Corners are found in rising order, so the pair 0, 2 is really the side from
                    // 2 to 0: (0 + 1) % 3 is 1, not 2, and the two are swapped.
                    if ((s + 1) % 3 != t)
                        std::swap(s, t);
                    const Vector3 gs = g->corner(t) - g->corner(s);
                    const Vector3 fs = position(vertex(b)->positionIndex) - position(vertex(a)->positionIndex);
                    // Consistently wound neighbours run along their shared edge in opposite
                    // directions. A face is flipped only if it runs the same way and its normal
                    // also points against f's; this happens before its own neighbours are measured
                    // against it.
                    if (gs.dotProduct(fs) > 0.0f && f->normal.dotProduct(g->normal) < -0.1f)
                        g->reverse();
                }
                queue.push_back(gid);
                g->flags |= FACE_VISITED;
            }
        }
    }
    checkFaceNormal();
    formNormalDisplayLists();
}

void ModelRepairData::delSelFace()
{
    if (Face* f = m_pickedFace) {
        f->flags |= FACE_DELETED;
        detachFaceFromEdgesAndVertices(f);
        // Neighbours must drop the id as well, or walks over adjacentFaces would still reach the
        // deleted face.
        for (uint32_t nid : f->adjacentFaces) {
            Face* n = face(nid);
            if (!(n->flags & FACE_DELETED))
                eraseAll(n->adjacentFaces, f->id);
        }
    }
    formNormalDisplayLists();
}

void ModelRepairData::addFace()
{
    // Any other number of picks returns without touching the list, so picks can go on
    // accumulating. The order of picking becomes the winding of the new face.
    if (m_pickedVertices.size() != 3)
        return;
    const uint32_t a = m_pickedVertices[0], b = m_pickedVertices[1], c = m_pickedVertices[2];
    if (a == b || b == c || a == c) {
        m_pickedVertices.clear();
        return;
    }
    // Picks are vertex ids; check them before they become corner fields.
    vertex(a);
    vertex(b);
    vertex(c);
    Face* f = appendNewFace(int32_t(a), int32_t(b), int32_t(c));
    updateTopologyForAddFace({f});
    m_pickedVertices.clear();
    formNormalDisplayLists();
}

void ModelRepairData::hideFace()
{
    if (Face* f = m_pickedFace) {
        f->flags |= FACE_HIDDEN;
        // The direct neighbours are hidden too, one ring only. pickFace skips hidden faces, so a
        // ray then reaches what lies behind them.
        for (uint32_t nid : f->adjacentFaces)
            face(nid)->flags |= FACE_HIDDEN;
    }
    formNormalDisplayLists();
}

void ModelRepairData::showAll()
{
    for (Face* f : m_faces)
        if (!(f->flags & FACE_DELETED))
            f->flags &= ~FACE_HIDDEN;
    formNormalDisplayLists();
}

} // namespace qvrepair
