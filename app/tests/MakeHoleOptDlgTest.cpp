// The hole options dialog on the offscreen platform; the makeHole group in
// the test's own HOME.
#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "base/TextMgr.h"
#include "ui/overlay/MakeHoleOptDlg.h"

#include "AppTestEnv.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSettings>
#include <QTimer>

#include <functional>

namespace {

// Drives the hole options dialog through its own widgets and checks what reaches the ConfigMgr
// fields and the settings file. Each test first fills the shared ConfigMgr, so values left by an
// earlier test do not matter, then builds the dialog, picks out its widgets by position and runs a
// step inside exec(). The step edits or checks the widgets and must end in onOk() or reject(), or
// exec() would not return. OK is expected to write the values back, cancel to leave them alone.
struct Fields {
    QComboBox* shape;
    QDoubleSpinBox* size;
    QDoubleSpinBox* bottom;
    QDoubleSpinBox* depth;
    QComboBox* direction;
    QComboBox* keep;
    QLabel* sizeLbl;
    QLabel* bottomLbl;
};

// Rows in grid order: shape, size, bottom, depth, direction, keep.
Fields fieldsOf(MakeHoleOptDlg& dlg)
{
    const auto lists = dlg.findChildren<QComboBox*>();
    const auto nums = dlg.findChildren<QDoubleSpinBox*>();
    const auto labels = dlg.findChildren<QLabel*>();
    EXPECT_EQ(lists.size(), 3);
    EXPECT_EQ(nums.size(), 3);
    EXPECT_GE(labels.size(), 6);
    // The positions rest on the order findChildren returns, so a new row or label in the dialog
    // shifts them. labels[0] is skipped: the size and bottom labels are the second and third.
    return {lists[0], nums[0], nums[1], nums[2], lists[1], lists[2], labels[1], labels[2]};
}

// Sets only the ConfigMgr fields; a test that needs the same values in the settings file calls
// syncMakeHole() afterwards.
void storeGroup(int shape, double size, double bottom, double depth, int direction, bool keep)
{
    ConfigMgr* c = ConfigMgr::inst();
    c->holeShape = shape;
    c->holeSize = size;
    c->holeBottomSize = bottom;
    c->holeDepth = depth;
    c->holeDirection = direction;
    c->keepHolePart = keep;
}

QVariant storedValue(const char* key)
{
    // Reads the settings by key, apart from the ConfigMgr fields, so a value changed only in
    // memory does not pass for a stored one.
    QSettings s(QDir(PathMgr::inst()->configDir()).filePath("config"), QSettings::IniFormat);
    return s.value(QStringLiteral("makeHole/") + key);
}

// Runs the dialog with the step inside its event loop.
int runDlg(MakeHoleOptDlg& dlg, std::function<void()> step)
{
    // The timer is queued before exec() and fires once the dialog's event loop runs, when row
    // visibility and height can be checked.
    QTimer::singleShot(0, &dlg, std::move(step));
    return dlg.exec();
}

} // namespace

TEST(MakeHoleOptDlg, FrustumRowAndHiddenBottomSizeStored)
{
    storeGroup(0, 1.0, 1.3, 3.0, 0, false);
    MakeHoleOptDlg dlg(nullptr);
    const Fields f = fieldsOf(dlg);
    runDlg(dlg, [&] {
        EXPECT_FALSE(f.bottom->isVisible());
        const int before = dlg.height();
        f.shape->setCurrentIndex(2);
        EXPECT_EQ(f.shape->currentData().toInt(), 2);
        EXPECT_TRUE(f.bottom->isVisible());
        EXPECT_TRUE(f.bottomLbl->isVisible());
        EXPECT_GT(dlg.height(), before) << "fitted to the extra row";
        // Set while the frustum row is shown, then hidden by going back to shape 0. OK must still
        // store 2.5, not the 1.3 the test began with.
        f.bottom->setValue(2.5);
        f.shape->setCurrentIndex(0);
        EXPECT_FALSE(f.bottom->isVisible());
        // Looked up by item data, since the stored direction is the data and need not equal the
        // row index.
        f.direction->setCurrentIndex(f.direction->findData(3));
        f.keep->setCurrentIndex(f.keep->findData(true));
        dlg.onOk();
    });
    const ConfigMgr* c = ConfigMgr::inst();
    EXPECT_EQ(c->holeShape, 0);
    EXPECT_DOUBLE_EQ(c->holeBottomSize, 2.5);
    EXPECT_EQ(c->holeDirection, 3);
    EXPECT_TRUE(c->keepHolePart.load());
    EXPECT_DOUBLE_EQ(storedValue("holeBottomSize").toDouble(), 2.5);
    EXPECT_EQ(storedValue("holeDirection").toInt(), 3);
    EXPECT_TRUE(storedValue("keepHolePart").toBool());
}

