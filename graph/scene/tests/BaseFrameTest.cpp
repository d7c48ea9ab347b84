/*
 * Checks the build volume's numbers and flags without a GL fixture: its boxes, shown height,
 * fences, platform holes and picked faces. A frame is built from a size, update() gives it the box
 * of the models, and the getters then tell how much height is shown and which fences are up. The
 * tables build a new frame for each row, so no row inherits flags from the one before. Picking
 * keeps state in the frame between calls, and that test depends on the order of its picks.
 */
#include <gtest/gtest.h>

#include "graph/BaseFrame.h"

using graph::BaseFrame;
using qvmesh::AABB;
using qvmesh::Vector3;

TEST(BaseFrame, SizeAndBoxes)
{
    BaseFrame f(Vector3(120, 68, 150), nullptr);
    // The length of (120, 68, 150) is about 203.8, so the box is expected to reach about 356.6
    // sideways, while z keeps the plain range 0 to 150.
    const float r = 1.75f * Vector3(120, 68, 150).length();
    EXPECT_FLOAT_EQ(f.getBoundingBox().max.x, r);
    EXPECT_FLOAT_EQ(f.getBoundingBox().min.y, -r);
    EXPECT_EQ(f.getBoundingBox().min.z, 0.0f);
    EXPECT_EQ(f.getBoundingBox().max.z, 150.0f);
    EXPECT_EQ(f.getFrameBoundingBox().min, Vector3(-60, -34, 0));
    EXPECT_EQ(f.getCurrentSize(), Vector3(120, 68, 150));
    const auto v = f.frameVertices();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0], Vector3(-60, 34, 0));
    EXPECT_EQ(v[7], Vector3(-60, -34, 150));
    EXPECT_EQ(f.getGridSpace(), 10.0f);
    EXPECT_TRUE(f.isBoundaryCheckEnabled());
}

TEST(BaseFrame, ShownHeightOfTallVolumes)
{
    struct Case {
        Vector3 size;
        float top; // model box top; none when negative
        float shown;
        bool full;
    };
    // The 150 tall volume is shown whole with or without a model. The 200 tall one is shown to 5
    // above the model top: 30 gives 35, no model gives 5, and 199 would give 204 but is held at
    // 200 and counts as full.
    const Case cases[] = {
        {{120, 68, 150}, -1, 150, true},
        {{120, 68, 150}, 10, 150, true},
        {{100, 100, 200}, -1, 5, false},
        {{100, 100, 200}, 30, 35, false},
        {{100, 100, 200}, 199, 200, true},
    };
    for (const Case& c : cases) {
        BaseFrame f(c.size, nullptr);
        f.update(c.top < 0 ? AABB::invalid : AABB(Vector3(-1, -1, 0), Vector3(1, 1, c.top)));
        EXPECT_FLOAT_EQ(f.getFrameSize().z, c.shown) << c.size.z << " top " << c.top;
        EXPECT_EQ(f.isFullHeight(), c.full) << c.top;
        // Only the shown height shrinks; the current size keeps the real height.
        EXPECT_EQ(f.getCurrentSize().z, c.size.z);
    }
}

TEST(BaseFrame, FenceTolerances)
{
    struct Case {
        AABB box;
        bool left, bottom, out;
    };
    const float hx = 60;
    // The left side is at x = -60. An overhang of 0.002 passes and 0.003 raises the fence, while
    // at the floor 0.004 passes and 0.006 raises it, so z is given more slack than x.
    const Case cases[] = {
        {AABB(Vector3(-hx - 0.002f, 0, 0), Vector3(0, 1, 1)), false, false, false},
        {AABB(Vector3(-hx - 0.003f, 0, 0), Vector3(0, 1, 1)), true, false, true},
        {AABB(Vector3(0, 0, -0.004f), Vector3(1, 1, 1)), false, false, false},
        {AABB(Vector3(0, 0, -0.006f), Vector3(1, 1, 1)), false, true, true},
    };
    for (const Case& c : cases) {
        BaseFrame f(Vector3(120, 68, 150), nullptr);
        f.update(c.box);
        EXPECT_EQ(f.isLeftFence(), c.left);
        EXPECT_EQ(f.isBottomFence(), c.bottom);
        EXPECT_EQ(f.isOutofFrame(), c.out);
        // With the check off (slice preview) no fence rises.
        f.disableBoundaryCheck();
        f.update(c.box);
        EXPECT_FALSE(f.isOutofFrame());
    }
    BaseFrame f(Vector3(120, 68, 150), nullptr);
    // This box crosses three sides at once: 61 against 60, 34.003 against 34 and 150.006 against
    // 150. Its lowest y is 33, far from the front at -34.
    f.update(AABB(Vector3(-1, 33, 0), Vector3(61, 34.003f, 150.006f)));
    EXPECT_TRUE(f.isRightFence());
    EXPECT_TRUE(f.isBackFence());
    EXPECT_TRUE(f.isTopFence());
    EXPECT_FALSE(f.isFrontFence());
}

