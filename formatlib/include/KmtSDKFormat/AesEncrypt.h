#pragma once
// AES-256-CBC of the print files. This is the printers' format obfuscation
// (the key ships with every reader), not a protection of user data.
#include <cstdint>
#include <string>

#include "KmtSDKExport.h"

namespace VANTORIX {

enum AesType : uint8_t {
  AesWhole = 0,  // the whole buffer; its length must be a multiple of 16
  AesLayer = 1,  // layer data: the longest prefix that is a multiple of 16
};

class KMTSDK_API AesEncrypt {
public:
  AesEncrypt();
  AesEncrypt(const ByteArray& key, const ByteArray& iv);
  AesEncrypt(const unsigned char* key, uint8_t keyLen, const unsigned char* iv, uint8_t ivLen);

  // Process-wide instance holding the library's configured key.
  static AesEncrypt& getInstance();

  void clearDat();
  // Encrypts in place; reports in offset/length the stretch encrypted.
  // Each call starts a fresh CBC context with the IV, so calls are
  // independent and may run on several threads. False on a bad key or input.
  bool encByteArray(ByteArray& data, AesType type, uint32_t& offset, uint32_t& length) const;
  bool encByteArray(unsigned char* data, std::size_t size, AesType type, uint32_t& offset,
                    uint32_t& length) const;
  // Decrypts the stretch [offset, offset + length) in place; false when it
  // does not lie inside the data or is not a multiple of 16 bytes.
  bool decByteArray(ByteArray& data, AesType type, uint32_t& offset, uint32_t& length) const;
  bool decByteArray(unsigned char* data, std::size_t size, AesType type, uint32_t& offset,
                    uint32_t& length) const;

  static uint16_t getAesVersion();
  static uint32_t getByteAlign(uint32_t length, uint32_t align);
  static uint32_t getByteAlign(const std::string& text, uint32_t align);

private:
  bool crypt(unsigned char* data, std::size_t size, bool encrypt) const;

  ByteArray m_key;
  ByteArray m_iv;
  uint8_t m_flag = 1;
};

}  // namespace VANTORIX
