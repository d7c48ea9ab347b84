// Boundary collection, the boundary-edge graph, hole loops and three-vertex holes.
#include "core/EdgeGraph.h"
#include "core/ListUtil.h"
#include "core/Math.h"
#include "qvrepair/ModelRepairData.h"
#include "taskpool/Ranges.h"

#include <cmath>

namespace qvrepair {

// Finds the open borders of the mesh and turns them into hole loops, capping the three-vertex ones
// directly. Boundary edges go into m_boundaryEdges, buildGraph makes a graph of them, and the
// loops read from that graph land in m_holes. findHole caps triangles first, then collects again
// and leaves the loops it finds for the caller. checkHole runs the same steps without adding
// faces. buildGraph(true) is valid only straight after collectBoundaryEdges, which has cleared the
// edge visit marks.
void ModelRepairData::collectBoundaryEdges(bool withThreeFaceEdges)
{
    // Edges are marked on a few threads, each its own, then listed in order.
    std::vector<uint8_t> open(m_edges.size(), 0);
    // Each index writes only its own edge and its own byte of open, so the ranges need no lock. A
    // std::vector<bool> would pack neighbouring flags together and lose that.
    taskpool::runRanges(m_edges.size(), 100000, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            Edge* e = m_edges[i];
            if (!(e->flags & EDGE_DELETED))
                e->flags &= ~EDGE_VISITED;
            const size_t n = e->faceIds.size();
            if (n == 1 || (withThreeFaceEdges && n == 3)) {
                e->flags |= EDGE_BOUNDARY;
                open[i] = 1;
            }
        }
    });
    m_boundaryEdges.clear();
    for (size_t i = 0; i < m_edges.size(); ++i)
        if (open[i])
            m_boundaryEdges.push_back(uint32_t(m_edges[i]->id));
}

// Passes false so that stale edge marks are cleared first; the caller need not have just collected
// the boundary.
EdgeGraph* ModelRepairData::createGraph() { return buildGraph(false); }

// Counts the distinct vertices, unmarks them, then walks the edges again to fill an array of
// exactly that capacity. Two triangular holes sharing one corner give 6 edges but 5 vertices. The
// graph is allocated here and the caller releases it, as findHole does with destroyGraph.
EdgeGraph* ModelRepairData::buildGraph(bool edgeVisitsClear)
{
    // Right after collectBoundaryEdges no edge that is not deleted carries a
    // visit mark, so clearing them again would change nothing.
    if (!edgeVisitsClear)
        clearEdgeVisitFlag();
    clearVertexVisitFlag();
    int32_t distinct = 0;
    for (uint32_t eid : m_boundaryEdges) {
        const Edge* e = edge(eid);
        if (e->flags & EDGE_VISITED)
            continue;
        for (int k = 0; k < 2; ++k) {
            Vertex* v = vertex(e->vertexIds[k]);
            if (!(v->flags & VERTEX_VISITED)) {
                v->flags |= VERTEX_VISITED;
                ++distinct;
            }
        }
    }
    // The count above marked no edge and only the vertices of these edges:
    // unmarking those (as a clearing pass would, deleted vertices aside)
    // leaves every record as the full passes did.
    for (uint32_t eid : m_boundaryEdges) {
        const Edge* e = edge(eid);
        if (e->flags & EDGE_VISITED)
            continue;
        for (int k = 0; k < 2; ++k) {
            Vertex* v = vertex(e->vertexIds[k]);
            // A deleted vertex keeps its mark, so the filling pass below gives it no node and
            // vertexCount can end below capacity.
            if (!(v->flags & VERTEX_DELETED))
                v->flags &= ~VERTEX_VISITED;
        }
    }

    auto* g = new EdgeGraph();
    g->capacity = distinct;
    g->kind = 2;
    g->coords = &m_positions;
    if (distinct > 0) {
        g->vertices = new VertexNode[size_t(distinct)];
        g->indexOf.reserve(size_t(distinct));
    }
    for (uint32_t eid : m_boundaryEdges) {
        const Edge* e = edge(eid);
        if (e->flags & EDGE_VISITED)
            continue;
        for (int k = 0; k < 2; ++k) {
            Vertex* v = vertex(e->vertexIds[k]);
            if (v->flags & VERTEX_VISITED)
                continue;
            v->flags |= VERTEX_VISITED;
            // The capacity test keeps writes inside the array, and the index lookup keeps a vertex
            // from getting a second node.
            if (g->vertexCount < g->capacity && graphIndex(g, uint32_t(v->id)) < 0) {
                g->vertices[g->vertexCount].vertexId = uint32_t(v->id);
                g->vertices[g->vertexCount].firstEdge = nullptr;
                g->indexOf.emplace(uint32_t(v->id), g->vertexCount);
                ++g->vertexCount;
            }
        }
        insertEdge(g, e->vertexIds[0], e->vertexIds[1], e->id, 0);
    }
    return g;
}

