#include "graph/SliceModel.h"

namespace graph {

qvmesh::AABB SliceModel::modelAABB() const
{
    return qvmesh::AABB::invalid;
}

unsigned int getRealRGB(unsigned int color)
{
    // The run flag (bit 5) falls into the lowest green bit, as the format's
    // own viewers show it.
    const unsigned int red = (((color >> 11) & 31u) << 3) | 5u;
    const unsigned int green = (((color >> 5) & 63u) << 2) | 1u;
    const unsigned int blue = ((color & 31u) << 3) | 5u;
    return (red << 16) | (green << 8) | blue;
}

} // namespace graph
