/*
 * Writes the outlines of a name's characters as a little-endian binary file: a 16-byte tag, the
 * line height and the character count, then for each UTF-16 unit its advance and its polygons.
 * QSaveFile leaves an old file at that path untouched unless everything was written and commit()
 * succeeds.
 */
#include "engine/QVEngine.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QSaveFile>

namespace engine {

bool QVEngine::saveNamePoly(const QString& text, const QString& path,
                            const qvslicer::config_raft_name_t&)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(256);
    const QFontMetricsF metrics(font);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    // Without this QDataStream would write each float as an 8-byte double. With it, a one-unit
    // name with one three-point polygon takes 16 + 8 + 8 + 4 + 24 = 60 bytes.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);

    const char magic[16] = {'n', 'a', 'm', 'e', '1', '.', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0};
    out.writeRawData(magic, sizeof magic);
    out << float(metrics.height()) << qint32(text.size());
    for (int i = 0; i < text.size(); ++i) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, QString(text.at(i)));
        const QList<QPolygonF> polygons = glyph.toSubpathPolygons(QTransform());
        // The advance of this code unit within the whole name, so that
        // kerning and shaping count.
        const qreal advance = metrics.horizontalAdvance(text, i + 1) -
                              metrics.horizontalAdvance(text, i);
        out << float(advance) << qint32(polygons.size());
        for (const QPolygonF& polygon : polygons) {
            out << qint32(polygon.size());
            for (const QPointF& p : polygon)
                out << float(p.x()) << float(p.y());
        }
    }
    return out.status() == QDataStream::Ok && file.commit();
}

} // namespace engine
