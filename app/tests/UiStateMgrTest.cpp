// The UI state: setters, their scene follow-ups and signals, the support
// preparation on entering support editing, fonts, machine and slice height.
#include "TaskTestJob.h"
#include "fake/GraphScript.h"
#include "fake/GraphScriptNotes.h"

#include "SingletonTestAccess.h"

#include "base/ConfigMgr.h"
#include "base/CustomSupSlnMgr.h"
#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "base/PathMgr.h"
#include "back/facade/SupportSlnMgr.h"
#include "back/facade/UiStateMgr.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using tasktest::Recorder;
using tasktest::ScriptJob;

namespace {

// Compares the whole log entry, arguments included: "enableFacetHighlight 1" does not match
// "enableFacetHighlight 0".
bool has(const std::vector<std::string>& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// UiStateMgr and the fake scene's call log outlive each test, so SetUp brings both back to a known
// state.
class UiStateMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tasktest::initTaskThread();
        ui = UiStateMgr::inst();
        // Every case starts from the construction values.
        ui->setUiMode(UiModeModel, nullptr);
        ui->setModelEditMode(ModelEditView, nullptr);
        ui->setModelRotateMode(ModelRotateFree, nullptr);
        ui->setSupportEditMode(SupportEditAdd, nullptr);
        // A job left from an earlier case may still be writing to the call log, so the log is
        // cleared only after it has ended.
        TaskMgr::inst()->waitTask(10000);
        fakegraph::reset();
    }
    UiStateMgr* ui = nullptr;
    // Stands for the object that asks for a change; the signals must hand back this same pointer.
    QObject source;
};

} // namespace

TEST_F(UiStateMgrTest, UiModeSwitchesRenderModeAndSignalsOnChangeOnly)
{
    QSignalSpy spy(ui, &UiStateMgr::uiModeChanged);
    // SetUp already chose this mode, so nothing may reach the scene and no signal may be sent.
    ui->setUiMode(UiModeModel, &source);
    EXPECT_TRUE(fakegraph::calls().empty());
    EXPECT_EQ(spy.count(), 0);

    // UI mode -> render mode, 2 after 1 switching render mode 1 again.
    const struct { int mode; int render; } table[] = {{1, 1}, {2, 1}, {4, 3}, {5, 4}, {0, 0}};
    // The order of the rows matters: each starts from the mode the one before left, so each is a
    // real change. UiModeSupport has its own test below, as entering it starts a job.
    for (const auto& row : table) {
        fakegraph::reset();
        spy.clear();
        const int last = ui->uiMode();
        ui->setUiMode(static_cast<UiMode>(row.mode), &source);
        const auto calls = fakegraph::calls();
        ASSERT_FALSE(calls.empty()) << row.mode;
        // Only the first call is fixed; a mode may make further scene calls after it.
        EXPECT_EQ(calls.front(), "setRenderMode " + std::to_string(row.render)) << row.mode;
        ASSERT_EQ(spy.count(), 1);
        // The signal carries the new mode, the previous one and the source, in that order.
        EXPECT_EQ(spy[0][0].toInt(), row.mode);
        EXPECT_EQ(spy[0][1].toInt(), last);
        EXPECT_EQ(spy[0][2].value<QObject*>(), &source);
    }

    // Above 5: stored and signalled, no render mode.
    fakegraph::reset();
    ui->setUiMode(static_cast<UiMode>(6), &source);
    EXPECT_EQ(ui->uiMode(), 6);
    // rfind with position 0 can match only at the start of the string, so this tests that no entry
    // begins with setRenderMode.
    for (const std::string& c : fakegraph::calls())
        EXPECT_EQ(c.rfind("setRenderMode", 0), std::string::npos) << c;
}

TEST_F(UiStateMgrTest, EnteringSupportEditingStartsThePreparation)
{
    // Created before the switch, so that it is in place when the job starts.
    Recorder rec;
    ui->setUiMode(UiModeSupport, &source);
    // The preparation runs as a job, so the log is read only after it has stopped.
    EXPECT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
    const auto calls = fakegraph::calls();
    EXPECT_EQ(calls.front(), "setRenderMode 2");
    EXPECT_TRUE(has(calls, "prepareSupport"));
    // The solution in force reached the job.
    const SupportPref& pref = SupportSlnMgr::currentSupportSln();
    // The settings hold the spacing as a double and the job receives a float, hence the cast and
    // the tolerant comparison.
    EXPECT_FLOAT_EQ(fakegraph::state().lastSupportParam.space, static_cast<float>(pref.space));

    // With another job running the mode changes all the same, without a preparation.
    ui->setUiMode(UiModeModel, nullptr);
    WaitEvent release(false);
    ScriptJob blocker;
    // The job holds the task thread until release is set; the time limit keeps a failed test from
    // blocking for ever.
    blocker.script = [&](ScriptJob&) { release.waitTrue(10000); };
    ASSERT_TRUE(TaskMgr::inst()->doTask(&blocker));
    fakegraph::reset();
    ui->setUiMode(UiModeSupport, &source);
    EXPECT_EQ(ui->uiMode(), UiModeSupport);
    release.set(true);
    // Waits before looking at the log, so that a preparation started by mistake would have had
    // time to appear. It also ends the job before the locals it refers to are destroyed.
    TaskMgr::inst()->waitTask(10000);
    EXPECT_FALSE(has(fakegraph::calls(), "prepareSupport"));
}

