#pragma once
// Every engine file (configuration, models, name glyphs, thumbnails, outputs)
// is handed around through this interface; readers and writers bind standard
// streams to rdbuf().
#include <cstdint>
#include <memory>
#include <streambuf>
#include <string>

namespace qvslicer {

enum open_mode_t : int32_t { OPEN_READ = 0, OPEN_WRITE = 1 };
enum seek_dir_t : int32_t { SEEK_DIR_BEGIN = 0, SEEK_DIR_CUR = 1, SEEK_DIR_END = 2 };

class IVirtualFile {
public:
    virtual ~IVirtualFile() = default;
    // Throws std::runtime_error("fail to open file <path>") on failure.
    virtual void open(open_mode_t mode) = 0;
    // close and flush answer 0 on success and -1 when the C library reports an
    // error (data that could not be written); callers that write check them.
    virtual int close() = 0;
    virtual int flush() = 0;
    virtual std::streambuf* rdbuf() const = 0;
    // Byte count read or written, -1 when the file is closed.
    virtual int read(void* dst, int count) = 0;
    virtual int write(const void* src, int count) = 0;
    // 0 on success, -1 on failure (closed file, bad direction, failed seek).
    virtual int seek(int64_t offset, seek_dir_t dir) = 0;
    // Current position, -1 when the file is closed.
    virtual int64_t tell() = 0;
    // Where the bytes live, for error messages; empty when there is no path.
    virtual std::string path() const { return {}; }
    // Ends a complete write: the file is closed and, for an output that is
    // written beside its final name, put in place. 0 on success, -1 with
    // errno set on failure.
    virtual int commit() { return close(); }
    // Ends a write that failed part-way: nothing of it may remain where a
    // reader would take it for a whole file.
    virtual void discard() { close(); }
};

using VirtualFilePtr = std::shared_ptr<IVirtualFile>;

} // namespace qvslicer
