#pragma once
// The layout of the jxs print file, shared by the engine's writer and the
// program's reader (see FORMAT.md beside this folder). Offsets are bytes; every
// number in the file is little-endian.
#include <cstddef>
#include <cstdint>

namespace jxs {

// File header: magic, then the offsets of the thumbnail directory, the
// general block and the layer table.
namespace head {
constexpr std::size_t kSize = 112;
constexpr uint8_t kMagic[8] = {'Q', 'V', 0x03, 0x00, 0x00, 0x01, 0x01, 0x00};
constexpr std::size_t kThumbDirOffset = 20;  // u32
constexpr std::size_t kGeneralOffset = 24;   // u32
constexpr std::size_t kLayerTableOffset = 28;  // u32
} // namespace head

// Thumbnail directory, right after the header: two (size, offset) pairs of
// PNG files, then 16 zero bytes. The pictures follow the directory.
namespace thumbdir {
constexpr std::size_t kPos = head::kSize;
constexpr std::size_t kSize = 32;
constexpr std::size_t kSmallSize = 0;
constexpr std::size_t kSmallOffset = 4;
constexpr std::size_t kNormalSize = 8;
constexpr std::size_t kNormalOffset = 12;
constexpr std::size_t kDataStart = kPos + kSize;  // 144
} // namespace thumbdir

// General print block.
namespace general {
constexpr std::size_t kSize = 436;
constexpr std::size_t kWidth = 0;            // u32 image width
constexpr std::size_t kHeight = 4;           // u32 image height
constexpr std::size_t kRangeMin = 8;         // 3 x f32
constexpr std::size_t kRangeMax = 20;        // 3 x f32
constexpr std::size_t kPlatformSize = 32;    // 3 x f32
constexpr std::size_t kOne1 = 44;
constexpr std::size_t kOne2 = 48;
constexpr std::size_t kMaterialName = 52;
constexpr std::size_t kMaterialNameLen = 255;
constexpr std::size_t kVolume = 308;
constexpr std::size_t kZero312 = 312;
constexpr std::size_t kLayerHeight = 336;    // f32
constexpr std::size_t kAttachLiftSpeed = 340;
constexpr std::size_t kAttachTime = 344;     // u16, hundredths of a second
constexpr std::size_t kAttachLight = 346;
constexpr std::size_t kAttachLayerCnt = 348;  // u32
constexpr std::size_t kGradualLayerCnt = 352;  // u32
constexpr std::size_t kLayerCount = 356;     // u32
constexpr std::size_t kMotion = 360;         // 16 x u16
constexpr std::size_t kBaseLiftSpeed = 362;  // the lift I speed slot
constexpr std::size_t kLightOnDelay = 392;
constexpr std::size_t kLightOffDelay = 394;
constexpr std::size_t kBaseTime = 404;       // u16, hundredths of a second
constexpr std::size_t kBaseLight = 406;
constexpr std::size_t kPrintMode = 416;
} // namespace general

// Per-layer special record, stored just before the layer's image record.
namespace special {
constexpr std::size_t kSize = 60;
constexpr std::size_t kLayerHeight = 0;
constexpr std::size_t kMotion = 4;           // 16 x u16
constexpr std::size_t kLiftISpeed = 6;       // motion slot 1
constexpr std::size_t kTime = 36;
constexpr std::size_t kLight = 38;
constexpr std::size_t kLightOnDelay = 48;
constexpr std::size_t kLightOffDelay = 50;   // gradual intensity in dlpExt
} // namespace special

// Layer table: one 80-byte entry per layer.
namespace entry {
constexpr std::size_t kSize = 80;
constexpr std::size_t kIndex = 0;            // u64
constexpr std::size_t kSpecialOffset = 8;    // u64, 0 without a special record
constexpr std::size_t kImageSize = 16;       // u64
constexpr std::size_t kImageOffset = 24;     // u64
constexpr std::size_t kSecondSize = 32;      // u64, 0 from the engine
constexpr std::size_t kSecondOffset = 40;    // u64
constexpr std::size_t kPrintMode = 48;       // u16, then 30 zero bytes
} // namespace entry

} // namespace jxs