TEST_F(UiStateMgrTest, FacetHighlightAndDraggingModes)
{
    // Rotate with the lay-flat mode: the facet highlight only in UI mode 0.
    ui->setModelEditMode(ModelEditRotate, nullptr);
    ui->setModelRotateMode(ModelRotateLayFace, nullptr);
    // Leaves UI mode 0 first; setting the mode already in force would do nothing, and the
    // highlight call would not come.
    ui->setUiMode(UiModeSlicePreview, nullptr);
    fakegraph::reset();
    ui->setUiMode(UiModeModel, nullptr);
    EXPECT_TRUE(has(fakegraph::calls(), "enableFacetHighlight 1"));
    fakegraph::reset();
    ui->setUiMode(UiModeHole, nullptr);
    EXPECT_TRUE(has(fakegraph::calls(), "enableFacetHighlight 0"));
    ui->setUiMode(UiModeModel, nullptr);

    // Dragging modes: edit mode -> drag, by rotate mode.
    const struct { int rotate; int from; int to; int drag; } table[] = {
        {0, 5, 1, 2}, {1, 5, 1, 0}, {0, 1, 0, 1}, {0, 0, 2, 3}, {0, 2, 3, 0}, {0, 3, 5, 0},
    };
    for (const auto& row : table) {
        ui->setModelRotateMode(static_cast<ModelRotateMode>(row.rotate), nullptr);
        // The starting mode is set before the log is cleared, so only the calls of the tested step
        // remain.
        ui->setModelEditMode(static_cast<ModelEditMode>(row.from), nullptr);
        fakegraph::reset();
        ui->setModelEditMode(static_cast<ModelEditMode>(row.to), &source);
        const std::vector<std::string> want = {
            "setDraggingMode " + std::to_string(row.drag),
            std::string("enableFacetHighlight ") + (row.to == 1 && row.rotate == 1 ? "1" : "0"),
            "showPickedFacet 0",
        };
        // Compares the whole list, so an extra call or another order fails as well.
        EXPECT_EQ(fakegraph::calls(), want) << row.from << "->" << row.to;
    }

    // The rotate mode changes the drag only while rotating.
    ui->setModelRotateMode(ModelRotateFree, nullptr);
    ui->setModelEditMode(ModelEditRotate, nullptr);
    fakegraph::reset();
    QSignalSpy spy(ui, &UiStateMgr::modelRotateModeChanged);
    ui->setModelRotateMode(ModelRotateLayFace, &source);
    EXPECT_EQ(fakegraph::calls(),
              (std::vector<std::string>{"setDraggingMode 0", "enableFacetHighlight 1", "showPickedFacet 0"}));
    ASSERT_EQ(spy.count(), 1);
    // The source is argument 1 here, not 2 as in uiModeChanged, as this signal carries no previous
    // mode.
    EXPECT_EQ(spy[0][1].value<QObject*>(), &source);
}

