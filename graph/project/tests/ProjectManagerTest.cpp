// The project manager's names, flags and codes, and the records of the
// file format read from files written by hand.
#include "ProjectBytes.h"
#include "ProjectTestScene.h"
#include "ProjectWriter.h"

#include "graph/JxsModel.h"

#include "binio/FileCommit.h"
#include "binio/WriteError.h"

#include "qvmesh/LoadProblem.h"

#include "testsupport/StdoutCapture.h"
#include "testsupport/TempDir.h"

#include <QSaveFile>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <limits>

using namespace graph;
using namespace graph::test;
using qvmesh::Matrix4;
using qvmesh::Vector3;

namespace {

// Counts the direct entries of the folder, subfolders included as one each. The save cases use it
// to show that no temporary file stays beside the project.
size_t fileCount(const std::filesystem::path& dir)
{
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        (void)entry;
        ++n;
    }
    return n;
}

} // namespace

TEST_F(ProjectTest, ExtensionsAndStates)
{
    // Two lists: only jxd is offered for saving, while tvq can be read as well.
    EXPECT_EQ(m_manager.getSupportedProjectExt(), QStringList({"jxd"}));
    EXPECT_EQ(m_manager.getSupportedProjectExtR(), QStringList({"jxd", "tvq"}));
    EXPECT_TRUE(m_manager.isNewProject());
    EXPECT_EQ(m_manager.getProjectName(), "untitled.jxd");
    EXPECT_TRUE(m_manager.getOtherProjectName().isEmpty());

    // The same bytes under two extensions, so any difference in the manager's names and flags
    // below comes from the extension alone.
    const std::string jxd = m_dir.write("a.jxd", smallProject1700());
    const std::string tvq = m_dir.write("b.TVQ", smallProject1700());
    const std::string unknown = m_dir.write("c.jxd", "#Nothing we know" + std::string(100, '\0'));
    struct Case {
        std::string path;
        int code;
        bool project;
        std::string printed;
    };
    // Code and pointer are separate answers: a missing file gives code 1 with a project object,
    // while an unknown version gives 5 with none. A caller has to go by the code. The first three
    // files are never written, so their extension is judged before any open, and it has to match
    // whole: jx and jxdd are both refused.
    const std::vector<Case> cases{
        {m_dir.file("noext"), -1, false, "Unknown File Type()!\n"},
        {m_dir.file("x.jx"), -1, false, "Unknown File Type(jx)!\n"},
        {m_dir.file("x.jxdd"), -1, false, "Unknown File Type(jxdd)!\n"},
        {m_dir.file("missing.jxd"), 1, true, "Fail To Open File (" + m_dir.file("missing.jxd") + ")!\n"},
        {unknown, 5, false, "Unknown File Version (0)!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ProjectPtr project;
        std::string printed;
        EXPECT_EQ(open(c.path, project, &printed), c.code);
        EXPECT_EQ(bool(project), c.project);
        EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
        EXPECT_TRUE(m_manager.isNewProject());
        EXPECT_EQ(m_manager.getProjectName(), "untitled.jxd");
    }

    // The reader is chosen by the title, the names by the extension.
    ProjectPtr project;
    ASSERT_EQ(open(tvq, project), 0);
    // A file opened from the read-only extension has no name it can be saved under. The project
    // counts as new and dirty, and its path is kept only as the other name.
    EXPECT_TRUE(m_manager.isNewProject());
    EXPECT_EQ(m_manager.getProjectName(), "untitled.jxd");
    EXPECT_EQ(m_manager.getOtherProjectName().toStdString(), tvq);
    EXPECT_TRUE(m_scene->isDirty());

    // Opened straight after the tvq file to show that the other name is dropped and the dirty flag
    // cleared, not just left at their defaults.
    ASSERT_EQ(open(jxd, project), 0);
    EXPECT_FALSE(m_manager.isNewProject());
    EXPECT_EQ(m_manager.getProjectName().toStdString(), jxd);
    EXPECT_TRUE(m_manager.getOtherProjectName().isEmpty());
    EXPECT_FALSE(m_scene->isDirty());

    EXPECT_EQ(m_manager.newProject(), 0);
    EXPECT_TRUE(m_manager.isNewProject());
    EXPECT_EQ(m_manager.getProjectName(), "untitled.jxd");
    // A null project is refused with -1 by both calls.
    EXPECT_EQ(m_manager.applyProject(nullptr), -1);
    ModelPtrs none;
    EXPECT_EQ(m_manager.mergeProject(none, nullptr, false), -1);
}

TEST_F(ProjectTest, SavesThatAreRefused)
{
    lumitest::StdoutCapture out;
    // A clean scene saved under its own name writes nothing.
    EXPECT_EQ(m_manager.saveProject(QImage(), QImage(), nullptr, nullptr), 0);
    // The default name has no folder, so a file written by mistake would land in the current
    // directory. It is looked for there, since the count on the test folder at the end would miss
    // it.
    EXPECT_FALSE(std::filesystem::exists("untitled.jxd"));
    EXPECT_EQ(m_manager.saveProject(QString(), QImage(), QImage(), nullptr, nullptr), 1);
    const QString nowhere = QString::fromStdString(m_dir.file("no/such/folder/p.jxd"));
    EXPECT_EQ(m_manager.saveProject(nowhere, QImage(), QImage(), nullptr, nullptr), 1);
    m_scene->setRenderMode(RenderMode(1), true);
    m_scene->setDirty(true);
    // In render mode 1 the manager answers for the print preview: the scene's own dirty flag is
    // set, yet the manager reports nothing to save, and the name turns into that of a gcode file.
    EXPECT_FALSE(m_manager.isDirty());
    EXPECT_EQ(m_manager.getProjectName(), "untitled.g");
    auto print = std::make_shared<JxsModel>();
    print->setFileName("/prints/part.jxs");
    m_scene->setSliceModel(print);
    // With a slice model loaded the name is that file's path. Without one it falls back to
    // untitled.g.
    EXPECT_EQ(m_manager.getProjectName(), "/prints/part.jxs");
    m_scene->setSliceModel(nullptr);
    const QString path = QString::fromStdString(m_dir.file("preview.jxd"));
    EXPECT_EQ(m_manager.saveProject(path, QImage(), QImage(), nullptr, nullptr), 1);
    // Mode 0 is given back before the checks, because the last one reads the manager's state as a
    // project again.
    m_scene->setRenderMode(RenderMode(0), true);
    const std::string printed = out.take();
    EXPECT_NE(printed.find("None FileName\n"), std::string::npos);
    EXPECT_NE(printed.find("Fail To Open File ("), std::string::npos);
    EXPECT_NE(printed.find("Not Support To Save Gcode Model!\n"), std::string::npos);
    EXPECT_EQ(fileCount(m_dir.path()), 0u);
    EXPECT_TRUE(m_manager.isNewProject());
}

TEST_F(ProjectTest, MeshChunksOf500AtTheBoundaries)
{
    // 499, 500 and 501 vertices: the chunking never shows in the bytes.
    for (uint32_t n : {499u, 500u, 501u, 1000u}) {
        SCOPED_TRACE(n);
        // The x of each point is its own index, so a point lost, doubled or swapped where two
        // chunks meet shows in the comparison. A count of 499 leaves the chunk one short, 500
        // fills it, 501 spills one point and 1000 fills two.
        auto mesh = std::make_shared<qvmesh::Mesh>("strip");
        for (uint32_t i = 0; i < n; ++i)
            mesh->vertices().emplace_back(float(i), float(i % 5), 1.0f);
        // A strip of n - 2 triangles: 500 points give 498 triangles and 1494 indices, so the index
        // list runs over several chunks too.
        for (uint32_t i = 0; i + 2 < n; ++i)
            mesh->indices().insert(mesh->indices().end(), {i, i + 1, i + 2});
        auto model = std::make_shared<MeshModel>(mesh);
        m_scene->clearModel();
        m_scene->addModel(model);
        const std::string path = m_dir.file("strip.jxd");
        ASSERT_EQ(m_manager.saveProject(QString::fromStdString(path), QImage(), QImage(), nullptr, nullptr), 0);
        const std::string bytes = lumitest::readFile(path);
        // Title, sizes, counts, kind, name, three counts: then the points.
        const size_t at = 64 + 8 + 8 + 4 + 4 + 5 + 12;
        // Guards the two memory comparisons against reading past the end. The size is a lower
        // bound only, as level and model records follow the mesh.
        ASSERT_GE(bytes.size(), at + 12 * size_t(n) + 4 * mesh->indices().size());
        // Each point is three floats, 12 bytes, and is compared as it lies in memory. With 500
        // points the block takes 6000 bytes, so the indices start at byte 6105.
        EXPECT_EQ(std::memcmp(bytes.data() + at, mesh->vertices().data(), 12 * size_t(n)), 0);
        EXPECT_EQ(std::memcmp(bytes.data() + at + 12 * size_t(n), mesh->indices().data(),
                              4 * mesh->indices().size()),
                  0);
        ProjectPtr project;
        ASSERT_EQ(open(path, project), 0);
        auto read = std::dynamic_pointer_cast<MeshModel>(project->levels[0].models[0]);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->getModelMesh()->vertices(), mesh->vertices());
        EXPECT_EQ(read->getModelMesh()->indices(), mesh->indices());
    }
}

