#pragma once

#include <memory>
#include <vector>

#include "graph/Color.h"
#include "graph/GraphTypes.h"
#include "graph/Object.h"
#include "graph/PickInfo.h"
#include "graph/RenderMesh.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Ray.h"
#include "qvmesh/base/Rect.h"
#include "qvmesh/base/Vector2.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// The user's drain-hole settings (mm). Shape 0 cylinder, 1 cube, 2 frustum;
// the bottom size is the frustum's diameter at the deep end; the direction
// is the user's choice and no part of the geometry.
struct HoleParam {
    int32_t shape = 0;
    float size = 0.5f;
    float bottomSize = 0.5f;
    float depth = 0.5f;
    int32_t direction = 0;
};

// One drain hole on a model: a unit shape placed at a surface point along a
// direction, starting depth below the surface and ending outside it, so the
// boolean cut opens cleanly. The link to the model is weak: the model owns
// its holes.
class HoleStructure : public Object {
public:
    HoleStructure();
    HoleStructure(const qvmesh::Vector3& position, const qvmesh::Vector3& normal, const HoleParam& param);
    // Shares the mesh, has no parent model, recomputes box and placement.
    HoleStructure(const HoleStructure& other);
    ~HoleStructure() override = default;

    void needUpdate() override;
    void needResave() override;

    const qvmesh::Vector3& position() const { return m_position; }
    void setPosition(const qvmesh::Vector3& p);
    const qvmesh::Vector3& normal() const { return m_normal; }
    void setNormal(const qvmesh::Vector3& n);
    const HoleParam& param() const { return m_param; }
    bool isParamChanged(const HoleParam& param) const;
    // False, and nothing stored, when only the direction differs.
    bool setParam(const HoleParam& param);
    void updateMesh();
    void updateMatrix();

    ModelPtr parentModel() const { return m_parent.lock(); }
    void setParentModel(const ModelPtr& model) { m_parent = model; }

    const qvmesh::Matrix4& transformedMatrix() const { return m_transformed; }
    qvmesh::Matrix4 fullTransformedMatrix();
    void transform(const qvmesh::Matrix4& m);
    // Puts back a transformed matrix saved before a change (exact undo).
    void restoreTransform(const qvmesh::Matrix4& m);
    void copyFrom(const HoleStructure& other);
    std::shared_ptr<HoleStructure> duplicate(const ModelPtr& model) const;

    qvmesh::AABB getAABB();
    std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4> getMeshInfo();
    const std::shared_ptr<qvmesh::Mesh>& mesh() const { return m_mesh; }
    qvmesh::Rect getProjectionRect(const qvmesh::Matrix4& view, const double* projection,
                                   const int* viewport);
    bool rectanglePick(const qvmesh::Vector2& corner1, const qvmesh::Vector2& corner2,
                       const qvmesh::Matrix4& view, const double* projection, const int* viewport);
    bool pointPick(PickInfo& info, const qvmesh::Ray& ray);

    Color holeColor(int mode) const;
    // Drawing (needs a current context).
    void beginRender(bool translucent);
    void endRender();
    void render(int mode, const qvmesh::AABB& box, float clipUpper, float clipLower);
    void renderForImage();

private:
    bool m_boxDirty = true;
    qvmesh::AABB m_box = qvmesh::AABB::invalid;
    qvmesh::Vector3 m_position;
    qvmesh::Vector3 m_normal{0.0f, 0.0f, -1.0f};
    HoleParam m_param;
    std::weak_ptr<Model> m_parent;
    std::shared_ptr<qvmesh::Mesh> m_mesh;
    RenderMesh m_render; // compiled on first draw
    bool m_matrixDirty = true;
    qvmesh::Matrix4 m_local = qvmesh::Matrix4::identity;
    qvmesh::Matrix4 m_transformed = qvmesh::Matrix4::identity;
};

using HolePtr = std::shared_ptr<HoleStructure>;
using HolePtrs = std::vector<HolePtr>;

} // namespace graph
