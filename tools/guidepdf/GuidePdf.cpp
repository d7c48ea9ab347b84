// lumi_guide_pdf INPUT.md OUTPUT.pdf
//
// Turns a user guide written in Markdown into an A4 PDF with page numbers.
// Pictures are files beside the Markdown (relative paths); each is shown at
// its own size, or narrowed to most of the text width. Every chapter (a level-one
// heading after the first) starts on a new page. The PDF is written beside
// its name and put in place only when whole.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr qint64 kMaxSource = 4 * 1024 * 1024;  // a guide is text: far below this
constexpr double kTextWidth = 560.0;            // within A4 less 2 cm margins (640), in 96 dpi pixels
constexpr int kMaxPicturePixels = 8000;         // per side

int fail(const QString& what)
{
    std::fprintf(stderr, "lumi_guide_pdf: %s\n", qPrintable(what));
    return 1;
}

// Sizes every picture to fit the text width; returns an error naming the
// first picture that is missing or unreadable.
QString fitPictures(QTextDocument& doc, const QString& baseDir)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString path = QFileInfo(baseDir + QLatin1Char('/') + image.name()).absoluteFilePath();
            const QImage picture(path);
            if (picture.isNull() || picture.width() > kMaxPicturePixels || picture.height() > kMaxPicturePixels)
                return QStringLiteral("picture %1: missing, unreadable or too large").arg(path);
            doc.addResource(QTextDocument::ImageResource, QUrl(image.name()), picture);
            const double width = std::min<double>(picture.width(), kTextWidth);
            image.setWidth(width);
            image.setHeight(width * picture.height() / picture.width());
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
    return QString();
}

// Tables with thin lines and some room in the cells.
void styleTables(QTextDocument& doc)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextTable* table = QTextCursor(block).currentTable();
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.5);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(150, 160, 175));
        format.setBorderCollapse(true);
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
    }
}

void breakBeforeChapters(QTextDocument& doc)
{
    bool first = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1)
            continue;
        if (!first) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
        first = false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Text layout needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: lumi_guide_pdf INPUT.md OUTPUT.pdf"));
    const QString input = args[1], output = args[2];

    QFile source(input);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(input, source.errorString()));
    if (source.size() > kMaxSource)
        return fail(QStringLiteral("%1: larger than %2 bytes").arg(input).arg(kMaxSource));
    const QString text = QString::fromUtf8(source.readAll());

    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    doc.setDefaultStyleSheet(QString());
    doc.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
    const QString error = fitPictures(doc, QFileInfo(input).absolutePath());
    if (!error.isEmpty())
        return fail(QStringLiteral("%1: %2").arg(input, error));
    styleTables(doc);
    breakBeforeChapters(doc);
    // The title of the guide is its first heading.
    const QTextBlock title = doc.begin();
    doc.setMetaInformation(QTextDocument::DocumentTitle, title.text());

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("%1: %2").arg(output, file.errorString()));
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(title.text());
        pdf.setCreator(QStringLiteral("Lumivexaline"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        doc.print(&pdf);
    }
    if (!file.commit())
        return fail(QStringLiteral("%1: %2").arg(output, file.errorString()));
    return 0;
}
