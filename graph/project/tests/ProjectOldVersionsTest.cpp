// Older project files of this program and the sibling product's files,
// written here from their layouts: what each opens into, their edge cases,
// and damaged copies.
#include "ProjectBytes.h"
#include "ProjectReader.h"
#include "ProjectTestScene.h"
#include "ProjectWalk.h"

#include "testsupport/StdoutCapture.h"

#include <functional>

using namespace graph;
using namespace graph::test;
using qvmesh::Matrix4;
using qvmesh::Vector3;

namespace {

// The translation sits in the last column, so a point moves by (3, 4, 0). The fixtures need a
// placement other than identity, or a reader that dropped the matrix would pass unnoticed.
Matrix4 placed()
{
    Matrix4 m = Matrix4::identity;
    m[0][3] = 3.0f;
    m[1][3] = 4.0f;
    return m;
}

// The square's geometry after a model header: 4 points, 6 indices.
void geometry(ProjectBytes& b)
{
    // Writes no counts: the caller's header has to announce 4 points and 6 indices first. The
    // point order matters too, because the tests look at vertex 2, the corner (10, 10, 0).
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 10, 0), Vector3(0, 10, 0)})
        b.point(p);
    // Two triangles that share the diagonal from point 0 to point 2.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        b.w.u32(i);
}

// Compared as a whole with the opened support, so the count, the order from top to bottom and the
// exact values all have to survive.
const std::vector<Vector3> kPath{{5, 5, 10}, {5, 5, 8}, {5, 5, 0}};

// The stored parameter set of the sibling product: post 1.5, tip 0.4,
// base 3.0, kind 2, tip ball 0.5 from 380 on.
void paramSet(ProjectBytes& b, int32_t version)
{
    // Sizes are stored as halves: 0.75 opens as post 1.5, 0.2 as tip 0.4 and 1.5 as base 3.0. The
    // 310 form has four floats and lacks the leading kind.
    if (version == 310) {
        b.f32(0).f32(0.75f).f32(0.2f).f32(1.5f);
        return;
    }
    b.i32(2).f32(0).f32(0.75f).f32(0.2f).f32(1.5f).f32(0.9f);
    if (version >= 380)
        b.f32(0.5f);
}

// A support record of versions 310 to 379.
void siblingSupport(ProjectBytes& b, int32_t version, const std::vector<Vector3>& path)
{
    // The record holds no sizes of its own; they come from the file's single parameter set. The
    // point count stands before the matrix, which exists from 340 on, so a 310 or 320 path follows
    // the count directly.
    b.u8(1).u8(0).i32(0).i32(int32_t(path.size()));
    if (version >= 340)
        b.matrix(Matrix4::identity);
    for (const Vector3& p : path)
        b.point(p);
}

// A support record of versions 380 to 1099.
void support380(ProjectBytes& b, const std::vector<Vector3>& path, float post = 1.6f)
{
    // From 380 on the sizes travel with the support instead of the file. The post size is a
    // parameter so that a test with two supports can tell which one was used. The -0.7 is expected
    // back as a tip ball size of 0.7.
    b.u8(1).u8(0).i32(2).f32(post).f32(0.5f).f32(3.0f).f32(-0.7f).i32(0).i32(int32_t(path.size()));
    b.matrix(Matrix4::identity);
    for (const Vector3& p : path)
        b.point(p);
}

// The 108-byte model record of versions 360 to 390 for the square.
void record108(ProjectBytes& b, int32_t extruder, int32_t supports)
{
    // 16 bytes of name, three integers, a 64-byte matrix and four integers make 16 + 12 + 64 + 16
    // = 108. The caller has to append as many support records as the header announces, otherwise
    // what follows is read from the wrong place.
    b.text("square", 16).i32(0).i32(extruder).i32(supports).matrix(placed()).i32(4).i32(6).i32(2).i32(0);
    geometry(b);
}

