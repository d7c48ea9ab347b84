/*
 * Checks the two run-length codecs and the layer scrambler directly on byte buffers, with no files
 * involved. Fixed cases pin the exact packed bytes; seeded random cases then pack, unpack and
 * compare, so a failing iteration can be repeated. The helpers pack into a buffer or add up
 * pixels, because packing may split, drop or reflag runs, and the run lists then differ while the
 * pixel totals must not. Layer runs hold their plain pixel count, whereas a preview count of 2 or
 * more stands for one pixel more.
 */
#include <KmtSDKFormat/Codec.h>
#include <gtest/gtest.h>

#include <random>

using namespace VANTORIX;

namespace {
ByteArray packLayer(const std::vector<LayerRun>& runs) {
  ByteArray out{0xAA};  // replaced, not appended to
  layerDataCompression(runs, out);
  return out;
}
std::vector<uint16_t> packPreview(const std::vector<PreviewRun>& runs) {
  ByteArray out;
  prevImageCompression(runs, out);
  std::vector<uint16_t> words;
  // Joins byte pairs low byte first, so 0x1F 0x00 becomes 0x001F; an odd last byte would be left
  // out.
  for (std::size_t i = 0; i + 1 < out.size(); i += 2) words.push_back(uint16_t(out[i] | (out[i + 1] << 8)));
  return words;
}
uint64_t layerPixels(const std::vector<LayerRun>& runs) {
  uint64_t n = 0;
  for (const auto& r : runs) n += r.first;
  return n;
}
uint64_t previewPixels(const std::vector<PreviewRun>& runs) {
  uint64_t n = 0;
  for (const auto& r : runs) n += previewRunPixels(r);
  return n;
}
}  // namespace

TEST(LayerCodec, PacksCountsInFewestBytes) {
  struct Case {
    std::vector<LayerRun> runs;
    ByteArray bytes;
  };
  const Case cases[] = {
      {{{1, 0x05}, {3, 0x85}, {200, 0x80}}, {0x05, 0x85, 0x03, 0x80, 0x80, 0xC8}},
      {{{0x7F, 0x81}}, {0x81, 0x7F}},
      {{{0x3FFF, 0x81}}, {0x81, 0xBF, 0xFF}},
      {{{0x4000, 0x80}}, {0x80, 0xC0, 0x40, 0x00}},
      {{{0x1FFFFF, 0x80}}, {0x80, 0xDF, 0xFF, 0xFF}},
      {{{0x200000, 0x80}}, {0x80, 0xE0, 0x20, 0x00, 0x00}},
      {{{0x0FFFFFFF, 0x80}}, {0x80, 0xEF, 0xFF, 0xFF, 0xFF}},
      // Mended: bit 7 follows the count, count 0 is skipped, long runs are split.
      {{{1, 0x85}}, {0x05}},
      {{{2, 0x05}}, {0x85, 0x02}},
      {{{0, 0x85}, {1, 0x01}}, {0x01}},
      {{{0x10000000, 0x80}}, {0x80, 0xEF, 0xFF, 0xFF, 0xFF, 0x00}},
      {{{0x10000001, 0x80}}, {0x80, 0xEF, 0xFF, 0xFF, 0xFF, 0x80, 0x02}},
  };
  for (const Case& c : cases) {
    // The top bits of the first count byte give the count's length: 200 becomes 0x80 0xC8, 0x4000
    // becomes 0xC0 0x40 0x00. 0x10000000 is one more than a four-byte count holds, so 0x0FFFFFFF
    // is written first and the remaining single pixel follows as 0x00 without bit 7.
    EXPECT_EQ(packLayer(c.runs), c.bytes) << "first count " << c.runs[0].first;
    std::vector<LayerRun> back;
    layerDataUnPack(c.bytes, back);
    EXPECT_EQ(layerPixels(back), layerPixels(c.runs));
  }
  EXPECT_TRUE(packLayer({}).empty());
}

TEST(LayerCodec, UnpackReadsEveryCountForm) {
  std::vector<LayerRun> runs;
  // 0xF5 is a complete count of 245 in one byte, while 0xE1 opens a four-byte count whose low four
  // bits lead into 0x01020304.
  layerDataUnPack(ByteArray{0x05, 0x85, 0x03, 0x80, 0x80, 0xC8, 0x81, 0xF5, 0x82, 0xE1, 0x02, 0x03, 0x04}, runs);
  const std::vector<LayerRun> expected = {{1, 0x05}, {3, 0x85}, {200, 0x80}, {0xF5, 0x81}, {0x01020304, 0x82}};
  EXPECT_EQ(runs, expected);
}

TEST(LayerCodec, UnpackDropsEntryCutOffAtTheEnd) {
  const ByteArray cut[] = {{0x05, 0x85}, {0x05, 0x85, 0x80}, {0x05, 0x85, 0xC0, 0x01}, {0x05, 0x85, 0xE0, 1, 2}};
  for (const ByteArray& in : cut) {
    // The old entry must vanish, which shows that unpacking replaces the vector's contents.
    std::vector<LayerRun> runs = {{9, 9}};
    layerDataUnPack(in, runs);
    EXPECT_EQ(runs, (std::vector<LayerRun>{{1, 0x05}})) << in.size();
  }
}

