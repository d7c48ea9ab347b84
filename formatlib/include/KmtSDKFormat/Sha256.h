#pragma once
#include <cstdint>

#include "KmtSDKExport.h"

namespace VANTORIX {

// SHA-256 (FIPS 180-4).
class KMTSDK_API Sha256 {
public:
  // The standard's initial hash words and round constants.
  static const uint32_t initial_message_digest[8];
  static const uint32_t add_constant[64];

  // Digest of `in` into `*out` (32 bytes); false when out is null.
  bool encrypt(const ByteArray& in, ByteArray* out) const;
  // The 32 raw digest bytes of `in`.
  ByteArray getHexMessageDigest(const ByteArray& in) const;
};

}  // namespace VANTORIX
