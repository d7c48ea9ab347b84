/*
 * Checks the scene's bookkeeping through its accessors, without reading back pixels: levels and
 * their models, bounding boxes, pending redraws, the limits of the frame and the numbering of file
 * names. The fixture constructs a Scene of its own for each test, keeps what the constructor
 * printed, and then initializes it with a frame of 120 by 68 by 150, from which the limits in the
 * tests follow. Small cubes with known corners stand in as models, so expected boxes can be worked
 * out by hand. Picks go through a singleton shared by the whole program, and the scene's own
 * singleton is examined in a child process.
 */
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "graph/BaseFrame.h"
#include "graph/Camera.h"
#include "graph/Frustum.h"
#include "graph/Light.h"
#include "graph/MeshModel.h"
#include "graph/PickContainer.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "testsupport/QGLTestFixture.h"

using graph::ModelPtr;
using graph::Scene;
using qvmesh::AABB;
using qvmesh::Vector3;

namespace {

// Builds a cube centred in x and y that stands on z 0: size 2 spans -1 to 1 sideways and 0 to 2 in
// height. The twelve triangles are wound counter-clockwise seen from outside, so their normals
// point outwards; keep that order when editing the indices.
std::shared_ptr<graph::MeshModel> cube(const std::string& name = "part", float size = 2)
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    const float s = size / 2;
    mesh->vertices() = {{-s, -s, 0}, {s, -s, 0}, {s, s, 0}, {-s, s, 0},
                        {-s, -s, size}, {s, -s, size}, {s, s, size}, {-s, s, size}};
    mesh->indices() = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                       1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    mesh->name() = name;
    // Normals and bounding box are derived from the vertices and indices, so both calls come after
    // those are filled and before the model is made.
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return std::make_shared<graph::MeshModel>(mesh);
}

class SceneTest : public lumitest::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // The capture surrounds the constructor alone, so text printed by initialize does not end
        // up in constructionOutput.
        testing::internal::CaptureStdout();
        scene = std::make_unique<Scene>();
        constructionOutput = testing::internal::GetCapturedStdout();
        scene->initialize(Vector3(120, 68, 150), {});
    }
    void TearDown() override
    {
        // The scene is destroyed while the GL test base is still set up, since releasing it may
        // need the context.
        scene.reset();
        GLTest::TearDown();
    }

    std::unique_ptr<Scene> scene;
    std::string constructionOutput;
};

} // namespace

