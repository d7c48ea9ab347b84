// The support options dialog and its exchange file on the offscreen
// platform; settings and profiles in the test's own HOME.
#include "base/ConfigMgr.h"
#include "base/CustomSupSlnMgr.h"
#include "base/DataMgr.h"
#include "base/PathMgr.h"
#include "base/TextMgr.h"
#include "ui/overlay/SupportOptDlgDLP.h"

#include "AppTestEnv.h"
#include "support/SingletonTestAccess.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <functional>

namespace {

const DMachineId kMachine = DMachineTarsel;

// Scripted answers instead of modal boxes and file dialogs.
class TestSupportDlg : public SupportOptDlgDLP {
public:
    TestSupportDlg() : SupportOptDlgDLP(nullptr) {}

    // Collects the texts of warnings and questions alike, in the order they appear. Several tests
    // use takeLast() so that a later check for an empty list is meaningful.
    QStringList messages;
    bool answerYes = true;
    QString name;
    bool nameOk = true;
    QString saveFile;
    QStringList openFiles;
    int previewResets = 0;

    QComboBox* list() { return m_slnCmb; }
    QPushButton* removeBtn() { return m_removeBtn; }
    // A click on this button puts the built-in values back into the fields, whatever the member's
    // name suggests.
    QPushButton* restoreBtn() { return m_saveCfgBtn; }
    QPushButton* okBtn() { return m_okBtn; }
    QPushButton* cancelBtn() { return m_cancelBtn; }
    QDoubleSpinBox* tip() { return m_tip; }
    QDoubleSpinBox* post() { return m_post; }
    QDoubleSpinBox* bottomTip() { return m_bottomTip; }
    QDoubleSpinBox* tipBallSize() { return m_tipBallSize; }
    QDoubleSpinBox* space() { return m_space; }
    QDoubleSpinBox* contact() { return m_contact; }
    QCheckBox* tipBall() { return m_tipBall; }
    const QMap<QString, int>& numbers() const { return m_profileNumbers; }

    // Opens the dialog modally, runs `inside` in its event loop and then
    // presses OK (or Cancel).
    int open(const std::function<void()>& inside, bool ok)
    {
        // Queued before exec(), so it runs inside the dialog's own loop. `inside` is captured by
        // copy. click() does nothing on a disabled button, so the chosen button must be enabled at
        // the end of `inside` for exec() to return.
        QTimer::singleShot(0, this, [this, inside, ok] {
            inside();
            (ok ? m_okBtn : m_cancelBtn)->click();
        });
        return exec();
    }

    // Entry data is the pair {id, name}. The search uses the plain name in it, because the visible
    // text is translated for built-in entries and carries " *" for the user's. Gives -1 when no
    // entry matches.
    int entryOf(const QString& name) const
    {
        for (int i = 0; i < m_slnCmb->count(); ++i)
            if (m_slnCmb->itemData(i).toList().value(1).toString() == name)
                return i;
        return -1;
    }
    QString currentName() const { return m_slnCmb->currentData().toList().value(1).toString(); }

protected:
    // These overrides answer at once, so no modal box waits for a user while a test runs.
    void message(QMessageBox::Icon, const QString&, const QString& text) override { messages << text; }
    bool question(const QString&, const QString& text) override
    {
        messages << text;
        return answerYes;
    }
    // The name is returned even when ok is false, so the dialog has to go by ok and not by the
    // text.
    QString askName(bool& ok) override
    {
        ok = nameOk;
        return name;
    }
    QString chooseSaveFile(const QString&) override { return saveFile; }
    QStringList chooseOpenFiles(const QString&) override { return openFiles; }
};

// Every case starts as a first start of the program does: no settings file,
// no profiles of the user's and no exchange files, with the managers that
// read them made anew. Made before the dialog, which reads the managers.
struct FirstStart {
    FirstStart()
    {
        // The managers go before their files do, so the next inst() calls build them from the
        // emptied folders.
        SingletonTestAccess<ConfigMgr>::destroy();
        SingletonTestAccess<CustomSupSlnMgr>::destroy();
        const QString config = QDir(PathMgr::inst()->configDir()).filePath("config");
        QFile::remove(config);
        QFile::remove(config + ".damaged");
        const QString profiles = PathMgr::inst()->supportProfileDir();
        QDir(profiles).removeRecursively();
        // removeRecursively() deletes the folder itself too, so it is made again for the profiles
        // the tests save.
        QDir().mkpath(profiles);
        QDir(QDir(apptest::sandboxDir()).filePath("exchange")).removeRecursively();
    }
};

class SupportOptDlgTest : public ::testing::Test {
protected:
    // Members are initialised in the order of declaration, so this one has to stay above dlg.
    FirstStart m_firstStart;
    void SetUp() override
    {
        // SetUp() runs after dlg is constructed, so the machine is chosen after construction but
        // before the first open().
        ConfigMgr::inst()->machineId = kMachine;
        m_dir = QDir(apptest::sandboxDir()).filePath("exchange");
        QDir().mkpath(m_dir);
        dlg.setResetPreviewedSupport([this] { ++dlg.previewResets; });
    }

