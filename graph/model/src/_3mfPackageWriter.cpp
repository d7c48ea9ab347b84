#include "_3mfPackageWriter.h"

#include <QFile>

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace graph {
namespace package3mf {

namespace {

const char kModelName[] = "3D/3dmodel.model";
const char kContentTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="model" ContentType="application/vnd.ms-package.3dmanufacturing-3dmodel+xml"/>)"
    R"(</Types>)";
const char kRootRels[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Target="/3D/3dmodel.model" Id="rel0" )"
    R"(Type="http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel"/>)"
    R"(</Relationships>)";

// Zip records, little-endian, as the archive format lays them out.
constexpr uint32_t kLocalSig = 0x04034b50, kCentralSig = 0x02014b50, kEndSig = 0x06054b50;
constexpr size_t kLocalHeader = 30, kEndRecord = 22;
constexpr uint16_t kVersion = 20;
constexpr uint16_t kDosDate = 0x21; // 1980-01-01: the archive is no one's file

void put16(std::string& out, uint32_t v)
{
    out += char(v & 0xff);
    out += char((v >> 8) & 0xff);
}
void put32(std::string& out, uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

struct Entry {
    const char* name;
    uint32_t crc = 0, size = 0, offset = 0;
};

// What the local and the central header of an entry share, from the
// version needed to the length of the extra field.
void putCommon(std::string& h, const Entry& e)
{
    put16(h, kVersion);
    put16(h, 0); // flags
    put16(h, 0); // stored
    put16(h, 0); // time
    put16(h, kDosDate);
    put32(h, e.crc);
    put32(h, e.size);
    put32(h, e.size);
    put16(h, uint32_t(std::strlen(e.name)));
    put16(h, 0); // extra
}

// A local header; crc and size are patched in for the model part.
std::string localHeader(const Entry& e)
{
    std::string h;
    put32(h, kLocalSig);
    putCommon(h, e);
    h += e.name;
    return h;
}

std::string centralHeader(const Entry& e)
{
    std::string h;
    put32(h, kCentralSig);
    put16(h, kVersion); // made by
    putCommon(h, e);
    put16(h, 0); // comment
    put16(h, 0); // disk
    put16(h, 0); // internal attributes
    put32(h, 0); // external attributes
    put32(h, e.offset);
    h += e.name;
    return h;
}

unsigned long crcOf(unsigned long crc, const void* data, size_t bytes)
{
    return crc32_z(crc, static_cast<const Bytef*>(data), bytes);
}

// Our mark: the prefix and the six letters mkostemp fills in.
constexpr char kMark[] = ".lumi-3mf-";
constexpr size_t kMarkSize = sizeof kMark - 1, kRandomSize = 6;

std::mutex& descriptorMutex()
{
    static std::mutex mutex;
    return mutex;
}
QString& descriptorFolder()
{
    static QString folder = QStringLiteral("/proc/self/fd");
    return folder;
}

bool isOurName(const char* name)
{
    if (std::strncmp(name, kMark, kMarkSize) != 0 || std::strlen(name) != kMarkSize + kRandomSize)
        return false;
    for (const char* c = name + kMarkSize; *c; ++c)
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')))
            return false;
    return true;
}

// A writer locks its file right after making it; one of a moment ago may
// not be locked yet.
constexpr time_t kSettledSeconds = 60;

// Named packages a writer left when its process ended before it went: only
// regular files of our mark and user that no running writer holds locked.
void removeLeftPackages(const QByteArray& dir)
{
    DIR* d = ::opendir(dir.constData());
    if (!d)
        return;
    const uid_t me = ::geteuid();
    const time_t settled = ::time(nullptr) - kSettledSeconds;
    while (const dirent* e = ::readdir(d)) {
        if (!isOurName(e->d_name))
            continue;
        const QByteArray full = dir + '/' + e->d_name;
        const int fd = ::open(full.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == me && st.st_mtime < settled
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(full.constData());
        ::close(fd);
    }
    ::closedir(d);
}

} // namespace

PackageWriter::~PackageWriter()
{
    if (!m_name.isEmpty())
        ::unlink(m_name.constData()); // before the lock goes with the descriptor
    if (m_fd >= 0)
        ::close(m_fd);
}

void PackageWriter::setDescriptorFolder(const QString& folder)
{
    std::lock_guard<std::mutex> lock(descriptorMutex());
    descriptorFolder() = folder;
}

QString PackageWriter::descriptorPath() const
{
    std::lock_guard<std::mutex> lock(descriptorMutex());
    return descriptorFolder() + QLatin1Char('/') + QString::number(m_fd);
}

// A file of our mark in dir, locked; it keeps its name only when the
// library cannot open it by its descriptor's path.
bool PackageWriter::makeNamed(const QByteArray& dir)
{
    QByteArray name = dir + '/' + kMark + "XXXXXX";
    m_fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (m_fd < 0)
        return false;
    // Where the file system keeps no locks, a clean-up cannot take one either
    // and leaves the file alone.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    if (descriptorOpens())
        ::unlink(name.constData());
    else
        m_name = name;
    return true;
}

bool PackageWriter::descriptorOpens() const
{
    const QByteArray byDescriptor = QFile::encodeName(descriptorPath());
    const int probe = ::open(byDescriptor.constData(), O_RDONLY | O_CLOEXEC);
    if (probe < 0)
        return false;
    ::close(probe);
    return true;
}

std::string PackageWriter::head(const std::string& unit)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><model unit=")" + unit
           + R"(" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02"><resources>)";
}

bool PackageWriter::fail(const char* what)
{
    const int cause = errno; // before anything else may set it
    m_cause = QString::fromLocal8Bit(std::strerror(cause));
    m_error = QString::fromLatin1(what) + ": " + m_cause;
    return false;
}

bool PackageWriter::open(const QString& folder)
{
    m_folder = folder;
    const QByteArray dir = QFile::encodeName(folder);
    // A file without a name: the kernel frees it when it is closed.
    m_fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (m_fd >= 0 && !descriptorOpens()) {
        // No way to open it by path (no /proc): a named file instead.
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_fd < 0) {
        removeLeftPackages(dir);
        // A file system without such files, or no /proc: a name of ours.
        errno = 0;
        if (!makeNamed(dir) && errno == 0)
            errno = EIO;
    }
    if (m_fd < 0)
        return fail("no temporary file");
    m_crc = crcOf(0, nullptr, 0);
    return write(localHeader(Entry{kModelName}).data(), kLocalHeader + sizeof kModelName - 1);
}

bool PackageWriter::write(const void* data, size_t bytes)
{
    const char* p = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::write(m_fd, p, bytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail("the temporary file could not be written");
        p += n;
        bytes -= size_t(n);
    }
    return true;
}

bool PackageWriter::appendMeshes(const std::string& unit, const std::string& text)
{
    if (m_fd < 0)
        return false;
    std::string first;
    if (!m_headWritten) {
        first = head(unit);
        m_headWritten = true;
    }
    if (m_modelBytes + first.size() + text.size() > kMaxWrittenModelBytes) {
        m_tooLarge = true;
        errno = EFBIG;
        return fail("the model is too large");
    }
    m_crc = crcOf(crcOf(m_crc, first.data(), first.size()), text.data(), text.size());
    m_modelBytes += first.size() + text.size();
    return write(first.data(), first.size()) && write(text.data(), text.size());
}

bool PackageWriter::finish(const std::string& unit, const std::string& rest)
{
    if (!appendMeshes(unit, rest))
        return false;
    Entry model{kModelName, uint32_t(m_crc), uint32_t(m_modelBytes), 0};
    Entry types{"[Content_Types].xml"}, rels{"_rels/.rels"};
    uint64_t offset = kLocalHeader + sizeof kModelName - 1 + m_modelBytes;
    std::string tail;
    for (auto part : {std::make_pair(&types, kContentTypes), std::make_pair(&rels, kRootRels)}) {
        Entry& e = *part.first;
        const size_t bytes = std::strlen(part.second);
        e.crc = uint32_t(crcOf(crcOf(0, nullptr, 0), part.second, bytes));
        e.size = uint32_t(bytes);
        e.offset = uint32_t(offset);
        const std::string header = localHeader(e);
        tail += header;
        tail += part.second;
        offset += header.size() + bytes;
    }
    std::string directory;
    for (const Entry* e : {&model, &types, &rels})
        directory += centralHeader(*e);
    tail += directory;
    put32(tail, kEndSig);
    put16(tail, 0);
    put16(tail, 0);
    put16(tail, 3);
    put16(tail, 3);
    put32(tail, uint32_t(directory.size()));
    put32(tail, uint32_t(offset));
    put16(tail, 0);
    if (!write(tail.data(), tail.size()))
        return false;
    // The model part's crc and size, now known, into its local header.
    const std::string header = localHeader(model);
    if (::pwrite(m_fd, header.data(), header.size(), 0) != ssize_t(header.size()))
        return fail("the temporary file could not be written");
    m_size = offset + directory.size() + kEndRecord;
    return true;
}

QString PackageWriter::path() const
{
    return m_name.isEmpty() ? descriptorPath() : QFile::decodeName(m_name);
}

} // namespace package3mf
} // namespace graph
