#pragma once
// The folder for large temporary files (a package written for a reader, a
// run's models): $TMPDIR when it is set and not empty, whatever state it is
// in (the user chose it, so a failure there names it); otherwise /var/tmp,
// which is meant for large files and is often not memory-backed; /tmp only
// where /var/tmp cannot be written. A trailing '/' is dropped ("/" stays).
// POSIX only.
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace binio {

namespace largetemp_detail {

// A folder this process can make files in.
inline bool writableFolder(const char* path)
{
    struct stat st { };
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode) && ::access(path, W_OK | X_OK) == 0;
}

inline std::string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace largetemp_detail

// The choice, from what the environment gives and whether a folder can be
// written (the tests give their own answer).
template <class Writable> std::string chooseLargeTempFolder(const char* tmpdir, Writable writable)
{
    if (tmpdir && *tmpdir)
        return largetemp_detail::withoutTrailingSlash(tmpdir);
    if (writable("/var/tmp"))
        return "/var/tmp";
    return "/tmp";
}

// The folder for large temporaries of this process, read at each call.
inline std::string largeTempFolder()
{
    return chooseLargeTempFolder(std::getenv("TMPDIR"), largetemp_detail::writableFolder);
}

} // namespace binio
