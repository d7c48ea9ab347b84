/*
 * Reads a binary x3g file into layers of paths and points. loadX3g holds the whole file in memory
 * and walks it through a Cursor, one code byte and its payload at a time; parseCmd decodes the few
 * commands that matter and skips the others by table length. Messages open layers and paths, and
 * queued points are added to the newest path. The parse methods share the tool, last extruder
 * positions, layer height and ratio through members, so commands must be handled in file order.
 * Each step reports whether to go on, stop quietly at the end of the file, or fail.
 */
#include "graph/X3gParser.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "binio/TextNumber.h"
#include "graph/PublicFunc.h"

namespace graph {

namespace {

// Marks a code of unknown length. The lengths in the tables stay far below it, so it can't be
// taken for a real one.
constexpr unsigned char kNone = 255;

// Steps per millimetre of the axes.
constexpr float kStepsXY = 94.1397f;
constexpr float kStepsZ = 400.0f;
constexpr float kStepsAB = -96.2752f;

int32_t i32At(const unsigned char* p)
{
    // Built byte by byte, lowest first, so neither the host's byte order nor the alignment of p
    // matters. The casts to unsigned keep the shift by 24 out of the sign bit.
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                uint32_t(p[3]) << 24);
}

bool startsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The number at text; an unreadable or non-finite one is treated as absent.
bool readNumber(const char* text, float& value)
{
    const double v = binio::text::readPrefix<double>(text, text + std::strlen(text));
    if (!binio::text::finiteAsFloat(v))
        return false;
    // Written only on success, so a caller's earlier value survives an unreadable number.
    value = static_cast<float>(v);
    return true;
}

} // namespace

// The file's bytes in memory and the read position.
struct X3gParser::Cursor {
    // A reference, and take() hands out pointers into it: the vector must outlive the cursor and
    // must not be resized meanwhile.
    const std::vector<unsigned char>& bytes;
    size_t pos = 0;

    size_t left() const { return bytes.size() - pos; }
    // The next n bytes, or null when the file ends before them.
    const unsigned char* take(size_t n)
    {
        // A request that can't be met consumes nothing. Asking for 0 bytes at the end of the file
        // succeeds, so a last command without payload still counts as complete.
        if (left() < n)
            return nullptr;
        const unsigned char* p = bytes.data() + pos;
        pos += n;
        return p;
    }
};

X3gParser::X3gParser()
{
    // Marks every code as unknown first; the loops below then fill in just the listed ones.
    std::memset(m_lengths, kNone, sizeof m_lengths);
    std::memset(m_toolLengths, kNone, sizeof m_toolLengths);
    const std::pair<int, int> lengths[] = {
        {0, 2},    {1, 0},    {4, 0},    {7, 0},    {8, 0},    {11, 0},   {12, 3},   {15, 0},   {17, 0},
        {18, 1},   {20, 2},   {22, 1},   {25, 0},   {129, 16}, {130, 12}, {131, 7},  {132, 7},  {133, 4},
        {134, 1},  {135, 5},  {136, 2},  {137, 1},  {139, 24}, {140, 20}, {141, 5},  {142, 25}, {143, 1},
        {144, 1},  {145, 2},  {149, 4},  {150, 2},  {151, 1},  {153, 4},  {154, 1},  {155, 31}, {156, 1}};
    for (const auto& [code, length] : lengths)
        m_lengths[code] = static_cast<unsigned char>(length);
    const std::pair<int, int> toolLengths[] = {{3, 3},  {4, 2},  {5, 2},  {6, 5},  {7, 5},  {10, 2}, {11, 2},
                                               {12, 2}, {13, 2}, {14, 2}, {15, 2}, {27, 2}, {31, 3}};
    for (const auto& [code, length] : toolLengths)
        m_toolLengths[code] = static_cast<unsigned char>(length);
}

// text needs room for max + 1 bytes, as the terminator comes on top of max characters. A text cut
// off by the end of the file is kept as far as it goes.
void X3gParser::parseString(Cursor& in, char* text, int max)
{
    int n = 0;
    while (n < max && in.left() > 0) {
        const char c = static_cast<char>(*in.take(1));
        if (c == '\0')
            break;
        text[n++] = c;
    }
    text[n] = '\0';
}

