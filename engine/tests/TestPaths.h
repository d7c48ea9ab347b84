/*
 * Gives the tests the engine paths set by the build, whole-file reading and writing, and a slice
 * profile whose files all lie in a temporary folder.
 */
#pragma once
// Paths of the programs the tests run, and small file helpers.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "engine/SliceProfile.h"

namespace enginetest {

inline QString fakeEngine() { return QStringLiteral(ENGINE_FAKE_PATH); }
inline QString realEngine() { return QStringLiteral(ENGINE_QVSLICER_PATH); }

// A file that cannot be opened reads as empty, just like an empty one.
inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces existing content; a short write counts as failure.
inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Only fills in paths; no file or folder is created.
inline engine::SliceProfile profileFor(const QString& exe, const QTemporaryDir& dir)
{
    engine::SliceProfile p;
    p.exePath = exe;
    p.appDir = dir.path() + QStringLiteral("/app");
    p.configPath = dir.filePath(QStringLiteral("conf.cfg"));
    p.tempPath = dir.path();
    p.materialName = QStringLiteral("Grey Resin");
    return p;
}

} // namespace enginetest
