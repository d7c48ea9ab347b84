// Drain holes through the edit manager: placing by direction rule, removal
// behind other objects, the picked holes' parameters, hole splitting with
// the stand-in boolean kit, the install and layout of the parts undone bit
// for bit, and hollowing.
#include "EditFixture.h"

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "graph/DataCache.h"
#include "graph/HoleStructure.h"
#include "graph/PublicFunc.h"
#include "qvmesh/MeshBoolean.h"
#include "qvmesh/Simple3DObject.h"
#include "support/SupportParam.h"

using namespace edittest;
using namespace graph;
using qvmesh::Vector3;

namespace {

// Puts the scene into hole editing, mode 3, for every test. Hole cache, picked holes and preview
// belong to process-wide objects, so they are cleared on both sides of a test to keep one from
// leaking into the next.
class EditHoleTest : public EditManagerTest {
protected:
    void SetUp() override
    {
        EditManagerTest::SetUp();
        // The mode is set on the scene itself, so the cache preparation in
        // SceneManagerImpl::enterRenderMode does not run. A test that needs a prepared cache calls
        // initCachedHole itself.
        scene()->setRenderMode(RenderMode{3}, true);
        Singleton<DataCache>::instance()->clearCachedHole();
        picks()->clearHole();
    }
    void TearDown() override
    {
        picks()->clearHole();
        scene()->setPreviewHole(nullptr);
        Singleton<DataCache>::instance()->clearCachedHole();
        EditManagerTest::TearDown();
    }
};

// Gives the window position under the current view. The tests cut it to whole pixels, so a hole
// can land slightly beside the point asked for.
qvmesh::Vector2 windowOf(const Vector3& p)
{
    const Vector3 w = scene()->sceneToViewport(p);
    return qvmesh::Vector2(w.x, w.y);
}

// One large triangle through centre with the given unit normal.
std::shared_ptr<MeshModel> facet(const Vector3& n, const Vector3& centre)
{
    // Builds a direction u at right angles to n. The z axis serves as the helper unless n is
    // nearly parallel to it, where the cross product would shrink to almost nothing; from 0.9 on,
    // the x axis is used.
    Vector3 u = std::fabs(n.z) < 0.9f ? Vector3(0, 0, 1).cross(n) : Vector3(1, 0, 0).cross(n);
    u.normalise();
    const Vector3 v = n.cross(u);
    auto mesh = std::make_shared<qvmesh::Mesh>();
    // The corners run so that their winding agrees with n, since u x v = n. The centre lies well
    // inside the triangle, so a pick there hits it even after rounding to a pixel.
    mesh->vertices() = {centre + u * 30.0f, centre + v * 30.0f - u * 20.0f, centre - v * 30.0f - u * 20.0f};
    mesh->indices() = {0, 1, 2};
    mesh->normals() = {n};
    mesh->updateBoundingBox();
    return std::make_shared<MeshModel>(mesh);
}

// Top and bottom size are equal, which makes a straight hole. Directions as the tests use them: 0
// surface normal, 1 vertical, 2 horizontal, 3 along x, 4 along y.
HoleParam holeParam(int direction, float size = 2.0f, float depth = 4.0f)
{
    HoleParam p;
    p.size = size;
    p.bottomSize = size;
    p.depth = depth;
    p.direction = direction;
    return p;
}

// Attaches a hole directly, past the edit manager, so no command is recorded and undo does not
// take it away. Both links are set: the hole knows its model and the model lists the hole.
HolePtr drill(const ModelPtr& model, const Vector3& at, const Vector3& normal, const HoleParam& p)
{
    auto hole = std::make_shared<HoleStructure>(at, normal, p);
    hole->setParentModel(model);
    model->addHole(hole);
    return hole;
}

// Applies the full matrix, unlike a sum over the bare mesh, because some models here carry their
// scale in the matrix. The result is positive for a closed mesh wound outwards.
double volumeOf(const ModelPtr& m)
{
    const auto mesh = PublicFunc::modelToMeshModel(m);
    const qvmesh::Matrix4 full = m->fullTransformedMatrix(false);
    double v = 0.0;
    const auto& p = mesh->getModelMesh()->vertices();
    const auto& idx = mesh->getModelMesh()->indices();
    // Must come before the reference point is taken from the first vertex.
    if (p.empty())
        return 0.0;
    // Relative to a point of the mesh, in double: far from the origin the
    // terms would otherwise cancel away the small volumes.
    const Vector3 o = full * p[0];
    auto at = [&](uint32_t i) {
        const Vector3 q = full * p[i];
        return std::array<double, 3>{double(q.x) - o.x, double(q.y) - o.y, double(q.z) - o.z};
    };
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const auto a = at(idx[i]), b = at(idx[i + 1]), c = at(idx[i + 2]);
        // One sixth of a . (b x c), the signed volume of the tetrahedron between the reference
        // point and the triangle.
        v += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
              + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6.0;
    }
    return v;
}

