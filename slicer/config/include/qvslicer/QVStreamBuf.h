#pragma once
#include <streambuf>

namespace qvslicer {

class VirtualFile;

// Stream buffer over a VirtualFile: a 4096-byte get buffer and no put buffer,
// so every write goes straight to the file. Positions answered by seekoff are
// those of the file itself (read-ahead is dropped on every seek).
class QVStreamBuf : public std::streambuf {
public:
    static constexpr int kBufferSize = 4096;

    explicit QVStreamBuf(VirtualFile* file);

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir way,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;
    int_type underflow() override;
    std::streamsize xsputn(const char_type* s, std::streamsize n) override;
    int_type overflow(int_type ch) override;

private:
    VirtualFile* m_file;
    char m_getBuf[kBufferSize];
};

} // namespace qvslicer
