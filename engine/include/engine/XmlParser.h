#pragma once
// Reads the print parameters out of the printparams element of an SVG slice file.
#include <QByteArray>
#include <QDomElement>
#include <QString>

#include "engine/DlpPrintParam.h"

namespace engine {

class XmlParser {
public:
    explicit XmlParser(const QString& path);
    explicit XmlParser(const QByteArray& text);

    // -1 when the text did not parse; else 0, changing only the fields found.
    int getPrintParam(DlpPrintParam& param) const;
    bool isValid() const { return !m_root.isNull(); }

private:
    QDomElement m_root;
    QString m_dir;
};

} // namespace engine
