// The edit manager through its interface: the guards of the model edits,
// the values it refuses, the commands it records, duplicating, laying flat,
// levelling and placing, the model drag and the manager's end.
#include "EditManagerTestSupport.h"

#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "graph/ModelListCommands.h"
#include "graph/MoveCommands.h"
#include "graph/OrientationCommands.h"
#include "graph/PublicFunc.h"
#include "graph/RotateCommands.h"
#include "graph/ScaleCommands.h"

using edittest::commands;
using edittest::picks;
using edittest::scene;
using graph::ModelPtr;
using qvmesh::Vector2;
using qvmesh::Vector3;

namespace {

// NaN compares false with everything, so a guard written only as a range test can let it through.
// That is why it has cases of its own beside the infinities.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Undo and redo depths of the five stacks, one per render mode 0 to 4, compared before and after
// an operation. Only depths are held, so replacing one command by another would go unnoticed here.
struct StackCounts {
    size_t undo[5];
    size_t redo[5];
    bool operator==(const StackCounts& o) const
    {
        for (int i = 0; i < 5; ++i)
            if (undo[i] != o.undo[i] || redo[i] != o.redo[i])
                return false;
        return true;
    }
};

StackCounts counts()
{
    StackCounts c{};
    for (int i = 0; i < 5; ++i) {
        c.undo[i] = commands()->stack(i)->undoCount();
        c.redo[i] = commands()->stack(i)->redoCount();
    }
    return c;
}

// Projects a scene point to the window x and y that orientModel takes, and drops the depth. The
// result belongs to the current view, so callers set the view and render before they ask for it.
Vector2 window(const Vector3& p)
{
    const Vector3 w = scene()->sceneToViewport(p);
    return Vector2(w.x, w.y);
}

class EditManagerTest : public edittest::EditManagerFixture {};

// Whether an operation was refused: its refused result.
using Refusal = std::function<bool(graph::EditManager&)>;

// Each entry runs one operation and turns its own way of refusing into true: false for most edits,
// 1 for duplicate, 0 for the two queries. The queries start from -7, so they also show that a
// refused call leaves the caller's variable alone. Mirroring is absent because it is allowed in
// every mode.
std::vector<std::pair<const char*, Refusal>> pickedModelOperations()
{
    using E = graph::EditManager;
    return {
        {"duplicate", [](E& e) { return e.duplicatePickedModel() == 1; }},
        {"delete", [](E& e) { return !e.deletePickedModel(); }},
        {"translate", [](E& e) { return !e.translatePickedModel(1, 2, 3); }},
        {"rotate", [](E& e) { return !e.rotatePickedModel(0, 0, 1, 30); }},
        {"platform", [](E& e) { return !e.platformPickedModel(); }},
        {"platform each", [](E& e) { return !e.platformPickedModelInd(); }},
        {"center", [](E& e) { return !e.centerPickedModel(); }},
        {"maximize", [](E& e) { return !e.maximizePickedModel(true, 2); }},
        {"scale", [](E& e) { return !e.scalePickedModel(2, 2, 2); }},
        {"reset position", [](E& e) { return !e.resetPickedModelPosition(); }},
        {"reset rotation", [](E& e) { return !e.resetPickedModelRotation(); }},
        {"reset scale", [](E& e) { return !e.resetPickedModelScale(); }},
        {"extruder", [](E& e) { return !e.setPickedModelExtruder(1); }},
        {"reset extruder", [](E& e) { return !e.resetPickedModelExtruder(); }},
        {"size", [](E& e) { float x = -7, y = -7, z = -7; return e.getPickedModelSize(x, y, z) == 0 && x == -7; }},
        {"position", [](E& e) { float x = -7, y = -7, z = -7; return e.getPickedModelPosition(x, y, z) == 0 && z == -7; }},
    };
}

} // namespace