TEST(LayerCodec, RandomRunsRoundTrip) {
  std::mt19937 rng(1234);
  for (int iter = 0; iter < 200; ++iter) {
    std::vector<LayerRun> runs(rng() % 300);
    for (auto& r : runs) {
      const unsigned pick = rng() % 10;
      r.first = pick < 2 ? rng() % 3 : pick < 8 ? rng() % 5000 : rng() % 0x300000;
      if (iter % 50 == 0 && pick == 9) r.first = rng();  // occasionally above a field's range
      r.second = static_cast<unsigned char>(rng());
    }
    std::vector<LayerRun> back;
    layerDataUnPack(packLayer(runs), back);
    // Expected: zero runs gone, bit 7 exactly for counts >= 2, long runs split.
    std::vector<LayerRun> expected;
    for (const auto& r : runs) {
      uint32_t c = r.first;
      while (c > 0) {
        const uint32_t part = std::min(c, kMaxLayerRunCount);
        // Bit 7 depends on the part's size, not on the source run: a last part of one pixel loses
        // it even if the source value had it.
        expected.emplace_back(part, part >= 2 ? (r.second | 0x80) : (r.second & 0x7F));
        c -= part;
      }
    }
    ASSERT_EQ(back, expected) << "iteration " << iter;
  }
}

TEST(PreviewCodec, PacksWordsAndSplitsLongRuns) {
  // 5000 means 5001 pixels: one full flagged pair of 4096 and the rest.
  EXPECT_EQ(packPreview({{1, 0x1F}, {5000, 0xFFC0}}),
            (std::vector<uint16_t>{0x001F, 0xFFE0, 0x3FFF, 0xFFE0, 0x3000 | 904}));
  // 4095 stands for 4096 pixels, exactly one full pair. One pixel more adds a lone word, and two
  // more add two lone words rather than a pair.
  EXPECT_EQ(packPreview({{4095, 0x1234 & ~0x20}}), (std::vector<uint16_t>{0x1234, 0x3FFF}));
  EXPECT_EQ(packPreview({{4096, 0x0001}}), (std::vector<uint16_t>{0x0021, 0x3FFF, 0x0001}));
  EXPECT_EQ(packPreview({{4097, 0x0001}}), (std::vector<uint16_t>{0x0021, 0x3FFF, 0x0001, 0x0001}));
  EXPECT_EQ(packPreview({{0, 0x0001}, {2, 0x0002}}), (std::vector<uint16_t>{0x0022, 0x3002}));
  // A colour carrying the run flag is not written as a lone flagged word.
  EXPECT_EQ(packPreview({{1, 0x0021}}), (std::vector<uint16_t>{0x0001, 0x0001}));
}

TEST(PreviewCodec, UnpackKeepsFlagAndStopsAtMissingCount) {
  std::vector<PreviewRun> runs;
  // The last three bytes are a flagged word and half of its count, so that run is dropped.
  prevImageUnPack(ByteArray{0x1F, 0x00, 0xE0, 0xFF, 0xFF, 0x3F, 0x21, 0x00, 0x07}, runs);
  EXPECT_EQ(runs, (std::vector<PreviewRun>{{1, 0x001F}, {0xFFF, 0xFFE0}}));
}

TEST(PreviewCodec, RandomRunsKeepTheirPixels) {
  std::mt19937 rng(99);
  for (int iter = 0; iter < 200; ++iter) {
    std::vector<PreviewRun> runs(rng() % 200);
    for (auto& r : runs) {
      r.first = rng() % 10 < 7 ? rng() % 4 : rng() % 20000;
      r.second = rng() & 0xFFDF;
    }
    ByteArray packed;
    prevImageCompression(runs, packed);
    std::vector<PreviewRun> back;
    prevImageUnPack(packed, back);
    ASSERT_EQ(previewPixels(back), previewPixels(runs)) << iter;
    // Colours come back in order with the run flag as the only addition.
    std::size_t j = 0;
    for (const auto& r : runs) {
      // One source run may come back as several, so returned runs are used up until its pixels are
      // covered. An overshoot would wrap px round to a huge value and end in a failed assertion.
      uint64_t px = previewRunPixels(r);
      while (px > 0) {
        ASSERT_LT(j, back.size());
        ASSERT_EQ(back[j].second & 0xFFDFu, r.second);
        px -= previewRunPixels(back[j++]);
      }
    }
    // Repacking the unpacked runs gives the same bytes.
    ByteArray again;
    prevImageCompression(back, again);
    ASSERT_EQ(again, packed);
  }
}

TEST(Scrambler, KeyZeroAndInvolution) {
  const ByteArray orig = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  ByteArray d = orig;
  layerDataXorOperation(d, 0, 5);
  EXPECT_EQ(d, orig);
  for (std::size_t len : {0u, 1u, 3u, 4u, 7u, 11u}) {
    ByteArray part(orig.begin(), orig.begin() + len);
    ByteArray s = part;
    layerDataXorOperation(s, 0xDEADBEEF, 17);
    if (len >= 4) {
      EXPECT_NE(s, part);
    }
    layerDataXorOperation(s, 0xDEADBEEF, 17);
    EXPECT_EQ(s, part) << len;
  }
  // Different layers get different keystreams.
  ByteArray a(16, 0), b(16, 0);
  // XOR on zero bytes leaves the keystream itself in the buffers, so comparing them compares the
  // two layers' keystreams.
  layerDataXorOperation(a, 7, 1);
  layerDataXorOperation(b, 7, 2);
  EXPECT_NE(a, b);
}
