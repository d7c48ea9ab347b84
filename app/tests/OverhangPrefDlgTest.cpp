// The overhang dialog on Qt's offscreen platform: the angle it hands the
// scene, what OK and Cancel store and the field's whole-degree range.
#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "ui/mainwnd/OverhangPrefDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDoubleSpinBox>
#include <QList>
#include <QSettings>
#include <QTimer>

TEST(OverhangPrefDlg, ShowsStoredAngleAndStoresOnOk)
{
    // Set before the dialog is made, so the first value the sink gets can be compared with it.
    ConfigMgr::inst()->overhangThresh = 45.0f;
    OverhangPrefDlg dlg(nullptr);
    QList<float> sent;
    dlg.setSteepAngleSink([&sent](float a) { sent << a; });
    EXPECT_EQ(sent, QList<float>{45.0f}) << "the scene starts with the stored angle";
    auto* field = dlg.findChild<QDoubleSpinBox*>();
    ASSERT_NE(field, nullptr);

    // exec() blocks in its own event loop, so the zero-delay timer is queued first and fires
    // inside that loop. Each opening must show the stored angle again, even after a cancelled 60.
    const auto open = [&dlg, field](double value, bool accept) {
        QTimer::singleShot(0, &dlg, [&dlg, field, value, accept] {
            EXPECT_DOUBLE_EQ(field->value(), ConfigMgr::inst()->overhangThresh);
            field->setValue(value);
            if (accept)
                dlg.onOk();
            else
                dlg.reject();
        });
        return dlg.exec();
    };
    EXPECT_EQ(open(60, false), QDialog::Rejected);
    // The one entry is the 45 sent when the sink was set; Cancel adds none.
    EXPECT_EQ(sent.size(), 1);
    EXPECT_FLOAT_EQ(ConfigMgr::inst()->overhangThresh, 45.0f);

    EXPECT_EQ(open(60, true), QDialog::Accepted);
    EXPECT_EQ(sent.last(), 60.0f);
    EXPECT_FLOAT_EQ(ConfigMgr::inst()->overhangThresh, 60.0f);
    // A separate QSettings looks the key up, so the settings store is checked besides the value in
    // memory.
    QSettings s(QDir(PathMgr::inst()->configDir()).filePath("config"), QSettings::IniFormat);
    EXPECT_FLOAT_EQ(s.value("general_/overhangThresh").toFloat(), 60.0f);

    // Whole degrees from 15 to 60 only.
    field->setValue(22.4);
    EXPECT_DOUBLE_EQ(field->value(), 22.0);
    field->setValue(70);
    EXPECT_DOUBLE_EQ(field->value(), 60.0);
    field->setValue(3);
    EXPECT_DOUBLE_EQ(field->value(), 15.0);
}
