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

TriangleCount::TriangleCount(zip_t* zip, zip_uint64_t index) : m_file(zip_fopen_index(zip, index, 0))
{
    m_unknown = m_file == nullptr;
}

TriangleCount::~TriangleCount()
{
    if (m_file)
        zip_fclose(m_file);
}

bool TriangleCount::readMore()
{
    // The bytes kept of the last read are shorter than the name: no name is
    // counted twice, none cut in two is missed.
    const size_t kept = m_buffer.size();
    m_buffer.resize(kept + kChunk);
    const zip_int64_t got = zip_fread(m_file, &m_buffer[kept], kChunk);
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
