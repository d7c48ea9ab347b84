// The variable layer height bar, its legend and its dialog over the
// scene facade over scripted graph managers (the model top is set by the test).
#include "base/VarLHeightMgr.h"
#include "fake/GraphScript.h"
#include "ui/widgets/LHeightColorWgt.h"
#include "ui/widgets/LHeightEditDlg.h"
#include "ui/widgets/LHeightEditWgt.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Entries = QVector<std::array<double, 2>>;

// Checks how a list of height and percentage entries turns into colours: in the static functions
// that compute them, in the calls handed to the scene, and in the dialog, bar and legend that edit
// or show them. The entries sit in the static list s_zHeights, the model top and the call record
// in fakegraph, so tests share both and the fixture prepares them before a test runs. Painted
// pixels are compared with the colour functions that the first tests pin to numbers. The dialog
// blocks its caller, so its steps are queued on a zero timer beforehand.
class LHeight : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakegraph::reset();
        // Set after the reset, so that the reset cannot replace the 10 mm on which the sums in the
        // tests rest.
        fakegraph::state().modelTopZ = 10.0f;
        VarLHeightMgr::s_zHeights.clear();
    }
    // The list is static and would otherwise carry this test's entries into whatever runs next in
    // the process.
    void TearDown() override { VarLHeightMgr::s_zHeights.clear(); }
};

// Compares just the start of a recorded call, so "setModelCurrentHeightColor 5.0" also accepts
// further digits or arguments. Order and number of calls play no part.
bool called(const std::string& prefix)
{
    // Held in a local so that begin and end belong to the same container.
    const auto calls = fakegraph::calls();
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

// Test access to the dialog's fields.
struct DlgProbe : LHeightEditDlg {
    using LHeightEditDlg::LHeightEditDlg;
    using LHeightEditDlg::m_entryCombo;
    using LHeightEditDlg::m_heightSpin;
    using LHeightEditDlg::m_okBtn;
    using LHeightEditDlg::m_percentSpin;
    using LHeightEditDlg::m_removeBtn;
};

// Runs doEdit, doing the given steps once the dialog is open, then pressing
// OK (or Cancel).
bool edit(DlgProbe& dlg, Entries& entries, float z, std::function<void()> steps, bool ok = true)
{
    // The timer fires inside the event loop that doEdit runs. The lambda refers to steps and ok in
    // this frame, which works because doEdit returns only after accept or reject. Both are called
    // directly, so the state of the buttons does not matter for closing.
    QTimer::singleShot(0, &dlg, [&] {
        steps();
        if (ok)
            dlg.accept();
        else
            dlg.reject();
    });
    return dlg.doEdit(entries, z);
}

} // namespace

// The index is a tenth of the percentage: 0 stands for 0 % and 10 for 100 %, hence eleven colours.
TEST_F(LHeight, PaletteIsTheElevenColoursOfTheTable)
{
    const int rgb[11][3] = {{180, 0, 0},    {140, 20, 0},   {205, 44, 0},  {251, 85, 4},
                            {246, 151, 24}, {220, 203, 39}, {179, 236, 80}, {104, 248, 146},
                            {66, 227, 190}, {35, 196, 225}, {14, 117, 254}};
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(VarLHeightMgr::getLayerHeightColor(i), QColor(rgb[i][0], rgb[i][1], rgb[i][2], 255)) << i;
}

