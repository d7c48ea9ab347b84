#pragma once
// Names the temporary files of slicing runs after the process id, marks the
// process as alive and removes what processes that have ended left behind.
#include <QString>

namespace engine {

class TempFileMgr {
public:
    TempFileMgr();
    explicit TempFileMgr(const QString& folder);
    ~TempFileMgr();
    TempFileMgr(const TempFileMgr&) = delete;
    TempFileMgr& operator=(const TempFileMgr&) = delete;

    // Takes the alive mark "RZ_<pid>"; false when it could not be taken.
    bool lock();
    // Creates missing folders (mode 0700) and stores the absolute path.
    void setPath(const QString& folder);
    QString path() const { return m_folder; }
    // folder/<name up to its first dot>_<pid>[.<text after its last dot>]
    QString getTempFile(const QString& name) const;
    // Deletes this user's files "<stem>*" in the folder whose process is not
    // alive, and the temporary files of ours that a killed engine left beside
    // an output "<stem>*" there.
    void removeTempFiles(const QString& stem) const;
    // Whether the process with this decimal id holds its alive mark.
    static bool isLock(const QString& pidText);

    // The per-user folder that holds the alive marks.
    static QString markFolder();

private:
    QString m_folder = QStringLiteral(".");
    int m_markFd = -1;
};

} // namespace engine
