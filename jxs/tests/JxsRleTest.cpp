/*
 * Checks the run-length coder and the expander against each other on a generated image, and each
 * alone on short hand-written pairs. The expand helper feeds an expander piece by piece and
 * reports through its flag whether the output was filled exactly.
 */
#include "jxs/JxsRle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Feeds the pairs in pieces of the given size, as the inflater hands them over.
std::vector<uint8_t> expand(const std::vector<uint8_t>& pairs, size_t outLen, size_t piece, bool* complete)
{
    // The expander is told only outLen; bytes it leaves unwritten keep 0xEE and show up in a
    // comparison.
    std::vector<uint8_t> out(outLen + 16, 0xEE);
    jxs::RleExpander ex(out.data(), outLen);
    bool ok = true;
    for (size_t i = 0; ok && i < pairs.size(); i += piece)
        ok = ex.feed(pairs.data() + i, std::min(piece, pairs.size() - i));
    *complete = ok && ex.complete();
    out.resize(outLen);
    return out;
}

} // namespace

TEST(JxsRle, RoundTripsImagesFedInAnyPieceSize)
{
    // The fixed seed gives the same image in every run.
    std::mt19937 rng(7);
    std::vector<uint8_t> image(70000);
    for (size_t i = 0; i < image.size();) {
        const size_t run = 1 + rng() % 700;  // runs beyond 256 split into several pairs
        const uint8_t v = static_cast<uint8_t>(rng() % 4 * 85);
        for (size_t k = 0; k < run && i < image.size(); ++k)
            image[i++] = v;
    }
    std::vector<uint8_t> pairs;
    const uint64_t len = jxs::rle_encode(pairs, image.data(), image.size());
    ASSERT_EQ(len, pairs.size());
    ASSERT_EQ(len % 2, 0u);
    // Sizes 1 and 3 split pairs between calls, which exercises the carried byte.
    for (size_t piece : {size_t(1), size_t(3), size_t(4096), pairs.size()}) {
        bool complete = false;
        EXPECT_EQ(expand(pairs, image.size(), piece, &complete), image) << "piece " << piece;
        EXPECT_TRUE(complete) << "piece " << piece;
    }
}

TEST(JxsRle, CodesRunsAsPairsOfAtMost256)
{
    std::vector<uint8_t> out;
    jxs::RleCoder coder(out);
    coder.add_run(9, 300);
    // The two nines join the pending run: 302 is 256 + 46, hence lengths 255 and 45.
    coder.add_bytes(std::vector<uint8_t>{9, 9, 1}.data(), 3);
    EXPECT_EQ(coder.finish(), 6u);
    EXPECT_EQ(out, (std::vector<uint8_t>{9, 255, 9, 45, 1, 0}));
    std::vector<uint8_t> none;
    EXPECT_EQ(jxs::rle_encode(none, nullptr, 0), 0u);
}

TEST(JxsRle, ExpanderRefusesOverflowAndShortData)
{
    bool complete = true;
    expand({5, 9}, 4, 2, &complete);  // a run of 10 into 4 bytes
    EXPECT_FALSE(complete);
    expand({5, 1}, 4, 2, &complete);  // only 2 of 4 bytes
    EXPECT_FALSE(complete);
    // The pair (5, 3) already fills all 4 bytes, so only the carried 7 prevents completion.
    expand({5, 3, 7}, 4, 3, &complete);  // a half pair left over
    EXPECT_FALSE(complete);
    EXPECT_EQ(expand({5, 1, 6, 1}, 4, 1, &complete), (std::vector<uint8_t>{5, 5, 6, 6}));
    EXPECT_TRUE(complete);
}
