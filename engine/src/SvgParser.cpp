/*
 * Reads an SVG file piece by piece through a text window instead of loading it whole. Construction
 * opens the file, extracts the print parameters and rewinds; nextLayer() then returns one layer
 * group per call as an SVG document of its own. Both rest on findNodeText(), which searches from
 * m_cursor and calls refill() when the window runs out. m_cursor points into m_buffer, so the
 * buffer must not be resized, and the window always ends in a zero byte for strstr().
 */
#include "engine/SvgParser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <QByteArray>

#include "engine/Utils.h"
#include "engine/XmlParser.h"

namespace engine {

namespace {
// A node (a layer group, the print parameters) larger than this is refused:
// the file is outside input and its text is held in memory whole.
constexpr size_t kMaxNodeSize = size_t(512) << 20;
// The window must hold the longest tag searched ("</printparams>").
constexpr unsigned kMinWindow = 16;
} // namespace

const std::string SvgParser::svgFileBegin =
    "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
    "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns=\"http://www.w3.org/2000/svg\" "
    "version=\"1.1\">\n";
const std::string SvgParser::svgFileEnd = "</svg>";
const std::string SvgParser::xmlFileBegin =
    "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<root>\n";
const std::string SvgParser::xmlFileEnd = "</root>";

// The extra byte holds the terminator when a read fills the window. Throws std::runtime_error if
// the file cannot be opened; missing print parameters only show in m_printParamResult.
SvgParser::SvgParser(const std::string& path, unsigned bufferSize)
    : m_buffer(size_t(std::max(bufferSize, kMinWindow)) + 1, '\0'),
      m_bufferSize(std::max(bufferSize, kMinWindow))
{
    m_cursor = m_buffer.data();
    parserFile(path);
}

SvgParser::~SvgParser()
{
    if (m_stream.is_open())
        m_stream.close();
}

int SvgParser::parserFile(const std::string& path)
{
    if (!Utils::openFileStream(m_stream, path, false, false)) {
        std::printf("SvgParser: Fail To Open File (%s)\n", path.c_str());
        std::fflush(stdout);
        throw std::runtime_error("fail to open svg file");
    }
    m_printParamResult = parserPrintParam();
    return 0;
}

void SvgParser::forgetWindow()
{
    m_buffer[0] = '\0';
    m_cursor = m_buffer.data();
}

bool SvgParser::atEnd() const { return !m_stream.is_open() || !m_stream.good(); }

// kept counts the bytes already moved to the front; with a window of 16 and kept 2, up to 14 new
// bytes follow them.
void SvgParser::refill(size_t kept)
{
    char* dst = m_buffer.data() + kept;
    m_stream.read(dst, std::streamsize(m_bufferSize - kept));
    const size_t n = size_t(m_stream.gcount());
    dst[n] = '\0';
    m_cursor = m_buffer.data();
}

// Returns how many bytes stay at the window's front. If the text ends in "</" and the tag is
// "</g>", those 2 bytes are kept and the text before them goes to *before. This relies on the
// tag's first character not recurring inside the tag.
size_t SvgParser::carryPartial(const char* text, const char* tag, size_t tagLen,
                               std::string* before)
{
    // A tag cut by the window's end starts at the last occurrence of its
    // first character and is shorter than the tag: keep it for the next read.
    const char* last = std::strrchr(text, tag[0]);
    if (last && std::strlen(last) < tagLen) {
        const size_t kept = std::strlen(last);
        if (before)
            before->append(text, size_t(last - text));
        std::memmove(m_buffer.data(), last, kept);
        return kept;
    }
    if (before)
        before->append(text);
    return 0;
}

std::string SvgParser::findNodeText(const char* begin, const char* end)
{
    if (!begin || !end || !*begin || !*end)
        return {};
    std::string result;
    result.reserve(m_bufferSize);
    if (!m_stream.is_open())
        return {};
    const size_t beginLen = std::strlen(begin);
    const size_t endLen = std::strlen(end);

    char* found = std::strstr(m_cursor, begin);
    while (!found) {
        const size_t kept = carryPartial(m_cursor, begin, beginLen, nullptr);
        // The window is searched before this test, since the read that reaches the end of the file
        // may still have delivered text.
        if (atEnd()) {
            forgetWindow();
            return {};
        }
        refill(kept);
        found = std::strstr(m_buffer.data(), begin);
    }

    char* from = found;
    char* stop = std::strstr(from, end);
    while (!stop) {
        const size_t kept = carryPartial(from, end, endLen, &result);
        if (result.size() > kMaxNodeSize) {
            // To the caller an oversized node looks like no node, so nextLayer() ends there as at
            // the end of the file.
            forgetWindow();
            return {};
        }
        if (atEnd()) {
            // A node without end tag comes back cut off, once: the file is done.
            forgetWindow();
            return result;
        }
        refill(kept);
        from = m_buffer.data();
        stop = std::strstr(from, end);
    }
    result.append(from, size_t(stop + endLen - from));
    m_cursor = stop + endLen;
    return result;
}

int SvgParser::parserPrintParam()
{
    m_printParam = DlpPrintParam();
    if (!m_stream.is_open())
        return -1;
    m_stream.clear();
    std::string text;
    while (text.empty() && !atEnd())
        text = findNodeText("<printparams ", "</printparams>");
    // Start the layer search again from the beginning of the file.
    std::fill(m_buffer.begin(), m_buffer.end(), '\0');
    m_cursor = m_buffer.data();
    // seekg() does nothing while failbit is set, which a read past the end leaves behind.
    m_stream.clear();
    m_stream.seekg(0);
    if (text.empty()) {
        std::puts("SvgParser: Not Found \"printparams\" Node");
        std::fflush(stdout);
        return -1;
    }
    QByteArray xml = QByteArray::fromStdString(xmlFileBegin + text + xmlFileEnd);
    // A material name may hold a bare ampersand.
    xml.replace("&", "&amp;");
    return XmlParser(xml).getPrintParam(m_printParam);
}

std::string SvgParser::nextLayer()
{
    for (;;) {
        const std::string group = findNodeText("<g ", "</g>");
        if (group.empty())
            return {};
        if (group.find("layer-") != std::string::npos)
            return svgFileBegin + group + svgFileEnd;
    }
}

// The buffer needs n + 1 bytes for the terminator. Reads bypass the window, so bytes already
// buffered there are not returned. After a short last block the next call gives -1.
int SvgParser::readBlockData(char* buffer, int n)
{
    if (!buffer || n < 0 || atEnd())
        return -1;
    m_stream.read(buffer, n);
    const int got = int(m_stream.gcount());
    buffer[got] = '\0';
    return got;
}

// Pieces equal to "L" are dropped, empty ones kept: "L 1,2 L 3,4" split at a space gives "1,2" and
// "3,4".
void SvgParser::splitString(const std::string& text, std::vector<std::string>& out,
                            const std::string& delimiter)
{
    // find() with an empty delimiter would match at start forever, so the text counts as one
    // piece.
    if (delimiter.empty()) {
        if (text != "L")
            out.push_back(text);
        return;
    }
    size_t start = 0;
    for (;;) {
        const size_t pos = text.find(delimiter, start);
        const std::string piece = text.substr(start, pos == std::string::npos ? pos : pos - start);
        if (piece != "L")
            out.push_back(piece);
        if (pos == std::string::npos)
            return;
        start = pos + delimiter.size();
    }
}

} // namespace engine
