#pragma once
#include <cstdio>
#include <string>

#include "qvslicer/VirtualFile.h"

namespace qvslicer {

// A file on disk reached through C standard I/O. Constructing one opens nothing.
class DiskFile : public VirtualFile {
public:
    explicit DiskFile(std::string path);
    ~DiskFile() override;

    void open(open_mode_t mode) override;
    int close() override;
    int flush() override;
    int read(void* dst, int count) override;
    int write(const void* src, int count) override;
    int seek(int64_t offset, seek_dir_t dir) override;
    int64_t tell() override;

    std::string path() const override { return m_path; }
    bool isOpen() const { return m_file != nullptr; }

protected:
    // Takes over an already open handle (closing any old one).
    void adopt(FILE* file);

private:
    std::string m_path;
    FILE* m_file = nullptr;
};

} // namespace qvslicer
