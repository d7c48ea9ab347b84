#include "qvrepair/ModelRepairData.h"

#include "core/CrowdedEdge.h"
#include "core/EdgeTable.h"
#include "core/ListUtil.h"
#include "qvrepair/MeshRecord.h"
#include "taskpool/Ranges.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <limits>
#include <new>
#include <stdexcept>
#include <unordered_set>

namespace qvrepair {

namespace {

constexpr size_t kPoolFirstBlock = 32;

// One input face while the faces are being ordered.
struct SortedFace {
    uint32_t key[3]; // corners, largest first
    uint32_t input;  // index of the face in the input
    bool degenerate() const { return key[0] == key[1] || key[1] == key[2]; }
};

// Builds a record in pool storage; the storage goes back to the pool when the
// constructor throws.
template <typename T, typename... Args>
T* constructIn(boost::object_pool<T>& pool, Args&&... args)
{
    T* p = pool.malloc();
    if (!p)
        throw std::bad_alloc();
    try {
        new (p) T(std::forward<Args>(args)...);
    } catch (...) {
        pool.free(p);
        throw;
    }
    return p;
}

// The build takes all its records from one block of their count (a pool
// growing by doubling would touch up to twice the memory); once that block
// exists, later records (more edges than guessed, hole filling) come in
// blocks of a small share of it.
template <typename T>
void sizeNextBlock(boost::object_pool<T>& pool, size_t count)
{
    pool.set_next_size(std::max<size_t>(count, 1));
}

template <typename T>
void smallBlocksAfter(boost::object_pool<T>& pool, size_t count)
{
    pool.set_next_size(std::max<size_t>(kPoolFirstBlock, count / 32));
}

} // namespace

ModelRepairData::ModelRepairData() { resetPools(); }

ModelRepairData::ModelRepairData(const _s_mesh_data& data)
{
    resetPools();
    m_positions.reserve(data.vertices.size() / 3);
    for (size_t i = 0; i + 2 < data.vertices.size(); i += 3)
        m_positions.emplace_back(data.vertices[i], data.vertices[i + 1], data.vertices[i + 2]);
    m_normals.reserve(data.normals.size() / 3);
    for (size_t i = 0; i + 2 < data.normals.size(); i += 3)
        m_normals.emplace_back(data.normals[i], data.normals[i + 1], data.normals[i + 2]);
    m_indices = data.indices;
    init();
}

ModelRepairData::ModelRepairData(const ModelData* other)
{
    resetPools();
    if (other && other != this) {
        m_indices = other->m_indices;
        m_normals = other->m_normals;
        m_positions = other->m_positions;
    }
    init();
}

ModelRepairData::~ModelRepairData()
{
    clear();
    m_vertexPool.reset();
    m_edgePool.reset();
    m_facePool.reset();
}

void ModelRepairData::resetPools()
{
    m_vertexPool = std::make_unique<boost::object_pool<Vertex>>(kPoolFirstBlock, 0);
    m_edgePool = std::make_unique<boost::object_pool<Edge>>(kPoolFirstBlock, 0);
    m_facePool = std::make_unique<boost::object_pool<Face>>(kPoolFirstBlock, 0);
}

void ModelRepairData::clear()
{
    // Releasing each pool whole runs every record's destructor in one linear
    // walk; the observable result equals returning the records one by one.
    std::vector<Vertex*>().swap(m_vertices);
    std::vector<Face*>().swap(m_faces);
    std::vector<Edge*>().swap(m_edges);
    resetPools();
    // The picked face lived in the face pool; do not leave it dangling.
    m_pickedFace = nullptr;
    ModelData::clear();
}

// ---------------------------------------------------------------- records

Face* ModelRepairData::newFace(const std::vector<Vector3>* positions, int32_t a, int32_t b, int32_t c)
{
    return constructIn(*m_facePool, positions, a, b, c);
}

Vertex* ModelRepairData::newVertex(const std::vector<Vector3>* positions, uint32_t positionIndex)
{
    return constructIn(*m_vertexPool, positions, positionIndex);
}

Vertex* ModelRepairData::newVertex(const std::vector<Vector3>* positions, uint32_t positionIndex,
                                   int32_t id)
{
    return constructIn(*m_vertexPool, positions, positionIndex, id);
}

Edge* ModelRepairData::newEdge(const std::vector<Vector3>* positions, int32_t a, int32_t b)
{
    return constructIn(*m_edgePool, positions, a, b);
}

Edge* ModelRepairData::newEdge(const Edge& model, int32_t a, int32_t b)
{
    return constructIn(*m_edgePool, model, a, b);
}

void ModelRepairData::deleteFace(Face* f)
{
    if (f)
        m_facePool->destroy(f);
}

void ModelRepairData::deleteEdge(Edge* e)
{
    if (e)
        m_edgePool->destroy(e);
}

void ModelRepairData::deleteVertex(Vertex* v)
{
    if (v)
        m_vertexPool->destroy(v);
}

namespace {

// Clears the visit bit of every record not deleted; records are independent.
template <typename T>
void clearVisited(const std::vector<T*>& records, int32_t visited, int32_t deleted)
{
    taskpool::runRanges(records.size(), 100000, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            T* r = records[i];
            if (!(r->flags & deleted))
                r->flags &= ~visited;
        }
    });
}

} // namespace

