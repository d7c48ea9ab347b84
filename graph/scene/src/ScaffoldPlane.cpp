// The plate of a raised level: transform, mesh, box and projection.
#include "graph/ScaffoldPlane.h"

#include <new>

#include "graph/PublicFunc.h"
#include "qvmesh/Simple3DObject.h"

namespace graph {

// Represents a raised plate as a mesh whose size and height come from the transform. setPlaneParam
// rewrites the transform and marks the mesh dirty, and setPlaneSize goes through it as well.
// Drawing, export and projection fetch the mesh through mesh(), which rebuilds it on demand,
// whereas aabb() reads only a mesh that is already built. Both pick tests answer false.
std::shared_ptr<qvmesh::Mesh> ScaffoldPlane::hexagonMesh;

ScaffoldPlane::ScaffoldPlane() = default;

ScaffoldPlane::ScaffoldPlane(float width, float depth)
    : m_width(width)
    , m_depth(depth)
{
    setPlaneParam(m_param);
}

// The copy shares the mesh with the original instead of duplicating it. The render object is not
// in the list, so the copy starts with a new one, which receives the mesh at its first drawing.
ScaffoldPlane::ScaffoldPlane(const ScaffoldPlane& other)
    : Model(other)
    , m_meshDirty(other.m_meshDirty)
    , m_width(other.m_width)
    , m_depth(other.m_depth)
    , m_param(other.m_param)
    , m_mesh(other.m_mesh)
{
}

ScaffoldPlane::~ScaffoldPlane() = default;

void ScaffoldPlane::setPlaneParam(const ScaffoldPlaneParam& param)
{
    m_param = param;
    qvmesh::Matrix4 m = qvmesh::Matrix4::identity;
    // The plate's underside lies one thickness below its height. Type 0 with width 100, depth 50,
    // thickness 2 and height 30 gets the scale (100, 50, 2) and a lift of 28. The matrix starts
    // from the identity, so no earlier placement is carried over.
    m.m[2][3] = param.height - param.thickness;
    if (param.type == 0) {
        m.m[0][0] = m_width;
        m.m[1][1] = m_depth;
        m.m[2][2] = param.thickness;
    } else if (param.type == 2) {
        m.m[2][2] = param.thickness;
    }
    setTransformedMatrix(m);
    m_meshDirty = true;
    needUpdateAABB();
}

void ScaffoldPlane::setPlaneSize(float width, float depth)
{
    m_width = width;
    m_depth = depth;
    setPlaneParam(m_param);
}

// Type 2 plates take the shared hexagonMesh pointer as it is at this moment, which may be null. A
// later assignment reaches a plate only once it is marked dirty again. Other types hold no mesh.
void ScaffoldPlane::updateMesh()
{
    if (m_param.type == 0)
        m_mesh = qvmesh::Simple3DObject::makeCube(1.0f);
    else if (m_param.type == 2)
        m_mesh = hexagonMesh;
    else
        m_mesh.reset();
    m_meshDirty = false;
}

const std::shared_ptr<qvmesh::Mesh>& ScaffoldPlane::mesh()
{
    if (m_meshDirty)
        updateMesh();
    return m_mesh;
}

std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4> ScaffoldPlane::meshInfo()
{
    return {mesh(), fullTransformedMatrix(true)};
}

std::shared_ptr<qvmesh::Mesh> ScaffoldPlane::makePlaneWidthHexagonHole(float, float)
{
    try {
        auto mesh = std::make_shared<qvmesh::Mesh>();
        mesh->updateBoundingBox();
        return mesh;
    } catch (const std::bad_alloc& e) {
        PublicFunc::printLog("src/ScaffoldPlane", 187, "Exception In makeCylinder, %s\n", e.what());
        throw;
    }
}

// Returns the stored box until it is marked stale. It does not call mesh(), so asking for a box
// never triggers a build.
qvmesh::AABB ScaffoldPlane::aabb()
{
    if (!m_boxStale)
        return m_box;
    const qvmesh::Matrix4 full = fullTransformedMatrix(false);
    const qvmesh::Vector3 move(full.m[0][3], full.m[1][3], full.m[2][3]);
    qvmesh::AABB box;
    if (!m_meshDirty && m_mesh && !m_mesh->vertices().empty()) {
        box = m_mesh->aabb();
        if (m_param.type == 0) {
            const qvmesh::Matrix4 lifted = fullTransformedMatrix(true);
            // The type 0 mesh is a unit cube, so its box has to be scaled before it is moved; the
            // other order would scale the position too. The diagonal equals the scale only while
            // the matrix holds no rotation.
            const qvmesh::Vector3 diagonal(lifted.m[0][0], lifted.m[1][1], lifted.m[2][2]);
            box.min *= diagonal;
            box.max *= diagonal;
        }
        box.translate(move);
    } else {
        // No mesh to read (type 1, the null hexagon mesh, or not built yet):
        // the plate's extent from its parameters.
        box = qvmesh::AABB(qvmesh::Vector3(-m_width / 2, -m_depth / 2, m_param.height - m_param.thickness),
                           qvmesh::Vector3(m_width / 2, m_depth / 2, m_param.height));
        // Only x and y are moved, because the box built from the parameters already contains the
        // height.
        box.translate(qvmesh::Vector3(move.x, move.y, 0.0f));
    }
    storeBox(box);
    return m_box;
}

qvmesh::Rect ScaffoldPlane::projectionRect(const qvmesh::Matrix4& modelView,
                                           const double* projection, const int* viewport, bool)
{
    const std::shared_ptr<qvmesh::Mesh>& plate = mesh();
    if (!plate)
        return qvmesh::Rect::invalid;
    return PublicFunc::calcProjectRect(plate, modelView * fullTransformedMatrix(true), projection,
                                       viewport);
}

bool ScaffoldPlane::pointPick(PickInfo&, const qvmesh::Ray&, float) { return false; }

bool ScaffoldPlane::rectanglePick(const qvmesh::Vector2&, const qvmesh::Vector2&,
                                  const qvmesh::Matrix4&, const double*, const int*)
{
    return false;
}

// The centre is in the mesh's own coordinates, without the plate's transform.
qvmesh::Vector3 ScaffoldPlane::modelCenter()
{
    const std::shared_ptr<qvmesh::Mesh>& plate = mesh();
    return plate && !plate->vertices().empty() ? plate->aabb().getCenter() : qvmesh::Vector3();
}

} // namespace graph
