// Saving a scene and opening it again: identical bytes on the second save,
// and a scene that agrees bit for bit with the one saved.
#include "ProjectTestScene.h"

#include "testsupport/StdoutCapture.h"

#include "ProjectWalk.h"

#include <cstring>

using namespace graph;
using namespace graph::test;
using qvmesh::Matrix4;
using qvmesh::Vector3;

// Whatever openProject prints to stdout is captured, so it stays out of the test output; a caller
// that passes printed gets the text, and a null printed drops it. The manager's code comes back
// unchanged. The project is read but not applied here: the tests call applyProject themselves.
int ProjectTest::open(const std::string& path, ProjectPtr& project, std::string* printed)
{
    lumitest::StdoutCapture out;
    const int code = m_manager.openProject(project, QString::fromStdString(path), nullptr, nullptr);
    const std::string text = out.take();
    if (printed)
        *printed = text;
    return code;
}

namespace {

// Raw bytes are compared, which covers the whole struct without a list of fields, padding
// included. Floats must agree in their bits, so 0.0f and -0.0f count as different.
bool sameParam(const support::SupportStructureParam& a, const support::SupportStructureParam& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Index of the linked support in its model's list.
int indexIn(const SupportPtrs& list, const std::shared_ptr<Support>& s)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == s)
            return int(i);
    return -1;
}

// Takes the object built by the test as saved and the one applied from the file as read. Sizes are
// asserted before the loops that index both lists. A failed ASSERT leaves just this function, so
// the calling test goes on to its next check.
void expectSameModel(const ModelPtr& saved, const ModelPtr& read)
{
    EXPECT_EQ(read->sequence(), saved->sequence());
    EXPECT_EQ(read->extruder(), saved->extruder());
    EXPECT_EQ(read->fullTransformedMatrix(false), saved->fullTransformedMatrix(false));
    // The separate steps of a move are not restored: the full matrix returns as the init matrix
    // and the transform starts again at identity. For the cube moved to x = 10 and turned by 0.3,
    // both land in initMatrix().
    EXPECT_EQ(read->transformMatrix(), Matrix4::identity);
    EXPECT_EQ(read->initMatrix(), saved->fullTransformedMatrix(false));
    ASSERT_EQ(read->supports().size(), saved->supports().size());
    for (size_t i = 0; i < saved->supports().size(); ++i) {
        const Support& a = *saved->supports()[i];
        const Support& b = *read->supports()[i];
        EXPECT_EQ(b.parentModel(), read);
        EXPECT_EQ(b.data().points, a.data().points);
        EXPECT_EQ(b.data().bottomContacts, a.data().bottomContacts);
        EXPECT_EQ(b.data().hasTip, a.data().hasTip);
        EXPECT_EQ(b.data().scale, a.data().scale);
        EXPECT_TRUE(sameParam(b.param(), a.param()));
        EXPECT_EQ(b.type(), a.type());
        EXPECT_EQ(b.supportType(), a.supportType());
        EXPECT_EQ(b.transformMatrix(), a.transformMatrix());
        // The support record that walk() steps over has no list of parts, so they are built again
        // on reading, from the points and sizes compared above.
        EXPECT_EQ(b.supportParts().size(), a.supportParts().size());
        // Links within the model come back; links to other models are lost.
        std::vector<std::pair<bool, int>> linksA, linksB;
        // Pointers differ between the two scenes, so a link is compared as its carried flag and
        // the other support's index. In the first test s0 links to s1 (true) and to the twin's
        // support (false); the latter gives -1 and drops out, leaving {(true, 1)}.
        for (const auto& c : a.connections())
            if (indexIn(saved->supports(), c.other) >= 0)
                linksA.emplace_back(c.carried, indexIn(saved->supports(), c.other));
        // Nothing is filtered on this side: a link that came back pointing outside the model would
        // appear with index -1 and break the comparison.
        for (const auto& c : b.connections())
            linksB.emplace_back(c.carried, indexIn(read->supports(), c.other));
        EXPECT_EQ(linksB, linksA);
        ASSERT_EQ(b.getAdherings().size(), a.getAdherings().size());
        for (size_t k = 0; k < a.getAdherings().size(); ++k) {
            EXPECT_EQ(b.getAdherings()[k].point, a.getAdherings()[k].point);
            EXPECT_EQ(b.getAdherings()[k].bottomEnd, a.getAdherings()[k].bottomEnd);
        }
    }
    ASSERT_EQ(read->holes().size(), saved->holes().size());
    for (size_t i = 0; i < saved->holes().size(); ++i) {
        const HoleStructure& a = *saved->holes()[i];
        const HoleStructure& b = *read->holes()[i];
        EXPECT_EQ(b.parentModel(), read);
        EXPECT_EQ(std::memcmp(&a.param(), &b.param(), sizeof(HoleParam)), 0);
        EXPECT_EQ(b.position(), a.position());
        EXPECT_EQ(b.normal(), a.normal());
        EXPECT_EQ(b.transformedMatrix(), a.transformedMatrix());
    }
}

} // namespace

