#pragma once
// Whether a model lands on finite coordinates where the scene places it. A
// placement a float cannot hold (a 3MF transform of 1e39, a scale whose
// product with a coordinate overflows) gives a model of infinities or NaN:
// in the scene, yet never drawn, and poison to every box and slice of it.
#include "graph/Model.h"

#include <unordered_map>

namespace graph {

// One check of the models of one file. The points of a mesh or contour set
// are walked once, however many models share it; a model then costs the
// eight corners of their box, and a walk only when a corner is not finite
// or its matrix is projective.
class PlacementCheck {
public:
    // True when the model's matrix is finite and every point the scene
    // computes of it is: its mesh vertices, or its contour points and the
    // ends of its layer stack, through its full matrix, once as it is and
    // once with baseHeight added to z as the level it stands on adds it.
    bool placesFinite(const Model& model, float baseHeight = 0.0f);

private:
    struct Extent {
        bool finite = true;                       // every point finite before placing
        qvmesh::AABB box = qvmesh::AABB::invalid; // of those points; invalid when none
    };
    std::unordered_map<const void*, Extent> m_extents;
};

} // namespace graph
