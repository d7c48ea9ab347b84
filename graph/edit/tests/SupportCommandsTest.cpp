// The support commands on real models and supports: lifts, link supports,
// parameter changes, drags' link states, clearing and the session summary,
// each undone and redone exactly.
#include "SupportTestSupport.h"

#include "graph/SupportCommands.h"

using edittest::commands;
using edittest::cube;
using edittest::dataCache;
using edittest::pictureOf;
using edittest::pillar;
using edittest::scene;
using graph::ModelPtrs;
using graph::SupportPtrs;
using qvmesh::Vector3;

namespace {

using SupportCommandsTest = edittest::SupportEditTest;

// Works on a copy of the cached parameters and changes the raise alone, so the other fields stay
// as the cache has them. The cache itself does not change until a test hands the result to
// setPreviousSupportParam.
support::SupportParam withRaise(float raise)
{
    support::SupportParam p = dataCache()->previousSupportParam();
    p.raiseHeight = raise;
    return p;
}

// A raise is the height the model's bottom should stand at. The add command turns it into a lift
// of the model and of the supports already on it, then attaches the new support.
TEST_F(SupportCommandsTest, AddWithRaiseLiftsModelAndOldSupportsOnlyAboveTolerance)
{
    struct Case {
        float raise;
        float expectedLift;
    };
    // The cube stands on z = 0, so a raise of 5 gives a lift of 5 - 0 = 5. A raise of 0.001 lies
    // within the tolerance and counts as no raise, just like 0.
    for (const Case& c : {Case{5.0f, 5.0f}, Case{0.001f, 0.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.raise);
        auto model = cube(10);
        scene()->addModel(model);
        auto old = pillar({{3, 3, 0.5f}, {3, 3, 0}}, model);
        const auto before = pictureOf(ModelPtrs{model});
        // The raise has to be in the cache before the command is built, because the lift is read
        // from the command below before it has run.
        dataCache()->setPreviousSupportParam(withRaise(c.raise));

        // The last argument false leaves the support off the model's list; attaching it is the
        // command's work.
        auto fresh = pillar({{0, 0, 5}, {0, 0, 0}}, model, false);
        auto* command = new graph::SupportAddCommand({fresh}, {model}, true);
        ASSERT_EQ(command->lifts().size(), 1u);
        EXPECT_FLOAT_EQ(command->lifts()[0], c.expectedLift);
        commands()->callCommand(command, true);
        EXPECT_FLOAT_EQ(model->aabb().min.z, c.expectedLift);
        // Point 1 is the foot of the pillar. It was made at z = 0, so its height after the command
        // is exactly the distance the old support was carried.
        EXPECT_FLOAT_EQ(old->transformData().points[1].z, c.expectedLift);
        // Attached after the lift: the new support stays where it was made.
        EXPECT_FLOAT_EQ(fresh->transformData().points[1].z, 0.0f);
        EXPECT_EQ(model->supports(), (SupportPtrs{old, fresh}));
        const auto after = pictureOf(ModelPtrs{model});

        // The second round shows that redo leaves a state from which undo works again. One round
        // would miss a command that spoils its stored state while redoing.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(commands()->undo());
            edittest::expectSame(pictureOf(ModelPtrs{model}), before, "undone");
            ASSERT_TRUE(commands()->redo());
            edittest::expectSame(pictureOf(ModelPtrs{model}), after, "redone");
        }
        // Each case needs a fresh start, so the history, the model and the cached raise all go.
        // The output of the clean-up is captured and dropped; gtest allows one stdout capture at a
        // time, so each must be closed before the next begins.
        testing::internal::CaptureStdout();
        commands()->clearAllCommand();
        scene()->removeModel(model);
        testing::internal::GetCapturedStdout();
        edittest::resetCache();
    }
}

TEST_F(SupportCommandsTest, RemovingAPillarTakesItsLinkAndUndoRestoresPlacesAndParameters)
{
    auto model = cube(20);
    scene()->addModel(model);
    auto first = pillar({{-5, 0, 4}, {-5, 0, 0}}, model);
    auto a = pillar({{0, 0, 4}, {0, 0, 0}}, model);
    auto b = pillar({{5, 0, 4}, {5, 0, 0}}, model);
    // The link spans a and b and is recorded at both ends: its own entries for the pillars are
    // flagged true, the pillars' entries for the link false. Tests that build links by hand must
    // fill in both sides.
    auto link = pillar({{0, 0, 2}, {5, 0, 1}}, model, true, support::SupportStructureType::Link);
    a->addConnection(link, false);
    link->addConnection(a, true);
    link->addConnection(b, true);
    b->addConnection(link, false);
    // Starts the session record once the scene is set up, so the added and removed lists read
    // below are counted from this state.
    dataCache()->initCachedSupport();
    const support::SupportParam saved = withRaise(2.5f);
    dataCache()->setPreviousSupportParam(saved);
    const auto before = pictureOf(ModelPtrs{model});

    auto* command = new graph::SupportRemoveCommand({a});
    // One support is named but two go: the link cannot stay without a. Pillar b stays although it
    // is tied to the same link, so the gathering stops at the link. The list before was first, a,
    // b, link, so undo has to fill places 1 and 3 again.
    EXPECT_EQ(command->supports(), (SupportPtrs{a, link}));
    commands()->callCommand(command, true);
    EXPECT_EQ(model->supports(), (SupportPtrs{first, b}));
    EXPECT_EQ(a->parentModel(), nullptr);
    SupportPtrs added, removed;
    dataCache()->getCachedSupport(added, removed);
    EXPECT_EQ(removed, (SupportPtrs{a, link}));

    // The raise is changed behind the command's back, from 2.5 to 9. Undo must bring back the 2.5
    // that was cached when the command was made, so the command has to hold its own copy of the
    // parameters.
    dataCache()->setPreviousSupportParam(withRaise(9.0f));
    ASSERT_TRUE(commands()->undo());
    edittest::expectSame(pictureOf(ModelPtrs{model}), before, "undone");
    EXPECT_FLOAT_EQ(dataCache()->previousSupportParam().raiseHeight, 2.5f);
    dataCache()->getCachedSupport(added, removed);
    // Undo also takes the two supports out of the session record; otherwise a later session
    // summary would report them as removed although they are back on the model.
    EXPECT_TRUE(removed.empty());
    ASSERT_TRUE(commands()->redo());
    EXPECT_EQ(model->supports(), (SupportPtrs{first, b}));
}

TEST_F(SupportCommandsTest, ParameterChangeRulesAndKeepMarkers)
{
    support::SupportStructureParam base;
    base.tipType = 2;
    base.postSize = 1.0f;
    struct Case {
        const char* what;
        support::SupportStructureParam b; // old
        support::SupportStructureParam a; // new
        bool same, onlyTip, onlySize;
    };
    // Copies base and applies one change, so each row below differs from base in a single field
    // and a wrong flag points straight at that field.
    auto with = [&](auto change) {
        support::SupportStructureParam p = base;
        change(p);
        return p;
    };
    // The three flags do not exclude each other. Switching the tip ball sets both onlyTip and
    // onlySize, while a longer tip sets neither. An old post size of exactly 0 is no plain size
    // change, though 1.0 to 1.5 is. A post difference of 0.0005 counts as the same and still
    // passes as a size change, so isSame is not implied by the other answers.
    const std::vector<Case> cases = {
        {"tip ball switched", base, with([](auto& p) { p.tipType = 1; }), false, true, true},
        {"tip ball size", base, with([](auto& p) { p.tipBallSize += 0.3f; }), false, true, true},
        {"tip length", base, with([](auto& p) { p.tipLen += 0.5f; }), false, false, false},
        {"base height", base, with([](auto& p) { p.baseHeight += 0.5f; }), false, false, false},
        {"contact count", base, with([](auto& p) { p.bottomContectCount = 3; }), false, false, false},
        {"post size", base, with([](auto& p) { p.postSize = 1.5f; }), false, false, true},
        {"old post size exactly 0", with([](auto& p) { p.postSize = 0.0f; }), base, false, false, false},
        {"post by 0.0005", base, with([](auto& p) { p.postSize += 0.0005f; }), true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The new parameters go in first and the old ones second, the reverse of the order in the
        // table. The row with the old post size 0 depends on this order.
        EXPECT_EQ(graph::SupportUpdateCommand::isSame(c.a, c.b), c.same);
        EXPECT_EQ(graph::SupportUpdateCommand::isOnlyChangeAddTip(c.a, c.b), c.onlyTip);
        EXPECT_EQ(graph::SupportUpdateCommand::isOnlyChangeSize(c.a, c.b), c.onlySize);
    }

    auto model = cube(10, Vector3(0, 0, 10));
    scene()->addModel(model);
    // The path runs from the contact at z = 10 through the joint at z = 8 down to the platform.
    // The joint is the point that a change of tip length moves.
    auto s = pillar({{0, 0, 10}, {0, 0, 8}, {0, 0, 0}}, model);
    // A copy, taken before any command touches the support, so it can serve as the reference
    // further down.
    const support::SupportStructureParam own = s->param();

    // Every field at its keep marker: nothing changes, nothing to record.
    support::SupportStructureParam keep;
    keep.tipType = 0;
    keep.postSize = keep.tipSize = keep.tipLen = keep.tipBallSize = -1.0f;
    // The marker differs by field. Here -0.0011 lies just below -0.001, the limit from which a
    // value is taken, so the edge of the rule is tested. Zero is a real value and not a marker, as
    // the post size below shows.
    keep.bottomTipSize = keep.baseSize = keep.baseHeight = -0.0011f;
    keep.bottomContectCount = -1;
    // A local object is enough here, since this command is only questioned and not handed to
    // callCommand.
    graph::SupportUpdateCommand unchanged({s}, keep);
    EXPECT_FALSE(unchanged.needUpdate());
    // The markers must not leak into the result: each is replaced by the support's own value, bit
    // for bit.
    EXPECT_TRUE(edittest::sameBits(unchanged.newParams()[0], own));

    support::SupportStructureParam tiny = keep;
    tiny.postSize = own.postSize + 0.0005f;
    EXPECT_FALSE(graph::SupportUpdateCommand({s}, tiny).needUpdate());

    // A tip length change re-derives the path ends; undo and redo are exact.
    support::SupportStructureParam longer = keep;
    longer.tipLen = own.tipLen + 1.0f;
    longer.postSize = 0.0f; // at least -0.001: taken
    auto* command = new graph::SupportUpdateCommand({s}, longer);
    // The post size 0 was taken as given, while the tip size still carried its marker and so came
    // from the support itself.
    EXPECT_FLOAT_EQ(command->newParams()[0].postSize, 0.0f);
    EXPECT_FLOAT_EQ(command->newParams()[0].tipSize, own.tipSize);
    ASSERT_TRUE(command->needUpdate());
    const auto before = pictureOf(ModelPtrs{model});
    commands()->callCommand(command, true);
    EXPECT_NE(s->data().points[1].z, 8.0f);
    const auto after = pictureOf(ModelPtrs{model});
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(commands()->undo());
        edittest::expectSame(pictureOf(ModelPtrs{model}), before, "undone");
        ASSERT_TRUE(commands()->redo());
        edittest::expectSame(pictureOf(ModelPtrs{model}), after, "redone");
    }
}

TEST_F(SupportCommandsTest, DragStepRestoresEveryLinkEntryForEntry)
{
    auto model = cube(20);
    scene()->addModel(model);
    auto a = pillar({{0, 0, 4}, {0, 0, 0}}, model);
    auto b = pillar({{5, 0, 4}, {5, 0, 0}}, model);
    auto dragged = pillar({{-5, 0, 4}, {-5, 0, 0}}, model);
    auto link = pillar({{-5, 0, 2}, {0, 0, 1}}, model, true, support::SupportStructureType::Link);
    dragged->addConnection(link, false);
    link->addConnection(dragged, true);
    link->addConnection(a, true);
    a->addConnection(link, false);
    a->adAdhering(b, Vector3(1, 2, 3), true);
    dataCache()->initCachedSupport();
    const auto before = pictureOf(ModelPtrs{model});

    // Stands for the dragged pillar at its new place. It starts unattached, and the command puts
    // it on the model in exchange for the old one.
    auto moved = pillar({{-8, 0, 4}, {-8, 0, 0}}, model, false);
    // The link lists of the neighbours are saved before the command runs, because undo puts these
    // lists back as they are given here.
    graph::SupportUpdateData aBefore{a->getAdherings(), a->connections()};
    // The after lists replace the old ones whole and are not merged. Pillar a loses its tie to the
    // link and to b's adhering entry, and ends with one adhering entry for moved and one
    // connection to b.
    graph::SupportUpdateData aAfter{{{false, Vector3(7, 7, 7), moved}}, {{true, b}}};
    graph::SupportUpdateData bBefore{b->getAdherings(), b->connections()};
    graph::SupportUpdateData bAfter{{}, {{false, a}, {true, moved}}};
    // The touched supports and their before and after data go together by position: a with aBefore
    // and aAfter, b with bBefore and bAfter. Changing the order of one list means changing all
    // three.
    auto* command = new graph::SupportAddAndRemoveCommand({moved}, {dragged}, {a, b}, {aBefore, bBefore},
                                                          {aAfter, bAfter});
    // As with a plain removal, the link tied to the dragged pillar goes along without being named.
    EXPECT_EQ(command->removed(), (SupportPtrs{dragged, link}));
    commands()->callCommand(command, true);
    EXPECT_EQ(model->supports(), (SupportPtrs{a, b, moved}));
    // One entry and not two: the adhering entry for b made during set-up has been replaced, not
    // added to.
    ASSERT_EQ(a->getAdherings().size(), 1u);
    EXPECT_EQ(a->getAdherings()[0].other, moved);
    ASSERT_EQ(b->connections().size(), 2u);
    const auto after = pictureOf(ModelPtrs{model});

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(commands()->undo());
        edittest::expectSame(pictureOf(ModelPtrs{model}), before, "undone");
        ASSERT_TRUE(commands()->redo());
        edittest::expectSame(pictureOf(ModelPtrs{model}), after, "redone");
    }
}