// A support record of this program's versions 1100 to 1600.
void ownSupport(ProjectBytes& b, int32_t version, const std::vector<Vector3>& path)
{
    b.u8(1).u8(0);
    if (version >= 1400)
        b.u16(0);
    // One integer and six floats. Post 1.4, tip 0.5 and base height 0.3 differ from the values in
    // support380, so the two layouts cannot be mistaken for each other in the checks.
    b.i32(2).f32(1.4f).f32(0.5f).f32(0.0f).f32(-0.8f).f32(3.0f).f32(0.3f); // 28 bytes
    // Only 1500 appends these 8 bytes, the tip length and the number of bottom contacts. Both
    // values differ from the 2.0 and 1 that the shorter block is expected to open with.
    if (version == 1500)
        b.f32(1.7f).i32(3);
    // This integer changes place: before 1400 it precedes the point count, from 1400 on one
    // follows the matrix, and 1500 has a second one there. The head before the points is thus 102
    // bytes in 1300 and 104 in 1400.
    if (version < 1400)
        b.i32(0);
    b.i32(int32_t(path.size())).matrix(Matrix4::identity);
    if (version >= 1400)
        b.i32(0);
    if (version >= 1500)
        b.i32(0);
    for (const Vector3& p : path)
        b.point(p);
}

void hole96(ProjectBytes& b)
{
    // Two floats, two vectors and a matrix: 8 + 24 + 64 = 96 bytes. The 2.0 must not end up as the
    // bottom size, which is expected to equal the size of 1.5.
    b.f32(1.5f).f32(2.0f).point({5, 5, 0}).point({0, 0, -1}).matrix(Matrix4::identity);
}

// Version 1600's record: the 40-byte block of 1700.
void ownSupport1600(ProjectBytes& b, const std::vector<Vector3>& path)
{
    b.u8(1).u8(0).u16(0);
    b.supportParam(2, 1.4f, 0.5f, 1.7f, -0.8f, 3.0f, 0.3f, 0.5f, 2);
    b.i32(int32_t(path.size())).matrix(Matrix4::identity).i32(0).i32(0);
    for (const Vector3& p : path)
        b.point(p);
}

std::string title(int32_t version)
{
    if (version >= 1000)
        return "#Lumivexaline" + std::to_string(version / 100) + " Project File: 20200101 01:00:00";
    if (version == 200)
        return "#Tavrelmoor Project File";
    if (version == 300)
        return "#Tavrelmoor3 Project File";
    return "#Tavrelmoor" + std::to_string(version / 10) + " Project File";
}

