// Raised-plate editing through the edit manager: levels, plates, columns,
// their refusals and messages, and undo and redo exact to the parameters.
#include "EditFixture.h"

#include <random>
#include <string>
#include <vector>

#include "graph/BaseFrame.h"
#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"

using namespace edittest;
using namespace graph;

namespace {

using EditScaffoldTest = EditManagerTest;

// Drives the edit manager's raised-plate calls against the scene and checks the return code, the
// printed refusal and the resulting levels. Plate parameters built here go into the calls, and
// refused calls run inside a stdout capture so their text can be compared. Undo and redo are
// judged by a byte snapshot of the levels. The last test strings many edits together and walks the
// whole history back and forth, so an edit that changes the levels without recording it shows up
// there.
ScaffoldPlaneParam plateParam(float top, float thickness)
{
    ScaffoldPlaneParam p;
    p.height = top;
    p.thickness = thickness;
    return p;
}

// Runs the call with stdout captured and gives back what it printed, while the call's own return
// value leaves through result. The capture is closed before returning, which matters because
// googletest allows only one stdout capture at a time.
template <class Call>
std::string printed(Call&& call, int& result)
{
    testing::internal::CaptureStdout();
    result = call();
    return testing::internal::GetCapturedStdout();
}

qvmesh::Vector2 windowOf(const qvmesh::Vector3& p)
{
    const qvmesh::Vector3 w = scene()->sceneToViewport(p);
    return qvmesh::Vector2(w.x, w.y);
}

// Everything undo must restore: per level its height, plate with its
// parameters, columns with their parameters and placement, and models.
std::string state()
{
    // The text is raw memory, so two states are equal only bit for bit, without tolerance. Objects
    // enter by address: an undo that put back an equal copy instead of the same plate, column or
    // model would not match.
    std::string s;
    auto bytes = [&s](const void* p, size_t n) { s.append(static_cast<const char*>(p), n); };
    for (const ScaffoldInfo& l : scene()->scaffolds()) {
        bytes(&l.height, sizeof l.height);
        // The address is written even when it is null, so a level that lost its plate differs from
        // one that has it.
        const void* plate = l.plate.get();
        bytes(&plate, sizeof plate);
        if (l.plate) {
            const ScaffoldPlaneParam p = l.plate->planeParam();
            bytes(&p, sizeof p);
        }
        for (const auto& c : l.columns) {
            const void* id = c.get();
            bytes(&id, sizeof id);
            const ScaffoldSupportParam p = c->supportParam();
            bytes(&p, sizeof p);
            const qvmesh::Matrix4 m = c->fullTransformedMatrix(true);
            bytes(&m, sizeof m);
        }
        // Models are recorded by address alone; a change inside a model does not show here.
        for (const auto& m : l.models) {
            const void* id = m.get();
            bytes(&id, sizeof id);
        }
        s += '|';
    }
    return s;
}

TEST_F(EditScaffoldTest, AddingALevelStacksItOnTheTopLevel)
{
    ASSERT_EQ(m_edit.addScaffoldPlane(plateParam(10.0f, 0.5f)), 0);
    ASSERT_EQ(scene()->scaffolds().size(), 2u);
    const ScaffoldInfo& top = scene()->scaffolds().back();
    // The new height is the old top plus the given height plus the thickness: 0 + 10 + 0.5 = 10.5.
    // The plate itself then keeps height 0, because the level carries the offset.
    EXPECT_FLOAT_EQ(top.height, 10.5f);
    ASSERT_NE(top.plate, nullptr);
    EXPECT_EQ(top.plate->planeParam().height, 0.0f);
    EXPECT_EQ(top.plate->planeParam().thickness, 0.5f);
    EXPECT_EQ(top.plate->width(), 120.0f);
    EXPECT_EQ(top.plate->depth(), 68.0f);
    EXPECT_TRUE(top.columns.empty() && top.models.empty());
    EXPECT_NEAR(top.plate->aabb().max.z, 0.0f, 1e-6f); // lifted by the level to 10.5
    ASSERT_EQ(m_edit.addScaffold(plateParam(5.0f, 1.0f)), 0);
    EXPECT_FLOAT_EQ(scene()->topScaffoldHeight(), 16.5f);
    ASSERT_TRUE(m_edit.undo());
    EXPECT_FLOAT_EQ(scene()->topScaffoldHeight(), 10.5f);

    scene()->clearScaffolds();
    int code = 0;
    EXPECT_EQ(printed([&] { return m_edit.addScaffoldPlane(plateParam(10, 0.5f)); }, code),
              "addScaffoldPlane; no need to add plane\n");
    EXPECT_EQ(code, -1);
}

TEST_F(EditScaffoldTest, OnlyTheTopLevelIsRemoved)
{
    int code = 0;
    // Emptied first, so that canUndo below speaks only of the removal that follows, which succeeds
    // without recording a step.
    commands()->clearAllCommand();
    EXPECT_EQ(m_edit.removeScaffold(0), 0); // only the empty platform
    EXPECT_FALSE(m_edit.canUndo());
    m_edit.addScaffoldPlane(plateParam(10, 0.5f));
    m_edit.addScaffoldPlane(plateParam(10, 0.5f));
    const std::string three = state();
    EXPECT_EQ(printed([&] { return m_edit.removeScaffold(1); }, code), "unsupport removeScaffold index (1)\n");
    EXPECT_EQ(code, -1);
    EXPECT_EQ(state(), three);
    // The top index 2, but also 0 and the out-of-range 7 and -1, take off the top level. The undo
    // at the end of each pass brings back three levels, so the next index starts from the same
    // scene.
    for (int index : {2, 0, 7, -1}) {
        SCOPED_TRACE(index);
        ASSERT_EQ(m_edit.removeScaffold(index), 0);
        EXPECT_EQ(scene()->scaffolds().size(), 2u);
        ASSERT_TRUE(m_edit.undo());
        EXPECT_EQ(state(), three);
    }
}

TEST_F(EditScaffoldTest, DuplicatingCopiesTheTopLevelAboveThePreviewPlate)
{
    // With just the platform in the scene the copy is refused; further down the same call succeeds
    // once a preview plate is set.
    int code = 0;
    EXPECT_EQ(printed([&] { return m_edit.duplicateScaffold(0); }, code),
              "duplicateScaffold: nothing to duplicate\n");
    EXPECT_EQ(code, -1);

    m_edit.addScaffoldPlane(plateParam(10, 0.5f));
    auto model = cube(10.0f);
    scene()->addModel(model);
    auto column = std::make_shared<ScaffoldSupport>();
    column->setSupportParam(ScaffoldSupportParam());
    scene()->addScaffoldSupport(column);
    auto preview = std::make_shared<ScaffoldPlane>(120.0f, 68.0f);
    preview->setPlaneParam(plateParam(10.0f, 0.5f));
    scene()->setPreviewScaffoldPlane(preview);

    ASSERT_EQ(m_edit.duplicateScaffold(0), 0);
    ASSERT_EQ(scene()->scaffolds().size(), 3u);
    const ScaffoldInfo& source = scene()->scaffolds()[1];
    const ScaffoldInfo& copy = scene()->scaffolds()[2];
    // The copy sits the preview plate's height above its source, 10.5 + 10 = 20.5. The preview's
    // thickness is not added, unlike in addScaffoldPlane, which would give 21.
    EXPECT_FLOAT_EQ(copy.height, 20.5f);
    ASSERT_NE(copy.plate, nullptr);
    EXPECT_NE(copy.plate, source.plate);
    ASSERT_EQ(copy.models.size(), 1u);
    EXPECT_NE(copy.models[0], model);
    EXPECT_EQ(copy.models[0]->baseHeight(), 20.5f);
    ASSERT_EQ(copy.columns.size(), 1u);
    EXPECT_NE(copy.columns[0], column);
    EXPECT_EQ(copy.columns[0]->layers()[0].mesh, column->layers()[0].mesh);

    // The platform has no plate: the copy gets one from the preview plate.
    ASSERT_EQ(m_edit.duplicateScaffold(-5), 0); // the top level again
    // Two undos take off both copies and the removal takes off the level at 10.5, which leaves the
    // bare platform as the source.
    ASSERT_EQ(m_edit.undo(), true);
    ASSERT_EQ(m_edit.undo(), true);
    ASSERT_EQ(m_edit.removeScaffold(0), 0);
    ASSERT_EQ(m_edit.duplicateScaffold(0), 0);
    const ScaffoldInfo& fromPlatform = scene()->scaffolds().back();
    ASSERT_NE(fromPlatform.plate, nullptr);
    EXPECT_EQ(fromPlatform.plate->planeParam().height, 0.0f);
    EXPECT_FLOAT_EQ(fromPlatform.height, 10.0f);
    scene()->setPreviewScaffoldPlane(nullptr);
}

TEST_F(EditScaffoldTest, PlateChangesAreUndoneToTheEarlierParameters)
{
    int code = 0;
    EXPECT_EQ(printed([&] { return m_edit.updateScaffoldPlane(plateParam(0, 1)); }, code),
              "no plane in top scaffold\n");
    EXPECT_EQ(code, -1);
    EXPECT_EQ(printed([&] { return m_edit.removeScaffoldPlane(); }, code),
              "removeScaffoldPlane: no plane in top scaffold\n");
    EXPECT_EQ(code, -1);

    m_edit.addScaffoldPlane(plateParam(10, 0.5f));
    const auto plate = scene()->scaffoldPlane();
    ScaffoldPlaneParam changed = plateParam(0.0f, 2.0f);
    changed.type = 1;
    ASSERT_EQ(m_edit.updateScaffoldPlane(changed), 0);
    EXPECT_EQ(plate->planeParam().thickness, 2.0f);
    // The plate hangs below its own zero: the box runs from z = 0 down to -thickness, here -2.
    EXPECT_NEAR(plate->aabb().min.z, -2.0f, 1e-6f); // no mesh: the box from the parameters
    ASSERT_TRUE(m_edit.undo());
    EXPECT_EQ(plate->planeParam().thickness, 0.5f);
    EXPECT_EQ(plate->planeParam().type, 0);
    EXPECT_NEAR(plate->aabb().min.z, -0.5f, 1e-6f);
    ASSERT_TRUE(m_edit.redo());
    EXPECT_EQ(plate->planeParam().thickness, 2.0f);
    // The parameters change inside the same plate object; undo and redo do not swap it for
    // another.
    EXPECT_EQ(scene()->scaffoldPlane(), plate);

    ASSERT_EQ(m_edit.removeScaffoldPlane(), 0);
    EXPECT_EQ(scene()->scaffoldPlane(), nullptr);
    ASSERT_TRUE(m_edit.undo());
    EXPECT_EQ(scene()->scaffoldPlane(), plate);
}

TEST_F(EditScaffoldTest, ColumnsArePlacedInsideTheFrameAndPickedToBeRemoved)
{
    scene()->setView(1); // from the top
    const ScaffoldSupportParam param;
    const qvmesh::Vector2 centre = windowOf({0, 0, 0});
    // A preview column follows the pointer and records nothing.
    commands()->clearAllCommand();
    EXPECT_EQ(m_edit.addScaffoldSupport(int(centre.x), int(centre.y), param, true), 0);
    ASSERT_NE(scene()->previewScaffoldSupport(), nullptr);
    EXPECT_TRUE(scene()->previewScaffoldSupport()->isVisible());
    EXPECT_FALSE(m_edit.canUndo());
    EXPECT_TRUE(scene()->scaffordSupports().empty());

    // 0.005 mm beyond the frame edge still places; 0.02 mm only hides the preview.
    const int px = int(centre.x) + 40, py = int(centre.y);
    const qvmesh::Vector3 p = scene()->getPointOnXYPlane(qvmesh::Vector2(float(px), float(py)), 0.0f, false).point;
    // The frame is centred on the origin, so a width of 2 * (p.x - 0.02) puts its edge 0.02 mm
    // short of the point. The call still returns 0; only the empty column list and the hidden
    // preview tell that nothing was placed.
    scene()->baseFrame()->setFrameSize(qvmesh::Vector3(2 * (p.x - 0.02f), 68, 150));
    EXPECT_EQ(m_edit.addScaffoldSupport(px, py, param, false), 0);
    EXPECT_TRUE(scene()->scaffordSupports().empty());
    EXPECT_FALSE(scene()->previewScaffoldSupport()->isVisible());
    scene()->baseFrame()->setFrameSize(qvmesh::Vector3(2 * (p.x - 0.005f), 68, 150));
    EXPECT_EQ(m_edit.addScaffoldSupport(px, py, param, false), 0);
    ASSERT_EQ(scene()->scaffordSupports().size(), 1u);
    const auto placed = scene()->scaffordSupports()[0];
    EXPECT_NEAR(placed->position().x, p.x, 1e-4f);
    EXPECT_EQ(placed->position().z, 0.0f);
    scene()->baseFrame()->setFrameSize(qvmesh::Vector3(120, 68, 150));
    scene()->setPreviewScaffoldSupport(nullptr);

    // The column stands 40 pixels right of the centre, so this point 40 pixels left misses it and
    // the answer is -1.
    EXPECT_EQ(m_edit.removeScaffoldSupport(int(centre.x) - 40, int(centre.y)), -1);
    const qvmesh::Vector2 onIt = windowOf(placed->position() + qvmesh::Vector3(0, 0, 10));
    ASSERT_EQ(m_edit.removeScaffoldSupport(int(onIt.x), int(onIt.y)), 0);
    EXPECT_TRUE(scene()->scaffordSupports().empty());
    ASSERT_TRUE(m_edit.undo());
    EXPECT_EQ(scene()->scaffordSupports()[0], placed);

    commands()->clearAllCommand();
    ASSERT_EQ(m_edit.clearScaffoldSupport(), 0);
    EXPECT_TRUE(scene()->scaffordSupports().empty());
    ASSERT_TRUE(m_edit.undo());
    EXPECT_EQ(scene()->scaffordSupports().size(), 1u);
    ASSERT_TRUE(m_edit.redo());
    commands()->clearAllCommand();
    EXPECT_EQ(m_edit.clearScaffoldSupport(), 0); // nothing to clear: nothing recorded
    EXPECT_FALSE(m_edit.canUndo());
}

TEST_F(EditScaffoldTest, ARandomSequenceOfPlateEditsIsUndoneAndRedoneExactly)
{
    std::mt19937 random(48);
    scene()->setView(1);
    auto preview = std::make_shared<ScaffoldPlane>(120.0f, 68.0f);
    preview->setPlaneParam(plateParam(8.0f, 0.5f));
    scene()->setPreviewScaffoldPlane(preview);
    // The state after every recorded step, the first before any.
    std::vector<std::string> states{state()};
    testing::internal::CaptureStdout();
    for (int step = 0; step < 80; ++step) {
        // Depth before the step; afterwards it has grown by one if the step was recorded, or not
        // at all if it was refused or had nothing to do.
        const size_t depth = commands()->commandStack()->undoCount();
        const int kind = int(random() % 7);
        const float f = float(random() % 40);
        ScaffoldSupportParam column;
        column.height = 5.0f + f / 4;
        column.padDiameter = 3.0f + f / 10;
        // Return codes are ignored, since refusals belong to the sequence: changing or removing a
        // plate with only the platform left records nothing.
        switch (kind) {
        case 0: m_edit.addScaffoldPlane(plateParam(f / 2, 0.5f + f / 40)); break;
        case 1: m_edit.removeScaffold(0); break;
        case 2: m_edit.updateScaffoldPlane(plateParam(0.0f, 0.25f + f / 20)); break;
        case 3: m_edit.addScaffoldSupport(60 + int(f) * 3, 100 + int(f), column, false); break;
        case 4: m_edit.clearScaffoldSupport(); break;
        case 5: m_edit.removeScaffoldPlane(); break;
        default: m_edit.duplicateScaffold(0); break;
        }
        const size_t now = commands()->commandStack()->undoCount();
        ASSERT_LE(now, depth + 1);
        if (now == depth + 1)
            states.push_back(state());
        else
            EXPECT_EQ(state(), states.back()) << "a step recorded nothing but changed the scene";
    }
    testing::internal::GetCapturedStdout();
    // More than 20 states means at least 20 recorded steps, so the walk below cannot pass on an
    // almost empty history.
    ASSERT_GT(states.size(), 20u);
    // The test i-- > 0 lowers i before the body runs: with 4 states the body sees 2, 1 and 0, the
    // state each undo must reach.
    for (size_t i = states.size() - 1; i-- > 0;) {
        ASSERT_TRUE(m_edit.undo());
        ASSERT_EQ(state(), states[i]) << "undo to step " << i;
    }
    EXPECT_FALSE(m_edit.canUndo());
    for (size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(m_edit.redo());
        ASSERT_EQ(state(), states[i]) << "redo to step " << i;
    }
    scene()->setPreviewScaffoldPlane(nullptr);
}

} // namespace
