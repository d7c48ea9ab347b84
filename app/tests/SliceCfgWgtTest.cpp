// The slice settings form on Qt's offscreen platform: form values against
// the engine keys (through the slice settings record), materials and user profiles, stored overrides, the name
// counters, the fall-backs of loading stored settings and the combos' room
// for their items in every language.
#include "back/facade/UiStateMgr.h"
#include "back/printing/SliceProfileFromPref.h"
#include "base/ConfigMgr.h"
#include "base/CustomSlnMgrDLP.h"
#include "base/DataMgr.h"
#include "base/PathMgr.h"
#include "base/TextMgr.h"
#include "base/Utils.h"
#include "ui/slice/SliceCfgWgtDLP.h"
#include "ui/widgets/ScaledIndicatorStyle.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cmath>

namespace {

const int kMachine = DMachineTarsel; // light intensity adjustable, materials 1001 ... and custom

// Replaces the message boxes and the name dialog; exposes the fields.
class TestSliceCfgWgt : public SliceCfgWgtDLP {
public:
    // Texts passed to warn() and ask(), in order of arrival. They pile up over a test, so a test
    // that compares the whole list clears it first.
    QStringList warnings;
    QStringList questions;
    // Scripted replies: `answer` is what ask() returns, while `nextName` and `nameAccepted` are
    // what askName() gives back. Set them before calling the slot that asks.
    bool answer = true;
    QString nextName;
    bool nameAccepted = true;

    QComboBox* material() { return m_materialCmb; }
    QComboBox* heights() { return m_heightCmb; }
    QDoubleSpinBox* customHeight() { return m_customHeightSpin; }
    QCheckBox* preview() { return m_previewChk; }
    QCheckBox* print() { return m_printChk; }
    QPushButton* removeBtn() { return m_removeBtn; }
    QPushButton* defaultBtn() { return m_defaultBtn; }
    QDoubleSpinBox* baseTime() { return m_baseTimeSpin; }
    QDoubleSpinBox* attachTime() { return m_attachTimeSpin; }
    QDoubleSpinBox* gradual() { return m_gradualSpin; }
    QDoubleSpinBox* light() { return m_lightSpin; }
    QLabel* lightLabel() { return m_lightLbl; }
    QComboBox* raftMode() { return m_raftModeCmb; }
    QComboBox* raftShape() { return m_raftShapeCmb; }
    QDoubleSpinBox* raftThick() { return m_raftThickSpin; }
    QDoubleSpinBox* raftMargin() { return m_raftMarginSpin; }
    QDoubleSpinBox* compensation() { return m_compensationSpin; }
    QDoubleSpinBox* density() { return m_densitySpin; }
    QDoubleSpinBox* shell() { return m_shellSpin; }
    QDoubleSpinBox* fillThick() { return m_fillThickSpin; }
    QComboBox* hollow() { return m_hollowCmb; }

    void selectMaterial(int id, const QString& name)
    {
        // Items carry the material's id and its name as their data, and both have to match. The
        // name is needed because user profiles share the id -1. A failed assertion leaves this
        // helper but not the calling test, which goes on with the old selection.
        const int index = m_materialCmb->findData(QVariantList{id, name});
        ASSERT_GE(index, 0) << name.toStdString();
        m_materialCmb->setCurrentIndex(index);
    }
    void selectCustom() { selectMaterial(kCustomMaterialId, DataMgr::materialDLP(kCustomMaterialId).name); }

protected:
    void warn(const QString& text) override { warnings << text; }
    bool ask(const QString& text) override
    {
        questions << text;
        return answer;
    }
    bool askName(QString& name) override
    {
        // The name is filled in even when the dialog counts as cancelled, so the caller has to go
        // by the return value.
        name = nextName;
        return nameAccepted;
    }
};

// The first built-in material of the test machine with two layer heights.
const DatDLPSln& twoHeightMaterial()
{
    for (const DatDLPSln& s : DataMgr::machine(kMachine).solution.dlp)
        if (s.presets.size() >= 2)
            return s;
    // Throwing fails the test that asked with a clear reason, where a null or empty result would
    // give misleading comparisons later.
    throw std::runtime_error("no material with two presets");
}

class SliceCfgWgtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ConfigMgr and the profile folder outlive a test, so the machine, its stored slice
        // settings and its user profiles are reset before the form reads them. Overrides of
        // built-in presets are not reset here; a test that saves one has to put it back.
        ConfigMgr* c = ConfigMgr::inst();
        c->machineId = kMachine;
        c->sliceDLP[kMachine] = CfgSliceDLP();
        // The names are copied first, because removing a profile changes the map they come from.
        const QStringList names = CustomSlnMgrDLP::slnMap(DMachineId(kMachine)).keys();
        for (const QString& name : names)
            CustomSlnMgrDLP::removeSln(DMachineId(kMachine), name);
        // The links go in before loading, since loadConfig() depends on the printer connection
        // when it sets the print box.
        wgt.setLinks(links);
        bool changed = false;
        wgt.loadConfig(changed);
    }

    // A user profile of the test machine holding one preset.
    static void addProfile(const QString& name, float baseTime = 7.0f)
    {
        DatDLPSln sln;
        // -1 is the id user profiles are listed under, the same one resetMaterialCmb() is given to
        // select them.
        sln.material = -1;
        // Starts from the first preset of the custom material so that the other values are valid,
        // then sets a base time the checks can recognise. The form is not told about the new
        // profile; a test calls resetMaterialCmb() to have it listed.
        sln.presets = DataMgr::solutionDLP(kMachine, kCustomMaterialId).mid(0, 1);
        sln.presets[0].baseTime = baseTime;
        ASSERT_TRUE(CustomSlnMgrDLP::saveNewSln(DMachineId(kMachine), name, sln));
    }

    // The engine's request of the form's settings, the scene's largest
    // support tip 1.25 mm.
    engine::SliceProfile request()
    {
        // Takes the same path as slicing does from the form's side: the fields go into a settings
        // record, and the record, the machine and the material name become the engine's profile.
        SlicePrefDLP pref;
        wgt.getPref(pref);
        return sliceProfileFromPref(pref, DataMgr::machine(kMachine), SliceEngineSetup{}, wgt.materialName(), 1.25f);
    }

    // By default there is no printer and connecting fails. The third callback collects the layer
    // heights that saveConfig() passes on. The form is declared last and so destroyed first, which
    // keeps the list it writes to alive as long as the form.
    SliceCfgWgtDLP::Links links{[] { return false; }, [] { return false; }, [this](float h) { sliceHeights << h; }};
    QVector<float> sliceHeights;
    TestSliceCfgWgt wgt;
};

