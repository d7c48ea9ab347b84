#pragma once
// Streams the engine's SVG slice file through a fixed window: the print
// parameters once at open, then one layer at a time as a whole SVG document.
// Memory stays flat whatever the number of layers.
#include <fstream>
#include <string>
#include <vector>

#include "engine/DlpPrintParam.h"

namespace engine {

class SvgParser {
public:
    static const std::string svgFileBegin;
    static const std::string svgFileEnd;
    static const std::string xmlFileBegin;
    static const std::string xmlFileEnd;

    // Throws std::runtime_error("fail to open svg file") when the file does not open.
    SvgParser(const std::string& path, unsigned bufferSize);
    ~SvgParser();
    SvgParser(const SvgParser&) = delete;
    SvgParser& operator=(const SvgParser&) = delete;

    int parserFile(const std::string& path);
    // 0 found and parsed; -1 not open, no printparams element, or bad XML.
    int parserPrintParam();
    // The next layer group wrapped as a document; empty after the last one.
    std::string nextLayer();
    // From the next begin tag up to and including the next end tag after it.
    std::string findNodeText(const char* begin, const char* end);
    int readBlockData(char* buffer, int n);
    static void splitString(const std::string& text, std::vector<std::string>& out,
                            const std::string& delimiter);

    // What parserPrintParam answered when the file was opened.
    int printParamResult() const { return m_printParamResult; }

    DlpPrintParam m_printParam;

private:
    bool atEnd() const;
    // Keeps a possible partial tag at the window's end; returns its length.
    size_t carryPartial(const char* text, const char* tag, size_t tagLen, std::string* before);
    void refill(size_t kept);
    // At the end of the file: later searches find nothing.
    void forgetWindow();

    std::fstream m_stream;
    std::vector<char> m_buffer;
    char* m_cursor = nullptr;
    unsigned m_bufferSize = 0;
    int m_printParamResult = -1;
};

} // namespace engine
