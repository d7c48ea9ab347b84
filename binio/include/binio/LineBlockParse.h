#pragma once
// Parallel parsing of a line-based text: the input is read in large blocks
// of whole lines (LineBlocks), each block is cut at line starts into pieces
// that the thread pool parses at once, and the pieces are handed back
// in file order, so a reader joins them exactly as a line-by-line read gives
// them. The next block is read while one is parsed. Used by the ASCII STL
// readers, which keep their own line rules.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "binio/LineBlocks.h"
#include "binio/TextNumber.h"

namespace binio {

struct LineParseOptions {
    unsigned threads = 0;                      // 0: the pool's rule (taskpool/ThreadCount.h); at most 16
    size_t blockBytes = size_t(8) << 20;       // bytes read at a time
    size_t parallelFrom = size_t(8) << 20;     // smaller inputs are parsed on one thread
};

using LineRange = std::pair<const char*, const char*>;

struct LineBlockJob {
    // On the calling thread before a block's pieces are parsed: the pieces'
    // ranges, in file order.
    std::function<void(const std::vector<LineRange>& ranges)> prepare;
    // Parses piece i (whole lines from b to e) on one of the pool's threads;
    // what it throws is thrown from parseLineBlocks once the block is parsed.
    std::function<void(size_t i, const char* b, const char* e)> parsePiece;
    // Optional: runs on the calling thread while the pool parses the block,
    // with the input's bytes handed out before this block.
    std::function<void(size_t bytesBefore)> meanwhile;
    // On the calling thread once every piece of the block is parsed, with
    // the bytes and blocks handed out so far, this block included.
    std::function<void(size_t bytesDone, size_t blocksDone)> join;
};

// Reads the whole input. The block reader drops a line over lineMax
// characters that spans blocks; one inside a block reaches parsePiece, which
// skips it as forEachLine does.
void parseLineBlocks(const LineBlocks::ReadFn& read, size_t sizeHint, size_t lineMax,
                     const LineParseOptions& options, const LineBlockJob& job);

// The threads parseLineBlocks uses for an input of sizeHint bytes.
unsigned lineParseThreads(const LineParseOptions& options, size_t sizeHint);

// Calls fn(b, e) for each line of [b, e) without its line feed, skipping
// lines longer than lineMax; the last line may lack its line feed.
template <class Fn>
inline void forEachLine(const char* b, const char* e, size_t lineMax, Fn&& fn)
{
    while (b < e) {
        const char* nl = static_cast<const char*>(std::memchr(b, '\n', size_t(e - b)));
        const char* le = nl ? nl : e;
        if (size_t(le - b) <= lineMax)
            fn(b, le);
        if (!nl)
            break;
        b = nl + 1;
    }
}

inline const char* skipBlanks(const char* p, const char* e)
{
    while (p < e && text::isBlank(*p))
        ++p;
    return p;
}

// The end of the word at p: the next blank, zero byte or e.
inline const char* wordEnd(const char* p, const char* e)
{
    while (p < e && !text::isBlank(*p) && *p != '\0')
        ++p;
    return p;
}

inline char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

// [b, e) is word (upper case) in any case.
inline bool equalsUpper(const char* b, const char* e, const char* word)
{
    for (; b < e && *word; ++b, ++word)
        if (asciiUpper(*b) != *word)
            return false;
    return b == e && *word == '\0';
}

// Room for the rest of a reader's output, estimated from the share of the
// input read so far (at most eight times what was found, so a misleading
// start costs little), instead of doubling step by step.
template <class T>
void reserveAhead(std::vector<T>& out, size_t bytesDone, size_t blocksDone, size_t sizeHint)
{
    const size_t perBlock = out.size() / blocksDone + 1;
    if (bytesDone < sizeHint && out.capacity() - out.size() < perBlock) {
        const double share = double(sizeHint) / double(bytesDone);
        const size_t estimate = size_t(double(out.size()) * share * 1.05);
        out.reserve(std::max(out.size() + perBlock, std::min(estimate, out.size() * 8)));
    }
}

} // namespace binio