void ModelRepairData::clearFaceVisitFlag() { clearVisited(m_faces, FACE_VISITED, FACE_DELETED); }

void ModelRepairData::clearEdgeVisitFlag() { clearVisited(m_edges, EDGE_VISITED, EDGE_DELETED); }

void ModelRepairData::clearVertexVisitFlag() { clearVisited(m_vertices, VERTEX_VISITED, VERTEX_DELETED); }

uint32_t ModelRepairData::getFacesCount() const
{
    uint32_t n = 0;
    for (const Face* f : m_faces)
        if (!(f->flags & FACE_DELETED))
            ++n;
    return n;
}

// ---------------------------------------------------------------- building

void ModelRepairData::init()
{
    try {
        const size_t faceCount = m_indices.size() / 3;
        const size_t vertexCount = m_positions.size();
        // Ids are int32 fields: larger meshes cannot be represented.
        if (faceCount > size_t(std::numeric_limits<int32_t>::max() / 2) ||
            vertexCount > size_t(std::numeric_limits<int32_t>::max()))
            throw std::length_error("mesh too large for the repair topology");
        // Check indices as unsigned before they become int32 corner fields.
        for (size_t i = 0; i < faceCount * 3; ++i)
            if (m_indices[i] >= vertexCount)
                throw std::out_of_range("vertex index out of range");

        // Picking tests rays against this box first.
        updateBoundingBox();

        // Faces are ordered by their sorted corners, equal ones in input
        // order: sorting on (corners, input index) gives exactly that order.
        std::vector<SortedFace> records(faceCount);
        taskpool::runRanges(faceCount, 100000, [&](size_t begin, size_t end) {
            for (size_t f = begin; f < end; ++f) {
                SortedFace& r = records[f];
                uint32_t c[3] = {m_indices[3 * f], m_indices[3 * f + 1], m_indices[3 * f + 2]};
                std::sort(c, c + 3);
                r.key[0] = c[2];
                r.key[1] = c[1];
                r.key[2] = c[0];
                r.input = uint32_t(f);
            }
        });
        std::sort(records.begin(), records.end(), [](const SortedFace& a, const SortedFace& b) {
            if (a.key[0] != b.key[0]) return a.key[0] < b.key[0];
            if (a.key[1] != b.key[1]) return a.key[1] < b.key[1];
            if (a.key[2] != b.key[2]) return a.key[2] < b.key[2];
            return a.input < b.input;
        });

        size_t degenerate = 0;
        for (const SortedFace& r : records)
            if (r.degenerate())
                ++degenerate;

        m_faces.reserve(faceCount - degenerate);
        sizeNextBlock(*m_facePool, faceCount - degenerate);
        for (const SortedFace& r : records) {
            if (r.degenerate())
                continue;
            const uint32_t* c = &m_indices[3 * size_t(r.input)];
            m_faces.push_back(newFace(&m_positions, int32_t(c[0]), int32_t(c[1]), int32_t(c[2])));
            if (m_faces.size() == 1)
                smallBlocksAfter(*m_facePool, faceCount);
        }
        std::vector<SortedFace>().swap(records);
        taskpool::runRanges(m_faces.size(), 50000, [this](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                m_faces[i]->calNormal();
                m_faces[i]->calPerimeter();
            }
        });
        // "depulate" and "toatal" are the program's own spellings; keep them.
        m_info = "del depulate face:" + std::to_string(0) +
                 ", degenerate face:" + std::to_string(degenerate) +
                 ", toatal:" + std::to_string(faceCount - m_faces.size());
        std::printf("ModelRepairData::init --- facesize=%d\n", int(m_faces.size()));
        createTopology();
    } catch (...) {
        clear();
        throw;
    }
}

