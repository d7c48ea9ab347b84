#pragma once

#include <cstdint>

#include "graph/GraphTypes.h"
#include "graph/PickInfo.h"
#include "graph/RenderMesh.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Plane.h"
#include "qvmesh/base/Ray.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// The axis planes the cut tool offers: normal (1, 0, 0), (0, 1, 0), (0, 0, 1).
enum CutPlaneType : int32_t {
    CPT_AXIS_X = 1,
    CPT_AXIS_Y = 2,
    CPT_AXIS_Z = 3,
};

// The visible plane of the cut tool: a thin translucent disc in the plane
// n . p + d = 0, centred where the plane passes nearest the box it was sized
// to and large enough to cover it. Nothing is drawn or picked before the
// first setCutAABB. GUI thread only.
class CutPlane {
public:
    CutPlane();
    CutPlane(const qvmesh::Vector3& normal, float distance);
    CutPlane(const CutPlane&) = delete;
    CutPlane& operator=(const CutPlane&) = delete;

    void show();
    void hide();
    bool isVisible() const { return m_visible; }
    void needRerender();
    void needUpdate();

    // Exact comparison: only a plane that differs in a bit asks for a redraw.
    void update(const qvmesh::Plane& plane);
    void update(const qvmesh::Vector3& normal, float distance);
    const qvmesh::Plane& plane() const { return m_plane; }

    // Sizes the disc to cover the box and centres it there. The empty box
    // (min above max) counts as a point at the origin.
    void setCutAABB(const qvmesh::AABB& box);
    float radius() const { return m_radius; }
    const qvmesh::Vector3& centre() const { return m_centre; }
    bool hasMesh() const { return static_cast<bool>(m_mesh); }
    const std::shared_ptr<qvmesh::Mesh>& mesh() const { return m_mesh; }

    void setPicked(bool picked);
    bool isPicked() const { return m_picked; }

    // Set and cleared by Scene::setCutPlane.
    void setScene(Scene* scene) { m_scene = scene; }
    Scene* scene() const { return m_scene; }

    // The disc's placement, recomputed when stale.
    const qvmesh::Matrix4& placement();
    void updateTransform();

    // Drawing (needs a current context).
    void render();
    void beginRender();
    void endRender();

    // Point and normal are written in the disc's own frame.
    bool pointPick(PickInfo& info, const qvmesh::Ray& ray) const;

private:
    // T(p) x T(m) x R x T(-m): p the centre projected onto the plane, m the
    // disc mesh's own centre, R turning z onto the normal.
    qvmesh::Matrix4 computePlacement() const;

    bool m_visible = true;
    bool m_transformDirty = true;
    bool m_picked = false;
    qvmesh::Plane m_plane;
    float m_radius = 1.0f;
    qvmesh::Vector3 m_centre;
    std::shared_ptr<qvmesh::Mesh> m_mesh; // the disc, null until first sized
    RenderMesh m_disc; // given the mesh at the first draw, where a context is current
    qvmesh::Matrix4 m_placement = qvmesh::Matrix4::identity;
    Scene* m_scene = nullptr; // not owned
};

} // namespace graph
