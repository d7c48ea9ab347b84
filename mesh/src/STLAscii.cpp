#include "STLAscii.h"

#include <cstring>

#include "binio/LineBlockParse.h"
#include "binio/TextNumber.h"

namespace qvmesh {
namespace stlascii {

namespace {

constexpr size_t kLineMax = 1023; // longer lines are skipped, as a 1024-byte line buffer does

using binio::equalsUpper;
using binio::text::isBlank;

struct Piece {
    std::vector<Vector3> corners;
    size_t facets = 0;
    bool stopped = false;  // met an "endsolid" line of four or more words
};

// One line without its line feed; it ends at a zero byte, as a C string would.
void parseLine(const char* b, const char* e, Piece& out)
{
    const char* p = binio::skipBlanks(b, e);
    // A zero byte is no letter, so it never passes for one of "FACET".
    if (e - p >= 5 && equalsUpper(p, p + 5, "FACET"))
        ++out.facets;
    if (out.stopped)
        return;
    // Only lines starting with the word "vertex" or "endsolid" matter; most
    // lines are told apart by their first word alone.
    const char* w = binio::wordEnd(p, e);
    const bool vertex = equalsUpper(p, w, "VERTEX");
    if (!vertex && !equalsUpper(p, w, "ENDSOLID"))
        return;
    if (const void* zero = std::memchr(w, 0, size_t(e - w)))
        e = static_cast<const char*>(zero);
    // The next three words; a line of fewer than four words is not looked at.
    // A number is read from its word's start: it never runs past a blank, so
    // reading up to the line's end gives what reading the word alone gives.
    Vector3 v;
    p = w;
    for (int k = 0; k < 3; ++k) {
        p = binio::skipBlanks(p, e);
        if (p == e)
            return;
        if (vertex) {
            const char* stop = p;
            v[k] = binio::text::readPrefix<float>(p, e, &stop);
            p = stop > p ? stop : p;
        }
        while (p < e && !isBlank(*p))
            ++p;
    }
    if (vertex)
        out.corners.push_back(v);
    else
        out.stopped = true;
}

} // namespace

Result parse(const ReadFn& read, size_t sizeHint, const Options& options, const CornerSink& sink)
{
    Result result;
    bool stopped = false;
    std::vector<Piece> pieces;
    // The corners of the block parsed last, waiting for the sink.
    std::vector<Vector3> pending;
    binio::LineBlockJob job;
    job.prepare = [&](const std::vector<binio::LineRange>& ranges) {
        pieces.resize(ranges.size());
        // Room for the corners a piece of this size holds at most in usual
        // files (a vertex line has some 30 bytes or more), kept across blocks.
        // Past the stopping line only the facets are counted.
        for (size_t i = 0; i < ranges.size(); ++i) {
            Piece& piece = pieces[i];
            piece.corners.clear();
            piece.corners.reserve(size_t(ranges[i].second - ranges[i].first) / 32);
            piece.facets = 0;
            piece.stopped = stopped;
        }
    };
    job.parsePiece = [&pieces](size_t i, const char* b, const char* e) {
        binio::forEachLine(b, e, kLineMax, [&piece = pieces[i]](const char* lb, const char* le) {
            parseLine(lb, le, piece);
        });
    };
    // The sink takes the previous block while the pool parses this one.
    if (sink)
        job.meanwhile = [&](size_t bytesBefore) {
            if (!pending.empty() && !result.stopped && !sink(pending.data(), pending.size(), bytesBefore)) {
                // Only the facets are still counted from here on.
                result.stopped = true;
                stopped = true;
            }
            pending.clear();
        };
    size_t bytesDone = 0;
    job.join = [&](size_t bytes, size_t blocks) {
        // Joined in file order; corners after the first stopping line are dropped.
        std::vector<Vector3>& out = sink ? pending : result.corners;
        for (Piece& piece : pieces) {
            result.facets += piece.facets;
            if (stopped)
                continue;
            out.insert(out.end(), piece.corners.begin(), piece.corners.end());
            stopped = piece.stopped;
        }
        bytesDone = bytes;
        if (!sink)
            binio::reserveAhead(out, bytes, blocks, sizeHint);
    };
    binio::parseLineBlocks(read, sizeHint, kLineMax, options, job);
    if (sink && !pending.empty() && !result.stopped && !sink(pending.data(), pending.size(), bytesDone))
        result.stopped = true;
    return result;
}

} // namespace stlascii
} // namespace qvmesh
