#include "engine/QVConverter.h"
#include "binio/FileCommit.h"
#include "binio/WriteError.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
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

// Whether two paths name one file (through links too).
bool sameFile(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    return !a.isEmpty() && !b.isEmpty() && ::stat(QFile::encodeName(a).constData(), &sa) == 0
        && ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

QVConverter::QVConverter(Engine* engine, ProgressCallback cb, void* user, int from, int to)
    : m_engine(engine), m_callback(cb), m_user(user), m_from(from), m_to(to)
{
}

int QVConverter::convertGcode(const QString& path, const QString& enginePath, bool, bool, bool,
                              const SliceProfile& profile, const QString& smallThumb,
                              const QString& normalThumb)
{
    Utils::calcPercent(0, m_callback, m_user, m_from, m_to);
    int result = 2;
    try {
        result = convert(path, enginePath, profile, smallThumb, normalThumb);
    } catch (...) {
        std::printf("[%s, %d]: Unknown Exception!\n", "src/QVConverter", 74);
        std::fflush(stdout);
        result = 2;
    }
    Utils::calcPercent(100, m_callback, m_user, m_from, m_to);
    return result;
}

int QVConverter::convert(const QString& path, const QString& enginePath, const SliceProfile& profile,
                         const QString& smallThumb, const QString& normalThumb)
{
    // The print file never replaces one of the run's own inputs.
    for (const QString& input : {enginePath, smallThumb, normalThumb})
        if (sameFile(path, input))
            return 2;
    // An old print file of that name stays until the new one is whole and
    // replaces it in one rename: a failed, aborted or killed run keeps it.
    binio::FileCommit file(QFile::encodeName(path).toStdString());
    const std::string target = path.toUtf8().toStdString(); // as a failure names it
    // A write that fails notes the system's reason for the run's message;
    // cleared first, so a failure without one notes nothing.
    errno = 0;
    if (!file.open()) {
        binio::noteWriteErrno(errno, target);
        return 2;
    }
    const QString tmpPath = QFile::decodeName(QByteArray::fromStdString(file.tempPath()));

    int result = 0;
    bool written = true;
    errno = 0;
    if (path.endsWith(QLatin1String(".svgx"), Qt::CaseInsensitive)) {
        written = writeSvgx(tmpPath, enginePath, smallThumb, normalThumb);
    } else if (path.endsWith(QLatin1String(".jxg"), Qt::CaseInsensitive)) {
        JxgConverter jxg(m_engine, m_callback, m_user, m_from, m_to);
        result = jxg.convertToJxg(tmpPath, profile, enginePath, smallThumb, normalThumb);
    } else if (path.endsWith(QLatin1String(".kmt"), Qt::CaseInsensitive)) {
        KmtConverter kmt(m_engine, m_callback, m_user, m_from, m_to);
        result = kmt.convertToKmt(tmpPath, profile, enginePath);
    } else {
        written = copyFile(tmpPath, enginePath);
    }
    // A converter's failure (negative) is a failed conversion; 1 is an abort.
    // Without a commit the temporary file goes with `file`.
    if (!written)
        binio::noteWriteErrno(errno, target);
    if (result != 0 || !written)
        return result > 0 ? result : 2;
    errno = 0;
    if (!file.commit()) {
        binio::noteWriteErrno(errno, target);
        return 2;
    }
    return 0;
}

bool QVConverter::copyFile(const QString& tmpPath, const QString& enginePath)
{
    QFile file(tmpPath);
    // Unbuffered: the file library's buffer loses a short last write (a
    // file-size limit) and reports success; unbuffered, writeAll sees it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    const bool ok = writeFile(file, enginePath) >= 0 && file.flush();
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

bool QVConverter::writeSvgx(const QString& tmpPath, const QString& enginePath,
                            const QString& smallThumb, const QString& normalThumb)
{
    QFile file(tmpPath);
    // Unbuffered: the file library's buffer loses a short last write (a
    // file-size limit) and reports success; unbuffered, writeAll sees it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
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
