#include "WizardCards.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace shots {

namespace {

struct StepText {
    const char* title;
    const char* body;
};

// [language][step - 1]; the tool names are the program's own captions.
struct LangTexts {
    const char* lang;
    StepText steps[3];
};

const LangTexts kTexts[] = {
    {"en_US",
     {{"Step 1 of 3: Model tools",
       "Click a model in the 3D view to pick it, then choose a tool at the left: View, Move, Rotate, "
       "Scale or Cut. Click the chosen tool once more to open its panel with exact values."},
      {"Step 2 of 3: Load, Supports, Print",
       "Load opens models, projects and print files. Supports switches to support editing: "
       "generate supports automatically or place them by hand. Print opens the slicing settings "
       "and makes the print file, which you can preview and send to a connected printer."},
      {"Step 3 of 3: The 3D view",
       "Drag with the right button: turn the view.\n"
       "Drag with the middle button: move the view.\n"
       "Wheel: zoom in and out.\n"
       "Ctrl+click: pick several models.\n\n"
       "Help \u203a First Run Wizard shows this guide again."}}},
    {"de_DE",
     {{"Schritt 1 von 3: Modellwerkzeuge",
       "Klicken Sie ein Modell in der 3D-Ansicht an, um es auszuw\u00e4hlen, und w\u00e4hlen Sie links "
       "ein Werkzeug: Ansicht, Verschieben, Drehen, Skalieren oder Schneiden. Ein weiterer Klick auf "
       "das Werkzeug \u00f6ffnet sein Feld mit genauen Werten."},
      {"Schritt 2 von 3: Laden, St\u00fctzen, Drucken",
       "Laden \u00f6ffnet Modelle, Projekte und Druckdateien. St\u00fctzen wechselt in die "
       "St\u00fctzenbearbeitung: St\u00fctzen automatisch erzeugen oder von Hand setzen. Drucken "
       "\u00f6ffnet die Slice-Einstellungen und erzeugt die Druckdatei, die Sie ansehen und an einen "
       "verbundenen Drucker senden k\u00f6nnen."},
      {"Schritt 3 von 3: Die 3D-Ansicht",
       "Mit der rechten Maustaste ziehen: Ansicht drehen.\n"
       "Mit der mittleren Maustaste ziehen: Ansicht verschieben.\n"
       "Mausrad: vergr\u00f6\u00dfern und verkleinern.\n"
       "Strg+Klick: mehrere Modelle w\u00e4hlen.\n\n"
       "Hilfe \u203a Einrichtungsassistent zeigt diese Anleitung erneut."}}},
};

const QColor kBorder(48, 128, 200);  // the step guide's own frame colour
const QColor kFill(250, 252, 255);
const QColor kTitle(20, 60, 110);
const QColor kText(35, 35, 35);
const QColor kMark(240, 120, 0);

const StepText& textOf(int step, const QString& lang)
{
    for (const LangTexts& t : kTexts)
        if (lang == QLatin1String(t.lang))
            return t.steps[step - 1];
    return kTexts[0].steps[step - 1];
}

QFont font(int pixels, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Draws text word-wrapped into box at the largest size from start down to
// 9 px; false when it does not fit even there (and is drawn cut).
bool fitText(QPainter& p, const QRect& box, const QString& text, int start, bool bold, const QColor& colour)
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    int size = start;
    bool fits = false;
    for (; size >= 9; --size) {
        p.setFont(font(size, bold));
        const QRect need = p.boundingRect(box, flags, text);
        fits = need.height() <= box.height() && need.width() <= box.width();
        if (fits)
            break;
    }
    size = std::max(size, 9);
    p.setFont(font(size, bold));
    p.setPen(colour);
    p.drawText(box, flags, text);
    return fits;
}

void drawArrow(QPainter& p, const QPointF& from, const QPointF& to)
{
    p.setPen(QPen(kMark, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QLineF line(from, to);
    const double angle = std::atan2(-line.dy(), line.dx());
    const double head = 10.0;
    const QPointF left = to - QPointF(std::cos(angle - M_PI / 7) * head, -std::sin(angle - M_PI / 7) * head);
    const QPointF right = to - QPointF(std::cos(angle + M_PI / 7) * head, -std::sin(angle + M_PI / 7) * head);
    p.drawLine(from, to - (to - from) / line.length() * 4);
    p.setBrush(kMark);
    p.drawPolygon(QPolygonF({to, left, right}));
    p.setBrush(Qt::NoBrush);
}

void drawCard(QPainter& p, const QRect& body, const QPolygonF& pointer)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(body).adjusted(1, 1, -1, -1), 10, 10);
    QPainterPath tip;
    tip.addPolygon(pointer);
    path = path.united(tip);
    p.setPen(QPen(kBorder, 2));
    p.setBrush(kFill);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
}

// The part of the window around r at its own size, or scaled down when it
// does not fit into box; returns where it was drawn and sets markOut to
// where r lies in it (and sourceOut to the part of the window drawn).
QRect drawInset(QPainter& p, const QImage& window, const QRect& r, int pad, const QRect& box, QRect* markOut,
                QRect* sourceOut = nullptr)
{
    const QRect source = r.adjusted(-pad, -pad, pad, pad).intersected(window.rect());
    if (sourceOut)
        *sourceOut = source;
    QImage part = window.copy(source);
    if (part.width() > box.width() || part.height() > box.height())
        part = part.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QRect drawn(box.topLeft(), part.size());
    p.drawImage(drawn.topLeft(), part);
    p.setPen(QPen(QColor(160, 170, 185), 1));
    p.drawRect(drawn.adjusted(0, 0, -1, -1));
    const double s = double(part.width()) / source.width();
    // The smallest pixel rectangle round r as drawn, so that a frame round
    // it clears everything in it.
    *markOut = QRectF(drawn.left() + (r.left() - source.left()) * s, drawn.top() + (r.top() - source.top()) * s,
                      r.width() * s, r.height() * s)
                   .toAlignedRect();
    return drawn;
}

void frameMark(QPainter& p, const QRect& r)
{
    p.setPen(QPen(kMark, 3));
    p.drawRoundedRect(QRectF(r).adjusted(-1, -1, 1, 1), 4, 4);
}

// Inside the frame frameMark draws around r: the pen's inner edge lies half
// a pixel inside r.
QRect clearOf(const QRect& mark) { return mark.adjusted(1, 1, -1, -1); }

// The captions that are not whole where the window's part source is drawn.
void checkCaptions(const QVector<Caption>& captions, const QRect& source, const QRect& drawn, const QRect& clear,
                   QStringList* cut)
{
    if (!cut)
        return;
    for (const Caption& c : captions) {
        const QString why = captionCut(c, source, drawn, clear);
        if (!why.isEmpty())
            *cut << QStringLiteral("caption \"%1\": %2").arg(c.text, why);
    }
}

void checkText(bool fits, const char* what, QStringList* cut)
{
    if (!fits && cut)
        *cut << QStringLiteral("%1: does not fit its box even at 9 px").arg(QLatin1String(what));
}

} // namespace