TEST_F(SliceCfgWgtTest, FormValuesGiveTheEngineKeys)
{
    struct Case {
        double height, shell, fill, compensation;
        int raftMode, raftShape;
        int32_t solid;
        bool infill, dimension, raft, bevel;
        double thick, margin;
    };
    // The raft mode and shape reset thickness and margin; shell layers are
    // rounded up in single precision.
    const Case cases[] = {
        {0.05, 1.0, 100, 0.0, 0, 0, 20, false, false, true, false, 0.2, 5},
        {0.03, 1.0, 95, 0.2, 1, 1, 34, true, true, true, true, 0.5, 2},
        {0.05, 2.0, 95, -0.2, 2, 1, 40, true, true, false, false, 0.5, 2},
    };
    // The layer height can be typed freely only with the custom material, so this comes before the
    // loop sets heights.
    wgt.selectCustom();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.height);
        wgt.customHeight()->setValue(k.height);
        wgt.shell()->setValue(k.shell);
        wgt.density()->setValue(k.fill);
        wgt.compensation()->setValue(k.compensation);
        // From the other end first, so that every case changes both combos.
        wgt.raftMode()->setCurrentIndex(k.raftMode == 1 ? 0 : 1);
        wgt.raftShape()->setCurrentIndex(1 - k.raftShape);
        wgt.raftMode()->setCurrentIndex(k.raftMode);
        wgt.raftShape()->setCurrentIndex(k.raftShape);
        // The form works in percent and the engine in ratios, so 150 is expected as 1.5 below.
        wgt.light()->setValue(150);
        wgt.gradual()->setValue(6);

        const engine::SliceProfile profile = request();
        const qvslicer::slicer_config_t& c = profile.config;
        EXPECT_EQ(c.precision, 0.02f);
        EXPECT_EQ(c.layerHeight, static_cast<float>(k.height));
        EXPECT_EQ(c.printMode, qvslicer::PRINT_MODE_DLP_BASE);
        EXPECT_EQ(c.dlpBaseParam.attachLayerCnt, 4);
        EXPECT_EQ(c.supportSpace.tipTopHeight, 1.25f);
        EXPECT_EQ(c.dlpBaseParam.gradualTimeLayerCnt, 6);
        EXPECT_FLOAT_EQ(c.dlpBaseParam.lightIntensityRatio, 1.5f);
        EXPECT_EQ(c.infill.topSolidCnt, k.solid);
        EXPECT_EQ(c.infill.bottomSolidCnt, k.solid);
        EXPECT_EQ(c.infill.enable, k.infill);
        EXPECT_FLOAT_EQ(c.infill.density, static_cast<float>(k.fill / 100));
        EXPECT_EQ(c.dimension.enable, k.dimension);
        EXPECT_EQ(c.dimension.outerOfs, static_cast<float>(k.compensation));
        // One compensation value drives both offsets: an outline that moves out by 0.2 has its
        // inner walls moved by -0.2.
        EXPECT_EQ(c.dimension.innerOfs, -static_cast<float>(k.compensation));
        EXPECT_EQ(c.raft.enable, k.raft);
        EXPECT_EQ(c.raft.bevelEdge, k.bevel);
        EXPECT_EQ(c.raft.squareOutline, k.raftShape == 0);
        EXPECT_FLOAT_EQ(c.raft.thickness, static_cast<float>(k.thick));
        EXPECT_FLOAT_EQ(c.raft.margin, static_cast<float>(k.margin));
    }
}

