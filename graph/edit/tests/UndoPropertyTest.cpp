// A seeded random history of model edits, undone and redone in full, gives
// back each scene bit for bit.
#include "EditTestSupport.h"

#include <cstring>
#include <random>
#include <vector>

#include "graph/ExtruderCommands.h"
#include "graph/ModelListCommands.h"
#include "graph/MoveCommands.h"
#include "graph/RotateCommands.h"
#include "graph/ScaleCommands.h"

using edittest::commands;
using edittest::cube;
using edittest::scene;
using graph::ModelPtr;
using graph::ModelPtrs;
using qvmesh::Vector3;

namespace {

// What one model looks like: its transform, its box and whether and where
// it stands in the top level.
struct ModelPicture {
    ModelPtr model;
    qvmesh::Matrix4 transform;
    qvmesh::Matrix4 init;
    qvmesh::Matrix3 rotation;
    Vector3 translation;
    Vector3 scale;
    qvmesh::AABB box;
    int extruder = 0;
    // Index in the top-level list, or -1 when the model is not there. Comparing it catches a model
    // that comes back at the wrong position as well as one that is missing.
    long place = -1;
};

// Stricter than ==: 0.0f and -0.0f count as different, while a NaN equals another with the same
// bits. T must hold its values directly and without padding, since pointers and padding bytes
// would be compared as they stand.
template <class T>
bool sameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Entry i describes everyModel[i], also when that model is outside the scene. expectSame relies on
// this order, as it pairs two pictures by index and does not compare the model pointers.
std::vector<ModelPicture> picture(const ModelPtrs& everyModel)
{
    const ModelPtrs top = scene()->getModel(true);
    std::vector<ModelPicture> out;
    for (const ModelPtr& m : everyModel) {
        ModelPicture p;
        p.model = m;
        p.transform = m->transformMatrix();
        p.init = m->initMatrix();
        p.rotation = m->rotation();
        p.translation = m->translation();
        p.scale = m->scaleFactor();
        p.box = m->aabb();
        p.extruder = m->extruder();
        for (size_t i = 0; i < top.size(); ++i)
            if (top[i] == m)
                p.place = static_cast<long>(i);
        out.push_back(p);
    }
    return out;
}

void expectSame(const std::vector<ModelPicture>& a, const std::vector<ModelPicture>& b,
                const char* when)
{
    // A size mismatch leaves this function before b[i] could be read past its end; the caller
    // carries on.
    ASSERT_EQ(a.size(), b.size()) << when;
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(std::string(when) + ", model " + std::to_string(i));
        EXPECT_TRUE(sameBits(a[i].transform, b[i].transform));
        EXPECT_TRUE(sameBits(a[i].init, b[i].init));
        EXPECT_TRUE(sameBits(a[i].rotation, b[i].rotation));
        EXPECT_TRUE(sameBits(a[i].translation, b[i].translation));
        EXPECT_TRUE(sameBits(a[i].scale, b[i].scale));
        EXPECT_TRUE(sameBits(a[i].box, b[i].box));
        EXPECT_EQ(a[i].extruder, b[i].extruder);
        EXPECT_EQ(a[i].place, b[i].place);
    }
}

// C++ leaves the order of the three draws open, so another compiler may give the components in a
// different order. The test does not depend on which history it gets.
Vector3 randomVector(std::mt19937& rng, float lo, float hi)
{
    std::uniform_real_distribution<float> d(lo, hi);
    return Vector3(d(rng), d(rng), d(rng));
}

using UndoPropertyTest = edittest::EditTest;

} // namespace