bool hasWizardTexts(const QString& lang)
{
    for (const LangTexts& t : kTexts)
        if (lang == QLatin1String(t.lang))
            return true;
    return false;
}

void markControls(QImage& image, const QRect& r, const QPoint& from)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    frameMark(p, r);
    const QRect f = r.adjusted(-3, -3, 3, 3);
    const QPoint to(qBound(f.left(), from.x(), f.right()), qBound(f.top(), from.y(), f.bottom()));
    drawArrow(p, from, to);
}

QImage wizardCard(int step, const QString& lang, const WizardSources& from, QStringList* cut)
{
    const int cut3 = 17;
    // Step 1 lies at a fixed distance from the left edge, which is less than
    // the width of the tool column it explains: its card starts after a clear
    // strip, so that it never covers the tools.
    const int clear = step == 1 ? 96 : 0;
    const int width = 360 + clear;
    // Step 1 shows the tool column unscaled, with room for the frame round it.
    const int pad = 6;
    const QRect column = from.leftBtns.adjusted(-pad, -pad, pad, pad).intersected(from.window.rect());
    const int height = step == 1 ? std::max(300, column.height() + 54) : 240;
    QImage card(width, step == 3 ? height + cut3 : height, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const StepText& text = textOf(step, lang);
    QRect mark, source;

    if (step == 1) {
        // Beside the edit tools: the pointer looks left at them.
        const int mid = height / 2, x0 = clear;
        drawCard(p, QRect(x0 + 14, 0, width - x0 - 14, height),
                 QPolygonF({QPointF(x0 + 1, mid), QPointF(x0 + 16, mid - 14), QPointF(x0 + 16, mid + 14)}));
        checkText(fitText(p, QRect(x0 + 26, 9, 290, 22), QString::fromUtf8(text.title), 14, true, kTitle), "title",
                  cut);
        const QRect inset = drawInset(p, from.window, from.leftBtns, pad, QRect(x0 + 30, 40, column.width(), column.height()),
                                      &mark, &source);
        // The frame lies in the pad round the column, clear of its captions.
        mark.adjust(-3, -3, 3, 3);
        frameMark(p, mark);
        checkCaptions(from.toolCaptions, source, inset, clearOf(mark), cut);
        const QRect body(inset.right() + 20, 40, width - inset.right() - 32, std::max(height - 96, 150));
        checkText(fitText(p, body, QString::fromUtf8(text.body), 13, false, kText), "text", cut);
        drawArrow(p, QPointF(body.left() - 2, inset.center().y()), QPointF(mark.right() + 4, inset.center().y()));
    } else if (step == 2) {
        // Under the top buttons: the pointer looks up at them.
        drawCard(p, QRect(0, 14, width, height - 14), QPolygonF({QPointF(180, 1), QPointF(166, 16), QPointF(194, 16)}));
        checkText(fitText(p, QRect(14, 22, 300, 22), QString::fromUtf8(text.title), 14, true, kTitle), "title", cut);
        const QRect inset = drawInset(p, from.window, from.topBtns, 8, QRect(14, 52, 220, 76), &mark, &source);
        mark.adjust(-3, -3, 3, 3);
        frameMark(p, mark);
        checkCaptions(from.topCaptions, source, inset, clearOf(mark), cut);
        drawArrow(p, QPointF(inset.right() + 50, inset.center().y()), QPointF(mark.right() + 4, inset.center().y()));
        checkText(fitText(p, QRect(14, inset.bottom() + 10, width - 28, height - inset.bottom() - 52),
                          QString::fromUtf8(text.body), 13, false, kText),
                  "text", cut);
    } else {
        // The whole window with the 3D view marked; no Continue on this step.
        const int top = cut3;
        drawCard(p, QRect(0, top, width, height), QPolygonF());
        checkText(fitText(p, QRect(14, top + 9, 300, 22), QString::fromUtf8(text.title), 14, true, kTitle), "title",
                  cut);
        const QRect inset = drawInset(p, from.window, from.window.rect(), 0, QRect(14, top + 40, 150, 150), &mark);
        const double s = double(inset.width()) / from.window.width();
        const QRect view(inset.left() + int(from.view.left() * s), inset.top() + int(from.view.top() * s),
                         int(from.view.width() * s), int(from.view.height() * s));
        frameMark(p, view.adjusted(2, 2, -2, -2));
        checkText(fitText(p, QRect(inset.right() + 14, top + 40, width - inset.right() - 26, height - 52),
                          QString::fromUtf8(text.body), 12, false, kText),
                  "text", cut);
    }
    return card;
}

} // namespace shots