// Returns the first edge between a and b that has exactly one face, else uint32_t(-1). An edge
// that already has two faces counts as not found, so callers get open edges only.
uint32_t ModelRepairData::getExistEdge(const std::vector<int32_t>& edgeIds, int a, int b) const
{
    for (int32_t eid : edgeIds) {
        const Edge* e = edge(eid);
        if (e->faceIds.size() == 1 && e->joins(a, b))
            return uint32_t(eid);
    }
    return uint32_t(-1);
}

uint32_t ModelRepairData::getExistFace(const std::vector<uint32_t>& faceIds, int a, int b, int c) const
{
    const int orders[4][3] = {{a, b, c}, {a, c, b}, {c, b, a}, {b, a, c}};
    for (uint32_t fid : faceIds) {
        const Face* f = face(fid);
        for (const auto& o : orders)
            if (f->vertexIds[0] == o[0] && f->vertexIds[1] == o[1] && f->vertexIds[2] == o[2])
                return fid;
    }
    return uint32_t(-1);
}

uint32_t ModelRepairData::findHole()
{
    collectBoundaryEdges(false);
    EdgeGraph* g = buildGraph(true);
    // Up to five rounds work on the same graph, each capping the triangle loops it yields, and the
    // first round without any ends the loop.
    for (int pass = 0; pass < 5; ++pass) {
        m_holes.clear();
        if (!takeTriangleLoops(g, m_holes))
            break;
        fillTriAnleHole(m_holes);
    }
    destroyGraph(g);
    formNormalDisplayLists();
    checkFaceNormal();

    m_holes.clear();
    // The caps have changed how many faces their edges carry, so the boundary and the graph are
    // built afresh before the final search.
    collectBoundaryEdges(false);
    g = buildGraph(true);
    findLoops(g, &graphVisitCallback, m_holes);
    destroyGraph(g);
    return uint32_t(m_holes.size());
}

// Reports whether at least one loop encloses more than a straight line, counting edges with three
// faces as boundary too. Only on true does segments receive data.
bool ModelRepairData::checkHole(std::vector<float>& segments)
{
    segments.clear();
    collectBoundaryEdges(true);
    if (m_boundaryEdges.empty())
        return false;
    EdgeGraph* g = buildGraph(true);
    m_holes.clear();
    bool result = false;
    bool decided = false;
    if (takeTriangleLoops(g, m_holes)) {
        size_t degenerate = 0;
        for (const auto& loop : m_holes) {
            const float c = Math::getCosValOfPnts(position(vertex(loop[0])->positionIndex),
                                                  position(vertex(loop[1])->positionIndex),
                                                  position(vertex(loop[2])->positionIndex));
            // A value this close to 1 in size means the three points lie practically on a line, so
            // the loop has no area to fill.
            if (std::fabs(c) > 0.9999999f)
                ++degenerate;
        }
        // One triangle that is not straight settles the answer: with 2 straight loops out of 3, 2
        // != 3 and the general search is skipped.
        if (degenerate != m_holes.size()) {
            result = true;
            decided = true;
        }
    }
    if (!decided) {
        m_holes.clear();
        findLoops(g, &graphVisitCallback, m_holes);
        size_t degenerate = 0;
        for (const auto& loop : m_holes) {
            bool allStraight = true;
            // A loop of fewer than three vertices leaves allStraight true and counts as
            // degenerate. For four vertices the triples 0, 1, 2 and 1, 2, 3 are tested, and one
            // bend is enough to stop.
            if (loop.size() >= 3) {
                for (size_t i = 0; i + 2 < loop.size(); ++i) {
                    const float c = Math::getCosValOfPnts(position(vertex(loop[i])->positionIndex),
                                                          position(vertex(loop[i + 1])->positionIndex),
                                                          position(vertex(loop[i + 2])->positionIndex));
                    if (std::fabs(c) < 0.9999999f) {
                        allStraight = false;
                        break;
                    }
                }
            }
            if (allStraight)
                ++degenerate;
        }
        result = m_holes.size() != degenerate;
    }
    // m_holes served as scratch space here, so loops from an earlier findHole are gone and must be
    // searched for again before a fill.
    m_holes.clear();
    destroyGraph(g);
    if (result) {
        // Every collected boundary edge is written, straight loops included, as six floats: four
        // edges give 24 values.
        for (uint32_t eid : m_boundaryEdges) {
            const Edge* e = edge(eid);
            for (int k = 0; k < 2; ++k) {
                const Vector3& p = position(vertex(e->vertexIds[k])->positionIndex);
                segments.insert(segments.end(), {p.x, p.y, p.z});
            }
        }
    }
    return result;
}

