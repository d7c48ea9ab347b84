#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TestModel.h"

using qvmesh::Matrix3;
using qvmesh::Matrix4;
using qvmesh::Vector3;

namespace {

void expectNear(const Vector3& a, const Vector3& b, float tol = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

void expectNear(const Matrix4& a, const Matrix4& b, float tol = 1e-5f)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a[r][c], b[r][c], tol) << "at " << r << "," << c;
}

} // namespace

TEST(Model, NewModelAndPickInfoStartValues)
{
    TestModel m;
    EXPECT_TRUE(m.isVisible());
    EXPECT_FALSE(m.isDirty());
    EXPECT_FALSE(m.attachFlag());
    EXPECT_TRUE(m.isHighlightEnabled());
    EXPECT_EQ(m.status(), 0);
    EXPECT_EQ(m.transformMatrix(), Matrix4::identity);
    EXPECT_EQ(m.scaleFactor(), Vector3(1, 1, 1));
    EXPECT_EQ(m.scene(), nullptr);

    graph::PickInfo info;
    EXPECT_EQ(info.model, nullptr);
    EXPECT_EQ(info.support, nullptr);
    EXPECT_EQ(info.hole, nullptr);
    EXPECT_EQ(info.part, nullptr);
    EXPECT_EQ(info.distance, graph::FLOAT_MAX);
    EXPECT_EQ(graph::FLOAT_MAX, 3.4028235e38f);
    EXPECT_EQ(graph::FLOAT_MIN, -3.4028235e38f);
}

TEST(Model, TranslateDeadBand)
{
    struct Case {
        Vector3 d;
        bool applied;
    };
    const Case cases[] = {
        {{5e-7f, -5e-7f, 0.0f}, false},
        {{0.0f, 0.0f, 0.0f}, false},
        {{1e-6f, 0.0f, 0.0f}, true},
        {{0.0f, 0.0f, -2.0f}, true},
    };
    for (const Case& c : cases) {
        TestModel m;
        m.translate(c.d, true);
        EXPECT_EQ(!m.calls.empty(), c.applied) << c.d.x;
        EXPECT_EQ(m.isDirty(), c.applied);
        EXPECT_EQ(m.translation(), c.applied ? c.d : Vector3());
        EXPECT_EQ(m.transformMatrix()[0][3], c.applied ? c.d.x : 0.0f);
        EXPECT_EQ(m.transformMatrix()[2][3], c.applied ? c.d.z : 0.0f);
    }
}

TEST(Model, StaleBoxNotifiesInOrderOnce)
{
    TestModel m;
    m.translate(Vector3(1, 0, 0), false);
    const std::vector<std::string> expected = {"dirty", "resave", "update", "allbox"};
    EXPECT_EQ(m.calls, expected);
    EXPECT_TRUE(m.isBoxStale());
    // Still stale: a second edit sends nothing more through the box.
    m.calls.clear();
    m.translate(Vector3(1, 0, 0), false);
    EXPECT_TRUE(m.calls.empty());
    // The concrete box recomputes from the full matrix and clears the flag.
    const qvmesh::AABB box = m.aabb();
    EXPECT_FALSE(m.isBoxStale());
    expectNear(box.min, Vector3(1, -1, -1));
    expectNear(box.max, Vector3(3, 1, 1));
    EXPECT_TRUE(m.isAllBoxStale());
    expectNear(m.allAABB().max, Vector3(3, 1, 1));
    EXPECT_FALSE(m.isAllBoxStale());
}

TEST(Model, SetTranslationIsAbsolute)
{
    TestModel m;
    m.translate(Vector3(1, 2, 3), true);
    m.setTranslation(Vector3(4, 4, 4), true);
    EXPECT_EQ(m.translation(), Vector3(4, 4, 4));
    expectNear(m.transformMatrix().getTrans(), Vector3(4, 4, 4));
}

