/*
 * Reads small pieces of a 3MF archive under fixed size limits: it normalises part names, loads an
 * entry through libzip once its stated size is known to fit, and takes the declared entry count
 * from the raw bytes at the end of the file. The count path works on the path alone, so it can run
 * before any archive is opened. Its 0 means either no entries or no readable end record.
 */
#include "_3mfZip.h"

#include <QFile>

#include <algorithm>

namespace graph {
namespace zip3mf {

QString partKey(const QString& name)
{
    QString key = name;
    while (key.startsWith('/'))
        key.remove(0, 1);
    return key.toLower();
}

bool readEntry(zip_t* zip, zip_uint64_t index, QByteArray& out)
{
    zip_stat_t st;
    zip_stat_init(&st);
    // The size must be both known and bounded before the buffer is allocated; the bound also keeps
    // the int cast below in range.
    if (zip_stat_index(zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxRelsBytes)
        return false;
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file)
        return false;
    out.resize(int(st.size));
    // An empty entry succeeds without a read. A short read or an error fails the comparison below,
    // and out has been resized by then, so its contents count only on true.
    const zip_int64_t got = st.size ? zip_fread(file, out.data(), st.size) : 0;
    zip_fclose(file);
    return got == zip_int64_t(st.size);
}

namespace {

uint64_t little(const char* p, int bytes)
{
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | uint8_t(p[i]);
    return v;
}

constexpr int kEndRecord = 22;           // without its comment
constexpr int kMaxComment = 0xffff;
constexpr int kLocator = 20;             // of the 64-bit end record
constexpr int kEndRecord64 = 56;

} // namespace

uint64_t declaredEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const qint64 size = file.size();
    const qint64 tail = std::min<qint64>(size, kEndRecord + kMaxComment + kLocator);
    if (tail < kEndRecord || !file.seek(size - tail))
        return 0;
    const QByteArray bytes = file.read(tail);
    if (bytes.size() != tail)
        return 0;
    // The last end record signature, as the directory readers look for it.
    int at = -1;
    // Starting 22 bytes before the end leaves room for a whole record after any match, so the
    // field reads below stay inside the buffer.
    for (int i = int(bytes.size()) - kEndRecord; i >= 0 && at < 0; --i)
        if (little(bytes.constData() + i, 4) == 0x06054b50)
            at = i;
    if (at < 0)
        return 0;
    const char* end = bytes.constData() + at;
    uint64_t count = std::max(little(end + 8, 2), little(end + 10, 2));
    if (at >= kLocator && little(end - kLocator, 4) == 0x07064b50) {
        // Clamping to the file size before the signed cast keeps a huge offset from turning
        // negative; a clamped one then fails the bounds check.
        const qint64 offset = qint64(std::min<uint64_t>(little(end - kLocator + 8, 8), uint64_t(size)));
        QByteArray record;
        if (offset + kEndRecord64 <= size && file.seek(offset))
            record = file.read(kEndRecord64);
        if (record.size() == kEndRecord64 && little(record.constData(), 4) == 0x06064b50)
            count = std::max({count, little(record.constData() + 24, 8), little(record.constData() + 32, 8)});
    }
    return count;
}

} // namespace zip3mf
} // namespace graph
