// The only translation unit of the project that includes CGAL.
#include "CgalBoolean.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_degeneracies.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/shape_predicates.h>
#include <CGAL/Polygon_mesh_processing/triangulate_faces.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/helpers.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <future>
#include <limits>
#include <vector>

namespace ivkit {

namespace {

namespace PMP = CGAL::Polygon_mesh_processing;
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_3;
using SurfaceMesh = CGAL::Surface_mesh<Point>;
using Polygon = std::vector<std::size_t>;

bool hasDegenerateFace(const SurfaceMesh& mesh)
{
    for (SurfaceMesh::Face_index f : mesh.faces())
        if (PMP::is_degenerate_triangle_face(f, mesh))
            return true;
    return false;
}

// Why an input was refused, for the kit's one-line report.
struct Refusal {
    const char* cause = nullptr;
    bool refuse(const char* why)
    {
        cause = why;
        return false;
    }
};

// Turns a kit object into a surface mesh that bounds a volume. Points that are
// exactly equal are merged first, so meshes whose triangles carry their own
// copies of shared corners are accepted; faces that collapse are dropped.
// Self-intersections are not looked for here: corefinement checks the
// triangles where the two meshes meet, so a fault far from the cut (a sliver
// folded by rounding in a large hollowed model) does not refuse the whole mesh.
bool toVolumeMesh(const KitObject& object, SurfaceMesh& mesh, Refusal& why)
{
    const std::vector<float>& coords = object.points();
    const size_t pointCount = object.pointCount();
    std::vector<Point> points;
    points.reserve(pointCount);
    for (size_t i = 0; i < pointCount; ++i) {
        const float x = coords[3 * i], y = coords[3 * i + 1], z = coords[3 * i + 2];
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
            return why.refuse("a point is not a finite number");
        points.emplace_back(x, y, z);
    }

    std::vector<Polygon> polygons;
    polygons.reserve(object.faceCount());
    const std::vector<uint32_t>& corners = object.corners();
    const std::vector<size_t>& starts = object.faceStarts();
    for (size_t f = 0; f + 1 < starts.size(); ++f) {
        Polygon polygon(corners.begin() + starts[f], corners.begin() + starts[f + 1]);
        for (std::size_t index : polygon)
            if (index >= pointCount)
                return why.refuse("a face names a point that does not exist");
        polygons.push_back(std::move(polygon));
    }
    if (polygons.empty())
        return true; // the empty solid

    PMP::merge_duplicate_points_in_polygon_soup(points, polygons);
    std::vector<Polygon> kept;
    kept.reserve(polygons.size());
    for (Polygon& polygon : polygons) {
        Polygon cleaned;
        for (std::size_t index : polygon)
            if (cleaned.empty() || cleaned.back() != index)
                cleaned.push_back(index);
        while (cleaned.size() > 1 && cleaned.front() == cleaned.back())
            cleaned.pop_back();
        if (cleaned.size() >= 3)
            kept.push_back(std::move(cleaned));
    }
    if (kept.empty())
        return why.refuse("every face has collapsed");
    if (!PMP::is_polygon_soup_a_polygon_mesh(kept))
        return why.refuse("an edge is shared by more than two faces or a face is repeated");
    PMP::polygon_soup_to_polygon_mesh(points, kept, mesh);
    if (!CGAL::is_triangle_mesh(mesh) && !PMP::triangulate_faces(mesh))
        return why.refuse("a face cannot be split into triangles");
    // Zero-area slivers (three corners on one line) are common in exported
    // models; corefinement would count them as crossings, so they are
    // collapsed first. Closedness is checked afterwards.
    if (CGAL::is_closed(mesh) && hasDegenerateFace(mesh)) {
        if (!PMP::remove_degenerate_faces(mesh))
            return why.refuse("a zero-area face cannot be removed");
        mesh.collect_garbage();
    }
    if (!CGAL::is_closed(mesh))
        return why.refuse("the mesh is open (an edge has one face only)");
    // does_bound_a_volume checks the nesting of the shells but takes a mesh
    // turned wholly inside out for the unbounded complement, so the outermost
    // shell must face outwards as well.
    if (!PMP::does_bound_a_volume(mesh))
        return why.refuse("the mesh does not bound a volume (shells cross or face the wrong way)");
    if (!PMP::is_outward_oriented(mesh))
        return why.refuse("the mesh is turned inside out");
    return true;
}

bool fromSurfaceMesh(SurfaceMesh& mesh, KitObject& out)
{
    mesh.collect_garbage(); // vertex indices become 0..n-1
    if (mesh.number_of_vertices() > std::numeric_limits<uint32_t>::max())
        return false;
    std::vector<float> points;
    points.reserve(mesh.number_of_vertices() * 3);
    for (SurfaceMesh::Vertex_index v : mesh.vertices()) {
        const Point& p = mesh.point(v);
        points.push_back(static_cast<float>(CGAL::to_double(p.x())));
        points.push_back(static_cast<float>(CGAL::to_double(p.y())));
        points.push_back(static_cast<float>(CGAL::to_double(p.z())));
    }
    std::vector<uint32_t> corners;
    std::vector<size_t> starts{0};
    corners.reserve(mesh.number_of_faces() * 3);
    starts.reserve(mesh.number_of_faces() + 1);
    for (SurfaceMesh::Face_index f : mesh.faces()) {
        for (SurfaceMesh::Vertex_index v : CGAL::vertices_around_face(mesh.halfedge(f), mesh))
            corners.push_back(static_cast<uint32_t>(v.idx()));
        starts.push_back(corners.size());
    }
    out.assign(std::move(points), std::move(corners), std::move(starts));
    return true;
}

void report(const char* where, const char* cause)
{
    // Callers see only a failed Process; the reason goes to the log.
    std::fprintf(stderr, "ivmodule: boolean refused: %s%s\n", where, cause);
}

bool run(int mode, const KitObject& a, const KitObject& b, KitObject& out)
{
    // The two inputs are checked side by side. The kit links none of the
    // tree's libraries (a pool linked in here would be a second one), so
    // this one thread is its own.
    SurfaceMesh meshA, meshB, result;
    Refusal whyA, whyB;
    std::future<bool> checkedB =
        std::async(std::launch::async, [&] { return toVolumeMesh(b, meshB, whyB); });
    const bool goodA = toVolumeMesh(a, meshA, whyA);
    const bool goodB = checkedB.get();
    if (!goodA)
        report("channel 0: ", whyA.cause);
    if (!goodB)
        report("channel 1: ", whyB.cause);
    if (!goodA || !goodB)
        return false;

    // With an empty operand the answer is known; corefinement needs two solids.
    const bool emptyA = meshA.is_empty(), emptyB = meshB.is_empty();
    if (emptyA || emptyB) {
        switch (mode) {
        case IV_UNION: result = emptyA ? meshB : meshA; break;
        case IV_INTERSECTION: break;
        case IV_DIFFERENCE: if (!emptyA) result = meshA; break;
        default: return false;
        }
        return fromSurfaceMesh(result, out);
    }

    // Corefinement must not run into self-intersections where the meshes meet
    // (it may not even finish then): it checks those triangles and throws.
    const auto checked = PMP::parameters::throw_on_self_intersection(true);
    bool done = false;
    try {
        switch (mode) {
        case IV_UNION: done = PMP::corefine_and_compute_union(meshA, meshB, result, checked); break;
        case IV_INTERSECTION:
            done = PMP::corefine_and_compute_intersection(meshA, meshB, result, checked);
            break;
        case IV_DIFFERENCE:
            done = PMP::corefine_and_compute_difference(meshA, meshB, result, checked);
            break;
        default: return false;
        }
    } catch (const PMP::Corefinement::Self_intersection_exception&) {
        report("", "a mesh intersects itself where the two meshes meet");
        return false;
    }
    if (!done) {
        report("", "the result would not bound a volume (the meshes meet in a non-manifold way)");
        return false;
    }
    return fromSurfaceMesh(result, out);
}

} // namespace

bool computeBoolean(int mode, const KitObject& a, const KitObject& b, KitObject& out) noexcept
{
    try {
        return run(mode, a, b, out);
    } catch (const std::exception& e) {
        report("", e.what());
        return false;
    } catch (...) {
        // CGAL reports broken preconditions and failed constructions by
        // exceptions; none may leave the kit.
        return false;
    }
}

} // namespace ivkit