// Names up to the folder's limit are saved, saved again over the first file
// and read back, nothing beside them: 249 and 255 bytes, 80 three-byte
// characters.
TEST_F(ProjectTest, NamesAtTheFolderLimitAreSaved)
{
    auto mesh = std::make_shared<qvmesh::Mesh>("tri");
    mesh->vertices() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->indices() = {0, 1, 2};
    m_scene->addModel(std::make_shared<MeshModel>(mesh));
    std::string cjk;
    for (int i = 0; i < 80; ++i)
        cjk += "\xE6\xA8\xA1";
    // The names are 245 + 4 = 249, 251 + 4 = 255 and 240 + 4 = 244 bytes long. At 249 the name
    // itself fits a 255-byte limit, but a temporary name made by appending seven characters would
    // not.
    for (const std::string& name : {std::string(245, 'p') + ".jxd", std::string(251, 'p') + ".jxd", cjk + ".jxd"}) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        // A folder for each name, so the count of one below covers just this name's two saves.
        lumitest::TempDir dir("lumilongjxd");
        const std::string path = dir.file(name);
        // The second save replaces the file the first one made.
        for (int save = 0; save < 2; ++save)
            ASSERT_EQ(m_manager.saveProject(QString::fromStdString(path), QImage(), QImage(), nullptr, nullptr), 0);
        EXPECT_EQ(m_manager.getProjectName().toStdString(), path);
        EXPECT_EQ(fileCount(dir.path()), 1u);
        ProjectPtr project;
        ASSERT_EQ(open(path, project), 0);
        ASSERT_EQ(project->levels.size(), 1u);
        auto read = std::dynamic_pointer_cast<MeshModel>(project->levels[0].models.at(0));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->getModelMesh()->vertices(), mesh->vertices());
    }
}