// Collects the reported percentages. The static function matches the callback type and finds its
// object through the user pointer.
struct Progress {
    std::vector<int> reports;
    static void record(int percent, void* user) { static_cast<Progress*>(user)->reports.push_back(percent); }
};

// A hole is refused when the surface normal has no part along the wanted axis. Otherwise the axis
// takes its sign from the normal: vertical on (0.3, 0, -0.95) drills along (0, 0, -1), and
// horizontal on (0.6, 0.6, 0.53) drops z and normalises to (0.707, 0.707, 0).
TEST_F(EditHoleTest, TheDirectionRuleDecidesTheDrillingAxis)
{
    struct Case {
        const char* name;
        Vector3 normal;
        int direction;
        bool added;
        Vector3 drilled;
    };
    const float s = 1.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {"vertical on a wall", {0, -1, 0}, 1, false, {}},
        {"vertical on a slope", Vector3(0.3f, 0, -0.95f).normalised(), 1, true, {0, 0, -1}},
        {"horizontal on a roof", {0, 0, 1}, 2, false, {}},
        {"horizontal on a slope", Vector3(0.6f, 0.6f, 0.53f).normalised(), 2, true, {s, s, 0}},
        {"along x on a wall facing y", {0, -1, 0}, 3, false, {}},
        {"along y on a wall facing y", {0, -1, 0}, 4, true, {0, -1, 0}},
        {"the surface normal", Vector3(0.3f, 0, -0.95f).normalised(), 0, true, Vector3(0.3f, 0, -0.95f).normalised()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Facets of earlier cases pass through the same point and could be hit instead.
        scene()->clearModel();
        // Turns the facet towards the camera, or the pick would miss it: view 1 for normals
        // pointing up, view 2 for those pointing down and the front view 3 for walls.
        scene()->setView(c.normal.z > 0.3f ? 1 : c.normal.z < -0.3f ? 2 : 3);
        auto model = facet(c.normal, {0, 0, 20});
        scene()->addModel(model);
        const qvmesh::Vector2 at = windowOf({0, 0, 20});
        // A preview first: a refused hole leaves none.
        EXPECT_EQ(m_edit.addHole(int(at.x), int(at.y), holeParam(c.direction), true), 0);
        EXPECT_EQ(bool(scene()->previewHole()), c.added);
        // A refused hole also returns 0; only the model's hole list shows whether one was added.
        // The call removes the preview in both cases.
        EXPECT_EQ(m_edit.addHole(int(at.x), int(at.y), holeParam(c.direction), false), 0);
        EXPECT_EQ(scene()->previewHole(), nullptr);
        ASSERT_EQ(model->holes().size(), size_t(c.added));
        if (c.added) {
            const Vector3 d = model->holes()[0]->normal();
            EXPECT_NEAR(d.x, c.drilled.x, 1e-3f);
            EXPECT_NEAR(d.y, c.drilled.y, 1e-3f);
            EXPECT_NEAR(d.z, c.drilled.z, 1e-3f);
            EXPECT_EQ(model->holes()[0]->parentModel(), model);
            // Only the distance along the normal is checked, because rounding to a pixel may shift
            // the hole within the facet.
            EXPECT_NEAR((model->holes()[0]->position() - Vector3(0, 0, 20)).dot(c.normal), 0.0f, 1e-3f);
            ASSERT_TRUE(m_edit.undo());
            EXPECT_TRUE(model->holes().empty());
        }
    }
}

