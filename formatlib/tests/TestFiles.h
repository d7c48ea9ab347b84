#pragma once
// Temporary folder and small file helpers for the format library tests.
#include <string>
#include <vector>

class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string path(const std::string& name) const { return m_dir + "/" + name; }

private:
  std::string m_dir;
};

std::vector<unsigned char> readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> fromHex(const std::string& hex);