TEST_F(SupportCommandsTest, ClearingTwoModelsAndAnUnattachedSupport)
{
    auto left = cube(10, Vector3(-15, 0, 0));
    auto right = cube(10, Vector3(15, 0, 0));
    scene()->addModel(left);
    scene()->addModel(right);
    auto l1 = pillar({{-15, 0, 2}, {-15, 0, 0}}, left);
    auto l2 = pillar({{-13, 0, 2}, {-13, 0, 0}}, left);
    auto r1 = pillar({{15, 0, 2}, {15, 0, 0}}, right);
    auto column = pillar({{0, 30, 5}, {0, 30, 0}}, nullptr);
    // No model holds this column, so it has to be entered in the cache by hand to be found by the
    // clear command.
    dataCache()->addUnattachedSupport(column);
    dataCache()->initCachedSupport();
    const support::SupportParam saved = withRaise(1.5f);
    dataCache()->setPreviousSupportParam(saved);
    const auto before = pictureOf(ModelPtrs{left, right});

    // The command is given the two models, yet it also empties the list of unattached supports.
    // Undo therefore has to restore three lists.
    commands()->callCommand(new graph::ModelSupportClearCommand({left, right}), true);
    EXPECT_TRUE(left->supports().empty());
    EXPECT_TRUE(right->supports().empty());
    EXPECT_TRUE(dataCache()->unattachedSupports().empty());
    const auto after = pictureOf(ModelPtrs{left, right});

    dataCache()->setPreviousSupportParam(withRaise(7.0f));
    ASSERT_TRUE(commands()->undo());
    edittest::expectSame(pictureOf(ModelPtrs{left, right}), before, "undone");
    EXPECT_FLOAT_EQ(dataCache()->previousSupportParam().raiseHeight, 1.5f);
    ASSERT_TRUE(commands()->redo());
    edittest::expectSame(pictureOf(ModelPtrs{left, right}), after, "redone");
}

