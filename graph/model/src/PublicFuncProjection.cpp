// Screen projection, pick rays and ray and rectangle picks on meshes of
// PublicFunc. Projection goes through GLU, which needs no GL context.
#include "graph/PublicFunc.h"

#include "graph/GraphGL.h"

#include <algorithm>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "qvmesh/base/Math.h"

#include "MeshPickIndex.h"

namespace graph {

namespace {

namespace bg = boost::geometry;
using ScreenPoint = bg::model::d2::point_xy<double>;
using ScreenBox = bg::model::box<ScreenPoint>;
// Counter-clockwise and open: the first point is not repeated at the end.
using ScreenTriangle = bg::model::polygon<ScreenPoint, false, false>;

// Converts the model view matrix once and then projects many points with it. The projection and
// viewport arrays are only pointed to, so they must outlive the projector.
struct Projector {
    Projector(const qvmesh::Matrix4& modelView, const double* projection, const int* viewport)
        : projection(projection)
        , viewport(viewport)
    {
        PublicFunc::toGLMatrix(modelView, this->modelView);
    }

    // False when the point has no window position (clip w = 0).
    bool project(const qvmesh::Vector3& p, double& wx, double& wy, double& wz) const
    {
        return gluProject(p.x, p.y, p.z, modelView, projection, viewport, &wx, &wy, &wz)
            == GL_TRUE;
    }

