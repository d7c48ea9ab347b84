#include "binio/LineBlockParse.h"

#include <exception>

#include "taskpool/TaskPool.h"

namespace binio {

namespace {

// Cuts [b, e) into up to n pieces that start at line starts.
void split(const char* b, const char* e, unsigned n, std::vector<LineRange>& pieces)
{
    pieces.clear();
    const size_t len = size_t(e - b);
    const char* from = b;
    for (unsigned i = 1; i <= n && from < e; ++i) {
        const char* to = e;
        if (i < n) {
            to = std::max(from, b + len / n * i);
            const char* nl = static_cast<const char*>(std::memchr(to, '\n', size_t(e - to)));
            to = nl ? nl + 1 : e;
        }
        pieces.emplace_back(from, to);
        from = to;
    }
}

} // namespace

unsigned lineParseThreads(const LineParseOptions& options, size_t sizeHint)
{
    if (sizeHint < options.parallelFrom)
        return 1;
    const int n = taskpool::threadCount(int(std::min(options.threads, 16u)));
    return std::clamp(unsigned(n), 1u, 16u);
}

void parseLineBlocks(const LineBlocks::ReadFn& read, size_t sizeHint, size_t lineMax,
                     const LineParseOptions& options, const LineBlockJob& job)
{
    const unsigned threads = lineParseThreads(options, sizeHint);
    LineBlocks blocks(read, options.blockBytes, sizeHint, lineMax);
    const char* b = nullptr;
    const char* e = nullptr;
    bool have = blocks.next(b, e);
    std::vector<LineRange> ranges;
    std::vector<std::exception_ptr> thrown;
    size_t bytesDone = 0;
    size_t blocksDone = 0;
    // The pieces' threads and one for reading the next block meanwhile, on
    // the process's workers.
    taskpool::TaskPool pool(threads > 1 ? int(threads) + 1 : 1);
    while (have) {
        const char* nb = nullptr;
        const char* ne = nullptr;
        split(b, e, threads, ranges);
        thrown.assign(ranges.size(), nullptr);
        if (job.prepare)
            job.prepare(ranges);
        // Task 0 reads the next block while the others parse this one's
        // pieces; its failure comes after theirs, as a later read's would.
        bool ahead = false;
        std::exception_ptr readError;
        const size_t readTasks = threads > 1 ? 1 : 0;
        const taskpool::TaskPool::Task parse = [&](size_t t) {
            if (t < readTasks) {
                try {
                    ahead = blocks.next(nb, ne);
                } catch (...) {
                    readError = std::current_exception();
                }
                return;
            }
            const size_t i = t - readTasks;
            try {
                job.parsePiece(i, ranges[i].first, ranges[i].second);
            } catch (...) {
                thrown[i] = std::current_exception();
            }
        };
        // What meanwhile throws reaches the caller once the pool has left
        // this block's ranges.
        std::function<void()> meanwhile;
        if (job.meanwhile)
            meanwhile = [&] { job.meanwhile(bytesDone); };
        pool.runAlongside(readTasks + ranges.size(), parse, meanwhile);
        for (const std::exception_ptr& t : thrown)
            if (t)
                std::rethrow_exception(t);
        bytesDone += size_t(e - b);
        ++blocksDone;
        if (job.join)
            job.join(bytesDone, blocksDone);
        if (readError)
            std::rethrow_exception(readError);
        have = readTasks ? ahead : blocks.next(nb, ne);
        b = nb;
        e = ne;
    }
}

} // namespace binio
