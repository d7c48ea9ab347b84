/*
 * Reads a sliced-contour file into SlcData, in millimetres. The parts are read strictly in file
 * order: header line, reserved block, sampling table, then layers until an end mark. Unit
 * conversion waits until the layers are in, and the coordinate check comes last so that it judges
 * the converted values. Stream failures are reworded with the place where the file ended, while
 * format errors pass through with their own text.
 */
#include "qvslicer/SlcLoader.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "LoaderCommon.h"

namespace qvslicer {

namespace {

// Stands where a layer's boundary count would be, so it is tested before that value is used as a
// count.
constexpr uint32_t kEndOfLayers = 0xFFFFFFFFu;
constexpr const char* kBadCoord = "invalid slc coordinate!";

// Expects millimetres, so it must follow convertInchToMm. SlcData::calcAabb multiplies these
// values by 1000 and casts them to 32-bit integers, which relies on their range being limited.
void checkCoordinates(const SlcData& data)
{
    if (!loader::validCoord(data.m_minZLevel)) throw std::runtime_error(kBadCoord);
    // The top is tested as well, because many layers can carry it out of range although the
    // minimum and the thickness are fine.
    const float top = data.m_minZLevel + static_cast<float>(data.m_layers.size()) * data.m_layerThickness;
    if (!loader::validCoord(top)) throw std::runtime_error(kBadCoord);
    for (const slc_layer_t& layer : data.m_layers)
        for (const slc_contour_t& c : layer)
            for (const slc_point_t& p : c)
                if (!loader::validCoord(p.x) || !loader::validCoord(p.y)) throw std::runtime_error(kBadCoord);
}

} // namespace

SlcData SlcLoader::load(const VirtualFilePtr& file)
{
    file->open(OPEN_READ);
    loader::FileCloser closer(*file);
    std::istream is(file->rdbuf());
    is.exceptions(std::ios_base::failbit | std::ios_base::badbit);
    LoaderStream in(is);

    // Millimetres hold when the header has no -UNIT key.
    bool mm = true;
    SlcData data;
    // Tells the handler below which place to name. With 3 layers stored, a failure is reported
    // inside "layer 3", counted from zero.
    bool inLayers = false;
    try {
        readHeader(in, mm);
        in.skip(256); // reserved block
        readSampleTable(in, data.m_minZLevel, data.m_layerThickness);
        inLayers = true;
        slc_layer_t layer;
        while (readLayer(in, layer)) data.m_layers.push_back(std::move(layer));
    } catch (const std::ios_base::failure&) {
        // Name the file and where it ended instead of the bare stream error.
        throw std::runtime_error("read slc failed: " + file->path() + ": file ends inside "
                                 + (inLayers ? "layer " + std::to_string(data.m_layers.size())
                                             : std::string("the header")));
    }
    file->close();
    if (!mm) convertInchToMm(data);
    checkCoordinates(data);
    return data;
}

void SlcLoader::readHeader(LoaderStream& in, bool& mm)
{
    // Up to 2045 characters and the line feed; a longer line is a stream error.
    char buf[2046];
    bool tooLong = false;
    if (!in.getline(buf, sizeof buf, &tooLong) || tooLong) in.fail();
    if (in.u8() != 26) throw std::runtime_error("invalid slc header termination!");

    std::string line(buf);
    // A carriage return counts as a blank: files written on other systems end
    // their header line with CR LF.
    const auto blank = boost::is_any_of(" \r");
    boost::trim_if(line, blank);
    std::vector<std::string> tokens;
    boost::split(tokens, line, blank);
    if (tokens.size() < 2) throw std::runtime_error("invalid slc header!");
    // Steps by one token, so each neighbouring pair is tried and unknown keys are passed over.
    // "-SLCVER 2.0 -UNIT INCH" gives the pairs (-SLCVER, 2.0), (2.0, -UNIT) and (-UNIT, INCH), and
    // the last one clears mm. If a key is repeated, the later unit wins.
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        const std::string& key = tokens[i];
        const std::string& value = tokens[i + 1];
        if (key == "-SLCVER") {
            if (value != "2.0") throw std::runtime_error("invalid slc SLCVER!");
        } else if (key == "-UNIT") {
            if (value == "MM")
                mm = true;
            else if (value == "INCH")
                mm = false;
            else
                throw std::runtime_error("invalid slc UNIT!");
        } else if (key == "-TYPE") {
            if (value != "PART" && value != "SUPPORT") throw std::runtime_error("invalid slc TYPE!");
        }
    }
}

// Takes one size byte and four floats. The reserved float has to be consumed too, or the first
// layer would be read four bytes early.
void SlcLoader::readSampleTable(LoaderStream& in, float& minZLevel, float& layerThickness)
{
    if (in.u8() != 1) throw std::runtime_error("unsupported slc Sampling Table Size!");
    minZLevel = in.f32();
    layerThickness = in.f32();
    const float compensation = in.f32();
    in.f32(); // reserved
    if (compensation != 0.0f) throw std::runtime_error("unsupported slc Line Width Compensation!");
    // Written as a negated condition so that NaN is refused along with infinity, zero and negative
    // values.
    if (!(std::isfinite(layerThickness) && layerThickness > 0.0f))
        throw std::runtime_error("invalid slc Layer Thickness!");
}

// Reads one layer and returns false at the end mark, leaving the layer empty. The mark also
// follows a z value, so z is read before the count is looked at.
bool SlcLoader::readLayer(LoaderStream& in, slc_layer_t& layer)
{
    // The caller has moved the previous layer's content away; clearing gives the object a known
    // state again.
    layer.clear();
    in.f32(); // z: layer i lies at minimum + i * thickness
    const uint32_t boundaries = in.u32();
    if (boundaries == kEndOfLayers) return false;
    // Each boundary takes at least its two 4-byte counts, so the count is checked against that
    // minimum before memory is reserved for it.
    in.require(boundaries, 8);
    layer.resize(boundaries);
    std::vector<unsigned char> buf;
    for (slc_contour_t& contour : layer) {
        const uint32_t vertices = in.u32();
        const uint32_t gaps = in.u32();
        if (gaps != 0) throw std::runtime_error("unsupported slc Number of Gaps!");
        in.require(vertices, 8);
        buf.resize(static_cast<size_t>(vertices) * 8);
        in.read(buf.data(), buf.size());
        contour.resize(vertices);
        for (uint32_t i = 0; i < vertices; ++i) {
            uint32_t bx, by;
            const unsigned char* b = buf.data() + i * 8;
            bx = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
            by = uint32_t(b[4]) | uint32_t(b[5]) << 8 | uint32_t(b[6]) << 16 | uint32_t(b[7]) << 24;
            std::memcpy(&contour[i].x, &bx, 4);
            std::memcpy(&contour[i].y, &by, 4);
        }
    }
    return true;
}

// Scales in place, so it may run only once per data set. Heights and points change together: a
// thickness of 0.5 becomes 12.7.
void SlcLoader::convertInchToMm(SlcData& data)
{
    constexpr float kInch = 25.4f;
    data.m_minZLevel *= kInch;
    data.m_layerThickness *= kInch;
    for (slc_layer_t& layer : data.m_layers)
        for (slc_contour_t& c : layer)
            for (slc_point_t& p : c) {
                p.x *= kInch;
                p.y *= kInch;
            }
}

} // namespace qvslicer
