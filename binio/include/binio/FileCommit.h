#pragma once
// Files written all-or-nothing and durably: the bytes go to a temporary file
// of ours beside the target (binio/OwnTempFile.h), which is flushed to disk
// and then renamed over the target; the folder is flushed after the rename so
// the new name survives a power cut too. A temporary file of ours that an
// earlier, killed save of the same target left behind is removed by the next
// save. POSIX only.
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "binio/OwnTempFile.h"

namespace binio {

namespace filecommit_detail {

using owntemp_detail::folderOf;

inline bool syncFd(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace filecommit_detail

// Flushes a folder's entries (a rename or a new file in it) to disk.
inline bool syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = filecommit_detail::syncFd(fd);
    ::close(fd);
    return ok;
}

// Flushes the folder that holds path (after a rename to path).
inline bool syncFolderOf(const std::string& path)
{
    return syncFolder(filecommit_detail::folderOf(path));
}

// Flushes a file and the folder that holds it, for files another writer (a
// settings store) has already put in place.
inline bool syncFileAndFolder(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = filecommit_detail::syncFd(fd);
    ::close(fd);
    return ok && syncFolder(filecommit_detail::folderOf(path));
}

// One save of one target. open() makes the temporary file (and removes stale
// ones of earlier saves); the writer fills it through fd() or by tempPath();
// commit() flushes and renames it. Without a commit the temporary file is
// removed and the target stays as it was. A target that is a symbolic link
// is replaced through it: the file it names gets the new bytes.
class FileCommit {
public:
    explicit FileCommit(std::string target) : m_target(resolve(std::move(target))) {}
    FileCommit(const FileCommit&) = delete;
    FileCommit& operator=(const FileCommit&) = delete;
    ~FileCommit() { discard(); }

    const std::string& target() const { return m_target; }
    const std::string& tempPath() const { return m_temp; }
    int fd() const { return m_fd; }

    // False when the folder takes no new file. A new file gets the target's
    // permission bits, or rw-r--r-- (under the umask) for a new target.
    bool open()
    {
        discard();
        removeLeftOwnTempsOf(m_target);
        std::string path;
        const int fd = createOwnTemp(m_target, path);
        if (fd < 0)
            return false;
        struct stat st {};
        if (::stat(m_target.c_str(), &st) == 0) {
            ::fchmod(fd, st.st_mode & 07777);
        } else {
            ::fchmod(fd, 0644 & ~currentUmask());
        }
        m_fd = fd;
        m_temp = path;
        return true;
    }

    // Writes all of data at the end of the temporary file.
    bool write(const void* data, size_t size)
    {
        const char* p = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t n = ::write(m_fd, p, size);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            p += n;
            size -= size_t(n);
        }
        return true;
    }

    // Flushes the temporary file (whoever wrote it), renames it over the
    // target and flushes the folder. False (the temporary file removed) when
    // any step fails; the target is then untouched.
    bool commit()
    {
        using namespace filecommit_detail;
        if (m_temp.empty())
            return false;
        // A writer that wrote by name may have replaced the file: flush what
        // the name holds now.
        const int fd = ::open(m_temp.c_str(), O_RDONLY | O_CLOEXEC);
        const bool synced = fd >= 0 && syncFd(fd);
        if (fd >= 0)
            ::close(fd);
        // Our descriptor keeps the lock until the rename is done, so no
        // clean-up takes the temporary file away before it.
        if (!synced || ::rename(m_temp.c_str(), m_target.c_str()) != 0) {
            discard();
            return false;
        }
        m_temp.clear();
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        return syncFolder(folderOf(m_target));
    }

    // Removes and closes the temporary file, if any. errno stays as the
    // failed step left it, so the caller can tell why a save failed.
    void discard()
    {
        const int failure = errno;
        if (!m_temp.empty()) {
            ::unlink(m_temp.c_str());
            m_temp.clear();
        }
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        errno = failure;
    }

    // Whether name is one of the temporary files open() makes for this target.
    bool isTempName(const std::string& name) const
    {
        return ownTempTarget(name) == ownTempStemOf(m_target);
    }

private:
    static std::string resolve(std::string path)
    {
        char* real = nullptr;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            real = ::realpath(path.c_str(), nullptr);
        if (!real)
            return path;
        std::string resolved(real);
        ::free(real);
        return resolved;
    }

    std::string m_target;
    std::string m_temp;
    int m_fd = -1;
};

} // namespace binio
