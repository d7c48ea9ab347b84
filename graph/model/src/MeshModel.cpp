/*
 * Holds a mesh through its render object and provides naming, bounds, picking and duplication for
 * it. The mesh stays in its own coordinates, and placement comes from fullTransformedMatrix(),
 * which is applied when a box, projection or pick is computed. The scene box is cached and
 * recomputed on demand, so code that changes vertices must call updateMesh() before relying on
 * bounds, picks or drawing.
 */
#include "graph/MeshModel.h"

#include "MeshPickIndex.h"

#include <cstdio>
#include <new>

#include "graph/PublicFunc.h"

namespace graph {

MeshModel::MeshModel(const std::shared_ptr<qvmesh::Mesh>& mesh)
    : m_renderMesh(mesh ? RenderMesh(mesh) : RenderMesh())
{
    needUpdateAABB();
}

MeshModel::MeshModel(const MeshModel& other)
    : Model(other)
    , m_showSteep(other.m_showSteep)
    , m_steepSinValue(other.m_steepSinValue)
    , m_meshErrorState(other.m_meshErrorState)
    , m_displayMode(other.m_displayMode)
    , m_renderMesh(other.m_renderMesh)
    , m_errorEdgeList(other.m_errorEdgeList)
{
}

MeshModel::~MeshModel()
{
    std::printf("~Model\n");
}

qvmesh::AABB MeshModel::aabb()
{
    if (m_boxStale) {
        // Built from the transformed vertices and not from the mesh's own box, since turning a box
        // and boxing it again would give a looser fit. A model without a mesh gets the invalid
        // box.
        const qvmesh::AABB box = getModelMesh() ? PublicFunc::calcAABB(getModelMesh()->vertices(),
                                                               fullTransformedMatrix(false))
                                        : qvmesh::AABB::invalid;
        storeBox(box);
    }
    return m_box;
}

qvmesh::Rect MeshModel::projectionRect(const qvmesh::Matrix4& modelView, const double* projection,
                                       const int* viewport, bool)
{
    return PublicFunc::calcProjectRect(getModelMesh(), modelView * fullTransformedMatrix(false),
                                       projection, viewport);
}

std::string MeshModel::name() const
{
    std::string text = pureName();
    // Sequence 2 turns "part" into "part(2)"; sequence 0 adds nothing.
    if (m_sequence != 0)
        text += "(" + std::to_string(m_sequence) + ")";
    return text;
}

std::string MeshModel::pureName() const
{
    return getModelMesh() ? getModelMesh()->name() : std::string();
}

void MeshModel::setName(const std::string& name)
{
    // The name is kept on the mesh, so without a mesh it is dropped.
    if (getModelMesh())
        getModelMesh()->name() = name;
}

ModelPtr MeshModel::duplicate()
{
    try {
        return std::make_shared<MeshModel>(*this);
    } catch (const std::bad_alloc&) {
        std::printf("Fail To Duplicate Model, May Be Not Enough Memory!\n");
        // Rethrown after the message, so callers still have to handle the failed allocation.
        throw;
    }
}

bool MeshModel::isUnrenderable() const
{
    return m_renderMesh.isUnrenderable();
}

void MeshModel::setModelMesh(const std::shared_ptr<qvmesh::Mesh>& mesh)
{
    // A null mesh is ignored and the present one stays.
    if (mesh)
        m_renderMesh.setMesh(mesh);
}

void MeshModel::updateMesh()
{
    if (!getModelMesh())
        return;
    getModelMesh()->updateBoundingBox();
    // Bounding box, pick index, display list and scene box all derive from the vertices, so they
    // are renewed together; one left out would go on showing the old shape.
    MeshPickIndex::forget(getModelMesh().get());
    m_renderMesh.generateDisplayList();
    needUpdateAABB();
}

bool MeshModel::pointPick(PickInfo& info, const qvmesh::Ray& ray, float minZ)
{
    if (!getModelMesh())
        return false;
    const qvmesh::Matrix4 full = fullTransformedMatrix(false);
    // The ray is moved into mesh coordinates, which spares transforming every triangle; accepted
    // hits are brought back to the scene below.
    const qvmesh::Ray local = PublicFunc::transformRay(ray, full.inverse());
    std::vector<PickResult> hits;
    PublicFunc::pointPick(getModelMesh(), local, hits);
    for (const PickResult& hit : hits) {
        const qvmesh::Vector3 scenePoint = full * hit.hitPoint;
        // Faces below the level being picked (with a small tolerance) are
        // passed through to the next hit along the ray.
        if (scenePoint.z - minZ < -0.01f)
            continue;
        // Null when no shared_ptr owns this model.
        info.model = std::static_pointer_cast<Model>(weak_from_this().lock());
        info.hitPoint = scenePoint;
        info.normal = PublicFunc::getNormalMatrix(full) * hit.faceNormal;
        qvmesh::Triangle facet = getModelMesh()->getTriangle(hit.faceIndex);
        facet.transform(full);
        info.facet = facet;
        // Measured in the scene, so the model's scale does not distort it.
        info.distance = (scenePoint - ray.origin).length();
        return true;
    }
    return false;
}

bool MeshModel::rectanglePick(const qvmesh::Vector2& corner1, const qvmesh::Vector2& corner2,
                              const qvmesh::Matrix4& modelView, const double* projection,
                              const int* viewport)
{
    return PublicFunc::rectanglePick(getModelMesh(), modelView * fullTransformedMatrix(false), projection,
                                     viewport, corner1, corner2);
}

qvmesh::Vector3 MeshModel::modelCenter()
{
    // In mesh coordinates, with no placement applied.
    return getModelMesh() ? getModelMesh()->aabb().getCenter() : qvmesh::Vector3::zero;
}

void MeshModel::showSteep(bool show)
{
    if (m_showSteep != show) {
        m_showSteep = show;
        needUpdate();
    }
}

void MeshModel::setDisplayMode(int32_t mode)
{
    if (m_displayMode != mode) {
        m_displayMode = mode;
        needUpdate();
    }
}

} // namespace graph