    QString file(const QString& name) const { return QDir(m_dir).filePath(name); }
    static QString builtInName(SupportSlnId id)
    {
        for (const DatSupportSln& s : DataMgr::machine(kMachine).solution.support)
            if (s.id == id)
                return s.name;
        return QString();
    }
    // Reads the settings file by key instead of asking ConfigMgr, so a test can tell a stored
    // value from one that was merely changed in the manager's fields.
    static QVariant configValue(const QString& key)
    {
        return QSettings(QDir(PathMgr::inst()->configDir()).filePath("config"), QSettings::IniFormat).value(key);
    }
    // A failed ASSERT leaves this helper but not the calling test. The file is flushed and closed
    // when f goes out of scope.
    void writeFile(const QString& path, const QByteArray& text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QString m_dir;
    TestSupportDlg dlg;
};

} // namespace

TEST_F(SupportOptDlgTest, ListOrderAndEnableRules)
{
    const QVector<DatSupportSln>& builtIn = DataMgr::machine(kMachine).solution.support;
    // An empty run ended by Cancel is enough to fill the list, which can still be examined after
    // the dialog has closed.
    dlg.open([] {}, false);
    ASSERT_EQ(dlg.list()->count(), builtIn.size());
    for (int i = 0; i < builtIn.size(); ++i) {
        EXPECT_EQ(dlg.list()->itemText(i), QCoreApplication::translate("resolution", builtIn[i].name.toLatin1()));
        EXPECT_EQ(dlg.list()->itemData(i).toList(), (QVariantList{builtIn[i].id, builtIn[i].name}));
        dlg.list()->setCurrentIndex(i);
        // Built-in entries can be restored but not removed; for the user's profiles, checked at
        // the end of this test, it is the other way round.
        EXPECT_FALSE(dlg.removeBtn()->isEnabled());
        EXPECT_TRUE(dlg.restoreBtn()->isEnabled());
    }
    // One opening gives one reset; the selection changes in the loop above add none.
    EXPECT_EQ(dlg.previewResets, 1);

    // Saved as b, then a, so that the order found below comes from sorting and not from the order
    // of saving.
    ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(kMachine, "b", SupportPref()));
    ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(kMachine, "a", SupportPref()));
    dlg.open([] {}, false);
    ASSERT_EQ(dlg.list()->count(), builtIn.size() + 2);
    EXPECT_EQ(dlg.list()->itemText(0), "a *");
    EXPECT_EQ(dlg.list()->itemText(1), "b *");
    // The user's profiles all carry id -1, so the name is what tells them apart. The " *" belongs
    // to the visible text and not to the data.
    EXPECT_EQ(dlg.list()->itemData(1).toList(), (QVariantList{-1, "b"}));
    EXPECT_EQ(dlg.currentName(), builtIn[0].name) << "the stored choice stays selected";
    dlg.list()->setCurrentIndex(0);
    EXPECT_TRUE(dlg.removeBtn()->isEnabled());
    EXPECT_FALSE(dlg.restoreBtn()->isEnabled());
}

