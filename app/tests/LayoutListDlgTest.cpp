// The auto layout and model list dialogs on Qt's offscreen platform, with a
// scene of names standing in for the scene facade.
#include "base/ConfigMgr.h"
#include "ui/mainwnd/AutoLayoutDlg.h"
#include "ui/mainwnd/FileListDlg.h"
#include "ui/widgets/WgtUtils.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

// Drives both dialogs through subclasses that expose their protected widgets, with functions set
// by the test in place of the scene. The layout dialog's runs are recorded as spacing and type,
// while the list dialog reads and changes a small scene held in the test. Both dialogs keep
// settings in the one ConfigMgr instance, which outlives a test, so the tests set the values they
// depend on first and put the spacing and the rectangle back at the end.
class TestAutoLayoutDlg : public AutoLayoutDlg {
public:
    TestAutoLayoutDlg() : AutoLayoutDlg(nullptr)
    {
        setLayoutFunc([this](float spacing, int type) { layouts.emplace_back(spacing, type); });
    }
    std::vector<std::pair<float, int>> layouts;
    QDoubleSpinBox* spacing() { return m_spacing; }
    // The order matches the types array in the test below, which pairs button i with the i-th
    // layout type.
    QPushButton* button(int i) { return QVector<QPushButton*>{m_centreBtn, m_centreHighBtn, m_xSideBtn, m_ySideBtn}[i]; }
};

// Models by name with a picked flag, toggled by name as the scene does.
struct NameScene {
    QVector<FileListDlg::ModelEntry> models;
    // Goes on after a match, so models that share a name change together; an unknown name changes
    // nothing.
    void toggle(const QString& name, bool picked)
    {
        for (auto& model : models)
            if (model.name == name)
                model.picked = picked;
    }
};

class TestFileListDlg : public FileListDlg {
public:
    explicit TestFileListDlg(QWidget* parent) : FileListDlg(parent) {}
    QListWidget* list() { return m_list; }
};

} // namespace

