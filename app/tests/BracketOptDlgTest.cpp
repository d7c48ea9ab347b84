// The raised platform options over the scene facade on scripted graph managers, with the
// settings in the test's own HOME.
#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "fake/GraphScript.h"
#include "back/facade/GraphMgr.h"
#include "ui/overlay/BracketOptDlg.h"
#include "ui/overlay/StackLayerDlg.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Drives the raised platform dialog and the level dialog through their own buttons, with scripted
// scene state standing in for a real scene. The probe structs re-export inherited widgets so the
// tests can click and read them. One test follows values from the dialog into the settings file
// and the plate last requested; the other changes the scripted state, emits the facade's signals
// and checks which buttons are enabled.
struct BracketProbe : BracketOptDlg {
    using BracketOptDlg::m_okBtn;
    using BracketOptDlg::m_platformHeight;
    using BracketOptDlg::m_platformShape;
    using BracketOptDlg::m_saveCfgBtn;
};

// A key that was never written gives an invalid variant, which converts to 0.
QVariant stored(const char* key)
{
    QSettings s(QDir(PathMgr::inst()->configDir()).filePath("config"), QSettings::IniFormat);
    return s.value(QString("bracket/") + key);
}

// Opens the dialog, runs the steps, then clicks OK.
int run(BracketProbe& dlg, std::function<void()> steps)
{
    // The zero timer fires only once exec() runs its event loop, so the steps meet an open dialog.
    // Capturing by reference holds because exec() blocks until the dialog closes.
    QTimer::singleShot(0, &dlg, [&] {
        steps();
        dlg.m_okBtn->click();
    });
    return dlg.exec();
}

} // namespace

TEST(BracketOptDlg, RestoreDefaultsThenOkWritesTheGroupAndThePlate)
{
    fakegraph::reset();
    BracketProbe dlg;
    EXPECT_EQ(dlg.m_saveCfgBtn->text(), "Restore Defaults");
    // Set after the dialog is constructed, so the height expected below must be read on opening.
    fakegraph::state().previewPlateHeight = 30.0f;
    const int result = run(dlg, [&] {
        // The previewed plate's height is shown first.
        EXPECT_DOUBLE_EQ(dlg.m_platformHeight->value(), 30.0);
        dlg.m_saveCfgBtn->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const char* keys[] = {"platformHeight",  "platformThickness", "platformShape",      "postDiameter",
                          "postTopDiameter", "postTopHeight",     "postBottomDiameter", "postBottomHeight"};
    const double want[] = {48, 2, 1, 3, 25, 4, 6, 4};
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(stored(keys[i]).toDouble(), want[i]) << keys[i];
    EXPECT_FLOAT_EQ(fakegraph::state().lastPlate[0], 48.0f);
    EXPECT_FLOAT_EQ(fakegraph::state().lastPlate[1], 2.0f);
    // The stored shape and the plate's differ here: the setting holds 1, the plate gets 2.
    EXPECT_FLOAT_EQ(fakegraph::state().lastPlate[2], 2.0f);  // hexagon hollow

    // findData looks the shape up by its value, so the order of the entries doesn't matter.
    run(dlg, [&] { dlg.m_platformShape->setCurrentIndex(dlg.m_platformShape->findData(0)); });
    EXPECT_EQ(stored("platformShape").toInt(), 0);
    EXPECT_FLOAT_EQ(fakegraph::state().lastPlate[2], 0.0f);  // solid
}

namespace {

struct StackProbe : StackLayerDlg {
    using StackLayerDlg::m_addBtn;
    using StackLayerDlg::m_copyBtn;
    using StackLayerDlg::m_deleteBtn;
};

} // namespace

TEST(StackLayerDlg, ButtonsFollowTheLevelsAndActOnTheTopOne)
{
    fakegraph::reset();
    auto& st = fakegraph::state();
    st.models = 1;
    st.bracketLayers = 1;
    st.scaffoldReady = true;
    StackProbe dlg;
    dlg.onUpdateBtnState();
    EXPECT_TRUE(dlg.m_addBtn->isEnabled());
    EXPECT_TRUE(dlg.m_copyBtn->isEnabled());
    EXPECT_FALSE(dlg.m_deleteBtn->isEnabled()) << "the platform level stays";

    // A new level without posts: Add and Copy wait for a post.
    dlg.m_addBtn->click();
    st.scaffoldReady = false;
    emit GraphMgr::inst()->bracketChanged();
    EXPECT_FALSE(dlg.m_addBtn->isEnabled());
    EXPECT_FALSE(dlg.m_copyBtn->isEnabled());
    EXPECT_TRUE(dlg.m_deleteBtn->isEnabled());
    st.scaffoldReady = true;
    // An undo or redo must refresh the buttons just as bracketChanged does.
    emit GraphMgr::inst()->undoRedoEdit();
    EXPECT_TRUE(dlg.m_addBtn->isEnabled());
    dlg.m_deleteBtn->click();
    dlg.m_copyBtn->click();
    const auto calls = fakegraph::calls();
    // Searching the record checks that each call was made, not its position or count.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "removeBracketLayer 1"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "duplicateBracketLayer 1"), calls.end());

    // scaffoldReady is still true as set above, so the missing model alone must disable Add.
    st.models = 0;
    emit GraphMgr::inst()->modelCntChanged();
    EXPECT_FALSE(dlg.m_addBtn->isEnabled());
    st.bracketLayers = 1;
}