    double modelView[16];
    const double* projection;
    const int* viewport;
};

} // namespace

// Unprojects the window point at depth 0 and depth 1 and joins the two. The ray therefore starts
// on the near plane, not at the eye, and hit distances count from there. In a viewport of 800 by
// 600 at the origin, point (400, 300) maps to the middle of the view, as y runs upwards from the
// bottom edge.
qvmesh::Ray PublicFunc::getRay(const qvmesh::Vector2& windowPoint,
                               const qvmesh::Matrix4& modelView, const int* viewport,
                               const double* projection)
{
    double mv[16];
    toGLMatrix(modelView, mv);
    double nx = 0, ny = 0, nz = 0, fx = 0, fy = 0, fz = 0;
    gluUnProject(windowPoint.x, windowPoint.y, 0.0, mv, projection, viewport, &nx, &ny, &nz);
    gluUnProject(windowPoint.x, windowPoint.y, 1.0, mv, projection, viewport, &fx, &fy, &fz);
    // The unprojection runs in double; only the finished points are narrowed to float.
    const qvmesh::Vector3 nearPoint(static_cast<float>(nx), static_cast<float>(ny),
                                    static_cast<float>(nz));
    const qvmesh::Vector3 farPoint(static_cast<float>(fx), static_cast<float>(fy),
                                   static_cast<float>(fz));
    return qvmesh::Ray(nearPoint, (farPoint - nearPoint).normalised());
}

// The result holds window pixels in x and y, with y upwards, and the depth value in z.
qvmesh::Vector3 PublicFunc::sceneToViewport(const qvmesh::Vector3& point,
                                            const qvmesh::Matrix4& modelView,
                                            const double* projection, const int* viewport)
{
    const Projector projector(modelView, projection, viewport);
    double wx = 0, wy = 0, wz = 0;
    projector.project(point, wx, wy, wz);
    return qvmesh::Vector3(static_cast<float>(wx), static_cast<float>(wy), static_cast<float>(wz));
}

// Widens a box that the caller keeps across calls, so min and max must be seeded before the first
// point. Only x and y are touched, and a point without a window position changes nothing.
void PublicFunc::calcProjectionAABB(const qvmesh::Vector3& point, const double* modelView,
                                    const double* projection, const int* viewport,
                                    qvmesh::Vector3& min, qvmesh::Vector3& max)
{
    double wx = 0, wy = 0, wz = 0;
    if (gluProject(point.x, point.y, point.z, modelView, projection, viewport, &wx, &wy, &wz)
        != GL_TRUE)
        return;
    if (wx > max.x)
        max.x = static_cast<float>(wx);
    if (wx < min.x)
        min.x = static_cast<float>(wx);
    if (wy > max.y)
        max.y = static_cast<float>(wy);
    if (wy < min.y)
        min.y = static_cast<float>(wy);
}

qvmesh::Rect PublicFunc::calcProjectRect(const std::vector<qvmesh::Vector3>& points,
                                         const qvmesh::Matrix4& modelView,
                                         const double* projection, const int* viewport)
{
    const Projector projector(modelView, projection, viewport);
    // The extremes start inverted so that the first projected point replaces both. If no point can
    // be projected, they go into the result as they are.
    qvmesh::Vector2 min(FLOAT_MAX, FLOAT_MAX);
    qvmesh::Vector2 max(-FLOAT_MAX, -FLOAT_MAX);
    for (const qvmesh::Vector3& p : points) {
        double wx = 0, wy = 0, wz = 0;
        if (!projector.project(p, wx, wy, wz))
            continue;
        const float fx = static_cast<float>(wx);
        const float fy = static_cast<float>(wy);
        // The tests are separate and not chained with else: a first point at x = 10 has to set
        // both max.x and min.x.
        if (fx > max.x)
            max.x = fx;
        if (fx < min.x)
            min.x = fx;
        if (fy > max.y)
            max.y = fy;
        if (fy < min.y)
            min.y = fy;
    }
    return qvmesh::Rect(min, max);
}

qvmesh::Rect PublicFunc::calcProjectRect(const std::shared_ptr<qvmesh::Mesh>& mesh,
                                         const qvmesh::Matrix4& modelView,
                                         const double* projection, const int* viewport)
{
    if (!mesh)
        return qvmesh::Rect::invalid;
    // This runs over the whole vertex list, so vertices that no triangle uses widen the rectangle
    // too.
    return calcProjectRect(mesh->vertices(), modelView, projection, viewport);
}

// Projects the eight corners of the box and takes their extremes, which costs the same for a mesh
// of any size. Unlike calcProjectionAABB it overwrites min and max and ignores what they held.
void PublicFunc::projectRect(const qvmesh::AABB& box, const qvmesh::Matrix4& modelView,
                             const double* projection, const int* viewport, qvmesh::Vector2& min,
                             qvmesh::Vector2& max)
{
    const qvmesh::Vector3& a = box.min;
    const qvmesh::Vector3& b = box.max;
    const qvmesh::Vector3 corners[8] = {
        {a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z},
        {a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z},
    };
    const Projector projector(modelView, projection, viewport);
    float minX = FLOAT_MAX, minY = FLOAT_MAX, maxX = FLOAT_MIN, maxY = FLOAT_MIN;
    for (const qvmesh::Vector3& c : corners) {
        double wx = 0, wy = 0, wz = 0;
        if (!projector.project(c, wx, wy, wz))
            continue;
        const float fx = static_cast<float>(wx);
        const float fy = static_cast<float>(wy);
        minX = std::min(minX, fx);
        minY = std::min(minY, fy);
        maxX = std::max(maxX, fx);
        maxY = std::max(maxY, fy);
    }
    min = qvmesh::Vector2(minX, minY);
    max = qvmesh::Vector2(maxX, maxY);
}

// Tells whether any triangle of the mesh meets the window rectangle, stopping at the first one
// that does. The depth of the projected points is not used, so triangles hidden behind others
// count as well.
bool PublicFunc::rectanglePick(const std::shared_ptr<qvmesh::Mesh>& mesh,
                               const qvmesh::Matrix4& modelView, const double* projection,
                               const int* viewport, const qvmesh::Vector2& corner1,
                               const qvmesh::Vector2& corner2)
{
    if (!mesh)
        return false;
    // The corners may come from a drag in any direction; the box test and ScreenBox below both
    // need the smaller values first.
    const float x0 = std::min(corner1.x, corner2.x);
    const float x1 = std::max(corner1.x, corner2.x);
    const float y0 = std::min(corner1.y, corner2.y);
    const float y1 = std::max(corner1.y, corner2.y);

    // Cheap rejection by the projected box before any triangle is projected;
    // touching counts as meeting.
    qvmesh::Vector2 bmin, bmax;
    projectRect(mesh->aabb(), modelView, projection, viewport, bmin, bmax);
    if (x0 > bmax.x || bmin.x > x1 || y0 > bmax.y || bmin.y > y1)
        return false;

    const Projector projector(modelView, projection, viewport);
    const std::vector<qvmesh::Vector3>& vertices = mesh->vertices();
    const std::vector<uint32_t>& indices = mesh->indices();
    const ScreenBox rect(ScreenPoint(x0, y0), ScreenPoint(x1, y1));
    ScreenTriangle triangle;
    auto& ring = triangle.outer();
    // The ring has a fixed size of three and is refilled for each triangle, which saves an
    // allocation per triangle.
    ring.resize(3);
    // Whole triangles only: 7 indices give 2 triangles and the last index is ignored.
    const size_t count = indices.size() / 3;
    for (size_t t = 0; t < count; ++t) {
        bool projectable = true;
        for (size_t k = 0; k < 3 && projectable; ++k) {
            const uint32_t index = indices[3 * t + k];
            // An index past the vertex list drops its triangle instead of reading outside the
            // array.
            if (index >= vertices.size()) {
                projectable = false;
                break;
            }
            double wx = 0, wy = 0, wz = 0;
            projectable = projector.project(vertices[index], wx, wy, wz);
            ring[k] = ScreenPoint(wx, wy);
        }
        if (!projectable)
            continue;
        // The ring is declared counter-clockwise; a back-facing triangle is
        // turned round so that either winding gives the same answer.
        const double area2 = (ring[1].x() - ring[0].x()) * (ring[2].y() - ring[0].y())
            - (ring[2].x() - ring[0].x()) * (ring[1].y() - ring[0].y());
        if (area2 < 0.0)
            std::swap(ring[1], ring[2]);
        // The triangle is tested as a filled area, so a rectangle lying wholly inside a large
        // triangle is a hit too.
        if (bg::intersects(rect, triangle))
            return true;
    }
    return false;
}

// Appends the hits of the ray to results, which is not cleared, so one list can gather the hits of
// several meshes. The ray must be in the mesh's coordinates. If it misses the box, results is left
// untouched.
void PublicFunc::pointPick(const std::shared_ptr<qvmesh::Mesh>& mesh, const qvmesh::Ray& ray,
                           std::vector<PickResult>& results)
{
    if (!mesh || !qvmesh::Math::intersects(ray, mesh->aabb()).first)
        return;
    const std::vector<qvmesh::Vector3>& vertices = mesh->vertices();
    const std::vector<qvmesh::Vector3>& normals = mesh->normals();
    const std::vector<uint32_t>& indices = mesh->indices();
    const size_t count = indices.size() / 3;
    // A large mesh tries only the triangles its index cannot rule out, in
    // the scan's order: the same hits in the same order.
    const std::shared_ptr<const MeshPickIndex> index = MeshPickIndex::of(mesh);
    std::vector<uint32_t> candidates;
    if (index)
        index->candidates(ray, candidates);
    // Without an index every triangle is tried. In both cases t is the triangle's number in the
    // mesh, so faceIndex does not depend on the way taken.
    const size_t tries = index ? candidates.size() : count;
    for (size_t k = 0; k < tries; ++k) {
        const size_t t = index ? candidates[k] : k;
        const uint32_t i0 = indices[3 * t];
        const uint32_t i1 = indices[3 * t + 1];
        const uint32_t i2 = indices[3 * t + 2];
        // Damaged triangles are skipped here, before their indices reach the vertex array.
        if (i0 >= vertices.size() || i1 >= vertices.size() || i2 >= vertices.size())
            continue;
        const auto hit = qvmesh::Math::intersects(ray, vertices[i0], vertices[i1], vertices[i2]);
        // A hit behind the ray origin (behind the eye) is not a pick.
        if (!hit.first || hit.second < 0.0f)
            continue;
        PickResult r;
        r.distance = hit.second;
        r.faceIndex = static_cast<uint32_t>(t);
        // For origin (0,0,5), direction (0,0,-1) and a hit value of 3 this gives (0,0,2). The
        // value is a true length only if the direction has length 1.
        r.hitPoint = ray.origin + ray.direction * hit.second;
        // Normals are looked up by triangle, not by vertex; a mesh without enough of them reports
        // a zero normal.
        r.faceNormal = t < normals.size() ? normals[t] : qvmesh::Vector3::zero;
        results.push_back(r);
    }
    // The sort covers the whole list, including entries that were there before the call, so the
    // order holds across meshes.
    std::sort(results.begin(), results.end(), pickResultComp);
}

} // namespace graph
