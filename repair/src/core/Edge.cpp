/*
 * Stores an edge's vertex ids smaller first, so (7, 3) becomes (3, 7).
 */
#include "qvrepair/Edge.h"

namespace qvrepair {

Edge::Edge(const std::vector<Vector3>* pos, int32_t a, int32_t b)
    : vertexIds{a < b ? a : b, a < b ? b : a}, positions(pos)
{
}

Edge::Edge(const Edge& model, int32_t a, int32_t b) : Edge(model.positions, a, b) {}

} // namespace qvrepair
