// A decoder written from FORMAT.md alone (raw bytes, OpenSSL, no library
// code) reads files of the library's writer. It fails when the writer and
// the layout description drift apart.
#include <KmtSDKFormat/KmtSDKFormatWriter.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <cctype>
#include <fstream>
#include <random>
#include <sstream>

#include "TestFiles.h"

namespace {

using Bytes = std::vector<unsigned char>;
using PixelRun = std::pair<uint32_t, unsigned char>;

// Reads n bytes as a little-endian number by going from the last byte down: 06 01 FD 12 gives
// 0x12FD0106. Reads beyond the buffer throw, which the test turns into a failure message.
uint64_t le(const Bytes& b, uint64_t at, int n) {
  if (at + n > b.size()) throw std::runtime_error("read past the end");
  uint64_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | b[at + i];
  return v;
}
float f32(const Bytes& b, uint64_t at) {
  const uint32_t u = static_cast<uint32_t>(le(b, at, 4));
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

// The configured key file: 64 hex digits of key, 32 of IV, '#' comments.
Bytes keyFileBytes() {
  std::ifstream in(KMTSDK_TEST_KEY_FILE);
  std::string line, hex;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    for (char c : line)
      if (std::isxdigit(static_cast<unsigned char>(c))) hex += c;
  }
  return fromHex(hex);
}

void aesCbcDecrypt(unsigned char* p, std::size_t n) {
  const Bytes k = keyFileBytes();
  // 48 bytes are 32 of key followed by 16 of IV, and CBC needs whole 16-byte blocks.
  if (k.size() != 48 || n % 16) throw std::runtime_error("bad key file or stretch");
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int len = 0;
  EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, k.data(), k.data() + 32);
  // With padding on, OpenSSL would hold back the last block for a final call. Switched off, the
  // update writes the full n bytes, in place.
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  EVP_DecryptUpdate(ctx, p, &len, p, static_cast<int>(n));
  EVP_CIPHER_CTX_free(ctx);
}

// XORs the data with a keystream of 32-bit words computed with wrapping arithmetic, low byte
// first. The layer index moves the starting point, so it must match the one used for writing. A
// tail shorter than four bytes uses just the low bytes of its word.
void unscramble(unsigned char* p, std::size_t n, uint32_t key, uint32_t index) {
  if (key == 0) return;
  const uint32_t step = key * 0x9E3779B1u + 0x7F4A7C15u;
  const uint32_t start = index * 0x85EBCA77u + 0xC2B2AE3Du;
  for (std::size_t k = 0; 4 * k < n; ++k) {
    const uint32_t ks = step * (start + static_cast<uint32_t>(k));
    for (std::size_t b = 0; b < 4 && 4 * k + b < n; ++b) p[4 * k + b] ^= static_cast<unsigned char>(ks >> (8 * b));
  }
}

std::vector<PixelRun> unpack(const unsigned char* p, std::size_t n) {
  std::vector<PixelRun> runs;
  for (std::size_t i = 0; i < n;) {
    const unsigned char v = p[i++];
    if (!(v & 0x80)) {
      runs.emplace_back(1, v);
      continue;
    }
    const unsigned c0 = p[i];
    // The first count byte gives the length of the count. 0x80 0xC8 is a two-byte form: the mask
    // 0xFF >> 2 leaves 0, and 0 << 8 | 0xC8 is 200. Bytes below 0x80 or from 0xF0 up are the count
    // themselves, so 0xF5 means 245.
    const std::size_t len = c0 >= 0xF0 || c0 < 0x80 ? 1 : c0 >= 0xE0 ? 4 : c0 >= 0xC0 ? 3 : 2;
    uint32_t c = len == 1 ? c0 : c0 & (0xFF >> len);
    for (std::size_t k = 1; k < len; ++k) c = c << 8 | p[i + k];
    i += len;
    runs.emplace_back(c, v);
  }
  return runs;
}

