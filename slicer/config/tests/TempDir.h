#pragma once
// A fresh temporary folder per test, removed with everything in it.
#include "testsupport/TempDir.h"

#include <string>

namespace qvtest {

class TempDir : public lumitest::TempDir {
public:
    TempDir() : lumitest::TempDir("qvslicer") {}
    static std::string read(const std::string& path) { return lumitest::readFile(path); }
};

using lumitest::hasDevFull;

} // namespace qvtest
