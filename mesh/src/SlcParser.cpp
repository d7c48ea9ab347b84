/*
 * Reads and writes SLC files, stacks of layers made of 2D contours, stored as raw binary values
 * after a text header. loadSlc takes header, reserved block, sample table and then layer after
 * layer up to the end marker, turning inches into millimetres; saveSlc writes the same sequence in
 * millimetres with a placement matrix applied. When reading, contour and point counts are held
 * against the bytes left in the file before memory is set aside for them.
 */
#include "qvmesh/SlcParser.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "qvmesh/MeshUtils.h"

namespace qvmesh {

namespace {
constexpr size_t kMaxHeader = 2048;
constexpr size_t kReserved = 256;
constexpr uint32_t kEndMarker = 0xFFFFFFFFu;
constexpr float kInch = 25.4f;
// Points beyond this (mm), and NaN or infinite ones, would overflow the
// integer maths of the contour containment test and of the slicing engine,
// whose loader refuses the same range.
constexpr float kMaxCoordMm = 1000000.0f;

// Expects millimetres, so readLayer scales first and tests afterwards.
bool usablePoint(const Vector2& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= kMaxCoordMm
        && std::fabs(p.y) <= kMaxCoordMm;
}

template <typename T>
bool readValue(std::istream& in, T& v)
{
    in.read(reinterpret_cast<char*>(&v), sizeof v);
    return size_t(in.gcount()) == sizeof v;
}

template <typename T>
void writeValue(std::ostream& out, const T& v)
{
    out.write(reinterpret_cast<const char*>(&v), sizeof v);
}

uint64_t bytesLeft(std::istream& in, uint64_t size)
{
    const std::streamoff pos = in.tellg();
    return pos >= 0 && uint64_t(pos) <= size ? size - uint64_t(pos) : 0;
}
} // namespace

// Collects bytes up to the closing CR, LF, 0x1A, which must be complete by byte 2048. Values are
// the tokens right after their tags: a wrong version, unit or type is refused, other tokens are
// passed over, and millimetre keeps the caller's value when there is no -UNIT.
bool SlcParser::readHeader(std::istream& in, bool& millimetre)
{
    std::string text;
    for (;;) {
        char c;
        if (!in.get(c))
            return false;
        text.push_back(c);
        const size_t n = text.size();
        if (n >= 3 && text[n - 3] == '\r' && text[n - 2] == '\n' && text[n - 1] == '\x1a')
            break;
        if (n >= kMaxHeader)
            return false;
    }
    text.resize(text.size() - 3);
    const std::vector<std::string> tokens = MeshUtils::split(text);
    if (tokens.size() < 2)
        return false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        const std::string value = i + 1 < tokens.size() ? tokens[i + 1] : std::string();
        if (t == "-SLCVER") {
            if (value != "2.0")
                return false;
        } else if (t == "-UNIT") {
            if (value == "MM")
                millimetre = true;
            else if (value == "INCH")
                millimetre = false;
            else
                return false;
        } else if (t == "-TYPE") {
            if (value != "PART" && value != "SUPPORT")
                return false;
        }
    }
    return true;
}

bool SlcParser::readSampleTable(std::istream& in, float& minZ, float& thickness)
{
    uint8_t size = 0;
    if (!readValue(in, size) || size != 1)
        return false;
    float entry[4];
    if (!readValue(in, entry))
        return false;
    minZ = entry[0];
    thickness = entry[1];
    return true;
}

// The z value is read to get past it but is not kept; layer heights follow from minZ and
// layerThickness. After a refusal or a cut-off, layer may hold the contours read so far.
SlcParser::LayerStatus SlcParser::readLayer(std::istream& in, SlcLayer& layer, bool millimetre,
                                            uint64_t left)
{
    float z;
    uint32_t contours;
    if (!readValue(in, z) || !readValue(in, contours))
        return LayerTruncated;
    if (contours == kEndMarker)
        return LayerEnd;
    // The caller measured left before z and the count, which take 8 bytes together.
    left = left >= 8 ? left - 8 : 0;
    // Each contour takes at least 8 bytes: bound the count by the file.
    if (uint64_t(contours) * 8 > left)
        return LayerTruncated;
    layer.clear();
    layer.reserve(contours);
    const float scale = millimetre ? 1.0f : kInch;
    for (uint32_t c = 0; c < contours; ++c) {
        uint32_t vertices, gaps;
        if (!readValue(in, vertices) || !readValue(in, gaps))
            return LayerTruncated;
        if (gaps != 0)
            return LayerRefused;
        // The product below is formed in 64 bits so that it cannot wrap: 0x20000000 points times 8
        // would be 0 in 32 bits and pass the check.
        left = left >= 8 ? left - 8 : 0;
        if (uint64_t(vertices) * 8 > left)
            return LayerTruncated;
        left -= uint64_t(vertices) * 8;
        SlcContour contour(vertices);
        // Fills the points in one read as pairs of floats, which requires Vector2 to be exactly 8
        // bytes.
        if (vertices && !in.read(reinterpret_cast<char*>(contour.data()), std::streamsize(vertices) * 8))
            return LayerTruncated;
        if (!millimetre)
            for (Vector2& p : contour)
                p *= scale;
        for (const Vector2& p : contour)
            if (!usablePoint(p))
                return LayerRefused;
        layer.push_back(std::move(contour));
    }
    return LayerRead;
}

