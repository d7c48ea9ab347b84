// The model edit tools on the real scene facade and task thread, on the
// virtual X server with the test view's context current.
#include <GL/glew.h>

#include "GraphSignalLog.h"
#include "TaskTestJob.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "testsupport/QGLTestFixture.h"
#include "ui/edit/CutDlg.h"
#include "ui/edit/CutDlgMgr.h"
#include "ui/edit/EditMenu.h"
#include "ui/widgets/ImgExpandBtn.h"
#include "ui/edit/MoveDlg.h"
#include "ui/edit/RotateDlg.h"
#include "ui/edit/ScaleDlg.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives each test an empty scene in view mode. The scene and the UI state are process-wide
// singletons, so whatever an earlier test left behind is cleared in SetUp, not afterwards. The
// temporary folder belongs to the fixture object and is removed along with it.
class EditMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tools work on the real scene, so without the OpenGL test widget nothing below can
        // run; the widget's own error text tells why it is absent.
        ASSERT_NE(lumitest::glWidget(), nullptr) << lumitest::glWidgetError();
        g = graphtest::graphMgr();
        ui = UiStateMgr::inst();
        ui->setUiMode(UiModeModel, nullptr);
        ui->setModelEditMode(ModelEditView, nullptr);
        // Deletion acts on the picked models, so everything has to be picked first for the scene
        // to end up empty.
        g->pickAll();
        g->deletePickedModel();
        ASSERT_EQ(g->getModelCnt(), 0);
    }

    // A failed ASSERT in this helper or in load leaves just the helper, not the calling test,
    // which then goes on with a scene that may lack the model.
    void loadCube(float edge)
    {
        ASSERT_TRUE(dir.isValid());
        const QString cube = QDir(dir.path()).filePath("cube.stl");
        graphtest::writeCube(cube, edge);
        load(cube);
    }

    void load(const QString& cube)
    {
        // Starts at a value that doesn't count as success, so a load that never stored its result
        // fails the check below.
        int code = -1;
        // The lambda writes to a local variable by reference and the result is read right after,
        // so this call must not return before the load is done.
        graphtest::onTaskThread([&] { code = g->loadModel(cube, nullptr, nullptr); });
        ASSERT_EQ(code, 0);
        // An OpenGL context can be current on one thread at a time, so this thread takes it back
        // before it touches the scene again.
        lumitest::makeWidgetCurrent();
        g->pickAll();
        ASSERT_TRUE(lumitest::waitFor([this] { return g->getPickedModelCnt() > 0; }));
        // The panels' answers to the pick are queued behind it.
        ASSERT_TRUE(lumitest::waitForPosted());
    }

    // Types a value into a spin box the way a user does: text, then Return.
    static void type(QDoubleSpinBox* spin, const QString& text)
    {
        auto* edit = spin->findChild<QLineEdit*>();
        // Selecting everything makes the typed text replace the old number together with its
        // suffix, such as "1.23mm". The Return key then commits the value.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Both point to shared singletons that the fixture doesn't own.
    GraphMgr* g = nullptr;
    UiStateMgr* ui = nullptr;
    QTemporaryDir dir;
};

TEST_F(EditMenuTest, EmptySceneForcesViewAndDisablesTheTools)
{
    EditMenu menu;
    // Each caption looks as its button.
    const TextId captions[EditMenu::ToolCount] = {TxtView, TxtMove, TxtRotate, TxtScale, TxtCut};
    auto caption = [&](EditMenu::Tool t) -> QLabel* {
        // Finds the label by its displayed text, since the menu offers no accessor for captions.
        // The result is null if no label matches, so callers check it before use.
        for (QLabel* l : menu.findChildren<QLabel*>())
            if (l->text() == TextMgr::text(captions[t]))
                return l;
        return nullptr;
    };
    EXPECT_TRUE(menu.btn(EditMenu::ToolView)->isChecked());
    for (auto t : {EditMenu::ToolMove, EditMenu::ToolRotate, EditMenu::ToolScale, EditMenu::ToolCut}) {
        EXPECT_FALSE(menu.btn(t)->isEnabled()) << t;
        ASSERT_NE(caption(t), nullptr) << t;
        EXPECT_FALSE(caption(t)->isEnabled()) << t;
    }
    EXPECT_TRUE(caption(EditMenu::ToolView)->isEnabled());

    loadCube(10.0f);
    // Refreshes the menu directly, so the checks below don't depend on when it hears of the new
    // model.
    menu.updateEditEnableState();
    for (auto t : {EditMenu::ToolMove, EditMenu::ToolRotate, EditMenu::ToolScale, EditMenu::ToolCut}) {
        EXPECT_TRUE(menu.btn(t)->isEnabled()) << t;
        EXPECT_TRUE(caption(t)->isEnabled()) << t;
    }
    // An available cut tool needs no hint.
    EXPECT_TRUE(menu.btn(EditMenu::ToolCut)->toolTip().isEmpty());
}

