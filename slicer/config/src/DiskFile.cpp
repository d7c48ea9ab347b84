#include "qvslicer/DiskFile.h"

#include <stdexcept>

#include <sys/stat.h>
#include <utility>

namespace qvslicer {

DiskFile::DiskFile(std::string path) : m_path(std::move(path)) {}

DiskFile::~DiskFile() { close(); }

void DiskFile::open(open_mode_t mode)
{
    // Reopening an open file closes the old handle first.
    close();
    m_file = std::fopen(m_path.c_str(), mode == OPEN_READ ? "rb" : "wb");
    if (!m_file)
        throw std::runtime_error("fail to open file " + m_path);
    // The C library opens a folder for reading, and every read then fails
    // like an empty file: refuse it here instead.
    struct stat st;
    if (fstat(fileno(m_file), &st) == 0 && S_ISDIR(st.st_mode)) {
        close();
        throw std::runtime_error("fail to open file " + m_path);
    }
}

void DiskFile::adopt(FILE* file)
{
    close();
    m_file = file;
}

int DiskFile::close()
{
    if (!m_file)
        return 0;
    const int rc = std::fclose(m_file);
    m_file = nullptr;
    return rc == 0 ? 0 : -1;
}

int DiskFile::flush()
{
    if (!m_file)
        return 0;
    return std::fflush(m_file) == 0 ? 0 : -1;
}

int DiskFile::read(void* dst, int count)
{
    if (!m_file || count < 0)
        return -1;
    return static_cast<int>(std::fread(dst, 1, static_cast<size_t>(count), m_file));
}

int DiskFile::write(const void* src, int count)
{
    if (!m_file || count < 0)
        return -1;
    return static_cast<int>(std::fwrite(src, 1, static_cast<size_t>(count), m_file));
}

int DiskFile::seek(int64_t offset, seek_dir_t dir)
{
    if (!m_file)
        return -1;
    switch (dir) {
    case SEEK_DIR_BEGIN:
        return fseeko(m_file, static_cast<off_t>(offset), SEEK_SET) == 0 ? 0 : -1;
    case SEEK_DIR_END:
        if (fseeko(m_file, 0, SEEK_END) != 0)
            return -1;
        [[fallthrough]];
    case SEEK_DIR_CUR: {
        const off_t cur = ftello(m_file);
        off_t target = 0;
        // An offset from outside must not overflow the position arithmetic.
        if (cur < 0 || __builtin_add_overflow(cur, offset, &target))
            return -1;
        return fseeko(m_file, target, SEEK_SET) == 0 ? 0 : -1;
    }
    }
    return -1;
}

int64_t DiskFile::tell()
{
    if (!m_file)
        return -1;
    return static_cast<int64_t>(ftello(m_file));
}

} // namespace qvslicer