TEST_F(SliceCfgWgtTest, PresetRoundTripsThroughTheForm)
{
    // Values unlike one another, so that two fields swapped on the way in or out would show.
    // Members not set here keep their defaults and have to survive the trip as well.
    SlicePrefDLP pref;
    pref.baseTime = 3.5f;
    pref.lightIntensity = 1.2f;
    pref.raftMode = SvgRaftMode::Bevel;
    pref.raftSquared = false;
    pref.raftThickness = 0.8f;
    pref.raftMargin = 3.5f;
    pref.xAdjust = 100.5f;
    pref.xyCompensation = -0.05f;
    pref.fillDensity = 0.35f;
    pref.hollowTouchPlat = 1.0f;
    pref.raftName = false;
    pref.supportSpace = 0.15f;
    wgt.loadPref(pref);
    SlicePrefDLP back;
    wgt.getPref(back);
    // loadPref() leaves the layer height alone, so the expected record takes over the height the
    // form already shows.
    pref.layerHeight = static_cast<float>(wgt.layerHeight());
    EXPECT_EQ(back, pref) << back.toString().toStdString() << " / " << pref.toString().toStdString();

    // Values outside a field's range are clamped; the layer height is kept.
    const double height = wgt.layerHeight();
    // 5.0 stands for 500 percent, and the field ends at 200, so 2.0 comes back.
    pref.lightIntensity = 5.0f;
    pref.layerHeight = 0.3f;
    wgt.loadPref(pref);
    wgt.getPref(back);
    EXPECT_EQ(back.lightIntensity, 2.0f);
    EXPECT_EQ(wgt.layerHeight(), height);
}

TEST_F(SliceCfgWgtTest, CustomMaterialSwapsTheHeightListForTheSpinBox)
{
    // Stored before the switch, because selecting the custom material is what brings this height
    // into the spin box.
    ConfigMgr::inst()->sliceDLP[kMachine].customHeight = 0.035;
    wgt.selectCustom();
    EXPECT_FALSE(wgt.customHeight()->isHidden());
    EXPECT_TRUE(wgt.customHeight()->isEnabled());
    EXPECT_TRUE(wgt.heights()->isHidden());
    EXPECT_DOUBLE_EQ(wgt.layerHeight(), 0.035);

    const DatDLPSln& two = twoHeightMaterial();
    wgt.selectMaterial(two.material, DataMgr::materialDLP(two.material).name);
    EXPECT_TRUE(wgt.customHeight()->isHidden());
    EXPECT_FALSE(wgt.heights()->isHidden());
    ASSERT_EQ(wgt.heights()->count(), two.presets.size());
    // Six significant digits hide the tail of a float widened to double, so 0.05f reads as 0.05mm
    // and not 0.0500000007mm.
    EXPECT_EQ(wgt.heights()->itemText(0), QString::number(double(two.presets[0].layerHeight), 'g', 6) + "mm");
    EXPECT_EQ(wgt.layerHeight(), double(two.presets[wgt.heights()->currentIndex()].layerHeight));
}

TEST_F(SliceCfgWgtTest, UserProfilesComeFirstAndAllowRemoveNotDefaults)
{
    addProfile("Mine");
    // Rebuilds the list with the new profile and selects it. The star in the item text marks a
    // user profile and is not part of its name.
    wgt.resetMaterialCmb(-1, "Mine");
    EXPECT_EQ(wgt.material()->itemText(0), "Mine *");
    EXPECT_EQ(wgt.material()->currentIndex(), 0);
    EXPECT_TRUE(wgt.removeBtn()->isEnabled());
    EXPECT_FALSE(wgt.defaultBtn()->isEnabled());
    EXPECT_EQ(wgt.baseTime()->value(), 7.0);

    wgt.material()->setCurrentIndex(1);
    EXPECT_FALSE(wgt.removeBtn()->isEnabled());
    EXPECT_TRUE(wgt.defaultBtn()->isEnabled());
    // The machine's built-in materials and the one user profile.
    EXPECT_EQ(wgt.material()->count(), DataMgr::machine(kMachine).solution.dlp.size() + 1);

    // Remove asks, deletes the file and falls back to the stored material.
    wgt.material()->setCurrentIndex(0);
    const QString file = CustomSlnMgrDLP::getSlnFileName(DMachineId(kMachine), "Mine");
    ASSERT_TRUE(QFileInfo::exists(file));
    // Refused first, to show that nothing is deleted without a yes. That question stays in the
    // list, which is why two are counted afterwards.
    wgt.answer = false;
    wgt.onRemoveMat();
    EXPECT_TRUE(CustomSlnMgrDLP::slnMap(DMachineId(kMachine)).contains("Mine"));
    wgt.answer = true;
    // Made after the refused attempt, so the one signal counted belongs to the removal that went
    // through.
    QSignalSpy resize(&wgt, &SliceCfgWgtDLP::setNeedResize);
    wgt.onRemoveMat();
    ASSERT_EQ(wgt.questions.size(), 2);
    EXPECT_EQ(wgt.questions[1], TextMgr::text(TxtAreSureRemoveMaterial).arg("Mine"));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(CustomSlnMgrDLP::slnMap(DMachineId(kMachine)).contains("Mine"));
    EXPECT_EQ(wgt.material()->currentIndex(), 0);
    // Index 0 is still selected, but it is now a built-in material, since the profile that stood
    // there is gone.
    EXPECT_NE(wgt.material()->itemText(0), "Mine *");
    EXPECT_EQ(resize.count(), 1);
}