TEST_F(EditHoleTest, OutsideHoleEditingOnlyAPreviewIsTakenAway)
{
    auto model = cube(20.0f);
    scene()->addModel(model);
    scene()->setView(1);
    const qvmesh::Vector2 at = windowOf({0, 0, 20});
    ASSERT_EQ(m_edit.addHole(int(at.x), int(at.y), holeParam(0), true), 0);
    ASSERT_NE(scene()->previewHole(), nullptr);
    scene()->setRenderMode(RenderMode{0}, true);
    // The first call in model editing returns 0 because it had a preview to take away; the same
    // call repeated finds none and returns -1.
    EXPECT_EQ(m_edit.addHole(int(at.x), int(at.y), holeParam(0), true), 0); // the preview goes
    EXPECT_EQ(scene()->previewHole(), nullptr);
    EXPECT_EQ(m_edit.addHole(int(at.x), int(at.y), holeParam(0), true), -1);
    EXPECT_EQ(m_edit.removeHole(int(at.x), int(at.y)), -1);
    EXPECT_EQ(m_edit.removePickedHoles(), -1);
    EXPECT_TRUE(model->holes().empty());
    // Hole editing over empty space: nothing to drill into.
    scene()->setRenderMode(RenderMode{3}, true);
    EXPECT_EQ(m_edit.addHole(2, 2, holeParam(0), false), -1);
}

// The front cube spans y from -10 to 10 and hides the hole on the back cube's face at y = 20.
// Removal returns 0 in both halves of the test, so the hole list is what shows the difference.
TEST_F(EditHoleTest, AHoleBehindAnotherModelIsNotRemoved)
{
    scene()->setView(3); // from the front
    auto front = cube(20.0f);
    auto back = cube(20.0f, {0, 30, 0});
    scene()->addModel(front);
    scene()->addModel(back);
    auto hole = drill(back, {0, 20, 10}, {0, -1, 0}, holeParam(0, 4.0f));
    const qvmesh::Vector2 at = windowOf({0, 20, 10});
    EXPECT_EQ(m_edit.removeHole(int(at.x), int(at.y)), 0);
    EXPECT_EQ(back->holes(), HolePtrs{hole});

    scene()->removeModel(front);
    // Picked on purpose: removing the hole must also drop it from the selection, which would
    // otherwise keep a hole that no model lists.
    picks()->addHole(hole);
    EXPECT_EQ(m_edit.removeHole(int(at.x), int(at.y)), 0);
    EXPECT_TRUE(back->holes().empty());
    EXPECT_TRUE(picks()->holes().empty());
    ASSERT_TRUE(m_edit.undo());
    EXPECT_EQ(back->holes(), HolePtrs{hole});
}

