/*
 * Parses a glyph file in one forward pass: magic, eight skipped bytes, line height, glyph count,
 * then the glyphs with their nested polygons and points. Each count is checked against the bytes
 * left before memory is sized by it. Stream errors during parsing leave load as std::runtime_error
 * naming the file and the place.
 */
#include "qvslicer/NameLoader.h"

#include <cstring>
#include <stdexcept>

#include "LoaderCommon.h"

namespace qvslicer {

namespace {
// Seven characters and the terminating zero fill the eight bytes, and all eight are compared.
const char kMagic[8] = "name1.0";
constexpr const char* kBadCoord = "invalid name file coordinate!";
} // namespace

NameData NameLoader::load(const VirtualFilePtr& file)
{
    file->open(OPEN_READ);
    loader::FileCloser closer(*file);
    std::istream is(file->rdbuf());
    is.exceptions(std::ios_base::failbit | std::ios_base::badbit);
    LoaderStream in(is);

    NameData data;
    size_t glyphs = 0;
    try {
        char magic[8];
        in.read(magic, sizeof magic);
        if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) throw std::runtime_error("invalid name file header!");
        in.skip(8); // not written meaningfully
        data.m_lineHeight = loader::plainCoord(in.f32(), kBadCoord);
        const uint32_t count = in.u32();
        // Eight bytes is the least a glyph can take, not its full size: 80 bytes left admit at
        // most 10 glyphs.
        in.require(count, 8); // advance and polygon count per glyph
        data.m_chars.resize(count);
        for (name_char_t& glyph : data.m_chars) {
            loadChar(in, glyph);
            data.m_totalAdvance += glyph.advance;
            // Counted only after a complete glyph, so on failure it is the zero-based index of the
            // glyph being read.
            ++glyphs;
        }
    } catch (const std::ios_base::failure&) {
        // Name the file and where it ended instead of the bare stream error.
        throw std::runtime_error("read name file failed: " + file->path() + ": file ends "
                                 + (data.m_chars.empty() ? std::string("inside the header")
                                                         : "inside glyph " + std::to_string(glyphs)));
    }
    file->close();
    return data;
}

void NameLoader::loadChar(LoaderStream& in, name_char_t& glyph)
{
    glyph.advance = loader::plainCoord(in.f32(), kBadCoord);
    const uint32_t polygons = in.u32();
    // An empty polygon still takes four bytes for its point count.
    in.require(polygons, 4);
    glyph.polygons.assign(polygons, ClipperLib::Path());
    for (ClipperLib::Path& path : glyph.polygons) {
        const uint32_t points = in.u32();
        in.require(points, 8);
        path.resize(points);
        for (ClipperLib::IntPoint& p : path) {
            const float x = in.f32(), y = in.f32();
            p.X = loader::plainCoord(x, kBadCoord);
            p.Y = loader::plainCoord(y, kBadCoord);
        }
    }
}

} // namespace qvslicer
