#include "qvrepair/Vertex.h"

namespace qvrepair {

Vertex::Vertex(const std::vector<Vector3>* pos, uint32_t index) : positionIndex(index), positions(pos)
{
    edgeIds.reserve(3);
    faceIds.reserve(3);
    faceIdsAll.reserve(3);
}

Vertex::Vertex(const std::vector<Vector3>* pos, uint32_t index, int32_t vid) : Vertex(pos, index)
{
    id = vid;
}

} // namespace qvrepair