TEST_F(EditManagerTest, PickedModelEditsAreRefusedWithoutSelectionAndOutsideModelEditing)
{
    const auto model = addPicked(20);
    // One entry on each list of stack 0, to see that neither list changes.
    ASSERT_TRUE(m_edit->translatePickedModel(1, 0, 0));
    ASSERT_TRUE(m_edit->translatePickedModel(1, 0, 0));
    ASSERT_TRUE(m_edit->undo());
    // Read after the undo, so it is the place the first move left, and a refused operation must
    // not shift the model from it.
    const Vector3 at = model->translation();

    // The first row stays in mode 0, so only the empty selection can cause the refusal. The other
    // rows have the model picked, so there only the mode can.
    struct Situation {
        const char* name;
        int mode;
        bool picked;
    } situations[] = {{"no selection", 0, false}, {"support editing", 2, true},
                      {"hole editing", 3, true}, {"raised-plate editing", 4, true}};
    for (const Situation& s : situations) {
        scene()->setRenderMode(graph::RenderMode{s.mode}, true);
        picks()->clearModel();
        if (s.picked)
            picks()->addModel(model);
        // Taken after the mode switch and the picking, so a difference can only come from an
        // operation. One snapshot serves the whole row, because no operation in it may change a
        // count.
        const StackCounts before = counts();
        for (const auto& [name, refused] : pickedModelOperations()) {
            SCOPED_TRACE(std::string(s.name) + ": " + name);
            EXPECT_TRUE(refused(*m_edit));
            EXPECT_TRUE(counts() == before);
            // Catches a duplicate or a delete that reports refusal but has already changed the
            // scene.
            EXPECT_EQ(scene()->getModel(true).size(), 1u);
        }
        EXPECT_EQ(model->translation().x, at.x);
    }
}

TEST_F(EditManagerTest, ValuesThatWouldCorruptTheModelsAreRefused)
{
    const auto model = addPicked(20);
    using E = graph::EditManager;
    // Each entry returns the operation's own result, so true would mean the value was accepted.
    // The short axis has length 5e-7, which is not zero: the guard has to test for a minimum
    // length, not just for an all-zero axis. A zero factor would flatten the model and leave a
    // matrix without an inverse.
    const std::pair<const char*, std::function<bool(E&)>> cases[] = {
        {"NaN offset", [](E& e) { return e.translatePickedModel(kNaN, 0, 0); }},
        {"infinite offset", [](E& e) { return e.translatePickedModel(0, 0, -kInf); }},
        {"NaN axis", [](E& e) { return e.rotatePickedModel(0, kNaN, 1, 10); }},
        {"infinite angle", [](E& e) { return e.rotatePickedModel(0, 0, 1, kInf); }},
        {"short axis", [](E& e) { return e.rotatePickedModel(0, 0, 5e-7f, 10); }},
        {"zero axis", [](E& e) { return e.rotatePickedModel(0, 0, 0, 10); }},
        {"zero factor", [](E& e) { return e.scalePickedModel(1, 0, 1); }},
        {"NaN factor", [](E& e) { return e.scalePickedModel(kNaN, 1, 1); }},
        {"infinite factor", [](E& e) { return e.scalePickedModel(1, 1, kInf); }},
        {"NaN margin", [](E& e) { return e.maximizePickedModel(false, kNaN); }},
    };
    for (const auto& [name, op] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(op(*m_edit));
        // addPicked puts the model straight into the scene without a command, so the stack is
        // empty at the start and has to stay at 0 through all the cases.
        EXPECT_EQ(stack(0)->undoCount(), 0u);
        // One matrix element serves as a sample. isfinite is false for NaN as well as for both
        // infinities.
        EXPECT_TRUE(std::isfinite(model->transformMatrix()[0][0]));
    }
}

TEST_F(EditManagerTest, RotationRecordsRadiansAboutTheNormalisedAxis)
{
    const auto model = addPicked(20);
    // The axis has length 2 and the angle is in degrees, so both conversions are exercised: the
    // axis becomes (0, 0, 1) and 90 * pi / 180 gives 1.5707963.
    ASSERT_TRUE(m_edit->rotatePickedModel(0, 0, 2, 90));
    auto* rotate = topCommand<graph::RotateCommand>();
    ASSERT_NE(rotate, nullptr);
    EXPECT_FLOAT_EQ(rotate->angle(), 1.5707963f);
    // About +Z with the axis made unit: +x turns onto +y, z stays.
    const Vector3 x = model->rotation() * Vector3(1, 0, 0);
    EXPECT_NEAR(x.x, 0, 1e-5);
    EXPECT_NEAR(x.y, 1, 1e-5);
    EXPECT_NEAR((model->rotation() * Vector3(0, 0, 1)).z, 1, 1e-5);
    ASSERT_TRUE(m_edit->undo());
    // The model had no rotation before, so after the undo +x has to map onto itself again.
    EXPECT_NEAR((model->rotation() * Vector3(1, 0, 0)).x, 1, 1e-6);
}

