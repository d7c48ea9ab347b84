// A seeded random sequence of edit-manager operations with changing
// selections, undone and redone in full, gives back each scene bit for bit.
#include "EditManagerTestSupport.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

using edittest::commands;
using edittest::picks;
using edittest::scene;
using graph::ModelPtr;
using graph::ModelPtrs;

namespace {

// Copies of the values an edit can change, so a picture stays as it was while the models move on.
struct ModelPicture {
    qvmesh::Matrix4 transform;
    qvmesh::Matrix4 init;
    qvmesh::Matrix3 rotation;
    qvmesh::Vector3 translation;
    qvmesh::Vector3 scale;
    qvmesh::AABB box;
    int extruder = 0;
    long place = -1; // index in the top level, -1 outside the scene
};

// Stricter than ==: 0 and -0 count as different, and a NaN equals itself if its bits match. It
// suits plain values without padding, since padding bytes would be compared too.
template <class T>
bool sameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Follows the list passed in and not the scene, so deleted models and undone copies are pictured
// too, with place -1. Entry i is the same model in every picture taken from the same list.
std::vector<ModelPicture> picture(const ModelPtrs& models)
{
    const ModelPtrs top = scene()->getModel(true);
    std::vector<ModelPicture> out;
    for (const ModelPtr& m : models) {
        ModelPicture p;
        p.transform = m->transformMatrix();
        p.init = m->initMatrix();
        p.rotation = m->rotation();
        p.translation = m->translation();
        p.scale = m->scaleFactor();
        p.box = m->aabb();
        p.extruder = m->extruder();
        const auto it = std::find(top.begin(), top.end(), m);
        p.place = it == top.end() ? -1 : static_cast<long>(it - top.begin());
        out.push_back(p);
    }
    return out;
}

void expectSame(const std::vector<ModelPicture>& a, const std::vector<ModelPicture>& b, const char* when)
{
    // ASSERT leaves only this function, not the test, but it keeps the loop from reading past the
    // end of b.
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

class EditManagerUndoTest : public edittest::EditManagerFixture {};

} // namespace

TEST_F(EditManagerUndoTest, RandomEditSequenceUndoesAndRedoesBitForBit)
{
    // The fixed seed repeats the sequence in a given build. Other compilers may draw other values,
    // because the float distribution and the order of evaluating arguments are left to them.
    std::mt19937 rng(44);
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    ModelPtrs everyModel = {edittest::cube(10, {-25, 0, 0}), edittest::cube(6, {0, 10, 0}),
                            edittest::cube(4, {25, -5, 3})};
    for (const ModelPtr& m : everyModel)
        scene()->addModel(m);
    // Entries before this index are the three starting models. Copies are only appended behind
    // them, which is what lets the comparison below tell the two groups apart.
    const size_t initialCount = everyModel.size();
    const std::vector<ModelPicture> before = picture(everyModel);

    // Follows the expected undo depth of stack 0: one up for a recorded command, one down for an
    // undo.
    int recorded = 0;
    for (int step = 0; step < 250; ++step) {
        // A new random selection of the top level each step (sometimes none).
        const ModelPtrs top = scene()->getModel(true);
        picks()->clearModel();
        for (const ModelPtr& m : top)
            if (rng() % 3 == 0)
                picks()->addModel(m);
        bool done = false;
        switch (rng() % 16) {
        case 0: done = m_edit->translatePickedModel(real(-6, 6), real(-6, 6), real(-2, 2)); break;
        // The z part is at least 0.1, so the axis is never too short to be accepted.
        case 1: done = m_edit->rotatePickedModel(real(-1, 1), real(-1, 1), real(0.1f, 1), real(-180, 180)); break;
        case 2: done = m_edit->scalePickedModel(real(0.7f, 1.4f), real(0.7f, 1.4f), real(0.7f, 1.4f)); break;
        case 3: done = m_edit->mirrorPickedModel(static_cast<graph::AxisType>(rng() % 3)) == 0; break;
        case 4: done = m_edit->platformPickedModel(); break;
        case 5: done = m_edit->platformPickedModelInd(); break;
        case 6: done = m_edit->centerPickedModel(); break;
        case 7: done = m_edit->maximizePickedModel(rng() % 2, 2); break;
        case 8: done = m_edit->resetPickedModelRotation(); break;
        case 9: done = m_edit->resetPickedModelScale(); break;
        case 10:
            // Recorded whenever a model is picked; the result tells a redraw.
            done = !picks()->getModel().empty();
            m_edit->setPickedModelExtruder(static_cast<int>(rng() % 3));
            break;
        case 11: done = m_edit->duplicatePickedModel() == 0; break;
        // Skipped when at most one model is left, which helps to keep the later steps supplied
        // with something to edit.
        case 12: done = top.size() > 1 && m_edit->deletePickedModel(); break;
        case 13: done = m_edit->layoutModels(real(1, 6), static_cast<int>(rng() % 5)); break;
        case 14: done = m_edit->layoutModel(picks()->getModel()) == 0; break;
        default:
            // Needs more than one recorded command, so an undo in the middle never empties the
            // stack. The continue skips the bookkeeping below, as nothing was recorded.
            if (recorded > 1 && m_edit->undo())
                --recorded;
            continue;
        }
        if (done)
            ++recorded;
        // Copies made by the step join the models to compare.
        for (const ModelPtr& m : scene()->getModel(true))
            if (std::find(everyModel.begin(), everyModel.end(), m) == everyModel.end())
                everyModel.push_back(m);
    }
    // Keeps the test from passing on a run in which most steps were refused; the next check makes
    // sure at least one copy was made.
    ASSERT_GT(recorded, 80);
    ASSERT_GT(everyModel.size(), initialCount);
    // The count kept here has to agree with the real stack before it is used to judge the full
    // undo and redo.
    ASSERT_EQ(commands()->stack(0)->undoCount(), static_cast<size_t>(recorded));

    const std::vector<ModelPicture> after = picture(everyModel);
    // The full undo starts with nothing picked, so it cannot lean on the last random selection.
    picks()->clearModel();
    int undone = 0;
    // Runs until undo refuses, which in model editing means the stack is empty.
    while (m_edit->undo())
        ++undone;
    EXPECT_EQ(undone, recorded);
    const std::vector<ModelPicture> undoneAll = picture(everyModel);
    // Only the starting models have a picture from before the edits. Copies did not exist then, so
    // for them the loop below checks just that they have left the scene.
    expectSame(std::vector<ModelPicture>(undoneAll.begin(), undoneAll.begin() + initialCount), before,
               "undone");
    for (size_t i = initialCount; i < undoneAll.size(); ++i)
        EXPECT_EQ(undoneAll[i].place, -1) << "copy " << i << " stayed in the scene";

    int redone = 0;
    while (m_edit->redo())
        ++redone;
    EXPECT_EQ(redone, recorded);
    // Here all models are compared, copies and deleted ones included, because the picture after
    // the edits was taken from the same full list.
    expectSame(picture(everyModel), after, "redone");
}