TEST(Model, RotateAboutModelCentreAndAboutPoint)
{
    // Model centre (mesh coordinates) at (1, 0, 0), moved to (3, 0, 0).
    TestModel m;
    m.centre = Vector3(1, 0, 0);
    m.translate(Vector3(2, 0, 0), false);
    m.rotate(Vector3::unitZ, 1.5707964f, graph::ROTATE_ABOUT_MODEL_CENTRE, Vector3(100, 0, 0));
    // The centre stays where it was; the ignored point does not matter.
    expectNear(m.fullTransformedMatrix(false) * m.centre, Vector3(3, 0, 0));
    expectNear(m.rotation() * Vector3::unitX, Vector3::unitY);

    TestModel p;
    p.rotate(Vector3::unitZ, 1.5707964f, graph::ROTATE_ABOUT_POINT, Vector3(1, 0, 0));
    // The origin turns about (1, 0, 0) to (1, -1, 0).
    expectNear(p.fullTransformedMatrix(false) * Vector3(), Vector3(1, -1, 0));
}

TEST(Model, SetRotationWithCurrentRotationLeavesModelUnchanged)
{
    TestModel m;
    m.rotate(Vector3(0, 0, 1), 0.5235988f, graph::ROTATE_ABOUT_POINT, Vector3(2, 1, 0));
    const Matrix4 before = m.transformMatrix();
    m.setRotation(m.rotation());
    expectNear(m.transformMatrix(), before);

    // The identity resets the rotation about the model centre.
    m.setRotation(Matrix3::identity);
    const Matrix3 r = m.rotation();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(r[i][j], Matrix3::identity[i][j], 1e-5f);
}

TEST(Model, ScalePoliciesAndSetScale)
{
    struct Case {
        graph::ScalePolicy policy;
        Vector3 fixedPoint; // scene point that must not move
    };
    // Model centre in the scene: (5, 0, 0).
    const Case cases[] = {
        {graph::SCALE_ABOUT_MODEL_CENTRE, Vector3(5, 0, 0)},
        {graph::SCALE_UNSUPPORTED, Vector3(5, 0, 0)}, // taken as 1
        {graph::SCALE_ABOUT_POINT, Vector3(0, 0, 7)},
    };
    for (const Case& c : cases) {
        TestModel m;
        m.translate(Vector3(5, 0, 0), false);
        m.scale(Vector3(2, 3, 4), c.policy, Vector3(0, 0, 7));
        EXPECT_EQ(m.scaleFactor(), Vector3(2, 3, 4));
        const Matrix4 full = m.fullTransformedMatrix(false);
        const Matrix4 inv = full.inverse();
        expectNear(full * (inv * c.fixedPoint), c.fixedPoint);
        // setScale is absolute: back to 1 divides by the current factors.
        m.setScale(Vector3(1, 1, 1), graph::SCALE_ABOUT_POINT, c.fixedPoint);
        expectNear(m.scaleFactor(), Vector3(1, 1, 1));
        expectNear(m.fullTransformedMatrix(false) * Vector3(), Vector3(5, 0, 0), 1e-4f);
    }
}

TEST(Model, MirrorNegatesOneAxisAboutItsCentre)
{
    TestModel m;
    m.translate(Vector3(0, 4, 0), false);
    const Vector3 centre(0, 1, 0);
    m.mirror(graph::AXIS_Y, centre);
    EXPECT_EQ(m.scaleFactor(), Vector3(1, -1, 1));
    // The mirror centre is fixed; the model moves from y 4 to y -2.
    expectNear(m.fullTransformedMatrix(false) * Vector3(0, -3, 0), centre);
    expectNear(m.fullTransformedMatrix(false) * Vector3(), Vector3(0, -2, 0));

    TestModel other;
    other.mirror(static_cast<graph::AxisType>(7), centre);
    EXPECT_EQ(other.scaleFactor(), Vector3(1, 1, 1));
}

TEST(Model, FullMatrixInitPartsAndBaseHeight)
{
    TestModel m;
    Matrix3 r;
    r.fromAngleAxis(Vector3::unitZ, 0.5f);
    Matrix4 init(r);
    init[0][3] = 1;
    init[1][3] = 2;
    init[2][3] = 3;
    m.setInitMatrix(init);
    m.translate(Vector3(10, 0, 0), false);
    m.setBaseHeight(7);
    expectNear(m.initPosition(), Vector3(1, 2, 3));
    expectNear(m.initScale(), Vector3(1, 1, 1));
    expectNear(m.initRotation(), Vector3(0, 0, 0.5f));
    const Matrix4 full = m.fullTransformedMatrix(false);
    expectNear(full * Vector3(), Vector3(11, 2, 3));
    Matrix4 lifted = full;
    lifted[2][3] += 7;
    EXPECT_EQ(m.fullTransformedMatrix(true), lifted);
}

