// The model manager's saves on real files, read back: writer dispatch,
// supports after all models, 3MF objects, split support files, and targets
// left untouched by failed writes.
#include "SceneFixture.h"

#include "graph/DataCache.h"
#include "graph/HoleStructure.h"
#include "graph/ModelManagerImpl.h"
#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"
#include "graph/SlcModel.h"
#include "graph/Support.h"
#include "graph/_3mfParser.h"

#include "binio/WriteError.h"
#include "qvmesh/MeshLoader.h"

#include "testsupport/ReportedNameMax.h"
#include "testsupport/StdoutCapture.h"
#include "testsupport/TempDir.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>

using namespace graph;
using namespace graph::test;
using qvmesh::Matrix4;
using qvmesh::Vector3;
using support::SupportMeshType;

namespace {

// n triangles over one small triangle.
std::shared_ptr<qvmesh::Mesh> triangles(size_t n)
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    mesh->vertices() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (size_t i = 0; i < n; ++i)
        mesh->indices().insert(mesh->indices().end(), {0, 1, 2});
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// A support whose pieces are of the given kinds, two triangles each.
std::shared_ptr<Support> supportOf(const ModelPtr& model, const std::vector<SupportMeshType>& kinds)
{
    support::SupportStructure s;
    s.data.points = {{0, 0, 10}, {0, 0, 8}, {0, 0, 0}};
    for (SupportMeshType kind : kinds)
        s.meshes.push_back(support::MeshTypeInfo{kind, triangles(2), Matrix4::identity});
    auto sup = std::make_shared<Support>(s, support::SupportParam());
    sup->setParentModel(model);
    model->addSupport(sup);
    return sup;
}

size_t stlTriangles(const std::string& path)
{
    auto mesh = qvmesh::MeshLoader::loadMesh(path, nullptr, nullptr);
    return mesh ? mesh->triangleCount() : 0;
}

std::vector<std::shared_ptr<MeshModel>> read3mf(const std::string& path)
{
    std::vector<std::shared_ptr<MeshModel>> models;
    EXPECT_EQ(_3mfParser().loadModels(models, QString::fromStdString(path)), 0);
    return models;
}

class ModelSaveTest : public SceneViewTest {
protected:
    void TearDown() override
    {
        Singleton<DataCache>::instance()->setSupportParam(support::SupportParam());
        SceneViewTest::TearDown();
    }

    int save(const std::string& name, const ModelPtrs& models, bool withSupports,
             std::string* printed = nullptr)
    {
        lumitest::StdoutCapture out;
        const int code = m_manager.saveMesh(QString::fromStdString(m_dir.file(name)), models,
                                            withSupports, true, nullptr, nullptr);
        if (printed)
            *printed = out.take();
        return code;
    }

    lumitest::TempDir m_dir{"lumisave"};
    ModelManagerImpl m_manager;
};

} // namespace

TEST_F(ModelSaveTest, DispatchByLoweredExtension)
{
    const ModelPtrs models{addCube()};
    std::string printed;
    EXPECT_EQ(save("a.ply", models, false, &printed), 4);
    EXPECT_NE(printed.find("Unsupport File Type(ply)!\n"), std::string::npos) << printed;
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("a.ply")));

    EXPECT_EQ(save("out.3MF", models, false), 0);
    EXPECT_EQ(read3mf(m_dir.file("out.3MF")).size(), 1u);
    EXPECT_EQ(save("cube.obj", models, false), 0);
    EXPECT_EQ(stlTriangles(m_dir.file("cube.obj")), 12u);
    EXPECT_EQ(save("cube.qvm", models, false), 0);
    EXPECT_EQ(stlTriangles(m_dir.file("cube.qvm")), 12u);
    // Nothing but the written files: no temporary file stays behind.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 3u);
}

