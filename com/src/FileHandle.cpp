/*
 * Wraps one POSIX descriptor for whole-buffer reads and writes. The constructor only records the
 * path and mode; open() must succeed before data can move, and the destructor closes whatever is
 * still open. Size and file name are worked out from the path alone and need no open file.
 */
#include "com/FileHandle.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace com {

FileHandle::FileHandle(const std::string& path, bool read, bool write)
    : m_path(path), m_read(read), m_write(write)
{
    if (!read && !write)
        throw std::runtime_error("Invalid file mode");
}

FileHandle::~FileHandle()
{
    close();
}

bool FileHandle::open()
{
    // Opening twice keeps the descriptor and its position.
    if (m_open)
        return true;
    int flags = O_CLOEXEC;
    if (m_read && m_write)
        flags |= O_RDWR | O_CREAT;
    else if (m_write)
        flags |= O_WRONLY | O_CREAT;
    else
        flags |= O_RDONLY;
    int fd;
    do {
        fd = ::open(m_path.c_str(), flags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    m_fd = fd;
    m_open = true;
    return true;
}

bool FileHandle::close()
{
    if (m_open)
        ::close(m_fd);
    m_open = false;
    m_fd = -1;
    return true;
}

long long FileHandle::get_file_size() const
{
    // Asks by path, so it works before open(); -1 means the size could not be read.
    struct stat st;
    if (::stat(m_path.c_str(), &st) != 0)
        return -1;
    return static_cast<long long>(st.st_size);
}

// Loops over short reads, so a true result with fewer bytes than asked means the end of the file.
// On false, bytesRead still tells how much arrived.
bool FileHandle::read_data(char* buffer, int size, int& bytesRead)
{
    bytesRead = 0;
    if (!m_open || size < 0)
        return false;
    while (bytesRead < size) {
        ssize_t n = ::read(m_fd, buffer + bytesRead, static_cast<size_t>(size - bytesRead));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        bytesRead += static_cast<int>(n);
    }
    return true;
}

bool FileHandle::write_data(const char* buffer, int size, int& bytesWritten)
{
    bytesWritten = 0;
    if (!m_open || size < 0)
        return false;
    while (bytesWritten < size) {
        ssize_t n = ::write(m_fd, buffer + bytesWritten, static_cast<size_t>(size - bytesWritten));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // Writing nothing without an error would otherwise loop forever.
        if (n == 0)
            return false;
        bytesWritten += static_cast<int>(n);
    }
    return true;
}

bool FileHandle::get_filename(const std::string& path, std::string& name)
{
    std::string::size_type slash = path.rfind('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string::size_type end = name.find_last_not_of(' ');
    // Trailing spaces go: "/a/b.txt  " gives "b.txt", and a name of spaces only becomes empty.
    name.erase(end == std::string::npos ? 0 : end + 1);
    return true;
}

}  // namespace com
