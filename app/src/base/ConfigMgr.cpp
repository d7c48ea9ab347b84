/*
 * Loads the settings file into the object's public members at start-up and writes them back one
 * group at a time. The constructor opens the file, sets an unreadable one aside, reads and
 * validates two groups, empties the file if its version differs, and only then reads the other
 * groups. A write takes the QSettings object from settings(), copies one group's members into it
 * and ends in flush(); a failure there makes the next write start on a fresh object. DataMgr must
 * already hold its language and machine tables, since defaults and validation look values up in
 * them.
 */
#include "base/ConfigMgr.h"
#include "binio/FileCommit.h"

#include "base/DataMgr.h"
#include "base/PathMgr.h"
#include "base/Utils.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cstdio>

// Construction, the version reset, validation, and the groups "general_" and
// "history". The groups of the work on models are in ConfigMgrGroups.cpp.

namespace {

// Compared with the file's "version" key: changing this text sends files written under the old one
// through checkResetConfig at the next start.
const char* const kVersion = "1.4.1";
// Serves only as the default of imaginaryVer and plays no part in the version check.
const char* const kProgramVersion = "2.3.0";
// Setting of the build: the address a first Wi-Fi connection offers.
const char* const kDefaultIpPort = LUMI_DEFAULT_IP_PORT;

// The settings are read before any widget exists: the default window
// rectangle assumes a typical title bar.
const int kTitleBarHeight = 22;

QString statusText(QSettings::Status status)
{
    switch (status) {
    case QSettings::AccessError: return QStringLiteral("access error");
    case QSettings::FormatError: return QStringLiteral("format error");
    case QSettings::NoError: break;
    }
    return QStringLiteral("no error");
}

void logLine(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    // Flushed at once, because stdout is usually block-buffered when it goes to a pipe or a file
    // and the line would appear late or be lost in a crash.
    std::fflush(stdout);
}

} // namespace

ConfigMgr::ConfigMgr()
{
    version = QString::fromLatin1(kVersion);
    m_path = Utils::joinPath(PathMgr::inst()->configDir(), QStringLiteral("config"));
    openSettings();
    // Tested before anything is written, since the reset below creates the file.
    newFile = !QFileInfo::exists(m_settings->fileName());
    // A missing key reads as an empty string, which differs from version, so a first start also
    // goes through the reset and gets its file written.
    versionChanged = m_settings->value(QStringLiteral("version")).toString() != version;
    // A file the settings library cannot read is reset below like one of
    // another version; its bytes are kept beside it first.
    if (!newFile && m_settings->status() != QSettings::NoError)
        keepDamagedFile();

    // These two groups are read ahead of the reset, so the members still hold them when
    // checkResetConfig empties the file and writes them back. checkValid stands in between so that
    // corrected values are what gets stored.
    initGeneral();
    initHistory();
    checkValid();
    checkResetConfig();

    // Read after the reset: once it has cleared the file, these groups find no keys and take the
    // built-in defaults. Called earlier, they would carry another version's values into the run.
    initSliceDLP();
    initSupportDLP();
    initMakeHole();
    initBracket();
    initExtractShell();
    initSolutionDLP();
    initSolutionSupport();
}

// Defined here because the header only declares QSettings, and unique_ptr needs the full type to
// delete it.
ConfigMgr::~ConfigMgr() = default;

void ConfigMgr::openSettings()
{
    // The old object goes first, so its destructor has handed over any pending changes before the
    // new one reads the same file.
    m_settings.reset();
    m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
}

void ConfigMgr::keepDamagedFile()
{
    const QString damaged = m_path + QStringLiteral(".damaged");
    const QString why = statusText(m_settings->status());
    // The status text is taken above because the object ends here; it must be gone before the
    // rename so that it cannot write to the old path afterwards.
    m_settings.reset();
    // A rename keeps the bytes exactly (also of a file we may not read) and
    // replaces an older copy.
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(damaged).constData()) == 0)
        logLine(QStringLiteral("Settings file %1 could not be read (%2); kept as %3, settings reset")
                    .arg(m_path, why, damaged));
    else
        logLine(QStringLiteral("Settings file %1 could not be read (%2) nor kept as %3; settings reset")
                    .arg(m_path, why, damaged));
    openSettings();
    // Forces the reset even if the version line itself could be read and matched. newFile stays
    // false, since a file was there.
    versionChanged = true;
}

