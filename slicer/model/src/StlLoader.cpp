#include "qvslicer/StlLoader.h"

#include <charconv>
#include <cstring>
#include <stdexcept>

#include "LoaderCommon.h"
#include "qvslicer/LoaderStream.h"

namespace qvslicer {

namespace {

constexpr const char* kReadFailed = "read stl failed!";
constexpr const char* kBadCoord = "invalid stl coordinate!";
constexpr size_t kLineMax = 1024; // lines of up to 1023 characters

// Binary records are copied straight into floats.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "little-endian host expected");

[[noreturn]] void failed() { throw std::runtime_error(kReadFailed); }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Points p past the first word when it is "vertex".
bool firstWordIsVertex(const char*& p)
{
    while (*p && isBlank(*p)) ++p;
    static const char kWord[] = "vertex";
    if (std::strncmp(p, kWord, sizeof kWord - 1) != 0) return false;
    const char after = p[sizeof kWord - 1];
    if (after != '\0' && !isBlank(after)) return false;
    p += sizeof kWord - 1;
    return true;
}

// A number as scanf's %f would take it, always in the C locale.
bool parseFloat(const char*& p, const char* end, float& out)
{
    while (p < end && isBlank(*p)) ++p;
    if (p < end && *p == '+') ++p;
    const auto res = std::from_chars(p, end, out, std::chars_format::general);
    if (res.ec != std::errc()) return false;
    p = res.ptr;
    return true;
}

} // namespace

TriMesh StlLoader::load(const VirtualFilePtr& file)
{
    file->open(OPEN_READ);
    loader::FileCloser closer(*file);
    std::istream is(file->rdbuf());
    std::vector<Point3i32> soup;
    if (isAscii(is)) {
        const size_t count = countAsciiVertex(is);
        if (count % 3 != 0) failed();
        soup.resize(count);
        loadAscii(is, soup);
    } else {
        loadBin(is, soup);
    }
    return TriMesh(std::move(soup));
}

bool StlLoader::isAscii(std::istream& is)
{
    LoaderStream in(is);
    char head[256];
    // Decided on the bytes that are there: a one-triangle ASCII file is short.
    const size_t got = in.readSome(head, sizeof head);
    if (got == 0) failed();
    return std::memchr(head, 0, got) == nullptr;
}

size_t StlLoader::countAsciiVertex(std::istream& is)
{
    LoaderStream in(is);
    char line[kLineMax];
    bool tooLong = false;
    size_t count = 0;
    while (in.getline(line, sizeof line, &tooLong)) {
        const char* p = line;
        if (!tooLong && firstWordIsVertex(p)) ++count;
    }
    return count;
}

void StlLoader::loadAscii(std::istream& is, std::vector<Point3i32>& soup)
{
    LoaderStream in(is);
    char line[kLineMax];
    bool tooLong = false;
    size_t done = 0;
    while (done < soup.size() && in.getline(line, sizeof line, &tooLong)) {
        const char* p = line;
        if (tooLong || !firstWordIsVertex(p)) continue;
        const char* end = line + std::strlen(line);
        float v[3];
        for (float& f : v)
            if (!parseFloat(p, end, f)) failed();
        soup[done++] = Point3i32{loader::meshCoord(v[0], kBadCoord), loader::meshCoord(v[1], kBadCoord),
                                 loader::meshCoord(v[2], kBadCoord)};
    }
    if (done < soup.size()) failed();
}

void StlLoader::loadBin(std::istream& is, std::vector<Point3i32>& soup)
{
    LoaderStream in(is);
    if (in.size() < 84) failed();
    in.seek(80);
    unsigned char cnt[4];
    if (in.readSome(cnt, 4) != 4) failed();
    const uint64_t count = static_cast<uint64_t>(cnt[0]) | static_cast<uint64_t>(cnt[1]) << 8 |
                           static_cast<uint64_t>(cnt[2]) << 16 | static_cast<uint64_t>(cnt[3]) << 24;
    // Sizes in 64 bits, checked against the file before anything is allocated.
    if (84 + 50 * count > static_cast<uint64_t>(in.size())) failed();
    soup.resize(static_cast<size_t>(count) * 3);
    constexpr size_t kBatch = 4096;
    std::vector<unsigned char> buf(kBatch * 50);
    size_t tri = 0;
    while (tri < count) {
        const size_t n = std::min<uint64_t>(kBatch, count - tri);
        if (in.readSome(buf.data(), n * 50) != n * 50) failed();
        for (size_t i = 0; i < n; ++i) {
            const unsigned char* rec = buf.data() + i * 50 + 12; // skip the normal
            for (int k = 0; k < 3; ++k) {
                float v[3];
                std::memcpy(v, rec + k * 12, 12);
                soup[(tri + i) * 3 + k] = Point3i32{loader::meshCoord(v[0], kBadCoord),
                                                    loader::meshCoord(v[1], kBadCoord),
                                                    loader::meshCoord(v[2], kBadCoord)};
            }
        }
        tri += n;
    }
}

} // namespace qvslicer
