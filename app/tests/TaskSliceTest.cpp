// The slicing job on the task thread: the real engine on a 10 mm cube with a
// request built as the slicing dialog builds it, and the fake engine for an
// engine failure and a stop from the GUI thread.
#include "support/CubeEngineSource.h"
#include "TaskTestJob.h"

#include "base/DataMgr.h"
#include "base/PathMgr.h"
#include "back/facade/GraphManagerFactory.h"
#include "back/printing/SceneModelSource.h"
#include "back/facade/TaskMgr.h"
#include "back/printing/TaskSlice.h"
#include "base/TextMgr.h"

#include "engine/ManagerFactory.h"
#include "engine/ModelSource.h"
#include "engine/QVEngine.h"
#include "engine/Singleton.h"
#include "engine/TempFileMgr.h"
#include "graph/Model.h"
#include "graph/ModelTypes.h"
#include "graph/GraphFactory.h"
#include "qvmesh/MeshLoader.h"
#include "testsupport/QGLTestFixture.h"
#include "testsupport/WaitFor.h"

#include <QGLWidget>
#include "qvmesh/QVMParser.h"
#include "qvmesh/Simple3DObject.h"
#include "qvslicer/ConfigParser.h"
#include "qvslicer/DiskFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using tasktest::Recorder;

using enginetest::CubeSource;
using enginetest::baseProfile;
using enginetest::makeModel;

namespace {

QImage picture(int w, int h, Qt::GlobalColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class TaskSliceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tasktest::initTaskThread();
        engine::setModelSource(&source);
        qunsetenv("FAKE_ENGINE_MODE");
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        engine::setModelSource(nullptr);
        qunsetenv("FAKE_ENGINE_MODE");
    }
    // A 10 mm cube saved as STL and loaded by the scene's model manager, the
    // scene installed as the engine's model source.
    void loadSceneCube(graph::ModelPtrs& cube)
    {
        QGLWidget* gl = lumitest::glWidget();
        ASSERT_NE(gl, nullptr);
        gl->makeCurrent(); // the model's display lists are made on this thread
        const std::string stl = QFile::encodeName(dir.filePath("cube10.stl")).toStdString();
        ASSERT_EQ(qvmesh::MeshLoader::saveMesh(
                      stl, {{qvmesh::Simple3DObject::makeCube(10), qvmesh::Matrix4::identity}}, true, nullptr, nullptr),
                  0);
        graph::GraphFactory factory;
        std::unique_ptr<graph::ModelManager> models(factory.createModelManager());
        bool meshError = true;
        ASSERT_EQ(models->loadModel(cube, meshError, QString::fromStdString(stl), nullptr, nullptr), 0);
        ASSERT_EQ(cube.size(), 1u);
        EXPECT_FALSE(meshError);
        SceneModelSource::install();
    }
    // Hands the job over and waits for its end; the events seen.
    std::vector<std::string> runJob(TaskSlice& job)
    {
        rec.events.clear();
        EXPECT_TRUE(TaskMgr::inst()->doTask(&job));
        EXPECT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }, 60000));
        return rec.events;
    }
    engine::SliceProfile fakeProfile()
    {
        engine::SliceProfile p;
        EXPECT_TRUE(baseProfile(DataMgr::machine(DMachineTarsel), p));
        p.exePath = LUMI_FAKE_ENGINE;
        return p;
    }

    CubeSource source;
    QTemporaryDir dir;
    Recorder rec;
};

} // namespace

TEST_F(TaskSliceTest, RealEngineWritesThePrintFile)
{
    const DatMachine& machine = DataMgr::machine(DMachineTarsel69);
    ASSERT_FALSE(machine.platHoles.empty()) << "the request carries platform holes";
    engine::SliceProfile profile;
    ASSERT_TRUE(baseProfile(machine, profile));
    ASSERT_TRUE(QFileInfo(profile.exePath).isExecutable()) << profile.exePath.toStdString();

    engine::ModelPtr cube = makeModel();
    const QString out = dir.filePath("cube.jxs");
    QImage small = picture(machine.smallThumb.width(), machine.smallThumb.height(), Qt::gray);
    QImage normal = picture(machine.normalThumb.width(), machine.normalThumb.height(), Qt::darkGray);
    TaskSlice job;
    job.setArgs({cube}, profile, out, true, small, normal);
    EXPECT_TRUE(small.isNull() && normal.isNull()) << "the pictures were swapped with the job's empty ones";
    EXPECT_EQ(job.outputFile(), out);
    EXPECT_TRUE(job.isPreview());
    EXPECT_EQ(cube.use_count(), 2);

    QSignalSpy updates(TaskMgr::inst(), &TaskMgr::taskUpdated);
    EXPECT_EQ(runJob(job), (std::vector<std::string>{"started", "finished", "stoped"}));
    EXPECT_GT(QFileInfo(out).size(), 0);
    EXPECT_EQ(cube.use_count(), 1) << "the job let go of the models";
    EXPECT_EQ(job.outputFile(), out) << "the request stays until the next one";

    ASSERT_GE(updates.count(), 2);
    std::vector<int> percents;
    for (const QList<QVariant>& u : updates) {
        const TaskStatus status = u.at(1).value<TaskStatus>();
        percents.push_back(status.progress);
        EXPECT_EQ(status.text, TextMgr::text(TxtSlicingModel));
    }
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
}