// Pushes pending changes to disk; sync() returns nothing, so the status is the only sign of
// failure. The argument names the group in the log line and has no other effect.
bool ConfigMgr::flush(const char* what)
{
    m_settings->sync();
    const QSettings::Status status = m_settings->status();
    if (status == QSettings::NoError) {
        // The folder too, so the renamed file survives a power cut.
        binio::syncFileAndFolder(QFile::encodeName(m_path).toStdString());
        return true;
    }
    logLine(QStringLiteral("Settings file %1: writing %2 failed (%3)")
                .arg(m_path, QLatin1String(what), statusText(status)));
    // The members still hold every value; the next write of the group puts
    // them in the file.
    m_reopen = true;
    return false;
}

// Called once at the start of each write, before beginGroup, because it may replace the object; a
// reference from an earlier call is then dangling. The flag is cleared first, and flush sets it
// again if the fresh object fails too.
QSettings& ConfigMgr::settings()
{
    if (m_reopen) {
        m_reopen = false;
        openSettings();
    }
    return *m_settings;
}

// A default applies only where the key is missing. Text that does not convert gives zero instead:
// an overhangThresh of "abc" reads as 0, which checkValid then turns into 45.
void ConfigMgr::initGeneral()
{
    QSettings& s = *m_settings;
    // The prefix stays on the shared object until endGroup; without that call the next group would
    // be looked up as "general_/history".
    s.beginGroup(QStringLiteral("general_"));
    imaginaryVer = s.value(QStringLiteral("imaginaryVer"), QString::fromLatin1(kProgramVersion)).toString();
    language = s.value(QStringLiteral("language"), defaultLanguage()).toString();
    autoLayout = s.value(QStringLiteral("autoLayout"), false).toBool();
    autoCheckUpdate = s.value(QStringLiteral("autoCheckUpdate"), true).toBool();
    mergeProject = s.value(QStringLiteral("mergeProject"), false).toBool();
    showOpenGLExcept = s.value(QStringLiteral("showOpenGLExcept"), true).toBool();
    overhangThresh = s.value(QStringLiteral("overhangThresh"), 45.0f).toFloat();
    fontSize = s.value(QStringLiteral("fontSize"), defaultFontSize()).toInt();
    disabledAds = s.value(QStringLiteral("disabledAds"), QStringList()).toStringList();
    s.endGroup();
}

void ConfigMgr::initHistory()
{
    QSettings& s = *m_settings;
    s.beginGroup(QStringLiteral("history"));
    windowRect = s.value(QStringLiteral("windowRect"), defaultWindowRect()).toRect();
    fileListDlgRect = s.value(QStringLiteral("fileListDlgRect"), QRect(0, 0, 0, 0)).toRect();
    loadFileDir = s.value(QStringLiteral("loadFileDir"), PathMgr::inst()->documentsDir()).toString();
    recentFile = s.value(QStringLiteral("recentFile"), QStringList()).toStringList();
    connectMode = s.value(QStringLiteral("connectMode"), 0).toInt();
    connectUsb = s.value(QStringLiteral("connectUsb"), QStringLiteral("Solveyn 3D Printer")).toString();
    connectIpPort = s.value(QStringLiteral("connectIpPort"), QString::fromLatin1(kDefaultIpPort)).toString();
    machineId = s.value(QStringLiteral("machineId"), static_cast<int>(DMachineTarsel)).toInt();
    orthographicView = s.value(QStringLiteral("orthographicView"), false).toBool();
    showOutline = s.value(QStringLiteral("showOutline"), false).toBool();
    showSliceOutline = s.value(QStringLiteral("showSliceOutline"), true).toBool();
    showSteepOverhang = s.value(QStringLiteral("showSteepOverhang"), false).toBool();
    showSupportPointsOnly = s.value(QStringLiteral("showSupportPointsOnly"), false).toBool();
    autoLayoutSpace = s.value(QStringLiteral("autoLayoutSpace"), 2.0f).toFloat();
    autoLayoutCenterHighModel = s.value(QStringLiteral("autoLayoutCenterHighModel"), false).toBool();
    s.endGroup();
}

