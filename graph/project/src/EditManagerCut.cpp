// The edit manager's cut tool: placing, moving and applying the cut plane.
#include "graph/EditManagerImpl.h"

#include "graph/ModelCut.h"
#include "graph/PickContainer.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "qvmesh/base/Maths.h"

namespace graph {

// Spans the plane by three scene points: both ends of the screen line at window depth 0, and the
// first end again at depth 0.5, so the plane holds the line and runs along the view.
qvmesh::Plane EditManagerImpl::getCutPlane(float x1, float y1, float x2, float y2) const
{
    const Scene* s = scene();
    qvmesh::Vector3 a = s->viewportToScene(x1, y1, 0.0f);
    qvmesh::Vector3 b = s->viewportToScene(x2, y2, 0.0f);
    qvmesh::Vector3 c = s->viewportToScene(x1, y1, 0.5f);
    // The top scaffold level's height is taken off all three points, so the plane is measured from
    // that level.
    const float lift = s->topScaffoldHeight();
    a.z -= lift;
    b.z -= lift;
    c.z -= lift;
    qvmesh::Vector3 n = qvmesh::Math::calculateFaceNormal(a, b, c);
    // A zero normal is left as it is, because addCutPlane compares with exactly that value to
    // refuse the line.
    if (n.length() > 0.0f)
        n.normalise();
    // Drawing the same line backwards turns the normal round; flipping a negative x makes both
    // directions give one plane. For example (-0.6, 0.8, 0) becomes (0.6, -0.8, 0).
    if (n.x < 0.0f)
        n = -n;
    // Points p of the plane satisfy n.p + d = 0. With n = (1, 0, 0) and a.x = 12, d is -12, which
    // getCutPlaneInfo reports as distance 12.
    return qvmesh::Plane(n, -n.dot(a));
}

// The scene is handed the address of a member, not a plane of its own, so it has to be reset
// before this manager dies; removeCutPlane, a change of dragging mode and the destructor do that.
void EditManagerImpl::addCutPlane(const qvmesh::Plane& plane)
{
    m_cutPlane.update(plane);
    m_cutPlane.setCutAABB(picks()->getModelAABB());
    m_cutPlane.show();
    scene()->setCutPlane(&m_cutPlane);
}

// Returns 0 on every path, so the result does not tell whether a plane was placed.
int EditManagerImpl::addCutPlane(float x1, float y1, float x2, float y2)
{
    if (scene()->renderMode().type != 0)
        return 0;
    const qvmesh::Plane plane = getCutPlane(x1, y1, x2, y2);
    // A click, or a line along the view, spans no plane: nothing to show or cut with.
    if (plane.normal == qvmesh::Vector3())
        return 0;
    addCutPlane(plane);
    return 0;
}

bool EditManagerImpl::addCutPlane(CutPlaneType type)
{
    // The range test and the choice below rely on the enumerators from X to Z being consecutive,
    // with anything that is neither X nor Y taken as Z.
    if (type < CPT_AXIS_X || type > CPT_AXIS_Z)
        return false;
    const qvmesh::Vector3 n = type == CPT_AXIS_X ? qvmesh::Vector3::unitX
        : type == CPT_AXIS_Y                     ? qvmesh::Vector3::unitY
                                                 : qvmesh::Vector3::unitZ;
    const qvmesh::Vector3 centre = picks()->getModelAABB().getCenter();
    addCutPlane(qvmesh::Plane(n, -n.dot(centre)));
    return true;
}

bool EditManagerImpl::removeCutPlane()
{
    m_cutPlane.hide();
    scene()->setCutPlane(nullptr);
    return true;
}

bool EditManagerImpl::getCutPlaneInfo(float& nx, float& ny, float& nz, float& dist)
{
    if (!m_cutPlane.isVisible())
        return false;
    const qvmesh::Plane& plane = m_cutPlane.plane();
    nx = plane.normal.x;
    ny = plane.normal.y;
    nz = plane.normal.z;
    dist = -plane.d;
    return true;
}

bool EditManagerImpl::setCutPlaneDistance(float dist)
{
    if (!m_cutPlane.isVisible())
        return false;
    m_cutPlane.update(m_cutPlane.plane().normal, -dist);
    return true;
}

int EditManagerImpl::cutModel(ModelPtrs& parts, ModelPtrs& cutSources, const ModelPtrs& models,
                              bool keepInPlace, EditProgress progress, void* user)
{
    return cutModels(m_cutPlane.plane(), parts, cutSources, models, keepInPlace, progress, user);
}

namespace {

// The scene point under a window point at the window depth of the picked
// models' centre, and its projection onto the normal.
float dragOffset(const Scene* s, const qvmesh::Vector3& n, float x, float y)
{
    // The selection's centre supplies the depth because a window point alone is a whole ray in the
    // scene; a fixed depth makes successive cursor positions comparable.
    const qvmesh::Vector3 centre = Singleton<PickContainer>::instance()->getModelAABB().getCenter();
    const float depth = s->sceneToViewport(centre).z;
    return -n.dot(s->viewportToScene(x, y, depth));
}

} // namespace

// Stores the starting offset that dragCutPlane measures from, and returns whether the plane itself
// is picked.
bool EditManagerImpl::beginDragCutPlane(float x, float y)
{
    if (!m_cutPlane.isVisible())
        return false;
    m_cutPlaneOffset = dragOffset(scene(), m_cutPlane.plane().normal, x, y);
    return m_cutPlane.isPicked();
}

bool EditManagerImpl::dragCutPlane(float x, float y)
{
    if (!m_cutPlane.isVisible())
        return false;
    const qvmesh::Plane plane = m_cutPlane.plane();
    const float offset = dragOffset(scene(), plane.normal, x, y);
    // Along the normal by the motion projected onto it; the normal stays.
    m_cutPlane.update(plane.normal, plane.d + offset - m_cutPlaneOffset);
    // Each call moves the plane by the step since the last one. With d = -10 and the offset going
    // from -4 to -6, d becomes -12, so the distance grows from 10 to 12.
    m_cutPlaneOffset = offset;
    return true;
}

// Nothing is left to finish, as each dragCutPlane call has already moved the plane.
bool EditManagerImpl::endDragCutPlane() { return true; }

} // namespace graph