// The order matters: build, save, count the records with walk(), clear, open, apply, compare with
// the objects still held here, then save the read scene again. The count from walk() can show an
// error that the manager's writer and reader share.
TEST_F(ProjectTest, RoundTripGivesTheSameBytesAndTheSameScene)
{
    // Level 0: a cube and its duplicate (one shared mesh), linked supports,
    // a link to the other model's support, a hole, a contour model.
    auto cube = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(20.0f));
    cube->getModelMesh()->name() = "cube.stl";
    cube->setMeshErrorState(2);
    cube->setTranslation({10, 0, 0}, false);
    cube->rotate(Vector3(0, 0, 1), 0.3f, RotatePolicy(0), cube->modelCenter());
    cube->setExtruder(1);
    auto twin = std::static_pointer_cast<MeshModel>(cube->duplicate());
    twin->setTranslation({-30, 5, 0}, false);
    twin->setSequence(1);
    twin->setExtruder(2);
    auto s0 = pillar(cube, {10, 0, 10}, 2, 0.8f);
    auto s1 = pillar(cube, {12, 0, 10}, 1, 0.5f, 1.2f);
    s0->addConnection(s1, true);
    s1->addConnection(s0, false);
    s1->adAdhering(s0, Vector3(11, 0, 4), true);
    s1->translate({0.5f, 0, 0});
    auto other = pillar(twin, {-30, 5, 10});
    s0->addConnection(other, false);
    auto hole = std::make_shared<HoleStructure>(Vector3(-30, 5, 20), Vector3(0, 0, 1),
                                                HoleParam{2, 1.5f, 0.8f, 2.0f, 1});
    hole->transform(Matrix4::identity);
    hole->setParentModel(twin);
    twin->addHole(hole);
    auto rings = contours();
    rings->setTranslation({0, 30, 0}, false);
    // Level 1, raised to 5 mm: a cube of its own mesh.
    auto upper = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(8.0f));
    upper->getModelMesh()->name() = "upper";
    upper->setMeshErrorState(1);
    ScaffoldInfo ground, raised;
    ground.models = {cube, twin, rings};
    raised.height = 5.0f;
    raised.models = {upper};
    // Its plate and two columns, one of them moved.
    auto plate = std::make_shared<ScaffoldPlane>(120.0f, 68.0f);
    plate->setPlaneParam(ScaffoldPlaneParam{5.0f, 1.0f, 0, 0.75f});
    raised.plate = plate;
    for (float x : {-20.0f, 20.0f}) {
        auto column = std::make_shared<ScaffoldSupport>();
        ScaffoldSupportParam param;
        param.height = 4.0f;
        param.topHeight = 0.5f;
        column->setSupportParam(param);
        column->setTranslation({x, 3.0f, 0.0f}, false);
        raised.columns.push_back(column);
    }
    m_scene->resetScaffold({ground, raised});
    // Set by hand so that the isDirty() check after the save shows that saving cleared the flag.
    m_scene->setDirty(true);

    const std::string first = m_dir.file("scene.jxd");
    QImage thumb(40, 30, QImage::Format_ARGB32);
    thumb.fill(QColor(10, 200, 30));
    int lastPercent = -1;
    bool monotonic = true, inRange = true;
    auto progress = [](int percent, void* user) {
        auto* state = static_cast<std::tuple<int*, bool*, bool*>*>(user);
        // Equal percentages in a row are allowed; a drop clears the flag. The start value -1 lets
        // a first report of 0 pass.
        if (percent < *std::get<0>(*state))
            *std::get<1>(*state) = false;
        if (percent < 0 || percent > 100)
            *std::get<2>(*state) = false;
        *std::get<0>(*state) = percent;
    };
    // The callback has no captures, so its state travels through the void pointer. The order must
    // match get<0>, get<1> and get<2> in the callback; the two bools share a type, so swapping
    // them would still compile.
    std::tuple<int*, bool*, bool*> state{&lastPercent, &monotonic, &inRange};
    ASSERT_EQ(m_manager.saveProject(QString::fromStdString(first), thumb, QImage(), progress, &state), 0);
    EXPECT_EQ(lastPercent, 100);
    EXPECT_TRUE(inRange);
    EXPECT_FALSE(m_manager.isNewProject());
    EXPECT_FALSE(m_manager.isDirty());
    EXPECT_EQ(m_manager.getProjectName().toStdString(), first);
    const Walked walked = walk(lumitest::readFile(first));
    EXPECT_TRUE(walked.exact);
    EXPECT_EQ(walked.blocks, 3); // the shared cube, the contours, the upper cube
    EXPECT_EQ(walked.levels, 2);
    EXPECT_EQ(walked.models, 4);
    // Models are listed level by level: cube and twin both refer to block 0, the contours to block
    // 1 and the upper cube to block 2.
    EXPECT_EQ(walked.dataIndices, (std::vector<int32_t>{0, 0, 1, 2}));
    EXPECT_EQ(walked.supports, 3);
    EXPECT_EQ(walked.holes, 1);
    // walk() adds connections and adherings: s0 to s1, s1 to s0 and the one adhering of s1 make 3.
    EXPECT_EQ(walked.links, 3); // the link to the other model's support is not stored

    // Clearing first makes the checks below see what was read from the file. The shared pointers
    // held by this test keep the saved objects alive for the comparison.
    m_manager.clearProject();
    ProjectPtr project;
    ASSERT_EQ(open(first, project), 0);
    ASSERT_TRUE(project);
    ASSERT_EQ(m_manager.applyProject(project), 0);

    const auto& levels = m_scene->scaffolds();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1].height, 5.0f);
    ASSERT_EQ(levels[0].models.size(), 3u);
    ASSERT_EQ(levels[1].models.size(), 1u);
    auto cube2 = std::dynamic_pointer_cast<MeshModel>(levels[0].models[0]);
    auto twin2 = std::dynamic_pointer_cast<MeshModel>(levels[0].models[1]);
    auto rings2 = std::dynamic_pointer_cast<SlcModel>(levels[0].models[2]);
    auto upper2 = std::dynamic_pointer_cast<MeshModel>(levels[1].models[0]);
    ASSERT_TRUE(cube2 && twin2 && rings2 && upper2);
    // The same mesh object is expected, not two equal ones: a block used by two models is shared
    // again after reading.
    EXPECT_EQ(cube2->getModelMesh(), twin2->getModelMesh());
    EXPECT_EQ(cube2->getModelMesh()->vertices(), cube->getModelMesh()->vertices());
    EXPECT_EQ(cube2->getModelMesh()->indices(), cube->getModelMesh()->indices());
    EXPECT_EQ(cube2->getModelMesh()->name(), "cube.stl");
    EXPECT_EQ(upper2->getModelMesh()->name(), "upper");
    EXPECT_EQ(cube2->meshErrorState(), 2);
    EXPECT_EQ(upper2->meshErrorState(), 1);
    EXPECT_EQ(rings2->data()->data()->layers, rings->data()->data()->layers);
    EXPECT_EQ(rings2->data()->data()->fileName, "rings.slc");
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        expectSameModel(ground.models[i], levels[0].models[i]);
    }
    expectSameModel(upper, upper2);
    ASSERT_TRUE(levels[1].plate);
    EXPECT_EQ(std::memcmp(&levels[1].plate->planeParam(), &plate->planeParam(), sizeof(ScaffoldPlaneParam)), 0);
    EXPECT_FALSE(levels[0].plate);
    ASSERT_EQ(levels[1].columns.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const ScaffoldSupport& a = *raised.columns[i];
        const ScaffoldSupport& b = *levels[1].columns[i];
        EXPECT_EQ(std::memcmp(&a.supportParam(), &b.supportParam(), sizeof(ScaffoldSupportParam)), 0);
        EXPECT_EQ(b.initMatrix(), a.fullTransformedMatrix(false));
        EXPECT_EQ(b.transformMatrix(), Matrix4::identity);
    }
    // The current support parameters: the defaults with the sizes of the
    // last supported model's first support.
    const support::SupportParam& current = Singleton<DataCache>::instance()->currentSupportParam();
    EXPECT_EQ(current.type, support::SupportType(0));
    // The cube and the twin carry supports, the contours and the upper cube none, so the twin is
    // the last supported model. Its pillar was made with the helper's defaults: tipType 2,
    // tipBallSize 0.8 and postSize 2.
    EXPECT_TRUE(sameParam(current.structureParam, twin->supports()[0]->param()));

    // A second save gives the same bytes after the title (which holds the
    // time).
    m_scene->setDirty(true);
    const std::string second = m_dir.file("again.jxd");
    // This save writes the scene as read, so equal bytes mean that folding the transforms into the
    // init matrix and rebuilding the supports changed nothing the file stores.
    ASSERT_EQ(m_manager.saveProject(QString::fromStdString(second), thumb, QImage(), nullptr, nullptr), 0);
    const std::string a = lumitest::readFile(first);
    const std::string b = lumitest::readFile(second);
    // With 64 bytes or fewer there would be nothing after the title to compare, and substr(64)
    // throws on a string shorter than that.
    ASSERT_GT(a.size(), 64u);
    EXPECT_EQ(a.substr(64), b.substr(64));
    EXPECT_EQ(a.compare(0, 30, "#Lumivexaline17 Project File: "), 0);
}

