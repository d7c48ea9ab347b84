#pragma once
// The ASCII STL reader: the file is read in large blocks of whole lines, and
// a large file's blocks are parsed by several threads whose pieces are joined
// in file order, so the corners come out exactly as a line-by-line read
// gives them.
#include <cstddef>
#include <functional>
#include <vector>

#include "binio/LineBlockParse.h"
#include "qvmesh/base/Vector3.h"

namespace qvmesh {
namespace stlascii {

// Reads up to n bytes into dst and answers the count; 0 at the end of the input.
using ReadFn = std::function<size_t(char* dst, size_t n)>;

// Threads, block size and the size from which blocks are parsed in parallel.
using Options = binio::LineParseOptions;

struct Result {
    std::vector<Vector3> corners;  // every "vertex" line before the first stopping "endsolid" line
    size_t facets = 0;             // lines starting with "facet", in the whole input
    bool stopped = false;          // the sink ended the corners early
};

// Takes the corners of each block in file order, with the input's bytes
// read so far; answering false ends the corners (the facets are still
// counted to the end). It runs on the calling thread while the next block is
// parsed.
using CornerSink = std::function<bool(const Vector3* corners, size_t n, size_t bytesDone)>;

// Lines over 1023 characters are skipped. Keywords are read in any case; a
// number that cannot be read is 0, as strtof gives it (in the C locale).
// With a sink the corners go there and result.corners stays empty.
Result parse(const ReadFn& read, size_t sizeHint, const Options& options = Options(),
             const CornerSink& sink = CornerSink());

} // namespace stlascii
} // namespace qvmesh
