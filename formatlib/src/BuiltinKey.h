#pragma once
// The configured AES key and IV, compiled from the key file (see CMakeLists).
namespace VANTORIX {
namespace detail {
extern const unsigned char g_builtinAesKey[32];
extern const unsigned char g_builtinAesIv[16];
}  // namespace detail
}  // namespace VANTORIX
