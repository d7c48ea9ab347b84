/*
 * Checks how a support's points become placed mesh pieces: which kinds come out and in which
 * order, with what radii, and under which transform. A piece pairs a shared template of unit
 * height with a matrix that stretches and places it, so the tests look at template vertices for
 * radii and at the transformed unit axis for position. Most cases go through the fixture's
 * pieces(), whose template cache and sizes belong to one test. The last two tests use the
 * process-wide cache instead, where templates are shared between calls until clearup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "SupportGeneratorImpl.h"
#include "support/SupportGenerator.h"
#include "support/SupportMesh.h"

using qvmesh::Matrix4;
using qvmesh::Vector3;
using support::MeshTypeInfo;
using support::SupportData;
using support::SupportGeneratorImpl;
using support::SupportMesh;
using support::SupportStructureParam;

namespace {

// Points run from the top down. At the default scale of 1 the sizes in the parameters are used as
// they are.
SupportData makeData(std::vector<Vector3> points, bool hasTip, bool bottomOnModel,
                     float scale = 1.0f)
{
    SupportData d;
    d.hasTip = hasTip;
    d.bottomOnModel = bottomOnModel;
    d.points = std::move(points);
    d.scale = scale;
    return d;
}

// Turns the kinds into numbers so that a whole list, order included, is compared at once. The
// expected lists below therefore depend on the numeric values of the enum.
std::vector<int> kinds(const std::vector<MeshTypeInfo>& pieces)
{
    std::vector<int> out;
    for (const auto& p : pieces)
        out.push_back(static_cast<int>(p.type));
    return out;
}

// Elements are [row][column] with the translation in the last column, so expected matrices can be
// written as they read on paper.
void expectRows(const Matrix4& m, const float (&rows)[4][4])
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(m.m[r][c], rows[r][c], 1e-5f) << "element " << r << c;
}

void expectPoint(const Vector3& v, const Vector3& w, float tol = 1e-5f)
{
    EXPECT_NEAR(v.x, w.x, tol);
    EXPECT_NEAR(v.y, w.y, tol);
    EXPECT_NEAR(v.z, w.z, tol);
}

// The radii a piece's template was built with (ring vertices 1 and 18).
std::pair<float, float> radii(const MeshTypeInfo& p)
{
    // Vertex 1 is on the ring at z 1 and vertex 18 on the ring at z 0. Both lie on the x axis, so
    // x alone is the radius: first is the upper end, second the lower.
    return {p.mesh->vertices()[1].x, p.mesh->vertices()[18].x};
}

class PiecesTest : public ::testing::Test {
protected:
    SupportGeneratorImpl impl;
    SupportMesh cache;
    SupportStructureParam param; // post 2, tip 0.6, base 3.6, no tip ball
    const Vector3 down{-0.0f, -0.0f, -1.0f};

    std::vector<MeshTypeInfo> pieces(const SupportData& d)
    {
        // Passing the fixture's own cache lets a test compare template pointers and count
        // templates without interference from other tests.
        return impl.getTreeMeshInfo(cache, d, param, down);
    }
};

} // namespace

TEST_F(PiecesTest, TwoPointsWithATipAreOneShearedTipFrustum)
{
    const auto out = pieces(makeData({{1, 2, 5}, {1, 2, 3}}, true, false));
    ASSERT_EQ(kinds(out), std::vector<int>{0});
    // The radii are half the sizes: 0.6 / 2 at the tip and 2 / 2 at the post. They are part of the
    // template, so the matrix leaves x and y unscaled.
    expectPoint(out[0].mesh->vertices()[1], {0.3f, 0, 1});
    expectPoint(out[0].mesh->vertices()[18], {1.0f, 0, 0});
    // z 0..1 of the template is mapped to 3..5: scale 2, offset 3.
    const float rows[4][4] = {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 2, 3}, {0, 0, 0, 1}};
    expectRows(out[0].transform, rows);
    // The same call hands out the same template.
    EXPECT_EQ(pieces(makeData({{1, 2, 5}, {1, 2, 3}}, true, false))[0].mesh, out[0].mesh);
}

TEST_F(PiecesTest, TwoPointKindsFollowTipAndFoot)
{
    struct Case {
        bool hasTip, bottomOnModel;
        float lowZ;
        int kind;
    };
    // A tip decides the kind whatever the foot is. Without one, a foot on the model gives 2 when
    // it stands at z 0 and 3 above it. With neither tip nor foot the piece is a plain post at any
    // height.
    const Case cases[] = {{true, true, 0, 0}, {false, true, 0, 2}, {false, true, 1, 3},
                          {false, false, 1, 1}, {false, false, 0, 1}};
    for (const Case& c : cases) {
        const auto out = pieces(makeData({{0, 0, 5}, {0, 0, c.lowZ}}, c.hasTip, c.bottomOnModel));
        ASSERT_EQ(kinds(out), std::vector<int>{c.kind}) << c.hasTip << c.bottomOnModel << c.lowZ;
    }
    // The base on the platform: kind 2 from the post to the base radius.
    const auto base = pieces(makeData({{0, 0, 0.4f}, {0, 0, 0}}, false, true));
    EXPECT_FLOAT_EQ(radii(base[0]).first, 1.0f);
    EXPECT_FLOAT_EQ(radii(base[0]).second, 1.8f);
    // A lone post is the unit cylinder scaled to the post radius.
    const auto post = pieces(makeData({{0, 0, 5}, {0, 0, 1}}, false, false));
    // The stretch from z 5 to 1 gives scale 4 and offset 1. The ones in x and y are the post
    // radius here, because this template is a unit cylinder and carries no size itself.
    const float rows[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 4, 1}, {0, 0, 0, 1}};
    expectRows(post[0].transform, rows);
}

TEST_F(PiecesTest, RoutedSupportHasTipFootAndPostAndScalesItsSizes)
{
    const std::vector<Vector3> path{{0, 0, 10}, {0, 0, 8}, {0, 0, 0.4f}, {0, 0, 0}};
    const auto full = pieces(makeData(path, true, true));
    // The two end pieces come first and the post between them last, so index 2 is the post.
    ASSERT_EQ(kinds(full), (std::vector<int>{0, 2, 1}));
    EXPECT_FLOAT_EQ(radii(full[0]).first, 0.3f);
    EXPECT_FLOAT_EQ(radii(full[0]).second, 1.0f);
    EXPECT_NEAR(full[2].transform.m[0][0], 1.0f, 1e-6f);

    struct Case {
        float scale, post, tipTop, tipBottom;
    };
    // Scale 0.5: a 1.0 mm post and a 0.3 mm tip; 0.1: everything 0.25 mm.
    const Case cases[] = {{0.5f, 0.5f, 0.15f, 0.5f}, {0.1f, 0.125f, 0.125f, 0.125f}};
    for (const Case& c : cases) {
        const auto out = pieces(makeData(path, true, true, c.scale));
        ASSERT_EQ(kinds(out), (std::vector<int>{0, 2, 1}));
        EXPECT_NEAR(out[2].transform.m[0][0], c.post, 1e-6f) << c.scale;
        EXPECT_NEAR(out[2].transform.m[1][1], c.post, 1e-6f) << c.scale;
        EXPECT_NEAR(radii(out[0]).first, c.tipTop, 1e-6f) << c.scale;
        EXPECT_NEAR(radii(out[0]).second, c.tipBottom, 1e-6f) << c.scale;
    }
}

TEST_F(PiecesTest, RadiusByScaleTable)
{
    struct Case {
        float s, tip, post, bottomTip, wantTip, wantPost;
    };
    // In the third row the post shrinks to 0.5 and the tip would be 0.6, wider than the post, so
    // it becomes 0.5 - 0.2 = 0.3. In the last row the post is 0.8 and the tip 0.12, which is
    // raised to 0.25.
    const Case cases[] = {{0.5f, 0.6f, 2.0f, 0.6f, 0.3f, 1.0f},
                          {0.1f, 0.6f, 2.0f, 0.6f, 0.25f, 0.25f},
                          {0.5f, 1.2f, 1.0f, 0.6f, 0.3f, 0.5f},    // tip >= p, p > 0.25
                          {0.2f, 0.6f, 2.0f, 0.6f, 0.2f, 0.4f},    // p - 0.2 at least 0.2
                          {0.2f, 0.6f, 4.0f, 0.6f, 0.25f, 0.8f}};  // s * tip below 0.25
    for (const Case& c : cases) {
        // The call writes its results back through these arguments, so it gets copies and the
        // table stays as it is.
        float tip = c.tip, post = c.post, bottomTip = c.bottomTip;
        impl.getSupportRadiusByScale(c.s, tip, post, bottomTip);
        EXPECT_FLOAT_EQ(tip, c.wantTip) << c.s;
        EXPECT_FLOAT_EQ(bottomTip, c.wantTip) << c.s;
        EXPECT_FLOAT_EQ(post, c.wantPost) << c.s;
    }
}

TEST_F(PiecesTest, TipBallSitsAtTheTipAndTheTipSinksIntoIt)
{
    param.tipType = 1;
    const auto out = pieces(makeData({{1, 2, 5}, {1, 2, 3}}, true, false));
    ASSERT_EQ(kinds(out), (std::vector<int>{5, 0}));
    // The diagonal holds the ball's radius, 0.4, and the last column its centre, which is the
    // contact point itself.
    const float ball[4][4] = {{0.4f, 0, 0, 1}, {0, 0.4f, 0, 2}, {0, 0, 0.4f, 5}, {0, 0, 0, 1}};
    expectRows(out[0].transform, ball);
    // A section 0.6 wide lies sqrt(0.4² - 0.3²) = 0.265 from the centre of a ball 0.8 wide. The
    // tip sinks by half of that.
    const float g = 0.25f * std::sqrt(0.8f * 0.8f - 0.6f * 0.6f);
    EXPECT_NEAR(g, 0.132f, 0.001f);
    // The tip's top now lies g below the contact; its lower end follows.
    expectPoint(out[1].transform * Vector3(0, 0, 1), {1, 2, 5 - g});
    // Both ends move down by g, so the tip keeps its length of 2.
    expectPoint(out[1].transform * Vector3(0, 0, 0), {1, 2, 3 - g});
}

TEST_F(PiecesTest, BottomBallsOnTheModel)
{
    param.tipType = 1;
    // The foot is at z 2, above the platform, so the lowest stretch is a bottom tip, kind 3, and
    // not a base, kind 2.
    SupportData d = makeData({{0, 0, 10}, {0, 0, 8}, {0, 0, 4}, {0, 0, 2}}, true, true);
    d.bottomContacts = {{1, 0, 2}};
    const auto out = pieces(d);
    // Ball at the tip, a ball at the foot and one per bottom contact, then
    // tip, bottom tip, one bottom tip per contact and the middle post.
    ASSERT_EQ(kinds(out), (std::vector<int>{5, 6, 6, 0, 3, 3, 1}));
    expectPoint(out[1].transform * Vector3(0, 0, 0), {0, 0, 2});
    expectPoint(out[2].transform * Vector3(0, 0, 0), {1, 0, 2});
    // The bottom tips run from the post radius down to the bottom-tip radius.
    EXPECT_FLOAT_EQ(radii(out[4]).first, 1.0f);
    EXPECT_FLOAT_EQ(radii(out[4]).second, 0.3f);
}

TEST_F(PiecesTest, JointsOnlyWhereThePathBends)
{
    // Two stretches in one line give two posts and nothing between them.
    const auto straight = pieces(makeData({{0, 0, 10}, {0, 0, 5}, {0, 0, 1}}, false, false));
    EXPECT_EQ(kinds(straight), (std::vector<int>{1, 1}));
    const auto bent = pieces(makeData({{0, 0, 10}, {0, 0, 5}, {3, 0, 1}}, false, false));
    ASSERT_EQ(kinds(bent), (std::vector<int>{1, 1, 7}));
    // The joint's half sphere sits at the middle point with the post's
    // radius, its pole turned back up the next stretch.
    expectPoint(bent[2].transform * Vector3(0, 0, 0), {0, 0, 5});
    // The lower stretch runs by (3, 0, -4) and has length 5. Back up along it the unit direction
    // is (-0.6, 0, 0.8), which added to the joint at z 5 gives this point.
    expectPoint(bent[2].transform * Vector3(0, 0, 1), {-0.6f, 0, 5.8f});
    // A tipped path ending in the air gets a cap at its lower end.
    const auto capped = pieces(makeData({{0, 0, 10}, {0, 0, 5}, {0, 0, 1}}, true, false));
    ASSERT_EQ(kinds(capped), (std::vector<int>{0, 1, 7}));
    // The cap's pole points down, one post radius below the end at z 1. The straight path above
    // had no tip and got no cap.
    expectPoint(capped[2].transform * Vector3(0, 0, 1), {0, 0, 0});
}

TEST_F(PiecesTest, NearlyEqualPointsCountAsOne)
{
    const auto out = pieces(makeData({{0, 0, 5}, {0.0005f, 0, 5.0009f}, {0, 0, 3}}, true, false));
    EXPECT_EQ(kinds(out), std::vector<int>{0});
    // Both points merge into one, and one point is too short for a piece.
    const auto none = pieces(makeData({{0, 0, 5}, {0, 0, 5.0005f}}, true, false));
    EXPECT_TRUE(none.empty());
}

TEST_F(PiecesTest, ShortAndBrokenSupportsGiveNoPieces)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Type 1 adds balls at the contacts. Running both types shows that a refused support does not
    // leave its balls behind either.
    for (int tipType : {1, 2}) {
        param.tipType = tipType;
        EXPECT_TRUE(pieces(makeData({}, true, true)).empty());
        EXPECT_TRUE(pieces(makeData({{0, 0, 5}}, true, true)).empty());
        EXPECT_TRUE(pieces(makeData({{0, 0, 5}, {0, nan, 1}}, true, true)).empty());
        SupportData contact = makeData({{0, 0, 5}, {0, 0, 3}, {0, 0, 1}}, true, true);
        contact.bottomContacts = {{inf, 0, 1}};
        EXPECT_TRUE(pieces(contact).empty());
        EXPECT_TRUE(pieces(makeData({{0, 0, 5}, {0, 0, 1}}, true, true, nan)).empty());
    }
    param = SupportStructureParam();
    param.postSize = nan;
    EXPECT_TRUE(pieces(makeData({{0, 0, 5}, {0, 0, 1}}, true, false)).empty());
    param.postSize = 2.0f;
    param.baseSize = inf;
    // The foot is at z 1, so no base would be drawn, yet the infinite base size still refuses the
    // support: sizes are checked whether or not the shape needs them.
    EXPECT_TRUE(pieces(makeData({{0, 0, 5}, {0, 0, 1}}, false, true)).empty());
    // All the refused calls above used this cache, so the zero shows that they were turned away
    // before a template was made.
    EXPECT_EQ(cache.frustumCount(), 0u);
    // Negative sizes are placed as the formulas give.
    param.baseSize = 3.6f;
    param.postSize = -2.0f;
    EXPECT_EQ(kinds(pieces(makeData({{0, 0, 5}, {0, 0, 1}}, false, false))), std::vector<int>{1});
}

TEST_F(PiecesTest, TransformForms)
{
    const Vector3 a(1, 2, 5), b(3, 2, 1);
    // Sheared, hanging from a down to b.
    const Matrix4 hang = impl.makeTransformMatrix(a, b, true, true);
    expectPoint(hang * Vector3(0, 0, 0), a);
    expectPoint(hang * Vector3(0, 0, 1), b);
    // Halfway between a and b is (2, 2, 3). The step of 1 in x is added without being turned or
    // stretched.
    expectPoint(hang * Vector3(1, 0, 0.5f), {3, 2, 3});
    // Sheared, standing on b: horizontal sections keep their size.
    const Matrix4 stand = impl.makeTransformMatrix(a, b, false, true);
    expectPoint(stand * Vector3(0, 0, 0), b);
    expectPoint(stand * Vector3(0, 0, 1), a);
    expectPoint(stand * Vector3(1, 0, 0) - stand * Vector3(0, 0, 0), {1, 0, 0});
    // Turned: the unit axis becomes the stretch, lengths across it kept.
    for (bool fromA : {false, true}) {
        // The stretch is about 4.47 long, but only the axis takes that length: a unit step across
        // it still measures 1 afterwards.
        const Matrix4 turn = impl.makeTransformMatrix(a, b, fromA, false);
        expectPoint(turn * Vector3(0, 0, 0), fromA ? a : b);
        expectPoint(turn * Vector3(0, 0, 1), fromA ? b : a);
        EXPECT_NEAR((turn * Vector3(1, 0, 0) - turn * Vector3(0, 0, 0)).length(), 1.0f, 1e-5f);
    }
    // A flat sheared stretch divides by 1e-6 instead of 0.
    const Matrix4 flat = impl.makeTransformMatrix({1, 0, 2}, {0, 0, 2}, false, true);
    EXPECT_TRUE(std::isfinite(flat.m[0][2]));
}

TEST_F(PiecesTest, SupportTypeIsIgnoredAndTheProcessCacheIsUsed)
{
    const SupportData d = makeData({{0, 0, 10}, {0, 0, 8}, {0, 0, 0.4f}, {0, 0, 0}}, true, true);
    // No cache is passed to getSupportMesh, so equal template pointers from two separate calls
    // mean that both used the shared one.
    const auto a = impl.getSupportMesh(static_cast<support::SupportType>(2), d, param);
    const auto b = impl.getSupportMesh(static_cast<support::SupportType>(7), d, param);
    ASSERT_EQ(kinds(a), kinds(b));
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].mesh, b[i].mesh);
        EXPECT_EQ(a[i].transform, b[i].transform);
    }
}

TEST(SupportMeshInfoTest, ClearupBuildsAnewAndKeepsHandedOutPieces)
{
    support::SupportGenerator gen;
    const SupportData d = makeData({{1, 2, 5}, {1, 2, 3}}, true, false);
    const auto first = gen.getSupportMeshInfo(support::SupportType::Pillar, d, SupportStructureParam());
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(gen.getSupportMeshInfo(support::SupportType::Pillar, d, SupportStructureParam())[0].mesh,
              first[0].mesh);
    gen.clearup();
    const auto again = gen.getSupportMeshInfo(support::SupportType::Pillar, d, SupportStructureParam());
    ASSERT_EQ(again.size(), 1u);
    // The comparison is reliable because first still holds the old template, so its address cannot
    // be given to the new one.
    EXPECT_NE(again[0].mesh, first[0].mesh);
    EXPECT_EQ(first[0].mesh->vertices().size(), 34u);
    EXPECT_FLOAT_EQ(first[0].mesh->vertices()[1].x, 0.3f);
}