TEST_F(SliceCfgWgtTest, SavedOverrideIsShownUntilDefaultsAreRestored)
{
    const DatDLPSln& two = twoHeightMaterial();
    const QString name = DataMgr::materialDLP(two.material).name;
    wgt.selectMaterial(two.material, name);
    // The second height is used so that a save or load falling back to index 0 would be noticed.
    wgt.heights()->setCurrentIndex(1);
    wgt.baseTime()->setValue(42.0);
    wgt.preview()->setChecked(true);
    wgt.saveConfig();

    const CfgSliceDLP& stored = ConfigMgr::inst()->sliceDLP[kMachine];
    EXPECT_EQ(stored.material, two.material);
    EXPECT_EQ(stored.materialName, name);
    EXPECT_EQ(stored.solution, 1);
    EXPECT_TRUE(stored.previewAfterSlice);
    // Saving also makes the selected preset's height the custom one, so a later switch to the
    // custom material starts from it.
    EXPECT_DOUBLE_EQ(stored.customHeight, double(two.presets[1].layerHeight));
    ASSERT_EQ(sliceHeights.size(), 1);
    EXPECT_EQ(sliceHeights[0], two.presets[1].layerHeight);
    // ConfigMgr holds the presets with the user's overrides and DataMgr the built-in defaults. The
    // saved base time has to appear in the first and leave the second as it was.
    EXPECT_EQ(ConfigMgr::solutionDLP(kMachine, two.material, 1).baseTime, 42.0f);

    // An override belongs to one material and one height. The other height still shows its
    // default, and coming back shows 42 again, also after a detour over the last material in the
    // list.
    wgt.heights()->setCurrentIndex(0);
    EXPECT_FLOAT_EQ(float(wgt.baseTime()->value()), two.presets[0].baseTime);
    wgt.heights()->setCurrentIndex(1);
    EXPECT_EQ(wgt.baseTime()->value(), 42.0);
    wgt.material()->setCurrentIndex(wgt.material()->count() - 1);
    wgt.selectMaterial(two.material, name);
    EXPECT_EQ(wgt.baseTime()->value(), 42.0);

    // Restoring takes the values from DataMgr, so the field shows the built-in base time although
    // the override was saved.
    wgt.onLoadDefault();
    EXPECT_FLOAT_EQ(float(wgt.baseTime()->value()), DataMgr::solutionDLP(kMachine, two.material)[1].baseTime);

    // The next opening selects what was stored.
    TestSliceCfgWgt again;
    bool changed = true;
    again.loadConfig(changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(again.material()->currentData().toList().value(0).toInt(), two.material);
    EXPECT_EQ(again.heights()->currentIndex(), 1);
    EXPECT_TRUE(again.preview()->isChecked());
    // SetUp() does not undo preset overrides, so the default is copied back and written out here;
    // otherwise later tests would find 42 as this material's base time.
    ConfigMgr::solutionDLP(kMachine, two.material, 1) = DataMgr::solutionDLP(kMachine, two.material)[1];
    ConfigMgr::syncSolutionDLP(kMachine, two.material, 1);
}

TEST_F(SliceCfgWgtTest, SaveAsNewRefusesEmptyAndDuplicateNames)
{
    addProfile("Taken");
    // The profile was saved behind the form's back; rebuilding the list makes its name known
    // before the duplicate check.
    wgt.resetMaterialCmb(0, QString());
    const QString builtIn = DataMgr::materialDLP(twoHeightMaterial().material).name;
    struct Case {
        QString name;
        TextId warning;
    };
    // Names are trimmed before they are judged: three spaces count as empty, and a space before or
    // after a taken name does not make it new. Built-in materials and user profiles are both
    // checked.
    const Case refused[] = {{"   ", TxtInvalidMaterialNameEntered},
                            {"", TxtInvalidMaterialNameEntered},
                            {" " + builtIn, TxtMaterialNameAlreadyExists},
                            {"Taken ", TxtMaterialNameAlreadyExists}};
    for (const Case& k : refused) {
        wgt.warnings.clear();
        wgt.nextName = k.name;
        wgt.onSaveAsNewMat();
        EXPECT_EQ(wgt.warnings, QStringList{TextMgr::text(k.warning)}) << k.name.toStdString();
    }
    EXPECT_EQ(CustomSlnMgrDLP::slnMap(DMachineId(kMachine)).keys(), QStringList{"Taken"});

    wgt.warnings.clear();
    // Cancelling the dialog neither saves nor warns, even though a usable name was filled in.
    wgt.nameAccepted = false;
    wgt.nextName = "Cancelled";
    wgt.onSaveAsNewMat();
    EXPECT_FALSE(CustomSlnMgrDLP::slnMap(DMachineId(kMachine)).contains("Cancelled"));
    EXPECT_TRUE(wgt.warnings.isEmpty());
}

// A profile whose file cannot be written says which file and why (a name too
// long stops root as well as any user).
TEST_F(SliceCfgWgtTest, SaveAsNewThatCannotBeWrittenSaysWhy)
{
    // Usual Linux file systems limit a file name to 255 bytes, so 300 letters fail whatever the
    // rights of the user.
    const QString tooLong(300, 'r');
    wgt.warnings.clear();
    wgt.nextName = tooLong;
    wgt.onSaveAsNewMat();
    const QString path = CustomSlnMgrDLP::getSlnFileName(DMachineId(kMachine), tooLong);
    EXPECT_EQ(wgt.warnings, QStringList{TextMgr::text(TxtSaveFileFailed) + " " + QDir::toNativeSeparators(path)
                                        + ": File name too long"});
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(SliceCfgWgtTest, SaveAsNewStoresAndSelectsTheTrimmedName)
{
    const DatDLPSln& two = twoHeightMaterial();
    wgt.selectMaterial(two.material, DataMgr::materialDLP(two.material).name);
    wgt.heights()->setCurrentIndex(1);
    // Changed in the form but not saved as an override, so the new profile has to pick it up from
    // the field.
    wgt.baseTime()->setValue(9.0);

    QSignalSpy resize(&wgt, &SliceCfgWgtDLP::setNeedResize);
    wgt.nextName = "  R<&>esin  ";
    wgt.onSaveAsNewMat();
    EXPECT_TRUE(wgt.warnings.isEmpty());
    EXPECT_EQ(resize.count(), 1);
    EXPECT_EQ(wgt.material()->currentText(), "R<&>esin *");
    EXPECT_TRUE(wgt.removeBtn()->isEnabled());
    EXPECT_EQ(wgt.heights()->currentIndex(), 1);
    const QVector<SlicePrefDLP>& presets = CustomSlnMgrDLP::sln(DMachineId(kMachine), "R<&>esin");
    ASSERT_EQ(presets.size(), two.presets.size());
    // The new profile gets a copy of each preset of the material. The one for the selected height
    // takes the form's values; the other comes from ConfigMgr and so keeps saved overrides.
    EXPECT_EQ(presets[1].baseTime, 9.0f);
    EXPECT_EQ(presets[0].baseTime, ConfigMgr::solutionDLP(kMachine, two.material, 0).baseTime);

    // The engine's copy of the name has its markup characters escaped, while the form and the
    // profile keep it as typed.
    EXPECT_EQ(request().materialName, "R&lt;&amp;&gt;esin");

    // A name with a separator stays a file inside the profile folder.
    wgt.nextName = "a/b";
    wgt.onSaveAsNewMat();
    EXPECT_EQ(wgt.material()->currentText(), "a/b *");
    const QFileInfo file(CustomSlnMgrDLP::getSlnFileName(DMachineId(kMachine), "a/b"));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.absoluteDir(), QDir(PathMgr::inst()->sliceProfileDir()));
}

TEST_F(SliceCfgWgtTest, NameCountersFollowNumberedNames)
{
    addProfile("N");
    addProfile("N-1");
    addProfile("N-3");
    addProfile("Z-7"); // a base without a counter is ignored
    wgt.resetMaterialCmb(-1, "N");
    const QMap<QString, int>& counters = wgt.nameCounters();
    // The counter is the next free number, one above the highest in use: with N-1 and N-3 present
    // it is 4, and the gap at 2 is not filled.
    EXPECT_EQ(counters.value("N"), 4);
    EXPECT_FALSE(counters.contains("Z"));
    EXPECT_FALSE(counters.contains("Z-7"));
    // A listed name without numbered copies starts at 1.
    EXPECT_EQ(counters.value(DataMgr::materialDLP(twoHeightMaterial().material).name), 1);
}

TEST_F(SliceCfgWgtTest, LoadConfigFallsBackToFirstEntries)
{
    CfgSliceDLP& stored = ConfigMgr::inst()->sliceDLP[kMachine];
    // None of these can be found: no profile is called that, and 7 lies beyond the machine's
    // preset lists, so the first material and its first height are expected.
    stored.material = -1;
    stored.materialName = "gone";
    stored.solution = 7;
    stored.printAfterSlice = true;
    stored.previewAfterSlice = true;
    TestSliceCfgWgt fresh;
    fresh.setLinks(links);
    bool changed = false;
    fresh.loadConfig(changed);
    EXPECT_TRUE(changed); // print after slicing was stored, no printer
    EXPECT_FALSE(fresh.print()->isChecked());
    EXPECT_TRUE(fresh.preview()->isChecked());
    EXPECT_EQ(fresh.material()->currentIndex(), 0);
    EXPECT_EQ(fresh.heights()->currentIndex(), 0);

    // With a printer it is shown ticked and nothing differs.
    SliceCfgWgtDLP::Links connected = links;
    connected.isConnected = [] { return true; };
    fresh.setLinks(connected);
    // The stored settings still ask for printing, since the first load dropped the tick in the
    // form alone.
    fresh.loadConfig(changed);
    EXPECT_FALSE(changed);
    EXPECT_TRUE(fresh.print()->isChecked());
}

TEST_F(SliceCfgWgtTest, PrintWhenDoneNeedsAConnection)
{
    QSignalSpy changes(&wgt, &SliceCfgWgtDLP::configChanged);
    // Ticking the box without a printer tries to connect. The attempt fails, so the tick is taken
    // back and no change is reported.
    wgt.print()->setChecked(true);
    EXPECT_FALSE(wgt.print()->isChecked());
    EXPECT_EQ(changes.count(), 0);

    int connects = 0;
    SliceCfgWgtDLP::Links connected = links;
    // Counts the attempts and succeeds. isConnected still says no, so the box has to go by the
    // result of this call.
    connected.doConnect = [&connects] { return ++connects > 0; };
    wgt.setLinks(connected);
    wgt.print()->setChecked(true);
    EXPECT_TRUE(wgt.print()->isChecked());
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(changes.count(), 1);
    // Both start with the opposite of what is expected, so a value left unwritten would be
    // noticed.
    bool preview = true, print = false;
    wgt.getAction(preview, print);
    EXPECT_FALSE(preview);
    EXPECT_TRUE(print);
}

TEST_F(SliceCfgWgtTest, LightIntensityRowFollowsTheMachine)
{
    EXPECT_FALSE(wgt.light()->isHidden());
    EXPECT_FALSE(wgt.lightLabel()->isHidden());
    // The form reads the machine from ConfigMgr, so the id has to be changed before the form is
    // told.
    ConfigMgr::inst()->machineId = DMachineQuend89;
    wgt.onMachineIdChanged();
    EXPECT_TRUE(wgt.light()->isHidden());
    EXPECT_TRUE(wgt.lightLabel()->isHidden());
    bool changed = false;
    // The machine change updates the row; the material list is checked after this reload. SetUp()
    // removes user profiles of the test machine alone, so the count below relies on this other
    // machine having none.
    wgt.reLoadConfig(changed);
    EXPECT_EQ(wgt.material()->count(), DataMgr::machine(DMachineQuend89).solution.dlp.size());
    ConfigMgr::inst()->machineId = kMachine;
}

TEST_F(SliceCfgWgtTest, FontSizeOfThePreferencesReachesTheForm)
{
    UiStateMgr* ui = UiStateMgr::inst();
    const FontSize before = ui->fontSize();
    // The widths scale with the font size, from 300 for small to 600 for large, and the maximum is
    // twice the minimum.
    struct { FontSize size; int minWidth, maxWidth; } cases[] = {
        {FontSizeLarge, 600, 1200}, {FontSizeMedium, 450, 900}, {FontSizeSmall, 300, 600}};
    for (const auto& c : cases) {
        ui->setFontSize(c.size, nullptr);
        EXPECT_EQ(wgt.minimumWidth(), c.minWidth) << c.size;
        EXPECT_EQ(wgt.maximumWidth(), c.maxWidth) << c.size;
    }
    // The font size belongs to the shared UI state, so it is put back for the tests that follow.
    ui->setFontSize(before, nullptr);
}

// The exported slicing profile, written and read back through the form.
class SliceCfgExchangeTest : public SliceCfgWgtTest {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes a file by hand to try contents an export would not produce. The file is closed when
    // the function returns, so an import sees it complete. EXPECT is used because ASSERT cannot
    // leave a function that returns a value.
    QString writeIni(const QString& name, const QString& text) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return path(name);
    }
    QStringList profiles() const { return CustomSlnMgrDLP::slnMap(DMachineId(kMachine)).keys(); }

    // Holds the exchanged files and is deleted with its contents when the test ends.
    QTemporaryDir dir;
};