TEST_F(SupportOptDlgTest, FieldLimitsHoldOnLoadEditAndOk)
{
    SupportPref wide;
    // Breaks two limits at once: the tip 1.5 is wider than the post 1.0, and the ball 0.3 is
    // smaller than the tip. Loading cuts the tip to 1.0 and then raises the ball to that same 1.0.
    wide.tipSize = 1.5;
    wide.postSize = 1.0;
    wide.tipBallSize = 0.3;
    // The three trunk values must come through OK unchanged.
    wide.trunkSize = 2.5;
    wide.trunkBaseSize = 4.5;
    wide.trunkBaseHeight = 1.25;
    ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(kMachine, "wide", wide));
    ConfigMgr::inst()->supportDLP[kMachine] = {-1, "wide"};

    dlg.open(
        [this] {
            EXPECT_EQ(dlg.currentName(), "wide");
            EXPECT_DOUBLE_EQ(dlg.tip()->value(), 1.0);
            EXPECT_DOUBLE_EQ(dlg.tipBallSize()->value(), 1.0) << "raised to the tip diameter";
        },
        true);
    // Nothing was edited, yet OK stores the limited tip, 1.0 in place of 1.5.
    SupportPref stored = CustomSupSlnMgr::sln(kMachine, "wide");
    EXPECT_DOUBLE_EQ(stored.tipSize, 1.0);
    EXPECT_DOUBLE_EQ(stored.trunkSize, 2.5);
    EXPECT_DOUBLE_EQ(stored.trunkBaseSize, 4.5);
    EXPECT_DOUBLE_EQ(stored.trunkBaseHeight, 1.25);
    // The profile's file was rewritten.
    int machine = 0;
    QString name;
    SupportPref reread;
    // Loads the file directly, since sln() alone would not show that the file and the manager
    // agree.
    CustomSupSlnMgr::inst()->loadSlnSetting(CustomSupSlnMgr::getSlnFileName(kMachine, "wide"), machine, name, reread);
    EXPECT_EQ(reread, stored);

    dlg.open(
        [this] {
            // The post diameter caps both tips: lowering it from 1.0 to 0.5 pulls them down to
            // 0.5, and the ball's minimum follows the tip.
            dlg.post()->setValue(0.5);
            EXPECT_DOUBLE_EQ(dlg.tip()->value(), 0.5);
            EXPECT_DOUBLE_EQ(dlg.bottomTip()->value(), 0.5);
            EXPECT_DOUBLE_EQ(dlg.tipBallSize()->minimum(), 0.5);
            // The post has to grow first; with it still at 0.5 the tip could not take 1.75. The
            // ball then lies below its new minimum and rises with the tip.
            dlg.post()->setValue(2.0);
            dlg.tip()->setValue(1.75);
            EXPECT_DOUBLE_EQ(dlg.tip()->value(), 1.75);
            EXPECT_DOUBLE_EQ(dlg.tipBallSize()->minimum(), 1.75);
            EXPECT_DOUBLE_EQ(dlg.tipBallSize()->value(), 1.75);
        },
        false);
    EXPECT_DOUBLE_EQ(CustomSupSlnMgr::sln(kMachine, "wide").tipSize, 1.0) << "Cancel stores nothing";
}

