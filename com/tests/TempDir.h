#pragma once

#include "testsupport/TempDir.h"

#include <string>

// The shared temporary folder, with its path as a plain string.
class TempDir : public lumitest::TempDir {
public:
    TempDir() : lumitest::TempDir("comtest") {}
    std::string path() const { return lumitest::TempDir::path().string(); }
};

inline std::string pattern_bytes(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + 7) % 251);
    return bytes;
}
