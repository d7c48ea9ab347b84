// Edge classification, detaching deleted faces and attaching new ones.
#include "core/ListUtil.h"
#include "qvrepair/ModelRepairData.h"
#include "taskpool/Ranges.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace qvrepair {

namespace {

// The two faces lie on the same side of the edge PQ (folded towards each other).
bool sameSide(const Vector3& p, const Vector3& q, const Vector3& x1, const Vector3& x2)
{
    const float s = (x1 - p).crossProduct(x1 - q).dotProduct((x2 - p).crossProduct(x2 - q));
    return s > 0.0f;
}

} // namespace

bool ModelRepairData::is2FaceOnSamePlaneAndEdgeIntersect(const Edge* e, Face* f1, Face* f2,
                                                         Face*& out) const
{
    const Vector3& p = position(vertex(e->vertexIds[0])->positionIndex);
    const Vector3& q = position(vertex(e->vertexIds[1])->positionIndex);
    if (!sameSide(p, q, getOppositePoint(*f1, e->id), getOppositePoint(*f2, e->id)))
        return false;
    out = calOppositeAngleCos(*f1, e->id) > calOppositeAngleCos(*f2, e->id) ? f1 : f2;
    return true;
}

bool ModelRepairData::isHangUpFace(const Face* f, int edgeId) const
{
    for (int k = 0; k < 3; ++k) {
        if (f->edgeIds[k] == edgeId)
            continue;
        for (uint32_t other : edge(f->edgeIds[k])->faceIds)
            if (other != uint32_t(f->id))
                return false;
    }
    return true;
}

void ModelRepairData::detachFaceFromEdgesAndVertices(const Face* f)
{
    for (int k = 0; k < 3; ++k) {
        Edge* e = edge(f->edgeIds[k]);
        eraseAll(e->faceIds, f->id);
        if (e->faceIds.empty())
            e->flags |= EDGE_DELETED;
        Vertex* v = vertex(f->vertexIds[k]);
        eraseAll(v->faceIds, f->id);
        // Only the corner's own vertex drops the edge; the other end keeps it.
        if (e->faceIds.empty())
            eraseAll(v->edgeIds, e->id);
    }
}

namespace {

// Takes the deleted faces of each pair (live neighbour, deleted face) out of
// the neighbour's list, one pass over each list.
void eraseFromNeighbours(const ModelRepairData& d, std::vector<std::pair<uint32_t, uint32_t>>& pending)
{
    std::sort(pending.begin(), pending.end());
    std::vector<uint32_t> gone;
    for (size_t i = 0; i < pending.size();) {
        size_t j = i;
        gone.clear();
        for (; j < pending.size() && pending[j].first == pending[i].first; ++j)
            if (gone.empty() || gone.back() != pending[j].second)
                gone.push_back(pending[j].second); // sorted: the pairs are
        std::vector<uint32_t>& list = d.face(pending[i].first)->adjacentFaces;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](uint32_t id) {
                                      return std::binary_search(gone.begin(), gone.end(), id);
                                  }),
                   list.end());
        i = j;
    }
    pending.clear();
}

} // namespace

