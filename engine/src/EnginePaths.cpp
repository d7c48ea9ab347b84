#include "engine/EnginePaths.h"

#include <QDir>

namespace engine {

QString engineFolder(const QString& appDir)
{
    return QDir(appDir).filePath(QStringLiteral("engine"));
}

QString engineExecutablePath(const QString& appDir)
{
    // On Linux the program has no ".exe" suffix.
    return QDir(engineFolder(appDir)).filePath(QStringLiteral("qvslicer-dlp"));
}

QString engineDefaultConfigPath(const QString& appDir)
{
    return QDir(engineFolder(appDir)).filePath(QStringLiteral("default-dlp.cfg"));
}

} // namespace engine
