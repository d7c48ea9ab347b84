/*
 * Lets standard streams read and write a VirtualFile. Input passes through a buffer that
 * underflow() refills block by block; output has no buffer here, and xsputn() and overflow() hand
 * it straight to the file. Failures are reported through return values, which the stream turns
 * into its error state.
 */
#include "qvslicer/QVStreamBuf.h"

#include <algorithm>
#include <climits>

#include "qvslicer/VirtualFile.h"

namespace qvslicer {

QVStreamBuf::QVStreamBuf(VirtualFile* file) : m_file(file)
{
    // An empty get area makes the first read call underflow().
    setg(m_getBuf, m_getBuf, m_getBuf);
}

QVStreamBuf::pos_type QVStreamBuf::seekoff(off_type off, std::ios_base::seekdir way,
                                           std::ios_base::openmode)
{
    // Buffered bytes belong to the old position and must not be served after the move.
    setg(m_getBuf, m_getBuf, m_getBuf);
    seek_dir_t dir = SEEK_DIR_BEGIN;
    if (way == std::ios_base::cur)
        dir = SEEK_DIR_CUR;
    else if (way == std::ios_base::end)
        dir = SEEK_DIR_END;
    if (m_file->seek(static_cast<int64_t>(off), dir) != 0)
        return pos_type(off_type(-1));
    return pos_type(static_cast<off_type>(m_file->tell()));
}

QVStreamBuf::pos_type QVStreamBuf::seekpos(pos_type pos, std::ios_base::openmode which)
{
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

QVStreamBuf::int_type QVStreamBuf::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    const int n = m_file->read(m_getBuf, kBufferSize);
    // A read error and the end of the file both end the input.
    if (n < 1) {
        setg(m_getBuf, m_getBuf, m_getBuf);
        return traits_type::eof();
    }
    setg(m_getBuf, m_getBuf, m_getBuf + n);
    return traits_type::to_int_type(m_getBuf[0]);
}

std::streamsize QVStreamBuf::xsputn(const char_type* s, std::streamsize n)
{
    std::streamsize done = 0;
    // The file interface counts in int; hand large writes over in chunks.
    while (done < n) {
        // For example, 3221225472 bytes go out as 2147483647 and then 1073741825.
        const std::streamsize chunk = std::min<std::streamsize>(n - done, INT_MAX);
        const int w = m_file->write(s + done, static_cast<int>(chunk));
        if (w <= 0)
            break;
        done += w;
        if (w < chunk)
            break;
    }
    // A count below n makes the stream set badbit.
    return done;
}

QVStreamBuf::int_type QVStreamBuf::overflow(int_type ch)
{
    // Without a character there is nothing to write; not_eof() reports success, where eof() would
    // mean failure.
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    return m_file->write(&c, 1) == 1 ? ch : traits_type::eof();
}

} // namespace qvslicer