TEST_F(SliceCfgExchangeTest, ExportThenImportAddsTheProfileWithTheSameValues)
{
    const DatDLPSln& two = twoHeightMaterial();
    wgt.selectMaterial(two.material, DataMgr::materialDLP(two.material).name);
    // Several fields are moved from their presets, so that an import which dropped one of them
    // would differ from the exported record.
    wgt.baseTime()->setValue(12.5);
    wgt.raftMode()->setCurrentIndex(1);
    wgt.raftShape()->setCurrentIndex(1);
    wgt.raftThick()->setValue(0.75);
    wgt.hollow()->setCurrentIndex(0);
    wgt.fillThick()->setValue(2.5);
    wgt.preview()->setChecked(true);
    SlicePrefDLP exported;
    wgt.getPref(exported);

    const QString file = path("my.resin.cfg");
    ASSERT_TRUE(wgt.exportConfig(file));
    {
        QSettings s(file, QSettings::IniFormat);
        EXPECT_EQ(s.value("MachineID").toInt(), kMachine);
        EXPECT_EQ(s.value("MaterialType").toString(), "my"); // up to the first dot
        EXPECT_EQ(s.value("LayerHeight").toString(), Utils::toString(float(wgt.layerHeight()), 3));
        // The key is spelled this way in the file; changing it on one side alone would lose the
        // value for files already written.
        EXPECT_EQ(s.value("InfillThicknss").toDouble(), 2.5);
        EXPECT_EQ(s.value("RaftMode").toInt(), 1);
        EXPECT_EQ(s.value("HollowBase").toInt(), 0);
    }

    // The form is moved away from the exported values first, so what it shows later must come from
    // the file.
    wgt.preview()->setChecked(false);
    wgt.baseTime()->setValue(1.0);
    ASSERT_TRUE(wgt.importConfig(file));
    EXPECT_EQ(wgt.material()->currentText(), "my *");
    EXPECT_TRUE(wgt.preview()->isChecked());
    EXPECT_TRUE(wgt.removeBtn()->isEnabled());
    // The file describes one layer height, so the new profile has one preset whatever the source
    // material had.
    EXPECT_EQ(wgt.heights()->count(), 1);
    const QVector<SlicePrefDLP>& stored = CustomSlnMgrDLP::sln(DMachineId(kMachine), "my");
    ASSERT_EQ(stored.size(), 1);
    // Compares the whole record, so the numbers have to survive being written as text and read
    // back.
    EXPECT_EQ(stored[0], exported) << stored[0].toString().toStdString() << " / " << exported.toString().toStdString();

    // The check box was set quietly, but still reports the user's changes.
    QSignalSpy preview(wgt.preview(), &QCheckBox::stateChanged);
    wgt.preview()->setChecked(false);
    EXPECT_EQ(preview.count(), 1);
}