TEST_F(EditManagerTest, MirrorWorksInEveryModeAndUndoFollowsTheModesStack)
{
    const auto model = addPicked(20, Vector3(5, 0, 0));
    for (int mode = 0; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        scene()->setRenderMode(graph::RenderMode{mode}, true);
        // Success is 0 here and -1 means nothing is picked, unlike the edits that return a bool.
        EXPECT_EQ(m_edit->mirrorPickedModel(graph::AXIS_X), 0);
        // Still 1 for each mode although the loop never clears anything, because a mirror is
        // recorded on the stack of the mode it was made in.
        EXPECT_EQ(stack(mode)->undoCount(), 1u);
    }
    picks()->clearModel();
    // The loop ended in mode 4, where mirroring has just worked, so the empty selection alone
    // accounts for the -1.
    EXPECT_EQ(m_edit->mirrorPickedModel(graph::AXIS_X), -1);

    // Slice preview: undo and redo refused, nothing changes.
    scene()->setRenderMode(graph::RenderMode{1}, true);
    // Stack 1 holds the mirror recorded in the loop, so the undo is refused because of the mode
    // and not for want of a command.
    EXPECT_FALSE(m_edit->undo());
    EXPECT_FALSE(m_edit->redo());
    EXPECT_EQ(stack(1)->undoCount(), 1u);
    // Support editing: its own stack only.
    scene()->setRenderMode(graph::RenderMode{2}, true);
    EXPECT_TRUE(m_edit->canUndo());
    // Nothing is picked since the check above: undo works from the recorded command, not from the
    // current selection.
    EXPECT_TRUE(m_edit->undo());
    EXPECT_EQ(stack(2)->undoCount(), 0u);
    EXPECT_EQ(stack(2)->redoCount(), 1u);
    // The entry of model editing is untouched, as undo in mode 2 moves only the command of stack 2
    // from one list to the other.
    EXPECT_EQ(stack(0)->undoCount(), 1u);
    EXPECT_TRUE(m_edit->canRedo());
    EXPECT_TRUE(m_edit->redo());
}