TEST_F(ProjectTest, FailedSaveKeepsTheOldFile)
{
    auto mesh = std::make_shared<qvmesh::Mesh>("big");
    // The points alone take 30000 * 12 = 360000 bytes, far past the limit of 8192 set below, so
    // the write fails well before its end.
    for (uint32_t i = 0; i < 30000; ++i) {
        mesh->vertices().emplace_back(float(i), float(i % 7), 0.0f);
        mesh->indices().push_back(i);
    }
    auto model = std::make_shared<MeshModel>(mesh);
    m_scene->addModel(model);
    const std::string path = m_dir.write("old.jxd", "the previous project");
    const std::string name = m_manager.getProjectName().toStdString();

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the file-size limit. Ignored, it
    // lets the write fail with an error that the save can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit is lowered. The hard one stays as it was, so the process can raise the
    // soft limit again afterwards.
    limited.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    lumitest::StdoutCapture out;
    // Taking the reason also empties it, so the text checked below belongs to this save and not to
    // an earlier failure.
    binio::takeWriteError();
    const int code = m_manager.saveProject(QString::fromStdString(path), QImage(), QImage(), nullptr, nullptr);
    const std::string printed = out.take();
    // The limit and the signal handler are given back before the first check, so a failing check
    // cannot leave them in force for later cases, and the test's own output is not cut.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(code, 3);
    EXPECT_EQ(binio::takeWriteError(), "File too large"); // the system's reason, for the message
    EXPECT_NE(printed.find("Fail To Write File ("), std::string::npos) << printed;
    EXPECT_EQ(lumitest::readFile(path), "the previous project");
    // Only the old file may be left: the partly written one has to be gone. The name and both
    // flags also stay as they were before the save.
    EXPECT_EQ(fileCount(m_dir.path()), 1u);
    EXPECT_EQ(m_manager.getProjectName().toStdString(), name);
    EXPECT_TRUE(m_manager.isNewProject());
    EXPECT_TRUE(m_manager.isDirty());
}

