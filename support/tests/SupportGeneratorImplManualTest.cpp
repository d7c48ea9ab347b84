// Supports placed and dragged by hand, on a prepared bar scene.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SupportGeneratorImpl.h"
#include "TestScenes.h"
#include "support/ModelSliceData.h"
#include "support/PillarSupport.h"
#include "support/Singleton.h"
#include "support/SupportGenerator.h"

using namespace support;
using namespace support::test;
using qvmesh::Vector3;

namespace {

// The bar 20 x 1 x 1 mm at z 5..6 and a 12 mm column far away, so that
// layers reach 120.
ModelInfo barAndColumn()
{
    // The bar covers x -10..10 and y -0.5..0.5, so a point at x 15 or beyond stands free of it,
    // while one at x 0 or 2 meets it at z 5..6. The column starts at x 60, away from the points
    // and paths used below.
    return sceneOf({boxMesh({-10.0f, -0.5f, 5.0f}, {10.0f, 0.5f, 6.0f}),
                    boxMesh({60.0f, 60.0f, 0.0f}, {62.0f, 62.0f, 12.0f})});
}

// Keeps the order of the points, so a support can be compared with a plain list of heights written
// from the tip down.
std::vector<float> zs(const SupportData& d)
{
    std::vector<float> out;
    for (const Vector3& p : d.points)
        out.push_back(p.z);
    return out;
}

// A straight support of four points from the tip at z 10 to the foot at z 0. Indices 1 and 2 are
// its inner joints, 0 and 3 its ends. At x 30 it stands clear of the bar.
SupportData standing(float x)
{
    SupportData d;
    d.hasTip = true;
    d.bottomOnModel = true;
    d.points = {{x, 0, 10.0f}, {x, 0, 7.5f}, {x, 0, 0.4f}, {x, 0, 0.0f}};
    return d;
}

// The prepared layers live in a process-wide cache, not in the fixture, so they are cleared on
// both sides of each test. A failed preparation ends SetUp with a fatal failure, and googletest
// then skips the test body.
class ManualTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing comes before preparing, since another test in the same process may have left
        // layers of its own scene behind.
        gen.clearup();
        ASSERT_EQ(gen.prepareForSupport(barAndColumn(), param, nullptr, nullptr), 0);
    }
    void TearDown() override { gen.clearup(); }

    SupportGenerator gen;
    // A test may change its copy freely: the fixture is built anew for each test. Changes made in
    // a test body come after the layers were prepared, so they reach only the calls that are
    // handed param.
    SupportParam param = callerParam();
    const ModelInfo info = barAndColumn();
};

// The fatal size check leaves only this helper, not the calling test. It is needed before the
// loop, which would otherwise read past the end of the shorter list.
void expectZs(const std::vector<float>& got, const std::vector<float>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-4f) << i;
}

} // namespace

TEST_F(ManualTest, PickedPointGetsOnePillar)
{
    const SupportStructures out =
        gen.generateSinglePillarSupport_1(info, {}, {0, 0, 5.0f}, {0, 0, -1}, param, false);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->type, SupportStructureType::Pillar);
    // The pick is at z 5.0 on the bar's underside, and the first point lies one 0.1 mm layer
    // higher, at 5.1. The tip then runs to 3.0, the post to 0.4 and the base to the platform at 0.
    expectZs(zs(out[0]->data), {5.1f, 3.0f, 0.4f, 0.0f});
    EXPECT_FALSE(out[0]->meshes.empty());
    // Below 0.009 mm nothing; at 0.01 mm it is routed.
    EXPECT_TRUE(
        gen.generateSinglePillarSupport_1(info, {}, {30, 0, 0.005f}, {0, 0, -1}, param, false)
            .empty());
}

