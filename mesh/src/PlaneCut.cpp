/*
 * Cuts a mesh with a plane into an upper and a lower mesh. PlaneSplit divides the triangles and
 * records the cut segments, Seg2Poly links these to polygons, PartPolys groups them into parts,
 * and Poly2Tri receives the parts with both meshes. Normals and boxes come last, and progress is
 * reported after each stage.
 */
#include "qvmesh/PlaneCut.h"

#include "qvmesh/PartPolys.h"
#include "qvmesh/PlaneSplit.h"
#include "qvmesh/Poly2Tri.h"
#include "qvmesh/Seg2Poly.h"

namespace graph {

using qvmesh::Mesh;
using qvmesh::Vector3;

void PlaneCut::setCallBack(qvmesh::ProgressCallback cb, void* user, int first, int last)
{
    m_cb = cb;
    m_user = user;
    m_first = first;
    m_last = last;
}

void PlaneCut::callBack(float fraction)
{
    // Maps a fraction to the caller's range and truncates: with 10 to 90, 0.5 gives 50.
    if (m_cb)
        m_cb(m_first + int(float(m_last - m_first) * fraction), m_user);
}

void PlaneCut::clearInfo(cut_info_t& info)
{
    info.faceSegs.clear();
    info.segs.clear();
}

void PlaneCut::genNormels(Mesh& mesh)
{
    const auto& v = mesh.vertices();
    const auto& ix = mesh.indices();
    auto& n = mesh.normals();
    n.reserve(n.size() + ix.size() / 3);
    for (size_t t = 0; t + 2 < ix.size(); t += 3) {
        const Vector3& a = v[ix[t]];
        const Vector3& b = v[ix[t + 1]];
        const Vector3& c = v[ix[t + 2]];
        // One normal per triangle, following the winding. They are appended, so they line up with
        // the triangles only if the list started empty.
        n.push_back((b - a).cross(c - a).normalised());
    }
}

void PlaneCut::cutMesh(const Mesh& mesh, const Vector3& point, const Vector3& normal, Mesh& upper,
                       Mesh& lower)
{
    {
        cut_info_t info;
        PlaneSplit split;
        split.splitMesh(mesh, point, normal, upper, lower, info);
        callBack(0.3f);

        cut_poly_data_t polys;
        {
            Seg2Poly linker;
            linker.genPolys(mesh, upper, normal, info, polys);
        }
        // The segments are used up once the polygons exist; the later stages work from polys and
        // parts.
        clearInfo(info);
        callBack(0.6f);

        PartPolys::Parts parts;
        PartPolys grouping;
        grouping.genParts(polys.polys, parts);
        callBack(0.8f);

        Poly2Tri caps;
        caps.genTris(polys, parts, upper, lower);
        callBack(0.95f);
    }
    genNormels(upper);
    upper.updateBoundingBox();
    genNormels(lower);
    lower.updateBoundingBox();
    if (m_cb)
        m_cb(m_first + int(float(m_last - m_first)), m_user);
}

} // namespace graph