X3gParser::Step X3gParser::parseSetExtruder(Cursor& in)
{
    const unsigned char* p = in.take(1);
    if (!p)
        return Step::End;
    // Signed, so byte 255 becomes -1; parseQueuePoint only tells 0 from the rest.
    m_tool = static_cast<signed char>(p[0]);
    return Step::Ok;
}

X3gParser::Step X3gParser::parseToolCmd(Cursor& in)
{
    const unsigned char* p = in.take(2);
    if (!p)
        return Step::End;
    // The second byte is the tool's command and selects how many bytes follow: command 3 skips 3
    // more, command 31 also 3. An unlisted command fails the load, since the next command's start
    // can't be found.
    const unsigned char length = m_toolLengths[p[1]];
    if (length == kNone)
        return Step::Fail;
    return in.take(length) ? Step::Ok : Step::End;
}

X3gParser::Step X3gParser::parseStartNotification(Cursor& in)
{
    if (!in.take(4))
        return Step::End;
    char text[kMaxText + 1];
    // Read only to move the cursor past the text, whose length isn't known beforehand.
    parseString(in, text, kMaxText);
    return Step::Ok;
}

X3gParser::Step X3gParser::parseShowMsg(Cursor& in)
{
    if (!in.take(4))
        return Step::End;
    char text[kMaxText + 1];
    parseString(in, text, kMaxText);
    onMessage(text);
    return Step::Ok;
}

void X3gParser::onMessage(const char* text)
{
    std::vector<LayerCommand>& layers = *m_layers;
    if (startsWith(text, "layer:")) {
        // An unreadable number leaves the height of the layer before in force.
        readNumber(text + 6, m_layerHeight);
        if (!m_firstLayer)
            layers.emplace_back();
        // loadX3g has already added one layer, so the first message reuses it; adding another
        // would leave an extra layer in front.
        m_firstLayer = false;
        // With height 0.3 and ratio 1.5 the path's thickness is 0.45. The ratio carries over from
        // earlier layers until the next e_ratio message.
        layers.back().push_back({m_layerHeight * m_ratio, {}});
    } else if (startsWith(text, "e_ratio:")) {
        readNumber(text + 8, m_ratio);
        PathCommand path;
        path.thickness = m_layerHeight * m_ratio;
        // The new path begins at the last point reached.
        LayerCommand& layer = layers.back();
        // Copying the point keeps the line unbroken across the change of thickness. If the last
        // path has no points, the new one starts empty too.
        if (!layer.empty() && !layer.back().commands.empty())
            path.commands.push_back(layer.back().commands.back());
        layer.push_back(std::move(path));
    } else if (startsWith(text, ";support-start")) {
        m_model = 0;
    } else if (startsWith(text, ";support-end")) {
        m_model = 1;
    }
}

X3gParser::Step X3gParser::parseQueuePoint(Cursor& in)
{
    const unsigned char* p = in.take(31);
    if (!p)
        return Step::End;
    // Five consecutive 32-bit step counts, in bytes 0 to 19 of the 31-byte payload.
    const int32_t xs = i32At(p), ys = i32At(p + 4), zs = i32At(p + 8), as = i32At(p + 12), bs = i32At(p + 16);
    const unsigned char relative = p[24];
    const unsigned feedField = unsigned(p[29]) | unsigned(p[30]) << 8;
    G1Command c;
    c.x = static_cast<float>(xs) / kStepsXY;
    c.y = static_cast<float>(ys) / kStepsXY;
    c.z = static_cast<float>(zs) / kStepsZ;
    c.feed = static_cast<float>(feedField) * 0.9375f;
    // The negative scale flips the sign: -19255 steps become about 200.
    const float fa = static_cast<float>(as) / kStepsAB;
    const float fb = static_cast<float>(bs) / kStepsAB;
    // Used when neither extruder axis moved: the point repeats the last position of the current
    // tool, so it shows no extrusion. Tool 0 maps to extruder 2 and the A axis, any other to
    // extruder 1 and B.
    auto byTool = [&] {
        if (m_tool == 0) {
            c.extruder = 2;
            c.e = m_lastA;
        } else {
            c.extruder = 1;
            c.e = m_lastB;
        }
    };
    if (relative & 0x18) {  // bit 3: A relative, bit 4: B relative
        // A is tested first, so a point that moves both axes is recorded with A's position.
        if (as != 0) {
            m_lastA += fa;
            c.extruder = 2;
            c.e = m_lastA;
        } else if (bs != 0) {
            m_lastB += fb;
            c.extruder = 1;
            c.e = m_lastB;
        } else {
            byTool();
        }
    } else if (fa != m_lastA) {
        // Absolute points show which extruder works by which position changed. Equal step counts
        // divide to the same float, so exact comparison suits repeated absolute positions.
        m_lastA = fa;
        c.extruder = 2;
        c.e = m_lastA;
    } else if (fb != m_lastB) {
        m_lastB = fb;
        c.extruder = 1;
        c.e = m_lastB;
    } else {
        byTool();
    }
    c.model = m_model;
    LayerCommand& layer = m_layers->back();
    if (layer.empty())
        layer.push_back({m_layerHeight * m_ratio, {}});
    layer.back().commands.push_back(c);
    return Step::Ok;
}