TEST_F(ManualTest, PickedPointLinksToAnExistingSupport)
{
    // Linking is switched on here only. The existing post stands at x 34, which is 4 mm from the
    // new one at x 30.
    param.linkPosts = true;
    param.structureParam.postSize = 1.0f;
    SupportData existing;
    existing.hasTip = true;
    existing.points = {{34, 0, 11.0f}, {34, 0, 10.5f}, {34, 0, 0.0f}};
    SupportData stub; // fewer than two points: no part in linking
    stub.points = {{33, 0, 11.0f}};
    // The stub comes first in the list on purpose. The rods must name index 1, the place in the
    // caller's list, and not 0, the place among the supports that can be linked.
    const SupportStructures out = gen.generateSinglePillarSupport_1(
        info, {stub, existing}, {30, 0, 11.0f}, {0, 0, -1}, param, false);
    // Needs the pillar and at least one rod, otherwise the loop below would check nothing.
    ASSERT_GT(out.size(), 1u);
    EXPECT_EQ(out[0]->type, SupportStructureType::Pillar);
    for (std::size_t i = 1; i < out.size(); ++i) {
        EXPECT_EQ(out[i]->type, SupportStructureType::Link);
        // Each rod joins the new pillar and names the existing support by its index.
        ASSERT_EQ(out[i]->connects.size(), 1u);
        // Compares pointers: the rod refers to the very structure returned in this result, not to
        // a copy.
        EXPECT_EQ(out[i]->connects[0], out[0]);
        EXPECT_EQ(out[i]->connectIndices, std::vector<int32_t>{1});
    }
}

TEST_F(ManualTest, SupportBetweenTwoPicks)
{
    // The lower pick is passed first. From z 5.5 to 1.5 the support drops 4 mm and moves 2 mm
    // aside, which is steeper than 45 degrees, and at x 15..17 it passes beside the bar.
    const SupportStructurePtr post = gen.generateSinglePillarSupport_2(
        info, {17, 0, 1.5f}, {0, 0, -1}, {15, 0, 5.5f}, {0, 0, -1}, false, false, param);
    ASSERT_TRUE(post);
    ASSERT_EQ(post->meshes.size(), 1u);
    EXPECT_EQ(post->meshes[0].type, SupportMeshType::PostCylinder);
    ASSERT_EQ(post->data.points.size(), 2u);
    EXPECT_FLOAT_EQ(post->data.points[0].z, 5.5f); // the higher point is the top
    // 45 degrees exactly, equal points, and a path through the bar: nothing.
    EXPECT_FALSE(gen.generateSinglePillarSupport_2(info, {15, 0, 5.5f}, {0, 0, -1},
                                                   {19, 0, 1.5f}, {0, 0, -1}, false, false,
                                                   param));
    // The two picks are the same point, so there is no stretch to build a post on.
    EXPECT_FALSE(gen.generateSinglePillarSupport_2(info, {15, 0, 5.5f}, {0, 0, -1},
                                                   {15, 0, 5.5f}, {0, 0, -1}, false, false,
                                                   param));
    // The straight line from z 8 to z 2 at x 0 crosses the bar at z 5..6.
    EXPECT_FALSE(gen.generateSinglePillarSupport_2(info, {0, 0, 8.0f}, {0, 0, -1}, {0, 0, 2.0f},
                                                   {0, 0, -1}, false, false, param));
    // 10 mm down and 5 mm aside passes the angle test.
    EXPECT_TRUE(gen.generateSinglePillarSupport_2(info, {30, 0, 11.0f}, {0, 0, -1},
                                                  {35, 0, 1.0f}, {0, 0, -1}, false, false,
                                                  param));
}