TEST_F(UndoPropertyTest, RandomHistoryUndoesAndRedoesBitForBit)
{
    std::mt19937 rng(20261231);
    ModelPtrs everyModel = {cube(10, Vector3(-20, 0, 0)), cube(6, Vector3(0, 5, 0)),
                            cube(4, Vector3(25, -5, 3))};
    testing::internal::CaptureStdout();
    for (const ModelPtr& m : everyModel)
        scene()->addModel(m);

    const std::vector<ModelPicture> before = picture(everyModel);
    const int steps = 300;
    int recorded = 0;
    for (int step = 0; step < steps; ++step) {
        ModelPtrs top = scene()->getModel(true);
        // A delete can take every model, since the random subset may be the whole level. Adding
        // the first cube back gives the later edits something to work on, and it counts as a step
        // like the others.
        if (top.empty()) {
            commands()->callCommand(new graph::AddCommand({everyModel[0]}), true);
            ++recorded;
            continue;
        }
        // A random non-empty subset of the top level, in level order.
        ModelPtrs chosen;
        for (const ModelPtr& m : top)
            if (rng() % 2)
                chosen.push_back(m);
        // With three models, one draw in eight picks none of them; a single random model is then
        // taken.
        if (chosen.empty())
            chosen.push_back(top[rng() % top.size()]);

        graph::Command* command = nullptr;
        switch (rng() % 13) {
        case 0: command = new graph::MoveCommand(chosen, randomVector(rng, -7, 7)); break;
        // Each axis component is at least 0.1, so the vector has a length above zero and can be
        // normalised.
        case 1: command = new graph::RotateCommand(chosen, randomVector(rng, 0.1f, 1).normalised(),
                                                   std::uniform_real_distribution<float>(-3, 3)(rng),
                                                   static_cast<int>(rng() % 2));
            break;
        // The factors stay between 0.6 and 1.5, so no axis is flattened to zero or mirrored by
        // scaling.
        case 2: command = new graph::ScaleCommand(chosen, randomVector(rng, 0.6f, 1.5f)); break;
        case 3: command = new graph::MirrorCommand(chosen, static_cast<graph::AxisType>(rng() % 3)); break;
        case 4: command = new graph::PositionCenterAndPlatformCommand(chosen); break;
        case 5: command = new graph::PositionPlatformIndCommand(chosen); break;
        case 6: command = new graph::RotationResetCommand(chosen); break;
        case 7: command = new graph::ScaleResetCommand(chosen); break;
        case 8: command = new graph::ScaleMaximizeCommand(chosen, Vector3(120, 68, 150), rng() % 2, 2); break;
        case 9: command = new graph::ExtruderCommand(chosen, static_cast<int>(rng() % 3)); break;
        case 10:
            // With a single model left, a position reset takes the place of the delete.
            if (top.size() > 1) {
                command = new graph::DeleteCommand(chosen);
            } else {
                command = new graph::PositionResetCommand(chosen);
            }
            break;
        case 11: {
            ModelPtrs copies;
            for (const ModelPtr& m : chosen)
                copies.push_back(m->duplicate());
            // Copies go at the end, so the three cubes keep indices 0 to 2 for the check after
            // undoing. A copy stays in this list even when its command is undone and dropped; its
            // place is then -1 in the later pictures.
            everyModel.insert(everyModel.end(), copies.begin(), copies.end());
            command = new graph::DuplicateCommand(copies);
            break;
        }
        default:
            // Now and then undo a little, so the redo list is flushed by later edits.
            if (commands()->canUndo() && recorded > 1) {
                commands()->undo();
                --recorded;
            }
            continue;
        }
        commands()->callCommand(command, true);
        ++recorded;
    }
    ASSERT_GT(recorded, 100);

    const std::vector<ModelPicture> after = picture(everyModel);
    // Models made during the history only exist after it; before it they are
    // outside the scene with the transform they were copied with.
    int undone = 0;
    while (commands()->undo())
        ++undone;
    EXPECT_EQ(undone, recorded);
    const std::vector<ModelPicture> undoneAll = picture(everyModel);
    // The first picture holds three models only, so the larger one is cut to the cubes. For the
    // copies there is no earlier state to compare, and just their absence from the top level is
    // checked.
    expectSame(std::vector<ModelPicture>(undoneAll.begin(), undoneAll.begin() + 3), before, "undone");
    for (size_t i = 3; i < undoneAll.size(); ++i)
        EXPECT_EQ(undoneAll[i].place, -1) << "copy " << i << " left the scene";

    int redone = 0;
    while (commands()->redo())
        ++redone;
    EXPECT_EQ(redone, recorded);
    // Covers the copies too. Places are found by pointer, so redo has to bring back the same model
    // objects and not equal new ones.
    expectSame(picture(everyModel), after, "redone");
    testing::internal::GetCapturedStdout();
}
