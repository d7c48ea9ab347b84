#pragma once
// Files written all-or-nothing and durably: the bytes go to a temporary file
// beside the target (".NAME.XXXXXX.EXT", so a writer that picks its format by
// the extension still sees it), which is flushed to disk and then renamed
// over the target; the folder is flushed after the rename so the new name
// survives a power cut too. A temporary file of ours that an earlier, killed
// save of the same target left behind is removed by the next save. POSIX only.
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace binio {

namespace filecommit_detail {

inline std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

inline std::string nameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "NAME" and ".EXT" of a file name ("" when it has no extension).
inline void splitName(const std::string& name, std::string& base, std::string& ext)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        base = name;
        ext.clear();
    } else {
        base = name.substr(0, dot);
        ext = name.substr(dot);
    }
}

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
        using namespace filecommit_detail;
        discard();
        removeStale();
        std::string base, ext;
        splitName(nameOf(m_target), base, ext);
        std::string path = folderOf(m_target) + "/." + base + ".XXXXXX" + ext;
        const int fd = ::mkostemps(&path[0], int(ext.size()), O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat st {};
        if (::stat(m_target.c_str(), &st) == 0) {
            ::fchmod(fd, st.st_mode & 07777);
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            ::fchmod(fd, 0644 & ~mask);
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
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (!synced || ::rename(m_temp.c_str(), m_target.c_str()) != 0) {
            discard();
            return false;
        }
        m_temp.clear();
        return syncFolder(folderOf(m_target));
    }

    // Closes and removes the temporary file, if any.
    void discard()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (!m_temp.empty()) {
            ::unlink(m_temp.c_str());
            m_temp.clear();
        }
    }

    // Whether name is one of the temporary files open() makes for this
    // target: ".NAME." six characters of mkstemp's alphabet, then ".EXT".
    bool isTempName(const std::string& name) const
    {
        using namespace filecommit_detail;
        std::string base, ext;
        splitName(nameOf(m_target), base, ext);
        const std::string head = "." + base + ".";
        if (name.size() != head.size() + 6 + ext.size() || name.compare(0, head.size(), head) != 0
            || name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
            return false;
        for (size_t i = head.size(); i < head.size() + 6; ++i) {
            const char c = name[i];
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
                return false;
        }
        return true;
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

    // Regular files of ours by name and owner, left by an earlier save of
    // this target that never got to its rename.
    void removeStale() const
    {
        using namespace filecommit_detail;
        const std::string folder = folderOf(m_target);
        DIR* dir = ::opendir(folder.c_str());
        if (!dir)
            return;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (!isTempName(name))
                continue;
            const std::string path = folder + "/" + name;
            struct stat st {};
            if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid())
                ::unlink(path.c_str());
        }
        ::closedir(dir);
    }

    std::string m_target;
    std::string m_temp;
    int m_fd = -1;
};

} // namespace binio
