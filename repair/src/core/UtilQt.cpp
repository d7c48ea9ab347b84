// The Qt side of Util: file names handed over by the Qt user interface.
#include "core/Util.h"

#include <QDir>
#include <QString>

namespace qvrepair {

std::string Util::toNativeStdFilePath(const QString& path)
{
    // Linux file names are byte strings: no Unicode decomposition here, or a
    // file named in composed form would no longer open.
    return QDir::toNativeSeparators(path).toUtf8().toStdString();
}

} // namespace qvrepair