TEST(BaseFrame, PlatformHoles)
{
    BaseFrame f(Vector3(120, 68, 150), nullptr);
    f.setPlatHoles({{10, 0, 2}, {-20, 5, 1}});
    // Giving the frame its own list back must leave both holes in place.
    f.setPlatHoles(f.platHoles());
    ASSERT_EQ(f.platHoles().size(), 2u);
    EXPECT_TRUE(f.isOnPlatHoles(Vector3(11, 0, 0), 0));
    // The last argument widens the hole: 12.5 is 2.5 from the centre at x = 10, outside the radius
    // of 2 but inside 2 + 1.
    EXPECT_TRUE(f.isOnPlatHoles(Vector3(12.5f, 0, 0.001f), 1));
    EXPECT_FALSE(f.isOnPlatHoles(Vector3(13, 0, 0), 1)); // 2 + 1 is not greater than 3
    EXPECT_FALSE(f.isOnPlatHoles(Vector3(10, 0, 0.002f), 5)); // off the platform
    EXPECT_TRUE(f.isOnPlatHoles(Vector3(-20, 5, -0.001f), 0));
}

TEST(BaseFrame, PickFacesAndColours)
{
    BaseFrame f(Vector3(100, 100, 100), nullptr);
    BaseFrame::FramePicked part = BaseFrame::PICKED_NONE;
    // From in front, through the front face first.
    EXPECT_TRUE(f.pointPick(part, qvmesh::Ray(Vector3(0, -500, 50), Vector3(0, 1, 0))));
    EXPECT_EQ(part, BaseFrame::PICKED_FRONT);
    EXPECT_TRUE(f.pointPick(part, qvmesh::Ray(Vector3(0, 0, 500), Vector3(0, 0, -1))));
    EXPECT_EQ(part, BaseFrame::PICKED_TOP);
    EXPECT_TRUE(f.pointPick(part, qvmesh::Ray(Vector3(500, 0, 50), Vector3(-1, 0, 0))));
    EXPECT_EQ(part, BaseFrame::PICKED_RIGHT);
    // A miss clears the pick.
    EXPECT_FALSE(f.pointPick(part, qvmesh::Ray(Vector3(500, 500, 500), Vector3(1, 0, 0))));
    EXPECT_EQ(part, BaseFrame::PICKED_NONE);
    EXPECT_EQ(f.pickedFrame(), BaseFrame::PICKED_NONE);
    // The result tells whether there was a pick to clear: false after the miss, true after the
    // back face was hit.
    EXPECT_FALSE(f.resetPickedFrame());
    f.pointPick(part, qvmesh::Ray(Vector3(0, 500, 50), Vector3(0, -1, 0)));
    EXPECT_EQ(part, BaseFrame::PICKED_BACK);
    EXPECT_TRUE(f.resetPickedFrame());

    const graph::Color notPicked = BaseFrame::frameColor(true, false);
    EXPECT_FLOAT_EQ(notPicked.r, 0.5f);
    EXPECT_FLOAT_EQ(notPicked.a, 0.25f);
    EXPECT_FLOAT_EQ(BaseFrame::frameColor(true, true).a, 0.1f);
    EXPECT_FLOAT_EQ(BaseFrame::frameColor(false, true).g, 1.0f);
}
