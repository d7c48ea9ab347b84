// The box and the containment index of the contours of an SLC model.
#include "graph/RenderSlcData.h"

// Boost 1.74's areal relate leaves a rescale factor that it never reads
// uninitialised on one path, which GCC reports at every use.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
#include <cassert>
#include <numeric>

namespace graph {

namespace bg = boost::geometry;

namespace {

using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint>;

// The box grows from the default one, so a contour without points gives the default box back.
AABB2f contourBox(const qvmesh::SlcContour& contour)
{
    AABB2f box;
    for (const qvmesh::Vector2& p : contour) {
        box.minX = std::min(box.minX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxX = std::max(box.maxX, p.x);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

// Used for ordering only, so the root is left out: a box of 3 by 4 gives 25.
float diagonalSquared(const AABB2f& b)
{
    const float w = b.maxX - b.minX, h = b.maxY - b.minY;
    return w * w + h * h;
}

// Shared edges count as inside, in keeping with the covered_by test that follows in isParent.
bool boxInside(const AABB2f& inner, const AABB2f& outer)
{
    return inner.minX >= outer.minX && inner.minY >= outer.minY && inner.maxX <= outer.maxX
        && inner.maxY <= outer.maxY;
}

// The contour as a polygon in the orientation and closing the geometry
// library expects, whichever way the file ran it.
BgPolygon toPolygon(const qvmesh::SlcContour& contour)
{
    BgPolygon polygon;
    for (const qvmesh::Vector2& p : contour)
        bg::append(polygon.outer(), BgPoint(p.x, p.y));
    bg::correct(polygon);
    return polygon;
}

} // namespace

void RenderSlcData::mergeAABB2f(AABB2f& into, const AABB2f& other)
{
    into.minX = std::min(into.minX, other.minX);
    into.minY = std::min(into.minY, other.minY);
    into.maxX = std::max(into.maxX, other.maxX);
    into.maxY = std::max(into.maxY, other.maxY);
}

// Counts doubles, not points: three coordinates for each point but the first. A closed square
// stored as 5 points gives 12. Display list building reserves its scratch buffer by this number,
// so the two must agree.
size_t RenderSlcData::layerVertexCount(const qvmesh::SlcLayer& layer)
{
    size_t v = 0;
    for (const qvmesh::SlcContour& contour : layer)
        if (isUsable(contour))
            v += 3 * (contour.size() - 1);
    return v;
}

void RenderSlcData::calcAABB()
{
    m_box = qvmesh::AABB();
    if (!m_data)
        return;
    AABB2f flat;
    for (const qvmesh::SlcLayer& layer : m_data->layers)
        for (const qvmesh::SlcContour& contour : layer)
            mergeAABB2f(flat, contourBox(contour));
    // Without any contour point x and y keep their defaults, while the z range is still set.
    if (!flat.isEmpty()) {
        m_box.min.x = flat.minX;
        m_box.min.y = flat.minY;
        m_box.max.x = flat.maxX;
        m_box.max.y = flat.maxY;
    }
    m_box.min.z = m_data->minZ;
    // The top is the upper face of the last layer: minZ 0 with 10 layers of 0.05 ends at 0.5.
    m_box.max.z = m_data->minZ + float(m_data->layers.size()) * m_data->layerThickness;
}

void RenderSlcData::makePolygons()
{
    // One entry per layer, even for layers without usable contours, so the index can be addressed
    // by layer number.
    m_layerIndex.assign(m_data ? m_data->layers.size() : 0, LayerIndex());
    for (size_t i = 0; i < m_layerIndex.size(); ++i) {
        LayerPolygon sorted;
        makeSortedLayerPolygon(sorted, int(i));
        makeLayerPolygonTree(sorted, int(i));
    }
}

void RenderSlcData::makeSortedLayerPolygon(LayerPolygon& polygon, int layer) const
{
    const size_t layerSize = m_data->layers.size();
    assert(layer >= 0 && layer < (int)layerSize);
    polygon.box = AABB2f();
    polygon.polygons.clear();
    const qvmesh::SlcLayer& contours = m_data->layers[size_t(layer)];
    for (size_t c = 0; c < contours.size(); ++c) {
        if (!isUsable(contours[c]))
            continue;
        // The record keeps the contour's number in the layer, because sorting breaks the link
        // between position and number.
        PolygonRecord record{int(c), contourBox(contours[c])};
        mergeAABB2f(polygon.box, record.box);
        polygon.polygons.push_back(record);
    }
    // Small boxes come first. A container's box is never smaller than that of its content, so
    // makeLayerPolygonTree needs to look for parents only further on in the list.
    std::sort(polygon.polygons.begin(), polygon.polygons.end(),
              [](const PolygonRecord& a, const PolygonRecord& b) {
                  return diagonalSquared(a.box) < diagonalSquared(b.box);
              });
}

// Here parent and child are positions in the sorted list, not contour numbers. The box test comes
// first because it spares most pairs the costly polygon test.
bool RenderSlcData::isParent(const LayerPolygon& polygon, int layer, size_t parent, size_t child) const
{
    assert(layer >= 0 && layer < (int)m_data->layers.size());
    const PolygonRecord& k = polygon.polygons[parent];
    const PolygonRecord& j = polygon.polygons[child];
    if (!boxInside(j.box, k.box))
        return false;
    const qvmesh::SlcLayer& contours = m_data->layers[size_t(layer)];
    // Covered by: nothing of the child outside the parent, and the two meet.
    return bg::covered_by(toPolygon(contours[size_t(j.index)]), toPolygon(contours[size_t(k.index)]));
}

void RenderSlcData::makeLayerPolygonTree(const LayerPolygon& polygon, int layer)
{
    const size_t contourCount = m_data->layers[size_t(layer)].size();
    // Parents are stored by contour number, with -1 for a contour that nothing contains.
    std::vector<int> parents(contourCount, -1);
    const size_t n = polygon.polygons.size();
    for (size_t j = 0; j < n; ++j)
        for (size_t k = j + 1; k < n; ++k)
            if (isParent(polygon, layer, k, j)) {
                parents[size_t(polygon.polygons[j].index)] = polygon.polygons[k].index;
                break; // the smallest container wins
            }

    // Leads from contour number back to record and stays null for unusable contours. The pointers
    // hold because the sorted list is not changed here.
    std::vector<const PolygonRecord*> byIndex(contourCount, nullptr);
    for (const PolygonRecord& record : polygon.polygons)
        byIndex[size_t(record.index)] = &record;
    std::vector<std::vector<int>> members(contourCount);
    for (size_t c = 0; c < contourCount; ++c) {
        if (!byIndex[c])
            continue;
        // A container may have a higher number than its content. If contour 0 lies in contour 1,
        // members[1] already holds 0 when 1 is reached; inserting at the front gives {1, 0}, with
        // the container first as SlcModel::rectanglePick expects.
        if (parents[c] < 0)
            members[c].insert(members[c].begin(), int(c)); // heads its own group
        else
            members[size_t(parents[c])].push_back(int(c));
    }

    LayerIndex& index = m_layerIndex[size_t(layer)];
    index = LayerIndex();
    for (size_t c = 0; c < contourCount; ++c) {
        // Unusable contours, and nested ones that contain nothing, have no list of their own.
        if (members[c].empty())
            continue;
        PolygonGroup group;
        for (int member : members[c]) {
            group.polygons.push_back(*byIndex[size_t(member)]);
            mergeAABB2f(group.box, byIndex[size_t(member)]->box);
        }
        mergeAABB2f(index.box, group.box);
        index.groups.push_back(std::move(group));
    }
}

} // namespace graph
