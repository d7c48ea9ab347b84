// The model manager's print-file loads on small real files: codes, texts,
// extensions in any case and the out pointer kept on failure.
#include "EditManagerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

#include "graph/GcodeModel.h"
#include "graph/ModelManager.h"
#include "graph/SvgModel.h"

namespace {

// The environment variable LUMI_PRINT_SEEDS has to name the folder of sample files. The function
// only builds a path and does not look whether the file exists.
QString seed(const char* name)
{
    return QDir(QString::fromLocal8Bit(std::getenv("LUMI_PRINT_SEEDS"))).filePath(QString::fromLatin1(name));
}

class PrintFileLoadTest : public edittest::EditManagerFixture {
protected:
    // The manager comes from the base fixture's factory, so it is made after the base is set up
    // and deleted before the base is torn down.
    void SetUp() override
    {
        EditManagerFixture::SetUp();
        m_models = m_factory.createModelManager();
    }
    void TearDown() override
    {
        m_factory.deleteModelManager(m_models);
        EditManagerFixture::TearDown();
    }
    // The code and what the call printed.
    std::pair<int, std::string> jxs(graph::SliceModelPtr& model, const QString& path)
    {
        // googletest allows one stdout capture at a time, so neither helper may be called while a
        // case holds a capture of its own. The preview case does hold one and calls the manager
        // directly.
        testing::internal::CaptureStdout();
        const int code = m_models->loadJxs(model, path, nullptr, nullptr);
        return {code, testing::internal::GetCapturedStdout()};
    }
    std::pair<int, std::string> jxg(std::shared_ptr<graph::JxgModel>& model, const QString& path)
    {
        testing::internal::CaptureStdout();
        const int code = m_models->loadJxg(model, path, nullptr, nullptr);
        return {code, testing::internal::GetCapturedStdout()};
    }
    graph::ModelManager* m_models = nullptr;
};

} // namespace

TEST_F(PrintFileLoadTest, SliceFilesLoadByTheirExtensionInAnyCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString upper = dir.filePath("LAYER.JXS");
    ASSERT_TRUE(QFile::copy(seed("layer.jxs"), upper));
    for (const QString& path : {seed("layer.jxs"), upper, seed("small.kmt")}) {
        SCOPED_TRACE(path.toStdString());
        // Empty for each path, so a filled pointer can only come from this load. The .kmt file
        // goes through the same call as the .jxs files.
        graph::SliceModelPtr model;
        EXPECT_EQ(jxs(model, path).first, 0);
        ASSERT_NE(model, nullptr);
        EXPECT_GT(m_models->getSliceLayerCount(model), 0);
        EXPECT_EQ(model->fileName(), path.toStdString());
    }

    // Failures keep what the caller held.
    graph::SliceModelPtr kept;
    ASSERT_EQ(jxs(kept, seed("layer.jxs")).first, 0);
    // This second owner keeps the first model alive through the failures, so no other model can
    // take its address and the comparison at the end is sound.
    const graph::SliceModelPtr before = kept;
    const std::string missing = dir.filePath("none.jxs").toStdString();
    // The reader's own line comes first.
    const auto [code, text] = jxs(kept, QString::fromStdString(missing));
    EXPECT_EQ(code, 1);
    EXPECT_NE(text.find("Fail To Load JXG Model(" + missing + ")!\n"), std::string::npos) << text;
    EXPECT_EQ(jxs(kept, dir.filePath("none.kmt")).first, 1);
    // The file does not exist, yet the answer is 4 and not 1: the extension is judged before the
    // file is opened. The printed text keeps the extension's own case, and comparing the whole
    // pair allows no other output.
    EXPECT_EQ(jxs(kept, dir.filePath("part.Stl")), std::make_pair(4, std::string("Unknown JXG Type(Stl)\n")));
    EXPECT_EQ(kept, before);
}

TEST_F(PrintFileLoadTest, JxgFilesOnly)
{
    std::shared_ptr<graph::JxgModel> model;
    EXPECT_EQ(jxg(model, seed("layer.jxg")).first, 0);
    ASSERT_NE(model, nullptr);
    EXPECT_GT(m_models->getJxgLayerCount(model), 0);
    graph::JxgLayerInfo info;
    // Layers run from 0 to the count less one, so the count itself is the first index past the
    // end. It is refused like -1.
    EXPECT_FALSE(m_models->getJxgLayerInfo(model, m_models->getJxgLayerCount(model), info));
    EXPECT_FALSE(m_models->getJxgLayerInfo(model, -1, info));

    const std::shared_ptr<graph::JxgModel> before = model;
    // A .jxs file that loadJxs reads is still refused here by its extension, and the model held
    // stays the same object.
    EXPECT_EQ(jxg(model, seed("layer.jxs")), std::make_pair(4, std::string("Unknown JXG Type(jxs)\n")));
    const auto [code, text] = jxg(model, "/nonexistent/a.jxg");
    EXPECT_EQ(code, 1);
    EXPECT_NE(text.find("Fail To Load JXG Model(/nonexistent/a.jxg)!\n"), std::string::npos) << text;
    EXPECT_EQ(model, before);
}

TEST_F(PrintFileLoadTest, PreviewLoadsGiveTheirKinds)
{
    // The other samples lie in folders beside the seeds folder. The name x stands for any file
    // there, since only its folder is used.
    const QString dir = QFileInfo(seed("x")).dir().absolutePath() + "/..";
    const QString gcode = dir + "/fuzz_graph_gcode/layer.gcode";
    const QString svgx = dir + "/fuzz_graph_svgx/layer.svgx";
    testing::internal::CaptureStdout();
    graph::GcodeId id;
    EXPECT_EQ(m_models->loadGcode(id, svgx, nullptr, nullptr), 0);
    EXPECT_EQ(id.kind, graph::GcodeId::Svg);
    ASSERT_NE(id.model, nullptr);
    EXPECT_GT(graph::getSvgFromGcodeId(id)->layerCount(), 0u);
    // Released before the id is used again for the next load, so the first model is not left
    // behind.
    graph::releaseGcodeId(id);

    EXPECT_EQ(m_models->loadGcode(id, gcode, nullptr, nullptr), 0);
    EXPECT_EQ(id.kind, graph::GcodeId::Gcode);
    EXPECT_NE(id.model, nullptr);
    graph::releaseGcodeId(id);

    graph::GcodeId none;
    // Neither file exists: a known extension gives 1 for the failed read, an unknown one gives 4
    // without trying. The id stays empty in both cases.
    EXPECT_EQ(m_models->loadGcode(none, "/nonexistent/a.svgx", nullptr, nullptr), 1);
    EXPECT_EQ(m_models->loadGcode(none, "/nonexistent/a.STL", nullptr, nullptr), 4);
    EXPECT_EQ(none.model, nullptr);
    // Starts below zero, so a time of zero or more shows that the call on the gcode file wrote it.
    // The .svgx file opens as a preview but answers 4 when asked for time and material.
    float time = -1, m2 = -1, m1 = -1;
    EXPECT_EQ(m_models->getPrintTimeAndMaterial(svgx, time, m2, m1), 4);
    EXPECT_EQ(m_models->getPrintTimeAndMaterial(gcode, time, m2, m1), 0);
    EXPECT_GE(time, 0.0f);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Fail To Load Svg Model(/nonexistent/a.svgx)!\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Unknown File Type(STL)\n"), std::string::npos) << out;
}
