// Supports as scene objects: parameters, parts, path queries, links, and
// the model's support list. No GL: light models and plain meshes.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "TestModel.h"
#include "graph/HoleStructure.h"
#include "graph/PickContainer.h"
#include "graph/Singleton.h"
#include "graph/Support.h"
#include "support/SupportGenerator.h"

using graph::Support;
using graph::SupportPtr;
using support::SupportMeshType;

namespace {

// The same three corners are indexed count times, so the facet number can be set exactly while the
// mesh keeps three vertices. The winding gives a normal of +z, which the packing test reads back
// as normals[2] = 1.
std::shared_ptr<qvmesh::Mesh> triangles(size_t count)
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    mesh->vertices() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (size_t i = 0; i < count; ++i)
        mesh->indices().insert(mesh->indices().end(), {0, 1, 2});
    mesh->updateBoundingBox();
    return mesh;
}

// Each part gets a mesh of its own with two triangles, so the facet count is twice the number of
// types: five types give 10. The path has three points, which leaves a single inner one.
support::SupportStructure structureWith(const std::vector<SupportMeshType>& types)
{
    support::SupportStructure s;
    s.data.points = {{0, 0, 10}, {0, 0, 8}, {0, 0, 0}};
    for (SupportMeshType t : types)
        s.meshes.push_back(support::MeshTypeInfo{t, triangles(2), qvmesh::Matrix4::identity});
    return s;
}

// A pillar from (0, 0, 10) to the platform, parts from the engine's templates.
SupportPtr pillar(const qvmesh::Vector3& top = {0, 0, 10})
{
    support::SupportData data;
    data.hasTip = true;
    // The middle point lies 2 below the top and the last one at z = 0: a top at z = 10 gives
    // heights 10, 8 and 0.
    data.points = {top, top - qvmesh::Vector3(0, 0, 2), qvmesh::Vector3(top.x, top.y, 0)};
    auto s = std::make_shared<Support>();
    s->setData(data);
    return s;
}

} // namespace

TEST(Support, ScaleAdjustment)
{
    struct Case {
        float post, tip, scale;
        float post2, tip2;
    };
    // Post and tip are multiplied by the scale, and in these rows neither ends below 0.25: 2.0 *
    // 0.1 = 0.2 is raised to 0.25. In the second row the tip is wider than its post and comes down
    // from 0.6 to 0.3, while the post keeps its 0.5.
    const std::vector<Case> cases = {
        {2.0f, 0.6f, 1.0f, 2.0f, 0.6f},
        {0.5f, 0.6f, 1.0f, 0.5f, 0.3f},
        {0.2f, 0.6f, 1.0f, 0.25f, 0.25f},
        {2.0f, 0.6f, 0.1f, 0.25f, 0.25f},
        {2.0f, 0.2f, 0.5f, 1.0f, 0.25f},
    };
    for (const Case& c : cases) {
        Support s;
        // The scale has to be in the data before setParam, which applies it to the sizes and then
        // sets it back to 1, as the last check of the loop shows.
        s.data().scale = c.scale;
        support::SupportStructureParam p;
        p.postSize = c.post;
        p.tipSize = c.tip;
        // A value unlike any expected tip, so that the check on the bottom tip can't pass on the
        // input left unchanged.
        p.bottomTipSize = 9.0f;
        s.setParam(p);
        EXPECT_FLOAT_EQ(s.param().postSize, c.post2) << c.post << " " << c.tip << " " << c.scale;
        EXPECT_FLOAT_EQ(s.param().tipSize, c.tip2);
        EXPECT_FLOAT_EQ(s.param().bottomTipSize, c.tip2); // the bottom tip follows
        EXPECT_FLOAT_EQ(s.data().scale, 1.0f);
    }
}

