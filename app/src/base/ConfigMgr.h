#pragma once

#include "base/SliceCfgs.h"
#include "base/Singleton.h"
#include "base/ToolCfgs.h"

#include <QHash>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <memory>

class QSettings;

// The user's settings, mirrored from {configDir}/config. The file is read
// once, by the constructor; afterwards the public members are the truth. A
// part that changes a value assigns the member and calls the write operation
// of its group, which rewrites the group and flushes the file; the write
// operations return false (after one log line) when the file could not be
// written, and callers may ignore that.
class ConfigMgr : public Singleton<ConfigMgr>
{
public:
    ConfigMgr();
    ~ConfigMgr();

    // Start-up facts, kept for the whole run.
    bool newFile = false;        // there was no settings file
    bool versionChanged = false; // its version was missing or another one
    QString version;             // the settings version, "1.4.1"

    // Group "general_" (the underscore keeps it apart from the settings
    // library's own top-level section "General").
    QString imaginaryVer;
    QString language;
    bool autoCheckUpdate = true;
    bool autoLayout = false;
    bool mergeProject = false;
    bool showOpenGLExcept = true;
    float overhangThresh = 45.0f;
    int fontSize = 0;
    QStringList disabledAds;

    // Group "history".
    QRect windowRect;
    QRect fileListDlgRect;
    QString loadFileDir;
    QStringList recentFile;
    int connectMode = 0;
    QString connectUsb;
    QString connectIpPort;
    int machineId = DMachineTarsel;
    bool orthographicView = false;
    bool showOutline = false;
    bool showSliceOutline = true;
    bool showSteepOverhang = false;
    bool showSupportPointsOnly = false;
    float autoLayoutSpace = 2.0f;
    bool autoLayoutCenterHighModel = false;

    // Groups "slice%1" and "supportDLP", by machine id.
    QMap<int, CfgSliceDLP> sliceDLP;
    QMap<int, CfgSupportDLP> supportDLP;

    // Group "makeHole". keepHolePart is also read by the hole splitting task
    // on the task thread while the GUI thread may assign it: atomic, with the
    // plain bool's use (assign, read).
    int holeShape = 0;
    double holeSize = 0.0;
    double holeBottomSize = 0.0;
    double holeDepth = 0.0;
    int holeDirection = 0;
    std::atomic<bool> keepHolePart{false};

    // Group "bracket".
    double platformHeight = 0.0;
    double platformThickness = 0.0;
    int platformShape = 0;
    double postDiameter = 0.0;
    double postTopDiameter = 0.0;
    double postTopHeight = 0.0;
    double postBottomDiameter = 0.0;
    double postBottomHeight = 0.0;

    // Group "extractShell": the record the hollowing task receives.
    CfgExtractShell extractShell;

    // Groups "solution" and "solutionSupport": a full copy of every built-in
    // preset and support solution, with the user's changes in place. (The
    // second map is named apart from its getter solutionSupport.)
    QHash<int, QHash<int, QVector<SlicePrefDLP>>> solution;
    QHash<int, QHash<SupportSlnId, SupportPref>> solutionSupportMap;

    // Write operations: one group (or key) each, then a flush.
    static bool syncGeneral();
    static bool syncHistory();
    static bool syncSlice(int machine);
    static bool syncSupportDLP();
    static bool syncMakeHole();
    static bool syncBracket();
    static bool syncExtractShell();
    static bool syncSolutionDLP(int machine, int material, int index);
    static bool syncSolutionSupport(int machine, SupportSlnId id);

    // One preset to change in place (then syncSolutionDLP). An index outside
    // the list gives the first preset, as every reader treats it.
    static SlicePrefDLP& solutionDLP(int machine, int material, int index);
    // The preset list; an unknown combination gets an empty one.
    static QVector<SlicePrefDLP>& solutionDLP(int machine, int material);
    // The solution; an unknown combination gets a default one.
    static SupportPref& solutionSupport(int machine, SupportSlnId id);

    // Computed defaults, evaluated at every read of their keys.
    static QString defaultLanguage();
    static int defaultFontSize();
    static QRect defaultWindowRect();
    // The same computations on given screen numbers.
    static int fontSizeForDpi(double logicalDpi);
    static QRect windowRectFor(const QSize& available, int titleBarHeight, int fontSize);

    // Conversions kept for the file format's users; nothing calls them.
    static int mixedMaterialId(int a, int b);
    static QStringList fromDoubleVec(const QVector<double>& values);
    static QVector<double> toDoubleVec(const QStringList& texts);

private:
    void initGeneral();
    void initHistory();
    void checkValid();
    void checkResetConfig();
    // The writes of syncGeneral and syncHistory on this object, so that the
    // constructor's reset need not reach the accessor.
    bool writeGeneral();
    bool writeHistory();
    void initSliceDLP();
    void initSupportDLP();
    void initMakeHole();
    void initBracket();
    void initExtractShell();
    void initSolutionDLP();
    void initSolutionSupport();

    void openSettings();
    void keepDamagedFile();
    // The settings object for the next write: a fresh one after a failed
    // write, since the library keeps its first error for good.
    QSettings& settings();
    // Flushes the file and reports whether it was written.
    bool flush(const char* what);

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
    bool m_reopen = false;
};