TEST_F(SliceCfgExchangeTest, ImportedNamesAreNumberedAndNeverOverwrite)
{
    const QString builtIn = DataMgr::materialDLP(twoHeightMaterial().material).name;
    const QString file = writeIni("n.cfg", QString("[General]\nMachineID=%1\nMaterialType=%2\nBaseTime=4\n")
                                              .arg(kMachine).arg(builtIn));
    // The file names a built-in material, so the import has to number its profile: -1 the first
    // time, -2 the second.
    ASSERT_TRUE(wgt.importConfig(file));
    ASSERT_TRUE(wgt.importConfig(file));
    EXPECT_EQ(profiles(), (QStringList{builtIn + "-1", builtIn + "-2"}));
    EXPECT_EQ(wgt.material()->currentText(), builtIn + "-2 *");

    // A user profile listed before the material can hold the next number.
    wgt.resetMaterialCmb(-1, builtIn + "-1");
    ASSERT_TRUE(CustomSlnMgrDLP::removeSln(DMachineId(kMachine), builtIn + "-2"));
    wgt.resetMaterialCmb(-1, builtIn + "-1");
    ASSERT_TRUE(wgt.importConfig(file));
    EXPECT_EQ(profiles(), (QStringList{builtIn + "-1", builtIn + "-2"}));
    EXPECT_EQ(CustomSlnMgrDLP::sln(DMachineId(kMachine), builtIn + "-1")[0].baseTime, 4.0f);
}