// A value the picked holes share is reported, a differing one comes back as -1, and -1 passed in
// means leave as it is. Changes to several holes form one undo step.
TEST_F(EditHoleTest, PickedHolesReportSharedValuesAndChangeAsOneStep)
{
    auto model = cube(20.0f);
    scene()->addModel(model);
    auto a = drill(model, {-5, 0, 20}, {0, 0, 1}, holeParam(0, 2.0f));
    // The sizes differ by 0.0005, which still counts as equal; the first hole's 2.0 is reported.
    auto b = drill(model, {5, 0, 20}, {0, 0, 1}, holeParam(0, 2.0005f));
    HoleParam out;
    EXPECT_EQ(m_edit.getPickedHoleParam(out), -1);
    EXPECT_FALSE(m_edit.hasHolePicked());
    // In this mode the second hole joins the first in the selection. The single mode is restored
    // afterwards for the calls that follow.
    picks()->setPickMode(PICK_ADD);
    picks()->addHole(a);
    picks()->addHole(b);
    picks()->setPickMode(PICK_SINGLE);
    EXPECT_TRUE(m_edit.hasHolePicked());
    ASSERT_EQ(m_edit.getPickedHoleParam(out), 0);
    EXPECT_EQ(out.size, 2.0f);
    HoleParam bigger = b->param();
    bigger.size = 3.0f;
    b->setParam(bigger);
    ASSERT_EQ(m_edit.getPickedHoleParam(out), 0);
    EXPECT_EQ(out.size, -1.0f);
    EXPECT_EQ(out.depth, 4.0f);

    commands()->clearAllCommand();
    // With -1 for every dimension there is nothing to change: the call returns -1 and must not
    // leave an empty step in the undo list.
    EXPECT_EQ(m_edit.updatePickedHole(HoleParam{0, -1.0f, -1.0f, -1.0f, 0}), -1);
    EXPECT_FALSE(m_edit.canUndo());
    // Only the depth is given, so both holes become 6 deep while b keeps its own size of 3.
    ASSERT_EQ(m_edit.updatePickedHole(HoleParam{0, -1.0f, -1.0f, 6.0f, 0}), 0);
    EXPECT_EQ(a->param().depth, 6.0f);
    EXPECT_EQ(b->param().size, 3.0f);
    ASSERT_TRUE(m_edit.undo());
    EXPECT_EQ(a->param().depth, 4.0f);

    picks()->addModel(model);
    EXPECT_EQ(m_edit.getPickedModelHoleCount(), 2);
    ASSERT_EQ(m_edit.removePickedHoles(), 0);
    EXPECT_TRUE(model->holes().empty());
    ASSERT_TRUE(m_edit.undo());
    // Undo restores the same hole objects in their old order, not copies.
    EXPECT_EQ(model->holes(), (HolePtrs{a, b}));

    // Cleared without recording: the undo list stays as it was.
    commands()->clearAllCommand();
    auto plain = cube(10.0f, {40, 0, 0});
    EXPECT_EQ(m_edit.removeModelHoles({plain}, false), -1);
    EXPECT_EQ(m_edit.removeModelHoles({}, true), -1);
    // One model with holes is enough for success; the plain one beside it is passed over. On its
    // own, or with an empty list, the call returns -1.
    ASSERT_EQ(m_edit.removeModelHoles({model, plain}, false), 0);
    EXPECT_TRUE(model->holes().empty());
    EXPECT_FALSE(m_edit.canUndo());
    drill(model, {0, 0, 20}, {0, 0, 1}, holeParam(0));
    ASSERT_EQ(m_edit.removeModelHoles({model}, true), 0);
    EXPECT_TRUE(m_edit.canUndo());
}

// Adds the boolean module to hole editing. If it cannot be initialised, the fatal assertion in
// SetUp keeps the test body from running.
class EditHoleSplitTest : public EditHoleTest {
protected:
    void SetUp() override
    {
        EditHoleTest::SetUp();
        ASSERT_TRUE(m_edit.initialize(IVMODULE_PATH));
    }
    void TearDown() override
    {
        // The module is released while the scene and its cache are still set up; the base class
        // clears those afterwards.
        m_edit.uninitialize();
        EditHoleTest::TearDown();
    }
};

// A 32-sided prism of radius 2 and height 10.
const double kPrism = 0.5 * 32 * 4.0 * std::sin(2.0 * M_PI / 32) * 10.0;

