#include "engine/Utils.h"

#include <QDir>
#include <QFile>

namespace engine {

std::string Utils::toNativeStdFilePath(const QString& path)
{
    // Linux file names are bytes in the file-system encoding; a Unicode
    // normalisation (needed on other systems) would name a different file.
    const QByteArray bytes = QFile::encodeName(QDir::toNativeSeparators(path));
    const int nul = bytes.indexOf('\0');
    return nul < 0 ? bytes.toStdString() : std::string(bytes.constData(), size_t(nul));
}

bool Utils::openFileStream(std::fstream& stream, const std::string& path, bool binary,
                           bool write)
{
    if (stream.is_open())
        stream.close(); // a failed close sets failbit
    std::ios_base::openmode mode = write ? (std::ios_base::out | std::ios_base::trunc)
                                         : std::ios_base::in;
    if (binary)
        mode |= std::ios_base::binary;
    stream.open(path, mode);
    if (!stream.is_open())
        stream.setstate(std::ios_base::failbit);
    return stream.is_open();
}

void Utils::calcPercent(int percent, ProgressCallback cb, void* user, int from, int to)
{
    if (!cb || from == to)
        return;
    // Integer arithmetic: in single precision 100 x (5 x 0.01) is 4.9999997,
    // which repeated and skipped values of the progress series.
    const long long span = static_cast<long long>(to) - from;
    cb(static_cast<int>(from + span * percent / 100), user);
}

} // namespace engine