TEST(Model, SetTransformedMatrixDecomposes)
{
    TestModel m;
    Matrix4 t = Matrix4::identity;
    t[0][0] = 2;
    t[1][1] = 3;
    t[2][2] = 4;
    t[0][3] = 5;
    m.setTransformedMatrix(t);
    EXPECT_EQ(m.transformMatrix(), t);
    expectNear(m.translation(), Vector3(5, 0, 0));
    expectNear(m.scaleFactor(), Vector3(2, 3, 4));
    EXPECT_TRUE(m.isBoxStale());
}

TEST(Model, CopyStandsOnPlatformWithDefaultFlags)
{
    TestModel m;
    m.setSequence(4);
    m.setExtruder(1);
    m.translate(Vector3(1, 2, 3), false);
    m.setBaseHeight(9);
    m.setScene(reinterpret_cast<graph::Scene*>(&m)); // any non-null link
    m.setStatus(graph::RENDER_STATUS_PICKED);
    m.hide();
    m.setAttachFlag(true);

    TestModel copy(m);
    EXPECT_EQ(copy.sequence(), 4);
    EXPECT_EQ(copy.extruder(), 1);
    EXPECT_EQ(copy.transformMatrix(), m.transformMatrix());
    EXPECT_EQ(copy.translation(), m.translation());
    EXPECT_EQ(copy.isBoxStale(), m.isBoxStale());
    EXPECT_EQ(copy.baseHeight(), 0.0f);
    EXPECT_EQ(copy.scene(), nullptr);
    EXPECT_EQ(copy.status(), 0);
    EXPECT_TRUE(copy.isVisible());
    EXPECT_FALSE(copy.isDirty());
    EXPECT_FALSE(copy.attachFlag());
}

TEST(Model, TransformStateRestoresBitForBit)
{
    TestModel m;
    m.translate(Vector3(0.1f, 0.2f, 0.3f), false);
    m.aabb();
    const graph::ModelTransformState saved = m.transformState();
    for (int i = 0; i < 20; ++i) {
        m.rotate(Vector3(1, 1, 0).normalised(), 0.3f, graph::ROTATE_ABOUT_MODEL_CENTRE, Vector3());
        m.scale(Vector3(1.1f, 0.9f, 1.3f), graph::SCALE_ABOUT_POINT, Vector3(0.7f, 0, 0));
        m.aabb();
    }
    m.restoreTransformState(saved);
    EXPECT_EQ(m.transformMatrix(), saved.transformMatrix);
    EXPECT_EQ(m.rotation(), saved.rotation);
    EXPECT_EQ(m.translation(), saved.translation);
    EXPECT_EQ(m.scaleFactor(), saved.scale);
    EXPECT_FALSE(m.isBoxStale());
    const qvmesh::AABB box = m.aabb();
    EXPECT_EQ(box.min, saved.box.min);
    EXPECT_EQ(box.max, saved.box.max);
}

TEST(Object, StatusAndFlagNotifications)
{
    TestModel m;
    m.setStatus(graph::RENDER_STATUS_PICKED);
    m.setStatus(graph::RENDER_STATUS_PICKED);
    EXPECT_TRUE(m.isPicked());
    EXPECT_FALSE(m.isHovered());
    m.setStatus(graph::RENDER_STATUS_HOVERED);
    m.unsetStatus(graph::RENDER_STATUS_PICKED);
    m.unsetStatus(graph::RENDER_STATUS_PICKED);
    m.resetStatus(1);
    EXPECT_EQ(m.status(), 1);
    const std::vector<std::string> expected = {"update", "update", "update"};
    EXPECT_EQ(m.calls, expected);

    m.calls.clear();
    m.hide();
    m.hide();
    m.show();
    m.setAttachFlag(true);
    m.enableHighlight(true); // unchanged
    const std::vector<std::string> flags = {"update", "update", "resave", "update"};
    EXPECT_EQ(m.calls, flags);
}