TEST_F(EditManagerTest, ModelListsRecordTheirCommands)
{
    const graph::ModelPtrs none;
    EXPECT_FALSE(m_edit->addModel(none, 2, true));
    EXPECT_FALSE(m_edit->deleteModel(none));
    // Refused even though a new model is given, because the list of models to replace is empty.
    EXPECT_FALSE(m_edit->replaceModel(none, {edittest::cube(5)}));
    EXPECT_FALSE(m_edit->centerModel(none));
    EXPECT_FALSE(m_edit->centerAndPlatformModel(none));
    // This one takes no list and works on the scene, which is still empty here.
    EXPECT_FALSE(m_edit->resetModelExtruder(1));
    EXPECT_EQ(stack(0)->undoCount(), 0u);

    // Added with their extruder, picked without toggling, pick mode kept.
    const ModelPtr a = edittest::cube(10, Vector3(30, 0, 4));
    const ModelPtr b = edittest::cube(10, Vector3(-30, 0, 0));
    picks()->setPickMode(graph::PICK_TOGGLE);
    ASSERT_TRUE(m_edit->addModel({a, b}, 2, true));
    EXPECT_EQ(picks()->getPickMode(), graph::PICK_TOGGLE);
    // The selection keeps the order in which the models were handed in.
    EXPECT_EQ(picks()->getModel(), (graph::ModelPtrs{a, b}));
    EXPECT_EQ(a->extruder(), 2);
    EXPECT_EQ(scene()->getModel(true).size(), 2u);
    EXPECT_NE(topCommand<graph::AddCommand>(), nullptr);
    EXPECT_EQ(m_edit->getPickedModelCount(), 2);

    // Model a was made with its bottom at z = 4, so the platform half of the operation has
    // something to do: the bottom goes from 4 to 0.
    ASSERT_TRUE(m_edit->centerAndPlatformModel({a}));
    EXPECT_NEAR(a->aabb().min.z, 0.0f, 1e-4);
    ASSERT_TRUE(m_edit->centerModel({b}));
    EXPECT_NEAR(b->aabb().getCenter().x, 0.0f, 1e-4);

    // Old models out, new in; undo swaps back.
    const ModelPtr c = edittest::cube(4);
    ASSERT_TRUE(m_edit->replaceModel({a}, {c}));
    // The new model goes to the end of the top level rather than into the old one's place. The
    // undo below must put a back at its former index 0, before b, and not merely back into the
    // scene.
    EXPECT_EQ(scene()->getModel(true), (graph::ModelPtrs{b, c}));
    ASSERT_TRUE(m_edit->undo());
    EXPECT_EQ(scene()->getModel(true), (graph::ModelPtrs{a, b}));

    ASSERT_TRUE(m_edit->resetModelExtruder(1));
    // Both models were added with extruder 2, so 1 shows that the reset reached a model nobody
    // named in the call.
    EXPECT_EQ(b->extruder(), 1);
    // A changed extruder leaves a redraw pending.
    scene()->resetUpdateType();
    picks()->clearModel();
    picks()->addModel(a);
    // The result reports a pending redraw, not whether a command was recorded. The update type is
    // cleared beforehand so that an earlier edit cannot be what makes it true.
    EXPECT_TRUE(m_edit->setPickedModelExtruder(0));
    EXPECT_EQ(a->extruder(), 0);
    ASSERT_TRUE(m_edit->deleteModel({b}));
    EXPECT_EQ(scene()->getModel(true), (graph::ModelPtrs{a}));
}

TEST_F(EditManagerTest, SelectionQueriesReadThePickedBox)
{
    addPicked(20, Vector3(10, -5, 0));
    float x = 0, y = 0, z = 0;
    // The queries return 1 when they have filled the values and 0 when they refuse.
    EXPECT_EQ(m_edit->getPickedModelSize(x, y, z), 1);
    EXPECT_NEAR(x, 20, 1e-4);
    EXPECT_NEAR(z, 20, 1e-4);
    EXPECT_EQ(m_edit->getPickedModelPosition(x, y, z), 1);
    EXPECT_NEAR(x, 10, 1e-4);
    EXPECT_NEAR(y, -5, 1e-4);
    // The position is the centre of the box in x and y but its bottom in z: for this cube of
    // height 20 the box centre would give 10 instead of 0.
    EXPECT_NEAR(z, 0, 1e-4);
    EXPECT_EQ(m_edit->getPickedModelSupportCount(), 0);
    EXPECT_EQ(m_edit->getPickedSlcModelCount(), 0);
}