// A save killed before its rename left its temporary file beside the
// target; the next save of that target, in any of the formats, removes it,
// and none of the user's own files beside it, hidden or not.
TEST_F(ModelSaveTest, TheNextSaveRemovesALeftoverOfAKilledOneAndNoUsersFile)
{
    const ModelPtrs models{addCube()};
    for (const std::string ext : {".stl", ".obj", ".qvm", ".3mf"}) {
        SCOPED_TRACE(ext);
        const std::string name = "part" + ext;
        const std::string stale = "." + name + ".lumi-Ab3xYz" + ext;
        m_dir.write(stale, std::string(4096, 'x'));
        const std::vector<std::string> users = {".part.backup" + ext, ".part.copy02" + ext, name + ".bak",
                                                ".part.Ab3xYz" + ext, ".part" + ext + ".tmp"};
        for (const std::string& user : users)
            m_dir.write(user, "user's own");
        ASSERT_EQ(save(name, models, false), 0);
        EXPECT_FALSE(std::filesystem::exists(m_dir.file(stale)));
        if (ext == ".3mf")
            EXPECT_EQ(read3mf(m_dir.file(name)).size(), 1u);
        else
            EXPECT_EQ(stlTriangles(m_dir.file(name)), 12u);
        for (const std::string& user : users)
            EXPECT_EQ(lumitest::readFile(m_dir.file(user)), "user's own") << user;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.path()))
            EXPECT_EQ(entry.path().filename().string().find(".lumi-"), std::string::npos) << entry.path();
    }
}

// Any name the folder takes is saved in every format, the longest ones too
// (255 bytes; 80 three-byte characters), a name of only the extension, and
// 250 characters where the folder reports 1530 bytes as a USB stick does;
// nothing stays beside the file.
TEST_F(ModelSaveTest, NamesAtTheFolderLimitAreSavedInEveryFormat)
{
    const ModelPtrs models{addCube()};
    auto slcData = std::make_shared<qvmesh::slc_data_t>();
    slcData->layerThickness = 1.0f;
    const qvmesh::SlcContour square{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}};
    const qvmesh::SlcLayer layer{square};
    slcData->layers = {layer, layer};
    auto slc = std::make_shared<SlcModel>();
    slc->setData(std::make_shared<RenderSlcData>(slcData));
    std::string cjk;
    for (int i = 0; i < 80; ++i)
        cjk += "\xE6\xA8\xA1";
    struct Stem {
        std::string text;
        long reported; // the folder's name limit, 0: its own
    };
    for (const std::string ext : {".stl", ".obj", ".qvm", ".3mf", ".slc"}) {
        for (const Stem& stem : {Stem{std::string(255 - ext.size(), 'n'), 0}, Stem{cjk, 0}, Stem{"", 0},
                                 Stem{std::string(250 - ext.size(), 'u'), 1530}}) {
            const std::string name = stem.text + ext;
            SCOPED_TRACE(std::to_string(name.size()) + " bytes, " + ext + ", limit " + std::to_string(stem.reported));
            std::optional<lumitest::ReportedNameMax> reported;
            if (stem.reported != 0)
                reported.emplace(stem.reported);
            lumitest::TempDir dir("lumilong");
            const QString path = QString::fromStdString(dir.file(name));
            if (ext == ".slc") {
                ASSERT_EQ(m_manager.saveSlc(path, slc, nullptr, nullptr), 0);
                auto read = qvmesh::MeshLoader::loadSlcModel(dir.file(name), nullptr, nullptr);
                ASSERT_TRUE(read);
                EXPECT_EQ(read->layers.size(), 2u);
            } else {
                ASSERT_EQ(m_manager.saveMesh(path, models, false, true, nullptr, nullptr), 0);
                if (ext == ".3mf")
                    EXPECT_EQ(read3mf(dir.file(name)).size(), 1u);
                else
                    EXPECT_EQ(stlTriangles(dir.file(name)), 12u);
            }
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
                names.push_back(entry.path().filename().string());
            EXPECT_EQ(names, std::vector<std::string>{name});
        }
    }
}

TEST_F(ModelSaveTest, SupportsFollowAllModels)
{
    auto a = addCube();
    auto b = addCube({40, 0, 0});
    supportOf(a, {SupportMeshType::TipFrustum, SupportMeshType::PostCylinder});
    supportOf(b, {SupportMeshType::BottomTipFrustum});
    const ModelPtrs models{a, nullptr, b};

    EXPECT_EQ(save("models.stl", models, false), 0);
    EXPECT_EQ(stlTriangles(m_dir.file("models.stl")), 24u);

    EXPECT_EQ(save("all.stl", models, true), 0);
    auto mesh = qvmesh::MeshLoader::loadMesh(m_dir.file("all.stl"), nullptr, nullptr);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->triangleCount(), 24u + 6u);
    // The 24 model triangles come first: the second cube's last triangle
    // lies around x = 40, the support pieces at the origin's unit triangle.
    Vector3 p, q, r;
    mesh->getTriangle(23, p, q, r);
    EXPECT_GT(p.x + q.x + r.x, 60.0f);
    mesh->getTriangle(24, p, q, r);
    EXPECT_LE(std::max({p.x, q.x, r.x}), 1.0f);
}

