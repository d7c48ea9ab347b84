// The slicing dialog's driver: builds the slicing request from the slice
// settings, the machine and the scene, asks for the print file to write,
// starts the slicing job and, when it has ended, opens the result as a
// preview, prints it, or both.
#pragma once

#include "base/Singleton.h"
#include "back/facade/TaskBase.h"
#include "back/printing/TaskSlice.h"
#include "base/SlicePrefDLP.h"
#include "engine/SliceProfile.h"

#include <QFileInfo>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;
struct DatMachine;

class SliceDlgAid : public QObject, public Singleton<SliceDlgAid> {
    Q_OBJECT
    friend class singleton::Singleton<SliceDlgAid>;

public:
    // The printer takes file names of at most this many bytes of UTF-8.
    static constexpr int kNameLimit = 128;

    // The request of a run with the settings `pref` of material
    // `materialName` on the current machine, over the scene's supports.
    // False when the engine's default configuration could not be read; the
    // profile is then left as it was.
    bool getProfile(const SlicePrefDLP& pref, const QString& materialName, engine::SliceProfile& profile);
    // The request before any settings: the engine's defaults with the
    // current machine (tests slice with it). False as getProfile.
    bool getBaseProfile(engine::SliceProfile& profile);
    // The print file to write; true when a path was chosen that the run can
    // write. An existing file of that name is kept: the run replaces it in
    // one rename once the new file is whole. False when no name was chosen
    // or the existing entry cannot be replaced (a folder, or a folder
    // without write permission), which is reported.
    bool getSaveName(QString& file, QWidget* parent);
    // The file name (no folder) cut to at most `limit` bytes of UTF-8, its
    // suffix kept where it fits, never cutting a character in half.
    static QString getShortName(const QFileInfo& file, int limit);
    // The save dialog's filter for the machine's print-file formats.
    static QString saveFilter(int fileTypes);
    // The print-file extension that a chosen name carried before the save
    // dialog appended the machine's own ("jxg" of "name.jxg.svgx") when the
    // machine does not take it; else empty.
    static QString refusedPrintSuffix(const QString& file, int fileTypes);
    void startSlice(const QString& file, const engine::SliceProfile& profile, bool preview, bool print);

    // A run or one of its follow-up steps is still to come.
    bool isRunning() const { return m_running; }

    // Tests only: replaces the connect-and-print step; null restores it.
    using PrintStep = std::function<void(const QString& file)>;
    static void setPrintStep(PrintStep step);

    // Built before main and living on the task thread; reused for every run.
    static TaskSlice s_sliceTask;

public slots:
    void onTaskAborted(TaskBase* task);
    void onTaskFinished(TaskBase* task);

private:
    SliceDlgAid();
    ~SliceDlgAid() override = default; // never called

    static const DatMachine& machine();
    void printStep();

    bool m_running = false;
    bool m_preview = false;
    bool m_print = false;
    QString m_file;
};
