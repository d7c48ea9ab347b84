/*
 * Builds a graph of boundary edges and cuts it into closed vertex loops. insertEdge takes vertex
 * ids and translates them through indexOf; removeEdge and the searches work on graph indices, and
 * loops are handed back as vertex ids. takeTriangleLoops removes the edges of the triangles it
 * takes, whereas findLoops leaves the arcs in place and marks them as used. An arc sits both in
 * its vertex's list and in arcOf, which appendArc and unlinkArc keep in step.
 */
#include "core/EdgeGraph.h"

#include <deque>

namespace qvrepair {

EdgeNode::EdgeNode(int from, int adj, int w, unsigned id)
    : adjVex(adj), edgeId(id), fromVex(from), weight(w)
{
}

namespace {

bool undirected(const EdgeGraph* g) { return g->kind == 2 || g->kind == 3; }

// The casts to 32 bits keep a sign from spilling into the upper half; from 1 to 2 gives
// 0x100000002.
uint64_t arcKey(int from, int to) { return (uint64_t(uint32_t(from)) << 32) | uint32_t(to); }

EdgeNode* findArc(const EdgeGraph* g, int from, int to)
{
    const auto it = g->arcOf.find(arcKey(from, to));
    return it == g->arcOf.end() ? nullptr : it->second;
}

int arcCount(const EdgeGraph* g, int v) { return g->vertices[v].arcCount; }

// The caller has made sure no arc joins the two yet.
void appendArc(EdgeGraph* g, int from, EdgeNode* arc)
{
    VertexNode& v = g->vertices[from];
    if (v.lastEdge)
        v.lastEdge->next = arc;
    else
        v.firstEdge = arc;
    v.lastEdge = arc;
    ++v.arcCount;
    g->arcOf.emplace(arcKey(from, arc->adjVex), arc);
}

// Does nothing when the arc is absent. Writing through slot treats the first arc like the others,
// and before supplies the new last arc, null once the list is empty.
void unlinkArc(EdgeGraph* g, int from, int to)
{
    VertexNode& v = g->vertices[from];
    EdgeNode* before = nullptr;
    for (EdgeNode** slot = &v.firstEdge; *slot; slot = &(*slot)->next) {
        if ((*slot)->adjVex == to) {
            EdgeNode* dead = *slot;
            *slot = dead->next;
            if (v.lastEdge == dead)
                v.lastEdge = before;
            --v.arcCount;
            g->arcOf.erase(arcKey(from, to));
            delete dead;
            return;
        }
        before = *slot;
    }
}

void setReverseVisited(EdgeGraph* g, const EdgeNode* arc, bool value)
{
    if (EdgeNode* rev = findArc(g, arc->adjVex, arc->fromVex))
        rev->visited = value;
}

} // namespace

int graphIndex(const EdgeGraph* g, uint32_t vertexId)
{
    const auto it = g->indexOf.find(vertexId);
    return it == g->indexOf.end() ? -1 : it->second;
}

// Both vertex ids must already be in indexOf. An arc already present keeps its first edge id and
// weight, though edgeCount still rises.
bool insertEdge(EdgeGraph* g, const int& a, const int& b, int edgeId, int weight)
{
    if (!g || g->vertexCount <= 0)
        return false;
    const int i = graphIndex(g, uint32_t(a));
    const int j = graphIndex(g, uint32_t(b));
    if (i < 0 || j < 0)
        return false;
    if (!findArc(g, i, j))
        appendArc(g, i, new EdgeNode(i, j, weight, unsigned(edgeId)));
    if (undirected(g) && !findArc(g, j, i))
        appendArc(g, j, new EdgeNode(j, i, weight, unsigned(edgeId)));
    ++g->edgeCount;
    return true;
}

bool removeEdge(EdgeGraph* g, int i, int j)
{
    unlinkArc(g, i, j);
    if (undirected(g))
        unlinkArc(g, j, i);
    --g->edgeCount;
    return true;
}

bool takeTriangleLoops(EdgeGraph* g, std::vector<std::vector<uint32_t>>& loops)
{
    if (g->vertexCount < 1)
        return false;
    bool taken = false;
    for (int i = 0; i < g->vertexCount; ++i) {
        if (arcCount(g, i) != 2)
            continue;
        const EdgeNode* first = g->vertices[i].firstEdge;
        const int a = first->adjVex;
        const int b = first->next->adjVex;
        if (!g->vertices[a].firstEdge)
            continue;
        // The two ends must share an arc, or else have a single arc each, which in an undirected
        // graph leads back to i: the chain 1-0-2 alone yields the loop 0, 1, 2.
        const bool closed = findArc(g, a, b) != nullptr || (arcCount(g, a) == 1 && arcCount(g, b) == 1);
        if (!closed)
            continue;
        loops.push_back({g->vertices[i].vertexId, g->vertices[a].vertexId, g->vertices[b].vertexId});
        removeEdge(g, i, a);
        removeEdge(g, i, b);
        removeEdge(g, a, b);
        taken = true;
    }
    return taken;
}

// Depth-first search from start back to target over unvisited arcs and unmarked vertices.
// findLoops passes a path holding the arc that led to start; on success it holds the whole loop,
// whose arcs stay visited so that later searches skip them.
bool searchLoopPath(EdgeGraph* g, GraphVisit, int target, int start, std::vector<EdgeNode*>& path)
{
    std::deque<int> stack;
    std::vector<EdgeNode*> deadEnds;
    char* mark = g->visitedVertex;
    auto clearDeadEnds = [&]() {
        for (EdgeNode* d : deadEnds) {
            d->visited = false;
            setReverseVisited(g, d, false);
        }
    };
    // Back at a vertex, its scan goes on after the arc it last went down:
    // while it is on the stack the arcs before stay visited and their ends
    // stay marked, so scanning them again (thousands of arcs around a vertex
    // that many holes meet at) finds what it found before.
    struct Scan {
        EdgeNode* next;
        bool clean;
    };
    std::vector<Scan> scans;
    stack.push_back(start);
    scans.push_back(Scan{g->vertices[start].firstEdge, true});
    while (!stack.empty()) {
        bool clean = scans.back().clean;
        bool descended = false;
        for (EdgeNode* y = scans.back().next; y; y = y->next) {
            if (y->visited)
                continue;
            // Tested before the mark, since findLoops has marked the target too and the loop could
            // otherwise never close.
            if (y->adjVex == target) {
                y->visited = true;
                mark[target] = 1;
                setReverseVisited(g, y, true);
                path.push_back(y);
                clearDeadEnds();
                return true;
            }
            if (!mark[y->adjVex]) {
                y->visited = true;
                mark[y->adjVex] = 1;
                setReverseVisited(g, y, true);
                path.push_back(y);
                scans.back() = Scan{y->next, clean};
                stack.push_back(y->adjVex);
                scans.push_back(Scan{g->vertices[y->adjVex].firstEdge, true});
                descended = true;
                break;
            }
            // A marked vertex blocked this arc, so the dead end may hold only for the present
            // path.
            clean = false;
        }
        if (descended)
            continue;
        stack.pop_back();
        scans.pop_back();
        if (path.empty())
            continue;
        EdgeNode* z = path.back();
        // An unclean dead end is opened again when the search ends; a clean one is left visited.
        if (!clean)
            deadEnds.push_back(z);
        mark[z->adjVex] = 0;
        setReverseVisited(g, z, false);
        path.pop_back();
    }
    clearDeadEnds();
    return false;
}

// Tries the vertices in index order as the start of loops. For a square 0-1-2-3 whose first arc at
// 0 leads to 1, the loop comes out as 1, 2, 3, 0, with the start last.
void findLoops(EdgeGraph* g, GraphVisit visit, std::vector<std::vector<uint32_t>>& loops)
{
    const int n = g->vertexCount;
    g->visitedVertex = new char[size_t(n > 0 ? n : 1)]();
    for (int v = 0; v < n; ++v)
        for (EdgeNode* a = g->vertices[v].firstEdge; a; a = a->next)
            a->visited = false;
    std::vector<EdgeNode*> path;
    std::vector<int> remembered;
    for (int j = 0; j < n; ++j) {
        g->visitedVertex[j] = 1;
        remembered.clear();
        for (EdgeNode* x = g->vertices[j].firstEdge; x; x = x->next) {
            if (x->visited)
                continue;
            const int t = x->adjVex;
            x->visited = true;
            g->visitedVertex[t] = 1;
            // The reverse arc is closed too, or the search could return to j over the same edge.
            setReverseVisited(g, x, true);
            path.assign(1, x);
            if (searchLoopPath(g, visit, j, t, path)) {
                std::vector<uint32_t> loop;
                loop.reserve(path.size());
                for (const EdgeNode* arc : path) {
                    loop.push_back(g->vertices[arc->adjVex].vertexId);
                    remembered.push_back(arc->adjVex);
                }
                loops.push_back(std::move(loop));
            }
        }
        // Vertices of loops found from j are released only now, so that searches from later
        // vertices may pass through them.
        for (int v : remembered)
            g->visitedVertex[v] = 0;
        // j stays marked, so later searches never pass through it.
        g->visitedVertex[j] = 1;
    }
    delete[] g->visitedVertex;
    g->visitedVertex = nullptr;
}

// Deletes the arcs through the lists, as arcOf merely points to them, then the vertex array unless
// capacity is 0.
void destroyGraph(EdgeGraph* g)
{
    if (!g)
        return;
    for (int v = 0; v < g->vertexCount; ++v) {
        EdgeNode* a = g->vertices[v].firstEdge;
        while (a) {
            EdgeNode* next = a->next;
            delete a;
            a = next;
        }
        g->vertices[v].firstEdge = nullptr;
    }
    if (g->capacity != 0)
        delete[] g->vertices;
    delete[] g->visitedVertex;
    delete g;
}

void graphVisitCallback(const uint32_t&) {}

} // namespace qvrepair