// The prism's volume is about 124.9, a little under the 125.7 of a true cylinder, so the cube
// keeps about 7875.1. The plug is the sharper check: 0.5 percent is 0.6 there but 39 for the cube.
TEST_F(EditHoleSplitTest, ABlindHoleLeavesTheCubeMinusThePrismAndAPlug)
{
    auto model = cube(20.0f);
    scene()->addModel(model);
    drill(model, {0, 0, 20}, {0, 0, 1}, holeParam(0, 4.0f, 10.0f));
    Progress progress;
    ModelPtrsList out;
    ASSERT_EQ(m_edit.splitModelHoles({model}, out, true, &Progress::record, &progress), 0);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 2u);
    EXPECT_NEAR(volumeOf(out[0][0]), 8000.0 - kPrism, 0.005 * (8000.0 - kPrism));
    EXPECT_NEAR(volumeOf(out[0][1]), kPrism, 0.005 * kPrism);
    // The holed part takes over the source's name and sequence number. The plug is named after the
    // holed part's full name and goes to extruder 1.
    EXPECT_EQ(out[0][0]->pureName(), "cube");
    EXPECT_EQ(out[0][0]->sequence(), model->sequence());
    EXPECT_EQ(out[0][1]->pureName(), "hole_" + out[0][0]->name());
    EXPECT_EQ(out[0][1]->extruder(), 1);
    EXPECT_EQ(progress.reports, (std::vector<int>{5, 65, 95}));
}

// The hole axes are about 2.06 apart and the radii add up to 4, so the prisms overlap. The removed
// volume must lie between one prism and two, and the single plug must match it, so the overlap is
// not counted twice.
TEST_F(EditHoleSplitTest, OverlappingHolesMakeOnePlugAndModelsWithoutHolesStayAlone)
{
    auto model = cube(20.0f);
    scene()->addModel(model);
    drill(model, {-1, 0, 20}, {0, 0, 1}, holeParam(0, 4.0f, 10.0f));
    drill(model, {1, 0.5f, 20}, {0, 0, 1}, holeParam(0, 4.0f, 7.0f));
    ModelPtrsList out;
    ASSERT_EQ(m_edit.splitModelHoles({model}, out, true, nullptr, nullptr), 0);
    ASSERT_EQ(out[0].size(), 2u); // the holed cube and one plug piece
    const double removed = 8000.0 - volumeOf(out[0][0]);
    EXPECT_GT(removed, kPrism);
    EXPECT_LT(removed, 2 * kPrism);
    EXPECT_NEAR(volumeOf(out[0][1]), removed, 0.005 * removed);

    // A model without holes comes back as the same object, alone in its own list, so the results
    // stay lined up with the input.
    ModelPtrs plain{cube(10.0f), cube(10.0f, {20, 0, 0}), cube(10.0f, {-20, 0, 0})};
    ASSERT_EQ(m_edit.splitModelHoles(plain, out, true, nullptr, nullptr), 0);
    ASSERT_EQ(out.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(out[i], ModelPtrs{plain[i]});
    // Empty input succeeds and must also clear the results left in out by the call before.
    ASSERT_EQ(m_edit.splitModelHoles({}, out, true, nullptr, nullptr), 0);
    EXPECT_TRUE(out.empty());
}

// The hole is 10 wide and 10 deep on a cube of edge 2, so the subtraction leaves nothing. The call
// returns 3, and the failed model keeps its place in the result as an empty list.
TEST_F(EditHoleSplitTest, AHoleThatTakesTheWholeModelFailsWithoutTakingANumber)
{
    auto model = cube(2.0f);
    scene()->addModel(model);
    // Wider and deeper than the model: nothing of it is left.
    drill(model, {0, 0, 2}, {0, 0, 1}, holeParam(1, 10.0f, 10.0f));
    ModelPtrsList out;
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_edit.splitModelHoles({model}, out, true, nullptr, nullptr), 3);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0].empty());
    // The next model named like it takes the next number, as if no split had run.
    auto next = cube(2.0f);
    scene()->setModelFileInfo(model, "cube", -1);
    const int taken = model->sequence();
    scene()->setModelFileInfo(next, "cube", -1);
    EXPECT_EQ(next->sequence(), taken + 1);
}