void ModelRepairData::createTopology()
{
    // The five traces run together on one line, as the program prints them.
    std::printf("ModelRepairData::createTopology --- 1");
    createFaceVertexTopology();
    std::printf("ModelRepairData::createTopology --- 2");
    createFaceEdgeTopology();
    std::printf("ModelRepairData::createTopology --- 3");
    createFace2FaceTopology();
    std::printf("ModelRepairData::createTopology --- 4");
    createVertexToEdge();
    std::printf("ModelRepairData::createTopology --- 5");
    checkFaceNormal();
}

void ModelRepairData::createFaceVertexTopology()
{
    m_vertices.clear();
    m_vertices.reserve(m_positions.size());
    for (size_t i = 0; i < m_positions.size(); ++i) {
        if (i == 0)
            sizeNextBlock(*m_vertexPool, m_positions.size());
        Vertex* v = newVertex(&m_positions, uint32_t(i));
        if (i == 0)
            smallBlocksAfter(*m_vertexPool, m_positions.size());
        v->id = int32_t(i);
        m_vertices.push_back(v);
    }
    // The faces of every vertex in face order, gathered first in one flat
    // array; the vertices then take their share on a few threads, each list
    // allocated once at its size. A corner repeated within a face counts once.
    const size_t nv = m_positions.size();
    std::vector<uint32_t> start(nv + 1, 0);
    auto repeatsEarlierCorner = [](const Face* f, int k) {
        return (k > 0 && f->vertexIds[k] == f->vertexIds[0]) || (k > 1 && f->vertexIds[k] == f->vertexIds[1]);
    };
    for (size_t i = 0; i < m_faces.size(); ++i) {
        Face* f = m_faces[i];
        f->id = int32_t(i);
        for (int k = 0; k < 3; ++k) {
            vertex(f->vertexIds[k]); // a bad corner throws as the lists are made
            if (!repeatsEarlierCorner(f, k))
                ++start[size_t(f->vertexIds[k]) + 1];
        }
    }
    for (size_t v = 0; v < nv; ++v)
        start[v + 1] += start[v];
    std::vector<uint32_t> flat(start[nv]);
    {
        std::vector<uint32_t> next(start.begin(), start.end() - 1);
        for (size_t i = 0; i < m_faces.size(); ++i) {
            const Face* f = m_faces[i];
            for (int k = 0; k < 3; ++k)
                if (!repeatsEarlierCorner(f, k))
                    flat[next[size_t(f->vertexIds[k])]++] = uint32_t(i);
        }
    }
    taskpool::runRanges(nv, 25000, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            if (start[i] == start[i + 1])
                continue;
            Vertex* v = m_vertices[i];
            v->faceIds.assign(flat.begin() + start[i], flat.begin() + start[i + 1]);
            v->faceIdsAll.assign(flat.begin() + start[i], flat.begin() + start[i + 1]);
            v->edgeIds.reserve(start[i + 1] - start[i]); // one more at a boundary
        }
    });
}

