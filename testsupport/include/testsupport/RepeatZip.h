#pragma once
// Zip archives of parts made of repeated pieces (a million build items, a
// gigabyte of white space) written without ever holding them: each piece is
// deflated once on its own and its compressed bytes are repeated, so a
// package that unpacks to gigabytes takes kilobytes to make and megabytes on
// disk. Entries are deflated; an entry past 4 GiB unpacked gets the 64-bit
// size field, the archive itself stays below 4 GiB.
#include <cstdint>
#include <string>
#include <vector>

namespace lumitest {

struct RepeatPiece {
    std::string bytes;
    uint64_t repeat = 1;
};
struct RepeatEntry {
    std::string name;
    std::vector<RepeatPiece> pieces; // in order
};

// False when the file could not be written or would pass 4 GiB.
bool writeRepeatZip(const std::string& path, const std::vector<RepeatEntry>& entries);

} // namespace lumitest
