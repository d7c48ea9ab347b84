// The first whole road through the desktop program, on the virtual X server:
// the main window built as main builds it, the example cube opened through
// the file front end, sliced by the real engine through the slicing driver,
// the print file read back, shown as a preview and sent to the stand-in
// printer, which must hold it byte for byte.
#include "support/ModalAnswerer.h"
#include "support/RoadWindow.h"
#include "support/SingletonTestAccess.h"

#include "back/printerstate/ComDatMgr.h"
#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/printing/SceneModelSource.h"
#include "back/printing/SliceProfileFromPref.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "com/ComMgr.h"
#include "com/ComTiming.h"
#include "qvmesh/JxsParser.h"
#include "testsupport/StandInPrinter.h"
#include "testsupport/WaitFor.h"
#include "ui/print/ConnectDlg.h"
#include "ui/frontend/FileAsk.h"
#include "ui/preview/ImageGScene.h"
#include "ui/preview/ImageGView.h"
#include "ui/preview/ImageViewWgt.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "ui/mainwnd/MainWindow.h"
#include "ui/widgets/RangeSlider.h"
#include "ui/widgets/RangeSliderWgt.h"
#include "ui/slice/SliceDlgAid.h"
#include "ui/status/TaskAbortMgr.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QGLWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using lumitest::waitFor;
using lumitest::waitForPosted;
using roadtest::openMainWindow;

// Calls back for every widget the application shows while it lives.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(std::function<void(QWidget*)> shown) : m_shown(std::move(shown))
    {
        qApp->installEventFilter(this);
    }
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType())
            m_shown(static_cast<QWidget*>(o));
        return false;
    }

