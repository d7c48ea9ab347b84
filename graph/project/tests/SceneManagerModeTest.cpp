// The render-mode switch through a scene manager from the factory: what a
// return to model editing records on stack 0, and what leaving and entering
// the editing modes clear.
#include "SceneManagerTestSupport.h"

#include "graph/HoleCommands.h"
#include "graph/HoleStructure.h"
#include "graph/MoveCommands.h"
#include "graph/ReplaceModelCommand.h"
#include "graph/SupportCommands.h"

using edittest::cache;
using edittest::commands;
using edittest::picks;
using edittest::scene;
using graph::RenderMode;
using graph::ScaffoldInfo;
using qvmesh::Vector3;

namespace {

class SceneManagerModeTest : public edittest::SceneManagerFixture {};

} // namespace

TEST_F(SceneManagerModeTest, TheSameModeAgainOnlyHidesThePickedFacet)
{
    scene()->showPickedFacet(true);
    scene()->resetUpdateType();
    EXPECT_FALSE(m_scenes->setRenderMode(RenderMode{0}, true));
    EXPECT_FALSE(scene()->isPickedFacetShown());
    EXPECT_EQ(stack(0)->undoCount(), 0u);
    // A real change asks for a redraw.
    EXPECT_TRUE(m_scenes->setRenderMode(RenderMode{1}, true));
    EXPECT_EQ(m_scenes->getRenderMode(), 1);
}

TEST_F(SceneManagerModeTest, SupportEditingFoldsIntoOneCommandOnlyWhenSomethingChanged)
{
    const auto model = addPicked(10, Vector3(0, 0, 5));
    edittest::pillar(model, Vector3(0, 0, 5));
    testing::internal::CaptureStdout();

    // Nothing changed: nothing recorded.
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{2}, true));
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{0}, true));
    EXPECT_EQ(stack(0)->undoCount(), 0u);

    // Raised by 0.002 while editing supports: one command, which undo takes back.
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{2}, true));
    const float before = model->aabb().min.z;
    model->translate(Vector3(0, 0, 0.002f), true);
    // A support edit of the mode, dropped with its stack on leaving.
    commands()->callCommand(new graph::MoveCommand({model}, Vector3()), true);
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{0}, true));
    EXPECT_EQ(stack(2)->undoCount(), 0u);
    ASSERT_EQ(stack(0)->undoCount(), 1u);
    EXPECT_NE(topCommand<graph::SupportReplaceCommand>(), nullptr);
    EXPECT_NEAR(model->aabb().min.z, before + 0.002f, 1e-5);
    ASSERT_TRUE(commands()->undo());
    EXPECT_NEAR(model->aabb().min.z, before, 1e-5);
    testing::internal::GetCapturedStdout();
}

TEST_F(SceneManagerModeTest, LeavingSupportEditingForHoleEditingDropsThePhase)
{
    const auto model = addPicked(10, Vector3(0, 0, 5));
    const auto support = edittest::pillar(model, Vector3(0, 0, 5));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(m_edit->translatePickedModel(1, 0, 0));
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{2}, true));
    scene()->setPreviewSupport(std::make_shared<graph::Support>(*support));
    commands()->callCommand(new graph::MoveCommand({model}, Vector3(0, 0, 1)), true);
    ASSERT_EQ(stack(2)->undoCount(), 1u);

    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{3}, true));
    EXPECT_EQ(stack(2)->undoCount(), 0u);
    EXPECT_EQ(stack(0)->undoCount(), 1u);
    EXPECT_EQ(scene()->getPreviewSupport(), nullptr);
    EXPECT_EQ(scene()->clipHeight(), graph::FLOAT_MIN);

    // Back to model editing from hole editing with nothing done: nothing more.
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{0}, true));
    EXPECT_EQ(stack(0)->undoCount(), 1u);
    testing::internal::GetCapturedStdout();
}

