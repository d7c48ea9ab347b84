/*
 * Reduces a region bounded by rings to its centre lines, returned as polylines. The Voronoi
 * diagram of the ring segments supplies the candidate edges: one flood marks those outside, a
 * second marks a connected set inside, and that set becomes a tree of nodes. Forked ends are then
 * straightened, short side arms cut, and the rest is written out depth first. The steps pass their
 * results on through colours in the diagram and through the node vector, so their order in
 * construct is fixed, and the diagram has to live as long as the nodes that point into it.
 */
#include "support/MedialAxis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/polygon/point_data.hpp>
#include <boost/polygon/segment_data.hpp>

#include "qvmesh/base/QVAssert.h"

namespace support {

namespace bp = boost::polygon;

namespace {

struct Vec {
    double x, y;
};

// Coinciding points give (0, 0), and each projection on that is 0, so a search for a value above 0
// finds nothing.
Vec unit(double fromX, double fromY, double toX, double toY)
{
    double dx = toX - fromX, dy = toY - fromY;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len > 0.0) {
        dx /= len;
        dy /= len;
    }
    return {dx, dy};
}

// Signed length of the step between the nodes along d: a step of (3, 4) along (1, 0) gives 3, a
// step backwards is negative.
double projection(const MedialAxis::GraphNode* from, const MedialAxis::GraphNode* to, Vec d)
{
    return (to->x - from->x) * d.x + (to->y - from->y) * d.y;
}

bool fits32(ClipperLib::cInt v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

} // namespace

// The first ring is the one whose inside is wanted. The threshold is a length in the units of the
// ring coordinates. If no graph can be built, out stays empty.
void MedialAxis::construct(const Paths& rings, int threshold, Paths& out)
{
    out.clear();
    makeVoronoi(rings);
    markOutside();
    markInside(rings.empty() ? 0 : rings[0].size());
    if (!makeGraph())
        return;
    mergeLeafs();
    pruneGraph(double(threshold));
    buildPath(out);
    clear();
}

void MedialAxis::makeVoronoi(const Paths& rings)
{
    std::vector<bp::segment_data<int32_t>> segments;
    for (const Path& ring : rings) {
        for (size_t k = 0; k < ring.size(); ++k) {
            const ClipperLib::IntPoint& a = ring[k == 0 ? ring.size() - 1 : k - 1];
            const ClipperLib::IntPoint& b = ring[k];
            // The scene limit of the facade keeps every coordinate in 32 bits.
            QV_ASSERT(fits32(a.X) && fits32(a.Y) && fits32(b.X) && fits32(b.Y),
                      "coordinates fit 32 bits", "src/MedialAxis");
            // One segment per vertex, in ring order and beginning with the closing one. As no
            // single points are added to the input, the source index of a cell is the position in
            // this list, and the first ring owns the indices below its size.
            segments.emplace_back(bp::point_data<int32_t>(int32_t(a.X), int32_t(a.Y)),
                                  bp::point_data<int32_t>(int32_t(b.X), int32_t(b.Y)));
        }
    }
    diagram = std::make_unique<Diagram>();
    // Boost expects segments that touch at their end points at most, so rings that cross
    // themselves or each other must not get here.
    bp::construct_voronoi(segments.begin(), segments.end(), diagram.get());
}

void MedialAxis::setMark(const Edge* e, std::size_t m)
{
    e->color(m);
}

// Starts at unmarked infinite edges, which lie outside, and floods along primary edges. Secondary
// edges, which separate a segment from its own end point, are not followed, since they would lead
// through the ring vertices to the inside.
void MedialAxis::markOutside()
{
    std::vector<const Vertex*> stack;
    for (const Edge& edge : diagram->edges()) {
        if (!edge.is_primary() || mark(&edge) != None || !edge.is_infinite())
            continue;
        setMark(&edge, Outside);
        const Vertex* finite = edge.vertex0() ? edge.vertex0() : edge.vertex1();
        // A line that is infinite both ways has no vertex to flood from.
        if (!finite)
            continue;
        stack.push_back(finite);
        while (!stack.empty()) {
            const Vertex* v = stack.back();
            stack.pop_back();
            const Edge* e = v->incident_edge();
            do {
                if (e->is_primary() && mark(e) == None) {
                    setMark(e, Outside);
                    // Each line is a pair of opposite half-edges; marking both keeps the flood
                    // from coming back along the twin.
                    setMark(e->twin(), Outside);
                    if (e->vertex1())
                        stack.push_back(e->vertex1());
                }
                e = e->rot_next();
            } while (e != v->incident_edge());
        }
    }
}

// Has to follow markOutside, since it takes unmarked edges for candidates. Such an edge may also
// lie in a hole, but there the cells belong to the ring of the hole; asking for a cell of the
// first ring picks the region between them.
void MedialAxis::markInside(size_t firstRingPoints)
{
    insideEdgeCount = 0;
    const Edge* start = nullptr;
    for (const Edge& edge : diagram->edges())
        if (edge.is_primary() && mark(&edge) == None
            && edge.cell()->source_index() < firstRingPoints) {
            start = &edge;
            break;
        }
    if (!start || !start->vertex0())
        return;
    std::vector<const Vertex*> stack{start->vertex0()};
    while (!stack.empty()) {
        const Vertex* v = stack.back();
        stack.pop_back();
        const Edge* e = v->incident_edge();
        do {
            if (e->is_primary() && mark(e) == None) {
                setMark(e, Inside);
                setMark(e->twin(), Inside);
                // Each line raises the colour of both its end vertices, so a vertex colour ends up
                // as the number of inside lines: 1 at a tip, 3 at a fork.
                for (const Vertex* end : {e->vertex0(), e->vertex1()})
                    if (end)
                        end->color(end->color() + 1);
                if (e->vertex1())
                    stack.push_back(e->vertex1());
                // Counts lines, not half-edges, because the twin is marked in the same step;
                // makeGraph sizes its storage by this number.
                ++insideEdgeCount;
            }
            e = e->rot_next();
        } while (e != v->incident_edge());
    }
}

MedialAxis::GraphNode* MedialAxis::addNode(const Vertex* v, GraphNode* parent)
{
    // Reserved for every inside edge plus the root: never reallocates.
    QV_ASSERT(nodes.size() < nodes.capacity(), "nodes.size() < nodes.capacity()",
              "src/MedialAxis");
    GraphNode node;
    node.vertex = v;
    node.x = v->x();
    node.y = v->y();
    node.parent = parent;
    nodes.push_back(std::move(node));
    GraphNode* added = &nodes.back();
    if (parent)
        parent->children.push_back(added);
    return added;
}

bool MedialAxis::makeGraph()
{
    nodes.clear();
    nodes.reserve(insideEdgeCount + 1);
    const Edge* first = nullptr;
    for (const Edge& edge : diagram->edges())
        if (mark(&edge) == Inside) {
            first = &edge;
            break;
        }
    if (!first)
        return false;
    // The later steps treat the root as a point with arms on several sides, so if this end is a
    // tip, the other end is taken.
    const Vertex* rootVertex = first->vertex0();
    if (!rootVertex || rootVertex->color() <= 1)
        rootVertex = first->vertex1();
    if (!rootVertex)
        return false;
    std::vector<GraphNode*> stack{addNode(rootVertex, nullptr)};
    while (!stack.empty()) {
        GraphNode* node = stack.back();
        stack.pop_back();
        const Edge* e = node->vertex->incident_edge();
        do {
            // With both half-edges marked, a line creates one node only. In a loop the last line
            // creates a second node for a vertex that already has one: a triangle of 3 lines
            // yields 4 nodes, and the loop is left cut open.
            if (mark(e) == Inside && e->vertex1()) {
                setMark(e, Visited);
                setMark(e->twin(), Visited);
                stack.push_back(addNode(e->vertex1(), node));
            }
            e = e->rot_next();
        } while (e != node->vertex->incident_edge());
    }
    return !nodes.empty();
}

// Straightens forks of leaves, first at the root, which has no parent to give a direction, then at
// the nodes further down.
void MedialAxis::mergeLeafs()
{
    GraphNode* root = &nodes.front();
    // A copy, because a merge at the root replaces its child list.
    const std::vector<GraphNode*> rootChildren = root->children;
    size_t leaves = 0, branches = 0;
    GraphNode* lastBranch = nullptr;
    for (GraphNode* c : rootChildren) {
        if (degree(c) == 1) {
            ++leaves;
        } else if (degree(c) >= 2) {
            ++branches;
            lastBranch = c;
        }
    }
    if (branches == 0)
        mergeStarLeaf();
    else if (branches == 1 && leaves >= 2)
        mergeHeadLeaf(lastBranch);

    std::vector<GraphNode*> stack(rootChildren);
    while (!stack.empty()) {
        GraphNode* r = stack.back();
        stack.pop_back();
        const bool anyBranch = std::any_of(r->children.begin(), r->children.end(),
                                           [](const GraphNode* c) { return degree(c) >= 2; });
        // A node is ready when its children are all leaves and its degree is no more than its
        // children plus the line to the parent. A higher degree means that a loop was cut here,
        // and the node keeps its shape.
        if (anyBranch || degree(r) > r->children.size() + 1) {
            stack.insert(stack.end(), r->children.begin(), r->children.end());
            continue;
        }
        if (r->children.size() >= 2)
            mergeLeaf(r);
    }
}

void MedialAxis::mergeLeaf(GraphNode* node)
{
    if (!node->parent)
        return;
    // With the parent at (0, 0), the node at (10, 0) and leaves at (15, 5) and (15, -5), d is (1,
    // 0) and best becomes 5. The node moves to (15, 0) and is the tip itself.
    const Vec d = unit(node->parent->x, node->parent->y, node->x, node->y);
    double best = 0.0;
    bool found = false;
    for (const GraphNode* c : node->children) {
        const double p = projection(node, c, d);
        if (p > best) {
            best = p;
            found = true;
        }
    }
    if (!found)
        return;
    // A fork of leaves at the end of a strip becomes a straight extension.
    node->x += d.x * best;
    node->y += d.y * best;
    node->children.clear();
    setDegree(node, 1);
}

// The counterpart of mergeLeaf for the root: its one branching child gives the direction, and the
// root moves outward and becomes the tip.
void MedialAxis::mergeHeadLeaf(GraphNode* branch)
{
    GraphNode* root = &nodes.front();
    const Vec d = unit(branch->x, branch->y, root->x, root->y);
    double best = 0.0;
    bool found = false;
    for (const GraphNode* c : root->children) {
        if (degree(c) != 1)
            continue;
        const double p = projection(root, c, d);
        if (p > best) {
            best = p;
            found = true;
        }
    }
    if (!found)
        return;
    root->x += d.x * best;
    root->y += d.y * best;
    root->children.assign(1, branch);
    setDegree(root, 1);
}

// Handles a compact shape in which no child of the root branches. With the root at (0, 0) and
// leaves at (4, 3), (4, -3), (-4, 3) and (-4, -3), A is (4, 3), B is (4, -3) and their middle (4,
// 0). C is (-4, 3), which reaches 4 in the opposite direction, so the line runs from (4, 0)
// through the root to (-4, 0).
void MedialAxis::mergeStarLeaf()
{
    GraphNode* root = &nodes.front();
    std::vector<GraphNode*>& children = root->children;
    if (children.size() < 3)
        return;
    GraphNode* A = nullptr;
    double far = -1.0;
    for (GraphNode* c : children) {
        const double dx = c->x - root->x, dy = c->y - root->y;
        const double dist = std::sqrt(dx * dx + dy * dy);
        if (dist > far) {
            far = dist;
            A = c;
        }
    }
    const Vec d = unit(root->x, root->y, A->x, A->y);
    GraphNode* B = nullptr;
    double bestB = -1000000.0;
    for (GraphNode* c : children) {
        if (c == A)
            continue;
        const double p = projection(root, c, d);
        if (p >= bestB) { // the last of equal values wins
            bestB = p;
            B = c;
        }
    }
    if (!B)
        return;
    const double mx = (A->x + B->x) * 0.5, my = (A->y + B->y) * 0.5;
    // If the middle falls on the root, e is (0, 0), no C is found and the star stays. That is why
    // A is moved only after the search.
    const Vec e = unit(mx, my, root->x, root->y);
    GraphNode* C = nullptr;
    double bestC = 0.0;
    for (GraphNode* c : children) {
        if (c == A || c == B)
            continue;
        const double p = projection(root, c, e);
        if (p > bestC) {
            bestC = p;
            C = c;
        }
    }
    if (!C)
        return;
    // The star becomes one straight line through the root.
    A->x = mx;
    A->y = my;
    C->x = root->x + e.x * bestC;
    C->y = root->y + e.y * bestC;
    children = {A, C};
    setDegree(root, 2);
}

// Visits children before their parent on a stack of its own, so a long chain of nodes does not
// deepen the call stack. The frame at index 0 merely receives the length of the root.
void MedialAxis::pruneGraph(double threshold)
{
    std::vector<StackInfo> stack(2);
    stack[1].node = &nodes.front();
    stack[1].parentIndex = 0; // the sentinel
    while (stack.size() > 1) {
        StackInfo& top = stack.back();
        // The number of lengths collected so far also tells which child comes next.
        const size_t handled = top.childLengths.size();
        if (handled < top.node->children.size()) {
            StackInfo child;
            child.node = top.node->children[handled];
            // An index rather than a pointer, since push_back may move the frames; for the same
            // reason top is not used after it.
            child.parentIndex = int64_t(stack.size() - 1);
            stack.push_back(std::move(child));
            continue;
        }
        // A plain leaf counts 0, so its arm is just the distance to its parent. The end of a cut
        // loop counts the full threshold, so an arm that leads to it cannot fall below the limit.
        double length = 0.0;
        if (top.node->children.empty())
            length = degree(top.node) > 1 ? threshold : 0.0; // a cut cycle stays
        else
            length = pruneNode(top, threshold);
        const int64_t parent = top.parentIndex;
        stack.pop_back();
        stack[size_t(parent)].childLengths.push_back(length);
    }
}

// Drops short arms and returns the length of the longest for use by the parent. With a threshold
// of 20 and arms of 30, 12 and 5, an ordinary inner node keeps 30, while the root keeps 30 and 12.
// At least one child is required, which the caller checks.
double MedialAxis::pruneNode(const StackInfo& frame, double threshold)
{
    GraphNode* node = frame.node;
    std::vector<std::pair<GraphNode*, double>> arms;
    arms.reserve(node->children.size());
    for (size_t i = 0; i < node->children.size(); ++i) {
        GraphNode* c = node->children[i];
        const double dx = c->x - node->x, dy = c->y - node->y;
        arms.emplace_back(c, std::sqrt(dx * dx + dy * dy) + frame.childLengths[i]);
    }
    std::stable_sort(arms.begin(), arms.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    size_t keep = 0;
    // The line passes through the root, so two arms stay whatever their length; an ordinary node
    // needs one to go on. Where a loop was cut, arms stay by their length alone.
    if (!node->parent)
        keep = 2;
    else if (degree(node) <= node->children.size() + 1)
        keep = 1;
    node->children.clear();
    for (size_t i = 0; i < arms.size(); ++i) {
        // The arms are sorted by falling length, so those that follow are too short as well.
        if (i >= keep && arms[i].second < threshold)
            break;
        node->children.push_back(arms[i].first);
    }
    const double longest = arms.front().second;
    // At a cut loop the result is at least the threshold, which protects the way to the loop from
    // being cut further up.
    return keep == 0 ? std::max(longest, threshold) : longest;
}

// Walks the tree depth first. A polyline ends at a leaf, and the next begins at the parent of the
// node waiting on the stack, so branches share their fork point.
void MedialAxis::buildPath(Paths& out)
{
    auto point = [](const GraphNode* n) {
        return ClipperLib::IntPoint(toUnit(n->x), toUnit(n->y));
    };
    std::vector<GraphNode*> stack{&nodes.front()};
    Path current;
    while (!stack.empty()) {
        GraphNode* node = stack.back();
        stack.pop_back();
        current.push_back(point(node));
        if (!node->children.empty()) {
            stack.insert(stack.end(), node->children.begin(), node->children.end());
            continue;
        }
        if (!out.empty() && !out[0].empty() && out[0].front() == current.front()) {
            // The two arms through the root become one polyline.
            std::reverse(current.begin(), current.end());
            // Both arms start at the root, so the reversed one goes in front without its last
            // point: R, B and then R, A become A, R, B. The joined line now starts at a tip, so a
            // third arm becomes a polyline of its own.
            out[0].insert(out[0].begin(), current.begin(), current.end() - 1);
        } else {
            out.push_back(std::move(current));
        }
        current = Path();
        if (!stack.empty() && stack.back()->parent)
            current.push_back(point(stack.back()->parent));
    }
}

void MedialAxis::clear()
{
    diagram.reset();
    nodes.clear();
}

} // namespace support