void ModelRepairData::updateAdjFaceForDelFace(std::vector<uint32_t>& faceIds)
{
    // Each deleted face leaves the lists of its live neighbours. When every
    // listed face carries its deleted flag, an entry the erasures take away
    // names a deleted face, which the walk skips anyway, and erasing values
    // commutes: gathering the erasures and making them one list at a time
    // gives the face-by-face result, without searching a list of thousands
    // once for each of thousands of faces around one edge. What was gathered
    // is made also when an id throws.
    const bool allDeleted = std::all_of(faceIds.begin(), faceIds.end(), [this](uint32_t fid) {
        return fid < m_faces.size() && (m_faces[fid]->flags & FACE_DELETED);
    });
    if (!allDeleted) {
        for (uint32_t fid : faceIds) {
            const Face* f = face(fid);
            detachFaceFromEdgesAndVertices(f);
            for (uint32_t nid : f->adjacentFaces) {
                Face* n = face(nid);
                if (!(n->flags & FACE_DELETED))
                    eraseAll(n->adjacentFaces, f->id);
            }
        }
        return;
    }
    constexpr size_t kPendingLimit = size_t(1) << 22;
    std::vector<std::pair<uint32_t, uint32_t>> pending;
    // The faces leave their edges and vertices together too; the walk over
    // the neighbours reads neither.
    size_t reached = 0;
    try {
        for (uint32_t fid : faceIds) {
            const Face* f = face(fid);
            ++reached;
            for (uint32_t nid : f->adjacentFaces) {
                if (face(nid)->flags & FACE_DELETED)
                    continue;
                pending.emplace_back(nid, uint32_t(f->id));
                if (pending.size() >= kPendingLimit)
                    eraseFromNeighbours(*this, pending);
            }
        }
    } catch (...) {
        const std::vector<uint32_t> done(faceIds.begin(), faceIds.begin() + long(reached));
        detachFacesFromEdgesAndVertices(done);
        eraseFromNeighbours(*this, pending);
        throw;
    }
    detachFacesFromEdgesAndVertices(faceIds);
    eraseFromNeighbours(*this, pending);
}

bool ModelRepairData::isFoldedPair(const Edge* e) const
{
    const Face* f1 = face(e->faceIds[0]);
    const Face* f2 = face(e->faceIds[1]);
    // Exactly opposite or equal normals in single precision.
    if (std::fabs(f1->normal.dotProduct(f2->normal)) != 1.0f)
        return false;
    const Vector3& p = position(vertex(e->vertexIds[0])->positionIndex);
    const Vector3& q = position(vertex(e->vertexIds[1])->positionIndex);
    return sameSide(p, q, getOppositePoint(*f1, e->id), getOppositePoint(*f2, e->id));
}

uint32_t ModelRepairData::detectErrEdge()
{
    clearEdgeVisitFlag();
    m_boundaryEdges.clear();
    m_errEdges2.clear();
    m_errEdges3.clear();
    m_errEdges4.clear();
    for (Edge* e : m_edges) {
        const size_t n = e->faceIds.size();
        if (n == 1) {
            e->flags |= EDGE_BOUNDARY;
            m_boundaryEdges.push_back(uint32_t(e->id));
        } else if (n == 3) {
            e->flags |= EDGE_ERR3;
            m_errEdges3.push_back(uint32_t(e->id));
        } else if (n > 3) {
            e->flags |= EDGE_ERR4;
            m_errEdges4.push_back(uint32_t(e->id));
        } else if (n == 2 && isFoldedPair(e)) {
            e->flags |= EDGE_ERR2;
            m_errEdges2.push_back(uint32_t(e->id));
        }
    }
    return uint32_t(m_boundaryEdges.size() + m_errEdges2.size() + m_errEdges3.size() +
                    m_errEdges4.size());
}

uint32_t ModelRepairData::detectErrEdge(std::vector<float>& segments)
{
    clearEdgeVisitFlag();
    segments.clear();
    for (const Edge* e : m_edges) {
        if (e->faceIds.size() == 2 && !isFoldedPair(e))
            continue;
        for (int k = 0; k < 2; ++k) {
            const Vector3& p = position(vertex(e->vertexIds[k])->positionIndex);
            segments.insert(segments.end(), {p.x, p.y, p.z});
        }
    }
    return uint32_t(segments.size() / 2);
}

void ModelRepairData::detectErrEdge2()
{
    // Each edge is judged alone (the test reads faces and positions only), so
    // the edges are judged on a few threads and listed in order afterwards.
    std::vector<uint8_t> folded(m_edges.size(), 0);
    taskpool::runRanges(m_edges.size(), 50000, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            Edge* e = m_edges[i];
            if (!(e->flags & EDGE_DELETED))
                e->flags &= ~(EDGE_VISITED | EDGE_ERR2);
            if (e->faceIds.size() == 2 && isFoldedPair(e)) {
                e->flags |= EDGE_ERR2;
                folded[i] = 1;
            }
        }
    });
    m_errEdges2.clear();
    for (size_t i = 0; i < m_edges.size(); ++i)
        if (folded[i])
            m_errEdges2.push_back(uint32_t(m_edges[i]->id));
}