TEST_F(EditMenuTest, ShortcutsSelectThenOpenAndCloseButtonCollapses)
{
    loadCube(10.0f);
    EditMenu menu;
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, lumitest::kWaitMs));
    // The virtual display has no window manager to activate the window for
    // the shortcut: check the key, then click as the shortcut does.
    EXPECT_EQ(menu.btn(EditMenu::ToolMove)->shortcut(), QKeySequence(QStringLiteral("M")));
    EXPECT_EQ(menu.btn(EditMenu::ToolCut)->shortcut(), QKeySequence(QStringLiteral("C")));
    // The first click only selects the tool and sets the edit mode; its panel stays closed until a
    // second click on the button that is already checked.
    menu.btn(EditMenu::ToolMove)->click();
    EXPECT_TRUE(menu.btn(EditMenu::ToolMove)->isChecked());
    EXPECT_EQ(ui->modelEditMode(), ModelEditMove);
    EXPECT_FALSE(menu.dlg(EditMenu::ToolMove)->isVisible());

    menu.btn(EditMenu::ToolMove)->click();
    EXPECT_TRUE(menu.btn(EditMenu::ToolMove)->isExpanded());
    EXPECT_TRUE(menu.dlg(EditMenu::ToolMove)->isVisible());

    // Closing the panel must also collapse the button, or the next click would start from the
    // wrong state.
    menu.dlg(EditMenu::ToolMove)->accept();
    EXPECT_FALSE(menu.btn(EditMenu::ToolMove)->isExpanded());
    EXPECT_FALSE(menu.dlg(EditMenu::ToolMove)->isVisible());

    // A mode set elsewhere checks its button; leaving model editing checks View.
    ui->setModelEditMode(ModelEditRotate, nullptr);
    EXPECT_TRUE(menu.btn(EditMenu::ToolRotate)->isChecked());
    ui->setUiMode(UiModeSupport, nullptr);
    EXPECT_TRUE(menu.btn(EditMenu::ToolView)->isChecked());
    ui->setUiMode(UiModeModel, nullptr);
    // Coming back to model editing starts in view mode; the rotate mode set before is not
    // restored.
    EXPECT_EQ(ui->modelEditMode(), ModelEditView);
    // The mode changes may have started work on the task thread. It has to finish before the menu
    // goes away and the next test uses the scene.
    EXPECT_TRUE(lumitest::waitFor([] { return !TaskMgr::inst()->isBusy(); }, 60000));
    lumitest::makeWidgetCurrent();
}

TEST_F(EditMenuTest, MovePanelMovesByTheDifferenceToTheUnroundedPosition)
{
    loadCube(10.0f);
    MoveDlg dlg;
    ASSERT_TRUE(dlg.isContentVisible());
    float x, y, z;
    g->getPickedModelPos(x, y, z);
    // Put the model at x = 1.234: the box shows it rounded.
    g->movePickedModel(1.234f - x, 0, 0);
    // The panel learns of the move with a delay, so the text is awaited instead of read at once.
    EXPECT_TRUE(lumitest::waitFor([&] { return dlg.spinX()->text() == QStringLiteral("1.23mm"); }));
    g->getPickedModelPos(x, y, z);
    ASSERT_NEAR(x, 1.234f, 1e-4);
    EXPECT_EQ(dlg.spinX()->text(), QStringLiteral("1.23mm"));

    // The model stands at 1.234 while the box shows 1.23. Typing 1.24 must move it by 1.24 - 1.234
    // = 0.006; reckoning from the displayed number would give 0.01.
    type(dlg.spinX(), QStringLiteral("1.24"));
    float nx, ny, nz;
    g->getPickedModelPos(nx, ny, nz);
    EXPECT_NEAR(nx - x, 0.006f, 1e-4);
    EXPECT_FLOAT_EQ(ny, y);

    // No picked model: the message page.
    g->clearPickedModel();
    EXPECT_TRUE(lumitest::waitFor([&] { return !dlg.isContentVisible(); }));
}