TEST_F(SupportCommandsTest, UnattachedSupportsComeBackInTheirOrder)
{
    auto a = pillar({{0, 30, 5}, {0, 30, 0}}, nullptr);
    auto b = pillar({{5, 30, 5}, {5, 30, 0}}, nullptr);
    auto c = pillar({{10, 30, 5}, {10, 30, 0}}, nullptr);
    for (const auto& s : {a, b})
        commands()->callCommand(new graph::UnattachedSupportAddCommand(s), true);
    commands()->callCommand(new graph::UnattachedSupportAddCommand(c), true);
    EXPECT_EQ(dataCache()->unattachedSupports(), (SupportPtrs{a, b, c}));
    // The supports are named in the reverse of their order in the list, and b stays between them.
    // Undo must go by their old places 0 and 2; going by the order of the call would give c before
    // a.
    commands()->callCommand(new graph::UnattachedSupportRemoveCommand({c, a}), true);
    EXPECT_EQ(dataCache()->unattachedSupports(), (SupportPtrs{b}));
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(dataCache()->unattachedSupports(), (SupportPtrs{a, b, c}));
    // This undoes the adding of c alone, since each support was added by a command of its own.
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(dataCache()->unattachedSupports(), (SupportPtrs{a, b}));
}

// The summary of a session that only lifted the model is undone and redone
// on the model stack, the supports staying where they are.
TEST_F(SupportCommandsTest, SessionSummaryOfALiftOnly)
{
    auto model = cube(10);
    scene()->addModel(model);
    auto old = pillar({{3, 3, 0.5f}, {3, 3, 0}}, model);
    dataCache()->initCachedSupport();
    const auto before = pictureOf(ModelPtrs{model});
    // The model is moved directly, without a command, so nothing is on the undo stack yet. The
    // summary has to find the move by comparing the model with the start of the session.
    model->translate(Vector3(0, 0, 5), false);
    const auto lifted = pictureOf(ModelPtrs{model});
    // The session's render mode is left before the summary is called, so the step lands on the
    // model stack.
    scene()->setRenderMode(graph::RenderMode{0}, true);
    // Nothing was added or removed, but there is still something to record: the bottom is at 5 and
    // was at 0 when the session began, which gives a lift of 5.
    auto* summary = new graph::SupportReplaceCommand({}, {});
    ASSERT_EQ(summary->lifts().size(), 1u);
    EXPECT_FLOAT_EQ(summary->lifts()[0], 5.0f);
    ASSERT_TRUE(commands()->callCommand(summary, true));
    dataCache()->clearCachedSupport();
    // The model is already raised when the summary is called. Recording must not move it again, or
    // its bottom would stand at 10.
    edittest::expectSame(pictureOf(ModelPtrs{model}), lifted, "recorded");
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(commands()->undo());
        EXPECT_FLOAT_EQ(model->aabb().min.z, 0.0f);
        EXPECT_FLOAT_EQ(old->transformData().points[1].z, 0.0f);
        edittest::expectSame(pictureOf(ModelPtrs{model}), before, "undone");
        ASSERT_TRUE(commands()->redo());
        edittest::expectSame(pictureOf(ModelPtrs{model}), lifted, "redone");
    }
}

