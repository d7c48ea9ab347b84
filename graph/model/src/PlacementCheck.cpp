#include "graph/PlacementCheck.h"

#include "graph/MeshModel.h"
#include "graph/SlcModel.h"

#include <cmath>

namespace graph {

namespace {

bool finite(const qvmesh::Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool finite(const qvmesh::Matrix4& m)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!std::isfinite(m[r][c]))
                return false;
    return true;
}

// With an affine matrix a placed coordinate is ((a x + b y) + c z) + d (w is
// exactly 1), each step rounded to float (the build contracts no multiply
// and add). Rounding keeps order, overflow included, so each product is
// monotone in its coordinate and each sum in both its terms: over a box, a
// coordinate is at most its value at the corner taking, per axis, the end
// that makes that product largest, and at least its value at the opposite
// corner. A step that overflows at a point inside overflows with the same
// sign at one of them, whose result is then infinite or NaN (finite terms
// give no other NaN). So finite corners mean every point of the box is
// placed finite; the reverse does not hold.
bool cornersFinite(const qvmesh::Matrix4& m, const qvmesh::AABB& box)
{
    for (int i = 0; i < 8; ++i) {
        const qvmesh::Vector3 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                                     (i & 4) ? box.max.z : box.min.z);
        if (!finite(m * corner))
            return false;
    }
    return true;
}

// The points the scene computes of a contour model: each contour point at
// z = 0 and the two ends of the layer stack on the axis (SlcModel::aabb).
template <class F>
bool eachSlcPoint(const qvmesh::slc_data_t& data, F&& f)
{
    for (const qvmesh::SlcLayer& layer : data.layers)
        for (const qvmesh::SlcContour& contour : layer)
            for (const qvmesh::Vector2& p : contour)
                if (!f(qvmesh::Vector3(p.x, p.y, 0.0f)))
                    return false;
    const float top = data.minZ + float(data.layers.size()) * data.layerThickness;
    return f(qvmesh::Vector3(0.0f, 0.0f, data.minZ)) && f(qvmesh::Vector3(0.0f, 0.0f, top));
}

} // namespace

bool PlacementCheck::placesFinite(const Model& model, float baseHeight)
{
    const auto* mesh = dynamic_cast<const MeshModel*>(&model);
    const auto* slc = dynamic_cast<const SlcModel*>(&model);
    const qvmesh::Mesh* vertices = mesh ? mesh->getModelMesh().get() : nullptr;
    const qvmesh::slc_data_t* contours = slc && slc->data() ? slc->data()->data().get() : nullptr;
    if (!vertices && !contours)
        return true; // nothing the scene places

    // Once per mesh or contour set, however many models share it.
    const void* key = vertices ? static_cast<const void*>(vertices) : static_cast<const void*>(contours);
    auto found = m_extents.find(key);
    if (found == m_extents.end()) {
        Extent extent;
        auto take = [&extent](const qvmesh::Vector3& p) {
            extent.finite = finite(p);
            extent.box.merge(p);
            return extent.finite;
        };
        if (vertices) {
            for (const qvmesh::Vector3& p : vertices->vertices())
                if (!take(p))
                    break;
        } else {
            eachSlcPoint(*contours, take);
        }
        found = m_extents.emplace(key, extent).first;
    }
    const Extent& extent = found->second;
    if (!extent.finite)
        return false;

    // The box, picks and view take the matrix as it is; saving and slicing
    // add the level's height.
    qvmesh::Matrix4 matrices[2] = {model.fullTransformedMatrix(false), model.fullTransformedMatrix(false)};
    matrices[1][2][3] += baseHeight;
    const int count = baseHeight == 0.0f ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        const qvmesh::Matrix4& m = matrices[i];
        // Every entry: the scene decomposes and inverts the matrix too.
        if (!finite(m))
            return false;
        if (extent.box.min.x > extent.box.max.x)
            continue; // no point to place
        if (m.isAffine() && cornersFinite(m, extent.box))
            continue;
        // A corner is no point of the model, so one placed past a float
        // refuses nothing yet; and a projective matrix divides by a w that
        // varies over the box. Then every point is placed, as the scene's own
        // box of the model places it.
        auto placed = [&m](const qvmesh::Vector3& p) { return finite(m * p); };
        if (vertices) {
            for (const qvmesh::Vector3& p : vertices->vertices())
                if (!placed(p))
                    return false;
        } else if (!eachSlcPoint(*contours, placed)) {
            return false;
        }
    }
    return true;
}

} // namespace graph