// Pixels of the preview (colour per pixel) from packed words.
std::vector<uint16_t> previewPixels(const unsigned char* p, std::size_t n) {
  std::vector<uint16_t> px;
  for (std::size_t k = 0; k + 1 < n; k += 2) {
    const uint16_t w = static_cast<uint16_t>(p[k] | p[k + 1] << 8);
    if (!(w & 0x20)) {
      px.push_back(w);
      continue;
    }
    // A flagged word is followed by a count word whose low 12 bits hold the pixels beyond the
    // first: 0x3FFF gives 4095, so 4096 pixels are added.
    k += 2;
    const unsigned c = static_cast<unsigned>(p[k] | p[k + 1] << 8) & 0x0FFF;
    px.insert(px.end(), c + 1, static_cast<uint16_t>(w & ~0x20));
  }
  return px;
}

// Holds previews as single pixels, since the writer may split their runs, but layers as runs,
// which are compared one by one.
struct Decoded {
  uint32_t resX = 0, resY = 0;
  float layerHeight = 0;
  std::vector<std::vector<uint16_t>> previews;
  std::vector<float> z;
  std::vector<std::vector<PixelRun>> layers;
};

// Picks the field offsets by the magic number, then walks previews and layers through the offsets
// found there. A mismatch between redundant fields throws.
Decoded decode(const Bytes& f) {
  Decoded d;
  const uint32_t magic = static_cast<uint32_t>(le(f, 0, 4));
  uint64_t table = 0, layers = 0, key = 0, prev[2] = {0, 0};
  Bytes params;
  if (magic == 0x12FD0106) {
    d.layerHeight = f32(f, 32);
    d.resX = static_cast<uint32_t>(le(f, 52, 4));
    d.resY = static_cast<uint32_t>(le(f, 56, 4));
    prev[0] = le(f, 60, 4);
    prev[1] = le(f, 72, 4);
    table = le(f, 64, 4);
    layers = le(f, 68, 4);
    key = le(f, 100, 4);
  } else if (magic == 0x12FD0107) {
    const uint64_t at = le(f, 8, 8);
    if (le(f, 4, 4) != 288 || at + 288 > f.size()) throw std::runtime_error("parameter block");
    params.assign(f.begin() + at, f.begin() + at + 288);
    aesCbcDecrypt(params.data(), params.size());
    d.layerHeight = f32(params, 36);
    d.resX = static_cast<uint32_t>(le(params, 56, 4));
    d.resY = static_cast<uint32_t>(le(params, 60, 4));
    layers = le(params, 64, 4);
    prev[0] = le(params, 68, 4);
    prev[1] = le(params, 72, 4);
    key = le(params, 128, 4);
    // The layer table offset is split into a low half at 8 and a high half at 264; le returns 64
    // bits, so the shift loses nothing.
    table = le(params, 8, 4) | le(params, 264, 4) << 32;
    // Signature: SHA-256 of the plain parameter block and the layer table.
    Bytes signedBytes = params;
    signedBytes.insert(signedBytes.end(), f.begin() + table, f.begin() + table + 16 * layers);
    unsigned char digest[32];
    SHA256(signedBytes.data(), signedBytes.size(), digest);
    const uint64_t signAt = le(f, 24, 8);
    if (le(f, 20, 4) != 32 || !std::equal(digest, digest + 32, f.begin() + signAt))
      throw std::runtime_error("signature");
  } else {
    throw std::runtime_error("magic");
  }
  const bool plain = magic == 0x12FD0106;
  for (uint64_t at : prev) {
    // A zero offset marks an absent preview.
    if (at == 0) continue;
    const uint64_t data = le(f, at + 8, 4), n = le(f, at + 12, 4);
    if (data != at + (plain ? 32 : 16) || data + n > f.size()) throw std::runtime_error("preview");
    d.previews.push_back(previewPixels(f.data() + data, n));
  }
  for (uint64_t i = 0; i < layers; ++i) {
    // A table entry is 16 bytes: the head's offset, then the length of head and data together.
    const uint64_t head = le(f, table + 16 * i, 8), len = le(f, table + 16 * i + 8, 8);
    Bytes bytes;
    if (plain) {
      const uint64_t data = le(f, head + 20, 4) << 32 | le(f, head + 12, 4), n = le(f, head + 16, 4);
      // The same size is stored three times over: with n = 100, the table entry and the field at
      // 36 must both say 184.
      if (data != head + 84 || len != 84 + n || le(f, head + 36, 4) != n + 84) throw std::runtime_error("layer");
      bytes.assign(f.begin() + data, f.begin() + data + n);
    } else {
      const uint64_t data = le(f, head + 16, 8), n = le(f, head + 24, 4);
      if (data != head + 88 || len != 88 + n) throw std::runtime_error("layer");
      bytes.assign(f.begin() + data, f.begin() + data + n);
      const uint64_t encAt = le(f, head + 32, 4), encLen = le(f, head + 36, 4);
      // encAt counts from the start of this layer's data, and a zero length means no AES. AES has
      // to come off before the scrambling because it was put on last.
      if (encLen != 0) aesCbcDecrypt(bytes.data() + encAt, encLen);
    }
    unscramble(bytes.data(), bytes.size(), static_cast<uint32_t>(key), static_cast<uint32_t>(i));
    d.z.push_back(f32(f, head + (plain ? 0 : 4)));
    d.layers.push_back(unpack(bytes.data(), bytes.size()));
  }
  return d;
}

}  // namespace