// One file per layout: the square at (3, 4) with one support (where the
// version can carry one that opens) and, from 1100 on, one hole.
std::string fixture(int32_t version)
{
    ProjectBytes b(title(version));
    if (version <= 350) {
        // Below 320 the fixture stays without supports. Those of 300 and 310 are tested through
        // readDirect instead, because openProject refuses the kind 0 that a 300 support opens
        // with.
        const bool supports = version >= 320;
        // The model kind, which 350 puts before the model count: 0 is a mesh, 1 a contour model,
        // and 4 is rejected in the edge cases.
        if (version == 350)
            b.i32(0);
        b.i32(1);
        b.text("square", 16).i32(4).i32(6).matrix(placed());
        // Extruder, then support count. Version 200 has neither field and is expected to open with
        // extruder 2.
        if (version >= 300)
            b.i32(1).i32(supports ? 1 : 0);
        // With this field in the file the tests expect a mesh error state of 2, against 0 for the
        // layouts without it.
        if (version >= 330)
            b.i32(2);
        if (version >= 310)
            paramSet(b, version);
        geometry(b);
        if (supports)
            siblingSupport(b, version, kPath);
    } else if (version <= 380) {
        b.i32(1);
        // The first integer is the thumbnail's byte count and has to match the bytes that follow;
        // with a count of 0 the models begin directly after the two integers.
        if (version >= 370)
            b.i32(3).i32(0).text("BMP", 3); // a thumbnail of three bytes
        // Up to 370 one set serves the whole file. In 380 it is gone and support380 writes the
        // sizes into the support record.
        if (version < 380)
            paramSet(b, version);
        record108(b, 1, 1);
        if (version < 380)
            siblingSupport(b, version, kPath);
        else
            support380(b, kPath);
    } else if (version <= 1000) {
        b.i32(1).i32(0).i32(0).level(0.0f, 0, 0, 1);
        record108(b, 2, 1);
        support380(b, kPath);
    } else if (version == 1100) {
        b.i32(1).i32(0).i32(0).level(0.0f, 0, 0, 1);
        // Kind 0 for a mesh, extruder 2, one support and one hole. The hole count is new here, and
        // the hole records come after the supports.
        b.text("square", 16).i32(0).i32(2).i32(1).i32(1).matrix(placed()).i32(4).i32(6).i32(2).i32(0);
        geometry(b);
        ownSupport(b, version, kPath);
        hole96(b);
    } else {
        // The counts change places: 1200 has the two ones first, later versions have them last.
        if (version == 1200)
            b.i32(1).i32(1).i32(0).i32(0);
        else
            b.i32(0).i32(0).i32(1).i32(1);
        // From 1200 on the geometry is stored ahead of the levels, apart from the model that uses
        // it. The model record after the level carries extruder 2, the support and hole counts and
        // the matrix.
        b.i32(0).name("square").i32(4).i32(6).i32(2);
        geometry(b);
        b.level(0.0f, 0, 0, 1).model(0, 0, 0, 2, 1, 1, placed());
        if (version == 1600)
            ownSupport1600(b, kPath);
        else
            ownSupport(b, version, kPath);
        // 1200 still has the 96-byte hole and opens with shape 0; the newer record states its
        // shape, here 1.
        if (version == 1200)
            hole96(b);
        else
            b.hole1700(1, 1.5f, {5, 5, 0});
    }
    return b.bytes();
}

// Runs one parse method without the manager, so a project that openProject would refuse can still
// be examined. The version is taken from the caller, not from the title. EXPECT_TRUE is used
// because ASSERT_TRUE cannot appear in a function that returns a value.
ProjectPtr readDirect(const std::string& bytes, int32_t version, bool (ProjectReader::*parse)(Project&))
{
    const std::vector<char> data(bytes.begin(), bytes.end());
    auto project = std::make_shared<Project>();
    ProjectReader reader(data, version, "direct.tvq", nullptr, nullptr);
    EXPECT_TRUE((reader.*parse)(*project));
    return project;
}

} // namespace