// Supports whose data scale is not 1 come back as they were saved: the
// stored sizes were adjusted for the scale once and are not adjusted again.
TEST_F(ProjectTest, ScaledSupportsComeBackAsSaved)
{
    auto cube = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(20.0f));
    cube->getModelMesh()->name() = "cube.stl";
    const std::vector<float> scales = {0.5f, 2.0f};
    for (size_t i = 0; i < scales.size(); ++i) {
        auto s = pillar(cube, {float(i) * 4.0f, 0, 10}, 1, 0.8f, 1.6f);
        // The scale has to be set before updateData(), because pillar() has already built the
        // parts with the scale the data had then.
        s->data().scale = scales[i];
        s->updateData(false); // its parts as its data and sizes give them
    }
    ScaffoldInfo ground;
    ground.models = {cube};
    m_scene->resetScaffold({ground});
    m_scene->setDirty(true);
    const std::string path = m_dir.file("scaled.jxd");
    ASSERT_EQ(m_manager.saveProject(QString::fromStdString(path), QImage(), QImage(), nullptr, nullptr), 0);

    m_manager.clearProject();
    ProjectPtr project;
    ASSERT_EQ(open(path, project), 0);
    ASSERT_EQ(m_manager.applyProject(project), 0);
    const auto& levels = m_scene->scaffolds();
    ASSERT_EQ(levels.size(), 1u);
    ASSERT_EQ(levels[0].models.size(), 1u);
    const ModelPtr read = levels[0].models[0];
    expectSameModel(cube, read);
    for (size_t i = 0; i < scales.size(); ++i) {
        SCOPED_TRACE(scales[i]);
        const Support& a = *cube->supports()[i];
        const Support& b = *read->supports()[i];
        EXPECT_EQ(b.data().scale, scales[i]);
        EXPECT_EQ(b.param().postSize, a.param().postSize);
        ASSERT_EQ(b.supportParts().size(), a.supportParts().size());
        for (size_t k = 0; k < a.supportParts().size(); ++k) {
            // expectSameModel() compares just the number of parts. Type and placement are checked
            // here because the saved parts were rebuilt after the scale changed, and reading must
            // arrive at the same ones.
            EXPECT_EQ(b.supportParts()[k].type, a.supportParts()[k].type);
            EXPECT_EQ(b.supportParts()[k].placement, a.supportParts()[k].placement);
        }
    }
}
