// Drain-hole commands: parameter changes by the keep rule, removals and
// clears undone to the former order, model replacement with holes and
// supports, and translations undone to the exact former state.
#include "EditTestSupport.h"

#include <cstring>

#include "graph/DataCache.h"
#include "graph/HoleCommands.h"
#include "graph/Support.h"

using edittest::commands;
using edittest::cube;
using edittest::scene;
using namespace graph;
using qvmesh::Vector3;

namespace {

class HoleCommandsTest : public edittest::EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        cache()->clearCachedHole();
    }
    void TearDown() override
    {
        cache()->clearCachedHole();
        EditTest::TearDown();
    }
    static DataCache* cache() { return Singleton<DataCache>::instance(); }
};

HolePtr hole(const ModelPtr& model, const Vector3& at, float size = 2.0f)
{
    HoleParam p;
    p.size = size;
    p.bottomSize = size;
    p.depth = 4.0f;
    auto h = std::make_shared<HoleStructure>(at, Vector3(0, 0, 1), p);
    h->setParentModel(model);
    model->addHole(h);
    return h;
}

struct Cached {
    HolePtrs added, removed;
    ModelPtrs addedModels, removedModels;
    std::vector<Vector3> translations;
};

Cached cached()
{
    Cached c;
    Singleton<DataCache>::instance()->getCachedHole(c.added, c.removed, c.addedModels, c.removedModels,
                                                    c.translations);
    return c;
}

HoleParam change(int shape, float size, float bottom, float depth)
{
    HoleParam p;
    p.shape = shape;
    p.size = size;
    p.bottomSize = bottom;
    p.depth = depth;
    p.direction = 3;
    return p;
}

} // namespace

TEST_F(HoleCommandsTest, UpdatesKeepWhatTheChangeLeavesAtMinusOne)
{
    auto model = cube(20.0f);
    auto a = hole(model, {0, 0, 20});
    struct Case {
        const char* name;
        HoleParam change;
        bool changes;
        HoleParam expected;
    };
    const Case cases[] = {
        {"nothing new", change(0, -1, -1, -1), false, change(0, 2, 2, 4)},
        {"shape only", change(2, -1, -1, -1), true, change(2, 2, 2, 4)},
        {"a tenth of a micron", change(0, 2.0001f, -1, -1), true, change(0, 2.0001f, 2, 4)},
        {"bottom size", change(0, -1, 3, -1), true, change(0, 2, 3, 4)},
        {"all three", change(1, 5, 6, 7), true, change(1, 5, 6, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HoleParam before = a->param();
        auto* command = new HoleUpdateCommand({a}, c.change);
        EXPECT_EQ(command->needUpdate(), c.changes);
        commands()->callCommand(command, true);
        EXPECT_TRUE(HoleUpdateCommand::isSame(a->param(), c.expected));
        EXPECT_EQ(a->param().direction, 0); // never changed
        ASSERT_TRUE(commands()->undo());
        EXPECT_TRUE(HoleUpdateCommand::isSame(a->param(), before));
        ASSERT_TRUE(commands()->redo());
        ASSERT_TRUE(commands()->undo());
    }
}

TEST_F(HoleCommandsTest, RemovedAndClearedHolesComeBackInTheirOrder)
{
    auto m1 = cube(20.0f);
    auto m2 = cube(20.0f, {40, 0, 0});
    const HolePtrs on1{hole(m1, {-5, 0, 20}), hole(m1, {0, 0, 20}), hole(m1, {5, 0, 20})};
    const HolePtrs on2{hole(m2, {35, 0, 20}), hole(m2, {45, 0, 20})};
    scene()->addModel(m1);
    scene()->addModel(m2);
    cache()->initCachedHole();
    cache()->setSceneModels({m1, m2});

    commands()->callCommand(new HoleRemoveCommand({on1[1], on2[0], on1[0]}), true);
    EXPECT_EQ(m1->holes(), HolePtrs{on1[2]});
    EXPECT_EQ(m2->holes(), HolePtrs{on2[1]});
    EXPECT_EQ(cached().removed.size(), 3u);
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(m1->holes(), on1);
    EXPECT_EQ(m2->holes(), on2);
    EXPECT_TRUE(cached().removed.empty());

    commands()->callCommand(new ModelHoleClearCommand({m1, m2}), true);
    EXPECT_TRUE(m1->holes().empty() && m2->holes().empty());
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(m1->holes(), on1);
    EXPECT_EQ(m2->holes(), on2);

    // A hole added in this period, and taken back.
    auto extra = std::make_shared<HoleStructure>();
    extra->setParentModel(m1);
    commands()->callCommand(new HoleAddCommand(extra, m1), true);
    EXPECT_EQ(m1->holes().back(), extra);
    EXPECT_EQ(cached().added, HolePtrs{extra});
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(m1->holes(), on1);
    EXPECT_TRUE(cached().added.empty());

    // The net changes of a period, applied through each hole's own model.
    extra->setParentModel(m2);
    commands()->callCommand(new HoleReplaceCommand({extra}, {on1[0]}), true);
    EXPECT_EQ(m2->holes().back(), extra);
    EXPECT_EQ(m1->holes().size(), 2u);
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(m2->holes(), on2);
}

TEST_F(HoleCommandsTest, ReplacingAModelWithHolesAndSupportsIsUndoneInPlace)
{
    auto left = cube(10.0f, {-30, 0, 0});
    auto source = cube(20.0f);
    auto right = cube(10.0f, {30, 0, 0});
    for (const ModelPtr& m : {left, source, right})
        scene()->addModel(m);
    const HolePtrs holes{hole(source, {-4, 0, 20}), hole(source, {4, 0, 20})};
    auto support = std::make_shared<Support>();
    support->setParentModel(source, false);
    source->addSupport(support);
    cache()->initCachedHole();
    cache()->setSceneModels({source});

    auto partA = cube(20.0f);
    auto partB = cube(5.0f);
    partA->addSupport(support);
    commands()->callCommand(new ReplaceHoleModelCommand({partA, partB}, {source}), true);
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{left, right, partA, partB}));
    EXPECT_TRUE(source->holes().empty());
    EXPECT_EQ(support->parentModel(), partA);
    EXPECT_EQ(cached().addedModels, (ModelPtrs{partA, partB}));
    EXPECT_EQ(cached().removed, holes);

    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{left, source, right}));
    EXPECT_EQ(source->holes(), holes);
    EXPECT_EQ(support->parentModel(), source);
    EXPECT_TRUE(cached().addedModels.empty());
    EXPECT_TRUE(cached().removed.empty());
}

