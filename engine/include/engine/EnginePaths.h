#pragma once
// Where an installation (or the build tree) keeps the engine program and its
// default configuration: the folder "engine" inside the application folder.
#include <QString>

namespace engine {

QString engineFolder(const QString& appDir);
QString engineExecutablePath(const QString& appDir);    // .../engine/qvslicer-dlp
QString engineDefaultConfigPath(const QString& appDir); // .../engine/default-dlp.cfg

} // namespace engine
