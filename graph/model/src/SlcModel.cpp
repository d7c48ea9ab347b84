// SLC contour models: name, box, containment and picks.
#include "graph/SlcModel.h"

#include "graph/PublicFunc.h"
#include "graph/Support.h"

#include "qvmesh/base/Maths.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace graph {

namespace bg = boost::geometry;

namespace {

using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint>;
using BgBox = bg::model::box<BgPoint>;

// Takes any two opposite corners; the geometry library needs the smaller one first.
BgBox windowBox(const qvmesh::Vector2& a, const qvmesh::Vector2& b)
{
    return BgBox(BgPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                 BgPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
}

} // namespace

// The copy shares the contour data with the original instead of duplicating it, so a name set
// through one shows in the other. The box is marked stale and worked out again on demand.
SlcModel::SlcModel(const SlcModel& other) : Model(other), m_data(other.m_data)
{
    needUpdateAABB();
}

SlcModel::~SlcModel() { std::puts("Destory SlcModel"); }

void SlcModel::setData(const std::shared_ptr<RenderSlcData>& data)
{
    assert(data && "slcData");
    m_data = data;
    needUpdateAABB();
    storeBox(m_data->aabb());
}

bool SlcModel::isUnrenderable() const { return m_data && m_data->isUnrenderable(); }

std::string SlcModel::pureName() const
{
    return m_data && m_data->data() ? m_data->data()->fileName : std::string();
}

// The sequence number tells copies apart: a file name "part" with sequence 2 reads "part(2)", and
// sequence 0 adds nothing.
std::string SlcModel::name() const
{
    std::string text = pureName();
    if (m_sequence != 0)
        text += "(" + std::to_string(m_sequence) + ")";
    return text;
}

// The name lives in the contour data that pureName reads; without data the call has no effect.
void SlcModel::setName(const std::string& name)
{
    if (m_data && m_data->data())
        m_data->data()->fileName = name;
}

// Height of the layer's underside in the model's own coordinates: with minZ 0 and thickness 0.05,
// layer 10 lies at 0.5. The model must have data and the layer must exist, which only an assert
// checks.
float SlcModel::layerZValue(int layer) const
{
    assert(layer >= 0 && layer < (int)m_data->data()->layers.size());
    const qvmesh::slc_data_t& d = *m_data->data();
    return d.minZ + float(layer) * d.layerThickness;
}

// Accepts any layer number and answers false outside the range, so it can guard a call to
// layerZValue.
bool SlcModel::hasContours(int layer) const
{
    if (!m_data || !m_data->data() || layer < 0 || size_t(layer) >= m_data->data()->layers.size())
        return false;
    for (const qvmesh::SlcContour& contour : m_data->data()->layers[size_t(layer)])
        if (RenderSlcData::isUsable(contour))
            return true;
    return false;
}

qvmesh::AABB SlcModel::aabb()
{
    // The walk over all points is done only when the box is stale; otherwise the stored one is
    // returned.
    if (m_boxStale) {
        qvmesh::AABB box = qvmesh::AABB::invalid;
        if (m_data && m_data->data()) {
            const qvmesh::Matrix4 m = fullTransformedMatrix(false);
            const qvmesh::slc_data_t& d = *m_data->data();
            for (const qvmesh::SlcLayer& layer : d.layers)
                for (const qvmesh::SlcContour& contour : layer)
                    for (const qvmesh::Vector2& p : contour) {
                        const qvmesh::Vector3 q = m * qvmesh::Vector3(p.x, p.y, 0.0f);
                        box.min.x = std::min(box.min.x, q.x);
                        box.min.y = std::min(box.min.y, q.y);
                        box.max.x = std::max(box.max.x, q.x);
                        box.max.y = std::max(box.max.y, q.y);
                    }
            const float z0 = (m * qvmesh::Vector3(0, 0, d.minZ)).z;
            const float z1 =
                (m * qvmesh::Vector3(0, 0, d.minZ + float(d.layers.size()) * d.layerThickness)).z;
            // The matrix may turn the model upside down, which swaps the two heights, so they are
            // ordered again here.
            box.min.z = std::min(z0, z1);
            box.max.z = std::max(z0, z1);
        }
        storeBox(box);
    }
    return m_box;
}

// This is the centre in the model's own coordinates; the model's matrix is not applied.
qvmesh::Vector3 SlcModel::modelCenter()
{
    return m_data ? m_data->aabb().getCenter() : qvmesh::Vector3::zero;
}

qvmesh::Rect SlcModel::projectionRect(const qvmesh::Matrix4& modelView, const double* projection,
                                      const int* viewport, bool withSupports)
{
    qvmesh::Rect rect;
    if (!m_data || !m_data->data())
        return rect;
    // Contour points are in model coordinates and need the model's matrix as well; the supports
    // below are given the plain modelView.
    const qvmesh::Matrix4 m = modelView * fullTransformedMatrix(false);
    const qvmesh::slc_data_t& d = *m_data->data();
    bool any = false;
    qvmesh::Vector2 lo(3.4028235e38f, 3.4028235e38f), hi(-3.4028235e38f, -3.4028235e38f);
    for (size_t i = 0; i < d.layers.size(); ++i) {
        const float z = d.minZ + float(i) * d.layerThickness;
        for (const qvmesh::SlcContour& contour : d.layers[i])
            for (size_t k = 1; k < contour.size(); ++k) {
                const qvmesh::Vector3 w = PublicFunc::sceneToViewport(
                    qvmesh::Vector3(contour[k].x, contour[k].y, z), m, projection, viewport);
                lo.x = std::min(lo.x, w.x);
                lo.y = std::min(lo.y, w.y);
                hi.x = std::max(hi.x, w.x);
                hi.y = std::max(hi.y, w.y);
                any = true;
            }
    }
    if (withSupports) {
        for (const std::shared_ptr<Support>& support : supports()) {
            if (!support)
                continue;
            const qvmesh::Rect r = support->getProjectionRect(modelView, projection, viewport);
            lo.x = std::min(lo.x, r.min.x);
            lo.y = std::min(lo.y, r.min.y);
            hi.x = std::max(hi.x, r.max.x);
            hi.y = std::max(hi.y, r.max.y);
            any = true;
        }
    }
    // Without any projected point or support the default rectangle is returned, not the inverted
    // start values.
    if (any) {
        rect.min = lo;
        rect.max = hi;
    }
    return rect;
}

// The supports are handled in a second step because they need the finished copy. A failure is
// reported and then passed on, so the caller never receives a half-made model.
ModelPtr SlcModel::duplicate()
{
    try {
        auto copy = std::make_shared<SlcModel>(*this);
        duplicateSupports(copy);
        return copy;
    } catch (...) {
        std::printf("Fail To Duplicate Model, May Be Not Enough Memory!\n");
        throw;
    }
}

// Decides whether a point, in model coordinates, lies in solid material of the layer. A layer
// number out of range gives false, which pointPick relies on when it looks past the first or last
// layer.
bool SlcModel::isPointInPolygons(const qvmesh::Vector2& point, int layer) const
{
    if (!m_data || !m_data->data() || layer < 0 || size_t(layer) >= m_data->layerIndex().size())
        return false;
    // The layer's box rejects most points before any contour is walked; points on its edge go on
    // to the exact test.
    const AABB2f& box = m_data->layerIndex()[size_t(layer)].box;
    if (box.isEmpty() || point.x < box.minX || point.x > box.maxX || point.y < box.minY
        || point.y > box.maxY)
        return false;
    std::vector<const qvmesh::SlcContour*> contours;
    for (const qvmesh::SlcContour& contour : m_data->data()->layers[size_t(layer)])
        if (RenderSlcData::isUsable(contour))
            contours.push_back(&contour);
    if (contours.empty())
        return false;
    // A single contour is solid whichever way it runs; direction matters only when there are
    // several.
    if (contours.size() == 1)
        return PublicFunc::isPointInPolygon(point, *contours[0]);
    int clockwise = 0, counter = 0;
    for (const qvmesh::SlcContour* contour : contours) {
        if (!PublicFunc::isPointInPolygon(point, *contour))
            continue;
        if (PublicFunc::isPolygonClockwise(*contour))
            ++clockwise;
        else
            ++counter;
    }
    // Counter-clockwise contours add material and clockwise ones remove it. In a hole the counts
    // are 1 and 1, so the point is outside; on an island within that hole they are 1 and 2, so it
    // is inside.
    return clockwise < counter;
}

// Cuts the ray, given in model coordinates, with the plane of one layer. Once the plane is
// reached, point and normal are written even if the point then proves to be outside the contours,
// so they mean a hit only when true is returned.
bool SlcModel::isIntersectLayer(const qvmesh::Ray& ray, int layer, qvmesh::Vector3& point,
                                qvmesh::Vector3& normal) const
{
    // A ray almost parallel to the layers is refused, as the division by direction.z would throw
    // the point far away.
    if (!hasContours(layer) || std::fabs(ray.direction.z) <= 0.001f)
        return false;
    const float z = layerZValue(layer);
    const float t = (z - ray.origin.z) / ray.direction.z;
    const qvmesh::Vector3 p = ray.origin + ray.direction * t;
    point = qvmesh::Vector3(p.x, p.y, z);
    // The normal faces the side the ray comes from.
    normal = ray.origin.z > z ? qvmesh::Vector3(0, 0, 1) : qvmesh::Vector3(0, 0, -1);
    return isPointInPolygons(qvmesh::Vector2(p.x, p.y), layer);
}

// Finds the nearest layer whose solid area the ray meets, then looks at the layers around it to
// choose a normal. The search runs in model coordinates; what goes into info is in scene
// coordinates. The support in info is cleared even when nothing is hit.
bool SlcModel::pointPick(PickInfo& info, const qvmesh::Ray& ray, float minZ)
{
    info.support.reset();
    if (!m_data || !m_data->data())
        return false;
    const qvmesh::Matrix4 full = fullTransformedMatrix(false);
    // Moving the ray once into model coordinates is cheaper than moving every contour point into
    // the scene.
    const qvmesh::Ray local = PublicFunc::transformRay(ray, full.inverse());
    if (!qvmesh::Math::intersects(local, m_data->aabb()).first
        || std::fabs(local.direction.z) <= 0.001f)
        return false;

    float best = 3.4028235e38f;
    bool hit = false;
    qvmesh::Vector3 point, normal;
    int remembered = 0;
    const int layers = int(m_data->data()->layers.size());
    for (int i = 0; i < layers; ++i) {
        if (!hasContours(i))
            continue;
        const float z = layerZValue(i);
        const float t = (z - local.origin.z) / local.direction.z;
        // The distance is compared before the polygon test, so layers that cannot improve the
        // result cost little.
        if (t < 0.0f || t >= best)
            continue; // behind the eye, or farther than the best hit
        const qvmesh::Vector3 p = local.origin + local.direction * t;
        if (!isPointInPolygons(qvmesh::Vector2(p.x, p.y), i))
            continue;
        best = t;
        hit = true;
        point = qvmesh::Vector3(p.x, p.y, z);
        normal = local.origin.z > z ? qvmesh::Vector3(0, 0, 1) : qvmesh::Vector3(0, 0, -1);
        // Seen from above, the neighbour search starts one layer higher than the layer hit.
        remembered = normal.z > 0 ? i + 1 : i;
    }
    if (!hit)
        return false;

    // A wall (inside above and below) faces sideways; a step faces the
    // side where the model goes on.
    const qvmesh::Vector2 flat(point.x, point.y);
    // For layer 10 hit from above, remembered is 11, so layers 6 and 16 are tested. Material in 6
    // but not in 16 gives an upward normal. With material in neither, the normal from the hit
    // stays.
    const bool below = isPointInPolygons(flat, remembered - 5);
    const bool above = isPointInPolygons(flat, remembered + 5);
    if (below && above)
        normal = qvmesh::Vector3(1, 1, 0);
    else if (below)
        normal = qvmesh::Vector3(0, 0, 1);
    else if (above)
        normal = qvmesh::Vector3(0, 0, -1);

    const qvmesh::Vector3 scenePoint = full * point;
    // The normal was chosen in model coordinates, so a matrix that points the model's z axis
    // downwards reverses its z.
    if (full[2][2] < 0.0f)
        normal.z = -normal.z;
    // Hits below minZ do not count, with a tolerance of 0.001: for minZ 0 a height of -0.0005 is
    // accepted and -0.002 is not.
    if (scenePoint.z < minZ - 0.001f)
        return false;
    // Locking the weak pointer gives an empty model, not an exception, if no shared pointer owns
    // this object.
    info.model = std::static_pointer_cast<Model>(weak_from_this().lock());
    info.hitPoint = scenePoint;
    info.normal = normal;
    // Measured again in the scene, because best is a ray parameter in model coordinates and a
    // scaled model would falsify it.
    info.distance = (scenePoint - ray.origin).length();
    return true;
}

// Projects a flat box at the layer's height and tests it against the window rectangle; touching
// counts as meeting. The modelView passed in must already contain the model's matrix, since box
// and height are in model coordinates.
bool SlcModel::isIntersectLayerAABB(const qvmesh::Vector2& rectMin, const qvmesh::Vector2& rectMax,
                                    const qvmesh::Matrix4& modelView, const double* projection,
                                    const int* viewport, const AABB2f& box, int layer) const
{
    assert(layer >= 0 && layer < (int)m_data->data()->layers.size());
    // An empty box has no real corners to project.
    if (box.isEmpty())
        return false;
    const float z = layerZValue(layer);
    BgPolygon quad;
    // The first corner is repeated at the end because this polygon type has closed rings.
    for (const qvmesh::Vector2& c : {qvmesh::Vector2(box.minX, box.minY), qvmesh::Vector2(box.maxX, box.minY),
                                     qvmesh::Vector2(box.maxX, box.maxY), qvmesh::Vector2(box.minX, box.maxY),
                                     qvmesh::Vector2(box.minX, box.minY)}) {
        const qvmesh::Vector3 w =
            PublicFunc::sceneToViewport(qvmesh::Vector3(c.x, c.y, z), modelView, projection, viewport);
        bg::append(quad.outer(), BgPoint(w.x, w.y));
    }
    // The direction of the projected corners depends on the side the layer is seen from, so it is
    // put right before the test.
    bg::correct(quad);
    return !bg::disjoint(quad, windowBox(rectMin, rectMax));
}

// Narrows down in steps: box of the whole model, box of a layer, box of a group, and last the
// projected contours themselves. Each step spares the dearer ones after it, and the first group
// that meets the window ends the search.
bool SlcModel::rectanglePick(const qvmesh::Vector2& corner1, const qvmesh::Vector2& corner2,
                             const qvmesh::Matrix4& modelView, const double* projection,
                             const int* viewport)
{
    if (!m_data || !m_data->data())
        return false;
    const qvmesh::Vector2 rectMin(std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y));
    const qvmesh::Vector2 rectMax(std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y));
    const qvmesh::Matrix4 m = modelView * fullTransformedMatrix(false);
    qvmesh::Vector2 boxMin, boxMax;
    PublicFunc::projectRect(m_data->aabb(), m, projection, viewport, boxMin, boxMax);
    if (boxMax.x < rectMin.x || boxMin.x > rectMax.x || boxMax.y < rectMin.y || boxMin.y > rectMax.y)
        return false;
    const BgBox window = windowBox(rectMin, rectMax);
    const qvmesh::slc_data_t& d = *m_data->data();
    for (size_t i = 0; i < m_data->layerIndex().size(); ++i) {
        const LayerIndex& index = m_data->layerIndex()[i];
        if (!isIntersectLayerAABB(rectMin, rectMax, m, projection, viewport, index.box, int(i)))
            continue;
        const float z = layerZValue(int(i));
        for (const PolygonGroup& group : index.groups) {
            if (group.polygons.empty()
                || !isIntersectLayerAABB(rectMin, rectMax, m, projection, viewport, group.box, int(i)))
                continue;
            // The first member is the outer ring, the others its holes.
            BgPolygon screen;
            for (size_t member = 0; member < group.polygons.size(); ++member) {
                // The record's index is the contour's number in the layer, so the points come from
                // the model's data and not from the index.
                const qvmesh::SlcContour& contour = d.layers[i][size_t(group.polygons[member].index)];
                // The new hole ring must exist before the reference to the last inner ring is
                // taken.
                if (member > 0)
                    screen.inners().emplace_back();
                auto& ring = member == 0 ? screen.outer() : screen.inners().back();
                for (const qvmesh::Vector2& p : contour) {
                    const qvmesh::Vector3 w = PublicFunc::sceneToViewport(qvmesh::Vector3(p.x, p.y, z), m,
                                                                          projection, viewport);
                    bg::append(ring, BgPoint(w.x, w.y));
                }
            }
            bg::correct(screen);
            // Holes are left open: a window that lies wholly within one does not pick the group.
            if (!bg::disjoint(screen, window))
                return true;
        }
    }
    return false;
}

} // namespace graph