// The whole road inside the libraries: a cube loaded by the scene's model
// manager, its temporary files written by the scene, sliced by the real
// engine into both kinds of print file the engine writes itself.
TEST_F(TaskSliceTest, CubeLoadedThroughTheSceneIsSlicedByTheRealEngine)
{
    graph::ModelPtrs cube;
    ASSERT_NO_FATAL_FAILURE(loadSceneCube(cube));
    // The engine's managers come from the facade's one factory.
    EXPECT_EQ(engine::managerFactory(), graphManagerFactory());

    const DatMachine& machine = DataMgr::machine(DMachineTarsel);
    for (const char* name : {"cube.svgx", "cube.jxs"}) {
        SCOPED_TRACE(name);
        engine::SliceProfile profile;
        ASSERT_TRUE(baseProfile(machine, profile));
        const QString out = dir.filePath(name);
        QImage small = picture(machine.smallThumb.width(), machine.smallThumb.height(), Qt::gray);
        QImage normal = picture(machine.normalThumb.width(), machine.normalThumb.height(), Qt::darkGray);
        TaskSlice job;
        job.setArgs(cube, profile, out, false, small, normal);
        EXPECT_EQ(runJob(job), (std::vector<std::string>{"started", "finished", "stoped"}));
        EXPECT_GT(QFileInfo(out).size(), 0);
    }
    // No temporary model file of the run is left behind.
    const QStringList left = QDir(PathMgr::inst()->tempDir()).entryList({"QVTemp*"}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
}

// The name of every model, picked or not, reaches its glyph file, and the
// glyphs change the raft the engine prints.
TEST_F(TaskSliceTest, PickedAndUnpickedModelsGiveTheirNamesToTheRaft)
{
    QGLWidget* gl = lumitest::glWidget();
    ASSERT_NE(gl, nullptr);
    gl->makeCurrent();
    graph::GraphFactory factory;
    std::unique_ptr<graph::ModelManager> manager(factory.createModelManager());
    graph::ModelPtrs models;
    for (const char* stem : {"alpha", "beta"}) {
        const std::string stl = QFile::encodeName(dir.filePath(QString(stem) + ".stl")).toStdString();
        ASSERT_EQ(qvmesh::MeshLoader::saveMesh(stl, {{qvmesh::Simple3DObject::makeCube(10), qvmesh::Matrix4::identity}},
                                               true, nullptr, nullptr),
                  0);
        bool meshError = true;
        ASSERT_EQ(manager->loadModel(models, meshError, QString::fromStdString(stl), nullptr, nullptr), 0);
    }
    ASSERT_EQ(models.size(), 2u);
    models[0]->setStatus(graph::RENDER_STATUS_PICKED);
    ASSERT_TRUE(models[0]->isPicked());
    ASSERT_FALSE(models[1]->isPicked());
    SceneModelSource::install();

    SceneModelSource names;
    for (const graph::ModelPtr& model : models) {
        EXPECT_FALSE(names.getModelName(model).empty());
        EXPECT_EQ(names.getModelName(model), QString::fromStdString(model->name()).toStdWString());
    }

    engine::SliceProfile profile;
    ASSERT_TRUE(baseProfile(DataMgr::machine(DMachineTarsel), profile));
    profile.config.raftName.enable = true;
    engine::Singleton<engine::TempFileMgr>::instance()->setPath(profile.tempPath);
    {
        engine::QVEngine e;
        e.saveTempModel(models, profile);
        ASSERT_EQ(e.models().size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            QFile file(e.models()[i].name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            ASSERT_GE(bytes.size(), 24);
            // magic (16 bytes), line height (float), then the count of characters
            qint32 count = 0;
            std::memcpy(&count, bytes.constData() + 20, sizeof count);
            EXPECT_EQ(count, int(models[i]->name().size()));
            EXPECT_GT(count, 0);
        }
        e.removeTempFile();
    }

    // The unpicked model alone, with and without its name under it.
    QByteArray prints[2];
    for (int withNames = 0; withNames < 2; ++withNames) {
        engine::SliceProfile p = profile;
        p.config.raftName.enable = withNames == 1;
        const QString out = dir.filePath(QStringLiteral("beta%1.svgx").arg(withNames));
        QImage small, normal;
        TaskSlice job;
        job.setArgs({models[1]}, p, out, false, small, normal);
        EXPECT_EQ(runJob(job), (std::vector<std::string>{"started", "finished", "stoped"}));
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        prints[withNames] = file.readAll();
    }
    EXPECT_FALSE(prints[0].isEmpty());
    EXPECT_NE(prints[0], prints[1]) << "the name changes the raft";
}

TEST_F(TaskSliceTest, EngineFailureIsErrorTenWithTheJobsText)
{
    qputenv("FAKE_ENGINE_MODE", "exit1");
    engine::ModelPtr cube = makeModel();
    QImage small, normal;
    TaskSlice job;
    job.setArgs({cube}, fakeProfile(), dir.filePath("cube.svgx"), false, small, normal);
    const std::string text = TextMgr::text(TxtSomethingWentWrongDuring379).toStdString();
    EXPECT_EQ(runJob(job), (std::vector<std::string>{"started", "errored 10 " + text, "stoped"}));
    EXPECT_EQ(cube.use_count(), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("cube.svgx")));
    EXPECT_FALSE(job.isPreview());

    // The job is reused: a second request replaces the first.
    qputenv("FAKE_ENGINE_MODE", "normal");
    QImage a = picture(4, 4, Qt::red), b = picture(8, 8, Qt::blue);
    job.setArgs({cube}, fakeProfile(), dir.filePath("again.svgx"), true, a, b);
    EXPECT_EQ(runJob(job), (std::vector<std::string>{"started", "finished", "stoped"}));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("again.svgx")));
    QImage c, d;
    job.setArgs({}, fakeProfile(), dir.filePath("third.svgx"), false, c, d);
    EXPECT_EQ(c.width(), 4) << "the caller gets the job's previous pictures";
    EXPECT_EQ(d.width(), 8);
}

