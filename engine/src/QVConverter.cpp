#include "engine/QVConverter.h"
#include "binio/FileCommit.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

#include "engine/JxgConverter.h"
#include "engine/KmtConverter.h"
#include "engine/Utils.h"

namespace engine {

namespace {

constexpr qint64 kBlock = 4096;
constexpr int kHeaderSize = 28;
const char kSvgxTag[16] = {'D', 'L', 'P', '-', 'K', 'Q', ' ', '1', '.', '1', '\n', 0, 0, 0, 0, 0};

bool writeAll(QFile& file, const char* data, qint64 size)
{
    return file.write(data, size) == size;
}

void putU32(char* dst, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        dst[i] = char((v >> (8 * i)) & 0xFF);
}

qint64 sizeOf(const QString& path) { return path.isEmpty() ? 0 : QFileInfo(path).size(); }

} // namespace

bool renameNoReplace(const QString& src, const QString& dst)
{
    const QByteArray s = QFile::encodeName(src);
    const QByteArray d = QFile::encodeName(dst);
    if (::renameat2(AT_FDCWD, s.constData(), AT_FDCWD, d.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A file system without the no-replace rename: link fails when dst exists.
    if (::link(s.constData(), d.constData()) != 0)
        return false;
    ::unlink(s.constData());
    return true;
}

QVConverter::QVConverter(Engine* engine, ProgressCallback cb, void* user, int from, int to)
    : m_engine(engine), m_callback(cb), m_user(user), m_from(from), m_to(to)
{
}

int QVConverter::convertGcode(const QString& path, const QString& enginePath, bool, bool, bool,
                              const SliceProfile& profile, const QString& smallThumb,
                              const QString& normalThumb)
{
    Utils::calcPercent(0, m_callback, m_user, m_from, m_to);
    const QString tmpPath = path + QStringLiteral(".tmp");
    int result = 2;
    try {
        result = convert(path, tmpPath, enginePath, profile, smallThumb, normalThumb);
    } catch (...) {
        std::printf("[%s, %d]: Unknown Exception!\n", "src/QVConverter", 74);
        std::fflush(stdout);
        QFile::remove(tmpPath);
        result = 2;
    }
    Utils::calcPercent(100, m_callback, m_user, m_from, m_to);
    return result;
}

int QVConverter::convert(const QString& path, const QString& tmpPath, const QString& enginePath,
                         const SliceProfile& profile, const QString& smallThumb,
                         const QString& normalThumb)
{
    // A ".tmp" left by a crash would make every later copy fail.
    QFile::remove(tmpPath);

    int result = 0;
    bool written = true;
    if (path.endsWith(QLatin1String(".svgx"), Qt::CaseInsensitive)) {
        written = writeSvgx(tmpPath, enginePath, smallThumb, normalThumb);
    } else if (path.endsWith(QLatin1String(".jxg"), Qt::CaseInsensitive)) {
        JxgConverter jxg(m_engine, m_callback, m_user, m_from, m_to);
        result = jxg.convertToJxg(tmpPath, profile, enginePath, smallThumb, normalThumb);
    } else if (path.endsWith(QLatin1String(".kmt"), Qt::CaseInsensitive)) {
        KmtConverter kmt(m_engine, m_callback, m_user, m_from, m_to);
        result = kmt.convertToKmt(tmpPath, profile, enginePath);
    } else {
        written = QFile::copy(enginePath, tmpPath);
    }
    if (result != 0 || !written) {
        QFile::remove(tmpPath);
        // A converter's failure (negative) is a failed conversion; 1 is an abort.
        return result > 0 ? result : 2;
    }
    // On disk before it takes the name, and the name on disk after.
    const std::string tmpName = QFile::encodeName(tmpPath).toStdString();
    if (!binio::syncFileAndFolder(tmpName) || !renameNoReplace(tmpPath, path)) {
        QFile::remove(tmpPath);
        return 2;
    }
    binio::syncFolderOf(tmpName);
    return 0;
}

bool QVConverter::writeSvgx(const QString& tmpPath, const QString& enginePath,
                            const QString& smallThumb, const QString& normalThumb)
{
    QFile file(tmpPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool ok = writeDlpHeader(file, smallThumb, normalThumb) == kHeaderSize &&
                    writeThumb(file, smallThumb) >= 0 && writeThumb(file, normalThumb) >= 0 &&
                    writeFile(file, enginePath) >= 0 && file.flush();
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

int64_t QVConverter::writeDlpHeader(QFile& file, const QString& smallThumb,
                                    const QString& normalThumb)
{
    const qint64 smallSize = sizeOf(smallThumb);
    const qint64 normalSize = sizeOf(normalThumb);
    const qint64 sliceOffset = kHeaderSize + smallSize + normalSize;
    if (smallSize < 0 || normalSize < 0 || sliceOffset > std::numeric_limits<uint32_t>::max())
        return -1;
    char header[kHeaderSize];
    std::copy(kSvgxTag, kSvgxTag + 16, header);
    putU32(header + 16, kHeaderSize);
    putU32(header + 20, uint32_t(kHeaderSize + smallSize));
    putU32(header + 24, uint32_t(sliceOffset));
    return writeAll(file, header, kHeaderSize) ? kHeaderSize : -1;
}

int64_t QVConverter::writeThumb(QFile& file, const QString& thumbPath)
{
    if (thumbPath.isEmpty())
        return 0;
    return writeFile(file, thumbPath);
}

int64_t QVConverter::writeFile(QFile& file, const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    // The header counted the size the file system reported: all of it must
    // arrive, or the offsets would point into the wrong bytes.
    const qint64 expected = in.size();
    qint64 total = 0;
    char buffer[kBlock];
    for (;;) {
        const qint64 n = in.read(buffer, kBlock);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        if (!writeAll(file, buffer, n))
            return -1;
        total += n;
    }
    return total == expected ? total : -1;
}

} // namespace engine