X3gParser::Step X3gParser::parseCmd(Cursor& in, unsigned char code)
{
    switch (code) {
    case 134:
        return parseSetExtruder(in);
    case 136:
        return parseToolCmd(in);
    case 149:
        return parseShowMsg(in);
    case 153:
        return parseStartNotification(in);
    case 155:
        return parseQueuePoint(in);
    default: {
        const unsigned char length = m_lengths[code];
        // The stream gives no length for such a code, so reading on would take payload bytes for
        // commands.
        if (length == kNone)
            return Step::Fail;
        return in.take(length) ? Step::Ok : Step::End;
    }
    }
}

int X3gParser::loadX3g(const std::string& path, std::vector<LayerCommand>& layers, ProgressFunc progress,
                       void* user)
{
    std::fstream stream;
    if (!PublicFunc::openFileStream(stream, path, false, true)) {
        std::printf("Fail To Open x3g File(%s)!\n", path.c_str());
        std::fflush(stdout);
        return -1;
    }
    // The whole file is read once; a read error ends the load with -1.
    std::vector<unsigned char> bytes;
    try {
        stream.seekg(0, std::ios::end);
        const std::streamoff size = stream.tellg();
        stream.seekg(0, std::ios::beg);
        // tellg gives -1 on failure, which must be caught before the cast to size_t turns it into
        // a huge size.
        if (size < 0 || !stream)
            return -1;
        bytes.resize(static_cast<size_t>(size));
        stream.read(reinterpret_cast<char*>(bytes.data()), size);
        if (stream.bad() || stream.gcount() != size)
            return -1;
    } catch (const std::exception&) {
        return -1;
    }

    // onMessage and parseQueuePoint write through this pointer, so it must be set before the first
    // command. The caller's vector isn't cleared: new layers go behind those it holds, and a
    // failed load leaves the layers read so far.
    m_layers = &layers;
    m_lastA = m_lastB = 0;
    m_layerHeight = 0.2f;
    m_ratio = 1.0f;
    m_tool = 0;
    m_firstLayer = true;
    layers.emplace_back();
    // Gives points ahead of the first layer message a path to go to, with thickness 0.2.
    layers.back().push_back({m_layerHeight * m_ratio, {}});

    Cursor in{bytes};
    int reported = 0;
    while (const unsigned char* code = in.take(1)) {
        const Step step = parseCmd(in, *code);
        if (step == Step::Fail)
            return -1;
        if (step == Step::End)
            break;  // a command cut off by the end of the file is dropped
        // Can't divide by zero, since a code byte has been read. Progress is reported only when
        // the whole percentage rises, so at most 100 times.
        const int percent = static_cast<int>(in.pos * 100 / bytes.size());
        if (progress && percent > reported) {
            reported = percent;
            progress(percent, user);
        }
    }
    // An empty file also ends here, with one layer holding one empty path.
    return 0;
}

} // namespace graph
