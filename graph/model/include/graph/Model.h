#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graph/GraphTypes.h"
#include "graph/ModelTransformState.h"
#include "graph/ModelTypes.h"
#include "graph/Object.h"
#include "graph/PickInfo.h"
#include "graph/SupportBatch.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix3.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Ray.h"
#include "qvmesh/base/Rect.h"
#include "qvmesh/base/Vector2.h"
#include "qvmesh/base/Vector3.h"
#include "support/SupportStructure.h"

namespace graph {

class RenderMesh;

// A placed model: the whole transform state, its cached boxes, its number,
// extruder, the raised level it stands on and the scene it belongs to.
// The full matrix is transformMatrix x initMatrix; a new transform is
// multiplied on the left.
class Model : public Object {
public:
    Model() = default;
    // A copy keeps the transform state, boxes, number and extruder, but
    // stands on the platform, in no scene, with default object flags.
    Model(const Model& other);
    ~Model() override = default;

    // While in a scene: a redraw of the models, and the unsaved-changes flag.
    void needUpdate() override;
    void needResave() override;

    // Drawing. A concrete model draws itself; the base draws nothing else yet.
    virtual void render(ModelRenderMode mode, const qvmesh::AABB& clipBox, float clipA,
                        float clipB) = 0;
    virtual void renderForImage();
    virtual bool isUnrenderable() const;

    virtual Scene* scene() const;
    // Set by the scene when the model is added, cleared when it is removed.
    void setScene(Scene* scene) { m_scene = scene; }
    // The box field; concrete models recompute it when it is stale.
    virtual qvmesh::AABB aabb();
    // Own box merged with the boxes of the supports, recomputed when stale.
    virtual qvmesh::AABB allAABB();
    virtual qvmesh::Rect projectionRect(const qvmesh::Matrix4& modelView, const double* projection,
                                        const int* viewport, bool flag);
    virtual std::string name() const;
    virtual std::string pureName() const;
    virtual ModelPtr duplicate();
    virtual void needUpdateAABB();
    virtual void needUpdateAllAABB();
    virtual bool pointPick(PickInfo& info, const qvmesh::Ray& ray, float minZ) = 0;
    virtual bool rectanglePick(const qvmesh::Vector2& corner1, const qvmesh::Vector2& corner2,
                               const qvmesh::Matrix4& modelView, const double* projection,
                               const int* viewport) = 0;
    // Multiplies the current OpenGL matrix by m (needs a current context).
    virtual void transform(const qvmesh::Matrix4& m);
    // Centre point in mesh coordinates.
    virtual qvmesh::Vector3 modelCenter() = 0;
    // The OpenGL material of the model: its extruder's colour, or the
    // highlight colours when the scene highlights picked and hovered models.
    virtual void prepareModelColor();

    int32_t sequence() const { return m_sequence; }
    void setSequence(int32_t sequence) { m_sequence = sequence; }
    float baseHeight() const { return m_baseHeight; }
    void setBaseHeight(float height) { m_baseHeight = height; }
    ExtruderType extruder() const { return m_extruder; }
    void setExtruder(ExtruderType extruder);
    // The extruder a reset returns to: 0 for every model, never copied.
    ExtruderType defaultExtruder() const { return m_defaultExtruder; }

    const qvmesh::Matrix4& initMatrix() const { return m_initMatrix; }
    void setInitMatrix(const qvmesh::Matrix4& m);
    qvmesh::Vector3 initPosition() const;
    qvmesh::Vector3 initScale() const;
    // Rotation of the import matrix as axis x angle (radians).
    qvmesh::Vector3 initRotation() const;

    const qvmesh::Matrix4& transformMatrix() const { return m_transformMatrix; }
    qvmesh::Matrix4 fullTransformedMatrix(bool withBase) const;

    void translate(const qvmesh::Vector3& d, bool moveSupports);
    void setTranslation(const qvmesh::Vector3& p, bool moveSupports);
    const qvmesh::Vector3& translation() const { return m_translation; }
    void rotate(const qvmesh::Vector3& axis, float angleRadians, RotatePolicy policy,
                const qvmesh::Vector3& centre);
    void rotate(const qvmesh::Matrix3& r, RotatePolicy policy, const qvmesh::Vector3& centre);
    void setRotation(const qvmesh::Matrix3& r);
    const qvmesh::Matrix3& rotation() const { return m_rotation; }
    void scale(const qvmesh::Vector3& s, ScalePolicy policy, const qvmesh::Vector3& centre);
    void setScale(const qvmesh::Vector3& s, ScalePolicy policy, const qvmesh::Vector3& centre);
    const qvmesh::Vector3& scaleFactor() const { return m_scale; }
    void setTransformedMatrix(const qvmesh::Matrix4& m);
    void mirror(AxisType axis, const qvmesh::Vector3& centre);