TEST(Support, PartsCountsAndPathQueries)
{
    Support s(structureWith({SupportMeshType::TipFrustum, SupportMeshType::PostCylinder,
                             SupportMeshType::TipBall, SupportMeshType::BottomTipFrustum,
                             SupportMeshType::BaseFrustum}),
              support::SupportType::Pillar, support::SupportStructureParam());
    int tips = 0, bottoms = 0, others = 0;
    s.getPartCount(tips, bottoms, others);
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(bottoms, 1);
    EXPECT_EQ(others, 3); // the tip ball and the base frustum among the others
    EXPECT_EQ(s.facetCount(), 10);
    EXPECT_EQ(s.partMarks().size(), 5u);

    EXPECT_FALSE(s.isPickedOnSphere()); // nothing selected
    EXPECT_FALSE(s.selectPartIsTip());
    EXPECT_EQ(s.getPathSphereIdx({0, 0, 0}), 1); // three points: always the middle one
    // With two points there is no inner point, hence -1.
    s.data().points = {{0, 0, 10}, {0, 0, 0}};
    EXPECT_EQ(s.getPathSphereIdx({0, 0, 0}), -1);
    // The inner points are index 1 at z = 7 and index 2 at z = 4. The query at z = 3.9 is 3.1 away
    // from the first and 0.1 from the second, so 2 is returned; the end points don't count.
    s.data().points = {{0, 0, 10}, {0, 0, 7}, {0, 0, 4}, {0, 0, 0}};
    EXPECT_EQ(s.getPathSphereIdx({0, 0, 3.9f}), 2);

    // Copies start without batch, selection and marks.
    const Support copy(s);
    EXPECT_EQ(copy.supportBatch(), nullptr);
    EXPECT_EQ(copy.getSupportPartSelected(), -1);
    EXPECT_EQ(copy.supportParts().size(), 5u);
}

TEST(Support, EnginePartsBoxAndRegeneration)
{
    const SupportPtr s = pillar();
    ASSERT_FALSE(s->supportParts().empty());
    const qvmesh::AABB box = s->getAABB();
    EXPECT_NEAR(box.max.z, 10, 0.5);
    EXPECT_NEAR(box.min.z, 0, 0.5);
    s->translate({5, 0, 0});
    EXPECT_NEAR(s->getAABB().getCenter().x, 5, 0.1);

    // Ends moved by the tip length.
    s->updateData(true);
    // The pillar was built with this point at z = 8. The update places it anew from the
    // parameters, at the tip length below the top, and the sideways move before it leaves z alone.
    EXPECT_NEAR(s->data().points[1].z, 10 - s->param().tipLen, 1e-4);
    // A path of fewer than two points keeps its ends and does not fault.
    s->data().points = {{0, 0, 5}};
    s->updateData(true);
    EXPECT_EQ(s->data().points.size(), 1u);
    s->data().points.clear();
    s->updateData(true);
}

TEST(Support, PointPickMarksOnlyTheNearestPart)
{
    const SupportPtr s = pillar();
    graph::PickInfo info;
    bool hit = false;
    // Straight down through the whole pillar: the topmost part is nearest.
    ASSERT_TRUE(s->pointPick(info, hit, qvmesh::Ray({0, 0, 50}, {0, 0, -1})));
    EXPECT_TRUE(hit);
    int marked = 0;
    // The marks hold one number for each part, so a sum of 1 means that a single part is marked
    // although the ray runs through all those on the axis.
    for (int m : s->partMarks())
        marked += m;
    EXPECT_EQ(marked, 1);
    EXPECT_GT(info.hitPoint.z, 8.5f);
    // Turns the marks left by the pick into the selected part. Marks and selection then agree, so
    // no change is reported until another pick alters the marks.
    s->setSelectedPart();
    EXPECT_GE(s->getSupportPartSelected(), 0);
    EXPECT_FALSE(s->isSelectPartChanged());
    // A ray that misses also takes away the marks of the pick before it. That counts as a change,
    // and the selected part reads -1 afterwards.
    EXPECT_FALSE(s->pointPick(info, hit, qvmesh::Ray({50, 50, 50}, {0, 0, -1})));
    EXPECT_TRUE(s->isSelectPartChanged()); // nothing marked any more
    EXPECT_EQ(s->getSupportPartSelected(), -1);
}

