#include "StlAscii.h"

#include <algorithm>
#include <cstring>

#include "binio/LineBlockParse.h"
#include "binio/TextNumber.h"

#include "LoaderCommon.h"

namespace qvslicer {
namespace stlascii {

namespace {

constexpr const char* kReadFailed = "read stl failed!";
constexpr const char* kBadCoord = "invalid stl coordinate!";
constexpr size_t kLineMax = 1023; // longer lines are skipped, as a 1024-byte line buffer does

struct Piece {
    std::vector<Point3i32> pts;
    size_t vertexLines = 0;
    size_t errorAt = 0;            // vertex line of the first failure, counted in the piece
    const char* error = nullptr;
};

void parseVertexLine(const char* b, const char* e, bool keep, Piece& out)
{
    float v[3];
    const LineKind kind = parseLine(b, e, v);
    if (kind == LineKind::Other) return;
    if (keep && !out.error) {
        if (kind == LineKind::BadNumber) {
            out.error = kReadFailed;
        } else if (!loader::validCoord(v[0]) || !loader::validCoord(v[1]) || !loader::validCoord(v[2])) {
            out.error = kBadCoord;
        } else {
            out.pts.push_back(Point3i32{loader::meshCoord(v[0], kBadCoord), loader::meshCoord(v[1], kBadCoord),
                                        loader::meshCoord(v[2], kBadCoord)});
        }
        if (out.error) out.errorAt = out.vertexLines;
    }
    ++out.vertexLines;
}

} // namespace

LineKind parseLine(const char* b, const char* e, float v[3])
{
    // The line counts up to a zero byte, as a C string would. No search is
    // needed for that: a zero byte is neither a blank, nor a letter of the
    // word, nor part of a number, so every scan below stops at it anyway.
    const char* p = binio::skipBlanks(b, e);
    static const char kWord[] = "vertex";
    constexpr size_t kLen = sizeof kWord - 1;
    if (size_t(e - p) < kLen || std::memcmp(p, kWord, kLen) != 0) return LineKind::Other;
    p += kLen;
    if (p < e && *p != '\0' && !binio::text::isBlank(*p)) return LineKind::Other;
    for (int k = 0; k < 3; ++k)
        // As scanf's %f takes it, in the C locale.
        if (!binio::text::scanNumber(p, e, v[k])) return LineKind::BadNumber;
    return LineKind::Vertex;
}

Result parse(const ReadFn& read, size_t limit, size_t sizeHint, const Options& options)
{
    const bool keep = limit > 0;
    Result result;
    std::vector<Piece> pieces;
    binio::LineBlockJob job;
    job.prepare = [&](const std::vector<binio::LineRange>& ranges) {
        pieces.resize(ranges.size());
        // Room for the vertices a piece of this size holds at most in usual
        // files (a vertex line has some 30 bytes or more), kept across blocks.
        for (size_t i = 0; keep && i < ranges.size(); ++i)
            pieces[i].pts.reserve(size_t(ranges[i].second - ranges[i].first) / 32);
        for (Piece& piece : pieces) {
            piece.pts.clear();
            piece.vertexLines = 0;
            piece.error = nullptr;
        }
    };
    job.parsePiece = [&pieces, keep](size_t i, const char* b, const char* e) {
        binio::forEachLine(b, e, kLineMax, [&piece = pieces[i], keep](const char* lb, const char* le) {
            parseVertexLine(lb, le, keep, piece);
        });
    };
    job.join = [&](size_t bytesDone, size_t blocksDone) {
        // Joined in file order: the vertices and the first failure as one
        // reading from the start would meet them.
        for (Piece& piece : pieces) {
            const size_t before = result.vertexLines;
            result.vertexLines += piece.vertexLines;
            if (!keep || result.error || result.soup.size() >= limit)
                continue;
            const size_t take = std::min(limit - result.soup.size(), piece.pts.size());
            result.soup.insert(result.soup.end(), piece.pts.begin(), piece.pts.begin() + long(take));
            if (piece.error && before + piece.errorAt < limit)
                result.error = piece.error;
        }
        binio::reserveAhead(result.soup, bytesDone, blocksDone, sizeHint);
    };
    binio::parseLineBlocks(read, sizeHint, kLineMax, options, job);
    return result;
}

} // namespace stlascii
} // namespace qvslicer