TEST_F(UiStateMgrTest, LeavingSupportEditModes)
{
    // Entering support mode starts the preparation job; it has to end before the loop, or its
    // calls would mix with the expected ones.
    ui->setUiMode(UiModeSupport, nullptr);
    TaskMgr::inst()->waitTask(10000);
    // The facade's clearPickedSupports and clearSupportPickState both clear
    // the scene's picked supports; only the first announces it, which the
    // log notes after the scene's call.
    const QMetaObject::Connection announced = QObject::connect(
        GraphMgr::inst(), &GraphMgr::pickedSupportChanged, [] { fakegraph::note("pickedSupportChanged"); });
    // The rows form a chain: each starts where the one before ended, beginning with the mode set
    // in SetUp. In the last row the first clear comes without a signal and only the second is
    // announced.
    const struct { int from; int to; std::vector<std::string> want; } table[] = {
        {0, 3, {"resetPreviewedSupport", "clearVisualSlice", "setHighlightType 1", "clearPickedSupports",
                "pickedSupportChanged"}},
        {3, 1, {"setHighlightType 3"}},
        {1, 2, {"clearPickedSupports", "setHighlightType 3"}},
        {2, 0, {"clearPickedSupports", "setHighlightType 0", "clearPickedSupports", "pickedSupportChanged"}},
    };
    for (const auto& row : table) {
        // A broken chain would make every later row compare the wrong step, so the test stops
        // here.
        ASSERT_EQ(ui->supportEditMode(), row.from);
        fakegraph::reset();
        ui->setSupportEditMode(static_cast<SupportEditMode>(row.to), &source);
        EXPECT_EQ(fakegraph::calls(), row.want) << row.from << "->" << row.to;
    }
    // GraphMgr outlives the test; while connected, the lambda would go on adding notes to the logs
    // of later cases.
    QObject::disconnect(announced);
    // Leaving hole mode 0 drops the previewed hole; leaving 1 does nothing.
    fakegraph::reset();
    // The first call leaves mode 0 and resets the preview. The second goes back to it and must add
    // nothing, so the log holds one entry.
    ui->setMakeHoleMode(MakeHoleRemove, nullptr);
    ui->setMakeHoleMode(MakeHoleAdd, nullptr);
    EXPECT_EQ(fakegraph::calls(), std::vector<std::string>{"resetPreviewedHole"});
}

TEST_F(UiStateMgrTest, FontTablesAndSliceHeight)
{
    // initFontSize fills five sizes, from smallest to largest, so the caller's array needs room
    // for five.
    int pixels[5];
    // A size outside the known ones, here 7, gets the same pixels as size 2.
    const struct { int size; int first; int last; } table[] = {{0, 12, 20}, {1, 18, 30}, {2, 24, 40}, {7, 24, 40}};
    for (const auto& row : table) {
        UiStateMgr::initFontSize(static_cast<FontSize>(row.size), pixels);
        EXPECT_EQ(pixels[0], row.first);
        EXPECT_EQ(pixels[4], row.last);
    }
    ui->setFontSize(FontSizeSmall, nullptr);
    std::vector<int> signalled;
    QMetaObject::Connection c = QObject::connect(ui, &UiStateMgr::fontSizeChanged,
                                                 [&](int size, const int* px, QObject* src) {
                                                     EXPECT_EQ(src, &source);
                                                     signalled.push_back(size);
                                                     // The signal passes a bare pointer to five ints, so
                                                     // the values are copied while the slot runs.
                                                     signalled.insert(signalled.end(), px, px + 5);
                                                 });
    ui->setFontSize(FontSizeMedium, &source);
    ui->setFontSize(FontSizeMedium, &source);
    QObject::disconnect(c);
    // One signal adds six numbers, the size and its five pixel values. A second one for the
    // repeated size would make twelve.
    EXPECT_EQ(signalled, (std::vector<int>{1, 18, 21, 24, 27, 30}));
    const int want[5] = {18, 21, 24, 27, 30};
    EXPECT_TRUE(std::equal(want, want + 5, ui->fontPixels()));
    ui->setFontSize(FontSizeSmall, nullptr);

    QSignalSpy heights(ui, &UiStateMgr::sliceHeightChanged);
    ui->setSliceHeight(ui->sliceHeight());
    EXPECT_EQ(heights.count(), 0);
    const float height = ui->sliceHeight() + 0.0125f;
    ui->setSliceHeight(height);
    ui->setSliceHeight(height);
    EXPECT_EQ(heights.count(), 1);
    ui->setSliceHeight(NAN);
    // NaN is unequal to itself, so the repeated value counts as a change too: one signal from
    // before plus two gives 3.
    ui->setSliceHeight(NAN);
    EXPECT_EQ(heights.count(), 3);
    // Puts an ordinary height back, as the object is shared with later tests.
    ui->setSliceHeight(height);
}