// The percentage runs linearly between entries, with 100 % at the bottom and at the top of the
// model. With 50 % at 5 mm of 10, a height of 2.5 mm is halfway from 100 to 50, so 75 %.
TEST_F(LHeight, PercentageAndStopsFollowTheEntries)
{
    EXPECT_EQ(LHeightEditWgt::getPercent(3.0, 10.0), 100.0);
    EXPECT_EQ(LHeightEditWgt::getZColor(3.0, 10.0), VarLHeightMgr::getLayerHeightColor(10));
    EXPECT_TRUE(LHeightEditWgt::getStops(10.0).empty());

    VarLHeightMgr::s_zHeights = {{5.0, 50.0}};
    const double z[] = {0.0, 2.5, 5.0, 7.5, 10.0};
    const double expected[] = {100.0, 75.0, 50.0, 75.0, 100.0};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(LHeightEditWgt::getPercent(z[i], 10.0), expected[i]) << z[i];
    EXPECT_EQ(LHeightEditWgt::getZColor(5.0, 10.0), VarLHeightMgr::getLayerHeightColor(5));
    // 75 %: halfway between colours 7 and 8, rounded.
    EXPECT_EQ(LHeightEditWgt::getZColor(2.5, 10.0), QColor(85, 238, 168));
    // A stop holds the percentage as a fraction and the height as a share of the top: the entry at
    // 5 mm with 50 % becomes 0.5 at 0.5, between the two ends at 1.0.
    const auto stops = LHeightEditWgt::getStops(10.0);
    ASSERT_EQ(stops.size(), 3u);
    const float want[3][2] = {{1.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(stops[i].ratio, want[i][0]);
        EXPECT_FLOAT_EQ(stops[i].height, want[i][1]);
    }

    // Above the top + 0.005: ignored.
    VarLHeightMgr::s_zHeights = {{12.0, 30.0}};
    EXPECT_EQ(LHeightEditWgt::getPercent(5.0, 10.0), 100.0);
    EXPECT_EQ(LHeightEditWgt::getPercent(11.0, 10.0), 100.0);
    // The two ends remain as stops although the one entry is dropped.
    const auto above = LHeightEditWgt::getStops(10.0);
    ASSERT_EQ(above.size(), 2u);
    EXPECT_FLOAT_EQ(above[0].ratio, 1.0f);
    EXPECT_FLOAT_EQ(above[1].ratio, 1.0f);

    // Entries closer than 0.001 mm: the lower one's percentage.
    VarLHeightMgr::s_zHeights = {{5.0, 40.0}, {5.0005, 60.0}};
    EXPECT_DOUBLE_EQ(LHeightEditWgt::getPercent(5.0002, 10.0), 40.0);
    // The percentages are swapped here and the result is 60, not 100: the smaller percentage wins,
    // not the entry that lies lower.
    VarLHeightMgr::s_zHeights = {{5.0, 100.0}, {5.0005, 60.0}};
    EXPECT_DOUBLE_EQ(LHeightEditWgt::getPercent(5.0002, 10.0), 60.0);

    // No model height: no stops (no division by it).
    VarLHeightMgr::s_zHeights = {{5.0, 50.0}};
    EXPECT_TRUE(LHeightEditWgt::getStops(0.0).empty());
    // A corrupt entry stays inside the palette.
    VarLHeightMgr::s_zHeights = {{5.0, -20.0}};
    EXPECT_EQ(LHeightEditWgt::getZColor(5.0, 10.0), VarLHeightMgr::getLayerHeightColor(0));
    // Both entries hold 250 %, so the value between them is too large as well and must end at the
    // last colour.
    VarLHeightMgr::s_zHeights = {{0.0, 250.0}, {5.0, 250.0}};
    EXPECT_EQ(LHeightEditWgt::getZColor(2.0, 10.0), VarLHeightMgr::getLayerHeightColor(10));
}

TEST_F(LHeight, ResetModelPreviewHandsTheStopsToTheScene)
{
    VarLHeightMgr::s_zHeights = {{5.0, 50.0}};
    LHeightEditWgt::resetModelPreview(true);
    EXPECT_TRUE(called("setModelGradualColorFlag 1"));
    EXPECT_EQ(fakegraph::state().lastGradualLayers.size(), 3u);
    // With a top of 0 the scene must receive an empty list; the three stops of the call before may
    // not stay behind.
    fakegraph::state().modelTopZ = 0.0f;
    LHeightEditWgt::resetModelPreview(true);
    EXPECT_TRUE(fakegraph::state().lastGradualLayers.empty());
    // Starts a new call record, as the check below that no layer colours were sent would otherwise
    // meet the calls made above.
    fakegraph::reset();
    LHeightEditWgt::resetModelPreview(false);
    EXPECT_TRUE(called("setModelGradualColorFlag 0"));
    EXPECT_FALSE(called("setModelGraudalLayerColors"));
}

TEST_F(LHeight, DialogKeepsTheEntriesSortedAndTellsWhetherTheyChanged)
{
    DlgProbe dlg(nullptr);
    Entries entries;
    const bool changed = edit(dlg, entries, -1.0f, [&] {
        // Added out of order on purpose. The last one added, 5 mm, ends up selected at index 1.
        for (double z : {10.0, 2.0, 5.0}) {
            dlg.m_heightSpin->setValue(z);
            dlg.onAddZHeight();
        }
        EXPECT_EQ(dlg.m_entryCombo->count(), 3);
        EXPECT_EQ(dlg.m_entryCombo->itemText(0), "2.00mm,50%");
        EXPECT_EQ(dlg.m_entryCombo->itemText(1), "5.00mm,50%");
        EXPECT_EQ(dlg.m_entryCombo->itemText(2), "10.00mm,50%");
        EXPECT_EQ(dlg.m_entryCombo->currentIndex(), 1);
        // Within 0.005 mm: only the percentage changes.
        dlg.m_heightSpin->setValue(5.003);
        dlg.m_percentSpin->setValue(60);
        dlg.onAddZHeight();
        EXPECT_EQ(dlg.m_entryCombo->count(), 3);
        EXPECT_EQ(dlg.m_entryCombo->itemText(1), "5.00mm,60%");
    });
    EXPECT_TRUE(changed);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0][0], 2.0);
    EXPECT_EQ(entries[1][1], 60.0);

    // OK without change, and Cancel after a change: false, the list kept.
    const Entries before = entries;
    EXPECT_FALSE(edit(dlg, entries, -1.0f, [] {}));
    EXPECT_FALSE(edit(dlg, entries, -1.0f, [&] { dlg.onRemoveZHeight(); }, false));
    EXPECT_EQ(entries, before);

    // Removing everything disables "-"; the caller gets the empty list.
    EXPECT_TRUE(edit(dlg, entries, -1.0f, [&] {
        EXPECT_TRUE(dlg.m_removeBtn->isEnabled());
        // Ends only if a removal leaves another entry selected while some remain; with no
        // selection onRemoveZHeight does nothing and the loop would not stop.
        while (dlg.m_entryCombo->count() > 0)
            dlg.onRemoveZHeight();
        EXPECT_FALSE(dlg.m_removeBtn->isEnabled());
        dlg.onRemoveZHeight();  // nothing selected: nothing happens
    }));
    EXPECT_TRUE(entries.isEmpty());
}

