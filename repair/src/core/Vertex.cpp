#include "qvrepair/Vertex.h"

namespace qvrepair {

// The lists start empty: the topology build sizes them from the face count
// of the vertex, and vertices no face uses (left by welding) need none.
Vertex::Vertex(const std::vector<Vector3>* pos, uint32_t index) : positionIndex(index), positions(pos) {}

Vertex::Vertex(const std::vector<Vector3>* pos, uint32_t index, int32_t vid) : Vertex(pos, index)
{
    id = vid;
}

} // namespace qvrepair
