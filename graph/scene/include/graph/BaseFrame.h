#pragma once

#include <vector>

#include "graph/Color.h"
#include "graph/PlatHole.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Ray.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

class Scene;

// The printer's build volume as the scene shows it: the platform floor with
// grid and border, the wire frame, the axis cross, the platform holes and the
// fences raised on the sides a model crosses. Millimetres; the platform
// centre is the origin, z up, the platform surface z = 0. Front is the
// y-minimum side, left the x-minimum side.
class BaseFrame {
public:
    enum FramePicked : int {
        PICKED_NONE = 0,
        PICKED_FRONT = 1,
        PICKED_BACK = 2,
        PICKED_LEFT = 3,
        PICKED_RIGHT = 4,
        PICKED_TOP = 5,
        PICKED_BOTTOM = 6,
    };

    BaseFrame(const qvmesh::Vector3& size, Scene* scene);

    void setFrameSize(const qvmesh::Vector3& size);
    void updateBoundingBox();
    // (x, y, shown height).
    const qvmesh::Vector3& getFrameSize() const { return m_size; }
    // (x, y, build height).
    qvmesh::Vector3 getCurrentSize() const;
    const qvmesh::AABB& getBoundingBox() const { return m_box; }
    qvmesh::AABB getFrameBoundingBox() const;
    std::vector<qvmesh::Vector3> frameVertices() const;

    void setPlatHoles(const std::vector<PlatHole>& holes);
    const std::vector<PlatHole>& platHoles() const { return m_holes; }

    void showLeftFence(bool show) { m_fence[FENCE_LEFT] = show; }
    void showRightFence(bool show) { m_fence[FENCE_RIGHT] = show; }
    void showTopFence(bool show) { m_fence[FENCE_TOP] = show; }
    void showBottomFence(bool show) { m_fence[FENCE_BOTTOM] = show; }
    void showFrontFence(bool show) { m_fence[FENCE_FRONT] = show; }
    void showBackFence(bool show) { m_fence[FENCE_BACK] = show; }
    void resetFenceFlag();
    bool isLeftFence() const { return m_fence[FENCE_LEFT]; }
    bool isRightFence() const { return m_fence[FENCE_RIGHT]; }
    bool isTopFence() const { return m_fence[FENCE_TOP]; }
    bool isBottomFence() const { return m_fence[FENCE_BOTTOM]; }
    bool isFrontFence() const { return m_fence[FENCE_FRONT]; }
    bool isBackFence() const { return m_fence[FENCE_BACK]; }

    void enableBoundaryCheck() { m_boundaryCheck = true; }
    void disableBoundaryCheck() { m_boundaryCheck = false; }
    bool isBoundaryCheckEnabled() const { return m_boundaryCheck; }
    bool isOutofFrame() const;
    bool isFullHeight() const { return m_fullHeight; }
    // A point on the platform (|z| <= 0.001) within a hole's radius plus
    // the given radius of its centre.
    bool isOnPlatHoles(const qvmesh::Vector3& point, float radius) const;

    // Shown height and fence flags for the given model box.
    void update(const qvmesh::AABB& box);

    // Drawing, with the view's context current.
    void render();
    void beginRender();
    void endRender();
    void renderFloor(bool faded);
    void renderFrame(bool faded);
    void renderAxis();
    void renderLeftFence();
    void renderRightFence();
    void renderTopFence();
    void renderBottomFence();
    void renderFrontFence();
    void renderBackFence();
    void renderPlatHoles(bool unused);
    static Color frameColor(bool raised, bool picked);

    // Picks a face of the volume; asks the scene to redraw (kind 8) when
    // the picked part changes. True when a face is picked.
    bool pointPick(FramePicked& picked, const qvmesh::Ray& ray);
    // Clears the picked part; true when one was set.
    bool resetPickedFrame();
    FramePicked pickedFrame() const { return m_picked; }

    float getGridSpace() const { return static_cast<float>(m_gridSpace); }
    float floorHeight() const { return m_floorHeight; }
    void setScene(Scene* scene) { m_scene = scene; }

private:
    enum Fence { FENCE_LEFT, FENCE_RIGHT, FENCE_TOP, FENCE_BOTTOM, FENCE_FRONT, FENCE_BACK };

    float buildHeight() const { return m_box.max.z; }
    // The fence quad of one side at the shown height.
    void renderFence(int side);
    bool isFaded() const;

    bool m_fence[6] = {false, false, false, false, false, false};
    bool m_fullHeight = false;
    bool m_boundaryCheck = true;
    float m_floorHeight = -0.05f; // slightly below the platform plane
    int m_gridSpace = 10;
    qvmesh::Vector3 m_size; // x, y and shown height
    Scene* m_scene = nullptr; // not owned
    qvmesh::AABB m_box;
    FramePicked m_picked = PICKED_NONE;
    std::vector<PlatHole> m_holes;
};

} // namespace graph