private:
    std::function<void(QWidget*)> m_shown;
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every case is one run of the program in the same process: the window's
// close ended the printer thread (a new one is made, with the printer state
// that listens to it) and the scene is emptied before its window goes.
class AppRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (ComMgr::inst()->isFinished()) {
            SingletonTestAccess<ComDatMgr>::destroy();
            SingletonTestAccess<ComMgr>::destroy();
        }
    }
    void TearDown() override
    {
        if (window) {
            if (auto* view = window->findChild<QGLWidget*>())
                view->makeCurrent();
            // A close has ended the task thread and left its wake-up flag set:
            // wait only for a thread that still runs.
            if (TaskMgr::inst()->isRunning())
                TaskMgr::inst()->waitTask(60000);
            graph::ModelPtrs all;
            GraphMgr::inst()->getModelList(all);
            GraphMgr::inst()->deleteModelList(all);
            GraphMgr::inst()->clearUndoStack();
        }
        window.reset();
    }

    // Starts printer as the given machine and points the connection at it.
    static bool listenAsNetworkPrinter(lumitest::StandInPrinter& printer, int machine)
    {
        if (!printer.start())
            return false;
        printer.setMachineType(DataMgr::machine(machine).typeName);
        ConfigMgr::inst()->connectMode = 1;
        ConfigMgr::inst()->connectIpPort = QString("127.0.0.1:%1").arg(printer.port());
        return true;
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(AppRoadTest, OpenSlicePreviewAndPrintTheExampleCube)
{
    com::timing().closingDelayMs = 1;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    apptest::ModalAnswerer modal;
    QStringList dialogs; // any other dialog is recorded and closed
    // The connection dialog is answered as a user does: Connect.
    modal.onDialog([&dialogs](QDialog* d) {
        if (auto* c = qobject_cast<ConnectDlg*>(d)) {
            c->connectButton()->click();
            return;
        }
        dialogs << d->metaObject()->className();
        d->reject();
    });

    // A machine that writes jxs files and talks over the network.
    window = openMainWindow(DMachinePlax89);
    lumitest::StandInPrinter printer;
    ASSERT_TRUE(listenAsNetworkPrinter(printer, DMachinePlax89));

    QStringList asked;
    FileAsk::setAnswerer([&asked](const FileAskRequest& r) {
        asked << r.text;
        return FileAskAnswer{};
    });
    auto idle = [] { return !TaskMgr::inst()->isBusy(); };

    // Open.
    QSignalSpy loaded(LoadDlgMgr::inst(), &LoadDlgMgr::fileLoaded);
    ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(LUMI_EXAMPLE_MODEL, false));
    // The model joins the scene after the load's signal.
    ASSERT_TRUE(waitFor([&] { return idle() && loaded.count() >= 1 && GraphMgr::inst()->getModelCnt() >= 1; }, 60000));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(GraphMgr::inst()->getModelCnt(), 1);

    // Slice with the dialog's base request, preview and print after it.
    SliceDlgAid* aid = SliceDlgAid::inst();
    engine::SliceProfile profile;
    ASSERT_TRUE(aid->getBaseProfile(profile));
    machinePicture(profile.config.poly2img, DataMgr::machine(DMachinePlax89));
    ASSERT_TRUE(QFile::exists(profile.exePath)) << profile.exePath.toStdString();
    const QString out = QDir(dir.path()).filePath("cube10.jxs");
    aid->startSlice(out, profile, true, true);
    // The run's end switches to the preview; a box would have come before.
    ASSERT_TRUE(waitFor(
        [&] { return !aid->isRunning() && idle() && UiStateMgr::inst()->uiMode() == UiModePrintPreview; }, 120000))
        << modal.texts.join(" | ").toStdString();
    ASSERT_TRUE(waitForPosted());
    EXPECT_TRUE(modal.texts.isEmpty()) << modal.texts.join(" | ").toStdString();
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(" ").toStdString();

    // The print file: the machine's picture, 10 mm of layers.
    auto data = std::make_shared<qvmesh::JxsData>();
    ASSERT_EQ(qvmesh::JxsParser().loadFile(data, QFile::encodeName(out).toStdString()), 0);
    const qvmesh::JxsGeneralData& head = data->generalData;
    const DatMachine& machine = DataMgr::machine(DMachinePlax89);
    EXPECT_EQ(head.imageWidth(), uint32_t(machine.pixelX));
    EXPECT_EQ(head.imageHeight(), uint32_t(machine.pixelY));
    ASSERT_GT(head.layerHeight(), 0.0f);
    const int layers = int(head.layerCount());
    // The cube's 10 mm, the first layers' base added.
    EXPECT_GE(layers * head.layerHeight(), 10.0f - 0.001f);
    EXPECT_LE(layers * head.layerHeight(), 11.0f);

    // The preview shows its layers.
    EXPECT_EQ(UiStateMgr::inst()->uiMode(), UiModePrintPreview);
    auto* preview = window->findChild<ImageViewWgt*>();
    ASSERT_NE(preview, nullptr);
    RangeSlider* slider = preview->view()->imageScene()->layerSlider()->slider();
    EXPECT_EQ(slider->maximum(), layers);
    EXPECT_TRUE(slider->isEnabled());

    // The printer holds the file as written.
    const std::string remote = "0:/user/cube10.jxs";
    EXPECT_TRUE(printer.waitForCommand("~M23 " + remote, lumitest::kWaitMs));
    const auto files = printer.files();
    ASSERT_EQ(files.count(remote), 1u);
    EXPECT_TRUE(files.at(remote) == readAll(out).toStdString());

    ASSERT_TRUE(waitFor(idle)) << TaskMgr::inst()->isBusy();
    FileAsk::setAnswerer(nullptr);
    ComMgr* com = ComMgr::inst();
    if (com->isConnect() && com->disconnect())
        EXPECT_TRUE(waitFor([com] { return !com->isConnect(); }));
    // The close in the preview asks about the edited scene behind it (the
    // cube was never saved); No closes without saving. It ends the task and
    // printer threads, so main returns normally.
    QStringList closeAsked;
    FileAsk::setAnswerer([&closeAsked](const FileAskRequest& r) {
        closeAsked << r.text;
        return FileAskAnswer{QMessageBox::No, {}};
    });
    window->close();
    FileAsk::setAnswerer(nullptr);
    EXPECT_EQ(closeAsked, QStringList{TextMgr::text(TxtSaveChangesFileBefore)});
    EXPECT_TRUE(waitFor([] { return !TaskMgr::inst()->isRunning() && !ComMgr::inst()->isRunning(); }));
}