TEST_F(ManualTest, SphereDragMovesInnerJointsOnly)
{
    const SupportData d = standing(30);
    // Indices 0 and 3 are the tip and the foot, 7 and -1 lie outside the four points. Each gives
    // an empty result.
    for (int index : {0, 3, 7, -1}) {
        Vector3 p(30, 0, 9.0f);
        EXPECT_TRUE(gen.generateForDragSupportSphere(p, index, info, d, {}, param, false).empty())
            << index;
    }
    // With two points, index 1 is the foot, so there is no inner joint to move.
    SupportData two = d;
    two.points.resize(2);
    Vector3 p(30, 0, 9.0f);
    EXPECT_TRUE(gen.generateForDragSupportSphere(p, 1, info, two, {}, param, false).empty());

    // Closer than five layers to the tip: the joint stays.
    Vector3 high(30, 0, 9.6f);
    // z 9.6 is layer 96 and the tip is layer 100, only four layers apart. The support still comes
    // back, with its joint at the old 7.5.
    const SupportStructures stay = gen.generateForDragSupportSphere(high, 1, info, d, {}, param, false);
    ASSERT_EQ(stay.size(), 1u);
    EXPECT_NEAR(stay[0]->data.points[1].z, 7.5f, 1e-4f);
    Vector3 moved(30, 0, 9.0f);
    // z 9.0 is layer 90, ten layers below the tip and well above the next joint at 0.4, so the
    // joint takes the new height.
    const SupportStructures go = gen.generateForDragSupportSphere(moved, 1, info, d, {}, param, false);
    ASSERT_EQ(go.size(), 1u);
    EXPECT_NEAR(go[0]->data.points[1].z, 9.0f, 1e-4f);

    // Repeated drags leave the tip and the foot where they were placed.
    SupportData current = d;
    // Each result is the input of the next drag, as in a real drag, so even a small shift per call
    // would add up over the five rounds. The heights asked for run from 8.0 to 8.8, and the last
    // flag is true only in the final round.
    for (int i = 0; i < 5; ++i) {
        Vector3 q(30, 0, 8.0f + 0.2f * i);
        const SupportStructures out =
            gen.generateForDragSupportSphere(q, 1, info, current, {}, param, i == 4);
        ASSERT_EQ(out.size(), 1u) << i;
        current = out[0]->data;
        EXPECT_NEAR(current.points.front().z, 10.0f, 1e-4f) << i;
        EXPECT_NEAR(current.points.back().z, 0.0f, 1e-4f) << i;
    }
}

TEST_F(ManualTest, RepeatedDragsOfASupportOnTheModelDoNotSink)
{
    // A support placed above the bar stands on its top face.
    const SupportStructures placed =
        gen.generateSinglePillarSupport_1(info, {}, {2, 0, 11.0f}, {0, 0, -1}, param, false);
    ASSERT_EQ(placed.size(), 1u);
    SupportData current = placed[0]->data;
    // Both conditions are needed below: the foot must stand on the bar and not on the platform,
    // and index 1 must be an inner joint, which takes more than two points.
    ASSERT_TRUE(current.bottomOnModel);
    ASSERT_GT(current.points.size(), 2u);
    const Vector3 tip = current.points.front();
    // The routing lands the given foot anew on the first drag; from then on
    // every drag gives the same support, tip and foot included.
    Vector3 q(2, 0, 8.7f);
    SupportStructures out = gen.generateForDragSupportSphere(q, 1, info, current, {}, param, false);
    ASSERT_EQ(out.size(), 1u);
    // A copy, because the loop replaces out and may free the structure it came from.
    const SupportData first = out[0]->data;
    for (int i = 0; i < 4; ++i) {
        Vector3 again(2, 0, 8.7f);
        // The previous result is the input here. It stays alive during the call, since out is
        // assigned only after the call has returned.
        out = gen.generateForDragSupportSphere(again, 1, info, out[0]->data, {}, param, false);
        ASSERT_EQ(out.size(), 1u) << i;
        const SupportData& d = out[0]->data;
        EXPECT_NEAR(d.points.front().z, tip.z, 1e-4f) << i;
        // Equal sizes are required before the points are compared index by index.
        ASSERT_EQ(d.points.size(), first.points.size()) << i;
        for (std::size_t k = 0; k < d.points.size(); ++k)
            EXPECT_NEAR(d.points[k].z, first.points[k].z, 1e-4f) << i << " " << k;
    }
    // The post is dragged to the place where it already stands, x 2, so only a drift in height
    // could move the tip.
    for (int i = 0; i < 3; ++i) {
        qvmesh::Vector2 xy(2.0f, 0.0f);
        out = gen.generateForDragPillarSupport(xy, info, out[0]->data, {}, {}, param, true);
        ASSERT_FALSE(out.empty()) << i;
        EXPECT_NEAR(out[0]->data.points.front().z, tip.z, 1e-4f) << i;
    }
}

