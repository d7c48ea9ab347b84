#pragma once
// Fixed values of the jxg print file shared by its reader and its writer.
// Changing any of them makes existing jxg files unreadable.
#include <cstdint>

namespace qvmesh {
namespace jxg {

constexpr uint32_t kSignature = 0xBD3C7AC8;
constexpr uint32_t kFormatVersion = 2;
constexpr uint32_t kHeaderSize = 216;
constexpr uint32_t kPreviewHeadSize = 32;
constexpr uint32_t kLayerEntrySize = 36;

// Layer scrambler: K = (key - kKeySub) ^ kKeyXor, S = (layer ^ kLayerXor) * kLayerMul,
// word i ^= (S + i) * K, all modulo 2^32.
constexpr uint32_t kKeySub = 0x3C6EF372u;
constexpr uint32_t kKeyXor = 0xA54FF53Au;
constexpr uint32_t kLayerXor = 0x510E527Fu;
constexpr uint32_t kLayerMul = 0x9B05688Du;

// The scrambler key the writer stores in every header (offset 92).
constexpr uint32_t kScramblerKey = 0x5EC7A11Bu;

} // namespace jxg
} // namespace qvmesh