// A printer that refuses the first upload, with a misspelt echo or a full
// card: Print in the preview shows that upload's message; the next Print
// sends the file again and shows its own result, and so does a third.
TEST_F(AppRoadTest, AnUploadThePrinterRefusedLeavesTheNextPrintFreeToTry)
{
    com::timing().closingDelayMs = 1;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    apptest::ModalAnswerer modal;
    modal.onDialog([](QDialog* d) {
        if (auto* c = qobject_cast<ConnectDlg*>(d))
            c->connectButton()->click();
        else
            d->reject();
    });
    window = openMainWindow(DMachinePlax89);
    lumitest::StandInPrinter printer;
    ASSERT_TRUE(listenAsNetworkPrinter(printer, DMachinePlax89));
    FileAsk::setAnswerer([](const FileAskRequest&) { return FileAskAnswer{}; });
    auto idle = [] { return !TaskMgr::inst()->isBusy(); };

    ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(LUMI_EXAMPLE_MODEL, false));
    ASSERT_TRUE(waitFor([] { return !TaskMgr::inst()->isBusy() && GraphMgr::inst()->getModelCnt() == 1; }, 60000));
    SliceDlgAid* aid = SliceDlgAid::inst();
    engine::SliceProfile profile;
    ASSERT_TRUE(aid->getBaseProfile(profile));
    machinePicture(profile.config.poly2img, DataMgr::machine(DMachinePlax89));
    const QString out = QDir(dir.path()).filePath("cube10.jxs");
    aid->startSlice(out, profile, true, false);
    ASSERT_TRUE(waitFor(
        [&] { return !aid->isRunning() && idle() && UiStateMgr::inst()->uiMode() == UiModePrintPreview; }, 120000));
    auto* preview = window->findChild<ImageViewWgt*>();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(waitFor([preview] { return preview->printButton()->isEnabled(); }));
    const std::string remote = "0:/user/cube10.jxs";
    const std::string bytes = readAll(out).toStdString();
    ASSERT_FALSE(bytes.empty());

    auto uploads = [&printer] {
        int n = 0;
        for (const std::string& line : printer.commands())
            n += line.compare(0, 5, "~M28 ") == 0;
        return n;
    };
    auto selections = [&printer] {
        int n = 0;
        for (const std::string& line : printer.commands())
            n += line.compare(0, 5, "~M23 ") == 0;
        return n;
    };
    // One Print as a user makes it: the button, once the printer state shows
    // the printer ready; then the run's end and whatever it showed. A refused
    // upload's box comes queued after the run's end; a good one's sign is
    // the file's selection on the printer.
    auto print = [&](bool refused) -> std::string {
        // The first Print connects.
        EXPECT_TRUE(waitFor([] { return !ComMgr::inst()->isConnect() || ComDatMgr::inst()->status.state == 0; }));
        modal.texts.clear();
        const int selected = selections();
        QSignalSpy stopped(TaskMgr::inst(), &TaskMgr::taskStoped);
        preview->printButton()->click();
        EXPECT_TRUE(waitFor([&] { return stopped.count() >= 1 && idle(); }));
        if (refused) {
            EXPECT_TRUE(waitFor([&] { return !modal.texts.isEmpty() && !QApplication::activeModalWidget(); }));
        } else {
            EXPECT_TRUE(waitFor([&] { return selections() > selected; }));
            EXPECT_TRUE(waitForPosted());
            EXPECT_TRUE(waitFor([] { return !QApplication::activeModalWidget(); }));
        }
        return modal.texts.join(" | ").toStdString();
    };

    struct Case {
        const char* what;
        void (*refuse)(lumitest::StandInPrinter::Faults&);
        TextId text;
    };
    const Case cases[] = {
        {"misspelt echo", [](lumitest::StandInPrinter::Faults& f) { f.misspeltUploadEchoes = 1; },
         TxtSomethingWentWrongDuring378},
        {"full card", [](lumitest::StandInPrinter::Faults& f) { f.outOfSpaceUploads = 1; }, TxtPrinterSTFCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lumitest::StandInPrinter::Faults faults;
        c.refuse(faults);
        printer.setFaults(faults);
        const int before = uploads();
        const int selected = selections();
        EXPECT_EQ(print(true), TextMgr::text(c.text).toStdString());
        EXPECT_EQ(uploads(), before + 1);
        EXPECT_EQ(selections(), selected);
        for (int again = 1; again <= 2; ++again) {
            printer.setFaults({});
            EXPECT_EQ(print(false), "") << again;
            EXPECT_EQ(uploads(), before + 1 + again);
            EXPECT_EQ(selections(), selected + again);
            ASSERT_EQ(printer.files().count(remote), 1u);
            EXPECT_TRUE(printer.files().at(remote) == bytes);
        }
    }

    FileAsk::setAnswerer(nullptr);
    ComMgr* com = ComMgr::inst();
    if (com->isConnect() && com->disconnect())
        EXPECT_TRUE(waitFor([com] { return !com->isConnect(); }));
    FileAsk::setAnswerer([](const FileAskRequest&) { return FileAskAnswer{QMessageBox::No, {}}; });
    window->close();
    FileAsk::setAnswerer(nullptr);
    EXPECT_TRUE(waitFor([] { return !TaskMgr::inst()->isRunning() && !ComMgr::inst()->isRunning(); }));
}

