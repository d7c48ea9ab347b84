#pragma once
// An output of the engine written all-or-nothing and durably: the bytes go to
// a new temporary file of ours in the folder of the final name, which commit()
// flushes to disk and renames over the final name; what a killed run of the
// same output left is removed when the next one opens it. A run that fails, or a file that is never
// committed, leaves whatever stood at the final name untouched. A final name
// that is a symbolic link is followed to its target; one that exists and is
// not a regular file (a device, a pipe, a folder) is refused.
#include <string>

#include "qvslicer/DiskFile.h"

namespace qvslicer {

// "fail to write file <path>: <cause>" for the error number (no cause for 0).
std::string write_error_text(const std::string& path, int err);

class OutputFile : public DiskFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile() override;

    // OPEN_READ opens the final name as a DiskFile does. OPEN_WRITE throws
    // std::runtime_error("fail to open file <path>: <cause>") on failure.
    void open(open_mode_t mode) override;
    int commit() override;
    void discard() override;

    // The temporary file while a write is open, empty otherwise.
    const std::string& tempPath() const { return m_temp; }

private:
    void releaseLock();

    std::string m_target;  // the final name with links followed
    std::string m_temp;
    int m_lockFd = -1;     // holds the temporary file's lock until the rename
};

} // namespace qvslicer