TEST_F(EditManagerTest, DuplicatePutsCopiesBesideWithTheNextSequence)
{
    const auto model = addPicked(20);
    ASSERT_EQ(m_edit->duplicatePickedModel(), 0);
    const graph::ModelPtrs top = scene()->getModel(true);
    ASSERT_EQ(top.size(), 2u);
    const ModelPtr copy = top[1];
    EXPECT_NE(topCommand<graph::DuplicateCommand>(), nullptr);
    EXPECT_EQ(copy->pureName(), "cube");
    // The copy keeps the plain name and takes the next number, which is how the two models are
    // told apart.
    EXPECT_EQ(copy->sequence(), model->sequence() + 1);
    // A clean edit transform at the new place.
    EXPECT_EQ(copy->translation().x, 0.0f);
    // Element [0][3] is the x offset of the matrix. It is 0 although the box stands elsewhere, so
    // the new place is not kept in the edit transform.
    EXPECT_EQ(copy->transformMatrix()[0][3], 0.0f);
    const qvmesh::AABB a = model->aabb();
    const qvmesh::AABB b = copy->aabb();
    // The distance between the boxes along x, negative where they overlap. With the original from
    // -10 to 10 and a copy from 13 to 33, gapX is 13 - 10 = 3 while gapY is -20, and the larger of
    // the two is the real gap.
    const float gapX = std::max(b.min.x - a.max.x, a.min.x - b.max.x);
    const float gapY = std::max(b.min.y - a.max.y, a.min.y - b.max.y);
    EXPECT_NEAR(std::max(gapX, gapY), 3.0f, 0.01f);
    EXPECT_NEAR(b.min.z, 0.0f, 1e-4);

    // Two picked: one command, two copies, one offset.
    picks()->setPickMode(graph::PICK_ADD);
    picks()->addModel(copy);
    ASSERT_EQ(m_edit->getPickedModelCount(), 2);
    ASSERT_EQ(m_edit->duplicatePickedModel(), 0);
    const graph::ModelPtrs four = scene()->getModel(true);
    ASSERT_EQ(four.size(), 4u);
    // One entry for each duplicate call, not one for each copy, so the single undo below takes out
    // both new copies together.
    EXPECT_EQ(stack(0)->undoCount(), 2u);
    // Copies follow the originals in selection order: entry 2 belongs to the model and entry 3 to
    // the first copy. Equal offsets mean the group keeps its arrangement.
    const Vector3 d1 = four[2]->aabb().min - model->aabb().min;
    const Vector3 d2 = four[3]->aabb().min - copy->aabb().min;
    EXPECT_NEAR(d1.x, d2.x, 1e-4);
    EXPECT_NEAR(d1.y, d2.y, 1e-4);
    ASSERT_TRUE(m_edit->undo());
    EXPECT_EQ(scene()->getModel(true).size(), 2u);
}

namespace {

// A model whose copy fails with a chosen exception.
class FailingCopy : public graph::MeshModel {
public:
    FailingCopy(int kind) : graph::MeshModel(edittest::cubeMesh(10)), m_kind(kind) {}
    ModelPtr duplicate() override
    {
        // The four kinds reach different handlers. A logic_error is neither a bad_alloc nor a
        // runtime_error, and the thrown int is not a std::exception at all, so only a catch-all
        // can take it.
        switch (m_kind) {
        case 0: throw std::bad_alloc();
        case 1: throw std::runtime_error("disk");
        case 2: throw std::logic_error("logic");
        default: throw 7;
        }
    }

private:
    int m_kind;
};

} // namespace

TEST_F(EditManagerTest, FailedDuplicateRecordsNothingAndUsesUpNoName)
{
    const auto model = addPicked(20);
    // Expected result code and the start of the printed message for each kind. The first text
    // contains what() of std::bad_alloc, whose wording is up to the standard library in use.
    const struct {
        int kind;
        int code;
        std::string text;
    } cases[] = {{0, 2, "Bad Alloc: std::bad_alloc\n"},
                 {1, 3, "Runtime Error: disk\n"},
                 {2, 3, "Unknown Error: logic\n"},
                 {3, 1, "Unknown Error!\n"}};
    // The good model first, so its copy exists when the other one fails.
    picks()->setPickMode(graph::PICK_ADD);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        picks()->clearModel();
        picks()->addModel(model);
        // Picked after the good model, and this works only in PICK_ADD, where the second pick
        // joins the first.
        auto failing = std::make_shared<FailingCopy>(c.kind);
        scene()->addModel(failing);
        picks()->addModel(failing);
            testing::internal::CaptureStdout();
        // The capture encloses just this call, so the output that is compared holds nothing from
        // setting up the case.
        const int code = m_edit->duplicatePickedModel();
        // The message first; the discarded copy's own line follows.
        const std::string out = testing::internal::GetCapturedStdout();
        // rfind with position 0 can match only at the very start, so this is a test for a prefix.
        EXPECT_EQ(out.rfind(c.text, 0), 0u) << out;
        EXPECT_EQ(code, c.code);
        // The selection still holds the two originals; a failed call must not move it to the
        // copies.
        EXPECT_EQ(m_edit->getPickedModelCount(), 2);
        EXPECT_EQ(stack(0)->undoCount(), 0u);
        // Taken out again so that each round starts with the good model alone in the scene.
        scene()->removeModel(failing);
    }
    // The copy made before the failure took no sequence number.
    auto next = edittest::cube(5);
    // Four failed calls lie before this one. Had any of them reserved a number under the name
    // "cube", the sequence here would be higher than the model's plus 1.
    scene()->setModelFileInfo(next, "cube", -1);
    EXPECT_EQ(next->sequence(), model->sequence() + 1);
}

