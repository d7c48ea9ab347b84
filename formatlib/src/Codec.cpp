#include "KmtSDKFormat/Codec.h"

#include "CodecInternal.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace VANTORIX {

namespace {

// Bytes one packed layer entry of `count` (>= 2) takes after its value byte.
inline std::size_t layerCountBytes(uint32_t count) {
  if (count < 0x80) return 1;
  if (count <= 0x3FFF) return 2;
  if (count <= 0x1FFFFF) return 3;
  return 4;
}

inline unsigned char* putLayerEntry(unsigned char* p, uint32_t count, unsigned char value) {
  if (count < 2) {
    *p++ = static_cast<unsigned char>(value & 0x7F);
    return p;
  }
  *p++ = static_cast<unsigned char>(value | 0x80);
  if (count < 0x80) {
    *p++ = static_cast<unsigned char>(count);
  } else if (count <= 0x3FFF) {
    *p++ = static_cast<unsigned char>(0x80 | (count >> 8));
    *p++ = static_cast<unsigned char>(count);
  } else if (count <= 0x1FFFFF) {
    *p++ = static_cast<unsigned char>(0xC0 | (count >> 16));
    *p++ = static_cast<unsigned char>(count >> 8);
    *p++ = static_cast<unsigned char>(count);
  } else {
    *p++ = static_cast<unsigned char>(0xE0 | (count >> 24));
    *p++ = static_cast<unsigned char>(count >> 16);
    *p++ = static_cast<unsigned char>(count >> 8);
    *p++ = static_cast<unsigned char>(count);
  }
  return p;
}

// Splits a run into entries a packed field can hold: full chunks, then the rest.
template <class F>
inline void forEachLayerEntry(uint32_t count, F&& f) {
  while (count > kMaxLayerRunCount) {
    f(kMaxLayerRunCount);
    count -= kMaxLayerRunCount;
  }
  if (count > 0) f(count);
}

// Keystream constants of the layer scrambler: step = key * A + B,
// start = index * C + D, word k is XORed with step * (start + k).
constexpr uint32_t kStepMul = 0x9E3779B1u;
constexpr uint32_t kStepAdd = 0x7F4A7C15u;
constexpr uint32_t kStartMul = 0x85EBCA77u;
constexpr uint32_t kStartAdd = 0xC2B2AE3Du;

inline void putWord(ByteArray& out, std::size_t& pos, uint16_t w) {
  out[pos++] = static_cast<unsigned char>(w);
  out[pos++] = static_cast<unsigned char>(w >> 8);
}

}  // namespace

namespace detail {

std::size_t layerPackedSize(const LayerRun* runs, std::size_t count) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const uint32_t c = runs[i].first;
    if (c >= 2 && c <= kMaxLayerRunCount) {
      size += 1 + layerCountBytes(c);  // the common case, without the split loop
    } else {
      forEachLayerEntry(c, [&](uint32_t part) { size += 1 + (part >= 2 ? layerCountBytes(part) : 0); });
    }
  }
  return size;
}

void layerPackInto(const LayerRun* runs, std::size_t count, unsigned char* p) {
  for (std::size_t i = 0; i < count; ++i) {
    const uint32_t c = runs[i].first;
    const unsigned char v = runs[i].second;
    if (c <= kMaxLayerRunCount) {
      if (c > 0) p = putLayerEntry(p, c, v);
    } else {
      forEachLayerEntry(c, [&](uint32_t part) { p = putLayerEntry(p, part, v); });
    }
  }
}

}  // namespace detail

void layerDataCompression(const LayerRun* runs, std::size_t count, ByteArray& out) {
  try {
    out.resize(detail::layerPackedSize(runs, count));
    detail::layerPackInto(runs, count, out.data());
  } catch (const std::bad_alloc&) {
    out.clear();
    std::puts("layerData Compression error");
  }
}

void layerDataCompression(const std::vector<LayerRun>& runs, ByteArray& out) {
  layerDataCompression(runs.data(), runs.size(), out);
}

namespace {

// Number of whole entries in in[from, size).
std::size_t countLayerEntries(const unsigned char* in, std::size_t from, std::size_t size) {
  std::size_t entries = 0;
  for (std::size_t i = from; i < size;) {
    const unsigned char v = in[i++];
    if (v & 0x80) {
      if (i >= size) break;
      const unsigned char c0 = in[i];
      std::size_t n = 1;
      if ((c0 & 0xC0) == 0x80) n = 2;
      else if ((c0 & 0xE0) == 0xC0) n = 3;
      else if ((c0 & 0xF0) == 0xE0) n = 4;
      if (size - i < n) break;
      i += n;
    }
    ++entries;
  }
  return entries;
}

}  // namespace