void ModelRepairData::detectErrEdge3()
{
    // One pass: the test reads only the face count, never the flags cleared.
    m_errEdges3.clear();
    for (Edge* e : m_edges) {
        if (!(e->flags & EDGE_DELETED))
            e->flags &= ~(EDGE_VISITED | EDGE_ERR3);
        if (e->faceIds.size() == 3) {
            e->flags |= EDGE_ERR3;
            m_errEdges3.push_back(uint32_t(e->id));
        }
    }
}

void ModelRepairData::detectErrEdge4()
{
    // One pass: the test reads only the face count, never the flags cleared.
    m_errEdges4.clear();
    for (Edge* e : m_edges) {
        if (!(e->flags & EDGE_DELETED))
            e->flags &= ~(EDGE_VISITED | EDGE_ERR4);
        if (e->faceIds.size() > 3) {
            e->flags |= EDGE_ERR4;
            m_errEdges4.push_back(uint32_t(e->id));
        }
    }
}

void ModelRepairData::detectBoundaryEdge()
{
    clearEdgeVisitFlag();
    m_boundaryEdges.clear();
    for (Edge* e : m_edges) {
        if (e->faceIds.size() == 1) {
            e->flags |= EDGE_BOUNDARY;
            m_boundaryEdges.push_back(uint32_t(e->id));
        }
    }
}

namespace {

// Lists longer than this are searched through a set built once instead of
// from their start for every entry: a hole closed as a fan around one vertex
// puts thousands of new faces and edges on it.
constexpr size_t kSearchLimit = 32;

// Which ids a long list holds, kept as entries are appended.
class ListedIds {
public:
    template <typename T, typename U>
    bool contains(const std::vector<T>& list, U value, int32_t owner)
    {
        if (list.size() <= kSearchLimit)
            return listContains(list, value);
        auto found = m_sets.find(owner);
        if (found == m_sets.end())
            found = m_sets.emplace(owner, std::unordered_set<int64_t>(list.begin(), list.end())).first;
        return found->second.count(int64_t(value)) != 0;
    }

    // Call after every append to a list that `contains` was asked about.
    void appended(int32_t owner, int64_t value)
    {
        const auto found = m_sets.find(owner);
        if (found != m_sets.end())
            found->second.insert(value);
    }

private:
    std::unordered_map<int32_t, std::unordered_set<int64_t>> m_sets;
};

// The edges of a vertex's long edge list by their two ends, in list order,
// kept as edges are appended.
class EdgesByEnds {
public:
    explicit EdgesByEnds(const ModelRepairData& d) : m_data(d) {}

    // The first listed edge joining a and b that has one face, or null.
    Edge* findOpen(const Vertex* va, int32_t a, int32_t b)
    {
        if (va->edgeIds.size() <= kSearchLimit) {
            for (int32_t eid : va->edgeIds) {
                Edge* e = m_data.edge(eid);
                if (e->faceIds.size() == 1 && e->joins(a, b))
                    return e;
            }
            return nullptr;
        }
        auto found = m_index.find(va->id);
        if (found == m_index.end()) {
            found = m_index.emplace(va->id, Index()).first;
            for (int32_t eid : va->edgeIds)
                add(found->second, eid);
        }
        const auto ends = found->second.find(key(std::min(a, b), std::max(a, b)));
        if (ends == found->second.end())
            return nullptr;
        for (int32_t eid : ends->second) {
            Edge* e = m_data.edge(eid);
            if (e->faceIds.size() == 1)
                return e;
        }
        return nullptr;
    }

    void appended(int32_t vertexId, int32_t eid)
    {
        const auto found = m_index.find(vertexId);
        if (found != m_index.end())
            add(found->second, eid);
    }

private:
    using Index = std::unordered_map<uint64_t, std::vector<int32_t>>;
    static uint64_t key(int32_t lo, int32_t hi) { return (uint64_t(uint32_t(lo)) << 32) | uint32_t(hi); }
    void add(Index& index, int32_t eid)
    {
        const Edge* e = m_data.edge(eid);
        index[key(e->vertexIds[0], e->vertexIds[1])].push_back(eid);
    }