TEST_F(EditManagerTest, PlacingAndLevellingRecordOnlyWhenSomethingMoves)
{
    // An empty list is answered with -1, the same value as a layout that finds nothing to move.
    EXPECT_EQ(m_edit->layoutModel({}), -1);
    // Alone on the plate and already at the centre: no move needed.
    const auto centred = addPicked(20);
    EXPECT_EQ(m_edit->layoutModel({centred}), -1);
    EXPECT_EQ(stack(0)->undoCount(), 0u);
    // A new model placed beside the other.
    const auto fresh = edittest::cube(10);
    scene()->addModel(fresh);
    // The new cube was made at the origin, inside the one already standing there, so it has to be
    // moved.
    EXPECT_EQ(m_edit->layoutModel({fresh}), 0);
    EXPECT_NE(topCommand<graph::MoveCommand>(), nullptr);
    const qvmesh::AABB a = centred->aabb();
    const qvmesh::AABB b = fresh->aabb();
    // The boxes must be apart on at least one side, by 3 less 0.01 for rounding. With the first
    // cube from -10 to 10, the other has to start at 12.99 or later, or end at -12.99 or earlier,
    // in x or in y.
    EXPECT_TRUE(b.min.x >= a.max.x + 2.99f || b.max.x <= a.min.x - 2.99f || b.min.y >= a.max.y + 2.99f
                || b.max.y <= a.min.y - 2.99f);

    // No lay-flat plane, or not a mesh model: -1.
    EXPECT_EQ(m_edit->levelModel(centred), -1);
    EXPECT_EQ(m_edit->levelModel(nullptr), -1);
    // A plane facing +x is turned to face down.
    centred->getModelMesh()->setMaxPlane(Vector3(1, 0, 0), 0);
    // The layout above has already recorded a command, so the check is for one more and not for a
    // fixed count.
    const size_t before = stack(0)->undoCount();
    EXPECT_EQ(m_edit->levelModel(centred), 0);
    EXPECT_EQ(stack(0)->undoCount(), before + 1);
    EXPECT_NE(topCommand<graph::LevelModelCommand>(), nullptr);
    const Vector3 n = centred->rotation() * Vector3(1, 0, 0);
    EXPECT_NEAR(n.z, -1.0f, 1e-5);
    // Turning the cube alone could leave it above or below the plate, so its lowest point is
    // checked separately.
    EXPECT_NEAR(centred->allAABB().min.z, 0.0f, 1e-4);

    EXPECT_TRUE(m_edit->layoutModels(5, graph::LAYOUT_DEFAULT));
    m_edit->clearCommandStack();
    EXPECT_FALSE(m_edit->canUndo());
}