// Closing while a slice of an unsaved scene runs: the abort question is up
// when the run ends under it; it goes away by itself and the save question
// comes (Cancel keeps the window); once idle, No closes.
TEST_F(AppRoadTest, CloseDuringAFinishingSliceAsksToSave)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    window = openMainWindow(DMachineTarsel);
    auto idle = [] { return !TaskMgr::inst()->isBusy(); };

    QStringList asked;
    FileAsk::setAnswerer([&asked](const FileAskRequest& r) {
        asked << r.text;
        return FileAskAnswer{r.kind == FileAskRequest::Question ? int(QMessageBox::Cancel) : 0, {}};
    });
    ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(LUMI_EXAMPLE_MODEL, false));
    ASSERT_TRUE(waitFor([&] { return idle() && GraphMgr::inst()->getModelCnt() == 1; }, 60000));
    ASSERT_TRUE(waitForPosted());
    asked.clear();

    SliceDlgAid* aid = SliceDlgAid::inst();
    engine::SliceProfile profile;
    ASSERT_TRUE(aid->getBaseProfile(profile));
    aid->startSlice(QDir(dir.path()).filePath("cube10.svgx"), profile, true, false);
    ASSERT_TRUE(waitFor([] { return TaskAbortMgr::inst()->runningTask() != nullptr; }));
    // The program's own abort question, left unanswered while the run ends
    // (after 30 s it is answered No, and the test fails).
    // The question is seen as it shows, however soon the run's end takes it
    // away again.
    bool abortAsked = false;
    ShowWatch shows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        abortAsked = abortAsked || (box && box->text() == TextMgr::text(TxtSliceTaskProgressDo));
    });
    QElapsedTimer clock;
    clock.start();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && clock.elapsed() > 30000)
            box->done(QMessageBox::No);
    });
    watch.start(5);
    window->close();
    watch.stop();
    EXPECT_TRUE(abortAsked);
    EXPECT_LT(clock.elapsed(), 30000) << "the question stayed after the run";
    EXPECT_TRUE(QFileInfo(QDir(dir.path()).filePath("cube10.svgx")).size() > 0) << "the run finished, not aborted";
    EXPECT_TRUE(window->isVisible()) << "Cancel to the save question keeps the window";
    EXPECT_EQ(asked, QStringList{TextMgr::text(TxtSaveChangesFileBefore)});

    ASSERT_TRUE(waitFor([&] { return !aid->isRunning() && idle(); }, 120000));
    FileAsk::setAnswerer([&asked](const FileAskRequest& r) {
        asked << r.text;
        return FileAskAnswer{QMessageBox::No, {}};
    });
    window->close();
    FileAsk::setAnswerer(nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(waitFor([] { return !TaskMgr::inst()->isRunning() && !ComMgr::inst()->isRunning(); }));
}


// A saved scene, sliced and previewed: nothing is unsaved, so the close in
// the preview asks nothing and leaves the saved project as it was.
TEST_F(AppRoadTest, ASavedSceneClosesFromThePreviewWithoutAQuestion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    window = openMainWindow(DMachineTarsel);
    auto idle = [] { return !TaskMgr::inst()->isBusy(); };

    const QString project = QDir(dir.path()).filePath("cube.jxd");
    QStringList asked;
    FileAsk::setAnswerer([&](const FileAskRequest& r) {
        asked << r.text;
        if (r.kind == FileAskRequest::SaveFile)
            return FileAskAnswer{0, {project}};
        return FileAskAnswer{r.kind == FileAskRequest::Question ? int(QMessageBox::Cancel) : 0, {}};
    });
    ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(LUMI_EXAMPLE_MODEL, false));
    ASSERT_TRUE(waitFor([&] { return idle() && GraphMgr::inst()->getModelCnt() == 1; }, 60000));
    ASSERT_TRUE(LoadDlgMgr::inst()->saveProj());
    ASSERT_TRUE(waitFor([&] { return idle() && !GraphMgr::inst()->hasUnsavedEdits(); }, 60000));
    const QByteArray saved = readAll(project);
    ASSERT_FALSE(saved.isEmpty());

    SliceDlgAid* aid = SliceDlgAid::inst();
    engine::SliceProfile profile;
    ASSERT_TRUE(aid->getBaseProfile(profile));
    aid->startSlice(QDir(dir.path()).filePath("cube10.svgx"), profile, true, false);
    ASSERT_TRUE(waitFor(
        [&] { return !aid->isRunning() && idle() && UiStateMgr::inst()->uiMode() == UiModeSlicePreview; }, 120000));
    ASSERT_TRUE(waitForPosted());
    EXPECT_FALSE(GraphMgr::inst()->hasUnsavedEdits()) << "slicing and previewing change nothing to save";

    asked.clear();
    window->close();
    FileAsk::setAnswerer(nullptr);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(" | ").toStdString();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(readAll(project), saved);
    EXPECT_TRUE(waitFor([] { return !TaskMgr::inst()->isRunning() && !ComMgr::inst()->isRunning(); }));
}


} // namespace