// The whole-support pick turns rays away by the support's box: it must find
// what trying every part finds, on rays that hit, miss and graze it.
TEST(Support, PointPickEqualsTheNearestPartPick)
{
    const SupportPtr s = pillar({1, 2, 10});
    qvmesh::Matrix3 turn;
    qvmesh::Vector3 axis(1, 1, 0);
    axis.normalise();
    turn.fromAngleAxis(axis, 0.4f);
    // Tilted by 0.4 radians, the pillar no longer fills its axis-aligned box, so many rays cross
    // the box and still miss every part. An upright pillar would give fewer such rays.
    s->transform(qvmesh::Matrix4(turn));
    // The fixed seed repeats the same rays on each run with the same standard library, so the
    // index printed by a failure can be looked up again.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    const qvmesh::AABB box = s->getAABB();
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        qvmesh::Vector3 from(u(rng) * 40, u(rng) * 40, 30 + u(rng) * 20);
        // Aimed at points in and just around the box.
        const qvmesh::Vector3 at(box.min.x + (box.max.x - box.min.x) * (0.5f + 0.6f * u(rng)),
                                 box.min.y + (box.max.y - box.min.y) * (0.5f + 0.6f * u(rng)),
                                 box.min.z + (box.max.z - box.min.z) * (0.5f + 0.6f * u(rng)));
        qvmesh::Vector3 d = at - from;
        d.normalise();
        const qvmesh::Ray ray(from, d);
        graph::PickInfo best;
        // FLOAT_MAX stands for no hit yet. If no part is struck it stays, and the comparison with
        // picked below relies on that.
        best.distance = graph::FLOAT_MAX;
        for (size_t part = 0; part < s->supportParts().size(); ++part) {
            graph::PickInfo one;
            if (s->pointPick(one, ray, part) && one.distance < best.distance)
                best = one;
        }
        graph::PickInfo info;
        bool hit = false;
        const bool picked = s->pointPick(info, hit, ray);
        // Fails both ways: when the box turns away a ray that some part would take, and when the
        // whole pick reports a hit that no part confirms.
        ASSERT_EQ(picked, best.distance < graph::FLOAT_MAX) << i;
        if (picked) {
            ++hits;
            // Compared exactly, without a tolerance: the whole pick has to give the very result of
            // the winning part, not one merely close to it.
            EXPECT_EQ(info.hitPoint, best.hitPoint);
            EXPECT_EQ(info.distance, best.distance);
        }
    }
    // Guards against an empty comparison. Of 2000 rays, between 201 and 1799 must hit, so both
    // outcomes are well represented.
    EXPECT_GT(hits, 200);
    EXPECT_LT(hits, 1800);
}

TEST(Support, ConnectionsAndTheirClosure)
{
    auto model = std::make_shared<TestModel>();
    auto p = std::make_shared<Support>();
    auto q = std::make_shared<Support>();
    auto l = std::make_shared<Support>();
    l->setSupportType(support::SupportStructureType::Link);
    // The parent model is needed for the queries below: a link that has none is passed over, as
    // the end of this test shows.
    for (const SupportPtr& s : {p, q, l})
        s->setParentModel(model);
    // A connection is entered on both sides, since each call only fills the list of the support it
    // is made on: the link names both pillars, and each pillar names the link.
    l->addConnection(p, true);
    l->addConnection(q, true);
    p->addConnection(l, false);
    q->addConnection(l, false);

    using List = graph::SupportPtrs;
    EXPECT_EQ(graph::SupportConnect::findConnections(List{p}), (List{l}));
    // The link is reached from p and again from q, but is listed once.
    EXPECT_EQ(graph::SupportConnect::findConnections(List{p, q}), (List{l}));
    // The order of the input counts. With p first, l is found through p and reported; with l ahead
    // of p it is not reported, and the result is empty.
    EXPECT_EQ(graph::SupportConnect::findConnections(List{p, l}), (List{l}));
    EXPECT_TRUE(graph::SupportConnect::findConnections(List{l, p}).empty());

    List out;
    p->getConnectsConnect(out);
    EXPECT_EQ(out, (List{q}));
    // The list is added to, not replaced. q is already in it, so the second call leaves it as it
    // was, and p itself never appears.
    p->getConnectsConnect(out);
    EXPECT_EQ(out, (List{q}));

    // A link without model is not followed.
    l->setParentModel(nullptr);
    EXPECT_TRUE(graph::SupportConnect::findConnections(List{p}).empty());

    p->removeConnection(l);
    EXPECT_TRUE(p->connections().empty());
    p->removeConnection(l); // none left: nothing happens
}

