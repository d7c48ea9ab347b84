/*
 * Parses the engine's default configuration and, once that has worked, fills in the paths a
 * slicing request needs.
 */
#include "back/printing/SliceEngineSetup.h"

#include "base/PathMgr.h"
#include "base/Utils.h"

#include "qvslicer/ConfigParser.h"
#include "qvslicer/DiskFile.h"

#include <QFile>

#include <exception>
#include <memory>

bool loadSliceEngineSetup(SliceEngineSetup& setup)
{
    PathMgr* paths = PathMgr::inst();
    const QString configPath = Utils::joinPath(paths->engineDir(), "default-dlp.cfg");
    try {
        auto file = std::make_shared<qvslicer::DiskFile>(QFile::encodeName(configPath).toStdString());
        qvslicer::ConfigParser parser;
        parser.load(file, setup.defaults);
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
    // Reached only after a successful parse: on failure the path fields keep their former values,
    // while defaults holds whatever the parser had stored by then.
    setup.exePath = Utils::joinPath(paths->engineDir(), "qvslicer-dlp");
    setup.configPath = configPath;
    setup.appDir = paths->appDir();
    setup.tempPath = paths->runDir();
    return true;
}