// Writes each fixture to disk, opens it through the manager, compares the model with the table,
// then applies and saves the project and counts the records in the saved bytes. A layout change in
// fixture needs a matching row here.
TEST_F(ProjectTest, EveryOlderLayoutOpens)
{
    // What a version is expected to open into; state is the mesh error state.
    struct Case {
        int32_t version;
        ExtruderType extruder;
        size_t supports;
        size_t holes;
        int32_t state;
    };
    const std::vector<Case> cases{
        {200, 2, 0, 0, 0},  {310, 1, 0, 0, 0},  {320, 1, 1, 0, 0},  {340, 1, 1, 0, 2},
        {350, 1, 1, 0, 2},  {360, 1, 1, 0, 2},  {370, 1, 1, 0, 2},  {380, 1, 1, 0, 2},
        {390, 2, 1, 0, 2},  {1000, 2, 1, 0, 2}, {1100, 2, 1, 1, 2}, {1200, 2, 1, 1, 2},
        {1300, 2, 1, 1, 2}, {1400, 2, 1, 1, 2}, {1500, 2, 1, 1, 2}, {1600, 2, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string path = m_dir.write("v" + std::to_string(c.version) + ".tvq", fixture(c.version));
        ProjectPtr project;
        std::string printed;
        ASSERT_EQ(open(path, project, &printed), 0) << printed;
        EXPECT_EQ(m_manager.fileVersion(), c.version);
        ASSERT_EQ(project->levels.size(), 1u);
        EXPECT_EQ(project->levels[0].height, 0.0f);
        ASSERT_EQ(project->levels[0].models.size(), 1u);
        auto model = std::dynamic_pointer_cast<MeshModel>(project->levels[0].models[0]);
        ASSERT_TRUE(model);
        // The far corner (10, 10, 0) moved by (3, 4) gives (13, 14, 0), which checks the vertex
        // order and the matrix together.
        EXPECT_EQ(model->fullTransformedMatrix(false) * model->getModelMesh()->vertices()[2], Vector3(13, 14, 0));
        EXPECT_EQ(model->getModelMesh()->name(), "square");
        EXPECT_EQ(model->extruder(), c.extruder);
        EXPECT_EQ(model->meshErrorState(), c.state);
        ASSERT_EQ(model->supports().size(), c.supports);
        if (c.supports)
            EXPECT_EQ(model->supports()[0]->data().points, kPath);
        ASSERT_EQ(model->holes().size(), c.holes);
        if (c.holes) {
            const HoleParam& p = model->holes()[0]->param();
            EXPECT_EQ(p.shape, c.version <= 1200 ? 0 : 1);
            EXPECT_EQ(p.size, 1.5f);
            EXPECT_EQ(p.bottomSize, 1.5f);
            EXPECT_EQ(p.direction, 0);
            EXPECT_EQ(model->holes()[0]->position(), Vector3(5, 5, 0));
        }
        // A sibling file opens as a new, unsaved project.
        EXPECT_TRUE(m_manager.isNewProject());
        // The fixtures from 1100 on also count as sibling files here, because they are written as
        // .tvq. The 1100 contour file in the next test is named .jxd and is not a new project.
        EXPECT_EQ(m_manager.getOtherProjectName().toStdString(), path);
        EXPECT_EQ(m_manager.getProjectName(), "untitled.jxd");
        EXPECT_TRUE(m_scene->isDirty());

        // What the current support parameters became.
        const support::SupportStructureParam& current
            = Singleton<DataCache>::instance()->currentSupportParam().structureParam;
        // Files from 320 to 370 hand over their own set. Later ones have no such set, so the first
        // support's parameters must match the current ones byte for byte. Version 310 has no
        // support in its fixture and goes through neither branch.
        if (c.version >= 320 && c.version < 380) {
            // The stored set: post 2 x b, tip 2 x c, base 2 x d.
            EXPECT_EQ(current.postSize, 1.5f);
            EXPECT_EQ(current.tipSize, 0.4f);
            EXPECT_EQ(current.baseSize, 3.0f);
            EXPECT_EQ(current.tipType, 2);
            // The support record stored no sizes, so this 1.5 can only stem from the file's set.
            EXPECT_EQ(model->supports()[0]->param().postSize, 1.5f);
        } else if (c.supports) {
            // The defaults with the first support's sizes.
            EXPECT_TRUE(std::memcmp(&current, &model->supports()[0]->param(), sizeof current) == 0);
        }
        // These records hold neither a tip length nor a base height, so 2.0 and 0.4 are values the
        // reader has to supply.
        if (c.version >= 380 && c.version < 1100) {
            const support::SupportStructureParam& p = model->supports()[0]->param();
            EXPECT_EQ(p.postSize, 1.6f);
            EXPECT_EQ(p.tipType, 2);
            EXPECT_EQ(p.tipBallSize, 0.7f);
            EXPECT_EQ(p.tipLen, 2.0f);
            EXPECT_EQ(p.baseHeight, 0.4f);
        }
        if (c.version >= 1100 && c.version <= 1400) {
            // The 28-byte block widened: 2 mm tip, one bottom contact.
            const support::SupportStructureParam& p = model->supports()[0]->param();
            EXPECT_EQ(p.postSize, 1.4f);
            EXPECT_EQ(p.tipLen, 2.0f);
            // The 28-byte block has no bottom tip size; it is expected to take over the tip size,
            // 0.5.
            EXPECT_EQ(p.bottomTipSize, p.tipSize);
            EXPECT_EQ(p.bottomContectCount, 1);
            EXPECT_EQ(p.baseHeight, 0.3f);
        }
        if (c.version == 1500) {
            EXPECT_EQ(model->supports()[0]->param().tipLen, 1.7f);
            EXPECT_EQ(model->supports()[0]->param().bottomContectCount, 3);
        }
        // Saved again, it is a version-1700 file with the same content.
        ASSERT_EQ(m_manager.applyProject(project), 0);
        const std::string saved = m_dir.file("v" + std::to_string(c.version) + ".jxd");
        // Saving writes the manager's current project, hence applyProject before it.
        ASSERT_EQ(m_manager.saveProject(QString::fromStdString(saved), QImage(), QImage(), nullptr, nullptr), 0);
        const Walked walked = walk(lumitest::readFile(saved));
        EXPECT_TRUE(walked.exact);
        EXPECT_EQ(walked.levels, 1);
        EXPECT_EQ(walked.models, 1);
        EXPECT_EQ(walked.supports, int(c.supports));
        EXPECT_EQ(walked.holes, int(c.holes));
        // The manager and the DataCache singleton outlive the pass. Without this reset the sizes
        // left by 320 would satisfy the checks for 340 even if its own set were ignored.
        m_manager.clearProject();
        m_manager.newProject();
        Singleton<DataCache>::instance()->setSupportParam(support::SupportParam());
    }
}

TEST_F(ProjectTest, OlderLayoutsEdgeCases)
{
    // Version 300 supports: a post too low for tips goes straight down; tips
    // longer than the height between the ends are scaled to meet.
    ProjectBytes v300(title(300));
    v300.i32(1).text("sq", 16).i32(4).i32(6).matrix(Matrix4::identity).i32(0).i32(2);
    geometry(v300);
    // The ends are 1.5 apart and the tips 0.5 each, so they would fit, yet the expected path has
    // just the two end points.
    v300.f32(1.0f).point({1, 1, 1.5f}).point({0, 0, 1}).f32(0.5f).f32(0.4f).point({1, 1, 0})
        .point({0, 0, -1}).f32(0.5f).f32(2.0f);
    // The top length is 3 and the bottom length 9, with directions of length 2 and 4. Shared out 3
    // to 9 over the height of 3, the tips would meet at 5.25; the expected 4.5 shows both counted
    // as 3 and halved to 1.5. Directions left unscaled would overshoot that point.
    v300.f32(0.5f).point({2, 2, 6}).point({0, 0, 2}).f32(3.0f).f32(0.4f).point({2, 2, 3})
        .point({0, 0, -4}).f32(9.0f).f32(2.0f);
    {
        ProjectPtr p = readDirect(v300.bytes(), 300, &ProjectReader::parserProject_qvp_350);
        const ModelPtr& model = p->levels[0].models[0];
        // The header stores 0 in the extruder's place, but a 300 model is expected with extruder
        // 2.
        EXPECT_EQ(model->extruder(), 2);
        ASSERT_EQ(model->supports().size(), 2u);
        EXPECT_EQ(model->supports()[0]->data().points,
                  (std::vector<Vector3>{{1, 1, 1.5f}, {1, 1, 0}}));
        // Height 3 against tips of 3 + 3: both halved, u and v made unit.
        EXPECT_EQ(model->supports()[1]->data().points,
                  (std::vector<Vector3>{{2, 2, 6}, {2, 2, 4.5f}, {2, 2, 4.5f}, {2, 2, 3}}));
        EXPECT_EQ(model->supports()[0]->param().postSize, 1.0f);
        EXPECT_EQ(model->supports()[0]->type(), support::SupportType(0));
        // Through openProject the support kind 0 ends the open.
        const std::string path = m_dir.write("v300.tvq", v300.bytes());
        ProjectPtr project;
        std::string printed;
        EXPECT_EQ(open(path, project, &printed), 1);
        EXPECT_NE(printed.find("Unsupport Support Type (0)!\n"), std::string::npos);
        EXPECT_FALSE(project);
    }
    // Version 310: a support without a path is dropped.
    {
        ProjectBytes b(title(310));
        b.i32(1).text("sq", 16).i32(4).i32(6).matrix(Matrix4::identity).i32(0).i32(2);
        paramSet(b, 310);
        geometry(b);
        // The header announces two supports. The empty record must still be read in full, or the
        // next one would start at the wrong byte.
        siblingSupport(b, 310, {});
        siblingSupport(b, 310, kPath);
        ProjectPtr p = readDirect(b.bytes(), 310, &ProjectReader::parserProject_qvp_350);
        ASSERT_EQ(p->levels[0].models[0]->supports().size(), 1u);
        EXPECT_EQ(p->levels[0].models[0]->supports()[0]->data().points, kPath);
        EXPECT_EQ(p->levels[0].models[0]->supports()[0]->param().tipSize, 0.4f);
    }
    // Version 350 contours in inches: points x 25.4, z and thickness as
    // stored, the translation as initial matrix.
    {
        ProjectBytes b(title(350));
        b.i32(1).i32(1).text("", 16).i32(0).f32(0.3f).f32(0.05f).i32(1).i32(0).point({7, 8, 0});
        paramSet(b, 350);
        // One contour of two points: (1, 2) and (3, 4) become (25.4, 50.8) and (76.2, 101.6).
        b.i32(1).i32(2).f32(1).f32(2).f32(3).f32(4);
        const std::string path = m_dir.write("inch.tvq", b.bytes());
        ProjectPtr project;
        ASSERT_EQ(open(path, project), 0);
        auto slc = std::dynamic_pointer_cast<SlcModel>(project->levels[0].models[0]);
        ASSERT_TRUE(slc);
        const qvmesh::slc_data_t& d = *slc->data()->data();
        EXPECT_EQ(d.minZ, 0.3f);
        EXPECT_EQ(d.layerThickness, 0.05f);
        EXPECT_EQ(d.layers[0][0], (qvmesh::SlcContour{{25.4f, 50.8f}, {3 * 25.4f, 4 * 25.4f}}));
        EXPECT_EQ(slc->initMatrix()[0][3], 7.0f);
        EXPECT_EQ(slc->initMatrix()[1][3], 8.0f);
        EXPECT_EQ(slc->extruder(), 0);
    }
    // An unknown model kind in a 350 file.
    {
        ProjectBytes b(title(350));
        b.i32(4).i32(1);
        const std::string path = m_dir.write("kind.tvq", b.bytes());
        ProjectPtr project;
        std::string printed;
        EXPECT_EQ(open(path, project, &printed), 1);
        EXPECT_NE(printed.find("Invalid model type (4)!\n"), std::string::npos);
    }
    // Empty 390, 1000 and 1100 files open without levels; 1200 does not.
    for (int32_t version : {390, 1000, 1100, 1200}) {
        SCOPED_TRACE(version);
        ProjectBytes b(title(version));
        b.i32(0).i32(0).i32(0).i32(0);
        const std::string path = m_dir.write("empty.jxd", b.bytes());
        ProjectPtr project;
        std::string printed;
        // The message is printed in all four cases, but only 1200 turns it into an error code.
        EXPECT_EQ(open(path, project, &printed), version == 1200 ? 1 : 0);
        EXPECT_NE(printed.find("no scaffold in project\n"), std::string::npos);
        if (version != 1200) {
            ASSERT_TRUE(project);
            EXPECT_TRUE(project->levels.empty());
        }
    }
    // A 380 file whose second model carries the supports leaves that
    // model's first support's sizes as the current parameters.
    {
        ProjectBytes b(title(380));
        b.i32(2).i32(0).i32(0);
        // The first model has no supports, so the search for the first support has to go on to the
        // second model. Its extruder 0 must also stay 0 and not be replaced by a default.
        record108(b, 0, 0);
        record108(b, 2, 2);
        // Different post sizes show which support was taken: 1.25 is the first, 1.75 the last.
        support380(b, kPath, 1.25f);
        support380(b, kPath, 1.75f);
        const std::string path = m_dir.write("second.tvq", b.bytes());
        ProjectPtr project;
        ASSERT_EQ(open(path, project), 0);
        const support::SupportParam& current = Singleton<DataCache>::instance()->currentSupportParam();
        EXPECT_EQ(current.structureParam.postSize, 1.25f);
        EXPECT_EQ(current.type, support::SupportType(0));
        EXPECT_EQ(current.space, 3.6f);
        EXPECT_EQ(project->levels[0].models[0]->extruder(), 0);
    }
    // A version-1100 contour model in inches keeps z and thickness.
    {
        ProjectBytes b(title(1100));
        b.i32(1).i32(0).i32(0).level(0.0f, 0, 0, 1);
        b.text("", 16).i32(1).i32(2).i32(0).i32(0).matrix(placed()).i32(0).f32(0.2f).f32(0.1f).i32(1);
        b.i32(1).i32(1).f32(1).f32(1);
        const std::string path = m_dir.write("c1100.jxd", b.bytes());
        ProjectPtr project;
        ASSERT_EQ(open(path, project), 0);
        EXPECT_FALSE(m_manager.isNewProject());
        auto slc = std::dynamic_pointer_cast<SlcModel>(project->levels[0].models[0]);
        ASSERT_TRUE(slc);
        EXPECT_EQ(slc->data()->data()->layers[0][0][0], qvmesh::Vector2(25.4f, 25.4f));
        EXPECT_EQ(slc->data()->data()->minZ, 0.2f);
        // The record has 2 where a mesh record has its extruder, yet the contour model is expected
        // with 0.
        EXPECT_EQ(slc->extruder(), 0);
        EXPECT_EQ(slc->initMatrix(), placed());
    }
}

// Opens many damaged copies of each fixture while the scene holds one model. A failed open has to
// return code 1, hand back no project and leave the scene unmarked.
TEST_F(ProjectTest, DamagedOlderFilesEndWithCodeOne)
{
    auto existing = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(5.0f));
    m_scene->addModel(existing);
    m_scene->setDirty(false);
    for (int32_t version : {200, 320, 340, 350, 360, 370, 380, 390, 1000, 1100, 1200, 1300, 1400, 1500, 1600}) {
        SCOPED_TRACE(version);
        const std::string good = fixture(version);
        std::vector<std::string> damaged;
        // Every truncation after the title, and every 4-byte field made huge
        // and negative in turn.
        for (size_t n = 64; n < good.size(); ++n)
            damaged.push_back(good.substr(0, n));
        // As a count, 0x7fffffff overflows 32 bits once multiplied by a record size, and -2
        // becomes almost 2^32 when taken as unsigned. In a float field both bit patterns are NaN.
        for (size_t at = 64; at + 4 <= good.size(); at += 4)
            for (int32_t value : {0x7fffffff, -2}) {
                std::string bytes = good;
                std::memcpy(&bytes[at], &value, 4);
                damaged.push_back(bytes);
            }
        // Compared at the end with the number of truncated copies as a lower bound, since
        // overwritten copies may fail as well.
        int failures = 0;
        for (const std::string& bytes : damaged) {
            const std::string path = m_dir.write("bad.tvq", bytes);
            ProjectPtr project;
            const int code = open(path, project);
            // A huge or negative value in a float field may still read.
            EXPECT_TRUE(code == 0 || code == 1) << code;
            if (code != 0) {
                EXPECT_FALSE(project);
                EXPECT_FALSE(m_scene->isDirty());
                ++failures;
            }
            m_scene->setDirty(false); // a sibling file that opened marks the scene
            // A copy that opens may replace the current support parameters, which must not carry
            // over to the next copy.
            Singleton<DataCache>::instance()->setSupportParam(support::SupportParam());
        }
        // Every truncation fails.
        EXPECT_GE(failures, int(good.size() - 64));
    }
    // Copies that opened must not have touched the scene either: open only hands back a project,
    // and nothing here applies it.
    EXPECT_EQ(m_scene->getModel(false), ModelPtrs{existing});
    EXPECT_FALSE(m_scene->isDirty());
}
