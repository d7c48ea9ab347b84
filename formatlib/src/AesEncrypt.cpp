#include "KmtSDKFormat/AesEncrypt.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "BuiltinKey.h"

namespace VANTORIX {

namespace {
constexpr std::size_t kKeyLen = 32;
constexpr std::size_t kIvLen = 16;
constexpr std::size_t kBlock = 16;

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// The cipher is fetched once; each thread keeps one context that every call
// re-initialises with key and IV, so no chaining state outlives a call and
// no state is shared between threads.
const EVP_CIPHER* cbcCipher() {
  static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  return cipher;
}

EVP_CIPHER_CTX* threadContext() {
  thread_local std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  return ctx.get();
}
}  // namespace

AesEncrypt::AesEncrypt() = default;

AesEncrypt::AesEncrypt(const ByteArray& key, const ByteArray& iv) : m_key(key), m_iv(iv) {}

AesEncrypt::AesEncrypt(const unsigned char* key, uint8_t keyLen, const unsigned char* iv,
                       uint8_t ivLen) {
  if (key) m_key.assign(key, key + keyLen);
  if (iv) m_iv.assign(iv, iv + ivLen);
}

AesEncrypt& AesEncrypt::getInstance() {
  // Function-local static: initialised once, thread-safe; the instance is
  // never modified by the library afterwards.
  static AesEncrypt instance(detail::g_builtinAesKey, kKeyLen, detail::g_builtinAesIv, kIvLen);
  return instance;
}

void AesEncrypt::clearDat() {
  m_key.clear();
  m_iv.clear();
}

uint16_t AesEncrypt::getAesVersion() { return 1; }

uint32_t AesEncrypt::getByteAlign(uint32_t length, uint32_t align) {
  if (align == 0) return length;
  const uint64_t rounded = (uint64_t(length) + align - 1) / align * align;
  return rounded > UINT32_MAX ? UINT32_MAX / align * align : static_cast<uint32_t>(rounded);
}

uint32_t AesEncrypt::getByteAlign(const std::string& text, uint32_t align) {
  return getByteAlign(static_cast<uint32_t>(std::min<std::size_t>(text.size(), UINT32_MAX)), align);
}

bool AesEncrypt::crypt(unsigned char* data, std::size_t size, bool encrypt) const {
  if (m_key.size() != kKeyLen || m_iv.size() != kIvLen || size % kBlock != 0) return false;
  if (size == 0) return true;
  EVP_CIPHER_CTX* const ctx = threadContext();
  const EVP_CIPHER* const cipher = cbcCipher();
  if (!ctx || !cipher) return false;
  if (EVP_CipherInit_ex(ctx, cipher, nullptr, m_key.data(), m_iv.data(), encrypt ? 1 : 0) != 1)
    return false;
  // No padding: the stretch keeps its length (the parameter block stays 288 bytes).
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  std::size_t done = 0;
  while (done < size) {
    // EVP takes int lengths: feed large buffers in block-aligned pieces.
    const int piece = static_cast<int>(std::min<std::size_t>(size - done, INT_MAX / kBlock * kBlock));
    int outLen = 0;
    // In-place operation (out == in) is supported by EVP for CBC.
    if (EVP_CipherUpdate(ctx, data + done, &outLen, data + done, piece) != 1 || outLen != piece)
      return false;
    done += static_cast<std::size_t>(piece);
  }
  int finalLen = 0;
  unsigned char tail[kBlock];
  return EVP_CipherFinal_ex(ctx, tail, &finalLen) == 1 && finalLen == 0;
}

bool AesEncrypt::encByteArray(unsigned char* data, std::size_t size, AesType type,
                              uint32_t& offset, uint32_t& length) const {
  std::size_t len = 0;
  if (type == AesWhole) {
    if (size % kBlock != 0) return false;
    len = size;
  } else {
    len = size / kBlock * kBlock;
  }
  if (len > UINT32_MAX) return false;
  if (!crypt(data, len, true)) return false;
  offset = 0;
  length = static_cast<uint32_t>(len);
  return true;
}

bool AesEncrypt::encByteArray(ByteArray& data, AesType type, uint32_t& offset, uint32_t& length) const {
  return encByteArray(data.data(), data.size(), type, offset, length);
}

bool AesEncrypt::decByteArray(unsigned char* data, std::size_t size, AesType /*type*/,
                              uint32_t& offset, uint32_t& length) const {
  if (uint64_t(offset) + length > size) return false;
  return crypt(data + offset, length, false);
}

bool AesEncrypt::decByteArray(ByteArray& data, AesType type, uint32_t& offset, uint32_t& length) const {
  return decByteArray(data.data(), data.size(), type, offset, length);
}

}  // namespace VANTORIX
