#pragma once
// The ASCII STL reader: the file is read in large blocks of whole lines, and
// a large file's blocks are parsed by several threads whose pieces are joined
// in file order, so the vertices come out exactly as a line-by-line read
// gives them.
#include <cstddef>
#include <functional>
#include <vector>

#include "binio/LineBlockParse.h"
#include "qvslicer/Point3i32.h"

namespace qvslicer {
namespace stlascii {

// Reads up to n bytes into dst and answers the count; 0 at the end of the input.
using ReadFn = std::function<size_t(char* dst, size_t n)>;

// Threads, block size and the size from which blocks are parsed in parallel.
using Options = binio::LineParseOptions;

enum class LineKind { Other, Vertex, BadNumber };

// One line without its line feed. A line whose first word is "vertex" gives
// Vertex with its three numbers in v (as scanf's %f reads them, in the C
// locale), or BadNumber when they cannot be read.
LineKind parseLine(const char* b, const char* e, float v[3]);

struct Result {
    std::vector<Point3i32> soup;   // the first `limit` vertices, in file order
    size_t vertexLines = 0;        // every vertex line of the input
    const char* error = nullptr;   // the first failure among the first `limit` vertices
};

// Reads the whole input. Lines over 1023 characters are skipped; a vertex
// line with bad numbers gives "read stl failed!", one with a coordinate that
// is not finite or beyond 1e6 mm gives "invalid stl coordinate!".
Result parse(const ReadFn& read, size_t limit, size_t sizeHint, const Options& options = Options());

} // namespace stlascii
} // namespace qvslicer
