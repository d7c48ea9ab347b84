/*
 * Reads the print settings that a slice file carries as XML. A constructor parses the text once,
 * from a file or from memory, and keeps the root element; getPrintParam then copies attributes of
 * printparams and its children into the caller's structure. A missing attribute usually leaves its
 * field alone, so the caller's presets survive. The constructors report nothing: text that could
 * not be read shows up as -1 from getPrintParam.
 */
#include "engine/XmlParser.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace engine {

namespace {

// Numbers in the C locale; an unparsable one reads as 0.
void readFloat(const QDomElement& e, const char* name, float& field)
{
    if (e.hasAttribute(QLatin1String(name)))
        field = e.attribute(QLatin1String(name)).trimmed().toFloat();
}

void readUInt(const QDomElement& e, const char* name, uint32_t& field)
{
    if (e.hasAttribute(QLatin1String(name)))
        field = e.attribute(QLatin1String(name)).trimmed().toUInt();
}

QDomElement parse(const QByteArray& bytes)
{
    QDomDocument doc;
    // Empty or malformed text gives a null element, which getPrintParam turns into -1.
    if (!doc.setContent(bytes))
        return {};
    return doc.documentElement();
}

} // namespace

XmlParser::XmlParser(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_root = parse(file.readAll());
    m_dir = QFileInfo(path).absolutePath();
}

XmlParser::XmlParser(const QByteArray& text) : m_root(parse(text)) {}

int XmlParser::getPrintParam(DlpPrintParam& param) const
{
    if (m_root.isNull())
        return -1;
    const QDomElement pp = m_root.firstChildElement(QStringLiteral("printparams"));
    // A root without a direct printparams child counts as success and leaves param untouched.
    if (pp.isNull())
        return 0;
    readFloat(pp, "layerheight", param.layerHeight);
    readUInt(pp, "layercount", param.layerCount);
    readFloat(pp, "lightintensity", param.lightIntensity);
    // Tests the field, not the attribute, so a negative preset becomes 1 as well; 0 stays 0.
    if (param.lightIntensity < 0.0f)
        param.lightIntensity = 1.0f;

    const QDomElement time = pp.firstChildElement(QStringLiteral("projectiontime"));
    if (!time.isNull()) {
        readUInt(time, "attachlayer", param.attachLayer);
        // Without this attribute the count becomes 8 whatever the caller had preset; without
        // projectiontime the preset stays.
        if (time.hasAttribute(QStringLiteral("buildinlayer")))
            readUInt(time, "buildinlayer", param.buildinLayer);
        else
            param.buildinLayer = 8;
        readFloat(time, "attachtime", param.attachTime);
        readFloat(time, "basetime", param.baseTime);
        readFloat(time, "attachtime1", param.attachTime1);
        readFloat(time, "attachtime2", param.attachTime2);
        readFloat(time, "attachtime3", param.attachTime3);
        readFloat(time, "attachtime4", param.attachTime4);
    }
    const QDomElement adjust = pp.firstChildElement(QStringLiteral("projectionadjust"));
    if (!adjust.isNull()) {
        // The attribute is in percent: x="100" gives 1.0.
        if (adjust.hasAttribute(QStringLiteral("x")))
            param.adjustX = adjust.attribute(QStringLiteral("x")).trimmed().toFloat() * 0.01f;
        if (adjust.hasAttribute(QStringLiteral("y")))
            param.adjustY = adjust.attribute(QStringLiteral("y")).trimmed().toFloat() * 0.01f;
    }
    return 0;
}

} // namespace engine