    // Supports. The model owns them; the callers that attach one set its
    // parent link.
    const SupportPtrs& supports() const { return m_supports; }
    void addSupport(const std::shared_ptr<Support>& support);
    // Inserted at index (appended past the end): an undone removal puts the
    // support back at its former place, which project files keep.
    void addSupport(const std::shared_ptr<Support>& support, size_t index);
    void removeSupport(const std::shared_ptr<Support>& support);
    void clearSupport();
    void needRepaintSupport() { m_supportBatch.needUpdate(); }
    const SupportBatchRender& supportBatch() const { return m_supportBatch; }
    void clearDirtyFlag() override;
    // Draws the support batch (needs a current context).
    virtual void renderSupport(ModelRenderMode mode, const qvmesh::AABB& clipBox, float clipA,
                               float clipB);
    virtual void renderSupportMesh(const RenderMesh& mesh);
    virtual void renderSupportForImage();
    // The supports' meshes with their matrices, the base height added to z;
    // the number of entries written.
    size_t getSupportInfo(std::vector<std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>>& out) const;
    size_t getSupportInfo(std::vector<support::MeshTypeInfo>& out) const;
    // Copies of every support, attached to the target.
    void duplicateSupports(const ModelPtr& target) const;
    // The nearest support hit at or above minZ (0.01 tolerance).
    bool pointPickSupport(PickInfo& info, const qvmesh::Ray& ray, float minZ);
    bool pointPickSupport(PickInfo& info, const qvmesh::Ray& ray,
                          const std::shared_ptr<Support>& support, float minZ);
    void rectanglePickSupport(std::vector<PickInfo>& out, const qvmesh::Vector2& corner1,
                              const qvmesh::Vector2& corner2, const qvmesh::Matrix4& modelView,
                              const double* projection, const int* viewport);

    // Drain holes, owned by the model; their transforms follow every move.
    const std::vector<std::shared_ptr<HoleStructure>>& holes() const { return m_holes; }
    void addHole(const std::shared_ptr<HoleStructure>& hole);
    // Inserts before index (clamped to the end), so an undone removal puts a
    // hole back where it was.
    void addHole(const std::shared_ptr<HoleStructure>& hole, size_t index);
    void removeHole(const std::shared_ptr<HoleStructure>& hole);
    void clearHoles();
    size_t getHoleMeshInfo(std::vector<std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>>& out) const;
    void duplicateHoles(const ModelPtr& target) const;
    bool pointPickHole(PickInfo& info, const qvmesh::Ray& ray);
    void rectanglePickHole(std::vector<PickInfo>& out, const qvmesh::Vector2& corner1,
                           const qvmesh::Vector2& corner2, const qvmesh::Matrix4& modelView,
                           const double* projection, const int* viewport);
    virtual void renderHole(ModelRenderMode mode, const qvmesh::AABB& clipBox, float clipA, float clipB);
    virtual void renderHoleForImage();

    bool isBoxStale() const { return m_boxStale; }
    bool isAllBoxStale() const { return m_allBoxStale; }

    // Exact save and restore of the transform state (for undo).
    ModelTransformState transformState() const;
    void restoreTransformState(const ModelTransformState& state);

protected:
    // Concrete models store their recomputed box here and clear the flag.
    void storeBox(const qvmesh::AABB& box);
    // The model centre in scene coordinates (full matrix without base).
    qvmesh::Vector3 sceneCentre();

    bool m_boxStale = false;
    bool m_allBoxStale = false;
    int32_t m_sequence = 0;
    float m_baseHeight = 0.0f;
    qvmesh::AABB m_box;
    qvmesh::AABB m_allBox;
    qvmesh::Matrix4 m_initMatrix = qvmesh::Matrix4::identity;
    qvmesh::Matrix4 m_transformMatrix = qvmesh::Matrix4::identity;
    qvmesh::Matrix3 m_rotation = qvmesh::Matrix3::identity;
    qvmesh::Vector3 m_translation;
    qvmesh::Vector3 m_scale = qvmesh::Vector3::unitScale;
    ExtruderType m_extruder = 0;
    ExtruderType m_defaultExtruder = 0;
    Scene* m_scene = nullptr; // set and cleared by the scene, not owned
    SupportPtrs m_supports;
    SupportBatchRender m_supportBatch;
    std::vector<std::shared_ptr<HoleStructure>> m_holes;

private:
    void transformSupports(const qvmesh::Matrix4& m);
    void transformHoles(const qvmesh::Matrix4& m);
};

} // namespace graph
