#pragma once
// A model's name as glyph outlines, set as raised text on the raft.
#include <cstdint>
#include <vector>

#include <polyclipping/clipper.hpp>

namespace qvslicer {

struct name_char_t {
    int64_t advance = 0;          // micrometres to the next glyph
    ClipperLib::Paths polygons;   // outline in the glyph's own frame, micrometres
};

class NameData {
public:
    NameData() = default;
    NameData(NameData&&) noexcept = default;
    NameData& operator=(NameData&&) noexcept = default;
    NameData(const NameData&) = default;
    NameData& operator=(const NameData&) = default;

    bool isEmpty() const { return m_chars.empty(); }

    int64_t m_totalAdvance = 0; // sum of the glyph advances
    int64_t m_lineHeight = 0;
    std::vector<name_char_t> m_chars;
};

} // namespace qvslicer