// A project cut in its last bytes (the file-size limit one byte short of it)
// must be a failed save that keeps the old file, not a cut file committed.
TEST_F(ProjectTest, ASmallProjectCutInItsLastBytesIsAFailedWrite)
{
    m_scene->addModel(std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(5.0f)));
    uint64_t size = 0;
    {
        const QString whole = QString::fromStdString(m_dir.file("whole.jxd"));
        binio::FileCommit file(whole.toStdString());
        ASSERT_TRUE(file.open());
        // Writes the same scene with the same empty thumbnails as the save below, so its size is
        // the exact length that save needs.
        ASSERT_TRUE(ProjectWriter(file, m_scene->scaffolds(), nullptr, nullptr).write(QImage(), QImage()));
        ASSERT_TRUE(file.commit());
        size = std::filesystem::file_size(whole.toStdString());
        // Removed again so that the count at the end sees only the old project.
        std::filesystem::remove(whole.toStdString());
    }
    const std::string path = m_dir.write("old.jxd", "the previous project");
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // One byte short, so all but the last byte fits. With buffered output such an error may first
    // show at the final flush or commit, later than in the case with the large mesh.
    limited.rlim_cur = size - 1;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    lumitest::StdoutCapture out;
    binio::takeWriteError();
    const int code = m_manager.saveProject(QString::fromStdString(path), QImage(), QImage(), nullptr, nullptr);
    out.take();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(code, 3);
    EXPECT_EQ(binio::takeWriteError(), "File too large");
    EXPECT_EQ(lumitest::readFile(path), "the previous project");
    EXPECT_EQ(fileCount(m_dir.path()), 1u);
    EXPECT_TRUE(m_manager.isDirty());
}

TEST_F(ProjectTest, AFileThatCannotBeMadeNotesTheSystemsReason)
{
    m_scene->addModel(std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(5.0f)));
    // A name too long fails when the file is put in place, not at the open:
    // a failed write, code 3.
    const struct { std::string name; int code; const char* cause; } rows[] = {
        {"nowhere/p.jxd", 1, "No such file or directory"},
        {std::string(300, 'p') + ".jxd", 3, "File name too long"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name.substr(0, 20));
        // Empties the reason before each row. Otherwise a save that noted nothing could pass on
        // what the row before it left.
        binio::takeWriteError();
        lumitest::StdoutCapture out;
        const int code = m_manager.saveProject(QString::fromStdString(m_dir.file(row.name)), QImage(),
                                               QImage(), nullptr, nullptr);
        out.take();
        // The code tells the stage and the reason tells the cause: the missing folder fails at the
        // open with 1, while the 304-byte name gets past the open and fails with 3.
        EXPECT_EQ(code, row.code);
        EXPECT_EQ(binio::takeWriteError(), row.cause);
    }
    EXPECT_EQ(fileCount(m_dir.path()), 0u);
}

TEST_F(ProjectTest, MergeIsOneUndoableStep)
{
    auto existing = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(5.0f));
    m_scene->addModel(existing);
    const std::string path = m_dir.write("m.jxd", smallProject1700());
    PickContainer& picks = *Singleton<PickContainer>::instance();
    for (bool select : {false, true}) {
        SCOPED_TRACE(select);
        ProjectPtr project;
        // The file is opened again for each round, because the merge puts the project's models
        // into the scene.
        ASSERT_EQ(open(path, project), 0);
        // The caller's own model joins the step and, with select, the picks.
        auto callers = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(3.0f));
        ModelPtrs models{callers};
        picks.reset();
        ASSERT_EQ(m_manager.mergeProject(models, project, select), 0);
        // The caller's model comes first, then the two from the file: 1 + 2 = 3 in the list, and
        // with the existing cube 4 in the scene.
        ASSERT_EQ(models.size(), 3u);
        EXPECT_EQ(m_scene->getModel(true).size(), 4u);
        EXPECT_EQ(picks.getPickMode(), PICK_SINGLE);
        EXPECT_EQ(callers->isPicked(), select);
        // Selecting applies to the merged models only. The cube that was there before stays
        // unpicked in both rounds.
        EXPECT_FALSE(existing->isPicked());
        EXPECT_EQ(models[2]->isPicked(), select);
        EXPECT_EQ(models[1]->supports().size(), 1u);
        // One undo has to take out all three models together, the caller's own included. A merge
        // made of several commands would leave some behind.
        EXPECT_TRUE(Singleton<CommandManager>::instance()->undo());
        EXPECT_EQ(m_scene->getModel(true), ModelPtrs{existing});
        // The history is cleared before the scene is rebuilt, so the next round does not start
        // with a command about models that are gone.
        Singleton<CommandManager>::instance()->clearCommand();
        m_scene->clearModel();
        m_scene->addModel(existing);
    }
}

