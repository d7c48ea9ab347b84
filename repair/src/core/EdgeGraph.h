#pragma once

#include "qvrepair/Vector3.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qvrepair {

// One arc of an adjacency list of the boundary-edge graph.
struct EdgeNode {
    int32_t adjVex;
    uint32_t edgeId;
    int32_t fromVex;
    bool visited = false;
    int32_t weight;
    EdgeNode* next = nullptr;

    EdgeNode(int fromVex, int adjVex, int weight, unsigned edgeId);
};

struct VertexNode {
    uint32_t vertexId = 0;
    EdgeNode* firstEdge = nullptr;
    // Last arc and number of arcs of the list: a vertex of thousands of
    // boundary edges is neither walked to append nor to count.
    EdgeNode* lastEdge = nullptr;
    int32_t arcCount = 0;
};

// Adjacency-list graph of boundary vertices. Kinds 2 and 3 are undirected.
struct EdgeGraph {
    VertexNode* vertices = nullptr;
    int32_t vertexCount = 0;
    int32_t edgeCount = 0;
    int32_t capacity = 0;
    int32_t kind = 2;
    char* visitedVertex = nullptr;
    const std::vector<Vector3>* coords = nullptr;
    // Vertex id -> graph index of its entry, so that lookups are not linear scans.
    std::unordered_map<uint32_t, int32_t> indexOf;
    // (from index << 32 | to index) -> the one arc between them, so that
    // finding an arc is not a walk of its vertex's list.
    std::unordered_map<uint64_t, EdgeNode*> arcOf;
};

using GraphVisit = void (*)(const uint32_t&);

// Graph index of the entry for a vertex id, or -1.
int graphIndex(const EdgeGraph* g, uint32_t vertexId);
bool insertEdge(EdgeGraph* g, const int& a, const int& b, int edgeId, int weight);
bool removeEdge(EdgeGraph* g, int i, int j);
bool takeTriangleLoops(EdgeGraph* g, std::vector<std::vector<uint32_t>>& loops);
void findLoops(EdgeGraph* g, GraphVisit visit, std::vector<std::vector<uint32_t>>& loops);
bool searchLoopPath(EdgeGraph* g, GraphVisit visit, int target, int start,
                    std::vector<EdgeNode*>& path);
void destroyGraph(EdgeGraph* g);
void graphVisitCallback(const uint32_t& vertexId);

} // namespace qvrepair
