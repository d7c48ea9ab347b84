/*
 * Reads binary fields and text lines from an input stream while tracking the offset itself.
 * Fixed-size reads funnel through readSome, which advances the offset by the bytes really
 * delivered; read turns a shortfall into an error. The size measured at construction bounds later
 * count checks, so the stream must not be moved by others in between.
 */
#include "qvslicer/LoaderStream.h"

#include "binio/LineReader.h"

#include <cstring>

namespace qvslicer {

LoaderStream::LoaderStream(std::istream& is)
    : m_is(is)
{
    m_is.clear();
    m_is.seekg(0, std::ios_base::end);
    const std::streamoff end = m_is.tellg();
    // A stream that cannot tell its end counts as empty, so require refuses every non-zero count
    // of sized items.
    m_size = end > 0 ? static_cast<int64_t>(end) : 0;
    m_is.clear();
    m_is.seekg(0, std::ios_base::beg);
    m_pos = 0;
}

void LoaderStream::fail()
{
    m_is.setstate(std::ios_base::failbit);
    // Reached only when the stream was not told to raise errors itself.
    throw std::ios_base::failure("stream read failed");
}

void LoaderStream::read(void* dst, size_t n)
{
    if (readSome(dst, n) != n) fail();
}

size_t LoaderStream::readSome(void* dst, size_t n)
{
    if (n == 0) return 0;
    const std::ios_base::iostate ex = m_is.exceptions();
    m_is.exceptions(std::ios_base::goodbit);
    m_is.read(static_cast<char*>(dst), static_cast<std::streamsize>(n));
    const size_t got = static_cast<size_t>(m_is.gcount());
    m_pos += static_cast<int64_t>(got);
    const bool bad = m_is.bad();
    // The end-of-file bits must go before the caller's exception mask returns, since restoring a
    // mask over a matching state throws at once.
    m_is.clear(m_is.rdstate() & ~std::ios_base::failbit & ~std::ios_base::eofbit);
    m_is.exceptions(ex);
    if (bad) fail();
    return got;
}

uint8_t LoaderStream::u8()
{
    uint8_t b = 0;
    read(&b, 1);
    return b;
}

uint32_t LoaderStream::u32()
{
    unsigned char b[4];
    read(b, 4);
    // Built byte by byte, so the host's byte order does not matter: 01 02 00 00 gives 513.
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
           static_cast<uint32_t>(b[3]) << 24;
}

float LoaderStream::f32()
{
    const uint32_t bits = u32();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

void LoaderStream::skip(size_t n)
{
    // Reading instead of seeking keeps the buffer's read-ahead and makes a skip past the end fail.
    char buf[256];
    while (n > 0) {
        const size_t chunk = n < sizeof buf ? n : sizeof buf;
        read(buf, chunk);
        n -= chunk;
    }
}

void LoaderStream::seek(int64_t offset)
{
    m_is.clear();
    m_is.seekg(offset, std::ios_base::beg);
    if (!m_is) fail();
    m_pos = offset;
}

void LoaderStream::require(uint64_t count, uint64_t bytesEach)
{
    const uint64_t avail = left() > 0 ? static_cast<uint64_t>(left()) : 0;
    // Dividing avoids the overflow that count * bytesEach could suffer: with 100 bytes left and 8
    // each, 12 passes and 13 fails.
    if (bytesEach != 0 && count > avail / bytesEach) fail();
}

bool LoaderStream::getline(char* buf, size_t max, bool* tooLong)
{
    *tooLong = false;
    if (max == 0) return false;
    const std::ios_base::iostate ex = m_is.exceptions();
    m_is.exceptions(std::ios_base::goodbit);
    binio::LineReader reader(m_is, {max - 1, false});
    const binio::LineReader::Status st = reader.next();
    *tooLong = st == binio::LineReader::TooLong;
    const bool ok = st == binio::LineReader::Line || *tooLong;
    if (ok)
        std::memcpy(buf, reader.buffer(), reader.length() + 1);
    else
        buf[0] = '\0';
    m_pos += static_cast<int64_t>(reader.taken());
    const bool bad = m_is.bad();
    m_is.clear(m_is.rdstate() & ~std::ios_base::failbit & ~std::ios_base::eofbit);
    m_is.exceptions(ex);
    if (bad) fail();
    return ok;
}

} // namespace qvslicer
