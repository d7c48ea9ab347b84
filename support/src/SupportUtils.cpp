/*
 * Independent helpers for logging, progress values, layer arithmetic, geometry and text. The char*
 * trims edit the caller's buffer and return the same pointer, while the string functions other
 * than trim return new strings.
 */
#include "support/SupportUtils.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace support {

void SupportUtils::printLog(const char* file, int line, const char* format, ...)
{
    // The prefix and the message are printed as they are; a line break has to come from the
    // format.
    std::printf("[%s, %d]: ", file, line);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

// Truncates after adding start, whereas calcEndProcess truncates the span first. For -5 to 0 at
// 0.5 this reports -2 and calcEndProcess returns -3; with a start and end of zero or more they
// normally agree.
void SupportUtils::updateProgress(ProgressCallback callback, void* context, int start, int end,
                                  float fraction)
{
    if (!callback)
        return;
    // Single precision, truncated toward zero.
    const float value = float(start) + float(end - start) * fraction;
    callback(int(value), context);
}

int SupportUtils::calcEndProcess(int start, int end, float fraction)
{
    const float span = float(end - start) * fraction;
    return start + int(span);
}

int SupportUtils::mmToLayerCount(float length, float layerHeight)
{
    // Adding a half rounds a positive length to the nearest layer: at 0.3 mm, 1.0 mm gives 3
    // layers and 1.1 mm gives 4. The layer height must not be zero.
    const float layers = length / layerHeight + 0.5f;
    return int(layers);
}

float SupportUtils::calcTipLength(const SupportStructureParam& param)
{
    return param.tipLen;
}

ClipperLib::IntPoint SupportUtils::calcInterPoint(const ClipperLib::IntPoint& a, int la,
                                                  const ClipperLib::IntPoint& b, int lb, int l)
{
    // Equal layers would divide by zero below. Returning the end points directly also spares them
    // float rounding.
    if (lb == la || l == la)
        return a;
    if (l == lb)
        return b;
    // Not clamped: with la 10, lb 20 and X from 0 to 1000, layer 15 gives 500 and layer 25 extends
    // the line to 1500.
    const float t = float(l - la) / float(lb - la);
    return ClipperLib::IntPoint(ClipperLib::cInt(float(a.X) + float(b.X - a.X) * t),
                                ClipperLib::cInt(float(a.Y) + float(b.Y - a.Y) * t));
}

qvmesh::AABB SupportUtils::calcAABB(const std::vector<qvmesh::Vector3>& points,
                                    const qvmesh::Matrix4& matrix)
{
    // With no points the invalid box is returned as it is. Transforming each point before merging
    // keeps the box tight under rotation.
    qvmesh::AABB box = qvmesh::AABB::invalid;
    for (const qvmesh::Vector3& p : points)
        box.merge(matrix * p);
    return box;
}

char* SupportUtils::leftTrim(char* text)
{
    size_t skip = 0;
    while (text[skip] == ' ' || text[skip] == '\t')
        ++skip;
    // The ranges overlap, which memcpy does not allow; the extra byte moves the terminator along.
    if (skip > 0)
        std::memmove(text, text + skip, std::strlen(text + skip) + 1);
    return text;
}

char* SupportUtils::rightTrim(char* text)
{
    // Counting down by length never reads before the buffer, even when the
    // whole text is blank.
    size_t n = std::strlen(text);
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t'))
        --n;
    text[n] = '\0';
    return text;
}

char* SupportUtils::trim(char* text)
{
    // Trimming the right end first leaves fewer bytes for leftTrim to move.
    return leftTrim(rightTrim(text));
}

// Removes spaces only, so tabs stay, unlike in the char* version.
void SupportUtils::trim(std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    const size_t last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
}

// Each character of delimiters separates on its own, and empty pieces are kept: "a,,b" split at
// "," gives "a", "" and "b".
std::vector<std::string> SupportUtils::split(const std::string& text,
                                             const std::string& delimiters)
{
    std::vector<std::string> pieces;
    if (delimiters.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (;;) {
        const size_t pos = text.find_first_of(delimiters, start);
        if (pos == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, pos - start));
        // May equal the text length after a trailing delimiter; substr accepts that and yields a
        // last empty piece.
        start = pos + 1;
    }
}

std::string SupportUtils::toUpper(const std::string& text)
{
    std::string out(text);
    // The cast matters because toupper is undefined for negative char values other than EOF.
    for (char& c : out)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string SupportUtils::toLower(const std::string& text)
{
    std::string out(text);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Returns the lower-case text after the last dot, without the dot: "Part.STL" gives "stl".
std::string SupportUtils::getFileExt(const std::string& path)
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    return toLower(path.substr(dot + 1));
}

// Cuts at the last slash and lower-cases the rest, so "Jobs/Part.STL" gives "jobs". Without a
// slash the whole text comes back in lower case.
std::string SupportUtils::getFilePath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return toLower(path);
    return toLower(path.substr(0, slash));
}

} // namespace support
