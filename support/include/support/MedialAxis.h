#pragma once
// The centre lines of one polygon piece (outer contour first, then its
// holes) from the Voronoi diagram of its edges: kept inside the piece,
// turned into a tree, simplified at its ends and pruned of short branches.
#include <cstdint>
#include <memory>
#include <vector>

#include <boost/polygon/voronoi.hpp>

#include "support/Polygon.h"

namespace support {

class MedialAxis {
public:
    using Diagram = boost::polygon::voronoi_diagram<double>;
    using Vertex = Diagram::vertex_type;
    using Edge = Diagram::edge_type;

    // One tree node. The coordinates start as the Voronoi vertex's and are
    // moved by the merges; the degree (inside edges at the vertex) is kept
    // on the vertex, which a cut cycle shares between two nodes.
    struct GraphNode {
        const Vertex* vertex = nullptr;
        double x = 0.0, y = 0.0;
        GraphNode* parent = nullptr;
        std::vector<GraphNode*> children;
    };

    struct StackInfo {
        GraphNode* node = nullptr;
        int64_t parentIndex = 0;
        std::vector<double> childLengths;
    };

    // out is cleared, then receives the open centre lines of the piece.
    void construct(const Paths& rings, int threshold, Paths& out);

    void makeVoronoi(const Paths& rings);
    void markOutside();
    void markInside(size_t firstRingPoints);
    bool makeGraph();
    void mergeLeafs();
    void mergeStarLeaf();
    void mergeHeadLeaf(GraphNode* branch);
    void mergeLeaf(GraphNode* node);
    void pruneGraph(double threshold);
    double pruneNode(const StackInfo& frame, double threshold);
    void buildPath(Paths& out);
    void clear();

    // An output coordinate: the vertex coordinate plus 0.5, truncated toward
    // zero (1.7 gives 2, -1.7 gives -1).
    static ClipperLib::cInt toUnit(double v) { return ClipperLib::cInt(v + 0.5); }

    const std::vector<GraphNode>& graph() const { return nodes; }
    size_t insideEdges() const { return insideEdgeCount; }

private:
    enum Mark : std::size_t { None = 0, Inside = 1, Outside = 2, Visited = 3 };

    static std::size_t mark(const Edge* e) { return e->color(); }
    static void setMark(const Edge* e, std::size_t m);
    static std::size_t degree(const GraphNode* n) { return n->vertex->color(); }
    static void setDegree(const GraphNode* n, std::size_t d) { n->vertex->color(d); }
    GraphNode* addNode(const Vertex* v, GraphNode* parent);

    std::unique_ptr<Diagram> diagram;
    size_t insideEdgeCount = 0;
    std::vector<GraphNode> nodes;
};

} // namespace support
