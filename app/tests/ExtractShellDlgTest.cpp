// The shell extraction options on Qt's offscreen platform: the precision
// never above the thickness, OK writing the group, Cancel keeping it.
#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "ui/widgets/ExtractShellDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace {

// Opens the real dialog twice in its own modal loop and checks what reaches the spin boxes, the
// shared configuration and the settings file. The subclass hands the dialog's widgets to the test.
// exec() blocks, so a zero-delay timer set beforehand does the editing and clicks the button that
// ends the loop. The second opening starts from what the first one stored.
class TestExtractShellDlg : public ExtractShellDlg {
public:
    TestExtractShellDlg() : ExtractShellDlg(nullptr) {}
    QDoubleSpinBox* thickness() { return m_thickness; }
    QDoubleSpinBox* precision() { return m_precision; }
    QPushButton* ok() { return m_okBtn; }
    QPushButton* cancel() { return m_cancelBtn; }
    QPushButton* saveCfg() { return m_saveCfgBtn; }
};

} // namespace

TEST(ExtractShellDlg, PrecisionFollowsThicknessAndOkWritesTheGroup)
{
    // A reference, so the checks after exec() see what the dialog wrote. The object is shared by
    // the whole process and is therefore reset here and again at the end.
    CfgExtractShell& cfg = ConfigMgr::inst()->extractShell;
    cfg = CfgExtractShell();
    TestExtractShellDlg dlg;
    EXPECT_DOUBLE_EQ(dlg.precision()->maximum(), 5.0);
    EXPECT_DOUBLE_EQ(dlg.thickness()->minimum(), 0.1);
    EXPECT_DOUBLE_EQ(dlg.thickness()->maximum(), 10.0);

    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_FALSE(dlg.saveCfg()->isVisible());
        EXPECT_DOUBLE_EQ(dlg.thickness()->value(), 2.5);
        // Before the opening the maximum was 5.0; it now equals the thickness of 2.5.
        EXPECT_DOUBLE_EQ(dlg.precision()->maximum(), 2.5);
        EXPECT_DOUBLE_EQ(dlg.precision()->value(), 0.2);
        dlg.precision()->setValue(2.0);
        // Lowering the thickness below the precision lowers the precision.
        dlg.thickness()->setValue(1.5);
        EXPECT_DOUBLE_EQ(dlg.precision()->value(), 1.5);
        // The thickness has to go up first: with the maximum still at 1.5 the spin box would clamp
        // the 6.0 set next.
        dlg.thickness()->setValue(8.0);
        dlg.precision()->setValue(6.0);
        EXPECT_DOUBLE_EQ(dlg.precision()->value(), 6.0);
        dlg.ok()->click();
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(cfg.shellThickness, 8.0);
    EXPECT_DOUBLE_EQ(cfg.precision, 6.0);
    QSettings stored(QDir(PathMgr::inst()->configDir()).filePath("config"), QSettings::IniFormat);
    EXPECT_DOUBLE_EQ(stored.value("extractShell/shellThickness").toDouble(), 8.0);
    EXPECT_DOUBLE_EQ(stored.value("extractShell/precision").toDouble(), 6.0);

    // The next opening bounds the precision by the stored thickness.
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_DOUBLE_EQ(dlg.precision()->maximum(), 8.0);
        EXPECT_DOUBLE_EQ(dlg.precision()->value(), 6.0);
        // If Cancel wrote the fields, the configuration would end with 0.5 instead of 8.0.
        dlg.thickness()->setValue(0.5);
        dlg.cancel()->click();
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(cfg.shellThickness, 8.0);
    EXPECT_DOUBLE_EQ(cfg.precision, 6.0);
    cfg = CfgExtractShell();
}
