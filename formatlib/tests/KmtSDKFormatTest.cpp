/*
 * Exercises reader and writer together on real files in a temporary directory. makeJob builds a
 * repeatable random print job, writeJob sends it through open, pretreatment, preview, one
 * sliceLayer per layer and postProcess, and readJob collects it again in the reader's order, which
 * has no closing step. The tests compare the two Job records, damage finished files, or call steps
 * out of turn. Resolutions below 4096 on both sides give the plain form, 4096 or more on either
 * side the encrypted one.
 */
#include <KmtSDKFormat/KmtSDKFormat.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "TestFiles.h"

using namespace VANTORIX;

namespace {

struct Job {
  FileHead head;
  std::vector<PrevImageData> previews;
  std::vector<LayerData> layers;
};

// Draws from a generator seeded by the caller, so a failing job can be rebuilt. Preview widths and
// lift heights differ by index, which makes swapped previews or layers show up.
Job makeJob(uint32_t resX, uint32_t resY, uint32_t layerCount, uint32_t seed) {
  std::mt19937 rng(seed);
  Job job;
  job.head.resolutionX = resX;
  job.head.resolutionY = resY;
  job.head.totalLayerCount = layerCount;
  job.head.bottomLayerCount = 2;
  job.head.layerHeight = 0.025f;
  job.head.normalExposureTime = 2.5f;
  for (int p = 0; p < 2; ++p) {
    PrevImageData img;
    img.width = 40 + p;
    img.height = 30;
    for (int k = 0; k < 50; ++k) img.runs.emplace_back(1 + rng() % 30, rng() & 0xFFDF);
    job.previews.push_back(img);
  }
  const uint64_t pixels = uint64_t(resX) * resY;
  for (uint32_t i = 0; i < layerCount; ++i) {
    LayerData l(i);
    l.currZ = 0.025f * float(i + 1);
    l.exposureTime = i < 2 ? 30.f : 2.5f;
    l.liftHeight = 4.f + float(i);
    l.pwm = 200.f;
    uint64_t left = pixels;
    while (left > 0) {
      // The last run is cut to what is left, so that a layer holds exactly resX * resY pixels. Bit
      // 7 follows the count as the codec would set it; otherwise the runs could not come back
      // equal.
      const uint32_t c = static_cast<uint32_t>(std::min<uint64_t>(left, 1 + rng() % 2000));
      const unsigned char grey = static_cast<unsigned char>(rng() & 0x7F);
      l.runs.emplace_back(c, c >= 2 ? (grey | 0x80) : grey);
      left -= c;
    }
    job.layers.push_back(l);
  }
  return job;
}

// Takes the job by value, so the caller's copy stays as the reference to compare with. After the
// first failed step ok stays false and the remaining calls, postProcess included, are skipped.
bool writeJob(const std::string& path, Job job) {
  KmtSDKFormatWriter w;
  bool ok = w.open(path) && w.pretreatment(job.head) && w.preview(job.previews);
  for (auto& l : job.layers) ok = ok && w.sliceLayer(l);
  return ok && w.postProcess();
}

// Reads a whole file through the reader's calling order; false when any step fails.
bool readJob(const std::string& path, Job& out) {
  KmtSDKFormatReader r;
  if (!r.open(path) || !r.pretreatment(out.head) || !r.preview(out.previews)) return false;
  // The loop bound comes from the header just read, so pretreatment has to succeed first. Layers
  // are appended, so out should start empty; after a failed layer it keeps those read so far.
  for (uint32_t i = 0; i < out.head.totalLayerCount; ++i) {
    LayerData l(i);
    if (!r.sliceLayer(l)) return false;
    out.layers.push_back(l);
  }
  return true;
}

}  // namespace

class FormatRoundTrip : public ::testing::TestWithParam<std::pair<uint32_t, uint32_t>> {};