TEST_F(SupportOptDlgTest, OkStoresChoiceAndProfile)
{
    const QString three = builtInName(3);
    dlg.open(
        [this, three] {
            dlg.list()->setCurrentIndex(dlg.entryOf(three));
            dlg.space()->setValue(7.5);
        },
        true);
    // An edited built-in solution is kept as an override: ConfigMgr returns the 7.5, while DataMgr
    // still returns its own 3.5.
    EXPECT_DOUBLE_EQ(ConfigMgr::solutionSupport(kMachine, 3).space, 7.5);
    EXPECT_DOUBLE_EQ(DataMgr::solutionSupport(kMachine, 3).space, 3.5) << "the built-in record is untouched";
    EXPECT_EQ(ConfigMgr::inst()->supportDLP[kMachine].slnId, 3);
    // The key ends in the machine's number, 4. The override's key below joins machine and solution
    // id, hence 4_3.
    EXPECT_EQ(configValue("supportDLP/slnId_4").toInt(), 3);
    EXPECT_EQ(configValue("supportDLP/slnName_4").toString(), three);
    EXPECT_FALSE(configValue("solutionSupport/4_3").isNull());

    // Restore Defaults shows the built-in values; Cancel keeps the override.
    dlg.open(
        [this] {
            EXPECT_DOUBLE_EQ(dlg.space()->value(), 7.5);
            // Restoring changes the fields and stores nothing by itself, so after Cancel the next
            // opening shows 7.5 again.
            dlg.restoreBtn()->click();
            EXPECT_DOUBLE_EQ(dlg.space()->value(), 3.5);
        },
        false);
    EXPECT_DOUBLE_EQ(ConfigMgr::solutionSupport(kMachine, 3).space, 7.5);
    dlg.open([this] { EXPECT_DOUBLE_EQ(dlg.space()->value(), 7.5); }, false);

    // Removing the stored choice selects and stores the first entry at once.
    ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(kMachine, "mine", SupportPref()));
    dlg.open([this] { dlg.list()->setCurrentIndex(dlg.entryOf("mine")); }, true);
    EXPECT_EQ(ConfigMgr::inst()->supportDLP[kMachine].slnId, -1);
    dlg.answerYes = false;
    dlg.open([this] { dlg.removeBtn()->click(); }, false);
    EXPECT_TRUE(CustomSupSlnMgr::slnMap(kMachine).contains("mine")) << "No keeps the profile";
    dlg.answerYes = true;
    // The dialog is ended with Cancel, so the missing profile, its deleted file and the new stored
    // choice can only come from the removal itself.
    dlg.open([this] { dlg.removeBtn()->click(); }, false);
    EXPECT_EQ(dlg.messages.last(), TextMgr::text(TxtAreSureRemoveProfile).arg("mine"));
    EXPECT_FALSE(CustomSupSlnMgr::slnMap(kMachine).contains("mine"));
    EXPECT_FALSE(QFileInfo::exists(CustomSupSlnMgr::getSlnFileName(kMachine, "mine")));
    EXPECT_EQ(dlg.list()->currentIndex(), 0);
    EXPECT_EQ(ConfigMgr::inst()->supportDLP[kMachine].slnId, 0);
    EXPECT_EQ(configValue("supportDLP/slnId_4").toInt(), 0);
}

TEST_F(SupportOptDlgTest, SaveAsNewTrimsAndRefusesTakenNames)
{
    // Fills the list once. The handlers can then be called outside the event loop, because the
    // scripted answers need none.
    dlg.open([] {}, false);
    struct Case {
        QString name;
        TextId warning;
    };
    // The blanks trim to an empty name, which is invalid; the second name is taken by a built-in
    // solution and not by a user profile.
    const Case cases[] = {{"   ", TxtInvalidProfileNameEntered}, {builtInName(0), TxtProfileNameAlreadyExists}};
    for (const Case& c : cases) {
        dlg.name = c.name;
        dlg.onSaveAsNew();
        // takeLast() must not be called on an empty list, so a missing warning ends the test here.
        ASSERT_FALSE(dlg.messages.isEmpty());
        EXPECT_EQ(dlg.messages.takeLast(), TextMgr::text(c.warning));
    }
    dlg.name = "  fresh  ";
    dlg.space()->setValue(6.0);
    dlg.onSaveAsNew();
    EXPECT_EQ(dlg.currentName(), "fresh");
    EXPECT_DOUBLE_EQ(CustomSupSlnMgr::sln(kMachine, "fresh").space, 6.0);
    // The same padded name again: it collides because the comparison uses the trimmed "fresh".
    dlg.onSaveAsNew();
    EXPECT_EQ(dlg.messages.takeLast(), TextMgr::text(TxtProfileNameAlreadyExists));
    // The scripted name is still the taken one and would raise a warning if it were used. No
    // message therefore shows that a cancelled name box ends the save.
    dlg.nameOk = false;
    dlg.onSaveAsNew();
    EXPECT_TRUE(dlg.messages.isEmpty());
}