// Follows the parts through install and layout, which are two commands on the undo stack. Models,
// matrices, holes, the support's parent and the cached translations must all go back and forth
// together.
TEST_F(EditHoleSplitTest, PartsAreInstalledLaidOutAndUndoneBitForBit)
{
    auto neighbour = cube(20.0f, {-40, 0, 0});
    auto model = cube(20.0f);
    scene()->addModel(neighbour);
    scene()->addModel(model);
    auto support = std::make_shared<Support>();
    support->setParentModel(model, false);
    model->addSupport(support);
    // Prepares the cache by hand, since the fixture sets the mode on the scene directly. The
    // scene's models are recorded before the split, while the source is still among them.
    Singleton<DataCache>::instance()->initCachedHole();
    Singleton<DataCache>::instance()->setSceneModels(scene()->getModel(true));
    const HolePtrs holes{drill(model, {-4, 0, 20}, {0, 0, 1}, holeParam(0, 3.0f, 8.0f)),
                         drill(model, {4, 0, 20}, {0, 0, 1}, holeParam(0, 3.0f, 8.0f))};
    ModelPtrsList out;
    ASSERT_EQ(m_edit.splitModelHoles({model}, out, true, nullptr, nullptr), 0);
    ASSERT_EQ(out[0].size(), 3u); // the holed cube and two plugs
    // The holed part lists the same support object as the source. The support's parent is checked
    // only after the install below, and undo has to give it back to the source.
    EXPECT_EQ(out[0][0]->supports(), SupportPtrs{support});

    auto snapshot = [] {
        std::vector<std::pair<ModelPtr, qvmesh::Matrix4>> s;
        for (const ModelPtr& m : scene()->getModel(true))
            s.emplace_back(m, m->fullTransformedMatrix(true));
        return s;
    };
    auto same = [](const auto& a, const auto& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].first != b[i].first || std::memcmp(&a[i].second, &b[i].second, sizeof(qvmesh::Matrix4)) != 0)
                return false;
        return true;
    };
    // Reads the layout through getCachedHole, which fills all five lists; only the translations
    // are of interest here.
    auto translations = [] {
        HolePtrs added, removed;
        ModelPtrs addedModels, removedModels;
        std::vector<Vector3> t;
        Singleton<DataCache>::instance()->getCachedHole(added, removed, addedModels, removedModels, t);
        return t;
    };
    const auto before = snapshot();
    m_edit.replaceSplitedHoleModels({model}, out);
    const auto after = snapshot();
    // The neighbour, the holed cube and two plugs; the neighbour stays first.
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0].first, neighbour);
    EXPECT_EQ(support->parentModel(), out[0][0]);
    // The plugs moved clear of the others; the translations are in the cache.
    const auto laidOut = translations();
    // One translation for each part, the holed cube's included, in the order of the parts.
    ASSERT_EQ(laidOut.size(), 3u);
    EXPECT_GT(laidOut[1].length() + laidOut[2].length(), 1.0f);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(m_edit.undo()); // the layout
        ASSERT_TRUE(m_edit.undo()); // the replacement
        EXPECT_TRUE(same(snapshot(), before));
        EXPECT_EQ(model->holes(), holes);
        EXPECT_EQ(support->parentModel(), model);
        // Undoing must empty the cached layout too; translations left there would no longer belong
        // to any installed part.
        EXPECT_TRUE(translations().empty());
        ASSERT_TRUE(m_edit.redo());
        ASSERT_TRUE(m_edit.redo());
        EXPECT_TRUE(same(snapshot(), after));
        EXPECT_EQ(translations(), laidOut);
    }
}