TEST_F(ModelSaveTest, RaisedPlatesAndColumnsAreSavedWithTheModels)
{
    auto cube = addCube();
    supportOf(cube, {SupportMeshType::PostCylinder});
    auto plate = std::make_shared<ScaffoldPlane>(120.0f, 68.0f);
    ScaffoldPlaneParam param;
    param.height = 5.0f;
    param.thickness = 1.0f;
    plate->setPlaneParam(param);
    auto column = std::make_shared<ScaffoldSupport>();
    column->setSupportParam(ScaffoldSupportParam());
    size_t columnTriangles = 0;
    for (const auto& piece : column->meshInfoList())
        columnTriangles += piece.first ? piece.first->triangleCount() : 0;
    ASSERT_GT(columnTriangles, 0u);
    const size_t plateTriangles = plate->meshInfo().first->triangleCount();

    EXPECT_EQ(save("plates.stl", {cube, plate, column}, true), 0);
    EXPECT_EQ(stlTriangles(m_dir.file("plates.stl")), 12u + plateTriangles + columnTriangles + 2u);
    EXPECT_EQ(save("plates.3mf", {cube, plate, column}, false), 0);
    EXPECT_EQ(read3mf(m_dir.file("plates.3mf")).size(), 2u + column->meshInfoList().size());

    // A plate of a type without a mesh adds nothing and fails nothing.
    param.type = 1;
    plate->setPlaneParam(param);
    EXPECT_EQ(save("bare.3mf", {cube, plate}, false), 0);
    EXPECT_EQ(read3mf(m_dir.file("bare.3mf")).size(), 1u);
}

TEST_F(ModelSaveTest, ThreeMfObjects)
{
    auto supported = addCube({0, 0, 5});
    supportOf(supported, {SupportMeshType::TipFrustum, SupportMeshType::PostCylinder});

    // With supports: one merged object in scene coordinates under the identity.
    EXPECT_EQ(save("merged.3mf", {supported}, true), 0);
    auto models = read3mf(m_dir.file("merged.3mf"));
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->initMatrix(), Matrix4::identity);
    EXPECT_EQ(models[0]->getModelMesh()->triangleCount(), 12u + 4u);

    // Support type 1 is never exported.
    support::SupportParam typeOne;
    typeOne.type = support::SupportType(1);
    Singleton<DataCache>::instance()->setSupportParam(typeOne);
    EXPECT_EQ(save("typeone.3mf", {supported}, true), 0);
    models = read3mf(m_dir.file("typeone.3mf"));
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->getModelMesh()->triangleCount(), 12u);
    EXPECT_NEAR(models[0]->initMatrix()[2][3], 5.0f, 1e-4f);

    // Without supports: the model's own mesh and matrix; a duplicate shares
    // the mesh, so one object with two build items.
    auto twin = std::static_pointer_cast<MeshModel>(supported->duplicate());
    twin->setTranslation({30, 0, 0}, false);
    EXPECT_EQ(save("twins.3mf", {supported, twin}, false), 0);
    models = read3mf(m_dir.file("twins.3mf"));
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->getModelMesh(), models[1]->getModelMesh());
    EXPECT_NEAR(models[1]->initMatrix()[0][3], 30.0f, 1e-4f);
}