// Linked supports in their model's batches: removing and dropping them, or
// dropping the model, frees every one of them, although each still names the
// others. A link to a freed support reads as empty and is skipped.
TEST(Support, LinkedSupportsAreFreedWhenDropped)
{
    for (const bool dropModel : {false, true}) {
        auto model = std::make_shared<TestModel>();
        SupportPtr p = pillar(), q = pillar({5, 0, 10}), l = pillar({2.5f, 0, 6});
        l->setSupportType(support::SupportStructureType::Link);
        for (const SupportPtr& s : {p, q, l}) {
            s->setParentModel(model);
            model->addSupport(s);
        }
        l->addConnection(p, true);
        l->addConnection(q, true);
        p->addConnection(l, false);
        q->addConnection(l, false);
        q->adAdhering(p, {0, 0, 10}, false);
        p->adAdhering(q, {5, 0, 10}, true);
        ASSERT_NE(p->supportBatch(), nullptr);
        // Weak observers, taken while everything is alive. They don't count as owners, so they can
        // tell afterwards whether the last strong reference has gone.
        const std::weak_ptr<Support> wp = p, wq = q, wl = l;
        const std::weak_ptr<graph::SupportBatch> batch = p->supportBatch();

        // The links read as the supports they name while those live.
        EXPECT_EQ(l->connections()[0].other, p);
        EXPECT_EQ(p, l->connections()[0].other);
        EXPECT_EQ(l->connections()[1].other.get(), q.get());
        EXPECT_EQ(q->getAdherings()[0].other->data().points.size(), p->data().points.size());

        // The test gives up its own reference. The model still owns the link, which is why wl can
        // be locked further down.
        l.reset();
        if (dropModel) {
            // p goes before the model, so that the model is its last owner. q is still held here
            // and names p, its link and its batch; p and the batch must expire all the same, so
            // none of these references may own.
            p.reset();
            model.reset();
            EXPECT_TRUE(wp.expired());
            EXPECT_TRUE(batch.expired());
        } else {
            // The pointer made by lock() lives until the end of this statement, so it doesn't keep
            // the link alive for the check that follows.
            model->removeSupport(wl.lock());
            EXPECT_TRUE(wl.expired()); // the pillars still name it
            // The entry stays in p's list after the link is gone; only its target reads as empty.
            // Code that walks the connections has to test each one before using it.
            EXPECT_FALSE(p->connections()[0].other);
            EXPECT_TRUE(p->connections()[0].other.expired());
            graph::SupportPtrs out;
            q->getConnectsConnect(out);
            EXPECT_TRUE(out.empty());
            EXPECT_TRUE(graph::SupportConnect::findConnections(graph::SupportPtrs{p, q}).empty());
            model->removeSupport(p);
            p.reset();
            EXPECT_TRUE(wp.expired()); // q still adheres to it
            EXPECT_FALSE(q->getAdherings()[0].other);
        }
        // After a removal the model still owns q, so both references have to go before the last
        // checks. In the other pass the model is already null and the second reset does nothing.
        q.reset();
        model.reset();
        EXPECT_TRUE(wq.expired());
        EXPECT_TRUE(wl.expired());
        EXPECT_TRUE(batch.expired());
    }
}