// Layers are appended to data as they are read, so after a failure it can hold the first ones,
// while fileName is set only on success. cb is called only when the whole percentage has grown.
int SlcParser::loadSlc(slc_data_t& data, const std::string& path, ProgressCallback cb, void* user)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        std::printf("Fail To Open slc File(%s)!\n", path.c_str());
        return OpenFailed;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    const uint64_t size = end > 0 ? uint64_t(end) : 0;
    in.seekg(0);

    bool millimetre = false; // a header without -UNIT counts as inches
    if (!readHeader(in, millimetre))
        return BadHeader;
    in.ignore(kReserved);
    if (size_t(in.gcount()) != kReserved)
        return Truncated;
    float minZ = 0, thickness = 0;
    // The size byte is looked at first so that a wrong size and a file that
    // ends inside the table give their own results.
    const int tableSize = in.peek();
    if (tableSize == std::char_traits<char>::eof())
        return Truncated;
    if (tableSize != 1)
        return BadSampleTable;
    if (!readSampleTable(in, minZ, thickness))
        return Truncated;
    if (!millimetre) {
        // The table uses the same unit as the points: a thickness of 0.5 inch becomes 12.7.
        minZ *= kInch;
        thickness *= kInch;
    }
    data.minZ = minZ;
    data.layerThickness = thickness;

    int last = 0;
    for (;;) {
        SlcLayer layer;
        const LayerStatus st = readLayer(in, layer, millimetre, bytesLeft(in, size));
        if (st == LayerEnd)
            break;
        if (st == LayerRefused)
            return BadLayer;
        if (st == LayerTruncated) {
            std::printf("slc file(%s) ends inside a layer\n", path.c_str());
            return Truncated;
        }
        data.layers.push_back(std::move(layer));
        if (cb && size) {
            const int percent = int(float(in.tellg()) * 100.0f / float(size));
            if (percent > last) {
                last = percent;
                cb(percent, user);
            }
        }
    }
    data.fileName = path;
    return Ok;
}

void SlcParser::writeHeader(std::ostream& out, bool millimetre)
{
    out << "-SLCVER 2.0 " << (millimetre ? "-UNIT MM " : "-UNIT INCH ") << "-TYPE PART"
        << " \r\n\x1a";
}

void SlcParser::writeSampleTable(std::ostream& out, float minZ, float thickness)
{
    writeValue(out, uint8_t(1));
    const float entry[4] = {minZ, thickness, 0.0f, 0.0f};
    writeValue(out, entry);
}

// Only the x and y factors and the shift of m act on the points; z comes ready from the caller.
// placed is reused between contours to save allocations.
void SlcParser::writeLayer(std::ostream& out, const SlcLayer& layer, const Matrix4& m, float z)
{
    writeValue(out, z);
    writeValue(out, uint32_t(layer.size()));
    std::vector<Vector2> placed;
    for (const SlcContour& contour : layer) {
        writeValue(out, uint32_t(contour.size()));
        writeValue(out, uint32_t(0));
        placed.resize(contour.size());
        for (size_t i = 0; i < contour.size(); ++i) {
            const Vector2& p = contour[i];
            placed[i] = Vector2(m[0][0] * p.x + m[0][1] * p.y + m[0][3],
                                m[1][0] * p.x + m[1][1] * p.y + m[1][3]);
        }
        out.write(reinterpret_cast<const char*>(placed.data()), std::streamsize(placed.size() * 8));
    }
}

// Finds where the bottom and top of the stack land under m and takes the lower one as the new
// minZ. With minZ 1, thickness 0.5, four layers, z scale -1 and shift 10, z0 is 9 and zTop is 7,
// so the last layer is written first, at 7, and the others follow at 7.5, 8 and 8.5. Returns 0, or
// -1 when opening or writing fails.
int SlcParser::saveSlc(const std::string& path, const slc_data_t& data, const Matrix4& m,
                       ProgressCallback cb, void* user)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        std::printf("Fail To Open slc File(%s)!\n", path.c_str());
        return -1;
    }
    writeHeader(out, true);
    const char reserved[kReserved] = {};
    out.write(reserved, kReserved);

    const float s = m[2][2];
    const float t = m[2][3];
    const size_t count = data.layers.size();
    const float z0 = data.minZ * s + t;
    const float zTop = (float(count) * data.layerThickness + data.minZ) * s + t;
    const float minZ = std::min(z0, zTop);
    const float thickness = std::fabs(s * data.layerThickness);
    writeSampleTable(out, minZ, thickness);

    // A placement that mirrors z turns the stack over: write it top first so
    // that z still ascends.
    const bool reverse = z0 > zTop;
    int last = 0;
    for (size_t k = 0; k < count; ++k) {
        const SlcLayer& layer = data.layers[reverse ? count - 1 - k : k];
        writeLayer(out, layer, m, minZ + float(k) * thickness);
        const int percent = int(float(k + 1) * 100.0f / float(count));
        if (cb && percent > last) {
            last = percent;
            cb(percent, user);
        }
    }
    // The closing record has the shape of a layer start, so readLayer meets the marker where it
    // expects the contour count. It is written even when there are no layers.
    writeValue(out, minZ + float(count) * thickness);
    writeValue(out, kEndMarker);
    // Buffered bytes may fail to be written only at this point, so the state is checked after the
    // flush and again after the close.
    out.flush();
    bool ok = !out.fail();
    out.close();
    ok = ok && !out.fail();
    return ok ? 0 : -1;
}

} // namespace qvmesh