TEST_F(HoleCommandsTest, TranslationsAreUndoneToTheExactFormerState)
{
    auto a = cube(10.0f, {1.1f, 2.2f, 0});
    auto b = cube(10.0f);
    hole(a, {1.1f, 2.2f, 10});
    const qvmesh::Matrix4 aBefore = a->fullTransformedMatrix(true);
    const qvmesh::Matrix4 holeBefore = a->holes()[0]->fullTransformedMatrix();
    cache()->addCacheModels({a, b}); // translations are kept for added models

    auto* inert = new ReplaceTranslationCommand({a, b}, {Vector3(5, 5, 0)});
    inert->cacheFlag = true;
    commands()->callCommand(inert, true);
    EXPECT_EQ(a->fullTransformedMatrix(true), aBefore);
    EXPECT_EQ(cached().translations, std::vector<Vector3>(2, Vector3()));
    ASSERT_TRUE(commands()->undo());

    auto* move = new ReplaceTranslationCommand({a, b}, {Vector3(20.3f, -7.7f, 0), Vector3(-30, 0, 0)});
    move->cacheFlag = true;
    commands()->callCommand(move, true);
    EXPECT_EQ(a->translation(), Vector3(20.3f, -7.7f, 0));
    EXPECT_EQ(b->translation(), Vector3(-30, 0, 0));
    EXPECT_EQ(cached().translations, (std::vector<Vector3>{Vector3(20.3f, -7.7f, 0), Vector3(-30, 0, 0)}));
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(commands()->undo());
        const qvmesh::Matrix4 m = a->fullTransformedMatrix(true);
        const qvmesh::Matrix4 h = a->holes()[0]->fullTransformedMatrix();
        EXPECT_EQ(std::memcmp(&m, &aBefore, sizeof m), 0);
        EXPECT_EQ(std::memcmp(&h, &holeBefore, sizeof h), 0);
        EXPECT_EQ(b->translation(), Vector3());
        EXPECT_EQ(cached().translations, std::vector<Vector3>(2, Vector3()));
        ASSERT_TRUE(commands()->redo());
    }
}
