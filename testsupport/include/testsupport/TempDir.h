#pragma once
// A fresh temporary folder per test, removed with everything in it, and the
// plain whole-file reads and writes that fixtures need.
#include <filesystem>
#include <string>

namespace lumitest {

class TempDir {
public:
    // The folder is made under the system's temporary folder with the prefix.
    explicit TempDir(const std::string& prefix = "lumitest");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    // Writes the bytes into the named file of the folder and answers its path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};

std::string readFile(const std::string& path);
// Throws std::runtime_error when the file cannot be written whole.
void writeFile(const std::string& path, const std::string& bytes);
// /dev/full takes an open for writing and fails every write of data.
bool hasDevFull();

} // namespace lumitest