TEST_F(ModelSaveTest, SplitSupportFilesAndHolesAndSlc)
{
    auto cube = addCube();
    supportOf(cube, {SupportMeshType::TipFrustum, SupportMeshType::TipBall,
                     SupportMeshType::PostCylinder, SupportMeshType::JointSphere});
    const QString body = QString::fromStdString(m_dir.file("body.stl"));
    const QString tip = QString::fromStdString(m_dir.file("tip.stl"));
    const QString bottom = QString::fromStdString(m_dir.file("bottom.stl"));
    EXPECT_EQ(m_manager.saveSupport(body, tip, bottom, {cube}, true, nullptr, nullptr), 0);
    EXPECT_EQ(stlTriangles(m_dir.file("body.stl")), 4u);
    EXPECT_EQ(stlTriangles(m_dir.file("tip.stl")), 4u);
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("bottom.stl")));

    // A failing file stops the save with its code and its line.
    lumitest::StdoutCapture out;
    const QString nowhere = QString::fromStdString(m_dir.file("missing/tip.stl"));
    EXPECT_EQ(m_manager.saveSupport(body, nowhere, bottom, {cube}, true, nullptr, nullptr), -1);
    EXPECT_NE(out.take().find("save support tip part fail, -1\n"), std::string::npos);

    // All supports in one file; no supports at all writes no stl.
    const QString one = QString::fromStdString(m_dir.file("one.stl"));
    EXPECT_EQ(m_manager.saveSupport(one, {cube, nullptr}, true, nullptr, nullptr), 0);
    EXPECT_EQ(stlTriangles(m_dir.file("one.stl")), 8u);
    const QString none = QString::fromStdString(m_dir.file("none.stl"));
    EXPECT_EQ(m_manager.saveSupport(none, {addCube()}, true, nullptr, nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("none.stl")));

    HoleParam param;
    auto hole = std::make_shared<HoleStructure>(Vector3(0, 0, 20), Vector3(0, 0, 1), param);
    hole->setParentModel(cube);
    cube->addHole(hole);
    const QString holes = QString::fromStdString(m_dir.file("holes.stl"));
    EXPECT_EQ(m_manager.saveHole(holes, {cube}, true, nullptr, nullptr), 0);
    EXPECT_EQ(stlTriangles(m_dir.file("holes.stl")), hole->mesh()->triangleCount());

    const QString slc = QString::fromStdString(m_dir.file("cube.slc"));
    EXPECT_EQ(m_manager.saveSlc(slc, cube, nullptr, nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(m_dir.file("cube.slc")));
}

TEST_F(ModelSaveTest, FailedWriteLeavesTheTargetUntouched)
{
    // A large mesh and a file-size limit below its size: every writer fails
    // half-way. The old file must stay as it was, and no temporary file stays.
    // Distinct vertices, so that even the compressed 3MF is large.
    auto bigMesh = std::make_shared<qvmesh::Mesh>();
    for (uint32_t i = 0; i < 60000; ++i) {
        bigMesh->vertices().emplace_back(float(i) * 0.37f, float(i % 97) * 1.3f, float(i % 13) * 0.7f);
        bigMesh->indices().push_back(i);
    }
    bigMesh->generateNormal();
    bigMesh->updateBoundingBox();
    auto big = std::make_shared<MeshModel>(bigMesh);
    m_scene->addModel(big);
    const std::string old = "the user's previous file";
    for (const std::string name : {"big.stl", "big.obj", "big.qvm", "big.3mf"}) {
        SCOPED_TRACE(name);
        lumitest::TempDir dir("lumisavefail");
        const std::string path = dir.write(name, old);
        struct rlimit saved {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = saved;
        limited.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        lumitest::StdoutCapture out;
        binio::takeWriteError();
        const int code = m_manager.saveMesh(QString::fromStdString(path), {big}, false, true,
                                            nullptr, nullptr);
        out.take();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_EQ(code, name == "big.3mf" ? 3 : -1);
        EXPECT_EQ(binio::takeWriteError(), "File too large"); // the system's reason, for the message
        EXPECT_EQ(lumitest::readFile(path), old);
        size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            (void)entry;
            ++files;
        }
        EXPECT_EQ(files, 1u);
    }

    // A folder that does not exist, a name longer than a folder takes: the
    // writer's code and the system's reason.
    const std::string tooLong(300, 'n');
    const struct { std::string name; int code; const char* cause; } rows[] = {
        {"nowhere/cube.stl", -1, "No such file or directory"},
        {"nowhere/cube.3mf", 3, "No such file or directory"},
        {tooLong + ".obj", -1, "File name too long"},
        {tooLong + ".3mf", 3, "File name too long"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name.substr(0, 20));
        binio::takeWriteError();
        EXPECT_EQ(save(row.name, {big}, false), row.code);
        EXPECT_EQ(binio::takeWriteError(), row.cause);
    }
    // A writer that refuses the job without a failing system call notes nothing.
    binio::takeWriteError();
    EXPECT_EQ(save("cube.xyz", {big}, false), 4);
    EXPECT_EQ(binio::takeWriteError(), "");
}
