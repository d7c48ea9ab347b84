/*
 * Reads a tool-path text file into layers of paths of G1Command. loadGcode() goes over the text
 * twice, first counting lines for the progress steps, then handling the ';' marks itself and
 * passing other lines to parseLine(), which updates the machine state in the members.
 * currentState() turns that state into a command, so the order of lines matters and reset() must
 * run before a new file. Text without layer marks ends as one layer, which GcodeModel later splits
 * by height.
 */
#include "graph/GcodeParser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "binio/LineReader.h"
#include "binio/TextNumber.h"
#include "graph/PublicFunc.h"

namespace graph {

namespace {

// A file of millions of lines must not reserve a command per line up front.
constexpr size_t kMaxReservedLayers = 4096;

// Lines of 1024 bytes or more are skipped whole, as the tool-path readers'
// fixed line buffer does; a carriage return before the line feed is dropped.
// The parser owns its stream, so it reads ahead in large blocks.
const binio::LineReader::Options kLineRules{binio::LineReader::kMaxLine, true, binio::LineReader::kReadAhead};

void printFailure(const char* format, const std::string& path)
{
    std::printf(format, path.c_str());
    std::fflush(stdout);
}

bool startsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// A dot before the last slash belongs to a folder: "a.b/file" has no extension, while "part.GX"
// gives "gx".
std::string lowerExtension(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// Builds the value from the lowest byte up, so the result does not depend on the byte order of the
// machine: bytes 1, 2, 0, 0 give 1 + 2 x 256 = 513.
uint32_t u32At(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The number after the colon that follows a marker; false without colon or
// finite number.
bool valueAfterColon(const char* text, float& value)
{
    const char* colon = std::strchr(text, ':');
    if (!colon)
        return false;
    const double v = binio::text::readPrefix<double>(colon + 1, colon + 1 + std::strlen(colon + 1));
    if (!binio::text::finiteAsFloat(v))
        return false;
    value = static_cast<float>(v);
    return true;
}

} // namespace

// Reads the number right after the first occurrence of letter: "X10 Y5" with Y gives 5. On false
// the value keeps what it had, which parseG1() needs for axes left out of a line.
bool GcodeParser::parseValue(const char* text, char letter, double& value)
{
    const char* at = std::strchr(text, letter);
    if (!at)
        return false;
    // A number that reads as non-finite is treated as absent.
    const double v = binio::text::readPrefix<double>(at + 1, at + 1 + std::strlen(at + 1));
    if (!std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool GcodeParser::parseValue(const char* text, char letter, float& value)
{
    double v = 0;
    if (!parseValue(text, letter, v) || !binio::text::finiteAsFloat(v))
        return false;
    value = static_cast<float>(v);
    return true;
}

// "N12 G1 X5" becomes "G1 X5", so parseLine() can tell commands by their first characters.
const char* GcodeParser::trimLineNumber(const char* text)
{
    if (text[0] != 'N')
        return text;
    const char* blank = std::strchr(text, ' ');
    // A number without a blank after it leaves nothing to read.
    return blank ? blank + 1 : text + std::strlen(text);
}

// range is written in both cases; the result tells whether the size differs from 0 by more than
// 0.001 on some axis.
bool GcodeParser::hasPrintRange(qvmesh::Vector3& range) const
{
    range = qvmesh::Vector3(m_rangeX, m_rangeY, m_rangeZ);
    return std::fabs(m_rangeX) > 0.001f || std::fabs(m_rangeY) > 0.001f || std::fabs(m_rangeZ) > 0.001f;
}

void GcodeParser::reset()
{
    m_x = m_y = m_z = 0;
    m_offsetX = m_offsetY = m_offsetZ = 0;
    m_xSeen = m_ySeen = m_zSeen = false;
    m_model = 1;
    m_e[0] = m_e[1] = 0;
    m_offsetE[0] = m_offsetE[1] = 0;
    m_extruder = 0;
    m_feedSeen = false;
    m_feed = 0;
    m_printTime = 0;
    m_material2 = m_material1 = 0;
    m_rangeX = m_rangeY = m_rangeZ = 0;
}

// Index 0 of the E arrays stands for extruder 2 and index 1 for extruder 1. The G92 offsets are
// added here and not to the stored values.
G1Command GcodeParser::currentState() const
{
    G1Command c;
    c.x = m_x + m_offsetX;
    c.y = m_y + m_offsetY;
    c.z = m_z + m_offsetZ;
    c.feed = m_feed;
    c.e = m_e[m_extruder] + m_offsetE[m_extruder];
    c.extruder = m_extruder == 0 ? 2 : 1;
    c.model = m_model;
    return c;
}

void GcodeParser::parseG1(const char* text, std::vector<G1Command>& commands)
{
    // Axes and feed are stored as they turn up, even while it is too early to record a move, so a
    // later line needs to name only what changes.
    if (parseValue(text, 'X', m_x))
        m_xSeen = true;
    if (parseValue(text, 'Y', m_y))
        m_ySeen = true;
    if (parseValue(text, 'Z', m_z))
        m_zSeen = true;
    if (parseValue(text, 'F', m_feed))
        m_feedSeen = true;
    // Moves count only once every axis and the feed are known.
    if (!(m_xSeen && m_ySeen && m_zSeen && m_feedSeen))
        return;
    double e = 0;
    if (parseValue(text, 'E', e))
        m_e[m_extruder] = e;  // E is always absolute
    commands.push_back(currentState());
}

void GcodeParser::parseG92(const char* text)
{
    float v = 0;
    if (parseValue(text, 'X', v))
        m_offsetX += m_x - v;
    if (parseValue(text, 'Y', v))
        m_offsetY += m_y - v;
    if (parseValue(text, 'Z', v))
        m_offsetZ += m_z - v;
    double e = 0;
    if (parseValue(text, 'E', e)) {
        // Keeps E growing across resets: at E 100, "G92 E0" makes the offset 100 and the next "G1
        // E2" yields 102, so GcodePath::setPath() does not take the reset for a retraction.
        m_offsetE[m_extruder] += m_e[m_extruder] - e;
        m_e[m_extruder] = 0;  // 0, not the given value: the offset holds the rest
    }
}

void GcodeParser::parseM118(const char* text)
{
    parseValue(text, 'X', m_rangeX);
    parseValue(text, 'Y', m_rangeY);
    parseValue(text, 'Z', m_rangeZ);
}

void GcodeParser::parseLine(const char* line, std::vector<G1Command>& commands)
{
    line = trimLineNumber(line);
    if (line[0] == 'G' && (line[1] == '0' || line[1] == '1')) {
        parseG1(line + 2, commands);
    } else if (startsWith(line, "G92")) {
        parseG92(line + 3);
    } else if (startsWith(line, "M108")) {
        const char* t = std::strchr(line, 'T');
        // Index 0 is chosen for anything but T1, also when the T is missing.
        m_extruder = t && t[1] == '1' ? 1 : 0;
    } else if (startsWith(line, "M118")) {
        parseM118(line);
    }
}

int GcodeParser::loadGcode(const std::string& path, std::vector<LayerCommand>& layers, ProgressFunc progress,
                           void* user)
{
    reset();
    layers.clear();
    std::fstream stream;
    if (!PublicFunc::openFileStream(stream, path, false, true)) {
        printFailure("Fail To Open Gcode File(%s)!\n", path.c_str());
        return -1;
    }
    stream.seekg(0, std::ios::end);
    const std::streamoff fileSize = stream.tellg();
    stream.seekg(0, std::ios::beg);
    if (fileSize < 0 || !stream) {
        printFailure("Fail To Load Gcode File(%s)!\n", path.c_str());
        return -1;
    }

    if (lowerExtension(path) == "gx") {
        unsigned char header[kGxHeaderSize];
        stream.read(reinterpret_cast<char*>(header), kGxHeaderSize);
        const uint32_t offset = stream.gcount() == std::streamsize(kGxHeaderSize) ? u32At(header + 24) : 0;
        // A header cut short or naming a text outside the file fails.
        if (stream.gcount() != std::streamsize(kGxHeaderSize) || offset > uint64_t(fileSize)) {
            printFailure("Fail To Load Gcode File(%s)!\n", path.c_str());
            return -1;
        }
        // The header holds seconds, kept here as minutes, the unit GcodeConsume works in: 90 gives
        // 1.5.
        m_printTime = static_cast<float>(u32At(header + 28)) / 60.0f;
        m_material2 = u32At(header + 32) * 0.001;
        m_material1 = u32At(header + 36) * 0.001;
        stream.seekg(offset, std::ios::beg);
    }

    const std::streamoff textStart = stream.tellg();
    size_t lineCount = 0;
    {
        // The counter has its own block so that it is gone before a second reader takes the
        // stream. At least one line is required, which also keeps the progress step below from
        // dividing by zero.
        binio::LineReader counter(stream, kLineRules);
        while (counter.nextFitting())
            ++lineCount;
        if (counter.error() || lineCount < 1) {
            printFailure("Fail To Load Gcode File(%s)!\n", path.c_str());
            return -1;
        }
    }
    layers.reserve(std::min(lineCount, kMaxReservedLayers));
    // Counting ran to the end of the stream, so its state bits are cleared before going back to
    // textStart.
    stream.clear();
    stream.seekg(textStart, std::ios::beg);

    LayerCommand current;
    float layerHeight = 0.2f;
    float ratio = 1.0f;
    bool firstLayer = true;
    G1Command last;  // {0, 0, 0, feed 0, e 0, extruder 2, model 1}
    const float step = 100.0f / static_cast<float>(lineCount);
    float percent = 0;
    int reported = 0;

    binio::LineReader reader(stream, kLineRules);
    for (;;) {
        if (!reader.nextFitting()) {
            if (!reader.error())
                break;
            printFailure("Fail To Load Gcode File(%s)!\n", path.c_str());
            return -1;
        }
        char* const line = reader.buffer();
        const size_t length = reader.length();
        if (length == 0 && !current.empty()) {
            // An empty line changes nothing once the layer has a path.
        } else if (startsWith(line, ";layer")) {
            float value = 0;
            if (std::strchr(line + 6, ':')) {
                if (valueAfterColon(line + 6, value))
                    layerHeight = value;
                // The first mark closes no layer, so start-up commands before it stay in the first
                // layer. Later marks close the current layer; the next one gets its first path
                // only when a line needs it, with the height just read.
                if (firstLayer || current.empty()) {
                    current.push_back({layerHeight * ratio, {}});
                } else {
                    // The current layer is complete.
                    if (!current.back().commands.empty())
                        last = current.back().commands.back();
                    layers.push_back(std::move(current));
                    current = LayerCommand();
                }
            }
            firstLayer = false;
        } else if (startsWith(line, ";support-start")) {
            m_model = 0;
        } else if (startsWith(line, ";support-end")) {
            m_model = 1;
        } else if (startsWith(line, ";extrude_ratio")) {
            bool ignore = false;
            if (!current.empty()) {
                float value = 0;
                if (!std::strchr(line + 14, ':'))
                    ignore = true;
                else if (valueAfterColon(line + 14, value))
                    ratio = value;
            }
            if (!ignore) {
                PathCommand path;
                path.thickness = layerHeight * ratio;
                // The new path opens with the present position, so its first move has a start
                // point to form a segment with.
                path.commands.push_back(currentState());
                last = path.commands.front();
                current.push_back(std::move(path));
            }
        } else {
            if (current.empty())
                current.push_back({layerHeight * ratio, {}});
            // Cutting at the semicolon keeps letters in a trailing comment, such as an E, from
            // being read as values.
            if (char* comment = std::strchr(line, ';'))
                *comment = '\0';
            const double eBefore = m_e[m_extruder];
            std::vector<G1Command>& commands = current.back().commands;
            parseLine(line, commands);
            // A layer's first extrusion starts where the previous layer ended.
            if (!layers.empty() && commands.size() == 1 && std::fabs(m_e[m_extruder] - eBefore) > 0.001) {
                // A path whose first command already extrudes has no start point, so last is put
                // in front of it. At an equal position this is left out, as two equal points make
                // no segment.
                const G1Command& now = commands.front();
                if (std::fabs(last.x - now.x) > 0.001f || std::fabs(last.y - now.y) > 0.001f ||
                    std::fabs(last.z - now.z) > 0.001f)
                    commands.insert(commands.begin(), last);
            }
        }
        // Progress is reported only when the whole percentage rises: with 400 lines the step is
        // 0.25, so a call comes on every fourth line.
        percent += step;
        if (progress && static_cast<int>(percent) > reported) {
            reported = static_cast<int>(percent);
            progress(reported, user);
        }
    }
    stream.close();
    layers.push_back(std::move(current));
    // Rounding in the float sum may stop short of 100, so the end is reported on its own.
    if (progress)
        progress(100, user);
    return 0;
}

} // namespace graph