void ModelRepairData::createFaceEdgeTopology()
{
    m_edges.clear();
    // An empty mesh would give a negative reserve: clamp at 0.
    const int64_t want = int64_t(m_indices.size()) + int64_t(m_faces.size()) - 2;
    const size_t reserve = want > 0 ? size_t(want) : 0;
    m_edges.reserve(reserve);
    // Edges are numbered in the order the faces first name them. An edge a-b
    // already made is found through the faces of its lower vertex: they are
    // listed in face order, and any earlier face holding both ends has the
    // edge (a face's three corners differ, so every pair of them is a side).
    // That walks a few nearby records instead of a large table; only around
    // vertices with very many faces, where the walk would grow long, a table
    // holds their edges.
    constexpr size_t kWalkLimit = 48;
    std::unique_ptr<EdgeTable> crowded;
    for (Face* f : m_faces) {
        const uint32_t fid = uint32_t(f->id);
        for (int k = 0; k < 3; ++k) {
            const int32_t a = f->vertexIds[k];
            const int32_t b = f->vertexIds[(k + 1) % 3];
            const int32_t lo = a < b ? a : b;
            const int32_t hi = a < b ? b : a;
            const Vertex* v = vertex(lo);
            int32_t found = -1;
            uint64_t pairKey = 0;
            if (v->faceIds.size() > kWalkLimit) {
                if (!crowded)
                    crowded = std::make_unique<EdgeTable>(1024);
                pairKey = EdgeTable::key(a, b);
                found = crowded->find(pairKey);
            } else {
                for (uint32_t other : v->faceIds) {
                    if (other >= fid)
                        break;
                    const Face* g = m_faces[other];
                    int j = 0;
                    while (j < 3 && g->vertexIds[j] != hi)
                        ++j;
                    if (j == 3)
                        continue;
                    // Side j runs from corner j to j + 1, side j - 1 ends at corner j.
                    const int32_t next = g->vertexIds[(j + 1) % 3];
                    found = next == lo ? g->edgeIds[j] : g->edgeIds[(j + 2) % 3];
                    break;
                }
            }
            if (found >= 0) {
                Edge* e = edge(found);
                // Faces come in id order and only here add to these edges, so
                // the face is already listed only when it is the last one.
                if (crowded && v->faceIds.size() > kWalkLimit &&
                    (e->faceIds.empty() || e->faceIds.back() != fid))
                    e->faceIds.push_back(fid);
                f->edgeIds[k] = e->id;
            } else {
                if (m_edges.empty())
                    sizeNextBlock(*m_edgePool, m_faces.size() * 3 / 2 + 64);
                Edge* e = newEdge(&m_positions, a, b);
                if (m_edges.empty())
                    smallBlocksAfter(*m_edgePool, m_faces.size() * 3 / 2);
                e->id = int32_t(m_edges.size());
                if (crowded && v->faceIds.size() > kWalkLimit) {
                    e->faceIds.push_back(fid);
                    crowded->insert(pairKey, e->id);
                }
                m_edges.push_back(e);
                f->edgeIds[k] = e->id;
            }
        }
    }
    // The faces of an edge are, in face order, the faces of its lower vertex
    // that hold its upper one: each edge collects them itself, on a few
    // threads (edges at crowded vertices got theirs above).
    taskpool::runRanges(m_edges.size(), 50000, [&](size_t begin, size_t end) {
        std::vector<uint32_t> faces;
        for (size_t i = begin; i < end; ++i) {
            Edge* e = m_edges[i];
            const Vertex* lo = m_vertices[size_t(e->vertexIds[0])];
            if (lo->faceIds.size() > kWalkLimit)
                continue;
            const int32_t hi = e->vertexIds[1];
            faces.clear();
            for (uint32_t other : lo->faceIds) {
                const Face* g = m_faces[other];
                if (g->vertexIds[0] == hi || g->vertexIds[1] == hi || g->vertexIds[2] == hi)
                    faces.push_back(other);
            }
            e->faceIds.assign(faces.begin(), faces.end());
        }
    });
}

namespace {

bool hasEdge(const Face* f, int32_t edgeId)
{
    return f->edgeIds[0] == edgeId || f->edgeIds[1] == edgeId || f->edgeIds[2] == edgeId;
}

} // namespace

void ModelRepairData::appendAdjacentFaces(Face* f) const
{
    const uint32_t own = uint32_t(f->id);
    const int32_t* c = f->vertexIds;
    if (!f->adjacentFaces.empty() || c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) {
        for (int k = 0; k < 3; ++k)
            for (uint32_t other : edge(f->edgeIds[k])->faceIds)
                if (other != own)
                    pushUnique(f->adjacentFaces, other);
        return;
    }
    // Right after the edges are built, a face lists an edge exactly when the
    // edge lists the face. A face of a later edge therefore came in before
    // exactly when it also holds an earlier edge of this face: two tests of
    // its edge ids instead of a search of the growing list, which made a
    // thousand faces on one edge cost a thousand million steps.
    for (int k = 0; k < 3; ++k) {
        for (uint32_t other : edge(f->edgeIds[k])->faceIds) {
            if (other == own)
                continue;
            if (k > 0) {
                const Face* g = face(other);
                if (hasEdge(g, f->edgeIds[0]) || (k == 2 && hasEdge(g, f->edgeIds[1])))
                    continue;
            }
            f->adjacentFaces.push_back(other);
        }
    }
}