// A profile or an export that cannot be written says which file and why (a
// name too long stops root as well as any user).
TEST_F(SupportOptDlgTest, AFailedSaveNamesTheFileAndTheReason)
{
    // 300 characters exceed the 255-byte limit that common Linux file systems set for one file
    // name, so opening the file fails with the system's own reason text.
    const QString tooLong(300, 'p');
    const QString exported = file(tooLong + ".cfg");
    dlg.open(
        [&] {
            dlg.name = tooLong;
            dlg.onSaveAsNew();
            dlg.saveFile = exported;
            dlg.onExport();
        },
        false);
    // One message for each failed save, the profile first and the export second, as the calls were
    // made.
    ASSERT_EQ(dlg.messages.size(), 2);
    EXPECT_EQ(dlg.messages[0], TextMgr::text(TxtSaveFileFailed) + " "
                                   + QDir::toNativeSeparators(CustomSupSlnMgr::getSlnFileName(kMachine, tooLong))
                                   + ": File name too long");
    EXPECT_EQ(dlg.messages[1], TextMgr::text(TxtSaveFileFailed) + " " + QDir::toNativeSeparators(exported)
                                   + ": File name too long");
    EXPECT_FALSE(QFileInfo::exists(exported));
}

TEST_F(SupportOptDlgTest, ExportImportNumbersNames)
{
    const QString mine = file("mine.cfg");
    dlg.open(
        [&] {
            dlg.space()->setValue(9.5);
            dlg.contact()->setValue(3);
            dlg.tipBall()->setChecked(true);
            dlg.saveFile = mine;
            dlg.onExport();
        },
        false);
    {
        QSettings s(mine, QSettings::IniFormat);
        // The profile is named after the chosen file, mine.cfg, and not after the solution that
        // was shown during the export.
        EXPECT_EQ(s.value("Profile").toString(), "mine");
        EXPECT_DOUBLE_EQ(s.value("PostSpace").toDouble(), 9.5);
        EXPECT_EQ(s.value("BaseContectNumber").toInt(), 3);
        EXPECT_FALSE(s.contains("TrunkDiameter"));
        EXPECT_EQ(s.allKeys().size(), 18);
    }
    // Exporting also remembers the folder of the file.
    EXPECT_EQ(ConfigMgr::inst()->loadFileDir, m_dir);

    dlg.open(
        [&] {
            dlg.openFiles = QStringList{mine};
            // The same file three times: the first copy takes the plain name, later ones get -1
            // and -2. Each becomes a stored profile at once, without waiting for OK.
            for (const char* expected : {"mine", "mine-1", "mine-2"}) {
                dlg.onImport();
                EXPECT_EQ(dlg.messages.takeLast(), TextMgr::text(TxtProfileImportSuccess));
                EXPECT_EQ(dlg.currentName(), expected);
                EXPECT_EQ(dlg.list()->currentText(), QString(expected) + " *");
                EXPECT_TRUE(dlg.removeBtn()->isEnabled());
                EXPECT_FALSE(dlg.restoreBtn()->isEnabled());
                ASSERT_TRUE(CustomSupSlnMgr::slnMap(kMachine).contains(expected));
                EXPECT_DOUBLE_EQ(CustomSupSlnMgr::sln(kMachine, expected).space, 9.5);
                EXPECT_EQ(CustomSupSlnMgr::sln(kMachine, expected).bottomContectCount, 3);
            }
        },
        false);
    EXPECT_NE(ConfigMgr::inst()->supportDLP[kMachine].slnId, -1) << "the choice changes only at OK";
    dlg.open(
        [&] {
            // The map holds the number for the next copy: mine, mine-1 and mine-2 are used, so 3
            // follows and the import below becomes mine-3.
            EXPECT_EQ(dlg.numbers().value("mine"), 3);
            EXPECT_TRUE(dlg.importConfig(mine));
            EXPECT_EQ(dlg.currentName(), "mine-3");
        },
        true);
    EXPECT_EQ(ConfigMgr::inst()->supportDLP[kMachine].slnName, "mine-3");
}