TEST_P(FormatRoundTrip, ReaderGivesBackWhatTheWriterGot) {
  TempDir dir;
  const auto [resX, resY] = GetParam();
  for (uint32_t seed : {1u, 2u, 3u}) {
    const Job src = makeJob(resX, resY, 12, seed);
    const std::string path = dir.path("job.kmt");
    ASSERT_TRUE(writeJob(path, src));
    Job back;
    ASSERT_TRUE(readJob(path, back));
    EXPECT_EQ(back.head.resolutionX, resX);
    EXPECT_EQ(back.head.resolutionY, resY);
    EXPECT_EQ(back.head.totalLayerCount, 12u);
    EXPECT_EQ(back.head.layerHeight, 0.025f);
    EXPECT_EQ(back.head.bottomLayerCount, 2u);
    ASSERT_EQ(back.previews.size(), 2u);
    for (int p = 0; p < 2; ++p) {
      EXPECT_EQ(back.previews[p].width, src.previews[p].width);
      ASSERT_EQ(back.previews[p].runs.size(), src.previews[p].runs.size());
      for (std::size_t k = 0; k < src.previews[p].runs.size(); ++k) {
        // Preview counts stay at 30 or below and are not split, so runs pair up one to one; just
        // the run flag is masked off before comparing colours.
        EXPECT_EQ(previewRunPixels(back.previews[p].runs[k]), previewRunPixels(src.previews[p].runs[k]));
        EXPECT_EQ(back.previews[p].runs[k].second & 0xFFDFu, src.previews[p].runs[k].second);
      }
    }
    ASSERT_EQ(back.layers.size(), src.layers.size());
    for (std::size_t i = 0; i < src.layers.size(); ++i) {
      EXPECT_EQ(back.layers[i].runs, src.layers[i].runs) << "layer " << i;
      EXPECT_EQ(back.layers[i].currZ, src.layers[i].currZ);
      EXPECT_EQ(back.layers[i].exposureTime, src.layers[i].exposureTime);
      EXPECT_EQ(back.layers[i].liftHeight, src.layers[i].liftHeight);
      EXPECT_EQ(back.layers[i].pwm, 200.f);
      EXPECT_EQ(back.layers[i].index, i);
    }
  }
}

// 4096 is the lowest resolution that switches to the encrypted form; 64 by 48 stays plain.
INSTANTIATE_TEST_SUITE_P(BothForms, FormatRoundTrip,
                         ::testing::Values(std::make_pair(64u, 48u), std::make_pair(4096u, 8u)));

TEST(FormatReader, LayersInAnyOrderAndMissingIndex) {
  TempDir dir;
  const Job src = makeJob(5000, 4, 9, 7);  // encrypted form: layers 0 and 8 are AES-encrypted
  ASSERT_TRUE(writeJob(dir.path("a.kmt"), src));
  KmtSDKFormatReader r;
  ASSERT_TRUE(r.open(dir.path("a.kmt")));
  // Jumping back and repeating 8 shows that a read does not depend on the layer read before it.
  for (uint32_t i : {8u, 3u, 0u, 8u}) {
    LayerData l(i);
    ASSERT_TRUE(r.sliceLayer(l));
    EXPECT_EQ(l.runs, src.layers[i].runs);
  }
  LayerData beyond(9);
  beyond.exposureTime = 123;
  EXPECT_FALSE(r.sliceLayer(beyond));
  EXPECT_EQ(beyond.exposureTime, 123);
  EXPECT_EQ(beyond.index, 9u);
}

