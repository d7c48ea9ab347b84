// Draws the program's pictures at build time: every form of every picture in
// base/PictureList.h from its SVG source, as the PNG the program loads, and
// the resource file that compiles them in.
//
//   lumi_render_pictures <svg folder> <output folder>
//
// A source is drawn in the palette of the normal form; the other forms are
// the same drawing with the palette's colours swapped (see kPalette), so one
// source gives a consistent set of forms and a disabled form is always grey.
#include "base/Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// The colours a source uses and what each form makes of them: tile, symbol,
// second symbol colour, the mark shown only when a tool's panel is open and
// the mark shown only when disconnected or disabled.
enum Role { Tile, Symbol, Symbol2, ExpandMark, OffMark, RoleCount };
const char* const kSourceColours[RoleCount] = {"#1769b8", "#ffffff", "#9fd3ff", "#f5a624", "#e74c3d"};

struct Palette {
    unsigned forms;
    const char* colours[RoleCount];
};
const Palette kPalette[] = {
    {PicNormal | PicConnect, {"#1769b8", "#ffffff", "#9fd3ff", "none", "none"}},
    {PicHover | PicConnectHover, {"#2f8ae0", "#ffffff", "#c8e6ff", "none", "none"}},
    {PicPress | PicConnectPress, {"#0b447d", "#ffffff", "#9fd3ff", "none", "none"}},
    {PicExpand, {"#0b447d", "#ffffff", "#9fd3ff", "#f5a623", "none"}},
    {PicDisable | PicDisconnect, {"#b4bcc5", "#f2f4f6", "#dde2e7", "none", "#d9534f"}},
};

int fail(const QString& message)
{
    std::fprintf(stderr, "lumi_render_pictures: %s\n", qPrintable(message));
    return 1;
}

QByteArray recolour(const QByteArray& svg, PicForm form)
{
    const Palette* palette = nullptr;
    for (const Palette& p : kPalette)
        if (p.forms & form)
            palette = &p;
    QHash<QString, QString> swap;
    for (int r = 0; r < RoleCount; ++r)
        swap.insert(QLatin1String(kSourceColours[r]), QLatin1String(palette->colours[r]));
    QString text = QString::fromUtf8(svg);
    static const QRegularExpression colour(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
    QString out;
    int last = 0;
    for (auto it = colour.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.midRef(last, m.capturedStart() - last);
        out += swap.value(m.captured().toLower(), m.captured());
        last = m.capturedEnd();
    }
    out += text.midRef(last);
    return out.toUtf8();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    // Always offscreen: the tool shows nothing, and a build machine has no
    // display even when its environment names one (QT_QPA_PLATFORM=xcb).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: lumi_render_pictures <svg folder> <output folder>"));
    const QDir sources(args[1]);
    const QDir out(args[2]);
    if (!out.exists() && !QDir().mkpath(out.path()))
        return fail(QStringLiteral("cannot create %1").arg(out.path()));

    QString qrc;
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (int i = 0; i < static_cast<int>(Pic::Count); ++i) {
        const PictureInfo& info = pictureInfo(static_cast<Pic>(i));
        const QString sourcePath = sources.filePath(QLatin1String(info.name) + QStringLiteral(".svg"));
        QFile source(sourcePath);
        if (!source.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1: %2").arg(sourcePath, source.errorString()));
        const QByteArray svg = source.read(1 << 20);
        for (unsigned bit = 0; bit < kPicFormCount; ++bit) {
            const PicForm form = static_cast<PicForm>(1u << bit);
            if (!(info.forms & form))
                continue;
            QSvgRenderer renderer(recolour(svg, form));
            if (!renderer.isValid())
                return fail(QStringLiteral("%1: not a drawable SVG file").arg(sourcePath));
            QImage image(info.size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(info.size)));
            }
            const QString alias = QLatin1String(info.name) + QLatin1String(picFormSuffix(form));
            const QString file = alias + QStringLiteral(".png");
            QByteArray png;
            {
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
                    return fail(QStringLiteral("%1: cannot encode the picture").arg(file));
            }
            if (!writeFile(out.filePath(file), png))
                return fail(QStringLiteral("cannot write %1").arg(out.filePath(file)));
            list << "  <file alias=\"" << alias << "\">" << file << "</file>\n";
        }
    }
    list << "</qresource>\n</RCC>\n";
    list.flush();
    if (!writeFile(out.filePath(QStringLiteral("pictures.qrc")), qrc.toUtf8()))
        return fail(QStringLiteral("cannot write %1").arg(out.filePath(QStringLiteral("pictures.qrc"))));
    return 0;
}