TEST_F(ProjectTest, RecordsReadFromHandWrittenFiles)
{
    // Blocks: an unknown kind (its four bytes only), a mesh with an empty
    // name, a contour block in inches. Models: extruder 7, a support whose
    // ball size is 0, a second model on a support with ball -0.8.
    ProjectBytes b("#Lumivexaline17 Project File: 20260101 01:00:00");
    b.i32(0).i32(0).i32(3).i32(1);
    // The unknown block takes no data index: the models below name the mesh as 0 and the contours
    // as 1, although these are the second and third blocks in the file.
    b.i32(9);
    b.squareMesh("");
    // One layer in unit 0, inches, with thickness 0.1 and lowest z 0.2. It holds one contour of
    // two points, (1, 2) and (3, 4).
    b.i32(1).name("in.slc").i32(1).i32(0).f32(0.1f).f32(0.2f).i32(1).i32(2).f32(1.0f).f32(2.0f).f32(3.0f).f32(4.0f);
    Matrix4 placed = Matrix4::identity;
    placed[0][3] = 7.0f;
    // A plate record, its last two fields exchanged, and one column.
    b.level(0.0f, 1, 1, 3);
    b.f32(5.0f).f32(1.0f).f32(7.5f).i32(2);
    for (float v : {4.0f, 5.0f, 0.5f, 2.0f, 2.0f, 0.0f, 2.0f, 0.0f})
        b.f32(v);
    b.matrix(placed);
    b.model(0, 4, 0, 7, 1, 0, placed);
    b.support1700({{1, 1, 5}, {1, 1, 0}}, 0.0f);
    b.model(0, 5, 0, 1, 1, 0);
    // Copied before the open, which replaces the current parameters. The last check expects these
    // values to have moved to the previous ones.
    support::SupportParam before = Singleton<DataCache>::instance()->currentSupportParam();
    // Written out field by field because support1700 fixes the leading flags and the flag after
    // the matrix. Here they differ, so the type and flags checked below have to come from the
    // file.
    b.u8(0).u8(1).u16(2).supportParam(2, 1.2f, 0.5f, 1.5f, -0.8f, 3.0f, 0.3f, 0.5f, 2);
    b.i32(2).matrix(Matrix4::identity).u8(1).f32(1.0f).i32(0).i32(0).i32(0).point({2, 2, 5}).point({2, 2, 0});
    b.model(1, 6, 1, 2, 0, 0);
    const std::string path = m_dir.write("hand.jxd", b.bytes());

    ProjectPtr project;
    ASSERT_EQ(open(path, project), 0);
    ASSERT_EQ(project->levels.size(), 1u);
    ASSERT_TRUE(project->levels[0].plate);
    EXPECT_EQ(project->levels[0].plate->planeParam().reserved, 7.5f);
    EXPECT_EQ(project->levels[0].plate->planeParam().type, 2);
    EXPECT_EQ(project->levels[0].plate->planeParam().thickness, 1.0f);
    ASSERT_EQ(project->levels[0].columns.size(), 1u);
    EXPECT_EQ(project->levels[0].columns[0]->supportParam().padDiameter, 5.0f);
    EXPECT_EQ(project->levels[0].columns[0]->initMatrix(), placed);
    const ModelPtrs& models = project->levels[0].models;
    ASSERT_EQ(models.size(), 3u);
    auto first = std::dynamic_pointer_cast<MeshModel>(models[0]);
    auto second = std::dynamic_pointer_cast<MeshModel>(models[1]);
    auto rings = std::dynamic_pointer_cast<SlcModel>(models[2]);
    ASSERT_TRUE(first && second && rings);
    // Both mesh models name data index 0 and share one mesh object, not two equal copies.
    EXPECT_EQ(first->getModelMesh(), second->getModelMesh());
    // A mesh with an empty name takes the name of the project file.
    EXPECT_EQ(first->getModelMesh()->name(), "hand.jxd");
    // The mesh block carries no normals, so they are worked out on reading, one for each triangle.
    // The square lies flat in z = 0 and runs counterclockwise seen from above, which gives (0, 0,
    // 1).
    EXPECT_EQ(first->getModelMesh()->normals().size(), 2u);
    EXPECT_EQ(first->getModelMesh()->normals()[0], Vector3(0, 0, 1));
    EXPECT_EQ(first->sequence(), 4);
    // The record says extruder 7, which is read as 0, while 1 and 2 are kept.
    EXPECT_EQ(first->extruder(), 0);
    EXPECT_EQ(second->extruder(), 1);
    EXPECT_EQ(rings->extruder(), 2);
    // The record's matrix becomes the initial matrix. The model's own transform starts as
    // identity, so the placement is not applied twice.
    EXPECT_EQ(first->initMatrix(), placed);
    EXPECT_EQ(first->transformMatrix(), Matrix4::identity);
    // The tip type lives in the ball size's sign; 0 is no ball.
    EXPECT_EQ(first->supports()[0]->param().tipType, 2);
    EXPECT_EQ(first->supports()[0]->param().tipBallSize, 0.0f);
    const Support& s = *second->supports()[0];
    EXPECT_EQ(s.param().tipType, 2);
    // Stored as -0.8: the sign gives tip type 2 and the amount gives the size 0.8.
    EXPECT_EQ(s.param().tipBallSize, 0.8f);
    EXPECT_EQ(s.param().postSize, 1.2f);
    EXPECT_EQ(s.supportType(), support::SupportStructureType::PillarOnSupport);
    EXPECT_TRUE(s.data().bottomOnModel);
    EXPECT_TRUE(s.data().linkable);
    EXPECT_FALSE(s.data().spareFlag);
    // Inches: the points times 25.4, z and thickness as stored.
    const qvmesh::slc_data_t& data = *rings->data()->data();
    EXPECT_EQ(data.fileName, "in.slc");
    EXPECT_EQ(data.layerThickness, 0.1f);
    EXPECT_EQ(data.minZ, 0.2f);
    ASSERT_EQ(data.layers.size(), 1u);
    ASSERT_EQ(data.layers[0].size(), 1u);
    // The second point is written as products, so the test rounds in the same way as the reader
    // and the exact comparison holds: 1 * 25.4 = 25.4, 2 * 25.4 = 50.8.
    EXPECT_EQ(data.layers[0][0], (qvmesh::SlcContour{{25.4f, 50.8f}, {3.0f * 25.4f, 4.0f * 25.4f}}));
    // The last supported model's first support sets the current parameters.
    const support::SupportParam& current = Singleton<DataCache>::instance()->currentSupportParam();
    EXPECT_EQ(current.structureParam.postSize, 1.2f);
    EXPECT_EQ(current.space, 3.6f);
    EXPECT_EQ(Singleton<DataCache>::instance()->previousSupportParam().structureParam.postSize,
              before.structureParam.postSize);
}

