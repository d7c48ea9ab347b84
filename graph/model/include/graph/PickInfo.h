#pragma once

#include <memory>

#include "graph/GraphTypes.h"
#include "qvmesh/base/Triangle.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// Result of a ray pick: the one pick record of the system. A new record
// holds null pointers, an empty facet and the largest finite distance.
struct PickInfo {
    ModelPtr model;
    std::shared_ptr<Support> support;
    std::shared_ptr<HoleStructure> hole;
    // The picked plate column; set by the column picks.
    std::shared_ptr<ScaffoldSupport> part;
    qvmesh::Vector3 hitPoint;
    qvmesh::Vector3 normal;
    qvmesh::Triangle facet;
    float distance = FLOAT_MAX;
};

} // namespace graph
