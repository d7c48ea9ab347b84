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
#include "testsupport/Bytes.h"
#include "testsupport/TempDir.h"

namespace qvslicer {
namespace test {

class TempDir : public lumitest::TempDir {
public:
    TempDir() : lumitest::TempDir("qvmodel") {}

    // Writes the bytes and answers an unopened engine file for them.
    VirtualFilePtr write(const std::string& name, const std::string& bytes) const
    {
        return std::make_shared<DiskFile>(lumitest::TempDir::write(name, bytes));
    }
};

using Bytes = lumitest::Bytes;

// The text of the error `load` raises for a file of these bytes, with the
// file's path written as "<file>": "stream error" for a bare stream failure
// (which names no file), "" when it loads.
template <class Load>
std::string loadError(Load load, const std::string& name, const std::string& bytes)
{
    TempDir dir;
    try {
        load(dir.write(name, bytes));
    } catch (const std::ios_base::failure&) {
        return "stream error";
    } catch (const std::exception& e) {
        std::string text = e.what();
        const std::string path = dir.file(name);
        for (size_t at = text.find(path); at != std::string::npos; at = text.find(path))
            text.replace(at, path.size(), "<file>");
        return text;
    }
    return "";
}

} // namespace test
} // namespace qvslicer
