#include "qvslicer/OutputFile.h"

#include "binio/FileCommit.h"
#include "binio/OwnTempFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvslicer {

namespace {

std::string cause(int err) { return std::strerror(err); }

// The final name with symbolic links followed (also a dangling one, whose
// target is created); a name that is not a link stays as it is.
std::string follow_links(const std::string& path)
{
    std::error_code ec;
    std::filesystem::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec)))
            return p.string();
        const std::filesystem::path link = std::filesystem::read_symlink(p, ec);
        if (ec)
            return p.string();
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    throw std::runtime_error("fail to open file " + path + ": " + cause(ELOOP));
}

} // namespace

std::string write_error_text(const std::string& path, int err)
{
    std::string text = "fail to write file " + path;
    if (err != 0)
        text += ": " + cause(err);
    return text;
}

OutputFile::OutputFile(std::string path) : DiskFile(std::move(path)) {}

OutputFile::~OutputFile() { discard(); }

void OutputFile::open(open_mode_t mode)
{
    if (mode == OPEN_READ) {
        discard();
        DiskFile::open(mode);
        return;
    }
    discard();
    m_target = follow_links(path());
    struct stat st;
    if (::stat(m_target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw std::runtime_error("fail to open file " + path() + ": not a regular file");
    // A temporary file of ours (binio/OwnTempFile.h): never another file's
    // bytes, never a race with a second run on the same output, and what a
    // killed run of this output left is removed now. The mode comes from the
    // umask, as for any new file.
    binio::removeLeftOwnTempsOf(m_target);
    std::string temp;
    const int fd = binio::createOwnTemp(m_target, temp);
    int err = errno;
    if (fd < 0)
        throw std::runtime_error("fail to open file " + path() + ": " + cause(err));
    ::fchmod(fd, 0666 & ~binio::currentUmask());
    // The lock of the temporary file lives on this second descriptor until
    // the rename is done, whenever the stream is closed.
    m_lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    FILE* file = m_lockFd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        err = errno;
        ::unlink(temp.c_str());
        ::close(fd);
        releaseLock();
        throw std::runtime_error("fail to open file " + path() + ": " + cause(err));
    }
    m_temp = temp;
    adopt(file);
}

int OutputFile::commit()
{
    if (m_temp.empty())
        return close();
    // The bytes on disk before the file takes the name, and the name on disk
    // after: a power cut leaves the old file or the new one, whole.
    int rc = flush();
    int err = errno;
    if (rc == 0 && ::fsync(m_lockFd) != 0) {
        rc = -1;
        err = errno;
    }
    if (close() != 0 && rc == 0) {
        rc = -1;
        err = errno;
    }
    if (rc == 0 && std::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        rc = -1;
        err = errno;
    }
    if (rc != 0) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
        releaseLock();
        errno = err;
        return -1;
    }
    m_temp.clear();
    releaseLock();
    binio::syncFolderOf(m_target);
    return 0;
}

void OutputFile::discard()
{
    close();
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
    releaseLock();
}

void OutputFile::releaseLock()
{
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}

} // namespace qvslicer
