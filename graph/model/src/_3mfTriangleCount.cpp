#include "_3mfTriangleCount.h"

#include <algorithm>
#include <cstring>

namespace graph {
namespace scan3mf {

namespace {

constexpr size_t kChunk = 1 << 20;

// "triangle" in the encoding the first bytes of an XML text show; empty for
// one the count does not know (its letters may be spelt otherwise).
std::string nameFor(const unsigned char* b, size_t n)
{
    const std::string ascii = "triangle";
    const auto wide = [&](bool little) {
        std::string s;
        for (char c : ascii) {
            s += little ? c : '\0';
            s += little ? '\0' : c;
        }
        return s;
    };
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
        return ascii;
    if (n >= 4 && ((b[0] == 0 && b[1] == 0) || (b[2] == 0 && b[3] == 0)))
        return std::string(); // four bytes a letter
    if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == '<' && b[1] == 0)))
        return wide(true);
    if (n >= 2 && ((b[0] == 0xFE && b[1] == 0xFF) || (b[0] == 0 && b[1] == '<')))
        return wide(false);
    if (n >= 1 && (b[0] == '<' || b[0] == ' ' || b[0] == '\t' || b[0] == '\r' || b[0] == '\n'))
        return ascii; // UTF-8 and the encodings that spell letters as ASCII does
    return std::string();
}

} // namespace

TriangleCount::TriangleCount(zip_t* zip, zip_uint64_t index)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, index, 0, &st) == 0 && (st.valid & ZIP_STAT_COMP_METHOD)
        && st.comp_method == ZIP_CM_DEFLATE && !(st.valid & ZIP_STAT_ENCRYPTION_METHOD && st.encryption_method)
        && inflateInit2(&m_zlib, -MAX_WBITS) == Z_OK) {
        m_inflating = true;
        m_file = zip_fopen_index(zip, index, ZIP_FL_COMPRESSED);
    } else {
        m_file = zip_fopen_index(zip, index, 0);
    }
    m_unknown = m_file == nullptr;
}

TriangleCount::~TriangleCount()
{
    if (m_inflating)
        inflateEnd(&m_zlib);
    if (m_file)
        zip_fclose(m_file);
}

int64_t TriangleCount::read(char* data, size_t bytes)
{
    if (!m_inflating)
        return zip_fread(m_file, data, bytes);
    m_zlib.next_out = reinterpret_cast<Bytef*>(data);
    m_zlib.avail_out = uInt(bytes);
    while (m_zlib.avail_out > 0) {
        if (m_zlib.avail_in == 0) {
            m_packed.resize(kChunk);
            const zip_int64_t got = zip_fread(m_file, &m_packed[0], m_packed.size());
            if (got < 0)
                return -1;
            if (got == 0)
                break;
            m_zlib.next_in = reinterpret_cast<Bytef*>(&m_packed[0]);
            m_zlib.avail_in = uInt(got);
        }
        const int status = inflate(&m_zlib, Z_NO_FLUSH);
        if (status == Z_STREAM_END)
            break;
        if (status != Z_OK)
            return -1;
    }
    return int64_t(bytes - m_zlib.avail_out);
}

bool TriangleCount::readMore()
{
    // The bytes kept of the last read are shorter than the name: no name is
    // counted twice, none cut in two is missed.
    const size_t kept = m_buffer.size();
    m_buffer.resize(kept + kChunk);
    const int64_t got = read(&m_buffer[kept], kChunk);
    m_buffer.resize(kept + size_t(got > 0 ? got : 0));
    if (got < 0) {
        m_unknown = true;
        return false;
    }
    if (got == 0) {
        m_ended = true;
        return false;
    }
    if (!m_started) {
        m_started = true;
        m_name = nameFor(reinterpret_cast<const unsigned char*>(m_buffer.data()), m_buffer.size());
        if (m_name.empty()) {
            m_unknown = true;
            return false;
        }
    }
    const char* at = m_buffer.data();
    const char* end = at + m_buffer.size();
    while (const void* found = ::memmem(at, size_t(end - at), m_name.data(), m_name.size())) {
        ++m_count;
        at = static_cast<const char*>(found) + m_name.size();
    }
    const size_t keep = std::min(m_name.size() - 1, size_t(end - at));
    m_buffer.erase(0, m_buffer.size() - keep);
    return true;
}

bool TriangleCount::atLeast(uint64_t needed)
{
    while (m_count < needed && !m_unknown && !m_ended)
        readMore();
    return m_count >= needed || m_unknown;
}

} // namespace scan3mf
} // namespace graph
