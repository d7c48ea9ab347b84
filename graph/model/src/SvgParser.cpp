#include "graph/SvgParser.h"

#include <cstring>

#include <QDomDocument>
#include <QFile>

#include "binio/TextNumber.h"

namespace graph {

namespace {

constexpr qint64 kChunk = 64 * 1024;

// Appends the rest of the current line (through its newline) to out; false
// when out would pass cap.
bool appendRestOfLine(QFile& file, QByteArray& out, qint64 cap)
{
    char buf[kChunk];
    for (;;) {
        const qint64 n = file.readLine(buf, sizeof buf);
        if (n <= 0)
            return true;  // the file ends inside the line
        if (out.size() + n > cap)
            return false;
        out.append(buf, static_cast<int>(n));
        if (buf[n - 1] == '\n')
            return true;
    }
}

// Skips the rest of the current line.
void skipRestOfLine(QFile& file)
{
    char buf[kChunk];
    for (;;) {
        const qint64 n = file.readLine(buf, sizeof buf);
        if (n <= 0 || buf[n - 1] == '\n')
            return;
    }
}

// Reads the start of the next line (at most one chunk) into head; complete
// tells whether the whole line fitted. False at the end of the file.
bool readLineHead(QFile& file, QByteArray& head, bool& complete)
{
    char buf[kChunk];
    const qint64 n = file.readLine(buf, sizeof buf);
    if (n <= 0)
        return false;
    head = QByteArray(buf, static_cast<int>(n));
    complete = buf[n - 1] == '\n' || file.atEnd();
    return true;
}

} // namespace

bool SvgParser::getXml(QFile& file, QDomDocument& doc, const QString& startMarker, const QString& endMarker,
                       qint64 maxBytes)
{
    const QByteArray start = startMarker.toUtf8();
    const QByteArray end = endMarker.toUtf8();
    QByteArray text;
    QByteArray head;
    bool complete = false;
    for (;;) {
        if (!readLineHead(file, head, complete))
            return false;
        if (head.startsWith(start))
            break;
        if (!complete)
            skipRestOfLine(file);
    }
    if (head.size() > maxBytes)
        return false;
    text = head;
    if (!complete && !appendRestOfLine(file, text, maxBytes))
        return false;
    for (;;) {
        if (!readLineHead(file, head, complete))
            return false;  // the file ended before the end line
        if (text.size() + head.size() > maxBytes)
            return false;
        text.append(head);
        if (!complete && !appendRestOfLine(file, text, maxBytes))
            return false;
        if (head.startsWith(end))
            break;
    }
    // Every ampersand is escaped, so entities reach the values as typed.
    text.replace("&", "&amp;");
    return doc.setContent(text);
}

bool SvgParser::readParam(const QDomDocument& doc, svg_file_t& file)
{
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return false;
    if (!root.hasAttribute(QStringLiteral("layerheight")) || !root.hasAttribute(QStringLiteral("layercount")))
        return false;
    file.layerHeight = root.attribute(QStringLiteral("layerheight")).toFloat();
    const int count = root.attribute(QStringLiteral("layercount")).toInt();
    if (count < 0)
        return false;
    const QDomElement times = root.firstChildElement(QStringLiteral("projectiontime"));
    if (times.isNull())
        return false;
    if (!times.hasAttribute(QStringLiteral("basetime")) || !times.hasAttribute(QStringLiteral("attachlayer")) ||
        !times.hasAttribute(QStringLiteral("attachtime")))
        return false;
    file.baseTime = times.attribute(QStringLiteral("basetime")).toFloat();
    file.attachLayer = times.attribute(QStringLiteral("attachlayer")).toInt();
    file.attachTime = times.attribute(QStringLiteral("attachtime")).toFloat();
    file.buildinLayer = times.hasAttribute(QStringLiteral("buildinlayer"))
                            ? times.attribute(QStringLiteral("buildinlayer")).toInt()
                            : 8;
    file.layers.clear();
    file.layers.resize(static_cast<size_t>(count));
    return true;
}

bool SvgParser::readLayers(QFile& file, QDomDocument& doc, svg_file_t& record, ProgressFunc progress, void* user)
{
    const QString start = QStringLiteral("<g");
    const QString end = QStringLiteral("</g>");
    // The engine's background group comes first.
    if (!getXml(file, doc, start, end))
        return false;
    const size_t count = record.layers.size();
    for (size_t i = 0; i < count; ++i) {
        QDomDocument group;
        if (!getXml(file, group, start, end))
            return false;
        const QDomElement element = group.documentElement();
        svg_layer_t& layer = record.layers[i];
        layer.area = element.attribute(QStringLiteral("area"), QStringLiteral("0")).toFloat();
        const QDomNodeList paths = group.elementsByTagName(QStringLiteral("path"));
        layer.parts.resize(static_cast<size_t>(paths.size()));
        for (int j = 0; j < paths.size(); ++j) {
            const QByteArray d = paths.at(j).toElement().attribute(QStringLiteral("d")).toLatin1();
            if (!readPart(d.constData(), layer.parts[static_cast<size_t>(j)]))
                return false;
        }
        if (progress)
            progress(static_cast<int>(i * 60 / count), user);
    }
    return true;
}

namespace {

// Skips an optional "-", then digits and dots, then blanks and tabs: the
// scanner's notion of one number and its gap.
const char* skipNumber(const char* p)
{
    if (*p == '-')
        ++p;
    while ((*p >= '0' && *p <= '9') || *p == '.')
        ++p;
    while (*p == ' ' || *p == '\t')
        ++p;
    return p;
}

// One coordinate: false when it is not a finite float.
bool readValue(const char* p, const char* stop, float& value)
{
    const double v = binio::text::readPrefix<double>(p, stop);
    if (!binio::text::finiteAsFloat(v))
        return false;
    value = static_cast<float>(v);
    return true;
}

} // namespace

const char* SvgParser::readCoord(const char* text, float& value)
{
    const char* stop = text + std::strlen(text);
    if (!readValue(text, stop, value))
        value = 0;
    return skipNumber(text);
}

bool SvgParser::readPart(const char* text, svg_part_t& part)
{
    const char* p = text;
    const char* stop = text + std::strlen(text);
    for (;;) {
        const char c = *p;
        if (c == 'M') {
            if (!part.points.empty())
                part.contourEnds.push_back(static_cast<int>(part.points.size()));
            ++p;
        } else if (c == '\0') {
            part.contourEnds.push_back(static_cast<int>(part.points.size()));
            return true;
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            svg_point_t point;
            if (!readValue(p, stop, point.x))
                return false;
            p = skipNumber(p);
            if (!readValue(p, stop, point.y))
                return false;
            p = skipNumber(p);
            part.points.push_back(point);
        } else {
            ++p;
        }
    }
}

int SvgParser::parseSvgx(const std::string& path, svg_file_t& record, ProgressFunc progress, void* user)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    char header[kHeaderSize];
    if (file.read(header, kHeaderSize) != kHeaderSize)
        return -1;
    // The header text up to its first zero byte starts with the product tag.
    if (std::strncmp(header, "DLP-", 4) != 0)
        return -1;
    const auto* b = reinterpret_cast<const unsigned char*>(header + 24);
    const auto offset = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                             static_cast<uint32_t>(b[2]) << 16 |
                                             static_cast<uint32_t>(b[3]) << 24);
    const qint64 size = file.size();
    if (offset < kHeaderSize || offset >= size || !file.seek(offset))
        return -1;
    QDomDocument doc;
    if (!getXml(file, doc, QStringLiteral("<printparams"), QStringLiteral("</printparams>"), kMaxParamBytes))
        return -1;
    // The layer count sizes the record: it must fit the rest of the file
    // before anything is sized by it.
    const QDomElement root = doc.documentElement();
    const qint64 claimed = root.attribute(QStringLiteral("layercount")).toLongLong();
    if (claimed > (size - file.pos()) / kMinGroupBytes)
        return -1;
    if (!readParam(doc, record))
        return -1;
    if (!readLayers(file, doc, record, progress, user))
        return -1;
    return 0;
}

} // namespace graph
