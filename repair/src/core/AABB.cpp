/*
 * Grows axis-aligned boxes by merging and tests whether one lies within another.
 */
#include "qvrepair/AABB.h"

#include <algorithm>

namespace qvrepair {

const AABB AABB::invalidAABB(Vector3(FLT_MAX, FLT_MAX, FLT_MAX), Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX));

void AABB::merge(const AABB& o)
{
    maximum.x = std::max(maximum.x, o.maximum.x);
    maximum.y = std::max(maximum.y, o.maximum.y);
    maximum.z = std::max(maximum.z, o.maximum.z);
    minimum.x = std::min(minimum.x, o.minimum.x);
    minimum.y = std::min(minimum.y, o.minimum.y);
    minimum.z = std::min(minimum.z, o.minimum.z);
}

// True when this box lies inside o on all three axes, equal bounds included: [0,1] against [0,2]
// passes, [0,2] against [0,1] fails.
bool AABB::overlap(const AABB& o) const
{
    if (o.minimum.x > minimum.x || o.minimum.y > minimum.y || o.minimum.z > minimum.z)
        return false;
    if (maximum.x > o.maximum.x || maximum.y > o.maximum.y || maximum.z > o.maximum.z)
        return false;
    return true;
}

} // namespace qvrepair
