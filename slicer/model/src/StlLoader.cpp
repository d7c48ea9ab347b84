/*
 * Loads a triangle mesh from an STL file, text or binary, as a flat list of vertices in threes.
 * The first bytes decide the format. Text goes to the block parser, which reads the file directly,
 * while binary records are decoded here through the stream. The stream variants for text work as a
 * pair: one counts the vertices, the other fills a list already sized to that count.
 */
#include "qvslicer/StlLoader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "LoaderCommon.h"
#include "StlAscii.h"
#include "qvslicer/LoaderStream.h"

namespace qvslicer {

namespace {

constexpr const char* kReadFailed = "read stl failed!";
constexpr const char* kBadCoord = "invalid stl coordinate!";

// Binary records are copied straight into floats.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "little-endian host expected");

[[noreturn]] void failed() { throw std::runtime_error(kReadFailed); }

// The ASCII reader over a standard stream, from its start.
stlascii::Result parseStream(std::istream& is, size_t limit)
{
    LoaderStream in(is);
    const stlascii::ReadFn read = [&in](char* dst, size_t n) { return in.readSome(dst, n); };
    return stlascii::parse(read, limit, static_cast<size_t>(in.size()));
}

} // namespace

TriMesh StlLoader::load(const VirtualFilePtr& file)
{
    file->open(OPEN_READ);
    loader::FileCloser closer(*file);
    std::istream is(file->rdbuf());
    std::vector<Point3i32> soup;
    if (isAscii(is)) {
        // Read in large blocks straight from the file, past the stream buffer.
        if (file->seek(0, SEEK_DIR_END) != 0) failed();
        const int64_t size = file->tell();
        // Detection has consumed bytes, so the parser needs the file put back to its start.
        if (size < 0 || file->seek(0, SEEK_DIR_BEGIN) != 0) failed();
        const stlascii::ReadFn read = [&file](char* dst, size_t n) {
            // The count is capped because the file takes an int; zero or less is passed on as
            // zero, the parser's end of input.
            const int got = file->read(dst, static_cast<int>(std::min<size_t>(n, INT_MAX)));
            return got > 0 ? static_cast<size_t>(got) : size_t(0);
        };
        stlascii::Result r = stlascii::parse(read, SIZE_MAX, static_cast<size_t>(size));
        // Vertices not in threes are refused before any bad number is looked at.
        if (r.vertexLines % 3 != 0) failed();
        if (r.error) throw std::runtime_error(r.error);
        soup = std::move(r.soup);
    } else {
        loadBin(is, soup);
    }
    return TriMesh(std::move(soup));
}

// Text means no zero byte among the first 256; the leading word is not consulted. An empty file is
// an error.
bool StlLoader::isAscii(std::istream& is)
{
    LoaderStream in(is);
    char head[256];
    // Decided on the bytes that are there: a one-triangle ASCII file is short.
    const size_t got = in.readSome(head, sizeof head);
    if (got == 0) failed();
    return std::memchr(head, 0, got) == nullptr;
}

// A limit of 0 makes the parser count vertex lines without storing points or reporting bad
// numbers.
size_t StlLoader::countAsciiVertex(std::istream& is)
{
    return parseStream(is, 0).vertexLines;
}

// The size of soup on entry is the number of vertices wanted. Further ones are ignored, fewer are
// an error, and soup is replaced only on success.
void StlLoader::loadAscii(std::istream& is, std::vector<Point3i32>& soup)
{
    stlascii::Result r = parseStream(is, soup.size());
    if (r.error) throw std::runtime_error(r.error);
    if (r.soup.size() < soup.size()) failed();
    soup = std::move(r.soup);
}

void StlLoader::loadBin(std::istream& is, std::vector<Point3i32>& soup)
{
    LoaderStream in(is);
    // 80 bytes that are skipped plus the 4-byte triangle count.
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
                // Corner 1 of triangle 5 lands at 5 * 3 + 1 = 16.
                soup[(tri + i) * 3 + k] = Point3i32{loader::meshCoord(v[0], kBadCoord),
                                                    loader::meshCoord(v[1], kBadCoord),
                                                    loader::meshCoord(v[2], kBadCoord)};
            }
        }
        tri += n;
    }
}

} // namespace qvslicer
