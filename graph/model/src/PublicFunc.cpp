// String, path, time, log and file helpers of PublicFunc.
#include "graph/PublicFunc.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace graph {

namespace {

// The cast matters: std::isspace is undefined for negative values, which bytes from 0x80 up become
// where char is signed.
bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Accepts both kinds of slash and gives npos when the path has neither.
size_t lastSeparator(const std::string& path)
{
    return path.find_last_of("/\\");
}

} // namespace

void PublicFunc::leftTrim(char* text)
{
    if (!text)
        return;
    size_t start = 0;
    while (text[start] != '\0' && isSpace(text[start]))
        ++start;
    // The ranges overlap, hence memmove, and the extra 1 carries the terminator along. For two
    // blanks and "ab", start is 2 and three bytes move to the front.
    if (start > 0)
        std::memmove(text, text + start, std::strlen(text + start) + 1);
}

void PublicFunc::rightTrim(char* text)
{
    if (!text)
        return;
    size_t end = std::strlen(text);
    while (end > 0 && isSpace(text[end - 1]))
        --end;
    // Written even when nothing was trimmed, so the buffer must be writable. A text of blanks ends
    // up empty.
    text[end] = '\0';
}

void PublicFunc::trim(char* text)
{
    // Trimming the right end first leaves leftTrim fewer bytes to move.
    rightTrim(text);
    leftTrim(text);
}

std::string PublicFunc::toUpper(const std::string& text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

std::string PublicFunc::toLower(const std::string& text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Searching the name alone keeps a dot in a folder from counting: "v1.2/part" gives an empty
// string, "a/part.GX" gives "gx".
std::string PublicFunc::getFileExt(const std::string& path)
{
    const std::string name = getFileName(path);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    return toLower(name.substr(dot + 1));
}

std::string PublicFunc::getFilePath(const std::string& path)
{
    const size_t sep = lastSeparator(path);
    return sep == std::string::npos ? std::string() : path.substr(0, sep);
}

std::string PublicFunc::getFileName(const std::string& path)
{
    const size_t sep = lastSeparator(path);
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

// The separator lands in neither part: "a/b.gx" becomes "a" and "b.gx". Without a separator, dir
// is empty.
void PublicFunc::splitFileName(const std::string& path, std::string& dir, std::string& name)
{
    dir = getFilePath(path);
    name = getFileName(path);
}

std::string PublicFunc::getTimeString()
{
    // localtime_r: the task thread and the GUI thread both log with times.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return std::string();
    char buffer[64];
    const size_t n = std::strftime(buffer, sizeof buffer, "%Y%m%d %I:%M:%S", &local);
    return std::string(buffer, n);
}

void PublicFunc::printLog(const char* file, int line, const char* format, ...)
{
    // No line break is added, so the format has to bring its own.
    std::printf("[%s, %d]: ", file ? file : "", line);
    if (format) {
        va_list args;
        va_start(args, format);
        std::vprintf(format, args);
        va_end(args);
    }
}

// Decodes by lead byte: its high bits give the length, its low bits start the value, and each
// continuation byte adds six bits. For E2 82 AC the value runs 0x2, 0x82, 0x20AC. Malformed input
// never fails the call; it yields U+FFFD.
std::wstring PublicFunc::utf8ToWStr(const std::string& text)
{
    std::wstring out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        size_t len = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            len = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        }
        // Checking the length first keeps the loop below from reading past the end on a cut-off
        // sequence.
        bool ok = len > 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed.
        static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by sequence length. C0 80 decodes to 0, below the 0x80 that two
        // bytes require, so it is refused.
        if (ok && (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out.push_back(static_cast<wchar_t>(0xFFFD));
            // Skips one byte rather than len, so a valid character right after a broken lead byte
            // is still decoded.
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(cp));
        i += len;
    }
    return out;
}

// Opening for writing empties an existing file. Pass a closed stream, as open fails on one that is
// already open.
bool PublicFunc::openFileStream(std::fstream& stream, const std::string& path, bool write,
                                bool binary)
{
    std::ios_base::openmode mode = write ? (std::ios_base::out | std::ios_base::trunc)
                                         : std::ios_base::in;
    if (binary)
        mode |= std::ios_base::binary;
    stream.open(path, mode);
    return stream.is_open();
}

} // namespace graph
