#pragma once

#include "graph/GraphTypes.h"
#include "qvmesh/Progress.h"
#include "qvmesh/base/Plane.h"

namespace graph {

// Cuts each model in two along a plane given in scene coordinates (without
// the raised-plate lift). Each split model gives its upper part (the
// normal's side) then its lower part, listed in parts, and itself in
// cutSources; models the plane misses are skipped. Unless keepInPlace the
// halves move apart sideways by 0.1 x the diagonal of the models' box. The
// parts take the source's extruder, and its name with the next sequence
// numbers once the whole call has succeeded; they carry no supports or holes.
// Progress runs over 100 / N per model. Result: 0 done (the outputs are
// replaced), 1 a model that is not a mesh model or an unknown failure,
// 2 out of memory, 3 a failed cut; on any failure the outputs are untouched.
// Task thread: reads the models, changes the scene only through its name
// bookkeeping.
int cutModels(const qvmesh::Plane& plane, ModelPtrs& parts, ModelPtrs& cutSources,
              const ModelPtrs& models, bool keepInPlace, qvmesh::ProgressCallback progress,
              void* user);

} // namespace graph
