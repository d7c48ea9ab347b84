#pragma once

#include <string>

namespace com {

// Small POSIX file wrapper used by the transport log and the uploads.
class FileHandle {
public:
    // Throws std::runtime_error("Invalid file mode") when neither mode is set.
    FileHandle(const std::string& path, bool read, bool write);
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // Opens read-only, write-only or read-write (created when missing,
    // 0644), never truncating nor appending. True when already open.
    bool open();
    bool close();
    bool is_open() const { return m_open; }

    // Size of the file at the path without opening it; -1 when it cannot be
    // examined.
    long long get_file_size() const;

    // Reads until size bytes or the end of the file; false on a read error.
    bool read_data(char* buffer, int size, int& bytesRead);
    // Writes every byte; false on a write error.
    bool write_data(const char* buffer, int size, int& bytesWritten);

    // Text after the last "/" of the path, trailing spaces removed.
    static bool get_filename(const std::string& path, std::string& name);

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    bool m_read;
    bool m_write;
    bool m_open = false;
    int m_fd = -1;
};

}  // namespace com