TEST(MakeHoleOptDlg, CuboidLabelSurvivesLanguageChange)
{
    storeGroup(1, 2.0, 1.3, 3.0, 0, false);
    MakeHoleOptDlg dlg(nullptr);
    const Fields f = fieldsOf(dlg);
    runDlg(dlg, [&] {
        EXPECT_EQ(f.sizeLbl->text(), TextMgr::get_append_colon(TxtHoleSize));
        EXPECT_FALSE(f.bottom->isVisible());
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event before it returns, so the texts can be checked on the next
        // line.
        QCoreApplication::sendEvent(&dlg, &change);
        EXPECT_EQ(f.sizeLbl->text(), TextMgr::get_append_colon(TxtHoleSize));
        EXPECT_EQ(f.shape->itemText(1), TextMgr::text(TxtCuboid));
        f.shape->setCurrentIndex(2);
        EXPECT_EQ(f.sizeLbl->text(), TextMgr::get_append_colon(TxtHoleDiameter));
        dlg.reject();
    });
}

TEST(MakeHoleOptDlg, OutOfRangeAndUnknownValuesAreBounded)
{
    // Depth past its range, a shape and a direction no item has.
    storeGroup(7, 25.0, 1.3, 250.0, 9, false);
    MakeHoleOptDlg dlg(nullptr);
    const Fields f = fieldsOf(dlg);
    EXPECT_EQ(runDlg(dlg,
                     [&] {
                         EXPECT_DOUBLE_EQ(f.depth->value(), 200.0);
                         EXPECT_DOUBLE_EQ(f.size->value(), 10.0);
                         EXPECT_EQ(f.shape->currentIndex(), -1);
                         EXPECT_EQ(f.direction->currentIndex(), -1);
                         EXPECT_EQ(f.sizeLbl->text(), TextMgr::get_append_colon(TxtHoleDiameter));
                         dlg.onOk();
                     }),
              QDialog::Accepted);
    const ConfigMgr* c = ConfigMgr::inst();
    EXPECT_DOUBLE_EQ(c->holeDepth, 200.0);
    EXPECT_DOUBLE_EQ(storedValue("holeDepth").toDouble(), 200.0);
    EXPECT_DOUBLE_EQ(c->holeSize, 10.0);
    EXPECT_EQ(c->holeShape, 0);
    EXPECT_EQ(c->holeDirection, 0);
}

TEST(MakeHoleOptDlg, CancelStoresNothing)
{
    storeGroup(0, 1.0, 1.3, 3.0, 0, false);
    // Puts depth 3.0 into the settings file first, so the later read shows that cancel left it
    // there.
    ConfigMgr::syncMakeHole();
    MakeHoleOptDlg dlg(nullptr);
    const Fields f = fieldsOf(dlg);
    EXPECT_EQ(runDlg(dlg,
                     [&] {
                         f.shape->setCurrentIndex(2);
                         f.depth->setValue(50);
                         f.keep->setCurrentIndex(1);
                         dlg.reject();
                     }),
              QDialog::Rejected);
    EXPECT_EQ(ConfigMgr::inst()->holeShape, 0);
    EXPECT_DOUBLE_EQ(ConfigMgr::inst()->holeDepth, 3.0);
    EXPECT_DOUBLE_EQ(storedValue("holeDepth").toDouble(), 3.0);
    // The same dialog runs again: the cancelled shape 2, depth 50 and keep choice must give way to
    // the ConfigMgr values.
    runDlg(dlg, [&] {
        EXPECT_EQ(f.shape->currentIndex(), 0);
        EXPECT_DOUBLE_EQ(f.depth->value(), 3.0);
        EXPECT_EQ(f.keep->currentData().toBool(), false);
        EXPECT_FALSE(f.bottom->isVisible());
        dlg.reject();
    });
}