TEST_F(SceneManagerModeTest, ModelsSplitDuringHoleEditingArePushedWithoutRunning)
{
    const auto whole = addPicked(10);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{3}, true));
    // What a hole split leaves: the part in the scene in place of the model.
    const auto part = edittest::cube(8);
    scene()->removeModel(whole);
    scene()->addModel(part);
    cache()->removeCacheModel(whole);
    cache()->addCacheModel(part);
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{0}, true));
    ASSERT_EQ(stack(0)->undoCount(), 1u);
    EXPECT_NE(topCommand<graph::ReplaceModelCommand>(), nullptr);
    // Not run again: the part stands alone.
    EXPECT_EQ(scene()->getModel(true), (graph::ModelPtrs{part}));
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(scene()->getModel(true), (graph::ModelPtrs{whole}));
    testing::internal::GetCapturedStdout();
}

TEST_F(SceneManagerModeTest, EnteringRaisedPlateEditingClearsSelectionAndHover)
{
    const auto model = addPicked(10);
    picks()->setHoverObject(model);
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{4}, true));
    EXPECT_TRUE(picks()->getModel().empty());
    EXPECT_EQ(picks()->hoverObject(), nullptr);
    // Unchanged levels: nothing recorded on the way back.
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{0}, true));
    EXPECT_EQ(stack(0)->undoCount(), 0u);
}

TEST_F(SceneManagerModeTest, ScaffoldLevelsCompareByHeightAndMembers)
{
    const auto m1 = edittest::cube(5);
    const auto m2 = edittest::cube(5);
    ScaffoldInfo base;
    base.models = {m1, m2};
    ScaffoldInfo raised;
    raised.height = 10;
    const std::vector<ScaffoldInfo> levels = {base, raised};

    auto with = [&](auto change) {
        std::vector<ScaffoldInfo> b = levels;
        change(b);
        return graph::SceneManagerImpl::isScaffoldChanged(levels, b);
    };
    EXPECT_FALSE(graph::SceneManagerImpl::isScaffoldChanged({}, {}));
    EXPECT_FALSE(with([](auto&) {}));
    EXPECT_FALSE(with([](auto& b) { b[1].height += 0.0009f; }));
    EXPECT_FALSE(with([&](auto& b) { b[0].models = {m2, m1}; })); // order aside
    EXPECT_TRUE(with([](auto& b) { b[1].height += 0.002f; }));
    EXPECT_TRUE(with([](auto& b) { b.pop_back(); }));
    EXPECT_TRUE(with([&](auto& b) { b[0].models = {m1}; }));
    EXPECT_TRUE(with([&](auto& b) { b[0].models = {m1, edittest::cube(5)}; }));
    EXPECT_TRUE(with([](auto& b) { b[1].columns.push_back(nullptr); }));
}

TEST_F(SceneManagerModeTest, HoleEditingRecordsTheTranslationOnlyWhenAPartMoved)
{
    const struct {
        Vector3 translation;
        size_t commands; // replace-model and hole commands, and a translation one
    } cases[] = {{Vector3(0.0005f, 0, 0), 2u}, {Vector3(0, 0, 0.001f), 3u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.translation.z);
        testing::internal::CaptureStdout();
        commands()->clearAllCommand();
        scene()->clearModel();
        picks()->clearModel();
        const auto whole = addPicked(10);
        ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{3}, true));
        // What a split leaves: a part in place of the model, with a new hole.
        const auto part = edittest::cube(8);
        scene()->removeModel(whole);
        scene()->addModel(part);
        cache()->removeCacheModel(whole);
        cache()->addCacheModel(part);
        auto hole = std::make_shared<graph::HoleStructure>();
        hole->setParentModel(part);
        part->addHole(hole);
        cache()->addCachedHole(hole);
        cache()->setCachedTranslation({part}, {c.translation});
        ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{0}, true));
        EXPECT_EQ(stack(0)->undoCount(), c.commands);
        if (c.commands == 3u)
            EXPECT_NE(topCommand<graph::ReplaceTranslationCommand>(), nullptr);
        else
            EXPECT_NE(topCommand<graph::HoleReplaceCommand>(), nullptr);
        testing::internal::GetCapturedStdout();
    }
}