TEST(FormatReader, RefusesBadFilesAndLeavesRecordsAlone) {
  TempDir dir;
  const Job src = makeJob(64, 48, 3, 5);
  ASSERT_TRUE(writeJob(dir.path("good.kmt"), src));
  const ByteArray good = readFileBytes(dir.path("good.kmt"));

  ByteArray badMagic = good;
  badMagic[0] ^= 0xFF;
  ByteArray tableOut = good;  // layer table offset moved past the end of the file
  // Ten bytes before the end leave no room for even one 16-byte entry, and the file has three.
  detail::putLe<int32_t>(tableOut.data() + 64, static_cast<int32_t>(good.size() - 10));
  ByteArray tooMany = good;   // more layers announced than the table can hold
  // 0x7FFFFFFF entries of 16 bytes would need about 32 GiB.
  detail::putLe<int32_t>(tooMany.data() + 68, 0x7FFFFFFF);
  ByteArray shared = good;   // every table entry points at layer 0: a small file decoding to many layers
  {
    const uint32_t table = detail::getLe<uint32_t>(good.data() + 64);
    for (int i = 1; i < 3; ++i) std::copy_n(good.begin() + table, 16, shared.begin() + table + 16 * i);
  }
  const std::pair<const char*, ByteArray> files[] = {
      {"empty", {}}, {"short", {0x06, 0x01, 0xFD}}, {"headonly", ByteArray(good.begin(), good.begin() + 100)},
      {"magic", badMagic}, {"table", tableOut}, {"count", tooMany}, {"shared", shared}};
  for (const auto& [name, bytes] : files) {
    writeFileBytes(dir.path(name), bytes);
    KmtSDKFormatReader r;
    EXPECT_FALSE(r.open(dir.path(name))) << name;
    FileHead head;
    head.layerHeight = 0.5f;
    // After a refused open, later steps must fail too and leave the caller's values alone; 0.5,
    // one preview and the starting exposure of 6 serve as markers.
    EXPECT_FALSE(r.pretreatment(head));
    EXPECT_EQ(head.layerHeight, 0.5f);
    EXPECT_EQ(head.totalLayerCount, 0u);
    std::vector<PrevImageData> previews(1);
    EXPECT_FALSE(r.preview(previews));
    EXPECT_EQ(previews.size(), 1u);
    LayerData l(0);
    EXPECT_FALSE(r.sliceLayer(l));
    EXPECT_EQ(l.exposureTime, 6.0f);
  }
  KmtSDKFormatReader missing;
  EXPECT_FALSE(missing.open(dir.path("nothing-here.kmt")));

  // A layer entry that points outside the file fails only that layer.
  ByteArray entryOut = good;
  const uint32_t table = detail::getLe<uint32_t>(good.data() + 64);
  // Entry 1 starts 16 bytes into the table and its length field 8 bytes further on. 1 << 30
  // reaches beyond the file, yet open accepts it, so the failure has to come when the layer is
  // read.
  detail::putLe<uint64_t>(entryOut.data() + table + 16 + 8, 1u << 30);  // layer 1 length
  writeFileBytes(dir.path("entry"), entryOut);
  KmtSDKFormatReader r;
  ASSERT_TRUE(r.open(dir.path("entry")));
  LayerData l0(0), l1(1);
  EXPECT_TRUE(r.sliceLayer(l0));
  l1.currZ = 9;
  EXPECT_FALSE(r.sliceLayer(l1));
  EXPECT_EQ(l1.currZ, 9);
}

// A width of 4096 gives the encrypted form, whose signature covers the decrypted parameter block
// and the layer table. One flipped table bit must make open itself fail, before a layer is read.
TEST(FormatReader, EncryptedFormChecksItsSignature) {
  TempDir dir;
  const Job src = makeJob(4096, 2, 2, 5);
  ASSERT_TRUE(writeJob(dir.path("e.kmt"), src));
  ByteArray bytes = readFileBytes(dir.path("e.kmt"));
  const uint64_t signOffset = detail::getLe<uint64_t>(bytes.data() + 24);
  ASSERT_EQ(signOffset + 32, bytes.size());  // the signature closes the file
  bytes[signOffset - 3] ^= 1;                // inside the layer table
  writeFileBytes(dir.path("t.kmt"), bytes);
  KmtSDKFormatReader r;
  EXPECT_FALSE(r.open(dir.path("t.kmt")));
}

TEST(FormatReader, TruncatedAndCorruptedFilesNeverCrash) {
  TempDir dir;
  for (uint32_t resX : {64u, 4096u}) {
    const Job src = makeJob(resX, 3, 3, 11);
    ASSERT_TRUE(writeJob(dir.path("src.kmt"), src));
    const ByteArray good = readFileBytes(dir.path("src.kmt"));
    std::mt19937 rng(resX);
    for (int iter = 0; iter < 300; ++iter) {
      ByteArray bytes = good;
      if (iter % 3 == 0) {
        // The modulus makes the result shorter than the original, down to an empty file.
        bytes.resize(rng() % bytes.size());
      } else {
        // Overwrites one to five bytes at random places; a byte may by chance keep its value, so
        // nothing is expected of the result.
        for (int k = 0; k < 1 + iter % 5; ++k) bytes[rng() % bytes.size()] = static_cast<unsigned char>(rng());
      }
      writeFileBytes(dir.path("bad.kmt"), bytes);
      Job back;
      readJob(dir.path("bad.kmt"), back);  // may fail; must not crash or hang
      if (iter % 3 == 0 && bytes.size() < good.size()) {
        // A truncated file loses its table or signature: it never opens.
        KmtSDKFormatReader r;
        EXPECT_FALSE(r.open(dir.path("bad.kmt"))) << bytes.size();
      }
    }
  }
}

