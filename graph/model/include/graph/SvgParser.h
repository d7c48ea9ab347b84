#pragma once
// Reader of the svgx slice file: a 28-byte header, then the slicing engine's
// SVG text, read one element group at a time so that files of many thousand
// layers never become one DOM.
#include <string>

#include <QString>

#include "graph/SvgTypes.h"

class QDomDocument;
class QFile;

namespace graph {

class SvgParser {
public:
    using ProgressFunc = void (*)(int percent, void* user);

    // 0 on success, -1 on any failure (the record may be partly filled).
    // Progress runs from 0 to 59.
    static int parseSvgx(const std::string& path, svg_file_t& file, ProgressFunc progress, void* user);

    // Collects the lines from the first that begins with startMarker through
    // the next that begins with endMarker, escapes every "&" and loads the
    // text into doc. False when the end line is missing, the text grows past
    // maxBytes or it is not XML.
    static bool getXml(QFile& file, QDomDocument& doc, const QString& startMarker, const QString& endMarker,
                       qint64 maxBytes = kMaxGroupBytes);
    static bool readParam(const QDomDocument& doc, svg_file_t& file);
    static bool readLayers(QFile& file, QDomDocument& doc, svg_file_t& file_, ProgressFunc progress, void* user);
    // Parses one path outline; false for a coordinate that is not finite.
    static bool readPart(const char* text, svg_part_t& part);
    // Reads one number into value; returns the position after it and the
    // blanks and tabs that follow.
    static const char* readCoord(const char* text, float& value);

    // Text bounds of one element group: the print parameters are small, a
    // layer group holds every outline of the layer.
    static constexpr qint64 kMaxParamBytes = qint64(1) << 20;
    static constexpr qint64 kMaxGroupBytes = qint64(64) << 20;
    // The smallest room one group takes in the file ("<g>\n</g>\n" less one).
    static constexpr qint64 kMinGroupBytes = 8;
    static constexpr int kHeaderSize = 28;
};

} // namespace graph