void ModelRepairData::createFace2FaceTopology()
{
    // Every face has at least the other faces of its most crowded edge as
    // neighbours: lists that would pass the limit are refused before any is
    // made, and the exact sizes are summed while they are made.
    const uint64_t limit = neighbourIdLimit(m_faces.size());
    uint64_t least = 0;
    for (const Face* f : m_faces) {
        size_t most = 0;
        for (int k = 0; k < 3; ++k)
            most = std::max(most, edge(f->edgeIds[k])->faceIds.size());
        least += most > 0 ? most - 1 : 0;
        if (least > limit)
            throw CrowdedEdgeError("too many faces share one edge");
    }
    std::atomic<uint64_t> total{0};
    std::atomic<bool> over{false};
    // Each face writes only its own list: faces are independent. Where faces
    // crowd edges, a few of them are work enough for a thread.
    const size_t grain = least > 8 * uint64_t(m_faces.size()) ? 64 : 50000;
    taskpool::runRanges(m_faces.size(), grain, [&](size_t begin, size_t end) {
        uint64_t mine = 0;
        for (size_t i = begin; i < end; ++i) {
            Face* f = m_faces[i];
            // A face inside a closed mesh has three neighbours, one on a
            // crowded edge at least the other faces of that edge.
            size_t most = 0;
            for (int k = 0; k < 3; ++k)
                most = std::max(most, edge(f->edgeIds[k])->faceIds.size());
            f->adjacentFaces.reserve(std::max<size_t>(3, most > 0 ? most - 1 : 0));
            appendAdjacentFaces(f);
            mine += f->adjacentFaces.size();
            if (mine >= (uint64_t(1) << 20) || i + 1 == end) {
                if (total.fetch_add(mine) + mine > limit)
                    over = true;
                mine = 0;
                if (over)
                    break;
            }
        }
    });
    if (over)
        throw CrowdedEdgeError("too many faces share one edge");
}

void ModelRepairData::createVertexToEdge()
{
    // Each vertex writes only its own list: vertices are independent. Around
    // a vertex of many faces a set answers which edges are listed already.
    constexpr size_t kSearchLimit = 32;
    taskpool::runRanges(m_vertices.size(), 25000, [this](size_t begin, size_t end) {
        std::unordered_set<int32_t> listed;
        for (size_t i = begin; i < end; ++i) {
            Vertex* v = m_vertices[i];
            const bool many = v->faceIds.size() > kSearchLimit;
            if (many) {
                listed.clear();
                listed.insert(v->edgeIds.begin(), v->edgeIds.end());
            }
            for (uint32_t fid : v->faceIds) {
                const Face* f = face(fid);
                for (int k = 0; k < 3; ++k) {
                    const Edge* e = edge(f->edgeIds[k]);
                    if (e->vertexIds[0] != v->id && e->vertexIds[1] != v->id)
                        continue;
                    if (!many)
                        pushUnique(v->edgeIds, e->id);
                    else if (listed.insert(e->id).second)
                        v->edgeIds.push_back(e->id);
                }
            }
        }
    });
}

namespace {

// The neighbour runs along an edge it shares with the face in the other
// direction: the two agree in orientation whatever their normals say.
bool runsAgainst(const Face* f, const Face* n)
{
    for (int k = 0; k < 3; ++k)
        if (hasSide(*n, f->vertexIds[(k + 1) % 3], f->vertexIds[k]))
            return true;
    return false;
}

// A face with two or more neighbours turns over when every live neighbour
// faces nearly the opposite way, unless every one of them already agrees
// with it along their shared edge: the normal of a sliver is noise, and
// turning it would break a sound surface.
bool facesAgainstAllNeighbours(const ModelRepairData& d, const Face* f)
{
    if (f->adjacentFaces.size() < 2)
        return false;
    // Every live neighbour must face away, so the first one that does not
    // settles it.
    bool anyLive = false;
    bool allAgree = true;
    for (uint32_t nid : f->adjacentFaces) {
        const Face* n = d.face(nid);
        if (n->flags & FACE_DELETED)
            continue;
        const float dot = f->normal.dotProduct(n->normal);
        if (!(double(dot) < -0.8))
            return false;
        anyLive = true;
        allAgree = allAgree && runsAgainst(f, n);
    }
    return anyLive && !allAgree;
}

} // namespace

void ModelRepairData::checkFaceNormal()
{
    // The faces are judged in order, each against its neighbours' normals as
    // they are at its turn. All are first judged at once from the normals as
    // they stand; walking in order, a face is judged again only when a
    // neighbour before it turned over, so the outcome is that of the walk.
    constexpr uint8_t kTurn = 1, kStale = 2;
    const size_t n = m_faces.size();
    std::vector<uint8_t> state(n, 0);
    taskpool::runRanges(n, 50000, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            if (facesAgainstAllNeighbours(*this, m_faces[i]))
                state[i] = kTurn;
    });
    for (size_t i = 0; i < n; ++i) {
        if (!state[i])
            continue;
        Face* f = m_faces[i];
        if ((state[i] & kStale) && !facesAgainstAllNeighbours(*this, f))
            continue;
        f->reverse();
        for (uint32_t nid : f->adjacentFaces)
            if (nid > i && nid < n)
                state[nid] |= kStale;
    }
}

} // namespace qvrepair