TEST_F(SceneTest, NewSceneHasOnePlatformLevelAndViewport)
{
    EXPECT_EQ(constructionOutput, "Scene, viewport(0, 0, 800, 600)\n");
    ASSERT_EQ(scene->scaffolds().size(), 1u);
    EXPECT_EQ(scene->scaffolds()[0].height, 0.0f);
    EXPECT_EQ(scene->scaffolds()[0].plate, nullptr);
    EXPECT_TRUE(scene->scaffolds()[0].columns.empty());
    EXPECT_TRUE(scene->getModel(false).empty());
    EXPECT_EQ(scene->renderMode(), 0);
    EXPECT_TRUE(scene->perModeStackFlag());
    EXPECT_FALSE(scene->isDirty());
    ASSERT_NE(scene->camera(), nullptr);
    ASSERT_NE(scene->frustum(), nullptr);
    EXPECT_FLOAT_EQ(scene->frustum()->farPlane(), 1600);
    // The right edge of the frustum is the aspect ratio of the viewport, 800 / 600, or about 1.33.
    EXPECT_FLOAT_EQ(scene->frustum()->right(), 800.0f / 600.0f);
    EXPECT_EQ(scene->camera()->getPosition(), Vector3(0, -800, 0));
    ASSERT_NE(scene->light(), nullptr);
    EXPECT_FLOAT_EQ(scene->light()->ambient.r, 0.5f);

    testing::internal::CaptureStdout();
    // A height of 0 is raised to 1, which keeps width divided by height defined. The corrected
    // value has to appear in the printed line, in getViewport and in GL's own viewport.
    scene->setViewPort(0, 0, 640, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Scene, viewport(0, 0, 640, 1)\n");
    int vp[4];
    scene->getViewport(vp);
    EXPECT_EQ(vp[3], 1);
    GLint gl[4];
    glGetIntegerv(GL_VIEWPORT, gl);
    EXPECT_EQ(gl[2], 640);
    EXPECT_EQ(gl[3], 1);
    scene->setViewPort(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
}

TEST_F(SceneTest, ModelsJoinAndLeaveTheScene)
{
    auto a = cube(), b = cube(), c = cube();
    // Both switches are set before any model exists, so the checks below show that a model takes
    // over the scene's settings as it joins. Outline appears on the model as display mode 2.
    scene->showOutline(true);
    scene->showSteep(true);
    scene->addModel(a);
    scene->addModel(b);
    EXPECT_EQ(a->scene(), scene.get());
    EXPECT_EQ(a->displayMode(), 2);
    EXPECT_TRUE(a->isShowSteep());
    // The steep limit is 45 degrees, kept as its sine: 45 * 0.017453292 is 0.7854 radians, whose
    // sine is about 0.7071.
    EXPECT_FLOAT_EQ(a->steepSinValue(), std::sin(45.0f * 0.017453292f));
    EXPECT_TRUE(scene->isDirty());
    // Insert at a former place.
    scene->addModel(scene->scaffolds().back(), c, 1);
    EXPECT_EQ(scene->getModel(true), (graph::ModelPtrs{a, c, b}));
    // A position past the end is accepted rather than refused: the count goes from 3 to 4.
    scene->addModel(scene->scaffolds().back(), cube(), 99);
    EXPECT_EQ(scene->getModel(true).size(), 4u);

    auto* pick = graph::Singleton<graph::PickContainer>::instance();
    // The model is made both picked and hovered first, so its removal has to clear two separate
    // references in the pick container.
    pick->addModel(c);
    pick->setHoverObject(c);
    scene->removeModel(c);
    EXPECT_EQ(c->scene(), nullptr);
    EXPECT_EQ(c->displayMode(), 0);
    EXPECT_FALSE(c->isShowSteep());
    EXPECT_TRUE(pick->getModel().empty());
    EXPECT_EQ(pick->hoverObject(), nullptr);
    EXPECT_EQ(scene->getModel(true)[1], b);
    scene->removeModel(c); // absent: nothing

    // A model edit in the scene asks for a redraw of the models and marks it unsaved.
    scene->setDirty(false);
    EXPECT_FALSE(a->isDirty());
    scene->resetUpdateType();
    a->aabb(); // as each drawn frame does: the box is no longer stale
    a->translate(Vector3(1, 0, 0), false);
    EXPECT_EQ(scene->updateType(), 1);
    EXPECT_TRUE(scene->isDirty());

    scene->clearModel();
    EXPECT_TRUE(scene->getModel(true).empty());
    EXPECT_EQ(a->scene(), nullptr);
}

TEST_F(SceneTest, LevelOperations)
{
    graph::ScaffoldInfo raised;
    raised.height = 12;
    auto m = cube();
    raised.models.push_back(m);
    // Index -1 puts the level on top. The model was in the info before the call, yet it still has
    // to receive the level's height as its base height.
    scene->addScaffold(raised, -1);
    ASSERT_EQ(scene->scaffolds().size(), 2u);
    EXPECT_EQ(m->baseHeight(), 12.0f);
    EXPECT_EQ(scene->topScaffoldHeight(), 12.0f);
    const AABB box = scene->getBoundingBox(true, true, false);
    // The model's own box runs from z 0 to 2; the base height of 12 moves it to 12 to 14.
    EXPECT_FLOAT_EQ(box.min.z, 12);
    EXPECT_FLOAT_EQ(box.max.z, 14);
    auto ground = cube();
    scene->addModel(scene->scaffolds()[0], ground);
    ground->translate(Vector3(50, 0, 0), false);
    const AABB all = scene->getBoundingBox(true, false, false);
    EXPECT_FLOAT_EQ(all.min.z, 0);
    // Half the cube's width, 1, plus the shift of 50 gives 51.
    EXPECT_FLOAT_EQ(all.max.x, 51);
    EXPECT_EQ(scene->getModel(false).size(), 2u);

    // A level inserted below the top.
    graph::ScaffoldInfo middle;
    middle.height = 5;
    scene->addScaffold(middle, 1);
    EXPECT_EQ(scene->scaffolds()[1].height, 5.0f);
    // Removal hands back the level it took out, and index 1 is the raised level again for the
    // reset below.
    EXPECT_EQ(scene->removeScaffold(1).height, 5.0f);

    // Reset gives every member its level's link and height.
    std::vector<graph::ScaffoldInfo> levels = scene->scaffolds();
    levels[1].height = 20;
    scene->resetScaffold(levels);
    EXPECT_EQ(m->baseHeight(), 20.0f);
    scene->mergeScaffold(scene->scaffolds());
    EXPECT_EQ(scene->getModel(true).size(), 3u); // m twice and ground: no duplicate check

    scene->clearScaffolds();
    EXPECT_TRUE(scene->scaffolds().empty());
    EXPECT_TRUE(scene->getModel(false).empty());
    // With no level left, adding a model first creates a platform level at height 0 to hold it.
    scene->addModel(cube());
    ASSERT_EQ(scene->scaffolds().size(), 1u);
    EXPECT_EQ(scene->scaffolds()[0].height, 0.0f);

    struct Case {
        int index;
        size_t left;
    };
    // Index 0 removes the single level and leaves none. Indices outside the list change nothing;
    // -1 does not mean the last level here, unlike in addScaffold.
    for (const Case& c : {Case{0, 0}, Case{-1, 1}, Case{7, 1}}) {
        Scene fresh;
        fresh.removeScaffold(c.index);
        EXPECT_EQ(fresh.scaffolds().size(), c.left) << c.index;
        if (c.left) {
            EXPECT_TRUE(fresh.scaffolds()[0].models.empty());
        }
    }
}

TEST_F(SceneTest, RenderModeAndPendingUpdate)
{
    // The types are bits, and the call returns the part of the request it accepted. In mode 0 a
    // request for 3 (1 + 2) comes back as 1. In mode 2 the same request comes back as 3, although
    // 9 is pending by then, so the result is not the accumulated value.
    EXPECT_EQ(scene->needRerender(graph::UpdateType{3}), 1);
    scene->setRenderMode(graph::RenderMode{2}, false);
    // 9 is 1 + 8: bit 1 is also what a model edit asks for, and bit 8 what a pick change in the
    // frame asks for.
    EXPECT_EQ(scene->updateType(), 9);
    EXPECT_FALSE(scene->perModeStackFlag());
    EXPECT_EQ(scene->needRerender(graph::UpdateType{3}), 3);
    scene->setRenderMode(graph::RenderMode{1}, true);
    EXPECT_FALSE(scene->baseFrame()->isBoundaryCheckEnabled());
    scene->resetUpdateType();
    scene->setRenderMode(graph::RenderMode{1}, false); // same mode: nothing
    EXPECT_EQ(scene->updateType(), 0);
    EXPECT_TRUE(scene->perModeStackFlag());
    scene->setRenderMode(graph::RenderMode{0}, true);
    EXPECT_TRUE(scene->baseFrame()->isBoundaryCheckEnabled());
    scene->setHighlightType(2);
    EXPECT_EQ(scene->highlightType(), 2);

    // The frame's pick change asks for its own redraw.
    scene->resetUpdateType();
    graph::BaseFrame::FramePicked part;
    // At height 50 the ray meets the frame, which is 150 high; the last one, at 900, passes above
    // it. The pending type is reset before the first two picks, so the value read afterwards comes
    // from the pick itself.
    scene->baseFrame()->pointPick(part, qvmesh::Ray(Vector3(0, -500, 50), Vector3(0, 1, 0)));
    EXPECT_EQ(scene->updateType(), 8);
    // The same part again asks for nothing; a miss clears it with a redraw.
    scene->resetUpdateType();
    scene->baseFrame()->pointPick(part, qvmesh::Ray(Vector3(0, -500, 50), Vector3(0, 1, 0)));
    EXPECT_EQ(scene->updateType(), 0);
    EXPECT_FALSE(scene->baseFrame()->pointPick(part, qvmesh::Ray(Vector3(0, -500, 900), Vector3(0, 1, 0))));
    EXPECT_EQ(part, graph::BaseFrame::PICKED_NONE);
    EXPECT_EQ(scene->updateType(), 8);
}

TEST_F(SceneTest, FrameChecks)
{
    // Half of the 120 by 68 base given to initialize, as the frame is centred on the origin.
    const float hx = 60, hy = 34;
    struct Case {
        AABB box;
        bool in;
    };
    const Case cases[] = {
        {AABB(Vector3(-hx - 0.002f, -hy, 0), Vector3(hx, hy, 150)), true},
        {AABB(Vector3(-hx, -hy, -0.004f), Vector3(hx, hy + 0.002f, 10)), true},
        {AABB(Vector3(-hx, -hy, -0.006f), Vector3(hx, hy, 10)), false},
        {AABB(Vector3(-hx - 0.003f, 0, 0), Vector3(0, 1, 1)), false},
        {AABB(Vector3(0, 0, 0), Vector3(1, 1, 150.006f)), false},
    };
    // The cases bracket the slack at the borders: sideways 0.002 passes and 0.003 fails, below the
    // platform 0.004 passes and 0.006 fails, and 0.006 above the top fails.
    for (const Case& c : cases)
        EXPECT_EQ(scene->isAABBInFrame(c.box), c.in) << c.box.min.x << " " << c.box.min.z;
    EXPECT_TRUE(scene->isPointInFrame(qvmesh::Vector2(60.002f, -34.002f)));
    EXPECT_FALSE(scene->isPointInFrame(qvmesh::Vector2(60.003f, 0)));

    auto a = cube();
    auto low = cube();
    // Lowered by 1, the cube reaches z -1, far beyond the slack, and one such model is enough to
    // fail the whole list. An empty list passes both checks.
    low->translate(Vector3(0, 0, -1), false);
    EXPECT_TRUE(scene->isModelOnPlatform({a}));
    EXPECT_FALSE(scene->isModelOnPlatform({a, low}));
    EXPECT_TRUE(scene->isModelOnPlatform({}));
    EXPECT_FALSE(scene->isModelInFrame({low}));
    EXPECT_TRUE(scene->isModelInFrame({a}));
    EXPECT_TRUE(scene->isModelInFrame({}));
}

TEST_F(SceneTest, FileNameNumbering)
{
    struct Step {
        std::string name;
        int sequence;
        int expected;
        const char* finalName;
    };
    // The rows build on each other, so their order matters. Sequence -1 asks for the next number:
    // "part" gets 0, then 1; an explicit 5 is taken as given and the following -1 yields 6. An
    // empty name becomes "unnamed" and its given numbers are ignored, so 3 and 9 turn into 0 and
    // 1. "other" counts separately.
    const Step steps[] = {
        {"part", -1, 0, "part"}, {"part", -1, 1, "part"}, {"part", 5, 5, "part"},
        {"part", -1, 6, "part"}, {"", 3, 0, "unnamed"},   {"", 9, 1, "unnamed"},
        {"other", 2, 2, "other"},
    };
    for (const Step& s : steps) {
        // The mesh starts out as "x", so the expected final name can come from setModelFileInfo
        // alone.
        auto m = cube("x");
        scene->setModelFileInfo(m, s.name, s.sequence);
        EXPECT_EQ(m->sequence(), s.expected) << s.name << " " << s.sequence;
        EXPECT_EQ(m->pureName(), s.finalName);
    }
    auto numbered = cube("part");
    scene->setModelFileInfo(numbered, "part", -1);
    // 6 was the last number given to "part", so this model gets 7, shown in brackets. After
    // clearing, counting restarts at 0, and a 0 is left out of the name.
    EXPECT_EQ(numbered->name(), "part(7)");
    scene->clearFileNameChecker();
    scene->setModelFileInfo(numbered, "part", -1);
    EXPECT_EQ(numbered->name(), "part");
}

TEST_F(SceneTest, NumberingFromTwoThreadsLosesNothing)
{
    const int perThread = 500;
    std::vector<std::shared_ptr<graph::MeshModel>> models;
    // The models are built before the second thread starts, so the numbering is what runs
    // concurrently. The threads use separate index ranges, 0 to 499 and 500 to 999, and the vector
    // itself is not changed.
    for (int i = 0; i < 2 * perThread; ++i)
        models.push_back(cube("same"));
    auto number = [&](int from) {
        for (int i = from; i < from + perThread; ++i)
            scene->setModelFileInfo(models[i], "same", -1);
    };
    std::thread other(number, perThread);
    number(0);
    // Joining first guarantees that the other thread's numbers are complete before they are read.
    other.join();
    std::set<int> seen;
    for (const auto& m : models)
        seen.insert(m->sequence());
    // The set drops duplicates, so 1000 distinct numbers with 0 as the lowest and 999 as the
    // highest mean that every number was given exactly once, without gaps.
    EXPECT_EQ(seen.size(), models.size());
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 2 * perThread - 1);
}

TEST_F(SceneTest, TheOneSceneIsMadeOnFirstUse)
{
    // Other cases of the program may have made the one scene already: its
    // first use is seen in a child process that runs this case alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // EXPECT_EXIT matches the child's stderr, so the captured stdout text is passed on through
    // fprintf with the results as 0 or 1. The pattern escapes the brackets and the bar, which are
    // regular expression operators.
    EXPECT_EXIT(
        {
            testing::internal::CaptureStdout();
            Scene* first = graph::Singleton<Scene>::instance();
            const std::string out = testing::internal::GetCapturedStdout();
            const bool same = first && first == graph::Singleton<Scene>::instance() &&
                              first == graph::Singleton<Scene>::existing();
            std::fprintf(stderr, "%s|same=%d|camera=%d\n", out.c_str(), int(same),
                         int(first && first->camera() != nullptr)); // made with no camera
            std::exit(0);
        },
        testing::ExitedWithCode(0), "Scene, viewport\\(0, 0, 800, 600\\)\n\\|same=1\\|camera=0\n");
}
