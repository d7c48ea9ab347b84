#pragma once
// Small helpers of the format library: text, byte vectors, files, time, versions.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "KmtSDKExport.h"

namespace VANTORIX {

// Every whole match of `pattern` (ECMAScript) in `text`, in order; an invalid pattern gives none.
KMTSDK_API std::vector<std::string> splitByRegex(const std::string& text, const std::string& pattern);
// `count` bytes from `start` (all to the end when count is -1 or too large); empty past the end.
KMTSDK_API ByteArray mid(const ByteArray& data, uint32_t start, int64_t count = -1);
// Milliseconds since 1970.
KMTSDK_API int64_t getTimeStamp();
// First output of the minimal-standard generator (48271, 2^31 - 1) seeded
// with seed mod (2^31 - 1); seed -1 takes the current time stamp.
KMTSDK_API int getRandom(int64_t seed = -1);
KMTSDK_API bool startsWith(const std::string& text, const char* prefix, bool ignoreCase = false);
KMTSDK_API bool startsWith(const std::string& text, const std::string& prefix, bool ignoreCase = false);
// Decimal int read in the C locale; 0 when the text is not a number.
KMTSDK_API int typeConversion(const std::string& text);
// "v1.2.3.4" -> 0x01020304 (one byte per part, major in the top byte); 0 without a v/V prefix.
KMTSDK_API uint32_t versionIdToInt(const std::string& version);
// 0x01020304 -> "V1.2.3.4".
KMTSDK_API std::string versionIdToString(uint32_t version);
// Creates or truncates the file and writes all bytes; false when that fails.
KMTSDK_API bool writeDataToFile(const ByteArray& data, const std::string& path);
// Reads the whole file; `out` is emptied and false returned when it cannot be read.
KMTSDK_API bool readAllDataFromFile(ByteArray& out, const std::string& path);
// `length` bytes at `offset` (fewer at the end of the file); empty for an
// offset or length of 0 or one at or beyond the file's size.
KMTSDK_API std::string readString(uint64_t offset, uint64_t length, std::ifstream& in);

}  // namespace VANTORIX
