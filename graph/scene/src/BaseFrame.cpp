// Size, boxes, fences, holes and picking of the build volume (no GL).
#include "graph/BaseFrame.h"

#include <cmath>

#include "graph/Scene.h"
#include "qvmesh/base/Math.h"

namespace graph {

// The size has to be set before update(), which reads m_size to choose the drawn height and to
// place the fences.
BaseFrame::BaseFrame(const qvmesh::Vector3& size, Scene* scene)
    : m_scene(scene)
{
    setFrameSize(size);
    resetFenceFlag();
    update(qvmesh::AABB());
}

void BaseFrame::setFrameSize(const qvmesh::Vector3& size)
{
    m_size = size;
    // The box is far wider than the volume because the floor grid takes its radius from it. A 100
    // x 100 x 100 volume has a diagonal of about 173.2, so r is about 303.1.
    const float r = 1.75f * size.length();
    m_box = qvmesh::AABB(qvmesh::Vector3(-r, -r, 0), qvmesh::Vector3(r, r, size.z));
}

// Works from m_size as it stands now, including a z that update() may have lowered, so both the
// radius and the top can come out smaller than in setFrameSize().
void BaseFrame::updateBoundingBox()
{
    const float r = 1.75f * m_size.length();
    m_box = qvmesh::AABB(qvmesh::Vector3(-r, -r, 0), qvmesh::Vector3(r, r, m_size.z));
}

// Takes the height from buildHeight() because m_size.z is only the drawn height once update() has
// run.
qvmesh::Vector3 BaseFrame::getCurrentSize() const
{
    return qvmesh::Vector3(m_size.x, m_size.y, buildHeight());
}

qvmesh::AABB BaseFrame::getFrameBoundingBox() const
{
    return qvmesh::AABB(qvmesh::Vector3(-m_size.x / 2, -m_size.y / 2, 0),
                        qvmesh::Vector3(m_size.x / 2, m_size.y / 2, buildHeight()));
}

// The lower ring comes first, then the upper one in the same order, so vertex i + 4 lies straight
// above vertex i. The top is the drawn height, not buildHeight().
std::vector<qvmesh::Vector3> BaseFrame::frameVertices() const
{
    const float hx = m_size.x / 2, hy = m_size.y / 2, s = m_size.z;
    return {{-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}, {-hx, -hy, 0},
            {-hx, hy, s}, {hx, hy, s}, {hx, -hy, s}, {-hx, -hy, s}};
}

void BaseFrame::setPlatHoles(const std::vector<PlatHole>& holes)
{
    if (&holes != &m_holes)
        m_holes = holes;
}

void BaseFrame::resetFenceFlag()
{
    for (bool& fence : m_fence)
        fence = false;
}

bool BaseFrame::isOutofFrame() const
{
    for (bool fence : m_fence)
        if (fence)
            return true;
    return false;
}

bool BaseFrame::isOnPlatHoles(const qvmesh::Vector3& point, float radius) const
{
    // Holes lie in the plate at z = 0, so a point off that plane cannot be on one.
    if (std::fabs(point.z) > 0.001f)
        return false;
    for (const PlatHole& hole : m_holes) {
        const float dx = point.x - hole.x;
        const float dy = point.y - hole.y;
        // Two circles overlap when their centres are closer than the sum of the radii. With a hole
        // of radius 3 and a radius of 2, a distance of 4.9 counts and exactly 5, mere touching,
        // does not.
        if (hole.radius + radius > std::sqrt(dx * dx + dy * dy))
            return true;
    }
    return false;
}

// Sets the drawn height first and the fence flags after it. On a 200 x 200 base the limit is 300:
// a build height of 250 is drawn whole, while with 400 and a model top of 120 the frame is drawn
// to 125.
void BaseFrame::update(const qvmesh::AABB& box)
{
    const float h = buildHeight();
    const float x = m_size.x, y = m_size.y;
    // A tall volume is drawn only a little above the highest model.
    if (h < 1.5f * x - 0.001f || h < 1.5f * y - 0.001f) {
        m_size.z = h;
    } else {
        const float top = box.max.z;
        const float d = top > 0.001f ? top + 5.0f : 5.0f;
        // The margin may not push the frame past the build height: with h = 400 and a top of 398,
        // d is 403 and h is used instead.
        m_size.z = d - h > 0.001f ? h : d;
    }
    m_fullHeight = m_size.z - h >= -0.001f;

    // Clearing comes before the early return, so switching the boundary check off also lowers
    // fences raised by an earlier call.
    resetFenceFlag();
    if (!m_boundaryCheck)
        return;
    // The volume is centred on x and y, hence the half sizes. With x = 200, a model reaching
    // -100.01 gives -0.01 and raises the left fence; the tolerance absorbs rounding for models
    // that just touch.
    m_fence[FENCE_LEFT] = box.min.x + x / 2 < -0.0025f;
    m_fence[FENCE_RIGHT] = box.max.x - x / 2 > 0.0025f;
    m_fence[FENCE_FRONT] = box.min.y + y / 2 < -0.0025f;
    m_fence[FENCE_BACK] = box.max.y - y / 2 > 0.0025f;
    m_fence[FENCE_BOTTOM] = box.min.z < -0.005f;
    // Compared with the build height and not with m_size.z, which may have been cut down to just
    // above the model.
    m_fence[FENCE_TOP] = box.max.z - h > 0.005f;
}

// An unpicked side gets the stronger red whatever raised says; renderFence() skips sides that are
// neither raised nor picked.
Color BaseFrame::frameColor(bool raised, bool picked)
{
    if (!picked)
        return Color{0.5f, 0.0f, 0.0f, 0.25f};
    return raised ? Color{0.5f, 0.0f, 0.0f, 0.1f} : Color{1.0f, 1.0f, 1.0f, 0.1f};
}

// Tests the ray against the twelve triangles of the drawn box and keeps the closest hit in front
// of the origin, so a near side hides the far one behind it.
bool BaseFrame::pointPick(FramePicked& picked, const qvmesh::Ray& ray)
{
    const float hx = m_size.x / 2, hy = m_size.y / 2, s = m_size.z;
    // Corners 0 to 3 lie on the front side at -hy and 4 to 7 on the back side at +hy; the index
    // triples in the face table depend on this order.
    const qvmesh::Vector3 c[8] = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, -hy, s}, {-hx, -hy, s},
                                  {-hx, hy, 0},  {hx, hy, 0},  {hx, hy, s},  {-hx, hy, s}};
    struct Face {
        int a, b, c;
        FramePicked part;
    };
    static const Face faces[12] = {
        {0, 1, 2, PICKED_FRONT}, {0, 2, 3, PICKED_FRONT}, {4, 6, 5, PICKED_BACK},
        {4, 7, 6, PICKED_BACK},  {3, 7, 4, PICKED_LEFT},  {0, 3, 4, PICKED_LEFT},
        {1, 5, 2, PICKED_RIGHT}, {2, 5, 6, PICKED_RIGHT}, {2, 6, 3, PICKED_TOP},
        {3, 6, 7, PICKED_TOP},   {0, 5, 1, PICKED_BOTTOM}, {0, 4, 5, PICKED_BOTTOM},
    };
    FramePicked part = PICKED_NONE;
    float nearest = 0.0f;
    for (const Face& f : faces) {
        const auto hit = qvmesh::Math::intersects(ray, c[f.a], c[f.b], c[f.c]);
        if (!hit.first || hit.second <= 0.0f)
            continue;
        if (part == PICKED_NONE || hit.second < nearest) {
            part = f.part;
            nearest = hit.second;
        }
    }
    // A redraw is requested only when the highlighted side changes, so moving the pointer within
    // one side causes none.
    if (part != m_picked) {
        m_picked = part;
        if (m_scene)
            m_scene->needRerender(UpdateType(8));
    }
    picked = part;
    return part != PICKED_NONE;
}

// Unlike pointPick() this asks for no redraw; the result tells the caller whether a highlight was
// dropped.
bool BaseFrame::resetPickedFrame()
{
    const bool wasPicked = m_picked != PICKED_NONE;
    m_picked = PICKED_NONE;
    return wasPicked;
}

} // namespace graph
