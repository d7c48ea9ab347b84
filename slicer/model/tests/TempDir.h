#pragma once
// A temporary folder removed with its contents at the end of a test, a
// little-endian byte builder for file fixtures, and the error a loader gives.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ios>
#include <memory>
#include <string>

#include "qvslicer/DiskFile.h"

namespace qvslicer {
namespace test {

class TempDir {
public:
    TempDir()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvmodel-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        m_path = tmpl;
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

    // Writes the bytes and answers an unopened engine file for them.
    VirtualFilePtr write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(file(name), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        return std::make_shared<DiskFile>(file(name));
    }

private:
    std::filesystem::path m_path;
};

struct Bytes {
    std::string s;
    Bytes& u8(uint8_t v)
    {
        s.push_back(static_cast<char>(v));
        return *this;
    }
    Bytes& u16(uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    Bytes& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Bytes& f32(float f)
    {
        uint32_t b;
        std::memcpy(&b, &f, 4);
        return u32(b);
    }
    Bytes& raw(const std::string& t)
    {
        s += t;
        return *this;
    }
    Bytes& raw(const char* p, size_t n)
    {
        s.append(p, n);
        return *this;
    }
    Bytes& fill(size_t n, char c = 0)
    {
        s.append(n, c);
        return *this;
    }
};

// The text of the error `load` raises for a file of these bytes: "stream
// error" for a failed read, "" when it loads.
template <class Load>
std::string loadError(Load load, const std::string& name, const std::string& bytes)
{
    TempDir dir;
    try {
        load(dir.write(name, bytes));
    } catch (const std::ios_base::failure&) {
        return "stream error";
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace test
} // namespace qvslicer