TEST_F(EditManagerTest, LayFlatOnTheBottomTopAndSideFacets)
{
    // Each view looks at the facet under test. The points avoid the diagonal where a side's two
    // triangles meet: at x = 2 the front's diagonal is at z = 12 and the point at z = 8, so the
    // pick falls inside one triangle.
    const struct {
        const char* name;
        int view;
        Vector3 point; // on the facet, in scene coordinates
        Vector3 facing; // facet normal before, model coordinates
    } cases[] = {{"bottom", 2, Vector3(2, 3, 0), Vector3(0, 0, -1)},
                 {"top", 1, Vector3(2, 3, 20), Vector3(0, 0, 1)},
                 {"front", 3, Vector3(2, -10, 8), Vector3(0, -1, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
            // Every case starts with a fresh cube, because the one before has been turned and its
            // facets no longer lie where the table says.
            commands()->clearAllCommand();
        scene()->clearModel();
        picks()->clearModel();
        const auto model = addPicked(20);
        scene()->setView(c.view);
        scene()->render();
        // Starts as true so that the false below proves orientModel wrote it.
        bool hasSupport = true;
        const Vector2 w = window(c.point);
        ASSERT_TRUE(m_edit->orientModel(w.x, w.y, hasSupport));
        EXPECT_FALSE(hasSupport);
        // The facet highlight is gone once the model has been laid down.
        EXPECT_FALSE(scene()->isPickedFacetShown());
        EXPECT_NE(topCommand<graph::ModelOrientationCommand>(), nullptr);
        // The picked facet now faces straight down, the model on the plate.
        const Vector3 down = model->rotation() * c.facing;
        EXPECT_NEAR(down.z, -1.0f, 1e-4);
        EXPECT_NEAR(model->aabb().min.z, 0.0f, 1e-3);
        }
    // Nothing under the point.
    scene()->setView(0);
    scene()->render();
    bool hasSupport = true;
    // Window point (1, 1) is in the corner, away from the model. The flag must be written on this
    // failing path too.
    EXPECT_FALSE(m_edit->orientModel(1, 1, hasSupport));
    EXPECT_FALSE(hasSupport);
}

// A tilted, stretched cube laid on a side: the side faces down and the
// model stands on the platform, not partly under it.
TEST_F(EditManagerTest, LayFlatOfATiltedCubeRestsItOnThePlatform)
{
    commands()->clearAllCommand();
    scene()->clearModel();
    picks()->clearModel();
    const auto model = addPicked(20);
    // The unequal factors make the matrix treat points and normals differently, and the two
    // rotations make sure no side is parallel to the platform.
    model->scale(Vector3(1.0f, 1.6f, 1.3f), graph::SCALE_ABOUT_MODEL_CENTRE, Vector3());
    model->rotate(Vector3(1, 0, 0), 0.5f, graph::ROTATE_ABOUT_MODEL_CENTRE, Vector3());
    model->rotate(Vector3(0, 0, 1), 0.3f, graph::ROTATE_ABOUT_MODEL_CENTRE, Vector3());
    // Lifts the model until its lowest point is at z = 15; with a lowest point of -2 the offset
    // would be 17. Laying it flat then has to bring it down as well as turn it.
    model->translate(Vector3(0, 0, 15.0f - model->aabb().min.z), true);
    const qvmesh::Matrix4 full = model->fullTransformedMatrix(false);
    // The point is given in mesh coordinates on the side y = -10. The matrix is read after the
    // last edit, since an earlier one would put the point off the model.
    const Vector3 onFront = full * Vector3(2, -10, 8);
    scene()->setView(3);
    scene()->render();
    bool hasSupport = true;
    const Vector2 w = window(onFront);
    ASSERT_TRUE(m_edit->orientModel(w.x, w.y, hasSupport));
    ASSERT_NE(topCommand<graph::ModelOrientationCommand>(), nullptr);
    // A direction square to a face has to go through the normal matrix, as the full one would tilt
    // it under unequal scaling. Its length is not kept, hence the normalising before z is compared
    // with -1.
    Vector3 down = graph::PublicFunc::getNormalMatrix(model->fullTransformedMatrix(false)) * Vector3(0, -1, 0);
    down.normalise();
    EXPECT_NEAR(down.z, -1.0f, 1e-4);
    EXPECT_NEAR(model->aabb().min.z, 0.0f, 1e-3);
    // The laid face itself touches the platform.
    const qvmesh::Matrix4 after = model->fullTransformedMatrix(false);
    // All four corners of the side y = -10 have to be at 0. The lowest point of the box alone
    // would also be 0 if the model stood on one edge.
    for (const Vector3& corner : {Vector3(-10, -10, 0), Vector3(10, -10, 0), Vector3(10, -10, 20),
                                  Vector3(-10, -10, 20)})
        EXPECT_NEAR((after * corner).z, 0.0f, 1e-3);
}

TEST_F(EditManagerTest, ModelDragAttachesTheManipulatorAndRecordsOnlyRealDrags)
{
    const auto model = addPicked(20);
    EXPECT_EQ(m_edit->getDraggingMode(), 0);
    m_edit->setDraggingMode(3);
    EXPECT_EQ(m_edit->getDraggingMode(), 3);
    EXPECT_NE(scene()->modelManipulation(), nullptr);

    // A press and release without movement records nothing.
    m_edit->beginDragPickedModel(128, 100);
    m_edit->dragPickedModel(128, 100, false);
    m_edit->endDragPickedModel();
    EXPECT_EQ(stack(0)->undoCount(), 0u);
    EXPECT_FLOAT_EQ(model->scaleFactor().x, 1.0f);

    // 50 pixels up scales by 1.5, one command that undoes to 1.
    m_edit->beginDragPickedModel(128, 100);
    m_edit->dragPickedModel(128, 125, false);
    // The factor is measured from the press at 100, so the stop at 125 must not add to it: 1.25
    // applied twice would give 1.5625, not 1.5.
    m_edit->dragPickedModel(128, 150, false);
    graph::TextInfo a, b, c;
    // Asked for while the drag is still running, before the release ends it.
    m_edit->getDragTextInfo(a, b, c);
    EXPECT_TRUE(a.text.startsWith(QStringLiteral("X = ")));
    m_edit->endDragPickedModel();
    EXPECT_NEAR(model->scaleFactor().x, 1.5f, 1e-5);
    // Two drag steps make one entry, since the steps are a preview and the release records the
    // whole drag.
    ASSERT_EQ(stack(0)->undoCount(), 1u);
    EXPECT_NE(topCommand<graph::ScaleCommand>(), nullptr);
    ASSERT_TRUE(m_edit->undo());
    EXPECT_NEAR(model->scaleFactor().x, 1.0f, 1e-6);

    // Outside 1 to 3 the manipulator has no kind and leaves the scene; the
    // labels are left as they are.
    for (int mode : {0, 4, 7}) {
        // Attaches a manipulator first, so each unsupported mode has something to remove and the
        // null below is not left over from the round before.
        m_edit->setDraggingMode(2);
        m_edit->setDraggingMode(mode);
        EXPECT_EQ(m_edit->getDraggingMode(), 0);
        EXPECT_EQ(scene()->modelManipulation(), nullptr);
    }
    graph::TextInfo kept;
    kept.text = QStringLiteral("kept");
    m_edit->getDragTextInfo(kept, b, c);
    EXPECT_EQ(kept.text, QStringLiteral("kept"));
}

TEST_F(EditManagerTest, ChangingTheKindMidDragRecordsThePreview)
{
    const auto model = addPicked(20);
    m_edit->setDraggingMode(3);
    m_edit->beginDragPickedModel(128, 100);
    m_edit->dragPickedModel(128, 150, false);
    // The preview stands at 1.5 when the kind changes. It has to be recorded at this moment, or
    // the model would stay scaled with no command to undo it.
    m_edit->setDraggingMode(1);
    // The later release belongs to no drag.
    m_edit->endDragPickedModel();
    // Exactly one entry after the stray release: the drag was neither lost nor recorded twice.
    EXPECT_EQ(stack(0)->undoCount(), 1u);
    EXPECT_NEAR(model->scaleFactor().x, 1.5f, 1e-5);
    ASSERT_TRUE(m_edit->undo());
    EXPECT_NEAR(model->scaleFactor().x, 1.0f, 1e-6);
}

TEST_F(EditManagerTest, DeletedManagerLeavesTheSceneWithoutItsManipulator)
{
    addPicked(20);
    m_edit->setDraggingMode(1);
    ASSERT_NE(scene()->modelManipulation(), nullptr);
    m_factory.deleteEditManager(m_edit);
    // TearDown hands this pointer to the factory again, so it must not keep the address of the
    // deleted manager.
    m_edit = nullptr;
    // The render that follows draws from the scene alone, so the scene may not keep a manipulator
    // from the deleted manager.
    EXPECT_EQ(scene()->modelManipulation(), nullptr);
    scene()->render();
}

TEST_F(EditManagerTest, AMissingBooleanKitIsNotFatal)
{
    const auto model = addPicked(20);
    // The load fails and is reported as false, but the edits that do not need the library go on
    // working, as the move below shows.
    EXPECT_FALSE(m_edit->initialize(QStringLiteral("/nonexistent/libivmodule.so")));
    EXPECT_TRUE(m_edit->translatePickedModel(0, 4, 0));
    EXPECT_NEAR(model->translation().y, 4.0f, 1e-6);
    // Called although the initialisation failed, so it has to cope with nothing having been
    // loaded.
    m_edit->uninitialize();
}
