#pragma once
// Temporary files of ours beside a target, and the clean-up of those a killed
// writer left. The name is ".NAME.lumi-XXXXXX.EXT" for the target NAME
// (".part.stl.lumi-Ab12Cd.stl" for "part.stl"): our tag and a random part no
// person chooses, and the target's extension last, so a writer that picks
// its format by the extension still sees it. The clean-up also takes
// ".NAME.lumi-XXXXXX.tmp" as ours. A NAME that would take the temporary past
// the folder's name limit is cut to fit, at a character boundary before its
// extension (".HEAD.EXT.lumi-XXXXXX.EXT"), so every name the folder takes can
// be saved; the clean-up of a target looks for the part its own temporaries
// carry. No temporary's name passes 255 bytes, whatever the folder reports.
// The writer holds a file lock on its temporary for as long as it
// writes; the kernel drops it however the process ends. A clean-up removes
// only regular files of that shape, of our user, that no running writer
// holds; a user's file of any other shape stays.
// POSIX only.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace binio {

namespace owntemp_detail {

constexpr char kTag[] = ".lumi-";
constexpr size_t kTagSize = sizeof kTag - 1;
constexpr size_t kRandomSize = 6; // mkstemp's six letters and digits
constexpr char kTmpExt[] = ".tmp";
// Where the file system keeps no locks, a temporary counts as left behind
// only when it is older than any save could run.
constexpr time_t kUnlockedAge = 24 * 60 * 60;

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

// ".EXT" of a file name, from its last dot; "" when it has none. A name of
// only an extension (".stl") is its extension, as the writers that choose
// their format by it read it.
inline std::string extOf(const std::string& name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// The longest temporary's name in bytes: every file system takes it. vfat and
// exFAT report 1530 (255 UTF-16 units of up to 6 bytes) but take 255
// characters, only 255 bytes of plain letters.
constexpr size_t kNameMaxBytes = 255;

inline long pathconfNameMax(const char* folder) { return ::pathconf(folder, _PC_NAME_MAX); }

// Where the name limit a folder reports comes from: the folder itself, or
// what a test reports in its place (a stick the test machine cannot mount).
using NameMaxQuery = long (*)(const char* folder);
inline std::atomic<NameMaxQuery>& nameMaxQuery()
{
    static std::atomic<NameMaxQuery> query{&pathconfNameMax};
    return query;
}

inline bool isAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The longest prefix of name of at most size bytes that does not end inside
// a UTF-8 sequence (bytes that are no UTF-8 are cut where the size says).
inline std::string charPrefix(const std::string& name, size_t size)
{
    if (size >= name.size())
        return name;
    size_t cut = size;
    for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80; ++back)
        --cut;
    if (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        cut = size;
    return name.substr(0, cut);
}

inline bool oldEnough(const struct stat& st)
{
    return std::time(nullptr) - st.st_mtime > kUnlockedAge;
}

} // namespace owntemp_detail

// The process's umask, read without changing it where the system tells it
// (changing it for a moment would race with other threads making files).
inline mode_t currentUmask()
{
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return mode_t(mask & 0777);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The longest file name in bytes that folder takes: what it reports, never
// more than 255 bytes; 255 where it says none.
inline size_t folderNameMax(const std::string& folder)
{
    using owntemp_detail::kNameMaxBytes;
    const long max = owntemp_detail::nameMaxQuery().load()(folder.c_str());
    return max > 0 && size_t(max) < kNameMaxBytes ? size_t(max) : kNameMaxBytes;
}

// The part of a temporary's name taken from the target's name, and the
// temporary's ending, so that "." STEM ".lumi-XXXXXX" END fits nameMax
// bytes: the whole name and its extension where they fit; else the name cut
// before its extension, which stays in the part and at the end (writers
// choose their format by it); an extension too long for that gives a cut
// name and the ending ".tmp". False when nameMax leaves no room at all.
inline bool ownTempParts(const std::string& name, size_t nameMax, std::string& stem, std::string& end)
{
    using namespace owntemp_detail;
    const size_t fixed = 1 + kTagSize + kRandomSize;
    const std::string ext = extOf(name);
    if (fixed + name.size() + ext.size() <= nameMax) {
        stem = name;
        end = ext;
        return true;
    }
    if (fixed + 1 + 2 * ext.size() <= nameMax) {
        const std::string base = charPrefix(name.substr(0, name.size() - ext.size()),
                                            nameMax - fixed - 2 * ext.size());
        if (!base.empty()) {
            stem = base + ext;
            end = ext;
            return true;
        }
    }
    if (fixed + 1 + sizeof kTmpExt - 1 > nameMax)
        return false;
    stem = charPrefix(name, nameMax - fixed - (sizeof kTmpExt - 1));
    end = kTmpExt;
    return !stem.empty();
}

// The part of the target's name that the temporaries of target carry.
inline std::string ownTempStemOf(const std::string& target)
{
    using namespace owntemp_detail;
    const std::string name = nameOf(target);
    std::string stem, end;
    return ownTempParts(name, folderNameMax(folderOf(target)), stem, end) ? stem : name;
}

// The part of a target's name that the temporary `name` carries (the whole
// target name unless it was cut to fit), or "" when name is none of ours.
inline std::string ownTempTarget(const std::string& name)
{
    using namespace owntemp_detail;
    const size_t tag = name.rfind(kTag);
    if (name.size() < 2 || name[0] != '.' || tag == std::string::npos || tag < 2
        || name.size() < tag + kTagSize + kRandomSize)
        return std::string();
    const size_t random = tag + kTagSize;
    for (size_t i = random; i < random + kRandomSize; ++i)
        if (!isAlnum(name[i]))
            return std::string();
    const std::string target = name.substr(1, tag - 1);
    // Ours end in the extension of the part before the tag (a cut name
    // keeps its extension); ".tmp" after our tag is ours too (no person
    // names a file ".NAME.lumi-XXXXXX.tmp").
    const size_t tail = random + kRandomSize;
    if (name.compare(tail, std::string::npos, extOf(target)) != 0
        && name.compare(tail, std::string::npos, kTmpExt) != 0)
        return std::string();
    return target;
}

// Creates a new, empty temporary file (mode 0600) for target, locked until
// its descriptor is closed. The descriptor, or -1 with errno set.
inline int createOwnTemp(const std::string& target, std::string& path)
{
    using namespace owntemp_detail;
    const std::string folder = folderOf(target);
    std::string stem, ext;
    if (!ownTempParts(nameOf(target), folderNameMax(folder), stem, ext)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    for (int tries = 0; tries < 100; ++tries) {
        std::string candidate = folder + "/." + stem + kTag + std::string(kRandomSize, 'X') + ext;
        const int fd = ::mkostemps(&candidate[0], int(ext.size()), O_CLOEXEC);
        if (fd < 0)
            return -1;
        // Any failure but an interruption means a file system without locks.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        // A clean-up that took the file in the instant before the lock has
        // removed it: take a new name.
        struct stat mine {}, named {};
        if (::fstat(fd, &mine) == 0 && ::lstat(candidate.c_str(), &named) == 0
            && mine.st_dev == named.st_dev && mine.st_ino == named.st_ino) {
            path = candidate;
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Removes path when it is a regular file of our user that no writer holds
// (on a file system without locks: that is older than any save could run).
// The caller has checked that the name is one of ours.
inline bool removeLeftOwnTemp(const std::string& path)
{
    using namespace owntemp_detail;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES && oldEnough(st) && ::unlink(path.c_str()) == 0;
    struct stat opened {};
    bool gone = false;
    if (::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino) {
        bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (!free && errno != EWOULDBLOCK && errno != EINTR)
            free = oldEnough(opened);
        // Removed under the lock: a writer that has just made the file waits
        // for it and then finds its name gone.
        struct stat now {};
        if (free && ::lstat(path.c_str(), &now) == 0 && now.st_ino == st.st_ino && now.st_dev == st.st_dev)
            gone = ::unlink(path.c_str()) == 0;
    }
    ::close(fd);
    return gone;
}

// Removes the left temporaries in folder whose target name `belongs` accepts.
template <class Belongs>
void removeLeftOwnTemps(const std::string& folder, Belongs belongs)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const std::string target = ownTempTarget(name);
        if (!target.empty() && belongs(target))
            removeLeftOwnTemp(folder + "/" + name);
    }
    ::closedir(dir);
}

// Removes the temporaries that earlier, killed writers of target left.
inline void removeLeftOwnTempsOf(const std::string& target)
{
    const std::string stem = ownTempStemOf(target);
    removeLeftOwnTemps(owntemp_detail::folderOf(target),
                       [&](const std::string& of) { return of == stem; });
}

} // namespace binio