    const ModelRepairData& m_data;
    std::unordered_map<int32_t, Index> m_index;
};

} // namespace

void ModelRepairData::updateTopologyForAddFace(std::vector<Face*> faces)
{
    ListedIds listedFaces;
    for (Face* f : faces) {
        for (int k = 0; k < 3; ++k) {
            Vertex* v = vertex(f->vertexIds[k]);
            if (!listedFaces.contains(v->faceIds, f->id, v->id)) {
                v->faceIds.push_back(uint32_t(f->id));
                v->faceIdsAll.push_back(uint32_t(f->id));
                listedFaces.appended(v->id, f->id);
            }
        }
    }
    EdgesByEnds open(*this);
    for (Face* f : faces) {
        for (int k = 0; k < 3; ++k) {
            const int32_t a = f->vertexIds[k];
            const int32_t b = f->vertexIds[(k + 1) % 3];
            Vertex* va = vertex(a);
            // An edge that already has two or more faces is never reused.
            Edge* reuse = open.findOpen(va, a, b);
            if (reuse) {
                pushUnique(reuse->faceIds, f->id);
                f->edgeIds[k] = reuse->id;
                if (reuse->faceIds.size() >= 2)
                    reuse->flags &= ~EDGE_BOUNDARY;
            } else {
                Edge* e = newEdge(&m_positions, a, b);
                e->id = int32_t(m_edges.size());
                e->faceIds.reserve(2); // its second face nearly always follows
                e->faceIds.push_back(uint32_t(f->id));
                m_edges.push_back(e);
                f->edgeIds[k] = e->id;
                // A new id: no list holds it yet.
                va->edgeIds.push_back(e->id);
                open.appended(a, e->id);
                Vertex* vb = vertex(b);
                if (vb != va) {
                    vb->edgeIds.push_back(e->id);
                    open.appended(b, e->id);
                }
            }
        }
    }
    for (Face* f : faces) {
        if (f->adjacentFaces.empty())
            f->adjacentFaces.reserve(3); // one neighbour a side, grown once
        for (int k = 0; k < 3; ++k) {
            for (uint32_t other : edge(f->edgeIds[k])->faceIds) {
                if (other == uint32_t(f->id))
                    continue;
                pushUnique(f->adjacentFaces, other);
                pushUnique(face(other)->adjacentFaces, f->id);
            }
        }
    }
    // Each vertex lists the edges of its faces that touch it. Nothing here
    // changes a vertex's faces, so a vertex done once is complete and is
    // not walked again for the next of its thousands of new faces.
    // Marks by id rather than sets: a fill of a long hole passes here with
    // hundreds of thousands of faces.
    std::vector<char> done(m_vertices.size(), 0);
    std::vector<uint32_t> listedBy(m_edges.size(), 0); // the mark of the vertex listing it
    uint32_t mark = 0;
    for (Face* f : faces) {
        for (int k = 0; k < 3; ++k) {
            Vertex* v = vertex(f->vertexIds[k]);
            if (v->faceIds.empty())
                continue;
            if (done[size_t(f->vertexIds[k])])
                break;
            done[size_t(f->vertexIds[k])] = 1;
            const bool many = v->faceIds.size() > kSearchLimit;
            if (many) {
                ++mark;
                for (int32_t eid : v->edgeIds)
                    if (eid >= 0 && size_t(eid) < listedBy.size())
                        listedBy[size_t(eid)] = mark;
            }
            for (uint32_t fid : v->faceIds) {
                const Face* g = face(fid);
                for (int j = 0; j < 3; ++j) {
                    const Edge* e = edge(g->edgeIds[j]);
                    if (e->vertexIds[0] != v->id && e->vertexIds[1] != v->id)
                        continue;
                    if (!many)
                        pushUnique(v->edgeIds, e->id);
                    else if (listedBy[size_t(e->id)] != mark) {
                        listedBy[size_t(e->id)] = mark;
                        v->edgeIds.push_back(e->id);
                    }
                }
            }
            break; // only the first corner with faces
        }
    }
}

} // namespace qvrepair