// A closed organic shape: a torus whose tube swells and narrows (curved both
// ways everywhere), tilted, about 1 unit across. Its shell, placed large and
// far from the origin, carries cap slivers that rounding folds.
std::shared_ptr<MeshModel> bumpyTorus(float scale, const Vector3& at)
{
    // The mesh stays at unit size, with ring radius 1 and tube radius 0.4; scale and position go
    // into the model's matrix further down.
    auto mesh = qvmesh::Simple3DObject::makeTorus(1.0f, 0.4f, 48, 96);
    const float tilt = 0.6f;
    float lowest = 1e9f;
    for (Vector3& p : mesh->vertices()) {
        // The angle around the ring gives the nearest point on its centre line. d is then the
        // offset within the tube, and phi the angle around the tube.
        const float theta = std::atan2(p.y, p.x);
        const Vector3 centre(std::cos(theta), std::sin(theta), 0.0f);
        const Vector3 d = p - centre;
        const float phi = std::atan2(d.z, d.x * centre.x + d.y * centre.y);
        // The factor runs from 0.75 to 1.25, so the tube radius stays between 0.3 and 0.5 and the
        // ring's opening never closes.
        const Vector3 q = centre + d * (1.0f + 0.25f * std::sin(3 * theta) * std::cos(2 * phi));
        p = Vector3(q.x, q.y * std::cos(tilt) - q.z * std::sin(tilt), q.y * std::sin(tilt) + q.z * std::cos(tilt));
        // Tracked after the tilt, so that the matrix below can set the lowest point exactly at
        // at.z: lowest * scale cancels against its own offset.
        lowest = std::min(lowest, p.z);
    }
    mesh->name() = "torus";
    // Normals and bounding box still describe the plain torus until they are rebuilt from the
    // moved vertices.
    mesh->generateNormal();
    mesh->updateBoundingBox();
    auto model = std::make_shared<MeshModel>(mesh);
    model->setInitMatrix(qvmesh::Matrix4(scale, 0, 0, at.x, 0, scale, 0, at.y, 0, 0, scale, at.z - lowest * scale, 0, 0, 0, 1));
    model->aabb();
    return model;
}

// Connected pieces of a mesh's surface, vertices joined through triangles.
int surfacePieces(const qvmesh::Mesh& mesh)
{
    // A union-find: each vertex starts as its own root, each triangle joins its three corners, and
    // the distinct roots left over are the pieces. Vertices are joined by index only, so equal
    // positions stored twice do not connect.
    std::vector<uint32_t> parent(mesh.vertices().size());
    for (uint32_t i = 0; i < parent.size(); ++i)
        parent[i] = i;
    std::function<uint32_t(uint32_t)> root = [&](uint32_t v) {
        // Each lookup also points the visited vertices straight at the root, which keeps later
        // chains and the recursion short.
        return parent[v] == v ? v : parent[v] = root(parent[v]);
    };
    const auto& idx = mesh.indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        parent[root(idx[i + 1])] = root(idx[i]);
        parent[root(idx[i + 2])] = root(idx[i]);
    }
    std::set<uint32_t> roots;
    // Runs over the triangle corners rather than the vertex list, so an unused vertex does not
    // count as a piece.
    for (uint32_t v : idx)
        roots.insert(root(v));
    return int(roots.size());
}

// Every directed edge once and its reverse once, positions joined exactly.
bool closedSurface(const qvmesh::Mesh& mesh)
{
    std::map<std::tuple<float, float, float>, uint32_t> ids;
    auto id = [&](uint32_t v) {
        const Vector3& p = mesh.vertices()[v];
        // Gives equal positions one number, whatever their index: emplace keeps an existing entry
        // and otherwise stores the next free number.
        return ids.emplace(std::make_tuple(p.x, p.y, p.z), uint32_t(ids.size())).first->second;
    };
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    const auto& idx = mesh.indices();
    // Counts each triangle's three edges in their own direction. In a closed surface, neighbouring
    // triangles run along their shared edge in opposite directions, so an open border, a doubled
    // triangle or a flipped one shows up as a missing or repeated edge.
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        for (int e = 0; e < 3; ++e)
            ++edges[{id(idx[i + e]), id(idx[i + (e + 1) % 3])}];
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1)
            return false;
    }
    // A mesh without triangles has no faulty edge but is not a closed surface either.
    return !edges.empty();
}