TEST_F(EditMenuTest, RotatePanelTurnsByTheDifferenceToTheLastTypedAngle)
{
    loadCube(10.0f);
    RotateDlg dlg;
    ASSERT_TRUE(dlg.isContentVisible());
    EXPECT_TRUE(dlg.plusBtn(0)->text().startsWith(QStringLiteral("+90")));
    // The X extent of a 10 mm cube turned about Z by a shows the angle.
    auto extentAt = [](double deg) {
        // A square of side 10 turned by an angle from 0 to 90 degrees is 10 * (cos a + sin a)
        // wide: about 13.66 at 30 degrees and 14.14 at 45.
        const double a = deg * M_PI / 180.0;
        return 10.0 * (std::cos(a) + std::sin(a));
    };
    float x, y, z;
    type(dlg.spin(2), QStringLiteral("30"));
    g->getPickedModelSize(x, y, z);
    EXPECT_NEAR(x, extentAt(30), 1e-2);
    // Must turn by the remaining 15 degrees. Adding a full 45 to the earlier 30 would leave the
    // cube at 75 degrees, about 12.25 wide.
    type(dlg.spin(2), QStringLiteral("45"));
    g->getPickedModelSize(x, y, z);
    EXPECT_NEAR(x, extentAt(45), 1e-2);
    EXPECT_NEAR(z, 10.0f, 1e-3);

    // A quarter turn by the button about X leaves the box and stored angle.
    dlg.plusBtn(0)->click();
    // The quarter turn about X swaps the extents in y and z, so y now shows the height of 10 and
    // no longer the 14.14 of the turned square.
    g->getPickedModelSize(x, y, z);
    EXPECT_NEAR(y, 10.0f, 1e-2);
}

TEST_F(EditMenuTest, ScalePanelUniformPercentUnitsAndAFlatAxis)
{
    loadCube(10.0f);
    ScaleDlg dlg;
    ASSERT_TRUE(dlg.isContentVisible());
    ASSERT_TRUE(dlg.uniformChk()->isChecked());
    // With the uniform box checked, one typed percentage applies to all three axes: 10 * 200 % =
    // 20.
    type(dlg.percentBox(0), QStringLiteral("200"));
    float x, y, z;
    g->getPickedModelSize(x, y, z);
    EXPECT_NEAR(x, 20.0f, 1e-3);
    EXPECT_NEAR(y, 20.0f, 1e-3);
    EXPECT_NEAR(z, 20.0f, 1e-3);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(dlg.percentBox(i)->value(), 200.0) << i;

    // Switching the unit scales the model by 25.4, from 20 to 508. The caption then offers the
    // opposite conversion, and the second click brings the size back to 20.
    dlg.unitBtn()->click();
    g->getPickedModelSize(x, y, z);
    EXPECT_NEAR(x, 20.0f * 25.4f, 1e-2);
    EXPECT_EQ(dlg.unitBtn()->text(), TextMgr::text(TxtMmInches));
    dlg.unitBtn()->click();
    g->getPickedModelSize(x, y, z);
    EXPECT_NEAR(x, 20.0f, 1e-3);
    EXPECT_EQ(dlg.unitBtn()->text(), TextMgr::text(TxtInchesMm));
}

TEST_F(EditMenuTest, ScalePanelSendsNothingForTheZeroAxisOfAFlatModel)
{
    ASSERT_TRUE(dir.isValid());
    const QString flat = QDir(dir.path()).filePath("flat.stl");
    QFile f(flat);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two triangles form a 10 x 10 square lying in the plane z = 0, so the model has no height.
    f.write("solid flat\n"
            "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 10 0 0\nvertex 10 10 0\nendloop\nendfacet\n"
            "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 10 10 0\nvertex 0 10 0\nendloop\nendfacet\n"
            "endsolid flat\n");
    f.close();
    load(flat);
    ASSERT_EQ(g->getPickedModelCnt(), 1);
    float x, y, z;
    g->getPickedModelSize(x, y, z);
    ASSERT_EQ(z, 0.0f);
    ScaleDlg dlg;
    // A factor worked out as 5 / 0 would be infinite and ruin the vertices, so the panel must
    // leave the model as it is.
    type(dlg.sizeBox(2), QStringLiteral("5"));
    float nx, ny, nz;
    g->getPickedModelSize(nx, ny, nz);
    EXPECT_TRUE(std::isfinite(nx) && std::isfinite(nz));
    EXPECT_FLOAT_EQ(nx, x);
    EXPECT_FLOAT_EQ(ny, y);
    EXPECT_FLOAT_EQ(nz, 0.0f);
}

} // namespace