TEST(AutoLayoutDlg, SpacingRangeArrangementsAndStoredSpacing)
{
    ConfigMgr* config = ConfigMgr::inst();
    config->autoLayoutSpace = 2.0f;
    TestAutoLayoutDlg dlg;
    // Values outside 0..50 are refused by the box.
    dlg.spacing()->setValue(50.1);
    EXPECT_DOUBLE_EQ(dlg.spacing()->value(), 50.0);
    dlg.spacing()->setValue(-1.0);
    EXPECT_DOUBLE_EQ(dlg.spacing()->value(), 0.0);
    // One decimal is kept, so 12.34 shows as 12.3.
    EXPECT_EQ(dlg.spacing()->textFromValue(12.34) + dlg.spacing()->suffix(), "12.3mm");

    // The window's close button lays out nothing and keeps the spacing.
    QTimer::singleShot(0, &dlg, [&] {
        // The box was left at 0 above, so the 2 seen here shows that opening the dialog loads the
        // stored spacing anew.
        EXPECT_DOUBLE_EQ(dlg.spacing()->value(), 2.0);
        dlg.spacing()->setValue(7.0);
        dlg.close();
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_TRUE(dlg.layouts.empty());
    EXPECT_FLOAT_EQ(config->autoLayoutSpace, 2.0f);

    // The types passed for the buttons in the order of button(); the numbers skip 2.
    const int types[] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        QTimer::singleShot(0, &dlg, [&, i] {
            dlg.spacing()->setValue(12.3);
            dlg.button(i)->click();
        });
        EXPECT_EQ(dlg.exec(), QDialog::Accepted);
        // One click must run exactly one layout, so the record grows by one in each round.
        ASSERT_EQ(dlg.layouts.size(), size_t(i + 1));
        EXPECT_FLOAT_EQ(dlg.layouts.back().first, 12.3f);
        EXPECT_EQ(dlg.layouts.back().second, types[i]);
        EXPECT_FLOAT_EQ(config->autoLayoutSpace, 12.3f);
    }
    // Shown again at the next opening.
    QTimer::singleShot(0, &dlg, [&] {
        // The setting is a float, which as a double is slightly off 12.3. The box rounds to its
        // one decimal, so the exact comparison holds.
        EXPECT_DOUBLE_EQ(dlg.spacing()->value(), 12.3);
        dlg.reject();
    });
    dlg.exec();
    config->autoLayoutSpace = 2.0f;
}

TEST(FileListDlg, FirstStartPlacementAndOffScreenRectangleFallback)
{
    // 200 x 240 for size 0, 8 pixels inside the right edge, below the menu bar.
    const QRect main(100, 50, 1000, 700);
    const QRect first = FileListDlg::defaultRect(main, 20, 25, 0);
    // The left edge is 100 + 1000 - 8 - 200 = 892. The top is 50 + 40 + 25 + 8 = 123, where 40 is
    // twice the title bar height of 20.
    EXPECT_EQ(first, QRect(QPoint(100 + 1000 - 8 - 200, 50 + 40 + 25 + 8), QSize(200, 240)));
    // QRect::right() is left + width - 1, so the gap of 8 pixels shows up as 9 here.
    EXPECT_EQ(first.right(), 100 + 1000 - 9);
    EXPECT_EQ(FileListDlg::defaultRect(main, 20, 25, 1).size(), QSize(300, 360));
    EXPECT_EQ(FileListDlg::defaultRect(main, 20, 25, 5).size(), QSize(400, 480));

    ConfigMgr* config = ConfigMgr::inst();
    // Must match the size 0 passed to defaultRect for the expected rectangle.
    config->fontSize = 0;
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.setGeometry(80, 60, 900, 600);
    window.show();
    // Position and menu bar height are read below and are settled only once the window is on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, lumitest::kWaitMs));
    const QRect expected = FileListDlg::defaultRect(QRect(window.pos(), window.size()), WgtUtils::titleBarHeight(),
                                                    window.menuBar()->height(), 0);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // An empty rectangle, one beyond the right edge of the screen and one far off to the upper
    // left: none can be seen, so all three give way to the default place.
    for (const QRect& stored : {QRect(0, 0, 0, 0), QRect(screen.right() + 500, 10, 200, 240),
                                QRect(-5000, -5000, 200, 240)}) {
        // Stored before the dialog is built, because the constructor is what reads it; the
        // geometry is checked without showing the dialog.
        config->fileListDlgRect = stored;
        TestFileListDlg dlg(&window);
        EXPECT_EQ(dlg.geometry(), expected) << stored.x();
    }
    // The size differs from the default 200 x 240, so a fallback could not pass for the stored
    // rectangle.
    const QRect visible(screen.x() + 20, screen.y() + 30, 210, 250);
    config->fileListDlgRect = visible;
    TestFileListDlg restored(&window);
    EXPECT_EQ(restored.geometry(), visible);

    // Closing stores the geometry.
    restored.show();
    restored.setGeometry(screen.x() + 40, screen.y() + 60, 220, 260);
    restored.close();
    EXPECT_EQ(config->fileListDlgRect, QRect(screen.x() + 40, screen.y() + 60, 220, 260));
    config->fileListDlgRect = QRect(0, 0, 0, 0);
}

TEST(FileListDlg, SameNamePickedTogetherAndListFollowsTheScene)
{
    NameScene scene;
    scene.models = {{"cube.stl", false}, {"ring.stl", true}, {"cube.stl", false}};
    TestFileListDlg dlg(nullptr);
    // Setting the functions also fills the list, as the checks below find three rows without a
    // call to syncFiles. The second function calls syncFiles while the dialog is still handling
    // the click, so the dialog must cope with being refreshed in the middle of its own handler.
    dlg.setSceneFuncs([&] { return scene.models; },
                      [&](const QString& name, bool picked) {
                          scene.toggle(name, picked);
                          dlg.syncFiles();  // as the scene's pick signal does
                      });
    ASSERT_EQ(dlg.list()->count(), 3);
    EXPECT_EQ(dlg.list()->item(1)->text(), "ring.stl");
    EXPECT_EQ(dlg.list()->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(dlg.list()->item(0)->checkState(), Qt::Unchecked);

    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg, lumitest::kWaitMs));
    // Ticking the first cube's box picks both cubes.
    QListWidgetItem* item = dlg.list()->item(0);
    // Changing the state from code does not emit itemClicked, so the signal is sent by hand, and
    // after the state is set, as a real click on the box would do.
    item->setCheckState(Qt::Checked);
    emit dlg.list()->itemClicked(item);
    ASSERT_EQ(dlg.list()->count(), 3);
    // Rows are fetched again by index instead of through the earlier pointer, since the list was
    // synchronised in between.
    EXPECT_EQ(dlg.list()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(dlg.list()->item(2)->checkState(), Qt::Checked);
    EXPECT_TRUE(scene.models[2].picked);

    // A click on the text alone re-applies the current state.
    emit dlg.list()->itemClicked(dlg.list()->item(1));
    EXPECT_TRUE(scene.models[1].picked);
    EXPECT_EQ(dlg.list()->item(1)->checkState(), Qt::Checked);
    dlg.close();
}