// A print file that cannot be written names itself and the system's reason
// under the job's text; the run's other failures keep the text alone (above).
TEST_F(TaskSliceTest, AnUnwritablePrintFileSaysWhichAndWhy)
{
    qputenv("FAKE_ENGINE_MODE", "normal");
    engine::ModelPtr cube = makeModel();
    QImage small, normal;
    TaskSlice job;
    const QString out = dir.filePath("missing/cube.svgx");
    job.setArgs({cube}, fakeProfile(), out, false, small, normal);
    const std::string text = TextMgr::text(TxtSomethingWentWrongDuring379).toStdString() + "\n"
        + QDir::toNativeSeparators(out).toStdString() + ": " + std::strerror(ENOENT);
    EXPECT_EQ(runJob(job), (std::vector<std::string>{"started", "errored 10 " + text, "stoped"}));
    EXPECT_FALSE(QFileInfo::exists(out));
}

// The run's folder for temporaries cannot take the models for the engine (a
// file where the folder should be, or a folder below such a file that
// cannot be made): the message names the temporary file and the system's
// reason, not the print file, whose folder is fine.
TEST_F(TaskSliceTest, ATemporaryFolderThatCannotBeWrittenIsNamedWithTheReason)
{
    graph::ModelPtrs cube;
    ASSERT_NO_FATAL_FAILURE(loadSceneCube(cube));
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    for (const QString& folder : {dir.filePath("plain"), dir.filePath("plain/sub")}) {
        SCOPED_TRACE(folder.toStdString());
        engine::SliceProfile profile;
        ASSERT_TRUE(baseProfile(DataMgr::machine(DMachineTarsel), profile));
        profile.tempPath = folder;
        const QString out = dir.filePath("cube.svgx");
        QImage small, normal;
        TaskSlice job;
        job.setArgs(cube, profile, out, false, small, normal);
        const QString model = folder + "/QVTemp0_0_" + QString::number(qint64(::getpid())) + ".qvm";
        const std::string text = (TextMgr::text(TxtSomethingWentWrongDuring379) + "\n"
                                  + TextMgr::text(TxtTempFileNotWritten)
                                        .arg(QDir::toNativeSeparators(model), QString::fromLocal8Bit(std::strerror(ENOTDIR))))
                                     .toStdString();
        EXPECT_EQ(runJob(job), (std::vector<std::string>{"started", "errored 10 " + text, "stoped"}));
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

TEST_F(TaskSliceTest, AbortWhileTheEngineRuns)
{
    qputenv("FAKE_ENGINE_MODE", "hang");
    engine::ModelPtr cube = makeModel();
    QImage small, normal;
    TaskSlice job;
    EXPECT_TRUE(job.canAbort());
    job.setArgs({cube}, fakeProfile(), dir.filePath("cube.svgx"), false, small, normal);
    TaskMgr* mgr = TaskMgr::inst();
    rec.events.clear();
    tasktest::ProgressWatch progress;
    ASSERT_TRUE(mgr->doTask(&job));
    ASSERT_TRUE(lumitest::waitFor([&] { return !rec.events.empty(); }));
    // The engine runs: it reported its first progress.
    ASSERT_TRUE(lumitest::waitFor([&] { return progress.pastStart(); }));
    EXPECT_TRUE(mgr->isBusy());
    ASSERT_TRUE(mgr->canAbortTask());
    mgr->abortTask();
    ASSERT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"started", "aborted", "stoped"}));
    EXPECT_EQ(cube.use_count(), 1) << "models emptied after an abort too";
}