TEST_F(UiStateMgrTest, MachineSwitchWritesTheSettings)
{
    const DMachineId before = ui->machineId();
    QSignalSpy spy(ui, &UiStateMgr::machineIdChanged);
    try {
        // No machine has this id. The checks below show that the exception comes before the stored
        // id, the scene or any listener is touched.
        ui->setMachineId(static_cast<DMachineId>(999), &source);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "invalid machine id");
    }
    EXPECT_EQ(ui->machineId(), before);
    EXPECT_TRUE(fakegraph::calls().empty());
    EXPECT_EQ(spy.count(), 0);

    // Picks a machine other than the current one, so that the call is a change whatever the
    // settings began with.
    const DMachineId other = before == DMachinePlax60 ? DMachineQuend89 : DMachinePlax60;
    const DatMachine& record = DataMgr::machine(other);
    ui->setMachineId(other, &source);
    const auto calls = fakegraph::calls();
    ASSERT_EQ(calls.size(), 2u);
    // The log holds the frame size in whole numbers, so the record's values are cut to int in the
    // same way.
    EXPECT_EQ(calls[0], "setFrameSize " + std::to_string(int(record.sizeX)) + " " + std::to_string(int(record.sizeY))
                            + " " + std::to_string(int(record.sizeZ)));
    EXPECT_EQ(calls[1], "setPlatHoles " + std::to_string(record.platHoles.size()));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), other);
    // The same address, not just equal contents: the machine is DataMgr's own record and not a
    // copy.
    EXPECT_EQ(ui->machine(), &record);
    EXPECT_EQ(ConfigMgr::inst()->machineId, other);
    QSettings file(PathMgr::inst()->configDir() + "/config", QSettings::IniFormat);
    EXPECT_EQ(file.value("history/machineId").toInt(), other);
    // The switch also changed the settings, so going back restores the machine that the other
    // tests start from.
    ui->setMachineId(before, nullptr);
}

TEST_F(UiStateMgrTest, MachineWithoutSlicingEntryStartsAtHeightZero)
{
    ConfigMgr* cfg = ConfigMgr::inst();
    cfg->sliceDLP[cfg->machineId].customHeight = 0.05;
    // The slice height is read from the settings when the object is built, so it has to be
    // rebuilt. The fixture's ui pointer is invalid from here on; the test calls inst() instead,
    // and the next SetUp fetches the pointer anew.
    SingletonTestAccess<UiStateMgr>::destroy();
    EXPECT_FLOAT_EQ(UiStateMgr::inst()->sliceHeight(), 0.05f);

    cfg->sliceDLP.remove(cfg->machineId);
    SingletonTestAccess<UiStateMgr>::destroy();
    EXPECT_EQ(UiStateMgr::inst()->sliceHeight(), 0.0f);
    // Building the object also puts the missing entry back into the settings.
    EXPECT_TRUE(cfg->sliceDLP.contains(cfg->machineId));
}

TEST(SupportSlnMgr, SolutionInForce)
{
    // This test does not use the fixture, so it has to start the task thread itself.
    tasktest::initTaskThread();
    ConfigMgr* cfg = ConfigMgr::inst();
    const DMachineId machine = UiStateMgr::inst()->machineId();

    // No entry: one with id 0 and an empty name, and solution 0 as the settings hold it.
    cfg->supportDLP.remove(machine);
    SupportPref& builtIn = SupportSlnMgr::currentSupportSln();
    ASSERT_TRUE(cfg->supportDLP.contains(machine));
    EXPECT_EQ(cfg->supportDLP[machine].slnId, 0);
    EXPECT_TRUE(cfg->supportDLP[machine].slnName.isEmpty());
    // The addresses are equal: the function returns a reference into the settings, so a write
    // through it would change the stored solution.
    EXPECT_EQ(&builtIn, &ConfigMgr::solutionSupport(machine, 0));

    // A user profile.
    SupportPref mine;
    mine.space = 7.25;
    ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(machine, "Mine", mine));
    // Id -1 means that the profile is found by its name and not by number.
    cfg->supportDLP[machine] = CfgSupportDLP{-1, "Mine"};
    EXPECT_DOUBLE_EQ(SupportSlnMgr::currentSupportSln().space, 7.25);

    // A profile that is gone.
    cfg->supportDLP[machine] = CfgSupportDLP{-1, "Gone"};
    try {
        SupportSlnMgr::currentSupportSln();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "invalid profile name");
    }
    // Entering support editing then prepares nothing, but the mode changes.
    UiStateMgr* ui = UiStateMgr::inst();
    // Leaves support mode first, so that entering it below is a real change and reaches the lookup
    // that fails.
    ui->setUiMode(UiModeModel, nullptr);
    fakegraph::reset();
    ui->setUiMode(UiModeSupport, nullptr);
    EXPECT_EQ(ui->uiMode(), UiModeSupport);
    // Gives a job started by mistake time to finish and show up in the log.
    TaskMgr::inst()->waitTask(10000);
    EXPECT_FALSE(has(fakegraph::calls(), "prepareSupport"));
    ui->setUiMode(UiModeModel, nullptr);
    // Puts a default entry in place of the missing profile's name, which would make later lookups
    // in this process throw.
    cfg->supportDLP[machine] = CfgSupportDLP{};
}
