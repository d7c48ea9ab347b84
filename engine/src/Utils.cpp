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
    // Single precision as the progress series is defined with it.
    const float value = float(from) + float(to - from) * (float(percent) * 0.01f);
    cb(int(value), user);
}

} // namespace engine