// The id is taken before the push_back so that it equals the index in m_faces. Edges and vertices
// do not know the face until the caller runs updateTopologyForAddFace.
Face* ModelRepairData::appendNewFace(int32_t a, int32_t b, int32_t c)
{
    Face* f = newFace(&m_positions, a, b, c);
    f->calNormal();
    f->calPerimeter();
    f->id = int32_t(m_faces.size());
    m_faces.push_back(f);
    return f;
}

// Lets the surrounding faces vote on the loop's direction. With two sides running along the loop
// and one against it, the result is true and the caller reverses its cap; a tie, or no usable
// side, gives false.
bool ModelRepairData::loopAgreesWithFaces(const std::vector<uint32_t>& loop) const
{
    // A face on boundary edge v-w that itself runs v -> w means faces built in
    // loop order would run v -> w as well: the two would disagree.
    int with = 0;
    int against = 0;
    const size_t n = loop.size();
    for (size_t k = 0; k < n; ++k) {
        const int32_t v = int32_t(loop[k]);
        const int32_t w = int32_t(loop[(k + 1) % n]);
        const uint32_t eid = getExistEdge(vertex(v)->edgeIds, v, w);
        if (eid == uint32_t(-1))
            continue;
        const Face* g = face(edge(eid)->faceIds[0]);
        if (g->flags & FACE_DELETED)
            continue;
        for (int c = 0; c < 3; ++c) {
            if (g->vertexIds[c] == v && g->vertexIds[(c + 1) % 3] == w) {
                ++with;
                break;
            }
            if (g->vertexIds[c] == w && g->vertexIds[(c + 1) % 3] == v) {
                ++against;
                break;
            }
        }
    }
    return with > against;
}

// Must run before the face enters the topology: getExistEdge accepts only edges with a single
// face, and that face is then the neighbour to compare with. The first side that calls for a
// reversal ends the search.
void ModelRepairData::orientNewFace(Face* f)
{
    for (int k = 0; k < 3; ++k) {
        const int32_t a = f->vertexIds[k];
        const int32_t b = f->vertexIds[(k + 1) % 3];
        const int32_t c = f->vertexIds[(k + 2) % 3];
        const uint32_t eid = getExistEdge(vertex(a)->edgeIds, a, b);
        if (eid == uint32_t(-1))
            continue;
        const Edge* e = edge(eid);
        if (e->faceIds.size() != 1)
            continue;
        const Face* g = face(e->faceIds[0]);
        if (g->flags & FACE_DELETED)
            continue;
        int32_t d = -1;
        // D is the neighbour's corner opposite the shared edge; edge 0 joins corners 0 and 1,
        // which leaves corner 2.
        if (g->edgeIds[0] == int32_t(eid)) d = g->vertexIds[2];
        else if (g->edgeIds[1] == int32_t(eid)) d = g->vertexIds[0];
        else if (g->edgeIds[2] == int32_t(eid)) d = g->vertexIds[1];
        const float s = g->normal.dotProduct(f->normal);
        // The neighbour has the same three vertices, so the two faces lie back to back and their
        // normals must oppose.
        if (d == c) {
            if (s > 0.0f)
                f->reverse();
            return;
        }
        if (e->flags & EDGE_SPLIT)
            continue;
        const Vector3 dp = d >= 0 ? position(vertex(d)->positionIndex) : Vector3::ZERO;
        const Vector3& p1 = position(vertex(e->vertexIds[0])->positionIndex);
        const Vector3& p2 = position(vertex(e->vertexIds[1])->positionIndex);
        const Vector3& cp = position(vertex(c)->positionIndex);
        const float t = (cp - p1).crossProduct(cp - p2).dotProduct((dp - p1).crossProduct(dp - p2));
        // T is negative when c and d lie on opposite sides of the edge, where matching normals
        // should agree, and positive when the faces fold over each other, where they should
        // oppose. With the edge from (0,0,0) to (1,0,0), c at (0,1,0) and d at (0,-1,0), t is -1,
        // so s = -1 reverses the face.
        if ((t < 0.0f && s < -0.5f) || (!(t < 0.0f) && s > 0.5f)) {
            f->reverse();
            return;
        }
    }
}

// The loops are read from m_holes, so the caller must have filled that list; findHole passes the
// same one.
void ModelRepairData::fillTriAnleHole(std::vector<std::vector<uint32_t>>)
{
    std::vector<Face*> added;
    for (const auto& hole : m_holes) {
        if (hole.size() < 3)
            continue;
        Face* f = appendNewFace(int32_t(hole[0]), int32_t(hole[1]), int32_t(hole[2]));
        // Build the cap so that it runs against the faces around it; the
        // per-face test below then only settles what they leave open.
        if (loopAgreesWithFaces({hole[0], hole[1], hole[2]}))
            f->reverse();
        orientNewFace(f);
        added.push_back(f);
    }
    // Done once for the whole batch, so caps added together are oriented against the older faces
    // and not against each other.
    updateTopologyForAddFace(added);
}

} // namespace qvrepair