TEST_F(ProjectTest, HostileFilesEndWithCodeOne)
{
    const std::string good = smallProject1700();
    // Guards the offsets: if the small project changes its layout, the patches would hit other
    // fields. The sum is 80 for the head, 98 for the mesh, 16 for the level, 88 + 165 + 108 for
    // the first model with its support and hole, and 88 for the second.
    ASSERT_EQ(good.size(), 643u); // the offsets below are those of this file
    // Overwrites four bytes in a copy, so each case holds one damaged field and the good file
    // stays whole for the next.
    auto patched = [&good](size_t at, int32_t value) {
        std::string bytes = good;
        std::memcpy(&bytes[at], &value, 4);
        return bytes;
    };
    struct Case {
        std::string what;
        std::string bytes;
    };
    std::vector<Case> cases;
    // Every truncation, at every record boundary and inside every record.
    for (size_t n = 0; n < good.size(); ++n)
        cases.push_back({"truncated to " + std::to_string(n), good.substr(0, n)});
    // Each offset follows from the records before it. The mesh block starts at 80, so its name
    // length is at 84, the name at 88 and, after the six letters of square, the vertex count at
    // 94. The first model record starts at 194 and its support at 282.
    const std::vector<std::pair<std::string, size_t>> counts{
        {"thumbnail 1 size", 64}, {"thumbnail 2 size", 68}, {"data-block count", 72},
        {"level count", 76}, {"name length", 84}, {"vertex count", 94}, {"index count", 98},
        {"column count", 186}, {"model count", 190}, {"support count", 210}, {"hole count", 214},
        {"path point count", 326}, {"connection count", 399}, {"second-list count", 403},
        {"adhering count", 407}};
    // The largest value overflows 32 bits once it is multiplied by a record size, and the
    // negatives turn huge if read as unsigned. The smallest value is written as a difference
    // because its plain literal would not be a signed int.
    for (const auto& [what, at] : counts)
        for (int32_t value : {0x7fffffff, -1, -0x7fffffff - 1})
            cases.push_back({what + " " + std::to_string(value), patched(at, value)});
    cases.push_back({"index count not a multiple of 3", patched(98, 5)});
    cases.push_back({"no vertices", patched(94, 0)});
    // Byte 154 is the first index. With four vertices the highest valid index is 3, so 4 is the
    // first one outside.
    cases.push_back({"an index at the vertex count", patched(154, 4)});
    // 0x40000000 times 12 bytes per point is three times 2 to the 32nd, which wraps to 0 in 32
    // bits. A range check made on such an offset would let it through.
    cases.push_back({"an index far above it", patched(170, 0x40000000)});
    // The file has one data block, so 0 is the only index that names one.
    cases.push_back({"a data index naming no block", patched(202, 1)});
    cases.push_back({"a negative data index", patched(202, -1)});
    // Byte 194 is the model's kind. The record now asks for contours while its data index still
    // names the mesh, so the two have to be checked against each other.
    cases.push_back({"a contour record on a mesh block", patched(194, 1)});
    cases.push_back({"a support of one point", patched(326, 1)});
    cases.push_back({"a hole of unknown shape", patched(447, 9)});

    auto existing = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(5.0f));
    m_scene->addModel(existing);
    // The flag is cleared after the cube is added, so if it is set after the loop, one of the
    // refused files touched the scene.
    m_scene->setDirty(false);
    const support::SupportParam before = Singleton<DataCache>::instance()->currentSupportParam();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = m_dir.write("bad.jxd", c.bytes);
        ProjectPtr project;
        std::string printed;
        EXPECT_EQ(open(path, project, &printed), 1);
        // No half-read project may come back, wherever in the file the reading stopped.
        EXPECT_FALSE(project);
        EXPECT_NE(printed.find(path), std::string::npos) << printed;
    }
    // A file without levels says so in the reader's words.
    {
        // The level count at byte 76 set to zero is well formed but leaves nothing to open. It
        // gives the same code 1 as a damaged file, with a text of its own.
        const std::string path = m_dir.write("empty.jxd", patched(76, 0));
        ProjectPtr project;
        std::string printed;
        EXPECT_EQ(open(path, project, &printed), 1);
        EXPECT_FALSE(project);
        EXPECT_NE(printed.find("no scaffold in project\n"), std::string::npos);
    }
    // The open scene, the names and the support parameters are untouched.
    EXPECT_EQ(m_scene->getModel(false), ModelPtrs{existing});
    EXPECT_FALSE(m_scene->isDirty());
    EXPECT_TRUE(m_manager.isNewProject());
    EXPECT_EQ(m_manager.getProjectName(), "untitled.jxd");
    EXPECT_EQ(Singleton<DataCache>::instance()->currentSupportParam().structureParam.postSize,
              before.structureParam.postSize);
    EXPECT_EQ(Singleton<DataCache>::instance()->currentSupportParam().type, before.type);
}

