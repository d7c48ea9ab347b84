/*
 * Keeps a hole as a position, a normal and a HoleParam, and gives its cutting mesh, matrix,
 * bounds, picking and colour. updateMesh() builds the shape, updateMatrix() places it and
 * m_transformed holds transforms applied afterwards. Setters mark box and matrix dirty through
 * needUpdate(), which also tells the parent model; getAABB() and fullTransformedMatrix() then
 * recompute on demand.
 */
#include "graph/HoleStructure.h"

#include <algorithm>
#include <cmath>

#include "graph/ColorManager.h"
#include "graph/Model.h"
#include "graph/PickResult.h"
#include "graph/PublicFunc.h"
#include "graph/SceneLink.h"
#include "graph/Singleton.h"
#include "qvmesh/Simple3DObject.h"
#include "qvmesh/base/Matrix3.h"

namespace graph {

HoleStructure::HoleStructure()
{
    updateMesh();
}

HoleStructure::HoleStructure(const qvmesh::Vector3& position, const qvmesh::Vector3& normal,
                             const HoleParam& param)
    : m_position(position)
    , m_normal(normal)
    , m_param(param)
{
    updateMesh();
}

// The mesh is shared with the source, which works because updateMesh() puts a new mesh in place
// and does not alter the old one. duplicate() sets the parent afterwards.
HoleStructure::HoleStructure(const HoleStructure& other)
    : Object(other)
    , m_position(other.m_position)
    , m_normal(other.m_normal)
    , m_param(other.m_param)
    , m_mesh(other.m_mesh)
    , m_local(other.m_local)
    , m_transformed(other.m_transformed)
{
}

void HoleStructure::needUpdate()
{
    m_boxDirty = true;
    m_matrixDirty = true;
    if (const ModelPtr parent = parentModel())
        parent->needUpdate();
}

void HoleStructure::needResave()
{
    setDirtyFlag();
    if (const ModelPtr parent = parentModel())
        parent->setDirtyFlag();
}

void HoleStructure::setPosition(const qvmesh::Vector3& p)
{
    m_position = p;
    needUpdate();
    needResave();
}

void HoleStructure::setNormal(const qvmesh::Vector3& n)
{
    m_normal = n;
    needUpdate();
    needResave();
}

bool HoleStructure::isParamChanged(const HoleParam& p) const
{
    // Hole parameters compare exactly.
    return p.shape != m_param.shape || p.size != m_param.size || p.bottomSize != m_param.bottomSize
        || p.depth != m_param.depth;
}

bool HoleStructure::setParam(const HoleParam& p)
{
    if (!isParamChanged(p))
        return false;
    m_param = p;
    updateMesh();
    needUpdate();
    needResave();
    return true;
}

void HoleStructure::updateMesh()
{
    const float s = m_param.size;
    const float b = m_param.bottomSize;
    const float h = m_param.depth;
    if (m_param.shape == 1) {
        // Box and cylinder are built at a fixed size and get size and depth as a scale in
        // updateMatrix(); the cone below is built with its real measures and is not scaled there.
        m_mesh = qvmesh::Simple3DObject::makeCube(1.0f);
    } else if (m_param.shape == 2) {
        const float r1 = s / 2;
        const float r0 = b / 2;
        float e = 2.0f;
        float top = r1;
        if (h != 0.0f && r0 != r1) {
            // The cone continued past the surface by e, so the cut opens.
            e = std::min(2.0f, r1 * h / std::fabs(r0 - r1));
            // The slope goes on for e beyond depth h. Size 4, bottom 2, depth 5: radii 2 and 1, e
            // = min(2, 10) = 2, top = 1 + 1 x 7 / 5 = 2.4. A cone narrowing towards the surface
            // ends at the latest where its radius reaches 0: size 2, bottom 6, depth 4 gives e = 2
            // and top = 0.
            top = std::max(0.0f, r0 + (r1 - r0) * (h + e) / h);
        }
        m_mesh = qvmesh::Simple3DObject::makeFrustum(top, r0, h + e, 32, false, false);
    } else {
        m_mesh = qvmesh::Simple3DObject::makeCylinder(0.5f, 1.0f, 32);
    }
    m_boxDirty = true;
    m_matrixDirty = true;
}

void HoleStructure::updateMatrix()
{
    const float h = m_param.depth;
    const float s = m_param.size;
    qvmesh::Matrix3 r;
    r.makeupMatrix(qvmesh::Vector3(0.0f, 0.0f, 1.0f), m_normal);
    // The shape starts at the bottom of the hole, depth h back along the normal; the distance is
    // right only for a normal of length 1.
    const qvmesh::Vector3 start = m_position - m_normal * h;
    qvmesh::Matrix4 t = qvmesh::Matrix4(r);
    t[0][3] = start.x;
    t[1][3] = start.y;
    t[2][3] = start.z;
    if (m_param.shape == 2) {
        m_local = t;
    } else {
        qvmesh::Matrix4 scale = qvmesh::Matrix4::identity;
        scale[0][0] = s;
        scale[1][1] = s;
        // Depth 5 gives a scale of 7; the extra 2 takes the shape beyond the surface, as e does
        // for the cone.
        scale[2][2] = h + 2.0f;
        m_local = t * scale;
    }
    m_matrixDirty = false;
}

qvmesh::Matrix4 HoleStructure::fullTransformedMatrix()
{
    if (m_matrixDirty)
        updateMatrix();
    return m_transformed * m_local;
}

void HoleStructure::transform(const qvmesh::Matrix4& m)
{
    m_transformed = m * m_transformed;
    needUpdate();
    needResave();
}

// Sets the matrix outright where transform() multiplies, and skips needResave(), so neither the
// hole nor its parent gets the dirty flag from here.
void HoleStructure::restoreTransform(const qvmesh::Matrix4& m)
{
    m_transformed = m;
    needUpdate();
}

// Copies the caches together with their dirty flags, so box and matrix are as current here as in
// other. needUpdate() is not called, so the parent is not told.
void HoleStructure::copyFrom(const HoleStructure& other)
{
    if (&other == this)
        return;
    m_boxDirty = other.m_boxDirty;
    m_box = other.m_box;
    m_position = other.m_position;
    m_normal = other.m_normal;
    m_param = other.m_param;
    m_parent = other.m_parent;
    m_mesh = other.m_mesh;
    m_matrixDirty = other.m_matrixDirty;
    m_local = other.m_local;
    m_transformed = other.m_transformed;
}

std::shared_ptr<HoleStructure> HoleStructure::duplicate(const ModelPtr& model) const
{
    auto copy = std::make_shared<HoleStructure>(*this);
    copy->setParentModel(model);
    return copy;
}

qvmesh::AABB HoleStructure::getAABB()
{
    if (m_boxDirty) {
        m_box = m_mesh ? PublicFunc::calcAABB(m_mesh->vertices(), fullTransformedMatrix())
                       : qvmesh::AABB::invalid;
        m_boxDirty = false;
    }
    return m_box;
}

std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4> HoleStructure::getMeshInfo()
{
    return {m_mesh, fullTransformedMatrix()};
}

qvmesh::Rect HoleStructure::getProjectionRect(const qvmesh::Matrix4& view, const double* projection,
                                              const int* viewport)
{
    if (!m_mesh)
        return qvmesh::Rect::invalid;
    return PublicFunc::calcProjectRect(m_mesh, view * fullTransformedMatrix(), projection, viewport);
}

bool HoleStructure::rectanglePick(const qvmesh::Vector2& corner1, const qvmesh::Vector2& corner2,
                                  const qvmesh::Matrix4& view, const double* projection,
                                  const int* viewport)
{
    return m_mesh
        && PublicFunc::rectanglePick(m_mesh, view * fullTransformedMatrix(), projection, viewport,
                                     corner1, corner2);
}

bool HoleStructure::pointPick(PickInfo& info, const qvmesh::Ray& ray)
{
    if (!m_mesh)
        return false;
    const qvmesh::Matrix4 full = fullTransformedMatrix();
    // The ray goes into mesh space, since the mesh carries neither placement nor transform; hit
    // point and normal come back through the full matrix. Without a hit, info stays untouched.
    const qvmesh::Ray local = PublicFunc::transformRay(ray, full.inverse());
    std::vector<PickResult> hits;
    PublicFunc::pointPick(m_mesh, local, hits);
    if (hits.empty())
        return false;
    const PickResult& hit = hits.front();
    info.model = nullptr;
    info.distance = hit.distance;
    info.hitPoint = full * hit.hitPoint;
    // Box and cylinder may be scaled unevenly, which would tilt normals under the plain matrix;
    // the normal matrix keeps them square to the face, and the length is then set to 1.
    info.normal = PublicFunc::getNormalMatrix(full) * hit.faceNormal;
    info.normal.normalise();
    info.facet = m_mesh->getTriangle(hit.faceIndex);
    return true;
}

Color HoleStructure::holeColor(int mode) const
{
    const ColorManager* colours = Singleton<ColorManager>::instance();
    const ModelPtr parent = parentModel();
    Scene* scene = parent ? parent->scene() : nullptr;
    const int sceneMode = scene && sceneLink().renderMode ? sceneLink().renderMode(scene) : 0;
    // In scene mode 3 the hole's own picked and hovered state decides, unless mode is 2; otherwise
    // the parent does. Both flags together are tested first, as each single test would match too.
    if (mode != 2 && sceneMode == 3) {
        if (isPicked() && isHovered())
            return colours->pickedSupportHoverColor;
        if (isHovered())
            return colours->supportHoverColor;
        if (isPicked())
            return colours->pickedSupportColor;
        return colours->supportColor;
    }
    if (!parent)
        return Color{1.0f, 1.0f, 1.0f, 1.0f};
    const ExtruderType extruder = parent->extruder();
    const int highlight = scene && sceneLink().highlightType ? sceneLink().highlightType(scene) : 0;
    if (highlight == 1 || highlight == 4) {
        if (parent->isPicked() && parent->isHovered())
            return colours->getPickedModelHoverColor(extruder);
        if (parent->isHovered())
            return colours->getModelHoverColor(extruder);
        if (parent->isPicked())
            return colours->getPickedModelColor(extruder);
    }
    return colours->getModelColor(extruder);
}

} // namespace graph