// Hollowing leaves two separate surfaces. A hole 3 deep through a wall of 1.5 must join them into
// one, while the result stays closed.
TEST_F(EditHoleSplitTest, ADrainHoleOpensTheShellOfAnOrganicModel)
{
    auto model = bumpyTorus(30.0f, {100, 70, 0});
    scene()->addModel(model);
    support::SimpleHollowParam param;
    param.precision = 0.2f;
    param.thickness = 1.5f;
    ModelPtrs shelled;
    ASSERT_EQ(m_edit.extractShellModel({model}, shelled, param, nullptr, nullptr), 0);
    ASSERT_EQ(shelled.size(), 1u);
    const auto hollow = PublicFunc::modelToMeshModel(shelled[0]);
    ASSERT_EQ(surfacePieces(*hollow->getModelMesh()), 2); // the skin and the cavity's wall

    // A 1 mm hole 3 mm deep on the outside, along the surface normal.
    const qvmesh::Matrix4 full = shelled[0]->fullTransformedMatrix(false);
    const auto& v = model->getModelMesh()->vertices();
    const auto& idx = model->getModelMesh()->indices();
    // The source mesh's vertices are placed with the shell's matrix, so the test relies on the
    // shell keeping the source's mesh coordinates. Using the source's first triangle puts the hole
    // on the outer skin and not on the cavity's wall.
    const Vector3 a = full * v[idx[0]], b = full * v[idx[1]], c = full * v[idx[2]];
    Vector3 normal = (b - a).cross(c - a);
    normal.normalise();
    drill(shelled[0], (a + b + c) * (1.0f / 3.0f), normal, holeParam(0, 1.0f, 3.0f));

    ModelPtrsList out;
    ASSERT_EQ(m_edit.splitModelHoles(shelled, out, true, nullptr, nullptr), 0);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 2u); // the drilled shell and the plug of its wall
    const auto drilled = PublicFunc::modelToMeshModel(out[0][0]);
    EXPECT_TRUE(closedSurface(*drilled->getModelMesh()));
    // Through the wall: the hole's side joins the skin to the cavity's wall.
    EXPECT_EQ(surfacePieces(*drilled->getModelMesh()), 1);
    const double removed = volumeOf(shelled[0]) - volumeOf(out[0][0]);
    // Half the volume of a cylinder of radius 0.5 through the 1.5 wall, about 0.59. The loose
    // bound allows for the curved surface; the plug is then held to 1 percent of what was removed.
    EXPECT_GT(removed, 0.5 * M_PI * 0.25 * 1.5);
    EXPECT_NEAR(volumeOf(out[0][1]), removed, 0.01 * removed);
}

// Walls of 2 on both sides leave a cavity of edge 16, so the shell holds 8000 - 4096 = 3904,
// checked to 3 percent.
TEST_F(EditHoleSplitTest, HollowingACubeLeavesAShellOfTheGivenThickness)
{
    auto model = cube(20.0f);
    scene()->addModel(model);
    support::SimpleHollowParam param;
    param.precision = 0.5f;
    param.thickness = 2.0f;
    Progress progress;
    ModelPtrs results;
    // The second cube is not in the scene; hollowing works on the list it is given.
    ASSERT_EQ(m_edit.extractShellModel({model, cube(10.0f, {30, 0, 0})}, results, param, &Progress::record,
                                       &progress),
              0);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[0], model);
    EXPECT_NEAR(volumeOf(results[0]), 8000.0 - 4096.0, 0.03 * 3904.0);
    ASSERT_FALSE(progress.reports.empty());
    EXPECT_EQ(progress.reports.back(), 100);
    bool reached50 = false;
    for (int p : progress.reports)
        reached50 = reached50 || p == 50;
    // With two models the progress has to pass exactly 50, the halfway mark, before it ends at
    // 100.
    EXPECT_TRUE(reached50);
}

} // namespace
