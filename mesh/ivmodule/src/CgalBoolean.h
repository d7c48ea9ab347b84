// Boolean operations of the kit on closed triangle meshes.
#pragma once

#include "KitObject.h"

namespace ivkit {

// Computes `a` op `b` into `out` (mode 1 union, 2 intersection, 3 a minus b).
// Both inputs must bound a volume: closed, free of self-intersections and
// oriented outwards; otherwise, and on any failure, the result is false and
// `out` is left as it was.
bool computeBoolean(int mode, const KitObject& a, const KitObject& b, KitObject& out) noexcept;

} // namespace ivkit