TEST(Support, ModelOwnsItsSupportsAndIsFreedWhenReleased)
{
    auto model = std::make_shared<TestModel>();
    const SupportPtr s = pillar();
    s->setParentModel(model);
    model->addSupport(s);
    // Adding the same support again is ignored, so the list keeps one entry.
    model->addSupport(s);
    ASSERT_EQ(model->supports().size(), 1u);
    EXPECT_EQ(s->supportBatch(), model->supportBatch().batches().front());
    EXPECT_GE(model->allAABB().max.z, 9.5f);

    // Moves with the model only when asked; always with a turn.
    model->translate({10, 0, 0}, false);
    EXPECT_NEAR(s->getAABB().getCenter().x, 0, 0.1);
    model->translate({10, 0, 0}, true);
    EXPECT_NEAR(s->getAABB().getCenter().x, 10, 0.1);
    // Taken after both moves, when the support is at x = 10 and the model has moved by 20 in all.
    const graph::ModelTransformState before = model->transformState();
    // Half a turn about the z axis through the origin takes the support from x = 10 to x = -10.
    model->rotate({0, 0, 1}, 3.14159265f, graph::ROTATE_ABOUT_POINT, {0, 0, 0});
    EXPECT_NEAR(s->getAABB().getCenter().x, -10, 0.1);
    // The exact undo brings the supports back as well.
    model->restoreTransformState(before);
    EXPECT_NEAR(s->getAABB().getCenter().x, 10, 0.1);

    std::vector<support::MeshTypeInfo> meshes;
    model->setBaseHeight(2.0f);
    EXPECT_EQ(model->getSupportInfo(meshes), s->supportParts().size());
    // The base height is added to the z translation of the meshes handed out, while the support's
    // own list stays without it: the two differ by exactly 2.
    EXPECT_FLOAT_EQ(meshes[0].transform[2][3], s->getNestMeshList()[0].transform[2][3] + 2.0f);

    auto copy = std::make_shared<TestModel>();
    model->duplicateSupports(copy);
    ASSERT_EQ(copy->supports().size(), 1u);
    EXPECT_EQ(copy->supports()[0]->parentModel(), copy);

    // The back link does not keep the model alive.
    std::weak_ptr<graph::Model> watch = model;
    model.reset();
    EXPECT_TRUE(watch.expired());
    // The support outlives its model and reads a null parent, so callers must check the parent
    // before using it.
    EXPECT_EQ(s->parentModel(), nullptr);

    copy->removeSupport(copy->supports()[0]);
    EXPECT_TRUE(copy->supports().empty());
    copy->removeSupport(s); // not attached: only the batches are told
}

TEST(SupportBatch, LimitsAndMembership)
{
    auto make = [](size_t facets) {
        support::SupportStructure st;
        st.meshes.push_back({SupportMeshType::PostCylinder, triangles(facets), qvmesh::Matrix4::identity});
        return std::make_shared<Support>(st, support::SupportType::Pillar, support::SupportStructureParam());
    };
    graph::SupportBatch batch;
    const SupportPtr a = make(6000), b = make(4000), c = make(1);
    // The result reports refusal, not success: false means the support was taken in, true that the
    // batch is unchanged. removeSupport follows the same sense.
    EXPECT_FALSE(batch.addSupport(a));
    EXPECT_FALSE(batch.addSupport(b)); // exactly 10,000
    EXPECT_EQ(batch.facetCount(), 10000);
    EXPECT_TRUE(batch.addSupport(c)); // 10,001 refused
    EXPECT_TRUE(batch.removeSupport(c)); // not a member: unchanged
    EXPECT_EQ(batch.supports().size(), 2u);
    EXPECT_FALSE(batch.removeSupport(a));
    EXPECT_EQ(batch.facetCount(), 4000);

    graph::SupportBatchRender set;
    EXPECT_FALSE(set.isValid());
    // 12,000 facets are over the limit even alone, yet the set takes them in a second batch. The 5
    // facets then go to the first batch, where 9,995 + 5 = 10,000 just fits.
    const SupportPtr huge = make(12000), small = make(5), mid = make(9995);
    set.addSupport(mid);
    set.addSupport(huge); // a batch of its own
    set.addSupport(small); // the first batch with room
    ASSERT_EQ(set.batches().size(), 2u);
    EXPECT_EQ(huge->supportBatch(), set.batches()[1]);
    EXPECT_EQ(small->supportBatch(), set.batches()[0]); // fills it to exactly 10,000
    EXPECT_TRUE(set.batches()[0]->isSupportIn(mid));
    set.removeSupport(c); // in no batch: nothing changes
    set.clearSupport();
    EXPECT_FALSE(set.isValid());
    // Clearing the set also resets the members' link to their batch; the support itself lives on,
    // held by the test.
    EXPECT_EQ(mid->supportBatch(), nullptr);
}

