#pragma once
// Reduces a large polygon set to what matters inside a small box, for boolean
// operations whose other operand lies inside that box.
#include "AABB2i.h"
#include "Polygon.h"

namespace qvslicer {

// Fills `out` with polygons that, under the even-odd rule, cover exactly the
// points `polys` covers inside `box` (box edges included): the edges of
// `polys` that reach the box, unchanged, so that every intersection inside the
// box is the same, joined by detours far outside it. Answers false (and leaves
// `out` empty) when that is not smaller than `polys`, or when the parity test
// point lies on an edge; `polys` itself is then to be used.
bool local_clip(const Paths& polys, const AABB2i& box, Paths& out);

} // namespace qvslicer
