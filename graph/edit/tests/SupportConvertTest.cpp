// The engine's view of the scene and engine structures turned into scene
// supports; generation with the real engine and its install as one step.
#include "SupportTestSupport.h"

#include <algorithm>

#include "graph/EditManagerSupport.h"
#include "graph/RenderSlcData.h"
#include "graph/SlcModel.h"
#include "graph/SupportCommands.h"
#include "support/SupportGenerator.h"

using edittest::commands;
using edittest::cube;
using edittest::dataCache;
using edittest::pictureOf;
using edittest::pillar;
using edittest::scene;
using graph::EditManagerSupport;
using graph::ModelPtrs;
using graph::SupportPtrs;
using qvmesh::Vector3;
using support::SupportStructure;
using support::SupportStructurePtr;
using support::SupportStructureType;

namespace {

// A mesh model of a derived kind: neither a mesh model nor a contour model
// to the exact type tests.
class OtherModel : public graph::MeshModel {
public:
    using MeshModel::MeshModel;
};

// Builds a contour model of two equal square layers, each 1 thick. With half = 4 the square is 8
// wide.
std::shared_ptr<graph::SlcModel> slcSquare(float half)
{
    auto data = std::make_shared<qvmesh::slc_data_t>();
    data->layerThickness = 1.0f;
    // The first corner is repeated at the end to close the contour.
    qvmesh::SlcContour c{{-half, -half}, {half, -half}, {half, half}, {-half, half}, {-half, -half}};
    data->layers = {{c}, {c}};
    auto model = std::make_shared<graph::SlcModel>();
    model->setData(std::make_shared<graph::RenderSlcData>(data));
    return model;
}

// Makes an engine record without any links; the tests add those by hand. The points run from the
// contact at the top down to the foot, the order the conversions rely on.
SupportStructurePtr structure(SupportStructureType type, const std::vector<Vector3>& points)
{
    auto s = std::make_shared<SupportStructure>();
    s->type = type;
    s->data.hasTip = true;
    s->data.points = points;
    return s;
}

// Starts from the default parameters and not from the cache, so the result does not depend on what
// an earlier step left there.
support::SupportParam pillarParam(float raise)
{
    support::SupportParam p;
    p.type = support::SupportType::Pillar;
    p.layerHeight = 0.1f;
    p.reservedFlag = false;
    p.raiseHeight = raise;
    return p;
}

using SupportConvertTest = edittest::SupportEditTest;

TEST_F(SupportConvertTest, ModelInfoListsMeshesThenContoursAndLiftsAboveTolerance)
{
    auto contour = slcSquare(4);
    auto mesh1 = cube(10, Vector3(-20, 0, 2));
    auto mesh2 = cube(6, Vector3(20, 0, 0));
    // Built on mesh1's mesh but shifted by 40 in y, far beyond the others, so it alone decides the
    // upper y limit of the whole box.
    auto other = std::make_shared<OtherModel>(mesh1->getModelMesh());
    other->translate(Vector3(0, 40, 0), false);

    ModelPtrs models{contour, mesh1, other, mesh2};
    support::ModelInfo info;
    // The list in braces names the models to lift. The mesh2 model is not in it and must keep its
    // place, although its bottom at 0 is below the raise of 5.
    EditManagerSupport::convertModelToModelInfo(models, info, {mesh1}, 5.0f);
    // The caller's list is rewritten in place: meshes first, then contours, and the model of
    // neither kind is dropped. Entries of info can then be matched to models by this new order.
    EXPECT_EQ(models, (ModelPtrs{mesh1, mesh2, contour}));
    ASSERT_EQ(info.meshes.size(), 2u);
    ASSERT_EQ(info.slcs.size(), 1u);
    EXPECT_EQ(info.slcs[0].slc, contour->data()->data());
    // Raise 5 over a box bottom at 2: lifted by 3, matrix and box.
    EXPECT_FLOAT_EQ(info.meshes[0].matrix[2][3], mesh1->fullTransformedMatrix(false)[2][3] + 3.0f);
    EXPECT_FLOAT_EQ(info.meshes[0].aabb.min.z, 5.0f);
    EXPECT_FLOAT_EQ(info.meshes[0].aabb.max.z, 15.0f);
    EXPECT_TRUE(edittest::sameBits(info.meshes[1].matrix, mesh2->fullTransformedMatrix(false)));
    // The model of neither kind still widens the box.
    EXPECT_FLOAT_EQ(info.aabb.max.y, other->aabb().max.y);
    // The unlifted mesh2 still stands at 0 and so holds the bottom of the whole box there,
    // although mesh1 has moved up to 5.
    EXPECT_FLOAT_EQ(info.aabb.min.z, 0.0f);

    ModelPtrs again{mesh1};
    support::ModelInfo unlifted;
    // The bottom is at 2, so working out a lift of 0.001 - 2 would sink the model by almost 2. A
    // raise within the tolerance means no move at all, and the matrix stays the same bit for bit.
    EditManagerSupport::convertModelToModelInfo(again, unlifted, {mesh1}, 0.001f);
    EXPECT_TRUE(edittest::sameBits(unlifted.meshes[0].matrix, mesh1->fullTransformedMatrix(false)));

    ModelPtrs none;
    support::ModelInfo empty;
    EditManagerSupport::convertModelToModelInfo(none, empty, {}, 5.0f);
    // Without models the box stays the invalid one. It does not become an empty box at the origin,
    // which would look like a real place.
    EXPECT_TRUE(edittest::sameBits(empty.aabb, qvmesh::AABB::invalid));
}

TEST_F(SupportConvertTest, LinksBetweenStructuresBecomeConnectionsAndAdherings)
{
    auto left = cube(10, Vector3(-10, 0, 10));
    auto right = cube(10, Vector3(10, 0, 10));
    auto p1 = structure(SupportStructureType::Pillar, {{-10, 0, 10}, {-10, 0, 0}});
    auto p2 = structure(SupportStructureType::Pillar, {{10, 0, 10}, {10, 0, 0}});
    auto link = structure(SupportStructureType::Link, {{-10, 0, 5}, {10, 0, 3}});
    // Belongs to none of the lists passed in, so links that point to it have no scene support to
    // lead to.
    auto outsider = structure(SupportStructureType::Pillar, {{0, 9, 1}, {0, 9, 0}});
    link->connects = {p1, p2, outsider};
    p1->connects = {link};
    p2->adherings = {{p1, Vector3(1, 2, 3), true}, {outsider, Vector3(), false}};
    std::weak_ptr<SupportStructure> watch = link;

    SupportPtrs out{pillar({{0, 0, 1}, {0, 0, 0}}, nullptr)};
    const auto p = pillarParam(0);
    // A count of lists other than the count of models is refused untouched.
    EXPECT_FALSE(EditManagerSupport::convertSupport(out, {{p1}, {p2, link}}, {left}, p));
    EXPECT_EQ(out.size(), 1u);
    // No lists at all is not an error, even with a model given: the call succeeds and adds
    // nothing.
    EXPECT_TRUE(EditManagerSupport::convertSupport(out, {}, {left}, p));
    EXPECT_EQ(out.size(), 1u);

    // Lists and models pair up by index: p1 goes to left, p2 and the link to right. The link in
    // the second list refers to p1 in the first, so links can be resolved only across the whole
    // batch. The results are appended after the support already in out, giving 1 + 3 = 4.
    ASSERT_TRUE(EditManagerSupport::convertSupport(out, {{p1}, {p2, link}}, {left, right}, p));
    ASSERT_EQ(out.size(), 4u);
    const auto s1 = out[1], s2 = out[2], sl = out[3];
    EXPECT_EQ(s1->parentModel(), left);
    EXPECT_EQ(sl->parentModel(), right);
    EXPECT_TRUE(left->supports().empty()); // attaching is the commands' work
    EXPECT_EQ(sl->supportType(), SupportStructureType::Link);
    ASSERT_EQ(sl->connections().size(), 2u); // the outsider is skipped
    EXPECT_EQ(sl->connections()[0].other, s1);
    EXPECT_TRUE(sl->connections()[0].carried);
    EXPECT_TRUE(sl->connections()[1].carried);
    ASSERT_EQ(s1->connections().size(), 1u);
    EXPECT_EQ(s1->connections()[0].other, sl);
    // The flag tells the two sides apart: the link's entries for the pillars are carried, the
    // pillar's entry for the link is not.
    EXPECT_FALSE(s1->connections()[0].carried);
    ASSERT_EQ(s2->getAdherings().size(), 1u);
    EXPECT_EQ(s2->getAdherings()[0].other, s1);
    EXPECT_TRUE(s2->getAdherings()[0].bottomEnd);
    EXPECT_EQ(s2->getAdherings()[0].point.z, 3.0f);

    // The engine's records let go of each other: the batch frees.
    EXPECT_TRUE(link->connects.empty());
    EXPECT_TRUE(p2->adherings.empty());
    // The test's own pointer is the last one left. If the pillar still held the link in its
    // connects, the weak pointer would not expire.
    link.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(SupportConvertTest, ExistingSupportsAndThePickedSupport)
{
    auto model = cube(10, Vector3(0, 0, 10));
    auto existing = pillar({{5, 0, 10}, {5, 0, 0}}, model);
    auto picked = pillar({{-5, 0, 10}, {-5, 0, 0}}, model);
    auto pillarOnIt = structure(SupportStructureType::Pillar, {{-3, 0, 10}, {-5, 0, 6}});
    // Indices refer to the map of existing supports below, which knows 0 and has no entry for 7.
    pillarOnIt->connectIndices = {0, 7};
    auto linkOnIt = structure(SupportStructureType::Link, {{-3, 0, 8}, {-5, 0, 5}});
    const EditManagerSupport::ExistingSupports map{{0, existing}};

    SupportPtrs out{existing};
    // The support already in out does not survive: two structures give two supports, not three.
    EditManagerSupport::convertSupportWithPicker(picked, out, {pillarOnIt, linkOnIt}, model, pillarParam(0), map);
    ASSERT_EQ(out.size(), 2u);
    // The conversion also writes to the engine's record: a pillar that stands on the picked
    // support changes its type there, while a link keeps its own.
    EXPECT_EQ(pillarOnIt->type, SupportStructureType::PillarOnSupport);
    EXPECT_EQ(out[0]->supportType(), SupportStructureType::PillarOnSupport);
    EXPECT_EQ(out[1]->supportType(), SupportStructureType::Link);
    // Two structures touch the picked support, but the pillar alone leaves an adhering entry. Its
    // point is the pillar's first point with x = -3, not the foot at x = -5.
    ASSERT_EQ(picked->getAdherings().size(), 1u);
    EXPECT_EQ(picked->getAdherings()[0].other, out[0]);
    EXPECT_FALSE(picked->getAdherings()[0].bottomEnd);
    EXPECT_EQ(picked->getAdherings()[0].point.x, -3.0f);
    // Index 0 links both ways; index 7 names nothing.
    ASSERT_EQ(out[0]->connections().size(), 1u);
    EXPECT_EQ(out[0]->connections()[0].other, existing);
    EXPECT_TRUE(out[0]->connections()[0].carried);
    ASSERT_EQ(existing->connections().size(), 1u);
    EXPECT_FALSE(existing->connections()[0].carried);

    // No structures with existing supports: out comes back empty.
    EditManagerSupport::convertSupport(out, {}, model, pillarParam(0), map);
    EXPECT_TRUE(out.empty());
}

TEST_F(SupportConvertTest, GenerationRefusalsLeaveTheCacheAlone)
{
    EditManagerSupport editor;
    auto box = cube(10, Vector3(0, 0, 10));
    scene()->addModel(box);
    testing::internal::CaptureStdout();
    ASSERT_EQ(editor.prepareForSupport(pillarParam(5), nullptr, nullptr), 0);
    EXPECT_EQ(dataCache()->sceneModels(), (ModelPtrs{box}));
    const support::SupportParam cached = dataCache()->previousSupportParam();

    SupportPtrs out{pillar({{0, 0, 1}, {0, 0, 0}}, nullptr)};
    scene()->setRenderMode(graph::RenderMode{0}, true);
    // Render mode 0 is refused with 1, and the refusal still empties both the output and the list
    // of models waiting for an install.
    EXPECT_EQ(editor.generateSupport(out, box, pillarParam(5), nullptr, nullptr), 1);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(editor.supportModels().empty());
    scene()->setRenderMode(graph::RenderMode{2}, true);
    EXPECT_EQ(editor.generateSupport(out, ModelPtrs{}, pillarParam(5), nullptr, nullptr), 1);

    support::SupportParam wrongType = pillarParam(5);
    wrongType.type = static_cast<support::SupportType>(0);
    // An unknown type gives -1 instead of 1. By then the models have been taken over, as
    // supportModels shows below, but the cached parameters are still the old ones: they are stored
    // on success.
    EXPECT_EQ(editor.generateSupport(out, box, wrongType, nullptr, nullptr), -1);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(edittest::sameBits(dataCache()->previousSupportParam(), cached));
    EXPECT_EQ(editor.supportModels(), (ModelPtrs{box}));
    testing::internal::GetCapturedStdout();
}

// The whole road: a floating box gets supports from the real engine, they
// are installed as one step, and undo and redo of the install, of a removal
// and of a clear give back each state exactly.
TEST_F(SupportConvertTest, FloatingBoxGetsSupportsInstalledAndUndoneExactly)
{
    EditManagerSupport editor;
    auto box = cube(10, Vector3(0, 0, 10));
    scene()->addModel(box);
    testing::internal::CaptureStdout();
    ASSERT_EQ(editor.prepareForSupport(pillarParam(5), nullptr, nullptr), 0);
    dataCache()->initCachedSupport();
    const auto empty = pictureOf(ModelPtrs{box});

    SupportPtrs out;
    // Success stores the parameters and remembers the box for the install, but moves nothing. The
    // lift belongs to addSupport, so that undo can take it back.
    ASSERT_EQ(editor.generateSupport(out, box, pillarParam(5), nullptr, nullptr), 0);
    testing::internal::GetCapturedStdout();
    ASSERT_FALSE(out.empty());
    EXPECT_FLOAT_EQ(dataCache()->previousSupportParam().raiseHeight, 5.0f);
    EXPECT_EQ(editor.supportModels(), (ModelPtrs{box}));
    EXPECT_FLOAT_EQ(box->aabb().min.z, 10.0f); // generation changes nothing
    std::vector<std::weak_ptr<graph::Support>> watch(out.begin(), out.end());

    ASSERT_TRUE(editor.addSupport(out));
    EXPECT_TRUE(editor.supportModels().empty());
    // The box floats at 10 and the raise is 5, so the lift is 5 - 10 = -5: the install lowers it.
    // The supports were generated for that height and are attached after the move.
    EXPECT_NEAR(box->aabb().min.z, 5.0f, 1e-4f);
    EXPECT_EQ(box->supports(), out);
    for (const auto& s : box->supports()) {
        const auto points = s->transformData().points;
        ASSERT_GE(points.size(), 2u);
        EXPECT_NEAR(points.back().z, 0.0f, 0.01f) << "reaches the platform";
        EXPECT_NEAR(points.front().z, 5.0f, 0.5f) << "touches the raised box";
    }
    const auto installed = pictureOf(ModelPtrs{box});

    commands()->callCommand(new graph::SupportRemoveCommand({out.front()}), true);
    const auto removed = pictureOf(ModelPtrs{box});
    commands()->callCommand(new graph::ModelSupportClearCommand({box}), true);
    const auto cleared = pictureOf(ModelPtrs{box});
    EXPECT_TRUE(box->supports().empty());

    // The undos walk back through the pictures in reverse order, cleared, removed, installed,
    // empty, and the redos return the same way. Comparing after each step shows which command
    // fails to restore its state.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(commands()->undo());
        edittest::expectSame(pictureOf(ModelPtrs{box}), removed, "clear undone");
        ASSERT_TRUE(commands()->undo());
        edittest::expectSame(pictureOf(ModelPtrs{box}), installed, "removal undone");
        ASSERT_TRUE(commands()->undo());
        edittest::expectSame(pictureOf(ModelPtrs{box}), empty, "install undone");
        ASSERT_TRUE(commands()->redo());
        edittest::expectSame(pictureOf(ModelPtrs{box}), installed, "install redone");
        ASSERT_TRUE(commands()->redo());
        edittest::expectSame(pictureOf(ModelPtrs{box}), removed, "removal redone");
        ASSERT_TRUE(commands()->redo());
        edittest::expectSame(pictureOf(ModelPtrs{box}), cleared, "clear redone");
    }
    out.clear();
}

} // namespace
