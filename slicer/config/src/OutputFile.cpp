#include "qvslicer/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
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
    const std::filesystem::path target = m_target;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // O_EXCL with a random name: never another file's bytes, never a race
    // with a second run on the same output. The mode comes from the umask.
    std::random_device rd;
    std::mt19937_64 rng((static_cast<uint64_t>(rd()) << 32) ^ rd() ^ static_cast<uint64_t>(::getpid()));
    int fd = -1;
    int err = 0;
    std::string temp;
    for (int tries = 0; tries < 100 && fd < 0; ++tries) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(rng()));
        temp = (folder / ("." + target.filename().string() + suffix)).string();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        err = errno;
        if (fd < 0 && err != EEXIST)
            break;
    }
    if (fd < 0)
        throw std::runtime_error("fail to open file " + path() + ": " + cause(err));
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        throw std::runtime_error("fail to open file " + path() + ": " + cause(err));
    }
    m_temp = temp;
    adopt(file);
}

int OutputFile::commit()
{
    if (m_temp.empty())
        return close();
    int rc = flush();
    int err = errno;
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
        errno = err;
        return -1;
    }
    m_temp.clear();
    return 0;
}

void OutputFile::discard()
{
    close();
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

} // namespace qvslicer