TEST(SupportBatch, PackingLeavesAZeroTailForHiddenMembers)
{
    auto make = [](float x) {
        support::SupportStructure st;
        qvmesh::Matrix4 at = qvmesh::Matrix4::identity;
        at[0][3] = x;
        st.meshes.push_back({SupportMeshType::PostCylinder, triangles(2), at});
        return std::make_shared<Support>(st, support::SupportType::Pillar, support::SupportStructureParam());
    };
    graph::SupportBatch batch;
    const SupportPtr hidden = make(5), shown = make(7);
    batch.addSupport(hidden);
    batch.addSupport(shown);
    // Hidden only after it was added: it remains a member and its facets still count, so the batch
    // keeps room for 4 triangles.
    hidden->hide();
    std::vector<float> positions, normals, colours;
    // Room is made for 4 facets * 9 floats = 36, but the result counts just the visible part, 2 *
    // 9 = 18. The hidden member is skipped, so the one added second moves to the front.
    const size_t written = batch.fillArrays(positions, normals, colours, batch.facetCount());
    ASSERT_EQ(positions.size(), 36u);
    EXPECT_EQ(written, 18u);
    EXPECT_FLOAT_EQ(positions[0], 7.0f); // the visible member comes first
    EXPECT_FLOAT_EQ(normals[2], 1.0f);
    // Three corners at zero collapse a triangle to a point, which covers no pixels, so drawing the
    // full count shows nothing for the hidden member.
    for (size_t i = 18; i < 36; ++i)
        EXPECT_EQ(positions[i], 0.0f);
}

TEST(Support, SelectionRecordsThePartUnderTheCursor)
{
    // One container is shared by the whole process, so its mode and picks outlive a test. The mode
    // is therefore set before anything is picked, and supports and holes are empty again at the
    // end.
    graph::PickContainer* pick = graph::Singleton<graph::PickContainer>::instance();
    pick->setPickMode(graph::PICK_SINGLE);
    const SupportPtr a = pillar(), b = pillar({5, 0, 10});
    graph::PickInfo info;
    bool hit = false;
    // The pick comes first because it marks the part under the ray; addSupport then records that
    // mark as the selected part.
    ASSERT_TRUE(a->pointPick(info, hit, qvmesh::Ray({0, 0, 50}, {0, 0, -1})));
    pick->addSupport(a);
    EXPECT_TRUE(a->isPicked());
    EXPECT_GE(a->getSupportPartSelected(), 0);
    pick->addSupport(b); // single mode: a is let go
    EXPECT_FALSE(a->isPicked());
    EXPECT_EQ(a->getSupportPartSelected(), -1);
    pick->setPickMode(graph::PICK_TOGGLE);
    pick->addSupport(b); // toggled off
    EXPECT_FALSE(b->isPicked());
    EXPECT_TRUE(pick->getSupport().empty());

    auto hole = std::make_shared<graph::HoleStructure>();
    pick->addHole(hole);
    EXPECT_TRUE(hole->isPicked());
    pick->addHole(hole);
    EXPECT_FALSE(hole->isPicked());
    pick->setPickMode(graph::PICK_SINGLE);
    pick->addHole(hole);
    // Clearing must also reset the flag on the hole itself, not just empty the container's list.
    pick->clearHole();
    EXPECT_FALSE(hole->isPicked());
    EXPECT_TRUE(pick->holes().empty());
}