TEST_F(ProjectTest, ContourPointsOutOfRangeAreRefused)
{
    // One contour model of one square contour; the third point is the case's.
    auto file = [](int32_t unit, float x, float y) {
        ProjectBytes b("#Lumivexaline17 Project File: 20260101 01:00:00");
        b.i32(0).i32(0).i32(1).i32(1);
        b.i32(1).name("rings.slc").i32(1).i32(unit).f32(0.1f).f32(0.0f);
        // Five points, the last equal to the first to close the square. The third one takes the
        // values of the case.
        b.i32(1).i32(5).f32(0).f32(0).f32(10).f32(0).f32(x).f32(y).f32(0).f32(10).f32(0).f32(0);
        b.level(0.0f, 0, 0, 1);
        b.model(1, 0, 0, 0, 0, 0);
        return b.bytes();
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        int32_t unit;
        float x, y;
        bool opens;
    };
    // The range ends at 1000000 mm, with the edge itself allowed. It is applied after the units
    // are converted: 50000 inches are 50000 * 25.4 = 1270000 mm and are refused, though the stored
    // number is in range. 1000001 is still exact as a float, so the case really lies just outside.
    const Case cases[] = {
        {"NaN", 1, nan, 10.0f, false},
        {"NaN in y", 1, 10.0f, nan, false},
        {"infinite", 1, 10.0f, -inf, false},
        {"near the int64 limit", 1, 9.2e18f, 10.0f, false},
        {"near the negative int64 limit", 1, 10.0f, -9.2e18f, false},
        {"just past the range", 1, 1000001.0f, 10.0f, false},
        {"in range only before inches become mm", 0, 50000.0f, 1.0f, false},
        {"at the range's edge", 1, 1000000.0f, -1000000.0f, true},
        {"an ordinary corner", 1, 10.0f, 10.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = m_dir.write("rings.jxd", file(c.unit, c.x, c.y));
        ProjectPtr project;
        std::string printed;
        if (c.opens) {
            ASSERT_EQ(open(path, project, &printed), 0) << printed;
            ASSERT_TRUE(project);
            auto rings = std::dynamic_pointer_cast<SlcModel>(project->levels[0].models[0]);
            ASSERT_TRUE(rings);
            // Layer 0, contour 0, third point. These cases are in mm, so the point comes back
            // exactly as stored.
            EXPECT_EQ(rings->data()->data()->layers[0][0][2], qvmesh::Vector2(c.x, c.y));
        } else {
            EXPECT_EQ(open(path, project, &printed), 1);
            EXPECT_FALSE(project);
            EXPECT_NE(printed.find(path), std::string::npos) << printed;
            EXPECT_NE(printed.find("contour point"), std::string::npos) << printed;
        }
    }
}

// A model the file places where a float cannot hold its coordinates (its
// record's matrix, its mesh, its level, its layer stack) refuses the file.
TEST_F(ProjectTest, ModelsPlacedPastAFloatAreRefused)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Stretches x only, by the first entry of the matrix. The other axes keep their values.
    auto scaled = [](float x) { return Matrix4(x, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1); };
    Matrix4 moved = Matrix4::identity;
    // The last column holds the translation, so this moves the model along x.
    moved[0][3] = inf;
    Matrix4 projective = Matrix4::identity;
    projective[3][0] = 1.0f; // w = x: 0 at the first corner
    projective[3][3] = 0.0f;
    // A square of 10 mm whose second corner lies at x, twice on a level: in
    // place, and placed by the case's matrix.
    auto meshes = [](float x, float height, const Matrix4& placement) {
        ProjectBytes b("#Lumivexaline17 Project File: 20260101 01:00:00");
        b.i32(0).i32(0).i32(1).i32(1);
        b.i32(0).name("square").i32(4).i32(6).i32(2);
        for (const Vector3& p : {Vector3(0, 0, 0), Vector3(x, 0, 0), Vector3(10, 10, 0), Vector3(0, 10, 0)})
            b.point(p);
        for (int32_t i : {0, 1, 2, 0, 2, 3})
            b.i32(i);
        b.level(height, 0, 0, 2);
        b.model(0, 0, 0, 0, 0, 0);
        // Only the second model gets the case's matrix. The first is in place, so one bad model
        // among good ones has to be enough to refuse the file.
        b.model(0, 1, 0, 0, 0, 0, placement);
        return b.bytes();
    };
    // One contour model of one 10 mm square in one layer.
    auto contours = [](float thickness, const Matrix4& placement) {
        ProjectBytes b("#Lumivexaline17 Project File: 20260101 01:00:00");
        b.i32(0).i32(0).i32(1).i32(1);
        b.i32(1).name("rings.slc").i32(1).i32(1).f32(thickness).f32(0.0f);
        b.i32(1).i32(5).f32(0).f32(0).f32(10).f32(0).f32(10).f32(10).f32(0).f32(10).f32(0).f32(0);
        b.level(0.0f, 0, 0, 1);
        b.model(1, 0, 0, 0, 0, 0, placement);
        return b.bytes();
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool opens;
    };
    // The largest float is about 3.4e38. Ten mm scaled by 3e38 give 3e39 and by 4e37 give 4e38,
    // both too large, while 3e37 gives 3e38 and still fits. The corner values and matrices are
    // finite in these rows, so the test has to be made on the placed coordinates and not on the
    // stored numbers.
    const Case cases[] = {
        {"in place", meshes(10, 0, Matrix4::identity), true},
        {"moved by infinity", meshes(10, 0, moved), false},
        {"scaled past a float", meshes(10, 0, scaled(3e38f)), false},
        {"scaled to the edge of a float", meshes(10, 0, scaled(3e37f)), true},
        {"a NaN corner", meshes(nan, 0, Matrix4::identity), false},
        {"on an infinitely high level", meshes(10, inf, Matrix4::identity), false},
        {"projected through w = 0", meshes(10, 0, projective), false},
        {"contours in place", contours(0.1f, Matrix4::identity), true},
        {"layers of infinite thickness", contours(inf, Matrix4::identity), false},
        {"contours scaled past a float", contours(0.1f, scaled(4e37f)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = m_dir.write("placed.jxd", c.bytes);
        // Empties what an earlier open left, so the kind read after this open belongs to this
        // case.
        qvmesh::takeLoadProblem();
        ProjectPtr project;
        std::string printed;
        if (c.opens) {
            EXPECT_EQ(open(path, project, &printed), 0) << printed;
            EXPECT_TRUE(project);
            // A file that opens must leave no problem noted, even when its coordinates come close
            // to the limit.
            EXPECT_EQ(qvmesh::takeLoadProblem().kind, qvmesh::LoadProblem::None);
            continue;
        }
        EXPECT_EQ(open(path, project, &printed), 1);
        EXPECT_FALSE(project);
        EXPECT_EQ(qvmesh::takeLoadProblem().kind, qvmesh::LoadProblem::NotFinite);
        const std::string line = "Fail To Read File (" + path + "): a model is placed where a coordinate is not finite!\n";
        EXPECT_NE(printed.find(line), std::string::npos) << printed;
    }
}
