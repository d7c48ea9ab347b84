// The parallel line-block parsing under the ASCII STL readers: the lines a
// reader sees, in file order, whatever the threads, block sizes and short
// reads; overlong lines skipped across block ends; failures of a piece or of
// the caller's own work reaching the caller.
#include "binio/LineBlockParse.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

using namespace binio;

namespace {

// Short reads of varying size, as a pipe or a slow disk gives them.
LineBlocks::ReadFn shortReads(const std::string& text, size_t& pos)
{
    return [&text, &pos](char* dst, size_t n) {
        const size_t k = std::min({n, text.size() - pos, size_t(1) + pos % 7919});
        std::memcpy(dst, text.data() + pos, k);
        pos += k;
        return k;
    };
}

// Every line parseLineBlocks hands out, joined in file order, with the
// blocks' byte counts as join gets them.
struct Collected {
    std::vector<std::string> lines;
    std::vector<size_t> bytesDone;
};

Collected collect(const std::string& text, unsigned threads, size_t blockBytes, size_t lineMax = 1023)
{
    LineParseOptions options;
    options.threads = threads;
    options.blockBytes = blockBytes;
    options.parallelFrom = 0;
    Collected out;
    std::vector<std::vector<std::string>> pieces;
    LineBlockJob job;
    job.prepare = [&](const std::vector<LineRange>& ranges) {
        pieces.assign(ranges.size(), {});
        for (size_t i = 1; i < ranges.size(); ++i)
            EXPECT_EQ(ranges[i].first, ranges[i - 1].second);
    };
    job.parsePiece = [&](size_t i, const char* b, const char* e) {
        forEachLine(b, e, lineMax, [&](const char* lb, const char* le) { pieces[i].emplace_back(lb, le); });
    };
    job.join = [&](size_t bytesDone, size_t blocksDone) {
        EXPECT_EQ(blocksDone, out.bytesDone.size() + 1);
        out.bytesDone.push_back(bytesDone);
        for (auto& piece : pieces)
            out.lines.insert(out.lines.end(), piece.begin(), piece.end());
    };
    size_t pos = 0;
    parseLineBlocks(shortReads(text, pos), text.size(), lineMax, options, job);
    return out;
}

std::vector<std::string> splitLines(const std::string& text, size_t lineMax)
{
    std::vector<std::string> lines;
    forEachLine(text.data(), text.data() + text.size(), lineMax,
                [&](const char* b, const char* e) { lines.emplace_back(b, e); });
    return lines;
}

std::string manyLines(int count)
{
    std::string s;
    char line[96];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, "%*s line %d %s", i % 13, "", i, i % 5 == 0 ? "\r\n" : "\n");
        s += line;
    }
    return s + "last line without a line feed";
}

} // namespace

TEST(LineBlockParse, ThreadsAndBlocksHandOutTheLinesInFileOrder)
{
    const std::string text = manyLines(60000); // about 1.4 MB
    const std::vector<std::string> expected = splitLines(text, 1023);
    ASSERT_EQ(expected.size(), 60001u);
    const struct {
        unsigned threads;
        size_t block;
    } runs[] = {{1, 1 << 20}, {2, 4096}, {8, 4096}, {8, 65536}, {16, 1 << 20}, {3, 100000}};
    for (const auto& r : runs) {
        SCOPED_TRACE(std::to_string(r.threads) + " threads, block " + std::to_string(r.block));
        const Collected c = collect(text, r.threads, r.block);
        EXPECT_TRUE(c.lines == expected);
        ASSERT_FALSE(c.bytesDone.empty());
        EXPECT_EQ(c.bytesDone.back(), text.size());
    }
    EXPECT_TRUE(collect("", 4, 4096).lines.empty());
}

TEST(LineBlockParse, OverlongLinesAreSkippedAcrossBlockEnds)
{
    // Lines of lineMax characters count; longer ones are skipped, also when
    // they span several blocks or end the input without a line feed.
    std::string fits = "fits";
    fits += std::string(1023 - fits.size(), ' ');
    const std::string text = "first\n" + fits + "\n" + fits + "\n" + "long" + std::string(20000, ' ') + "\n" +
                             "after\n" + "long last" + std::string(1100, '\t');
    const std::vector<std::string> expected = {"first", fits, fits, "after"};
    for (unsigned threads : {1u, 4u}) {
        for (size_t block : {size_t(4096), size_t(1) << 20}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, block " + std::to_string(block));
            EXPECT_TRUE(collect(text, threads, block).lines == expected);
        }
    }
}

TEST(LineBlockParse, FailuresOfAPieceOrOfTheCallersWorkReachTheCaller)
{
    const std::string text = manyLines(20000);
    for (unsigned threads : {1u, 8u}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        LineParseOptions options;
        options.threads = threads;
        options.blockBytes = 65536;
        options.parallelFrom = 0;
        size_t pos = 0;
        LineBlockJob job;
        size_t joined = 0;
        job.join = [&](size_t, size_t) { ++joined; };
        // A line past the first blocks fails its piece.
        job.parsePiece = [](size_t, const char* b, const char* e) {
            forEachLine(b, e, 1023, [](const char* lb, const char* le) {
                if (std::string(lb, le).find(" line 7777 ") != std::string::npos)
                    throw std::runtime_error("piece");
            });
        };
        EXPECT_THROW(parseLineBlocks(shortReads(text, pos), text.size(), 1023, options, job), std::runtime_error);
        EXPECT_GT(joined, 0u); // the blocks before the failing one were joined

        // The caller's work beside the crew: it sees the bytes before the
        // block, and what it throws ends the read once the crew is done.
        pos = 0;
        std::vector<size_t> before;
        job.parsePiece = [](size_t, const char*, const char*) {};
        job.meanwhile = [&](size_t bytesBefore) {
            before.push_back(bytesBefore);
            if (before.size() == 3)
                throw std::logic_error("caller");
        };
        EXPECT_THROW(parseLineBlocks(shortReads(text, pos), text.size(), 1023, options, job), std::logic_error);
        ASSERT_EQ(before.size(), 3u);
        EXPECT_EQ(before[0], 0u);
        EXPECT_LT(before[1], before[2]);
    }
}

TEST(LineBlockParse, SmallInputsAreParsedOnOneThread)
{
    LineParseOptions options;
    options.threads = 8;
    EXPECT_EQ(lineParseThreads(options, options.parallelFrom - 1), 1u);
    EXPECT_EQ(lineParseThreads(options, options.parallelFrom), 8u);
    options.threads = 100;
    EXPECT_EQ(lineParseThreads(options, SIZE_MAX), 16u);
    options.threads = 0;
    EXPECT_GE(lineParseThreads(options, SIZE_MAX), 1u);
}

TEST(LineBlockParse, WordsEndAtBlanksAndZeroBytesAndCompareInAnyCase)
{
    const std::string line("  \t\vVerTex\0 1", 13);
    const char* p = skipBlanks(line.data(), line.data() + line.size());
    EXPECT_EQ(p, line.data() + 4);
    const char* w = wordEnd(p, line.data() + line.size());
    EXPECT_EQ(w - p, 6);
    EXPECT_TRUE(equalsUpper(p, w, "VERTEX"));
    EXPECT_FALSE(equalsUpper(p, w - 1, "VERTEX"));
    EXPECT_FALSE(equalsUpper(p, w, "VERTEXX"));
    EXPECT_FALSE(equalsUpper(p, w, "VERTEY"));
}