TEST_F(ManualTest, JointKeepsFiveLayersToItsNeighbours)
{
    SupportData d;
    d.hasTip = true;
    d.points = {{30, 0, 11.0f}, {30, 0, 10.0f}, {30, 0, 7.5f}, {30, 0, 5.0f}, {30, 0, 0.0f}};
    struct Case {
        float z, want;
    };
    // The joint at index 2 lies between layers 100 and 50.
    const Case cases[] = {{9.5f, 9.5f}, {5.5f, 5.5f}, {9.6f, 7.5f}, {5.4f, 7.5f}};
    for (const Case& c : cases) {
        Vector3 p(30, 0, c.z);
        const SupportStructures out = gen.generateForDragSupportSphere(p, 2, info, d, {}, param, false);
        ASSERT_EQ(out.size(), 1u) << c.z;
        EXPECT_NEAR(out[0]->data.points[2].z, c.want, 1e-4f) << c.z;
    }
}

TEST_F(ManualTest, PostDragMovesThePostAndItsStandingSupports)
{
    // The tip is bound to its contact and stays at x 30, z 10. Only the foot goes to x 20.
    qvmesh::Vector2 to(20, 0);
    const SupportStructures out =
        gen.generateForDragPillarSupport(to, info, standing(30), {}, {}, param, true);
    ASSERT_EQ(out.size(), 1u);
    const SupportData& d = out[0]->data;
    EXPECT_NEAR(d.points.front().x, 30.0f, 1e-4f);
    EXPECT_NEAR(d.points.front().z, 10.0f, 1e-4f);
    EXPECT_NEAR(d.points.back().x, 20.0f, 1e-4f);
    EXPECT_NEAR(d.points.back().z, 0.0f, 1e-4f);

    // A support standing on the dragged one follows its post.
    AdheringSupportData leg;
    // The leg's last point is the one that stands on the dragged post, at z 5. That end must
    // follow to x 20 while the tip stays at x 33.
    leg.atEnd = true;
    leg.point = {30, 0, 5.0f};
    leg.data.hasTip = true;
    leg.data.points = {{33, 0, 9.0f}, {30, 0, 5.0f}};
    // One point makes no support, so this entry adds no structure: the result holds the dragged
    // pillar and the leg.
    AdheringSupportData stub;
    stub.data.points = {{31, 0, 9.0f}};
    qvmesh::Vector2 to2(20, 0);
    const SupportStructures both =
        gen.generateForDragPillarSupport(to2, info, standing(30), {}, {leg, stub}, param, false);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1]->type, SupportStructureType::PillarOnSupport);
    EXPECT_NEAR(both[1]->data.points.back().x, 20.0f, 1e-4f);
    EXPECT_NEAR(both[1]->data.points.front().x, 33.0f, 1e-4f);
    // Only the connection pass: the adhering entry carries (0, 0, 0).
    ASSERT_EQ(both[0]->adherings.size(), 1u);
    EXPECT_EQ(both[0]->adherings[0].support, both[1]);
    EXPECT_EQ(both[0]->adherings[0].point, Vector3::zero);
    EXPECT_TRUE(both[0]->adherings[0].atEnd);

    // A dragged support of fewer than two points gives nothing.
    SupportData one;
    one.points = {{30, 0, 10.0f}};
    qvmesh::Vector2 to3(20, 0);
    EXPECT_TRUE(gen.generateForDragPillarSupport(to3, info, one, {}, {}, param, true).empty());
}

TEST_F(ManualTest, WithoutPreparedLayersNothingIsComputed)
{
    // Undoes the preparation done in SetUp.
    gen.clearup();
    Vector3 p(30, 0, 9.0f);
    qvmesh::Vector2 xy(20, 0);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(gen.generateSinglePillarSupport_1(info, {}, {0, 0, 5}, {0, 0, -1}, param, false)
                    .empty());
    EXPECT_FALSE(gen.generateSinglePillarSupport_2(info, {0, 0, 5}, {0, 0, -1}, {0, 0, 1},
                                                   {0, 0, -1}, false, false, param));
    EXPECT_TRUE(gen.generateForDragPillarSupport(xy, info, standing(30), {}, {}, param, true)
                    .empty());
    EXPECT_TRUE(gen.generateForDragSupportSphere(p, 1, info, standing(30), {}, param, true).empty());
    // The messages carry no line break, so they run together in the order of the calls. The sphere
    // drag, called last, has a text of its own.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "call beginSupport first!call beginSupport first!call beginSupport first!"
              "layers is empty!");
}