// A session that added one support and removed another, summed up; the
// models are matched by themselves, not by their place in the scene.
TEST_F(SupportCommandsTest, SessionSummaryMovesItsOwnModelsAfterReordering)
{
    auto first = cube(10, Vector3(-15, 0, 0));
    auto second = cube(10, Vector3(15, 0, 0));
    scene()->addModel(first);
    scene()->addModel(second);
    auto a = pillar({{15, 0, 2}, {15, 0, 0}}, second);
    auto b = pillar({{17, 0, 2}, {17, 0, 0}}, second);
    dataCache()->initCachedSupport();
    const auto before = pictureOf(ModelPtrs{first, second});

    // The session: the second model lifted by 2, a removed, c added.
    dataCache()->setPreviousSupportParam(withRaise(2.0f));
    auto c = pillar({{15, 3, 2}, {15, 3, 0}}, second, false);
    // Raise 2 over a bottom at 0 lifts the second model and its supports a and b by 2; c joins
    // after the lift. The first model is not named and stays down.
    commands()->callCommand(new graph::SupportAddCommand({c}, {second}, true), true);
    commands()->callCommand(new graph::SupportRemoveCommand({a}), true);
    scene()->setRenderMode(graph::RenderMode{0}, true);
    testing::internal::CaptureStdout();
    // The single steps of the session are dropped, so that the summary stands for all of them and
    // one undo leads back to the start.
    commands()->clearAllCommand();
    testing::internal::GetCapturedStdout();
    SupportPtrs added, removed;
    // The lists must be read before clearCachedSupport ends the record. They hold c as added and a
    // as removed, which leaves b and c on the model.
    dataCache()->getCachedSupport(added, removed);
    ASSERT_TRUE(commands()->callCommand(new graph::SupportReplaceCommand(added, removed), true));
    dataCache()->clearCachedSupport();
    const auto after = pictureOf(ModelPtrs{first, second});
    EXPECT_EQ(second->supports(), (SupportPtrs{b, c}));

    // The top level reordered: the first model out and back at the end.
    scene()->removeModel(first);
    scene()->addModel(first);
    // Undo gives back the session's start, the supports the lift moved
    // included: they are not left hanging above their lowered model.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(commands()->undo());
        EXPECT_FLOAT_EQ(second->aabb().min.z, 0.0f);
        EXPECT_EQ(a->parentModel(), second);
        edittest::expectSame(pictureOf(ModelPtrs{first, second}), before, "undone");
        ASSERT_TRUE(commands()->redo());
        edittest::expectSame(pictureOf(ModelPtrs{first, second}), after, "redone");
    }
}

} // namespace