// Corrects the members only; the file keeps the old value until the group is next written.
void ConfigMgr::checkValid()
{
    const DataMgr* data = DataMgr::inst();
    const bool knownLanguage = std::any_of(data->languages.cbegin(), data->languages.cend(),
                                           [&](const DatLanguage& l) { return l.code == language; });
    if (!knownLanguage)
        language = defaultLanguage();
    // Written as a negated range so that NaN, which fails both comparisons, is replaced too. The
    // limits themselves are accepted: 60 stays, 60.5 becomes 45.
    if (!(overhangThresh >= 15.0f && overhangThresh <= 60.0f))
        overhangThresh = 45.0f;
    // The cast folds both bounds into one test: -1 turns into a huge unsigned number and is
    // rejected like 3, leaving 0 to 2.
    if (static_cast<unsigned>(fontSize) >= 3u)
        fontSize = defaultFontSize();
    if (static_cast<unsigned>(connectMode) >= 2u)
        connectMode = 0;
    const bool knownMachine = std::any_of(data->machines.cbegin(), data->machines.cend(),
                                          [&](const DatMachine& m) { return m.id == machineId; });
    if (!knownMachine)
        machineId = DMachineTarsel;
}

// Empties the file after a version change but carries the user's general and history values over
// from the members, apart from the three set to defaults here.
void ConfigMgr::checkResetConfig()
{
    if (!versionChanged)
        return;
    showOpenGLExcept = true;
    windowRect = defaultWindowRect();
    fileListDlgRect = QRect(0, 0, 0, 0);
    // Removes the keys of all groups, including those read later by the constructor. The version
    // must be set after this call or it would be erased with the rest.
    m_settings->clear();
    m_settings->setValue(QStringLiteral("version"), version);
    writeGeneral();
    writeHistory();
}

bool ConfigMgr::syncGeneral() { return inst()->writeGeneral(); }

bool ConfigMgr::syncHistory() { return inst()->writeHistory(); }

// The keys must match those in initGeneral letter for letter; a value stored under another
// spelling would come back as its default at the next start.
bool ConfigMgr::writeGeneral()
{
    ConfigMgr* c = this;
    QSettings& s = c->settings();
    s.beginGroup(QStringLiteral("general_"));
    s.setValue(QStringLiteral("imaginaryVer"), c->imaginaryVer);
    s.setValue(QStringLiteral("language"), c->language);
    s.setValue(QStringLiteral("autoLayout"), c->autoLayout);
    s.setValue(QStringLiteral("autoCheckUpdate"), c->autoCheckUpdate);
    s.setValue(QStringLiteral("mergeProject"), c->mergeProject);
    s.setValue(QStringLiteral("showOpenGLExcept"), c->showOpenGLExcept);
    s.setValue(QStringLiteral("overhangThresh"), c->overhangThresh);
    s.setValue(QStringLiteral("fontSize"), c->fontSize);
    s.setValue(QStringLiteral("disabledAds"), c->disabledAds);
    s.endGroup();
    return c->flush("general_");
}