TEST_F(SupportOptDlgTest, ImportFailuresAndOddNames)
{
    // Has no Profile entry and none of the support keys, so the import has to refuse it.
    writeFile(file("slice.cfg"), "[General]\nLayerHeight=0.05\nBaseTime=2\n");
    writeFile(file("up.cfg"), "[General]\nProfile=../x\n");
    // The tip 1.2 fits this file's own post of 1.5 but not the 1.0 of the profile on display.
    // Applying the tip while the old post still set the limit would cut it to 1.0.
    writeFile(file("post.cfg"), "[General]\nProfile=post\nTipDiameter=1.2\nPostDiameter=1.5\n");
    writeFile(file("general.cfg"), "[General]\nProfile=" + builtInName(0).toUtf8() + "\n");
    // A user profile already holds the name the number map proposes.
    ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(kMachine, builtInName(0) + "-1", SupportPref()));
    SupportPref narrow;
    narrow.postSize = 1.0;
    narrow.tipSize = 0.5;
    ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(kMachine, "narrow", narrow));
    // Makes the dialog open on "narrow", whose post of 1.0 is the limit in force when the imports
    // begin.
    ConfigMgr::inst()->supportDLP[kMachine] = {-1, "narrow"};

    dlg.open(
        [&] {
            const int count = dlg.list()->count();
            dlg.openFiles = QStringList{file("slice.cfg")};
            dlg.onImport();
            EXPECT_EQ(dlg.messages.takeLast(), TextMgr::text(TxtProfileImportFail));
            // A file that does not exist gives false as well, and neither failure may alter the
            // list or the selection.
            EXPECT_FALSE(dlg.importConfig(file("missing.cfg")));
            EXPECT_EQ(dlg.list()->count(), count);
            EXPECT_EQ(dlg.currentName(), "narrow");

            // The tip keeps 1.2 although the profile shown had post 1.0.
            EXPECT_TRUE(dlg.importConfig(file("post.cfg")));
            EXPECT_DOUBLE_EQ(CustomSupSlnMgr::sln(kMachine, "post").tipSize, 1.2);
            EXPECT_DOUBLE_EQ(CustomSupSlnMgr::sln(kMachine, "post").postSize, 1.5);

            EXPECT_TRUE(dlg.importConfig(file("up.cfg")));
            EXPECT_EQ(dlg.currentName(), "../x");
            // The profile keeps "../x" as its name, but the file name made from it must stay
            // directly inside the profile folder instead of leading to its parent.
            const QString path = CustomSupSlnMgr::getSlnFileName(kMachine, "../x");
            EXPECT_TRUE(QFileInfo::exists(path));
            EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(PathMgr::inst()->supportProfileDir()).absolutePath());

            // "General-1" is taken by a user profile: the count goes on.
            EXPECT_TRUE(dlg.importConfig(file("general.cfg")));
            EXPECT_EQ(dlg.currentName(), builtInName(0) + "-2");
        },
        false);
    EXPECT_TRUE(CustomSupSlnMgr::slnMap(kMachine).contains(builtInName(0) + "-1"));
    // Two profiles were saved up front, the "-1" one and "narrow". Three imports succeeded:
    // "post", "../x" and the "-2" one. The two failed imports left nothing behind.
    EXPECT_EQ(CustomSupSlnMgr::slnMap(kMachine).size(), 5);
}
