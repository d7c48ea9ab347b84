#pragma once
// Private helpers of the layout code: footprints of models and the
// rectangle split that only the free-list bookkeeping uses.
#include <algorithm>
#include <vector>

#include "graph/Model.h"
#include "graph/ModelLayout.h"
#include "qvmesh/base/AABB.h"

namespace graph {

// Tolerance of every layout comparison, in millimetres.
constexpr float kLayoutTolerance = 0.001f;

// The pieces of a free rectangle that a placed rectangle overlaps.
std::vector<Rectangle> splitRectangle(const Rectangle& free, const Rectangle& placed);

namespace layout {

inline bool isUsable(const ModelPtr& model)
{
    if (!model)
        return false;
    const qvmesh::AABB box = model->allAABB();
    // A model without geometry has the invalid box; it gets no place.
    return box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z;
}

inline Rectangle footprint(const qvmesh::AABB& box)
{
    return Rectangle{box.min.x, box.min.y, box.max.x, box.max.y};
}

inline Rectangle moved(const Rectangle& r, float dx, float dy)
{
    return Rectangle{r.minX + dx, r.minY + dy, r.maxX + dx, r.maxY + dy};
}

inline Rectangle withSpacing(const Rectangle& r, float s)
{
    return Rectangle{r.minX, r.minY, r.maxX + s, r.maxY + s};
}

// The models a procedure places, in the order of the predicate. A stable
// sort keeps equal models in input order, so every run and build lays out
// equal-sized models the same way.
template <typename Less>
ModelPtrs sortedCopy(const ModelPtrs& models, Less less)
{
    ModelPtrs sorted;
    sorted.reserve(models.size());
    for (const ModelPtr& model : models)
        if (isUsable(model))
            sorted.push_back(model);
    std::stable_sort(sorted.begin(), sorted.end(), less);
    return sorted;
}

// True when two rectangles overlap by more than the tolerance on both axes.
inline bool overlaps(const Rectangle& a, const Rectangle& b)
{
    return a.minX < b.maxX - kLayoutTolerance && a.maxX > b.minX + kLayoutTolerance
        && a.minY < b.maxY - kLayoutTolerance && a.maxY > b.minY + kLayoutTolerance;
}

} // namespace layout
} // namespace graph