// Counterpart of initHistory, with the same need for matching keys. The whole group is written
// whichever member changed.
bool ConfigMgr::writeHistory()
{
    ConfigMgr* c = this;
    QSettings& s = c->settings();
    s.beginGroup(QStringLiteral("history"));
    s.setValue(QStringLiteral("windowRect"), c->windowRect);
    s.setValue(QStringLiteral("fileListDlgRect"), c->fileListDlgRect);
    s.setValue(QStringLiteral("loadFileDir"), c->loadFileDir);
    s.setValue(QStringLiteral("recentFile"), c->recentFile);
    s.setValue(QStringLiteral("connectMode"), c->connectMode);
    s.setValue(QStringLiteral("connectUsb"), c->connectUsb);
    s.setValue(QStringLiteral("connectIpPort"), c->connectIpPort);
    s.setValue(QStringLiteral("machineId"), c->machineId);
    s.setValue(QStringLiteral("orthographicView"), c->orthographicView);
    s.setValue(QStringLiteral("showOutline"), c->showOutline);
    s.setValue(QStringLiteral("showSliceOutline"), c->showSliceOutline);
    s.setValue(QStringLiteral("showSteepOverhang"), c->showSteepOverhang);
    s.setValue(QStringLiteral("showSupportPointsOnly"), c->showSupportPointsOnly);
    s.setValue(QStringLiteral("autoLayoutSpace"), c->autoLayoutSpace);
    s.setValue(QStringLiteral("autoLayoutCenterHighModel"), c->autoLayoutCenterHighModel);
    s.endGroup();
    return c->flush("history");
}

// Offers the codes in the table's order to Utils::matchLanStr together with the system locale's
// name, which has a form like "de_DE".
QString ConfigMgr::defaultLanguage()
{
    QStringList codes;
    for (const DatLanguage& l : DataMgr::inst()->languages)
        codes << l.code;
    return Utils::matchLanStr(codes, QString(), QLocale::system().name(), QString());
}

// Both limits are exclusive: 96 gives 0, 120 and 144 give 1, 192 gives 2.
int ConfigMgr::fontSizeForDpi(double logicalDpi)
{
    if (logicalDpi > 144.0)
        return 2;
    if (logicalDpi > 96.0)
        return 1;
    return 0;
}

int ConfigMgr::defaultFontSize()
{
    // The cast yields null when there is no application object or only a console one, so
    // primaryScreen() is asked only where a GUI exists; the size is then 0.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? fontSizeForDpi(screen->logicalDotsPerInch()) : 0;
}

// Centres the preferred size in the available area, shrunk to leave 8 pixels at each side and a
// title bar's height above and below. For 1920 x 1080, a bar of 22 and font size 1, the width
// stays 1440, the height drops from 1080 to 1036, and the corner lands at (240, 22).
QRect ConfigMgr::windowRectFor(const QSize& available, int titleBarHeight, int fontSize)
{
    static const QSize preferred[] = {{960, 720}, {1440, 1080}, {1920, 1440}};
    // Clamped because it indexes a table of three; a font size of 5 uses the last entry.
    const QSize want = preferred[std::clamp(fontSize, 0, 2)];
    const int w = available.width();
    const int h = available.height();
    const int width = std::min(want.width(), w - 16);
    const int height = std::min(want.height(), h - 2 * titleBarHeight);
    return QRect((w - width) / 2, (h - height) / 2, width, height);
}

// With no screen the font size is 0 as well, which gives 960 x 720 at (480, 180).
QRect ConfigMgr::defaultWindowRect()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen() : nullptr;
    const int fs = defaultFontSize();
    // Without a screen (no GUI yet) a common desktop size.
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1920, 1080);
    return windowRectFor(available, kTitleBarHeight, fs);
}

// Puts a in the upper 16 bits and adds b: 2 and 1001 give 131072 + 1001 = 132073. Pairs stay
// distinct only while both ids fit in 16 bits.
int ConfigMgr::mixedMaterialId(int a, int b)
{
    // In unsigned arithmetic, so large ids wrap instead of overflowing.
    return static_cast<int>((static_cast<unsigned>(a) << 16) + static_cast<unsigned>(b));
}

// Keeps six significant digits, so 0.05 stays "0.05" while 1234567 becomes "1.23457e+06".
QStringList ConfigMgr::fromDoubleVec(const QVector<double>& values)
{
    QStringList texts;
    for (double v : values)
        texts << QString::number(v, 'g', 6);
    return texts;
}

// Parses at float precision, so "0.05" comes back as about 0.0500000007. Text that is no number
// becomes 0, which keeps the list's length.
QVector<double> ConfigMgr::toDoubleVec(const QStringList& texts)
{
    QVector<double> values;
    for (const QString& t : texts)
        values << static_cast<double>(t.toFloat());
    return values;
}
