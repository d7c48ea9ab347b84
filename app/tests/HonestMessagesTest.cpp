// What the user is told about damaged model files and about a repair, with
// the real facade, jobs and task thread on the virtual X server.
#include <GL/glew.h>

#include "GraphSignalLog.h"
#include "TaskTestJob.h"
#include "back/ConfigMgr.h"
#include "back/TaskMgr.h"
#include "back/TextMgr.h"
#include "back/UiStateMgr.h"
#include "ui/FileAsk.h"
#include "ui/LoadDlgMgr.h"
#include "testsupport/QGLTestFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <deque>

namespace {

// A binary STL of `held` separate triangles, none touching another, whose
// header promises `promised`.
QByteArray triangleCloud(uint32_t held, uint32_t promised)
{
    // The layout is an 80-byte header, a 4-byte count and 50 bytes for each triangle. With 58 held
    // that makes 84 + 58 * 50 = 2984 bytes, while a promise of 5558 would need 277984. Spaces in
    // the header keep it from starting with "solid", the mark of a text STL.
    QByteArray bytes(80, ' ');
    bytes.append(reinterpret_cast<const char*>(&promised), 4);
    for (uint32_t i = 0; i < held; ++i) {
        // Ten triangles to a row at a pitch of 3, with legs 2 long, so a gap remains between
        // neighbours. Triangle 23 starts at x = 9, y = 6.
        const float x = float(i % 10) * 3.0f, y = float(i / 10) * 3.0f;
        // The normal comes first, then three corners in counter-clockwise order, which agrees with
        // the normal pointing up.
        const float facet[12] = {0, 0, 1, x, y, 0, x + 2, y, 0, x, y + 2, 0};
        bytes.append(reinterpret_cast<const char*>(facet), sizeof facet);
        bytes.append(2, '\0');
    }
    return bytes;
}

class HonestMessagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(lumitest::glWidget(), nullptr) << lumitest::glWidgetError();
        g = graphtest::graphMgr();
        tasktest::initTaskThread();
        ASSERT_TRUE(dir.isValid());
        UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
        ConfigMgr::inst()->autoLayout = false;
        g->newProj();
        // Stands in for the user: each request is recorded, and a question takes the next scripted
        // button. Information, warnings and questions beyond the script get a default answer and
        // use up no button.
        FileAsk::setAnswerer([this](const FileAskRequest& r) {
            asked.push_back(r);
            if (r.kind == FileAskRequest::Information || r.kind == FileAskRequest::Warning || buttons.empty())
                return FileAskAnswer{};
            const int b = buttons.front();
            buttons.pop_front();
            return FileAskAnswer{b, {}};
        });
    }
    void TearDown() override
    {
        // The jobs must be finished before the answerer goes, as its lambda holds `this` and a
        // late question would otherwise miss it.
        waitIdle();
        FileAsk::setAnswerer(nullptr);
        g->newProj();
    }
    void waitIdle()
    {
        // On a timeout the assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitFor([] { return !TaskMgr::inst()->isBusy(); }, 30000));
        // Several rounds, because a handler run in one of them may post further events.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        lumitest::makeWidgetCurrent();
    }
    // Returns the path even if writing failed, which is recorded as a non-fatal failure. The file
    // is closed, and so flushed, when `f` goes out of scope, before the caller can load it.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(dir.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return path;
    }

    GraphMgr* g = nullptr;
    QTemporaryDir dir;
    std::deque<int> buttons;
    std::vector<FileAskRequest> asked;
};

} // namespace

TEST_F(HonestMessagesTest, ACutOffStlIsOpenedAndTheMessageNamesTheFileAndTheCounts)
{
    const QString path = write("cut.stl", triangleCloud(58, 5558));
    QSignalSpy errors(TaskMgr::inst(), &TaskMgr::taskErrored);
    buttons.push_back(0); // "Ignore" for the repair question
    ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(QStringList{path}, false));
    waitIdle();
    ASSERT_EQ(errors.count(), 1);
    const TaskError error = errors.at(0).at(1).value<TaskError>();
    const QLocale locale;
    // The counts are formatted by the locale: 5558 reads "5,558" in an English one. Comparing with
    // plain digits would fail there.
    EXPECT_EQ(error.text,
              TextMgr::text(TxtFileHoldsTrianglesHeader).arg(path, locale.toString(58), locale.toString(5558)));
    graph::ModelPtrs all;
    g->getModelList(all);
    // The error does not cost the user the model: what the file does hold is still loaded.
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(HonestMessagesTest, RepairOfATriangleCloudDoesNotReportSuccess)
{
    const QString path = write("cloud.stl", triangleCloud(20, 20));
    buttons.push_back(2); // "Repair model"
    ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(QStringList{path}, false));
    waitIdle();
    // The first wait can end with the repair only just started by the events it processed; the
    // second covers the repair itself.
    waitIdle();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, TextMgr::text(TxtErrorsHasOccuredModel));
    EXPECT_EQ(asked[1].kind, FileAskRequest::Warning);
    EXPECT_NE(asked[1].text, TextMgr::text(TxtModelHasBeenRepaired));
    const QString left = TextMgr::text(TxtModelNotFullyRepaired);
    // Only the text before the first placeholder is compared, since the value filled in is not
    // known here. Should the text have no placeholder, `indexOf` gives -1 and `left(-1)` returns
    // the whole string.
    EXPECT_TRUE(asked[1].text.startsWith(left.left(left.indexOf("%1")))) << qPrintable(asked[1].text);
}