TEST(FormatWriter, CallingOrderAndLayerCount) {
  TempDir dir;
  Job job = makeJob(32, 8, 5, 3);
  KmtSDKFormatWriter w;
  EXPECT_FALSE(w.pretreatment(job.head));  // not open yet
  ASSERT_TRUE(w.open(dir.path("o.kmt")));
  EXPECT_FALSE(w.sliceLayer(job.layers[0]));  // header first
  ASSERT_TRUE(w.pretreatment(job.head));
  // No preview call: layers may follow the header directly.
  ASSERT_TRUE(w.sliceLayer(job.layers[0]));
  // Layer 1 is due here. The refusal leaves the writer usable, as the next call shows.
  EXPECT_FALSE(w.sliceLayer(job.layers[2]));  // out of order
  ASSERT_TRUE(w.sliceLayer(job.layers[1]));
  EXPECT_FALSE(w.preview(job.previews));      // previews come before layers
  ASSERT_TRUE(w.postProcess());
  EXPECT_FALSE(w.sliceLayer(job.layers[2]));  // finished

  // The header announced 5 layers; the file records the 2 written.
  Job back;
  ASSERT_TRUE(readJob(dir.path("o.kmt"), back));
  EXPECT_EQ(back.head.totalLayerCount, 2u);
  EXPECT_TRUE(back.previews.empty());
  EXPECT_EQ(back.layers[1].runs, job.layers[1].runs);
}

TEST(FormatWriter, ReportsWriteFailures) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Job job = makeJob(64, 64, 2, 1);
  KmtSDKFormatWriter w;
  // /dev/full accepts the open but fails writes with a full-disk error. Buffering can delay that
  // error, so the test asks just for a failure somewhere along the chain.
  bool ok = w.open("/dev/full") && w.pretreatment(job.head) && w.preview(job.previews);
  for (auto& l : job.layers) ok = ok && w.sliceLayer(l);
  ok = ok && w.postProcess();
  EXPECT_FALSE(ok);
  TempDir dir;
  KmtSDKFormatWriter w2;
  EXPECT_FALSE(w2.open(dir.path("no/such/dir/x.kmt")));
}

TEST(FormatWriter, AnnouncedLayerCountCostsNothingUpFront) {
  // The header's count comes from the caller; the writer must not size
  // anything by it (here 2^32 - 1 announced, 9 written, encrypted form).
  TempDir dir;
  Job job = makeJob(4100, 2, 9, 4);
  job.head.totalLayerCount = 0xFFFFFFFFu;
  ASSERT_TRUE(writeJob(dir.path("big.kmt"), job));
  Job back;
  ASSERT_TRUE(readJob(dir.path("big.kmt"), back));
  ASSERT_EQ(back.head.totalLayerCount, 9u);
  for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(back.layers[i].runs, job.layers[i].runs) << i;
  // Layers 0 and 8 carry an AES stretch, the others none.
  const ByteArray bytes = readFileBytes(dir.path("big.kmt"));
  KmtSDKFormatReader r;
  ASSERT_TRUE(r.open(dir.path("big.kmt")));
  for (uint32_t i = 0; i < 9; ++i) {
    // open alone fills the layer entries. The four bytes at 36 in a layer head are the AES length,
    // nonzero for layers 0 and 8.
    const uint64_t head = r.getExtInfo()->layerEntries[i].layerHeadOffset;
    EXPECT_EQ(detail::getLe<uint32_t>(bytes.data() + head + 36) != 0, i % 8 == 0) << i;
  }
}