TEST_F(SliceCfgExchangeTest, ForeignOrBrokenFilesChangeNothing)
{
    wgt.preview()->setChecked(false);
    const double base = wgt.baseTime()->value();
    const int entries = wgt.material()->count();
    // Refused for a different reason in turn: another machine, no machine, a machine id that is
    // not a number, a file too large, and no file. The large one names the right machine and holds
    // about 80000 bytes of comment lines, so its size is what rules it out.
    const QString files[] = {
        writeIni("other.cfg", QString("[General]\nMachineID=%1\nPreviewFlag=true\nBaseTime=9\n").arg(DMachineQuend89)),
        writeIni("none.cfg", "[General]\nPreviewFlag=true\nBaseTime=9\n"),
        writeIni("text.cfg", "MachineID=x4\nPreviewFlag=true\n"),
        writeIni("huge.cfg", QString("[General]\nMachineID=%1\nPreviewFlag=true\n").arg(kMachine) +
                                 QString("; padding\n").repeated(8000)),
        path("missing.cfg"),
    };
    for (const QString& file : files) {
        EXPECT_FALSE(wgt.importConfig(file)) << file.toStdString();
        // The written files ask for the preview, so an unticked box shows that nothing was applied
        // before the refusal.
        EXPECT_FALSE(wgt.preview()->isChecked());
        EXPECT_EQ(wgt.baseTime()->value(), base);
        EXPECT_EQ(wgt.material()->count(), entries);
    }
    EXPECT_TRUE(profiles().isEmpty());
}

