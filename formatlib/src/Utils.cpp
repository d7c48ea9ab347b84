#include "KmtSDKFormat/Utils.h"

// GCC 12 reports a false -Wmaybe-uninitialized inside libstdc++'s regex
// compiler when sanitizers are on; it concerns the library's own code only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <locale>
#include <random>
#include <sstream>

namespace VANTORIX {

std::vector<std::string> splitByRegex(const std::string& text, const std::string& pattern) {
  std::vector<std::string> parts;
  try {
    const std::regex re(pattern, std::regex::ECMAScript);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
      parts.push_back(it->str());
  } catch (const std::exception&) {
    parts.clear();
  }
  return parts;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

ByteArray mid(const ByteArray& data, uint32_t start, int64_t count) {
  if (start >= data.size()) return {};
  const std::size_t left = data.size() - start;
  std::size_t n = left;
  if (count != -1 && count >= 0 && static_cast<uint64_t>(count) < left) n = static_cast<std::size_t>(count);
  return ByteArray(data.begin() + start, data.begin() + start + n);
}

int64_t getTimeStamp() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int getRandom(int64_t seed) {
  if (seed == -1) seed = getTimeStamp();
  // minstd_rand is the 48271 minimal-standard generator; it maps seed 0 to 1.
  std::minstd_rand gen(static_cast<uint32_t>(seed) % 2147483647u);
  return static_cast<int>(gen());
}

bool startsWith(const std::string& text, const std::string& prefix, bool ignoreCase) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    unsigned char a = static_cast<unsigned char>(text[i]);
    unsigned char b = static_cast<unsigned char>(prefix[i]);
    if (ignoreCase) {
      a = static_cast<unsigned char>(std::tolower(a));
      b = static_cast<unsigned char>(std::tolower(b));
    }
    if (a != b) return false;
  }
  return true;
}

bool startsWith(const std::string& text, const char* prefix, bool ignoreCase) {
  return prefix && startsWith(text, std::string(prefix), ignoreCase);
}

int typeConversion(const std::string& text) {
  std::istringstream is(text);
  is.imbue(std::locale::classic());
  int value = 0;
  if (!(is >> value)) return 0;
  return value;
}

uint32_t versionIdToInt(const std::string& version) {
  if (!startsWith(version, "v") && !startsWith(version, "V")) return 0;
  uint32_t parts[4] = {0, 0, 0, 0};
  std::size_t part = 0, begin = 1;
  while (part < 4) {
    const std::size_t dot = version.find('.', begin);
    parts[part++] = static_cast<uint32_t>(typeConversion(version.substr(begin, dot - begin)));
    if (dot == std::string::npos) break;
    begin = dot + 1;
  }
  return ((parts[0] * 256u + parts[1]) * 256u + parts[2]) * 256u + parts[3];
}

std::string versionIdToString(uint32_t version) {
  std::ostringstream os;
  os.imbue(std::locale::classic());
  os << 'V' << (version >> 24) << '.' << ((version >> 16) & 0xFF) << '.' << ((version >> 8) & 0xFF)
     << '.' << (version & 0xFF);
  return os.str();
}

bool writeDataToFile(const ByteArray& data, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  out.close();
  return !out.fail();
}

bool readAllDataFromFile(ByteArray& out, const std::string& path) {
  out.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0, std::ios::beg);
  try {
    out.resize(static_cast<std::size_t>(size));
  } catch (const std::exception&) {
    out.clear();
    return false;
  }
  in.read(reinterpret_cast<char*>(out.data()), size);
  if (in.gcount() != size) {
    out.clear();
    return false;
  }
  return true;
}

std::string readString(uint64_t offset, uint64_t length, std::ifstream& in) {
  if (!in.is_open()) return {};
  in.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff end = in.tellg();
  if (end <= 0) return {};
  const uint64_t size = static_cast<uint64_t>(end);
  if (offset == 0 || length == 0 || length >= size || offset >= size) return {};
  const uint64_t n = std::min(length, size - offset);
  std::string s(static_cast<std::size_t>(n), '\0');
  in.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
  in.read(&s[0], static_cast<std::streamsize>(n));
  s.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  in.clear();
  return s;
}

}  // namespace VANTORIX