void layerDataUnPack(const unsigned char* in, std::size_t size, std::vector<LayerRun>& runs) {
  runs.clear();
  try {
    // A counting pass sizes the run list exactly once: no regrowth copies
    // and no slack in lists that the caller keeps for every layer.
    runs.reserve(countLayerEntries(in, 0, size));
    for (std::size_t i = 0; i < size;) {
      const unsigned char v = in[i++];
      if (!(v & 0x80)) {
        runs.emplace_back(1u, v);
        continue;
      }
      if (i >= size) break;  // count bytes missing: the entry is dropped
      const uint32_t c0 = in[i];
      uint32_t count;
      if (c0 < 0x80 || c0 >= 0xF0) {
        count = c0;
        i += 1;
      } else if ((c0 & 0xC0) == 0x80) {
        if (size - i < 2) break;
        count = ((c0 & 0x3F) << 8) | in[i + 1];
        i += 2;
      } else if ((c0 & 0xE0) == 0xC0) {
        if (size - i < 3) break;
        count = ((c0 & 0x1F) << 16) | (uint32_t(in[i + 1]) << 8) | in[i + 2];
        i += 3;
      } else {
        if (size - i < 4) break;
        count = ((c0 & 0x0F) << 24) | (uint32_t(in[i + 1]) << 16) | (uint32_t(in[i + 2]) << 8) | in[i + 3];
        i += 4;
      }
      runs.emplace_back(count, v);
    }
  } catch (const std::bad_alloc&) {
    runs.clear();
    std::puts("layerData unPack error");
  }
}

void layerDataUnPack(const ByteArray& in, std::vector<LayerRun>& runs) {
  layerDataUnPack(in.data(), in.size(), runs);
}

void prevImageCompression(const std::vector<PreviewRun>& runs, ByteArray& out) {
  constexpr uint64_t kWordPixels = uint64_t(kMaxPreviewRunCount) + 1;  // one flagged pair at most
  try {
    // Pass 1 sizes the output, pass 2 writes it.
    std::size_t words = 0;
    for (const auto& r : runs) {
      uint64_t px = previewRunPixels(r);
      words += static_cast<std::size_t>(px / kWordPixels) * 2;
      px %= kWordPixels;
      words += px == 0 ? 0 : px <= 2 ? static_cast<std::size_t>(px) : 2;
    }
    out.assign(words * 2, 0);
    std::size_t pos = 0;
    for (const auto& r : runs) {
      const uint16_t colour = static_cast<uint16_t>(r.second & 0xFFDFu);  // run flag cleared
      uint64_t px = previewRunPixels(r);
      while (px >= kWordPixels) {
        putWord(out, pos, static_cast<uint16_t>(colour | 0x20));
        putWord(out, pos, static_cast<uint16_t>(0x3000 | kMaxPreviewRunCount));
        px -= kWordPixels;
      }
      if (px == 0) continue;
      if (px <= 2) {
        // One or two pixels are single words: a flagged word stores count + 1 pixels.
        for (uint64_t k = 0; k < px; ++k) putWord(out, pos, colour);
      } else {
        putWord(out, pos, static_cast<uint16_t>(colour | 0x20));
        putWord(out, pos, static_cast<uint16_t>(0x3000 | (px - 1)));
      }
    }
  } catch (const std::bad_alloc&) {
    out.clear();
  }
}

void prevImageUnPack(const ByteArray& in, std::vector<PreviewRun>& runs) {
  runs.clear();
  const std::size_t words = in.size() / 2;  // a trailing odd byte is ignored
  try {
    runs.reserve(words);
    for (std::size_t k = 0; k < words; ++k) {
      const unsigned w = in[2 * k] | (unsigned(in[2 * k + 1]) << 8);
      if (w & 0x20) {
        if (k + 1 >= words) break;  // flagged word without its count ends decoding
        ++k;
        const unsigned c = (in[2 * k] | (unsigned(in[2 * k + 1]) << 8)) & 0x0FFF;
        runs.emplace_back(c, w);
      } else {
        runs.emplace_back(1u, w);
      }
    }
  } catch (const std::bad_alloc&) {
    runs.clear();
  }
}

void layerDataXorOperation(unsigned char* data, std::size_t size, uint32_t key, uint32_t layerIndex) {
  if (key == 0 || size == 0) return;
  const uint32_t step = key * kStepMul + kStepAdd;
  uint32_t value = step * (layerIndex * kStartMul + kStartAdd);  // value k = step * (start + k)
  std::size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    uint32_t w;
    std::memcpy(&w, data + i, 4);
#if __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
    w = __builtin_bswap32(w);
    w ^= value;
    w = __builtin_bswap32(w);
#else
    w ^= value;
#endif
    std::memcpy(data + i, &w, 4);
    value += step;
  }
  // Last partial word: padded with zeros, only the existing bytes written back.
  for (std::size_t b = 0; i + b < size; ++b) data[i + b] ^= static_cast<unsigned char>(value >> (8 * b));
}

void layerDataXorOperation(ByteArray& data, uint32_t key, uint32_t layerIndex) {
  layerDataXorOperation(data.data(), data.size(), key, layerIndex);
}

}  // namespace VANTORIX