// The preset 3.456 shows as 3.46. From there 3 mm is 0.46 away and 4 mm is 0.54 away, so index 1
// is selected.
TEST_F(LHeight, DialogPresetRoundsAndSelectsTheNearestEntry)
{
    DlgProbe dlg(nullptr);
    Entries entries = {{1.0, 50.0}, {3.0, 40.0}, {4.0, 30.0}};
    edit(dlg, entries, 3.456f, [&] {
        EXPECT_DOUBLE_EQ(dlg.m_heightSpin->value(), 3.46);
        EXPECT_EQ(dlg.m_entryCombo->currentIndex(), 1);
    }, false);
}

TEST_F(LHeight, DialogHeightFollowsTheModelsTop)
{
    DlgProbe dlg(nullptr);
    // The limit is 300 after construction although the fixture's top is 10. It takes the model's
    // top in onModelSizeChanged, and then only with a model in the scene.
    EXPECT_EQ(dlg.m_heightSpin->maximum(), 300.0);
    fakegraph::state().models = 0;
    dlg.onModelSizeChanged();
    EXPECT_EQ(dlg.m_heightSpin->maximum(), 300.0);
    fakegraph::state().models = 1;
    fakegraph::state().modelTopZ = 12.5f;
    dlg.onModelSizeChanged();
    EXPECT_EQ(dlg.m_heightSpin->maximum(), 12.5);
}

TEST_F(LHeight, BarPaintsTheColoursAndMarksTheHeight)
{
    VarLHeightMgr::s_zHeights = {{5.0, 50.0}};
    LHeightEditWgt bar(nullptr);
    // 100 rows for 10 mm make 0.1 mm a row, counted from the bottom: row r lies at (100 - r) / 10
    // mm, so row 25 is at 7.5 mm.
    bar.resize(20, 100);
    const QImage img = bar.grab().toImage();
    // Row 99 is at 0.1 mm (about 100 %), row 50 at 5 mm (50 %, a white band
    // in the middle, colour at the edges).
    EXPECT_EQ(img.pixelColor(0, 99), LHeightEditWgt::getZColor(0.1, 10.0));
    EXPECT_EQ(img.pixelColor(0, 50), VarLHeightMgr::getLayerHeightColor(5));
    EXPECT_EQ(img.pixelColor(10, 50), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(0, 25), LHeightEditWgt::getZColor(7.5, 10.0));

    // Qt drops a move without a pressed button unless the widget tracks the mouse, so this also
    // depends on tracking being on in the bar.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 50), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    EXPECT_TRUE(called("setModelCurrentHeightColor 5.0"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    EXPECT_TRUE(called("setModelCurrentHeightColor none"));

    // No model height: one colour, no entry bands.
    fakegraph::state().modelTopZ = 0.0f;
    const QImage flat = bar.grab().toImage();
    EXPECT_EQ(flat.pixelColor(10, 50), VarLHeightMgr::getLayerHeightColor(10));
    EXPECT_EQ(flat.pixelColor(0, 0), VarLHeightMgr::getLayerHeightColor(10));
}

TEST_F(LHeight, ContextMenuOnlyForModelsOfATenthMillimetre)
{
    LHeightEditWgt bar(nullptr);
    bar.resize(20, 100);
    bar.show();
    bool opened = false;
    bool looked = false;
    const auto tryMenu = [&] {
        opened = looked = false;
        // If a menu opens and blocks sendEvent, this runs in the menu's own loop, and closing the
        // popup lets sendEvent return. If none opens, it runs during the wait below. The wait also
        // keeps the timer from firing after the flags it refers to are gone.
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = true;
                popup->close();
            }
            looked = true;
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 50));
        QApplication::sendEvent(&bar, &event);
        // The look for a menu ran after the event was handled.
        EXPECT_TRUE(lumitest::waitFor([&] { return looked; }));
    };
    fakegraph::state().modelTopZ = 0.05f;
    tryMenu();
    EXPECT_FALSE(opened);
    fakegraph::state().modelTopZ = 10.0f;
    tryMenu();
    EXPECT_TRUE(opened);
}

// Bands are 200 / 10 = 20 rows high and colour 1 is at the top; colour 0 has no band. Row (k - 1)
// * 20 + 2 lies just inside band k: row 2 for the first, 182 for the tenth.
TEST_F(LHeight, LegendHasTenBands)
{
    LHeightColorWgt legend(nullptr);
    legend.resize(40, 200);
    const QImage img = legend.grab().toImage();
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(img.pixelColor(39, (k - 1) * 20 + 2), VarLHeightMgr::getLayerHeightColor(k)) << k;
}