TEST(IndependentDecoder, ReadsBothFormsFromTheLayoutDescription) {
  using namespace VANTORIX;
  TempDir dir;
  for (uint32_t resX : {96u, 4100u}) {  // plain and encrypted form
    std::mt19937 rng(resX);
    FileHead head;
    head.resolutionX = resX;
    head.resolutionY = 5;
    head.layerHeight = 0.03f;
    head.totalLayerCount = 10;  // layers 0 and 8 are AES-encrypted in the encrypted form
    std::vector<PrevImageData> previews(2);
    std::vector<std::vector<uint16_t>> previewPx(2);
    for (int p = 0; p < 2; ++p) {
      previews[p].width = 8;
      previews[p].height = 8;
      // Single pixels, pairs (two single words) and long runs that must be split.
      for (uint32_t count : {1u, 2u, 1u, 7u, 5000u, 1u}) {
        const uint16_t colour = static_cast<uint16_t>(rng() & 0xFFDF);
        previews[p].runs.emplace_back(count, colour);
        // A count of 2 or more stands for count + 1 pixels, so 2 adds three and 5000 adds 5001.
        previewPx[p].insert(previewPx[p].end(), count >= 2 ? count + 1 : count, colour);
      }
    }
    const std::string path = dir.path("job.kmt");
    KmtSDKFormatWriter w;
    ASSERT_TRUE(w.open(path) && w.pretreatment(head) && w.preview(previews));
    std::vector<std::vector<PixelRun>> src;
    for (uint32_t i = 0; i < head.totalLayerCount; ++i) {
      LayerData l(i);
      l.currZ = 0.03f * float(i + 1);
      // Cuts the last run to the pixels left, so a layer covers exactly resX * 5 pixels. Bit 7
      // goes on counts of 2 or more, as the codec itself sets it, which lets the runs be compared
      // unchanged later.
      for (uint64_t left = uint64_t(resX) * 5; left > 0;) {
        const uint32_t c = static_cast<uint32_t>(std::min<uint64_t>(left, 1 + rng() % 300));
        const unsigned char grey = static_cast<unsigned char>(rng() & 0x7F);
        l.runs.emplace_back(c, c >= 2 ? grey | 0x80 : grey);
        left -= c;
      }
      src.push_back(l.runs);
      ASSERT_TRUE(w.sliceLayer(l));
    }
    ASSERT_TRUE(w.postProcess());

    Decoded d;
    try {
      d = decode(readFileBytes(path));
    } catch (const std::exception& e) {
      FAIL() << resX << ": " << e.what();
    }
    EXPECT_EQ(d.resX, resX);
    EXPECT_EQ(d.resY, 5u);
    EXPECT_EQ(d.layerHeight, 0.03f);
    EXPECT_EQ(d.previews, previewPx);
    ASSERT_EQ(d.layers.size(), src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
      EXPECT_EQ(d.layers[i], src[i]) << resX << " layer " << i;
      EXPECT_EQ(d.z[i], 0.03f * float(i + 1));
    }
  }
}