TEST(ManualPieces, RepeatedPointsAndConversion)
{
    // The first three points differ by about 0.001 at most on each axis and fall together into
    // one. The point at z 3 stays.
    std::vector<Vector3> pts = {{0, 0, 5}, {0.0005f, 0, 5}, {0, 0.0009f, 5.001f}, {0, 0, 3}};
    SupportGeneratorImpl::removeRepeatPoints(pts);
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts[1].z, 3.0f);

    SupportData d;
    d.hasTip = true;
    d.linkable = true;
    d.scale = 0.5f;
    d.points = {{1.23456f, -2.5f, 0.55f}};
    d.bottomContacts = {{1, 1, 0}};
    std::vector<std::shared_ptr<PathNode>> nodes;
    SupportGeneratorImpl::NodeIndices indices;
    // The same support is passed twice and must give two separate nodes, so the index map tells
    // nodes apart by pointer and not by content.
    SupportGeneratorImpl::convertSupportDataToPathNode({d, d}, 0.1f, nodes, indices);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->modId, 0);
    EXPECT_TRUE(nodes[0]->linkable);
    EXPECT_EQ(nodes[0]->scale, 0.5f);
    // Coordinates become integers at 10000 units per mm, rounded: 1.23456 gives 12345.6 and so
    // 12346. The layer is cut off instead: 0.55 / 0.1 is 5.5 and gives 5.
    EXPECT_EQ(nodes[0]->points[0].pt, ClipperLib::IntPoint(12346, -25000));
    EXPECT_EQ(nodes[0]->points[0].layer, 5);
    EXPECT_TRUE(nodes[0]->bottomContacts.empty());
    EXPECT_EQ(indices[nodes[1]], 1);
}

TEST_F(ManualTest, PathCheckAndAttachedPaths)
{
    // The router reads the layers that SetUp has prepared in the shared slice data.
    PillarSupport router(Singleton<ModelSliceData>::instance());
    // Builds a path from x and y in units of 1/10000 mm and a layer number, so {0, 50000, 80}
    // means y 5 mm at z 8.
    auto path = [](std::vector<std::tuple<long long, long long, int>> pts) {
        SupportPath p;
        for (const auto& [x, y, l] : pts) {
            SupportPoint s;
            s.pt = ClipperLib::IntPoint(x, y);
            s.layer = l;
            p.points.push_back(s);
        }
        return p;
    };
    // An empty path and a single point have no segment that could cross the model, so both count
    // as clear.
    EXPECT_TRUE(router.checkPath(SupportPath()));
    EXPECT_TRUE(router.checkPath(path({{0, 0, 80}})));
    // Straight through the bar (layers 50..59): blocked; beside it clear.
    EXPECT_FALSE(router.checkPath(path({{0, 0, 80}, {0, 0, 20}})));
    EXPECT_TRUE(router.checkPath(path({{0, 50000, 80}, {0, 50000, 20}})));
    // Touching the model only at the ends is clear.
    EXPECT_TRUE(router.checkPath(path({{0, 0, 80}, {0, 0, 59}})));
    // Following the segments: round the bar's end.
    EXPECT_TRUE(router.checkPath(path({{0, 20000, 80}, {120000, 20000, 60}, {120000, 0, 20}})));

    // A lone path at x 20 mm, far from the bar and with nothing attached to it, must come through
    // unchanged.
    std::vector<SupportPath> paths = {path({{200000, 0, 80}, {200000, 0, 70}, {200000, 0, 0}})};
    std::vector<SupportPath> out;
    router.combAttachedSupports(out, paths, param);
    EXPECT_TRUE(out.empty());
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].points.size(), 3u);

    // Integer points are compared exactly: the three equal ones become one, and the point a single
    // unit away stays.
    std::vector<SupportPath> repeated = {path({{0, 0, 5}, {0, 0, 5}, {0, 0, 5}, {1, 0, 5}})};
    PillarSupport::removeRepeatPoint(repeated);
    EXPECT_EQ(repeated[0].points.size(), 2u);
    // Layer 50 is halfway from layer 100 at x 0 to layer 0 at x 1000, hence 500.
    EXPECT_EQ(PillarSupport::getIinterpolationPoint(path({{0, 0, 100}, {1000, 0, 0}}).points, 50).X, 500);
}