TEST_F(SliceCfgExchangeTest, ImportedValuesAreClampedAndBadOnesSkipped)
{
    // Numbers out of range are pulled to the field's limit: 500 becomes 200 and a height of -3
    // becomes the smallest, 0.01. Text in a number field and a shape index beyond the combo are
    // skipped. Neither stops the import.
    const QString file = writeIni("wild.cfg", QString("[General]\nMachineID=%1\nMaterialType=wild\n"
                                                      "LightIntensity=500\nLayerHeight=-3\nBaseTime=nan\n"
                                                      "AttachTime=abc\nRaftShape=7\nFillDensity=95\n")
                                                  .arg(kMachine));
    // Remembered before the import, because a skipped entry leaves the form's own value in place.
    const double attach = wgt.attachTime()->value();
    const int shape = wgt.raftShape()->currentIndex();
    ASSERT_TRUE(wgt.importConfig(file));
    EXPECT_EQ(wgt.light()->value(), 200.0);
    EXPECT_EQ(wgt.attachTime()->value(), attach);
    EXPECT_EQ(wgt.raftShape()->currentIndex(), shape);
    // The height passes through a single precision preset, so the expected value is 0.01f widened
    // and not the double 0.01.
    EXPECT_DOUBLE_EQ(wgt.layerHeight(), double(0.01f));
    const SlicePrefDLP& stored = CustomSlnMgrDLP::sln(DMachineId(kMachine), "wild")[0];
    EXPECT_EQ(stored.lightIntensity, 2.0f);
    EXPECT_EQ(stored.fillDensity, 0.95f);
    EXPECT_EQ(stored.raftMode, SvgRaftMode::Base); // no raft mode in the file
    EXPECT_TRUE(std::isfinite(stored.baseTime));
}

} // namespace

namespace {

// The room a combo gives the text of its current item: the edit field less
// the pixel the style keeps free at each side.
int textRoom(QComboBox* combo)
{
    // Filled in by hand because QComboBox keeps its own initStyleOption() protected.
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    opt.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width()
           - 2;
}

} // namespace

// Each combo of the form is wide enough for its longest item in every
// language at the largest font, also after switching languages while shown.
TEST_F(SliceCfgWgtTest, CombosHoldTheirLongestItemInEveryLanguage)
{
    // The widths depend on the style. It is installed once for the application, which takes
    // ownership, and left alone if an earlier test has done so.
    if (!dynamic_cast<ScaledIndicatorStyle*>(QApplication::style()))
        QApplication::setStyle(new ScaledIndicatorStyle);
    ConfigMgr* cfg = ConfigMgr::inst();
    const QString before = cfg->language;
    const int beforeSize = cfg->fontSize;
    // Built at the largest font, as the program builds it when started so.
    cfg->fontSize = FontSizeLarge;
    TestSliceCfgWgt form;
    // Put back right after the constructor, so an assertion that ends the test early cannot leave
    // the large font behind.
    cfg->fontSize = beforeSize;
    form.setLinks(links);
    bool changed = false;
    form.loadConfig(changed);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, lumitest::kWaitMs));
    // Guards the measurement: at a smaller font the items would fit and the test would pass
    // without proving anything.
    ASSERT_EQ(form.findChild<QComboBox*>()->font().pixelSize(), 24);
    QPushButton* more = nullptr;
    // Looks for the form's checkable button, which has to be down for the tab pages measured below
    // to show.
    for (QPushButton* b : form.findChildren<QPushButton*>())
        if (b->isCheckable())
            more = b;
    ASSERT_NE(more, nullptr);
    more->setChecked(true);
    QTabWidget* tabs = form.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    // Collected over languages and tabs and reported together, so one run lists each combo that is
    // too narrow.
    QStringList faults;
    for (const DatLanguage& language : DataMgr::inst()->languages) {
        cfg->language = language.code;
        TextMgr::retranslate();
        // Changing the texts posts events that lay the form out again; measuring before they have
        // run would give the widths of the previous language.
        ASSERT_TRUE(lumitest::waitForPosted());
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            // As the slicing dialog fits it: its own fit, then its size
            // hint (a window alone would stop at two thirds of the screen).
            form.adjustSize();
            form.resize(form.sizeHint());
            auto tooNarrow = [&] {
                QStringList out;
                for (QComboBox* combo : form.findChildren<QComboBox*>()) {
                    // Combos on the other tabs, and the height list when the spin box replaces it,
                    // have no settled width. Those on a tab are measured when the loop reaches
                    // their page.
                    if (!combo->isVisible())
                        continue;
                    for (int i = 0; i < combo->count(); ++i) {
                        // Measured with the combo's own font, item by item, since the longest text
                        // differs between languages.
                        const int need = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
                        if (need > textRoom(combo))
                            out << QStringLiteral("%1 tab %2: \"%3\" needs %4 px, has %5")
                                       .arg(language.code).arg(page).arg(combo->itemText(i)).arg(need)
                                       .arg(textRoom(combo));
                    }
                }
                return out;
            };
            // Judged once the layouts the page switch and the fit posted
            // have run.
            EXPECT_TRUE(lumitest::waitForPosted()) << language.code.toStdString() << " tab " << page;
            faults << tooNarrow();
        }
    }
    // The language is shared by the whole program; it is restored and the texts are reloaded
    // before the result is judged.
    cfg->language = before;
    TextMgr::retranslate();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}
