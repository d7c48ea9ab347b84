#pragma once
// A reader over a text in memory that hands it out in short reads of varying
// size, as a pipe or a slow disk gives them: parsers fed by it meet records
// split at every place.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace lumitest {

// The text must outlive the reader.
inline std::function<size_t(char* dst, size_t n)> shortReads(const std::string& text)
{
    auto pos = std::make_shared<size_t>(0);
    return [&text, pos](char* dst, size_t n) {
        const size_t k = std::min({n, text.size() - *pos, size_t(1) + *pos % 7919});
        std::memcpy(dst, text.data() + *pos, k);
        *pos += k;
        return k;
    };
}

} // namespace lumitest