namespace {

// Answers every message box with its default button and keeps its text.
struct BoxTexts : QObject {
    QStringList texts;
    // Call this before the code that opens a box. The box blocks its caller in a nested event
    // loop, and the timer fires from inside that loop.
    void arm()
    {
        // Without a visible box the timer arms itself again. After it closes one it stops, so each
        // expected box needs its own arm(). Passing this as context cancels a pending timer when
        // the object is destroyed.
        QTimer::singleShot(0, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    texts << box->text();
                    box->accept();
                    return;
                }
            arm();
        });
    }
};

TEST_F(EditMenuTest, StartCutWithoutAPlaneOrWhileBusyShowsWhy)
{
    loadCube(10.0f);
    CutDlg dlg;
    ui->setModelEditMode(ModelEditCut, nullptr);
    ui->setModelCutDir(0, nullptr);
    CutDlgMgr::inst()->setReadyDrawPlane(false);
    BoxTexts boxes;
    boxes.arm();
    CutDlgMgr::inst()->processStartCut();
    EXPECT_EQ(boxes.texts, QStringList{TextMgr::text(TxtNoAvailableCutPlane)});
    // The refused cut must leave the cube whole.
    EXPECT_EQ(g->getModelCnt(), 1);

    // Busy: the plane stays.
    CutDlgMgr::inst()->setReadyDrawPlane(true);
    // Atomic because this thread sets it while the task thread keeps reading it.
    std::atomic<bool> release{false};
    tasktest::ScriptJob job;
    job.script = [&](tasktest::ScriptJob&) {
        while (!release)
            QThread::yieldCurrentThread();
    };
    ASSERT_TRUE(TaskMgr::inst()->doTask(&job));
    boxes.texts.clear();
    boxes.arm();
    CutDlgMgr::inst()->processStartCut();
    // Must come before the wait, or the job would never end. The job and the flag live on this
    // stack frame, so the test may not return while the job still runs.
    release = true;
    ASSERT_TRUE(lumitest::waitFor([] { return !TaskMgr::inst()->isBusy(); }, 60000));
    lumitest::makeWidgetCurrent();
    EXPECT_EQ(boxes.texts, QStringList{TextMgr::text(TxtLastTaskProgressPending)});
    // A refusal caused by a busy thread keeps the drawn plane, so the cut can be tried again
    // without drawing it anew.
    EXPECT_TRUE(CutDlgMgr::inst()->isReadyDrawPlane());
    CutDlgMgr::inst()->resetCutPlane();
    ui->setModelEditMode(ModelEditView, nullptr);
}

TEST_F(EditMenuTest, PlaneZCutsACubeIntoTwoModels)
{
    for (bool keep : {false, true}) {
        // Called by hand because the framework runs it once per test; the second pass needs an
        // empty scene too, or the count of 2 below would include the earlier halves.
        SetUp();
        loadCube(10.0f);
        CutDlg dlg;
        ui->setModelEditMode(ModelEditCut, nullptr);
        dlg.keepChk()->setChecked(keep);
        EXPECT_EQ(ui->cutKeepPartsPos(), keep);
        dlg.dirBox()->setCurrentIndex(3);
        EXPECT_EQ(ui->modelCutDir(), 3);
        CutDlgMgr::inst()->processStartCut();
        // Waits for both conditions: an idle thread alone doesn't show that the two parts have
        // reached the scene.
        ASSERT_TRUE(lumitest::waitFor([this] { return !TaskMgr::inst()->isBusy() && g->getModelCnt() == 2; }, 60000))
            << keep;
        lumitest::makeWidgetCurrent();
        EXPECT_EQ(g->getModelCnt(), 2) << keep;

        // Draw With Mouse removes the plane and shows 0 without sending it.
        g->pickAll();
        // Going to 3 first guarantees that the step to 0 is a real change; setting a combo box to
        // the index it already has emits no change signal.
        dlg.dirBox()->setCurrentIndex(3);
        dlg.dirBox()->setCurrentIndex(0);
        EXPECT_DOUBLE_EQ(dlg.posBox()->value(), 0.0);
        EXPECT_FALSE(CutDlgMgr::inst()->isReadyDrawPlane());
        ui->setModelEditMode(ModelEditView, nullptr);
        dlg.dirBox()->setCurrentIndex(0);
    }
}

} // namespace
