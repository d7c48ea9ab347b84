#pragma once

#include "base/Singleton.h"

#include <QString>

// Where the program keeps its files. The paths are computed once, from the
// home folder, the system's temporary folder and the program's folder, and
// the user's own folders are made on construction; the paths never change.
class PathMgr : public Singleton<PathMgr>
{
public:
    // Public so that tests can build one for a home of their own; the
    // program uses inst().
    PathMgr();

    QString adDir() const { return m_adDir; }
    QString configDir() const { return m_configDir; }
    QString sliceProfileDir() const { return m_sliceProfileDir; }
    QString supportProfileDir() const { return m_supportProfileDir; }
    QString dataDir() const { return m_dataDir; }
    QString docDir() const { return m_docDir; }
    QString engineDir() const { return m_engineDir; }
    QString exampleDir() const { return m_exampleDir; }
    QString firmwareDir() const { return m_firmwareDir; }
    QString userFirmwareDir() const { return m_userFirmwareDir; }
    QString homeDir() const { return m_homeDir; }
    QString tempDir() const { return m_tempDir; }
    // The hidden folder in the folder for large temporaries ($TMPDIR, else
    // /var/tmp): the slicing runs' files. tempDir() where $TMPDIR is set.
    QString runDir() const { return m_runDir; }
    QString appDir() const { return m_appDir; }
    QString documentsDir() const { return m_documentsDir; }
    QString kitPath() const { return m_kitPath; }

    // The log line written when the shared temporary folder (or the one for
    // large temporaries) could not be used and a folder of this user's own
    // was taken instead; empty otherwise. Start-up repeats it once standard output goes to the log.
    QString tempDirNote() const { return m_tempDirNote; }

private:
    QString m_adDir;
    QString m_configDir;
    QString m_sliceProfileDir;
    QString m_supportProfileDir;
    QString m_dataDir;
    QString m_docDir;
    QString m_engineDir;
    QString m_exampleDir;
    QString m_firmwareDir;
    QString m_userFirmwareDir;
    QString m_homeDir;
    QString m_tempDir;
    QString m_runDir;
    QString m_appDir;
    QString m_documentsDir;
    QString m_kitPath;
    QString m_tempDirNote;
};
