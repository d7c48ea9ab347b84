// The step guide's cards drawn from a window the test paints as the program
// lays out its tools: every caption is whole in the pictures, shown at the
// window's own size in step 1, and a caption cut anywhere is named.
#include "CaptionCheck.h"
#include "WizardCards.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using namespace shots;

namespace {

const QStringList kEnglish = {"View", "Move", "Rotate", "Scale", "Cut"};
const QStringList kGerman = {"Ansicht", "Verschieben", "Drehen", "Skalieren", "Schneiden"};
const QStringList kTopGerman = {"Laden", "St\u00fctzen", "Drucken"};

// A caption as the tool menu lays it out at the smallest font size: 12 px,
// centred, its label as wide as its text and 4 px, at least 64 px.
Caption caption(const QString& text, int centreX, int top, int flags = Qt::AlignCenter)
{
    Caption c;
    c.text = text;
    c.font = QFont(QStringLiteral("DejaVu Sans"));
    c.font.setPixelSize(12);
    c.flags = flags;
    const QFontMetrics fm(c.font);
    const int width = std::max(64, fm.horizontalAdvance(text) + 4);
    c.rect = QRect(centreX - width / 2, top, width, fm.height());
    return c;
}

// The window: a column of tools from top at the left, three buttons at the top.
WizardSources window(const QStringList& tools, int top = 173)
{
    WizardSources from;
    from.window = QImage(1120, 720, QImage::Format_ARGB32_Premultiplied);
    from.window.fill(QColor(214, 226, 238));
    QPainter p(&from.window);
    const auto button = [&](const QRect& r, const Caption& c, QRect* unite, QVector<Caption>* list) {
        p.fillRect(r, QColor(20, 90, 170));
        p.setFont(c.font);
        p.setPen(Qt::black);
        p.drawText(c.rect, c.flags, c.text);
        *unite |= r | c.rect;
        *list << c;
    };
    for (int i = 0; i < tools.size(); ++i)
        button(QRect(110, top + i * 75, 48, 48), caption(tools[i], 134, top + i * 75 + 52), &from.leftBtns,
               &from.toolCaptions);
    for (int i = 0; i < kTopGerman.size(); ++i)
        button(QRect(524 + i * 68, 40, 48, 48), caption(kTopGerman[i], 548 + i * 68, 92), &from.topBtns,
               &from.topCaptions);
    from.view = QRect(0, 20, 1120, 700);
    return from;
}

// Whether the picture holds the window's pixels of r unchanged somewhere.
bool holdsUnscaled(const QImage& card, const QImage& window, const QRect& r)
{
    const QImage part = window.copy(r).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage in = card.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y + part.height() <= in.height(); ++y)
        for (int x = 0; x + part.width() <= in.width(); ++x) {
            bool same = true;
            for (int row = 0; same && row < part.height(); ++row)
                same = std::equal(reinterpret_cast<const QRgb*>(part.constScanLine(row)),
                                  reinterpret_cast<const QRgb*>(part.constScanLine(row)) + part.width(),
                                  reinterpret_cast<const QRgb*>(in.constScanLine(y + row)) + x);
            if (same)
                return true;
        }
    return false;
}

std::string joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

TEST(WizardCards, EveryCaptionIsWholeInEveryStepAndLanguage)
{
    for (const auto& lang : {std::make_pair("en_US", kEnglish), std::make_pair("de_DE", kGerman)}) {
        SCOPED_TRACE(lang.first);
        const WizardSources from = window(lang.second);
        for (int step = 1; step <= 3; ++step) {
            QStringList cut;
            const QImage card = wizardCard(step, QLatin1String(lang.first), from, &cut);
            EXPECT_TRUE(cut.isEmpty()) << "step " << step << ":\n" << joined(cut);
            ASSERT_FALSE(card.isNull());
        }
        // Step 1 shows the column as the window does, captions unscaled.
        const QImage card = wizardCard(1, QLatin1String(lang.first), from);
        EXPECT_GE(card.height(), from.leftBtns.height());
        for (const Caption& c : from.toolCaptions)
            EXPECT_TRUE(holdsUnscaled(card, from.window, c.rect)) << c.text.toStdString();
    }
}

TEST(WizardCards, ACutCaptionIsNamed)
{
    const struct {
        const char* what;
        int step;
        std::function<void(WizardSources&)> plant;
        const char* named;
    } cases[] = {
        {"the column runs off the window's bottom", 1,
         [](WizardSources& f) { f = window(kGerman, 720 - 4 * 75 - 60); }, "Schneiden"},
        {"a text wider than its label", 1,
         [](WizardSources& f) { f.toolCaptions[1].rect.setWidth(50); }, "Verschieben"},
        {"a wrapping label too low for its two lines", 1,
         [](WizardSources& f) {
             f.toolCaptions[0].flags |= Qt::TextWordWrap;
             f.toolCaptions[0].text = QStringLiteral("Split Holes");
             f.toolCaptions[0].rect.setWidth(48);
         },
         "Split Holes"},
        {"the framed column narrower than its captions", 1,
         [](WizardSources& f) { f.leftBtns.adjust(12, 0, -12, 0); }, "Verschieben"},
        {"the last caption below the framed column", 1,
         [](WizardSources& f) { f.leftBtns.setBottom(f.leftBtns.bottom() - 10); }, "Schneiden"},
        {"the top captions below the framed buttons", 2,
         [](WizardSources& f) { f.topBtns.setBottom(f.topBtns.bottom() - 14); }, "Laden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WizardSources from = window(kGerman);
        c.plant(from);
        QStringList cut;
        wizardCard(c.step, QStringLiteral("de_DE"), from, &cut);
        ASSERT_FALSE(cut.isEmpty());
        EXPECT_TRUE(cut.join(QLatin1Char('\n')).contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.named))))
            << joined(cut);
    }
}

// The check itself on a scaled drawing: whole inside the clear area, cut
// when the clear area is one pixel short of it.
TEST(CaptionCheck, ScaledCaptionAgainstTheClearArea)
{
    const Caption c = caption(QStringLiteral("Drucken"), 100, 50);
    const QRect source(0, 0, 200, 100);
    const QRect drawn(10, 10, 100, 50);  // half size
    const QRect at(10 + c.rect.left() / 2, 10 + c.rect.top() / 2, (c.rect.width() + 1) / 2, (c.rect.height() + 1) / 2);
    EXPECT_EQ(captionCut(c, source, drawn, at.adjusted(-1, -1, 1, 1)).toStdString(), "");
    EXPECT_NE(captionCut(c, source, drawn, at.adjusted(0, 0, 0, -2)).toStdString(), "");
    EXPECT_NE(captionCut(c, QRect(0, 0, 200, 60), drawn, drawn).toStdString(), "") << "outside the part shown";
}

} // namespace
