/*
 * Measures the captions in a widget tree and returns one line of text for each that does not fit,
 * is cut off or overlaps another. faults hands every visible label, button and spin box to its
 * checker, which compares the text with the room inside the widget and appends a Caption with its
 * rectangle in root coordinates. The cut-off and overlap passes then work on that list alone. The
 * tree has to be shown and laid out first, since hidden and zero-sized widgets are skipped.
 */
#include "CaptionCheck.h"

#include "ui/widgets/ImgExpandBtn.h"
#include "ui/widgets/ImgPushBtn.h"
#include "ui/widgets/ImgRdoBtn.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace captioncheck {
namespace {

QString describe(const QWidget* w, const QString& text)
{
    return QStringLiteral("%1 '%2' \"%3\" %4x%5")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text)
        .arg(w->width())
        .arg(w->height());
}

// Tags must not be measured as text: "<b>Hi</b>" gives "Hi". A label set to Qt::PlainText draws
// its tags literally, so its text is returned unchanged.
QString plain(const QLabel* label)
{
    if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
        QTextDocument doc;
        doc.setHtml(label->text());
        return doc.toPlainText();
    }
    return label->text();
}

// The text's width in the widget's font: the widest line, mnemonics removed.
int textWidth(const QWidget* w, QString text)
{
    // Drops each ampersand that is not followed by another: "&Save" becomes "Save", and "A && B"
    // becomes "A & B", as drawn.
    text.remove(QRegExp(QStringLiteral("&(?!&)")));
    const QFontMetrics fm(w->font());
    int width = 0;
    for (const QString& line : text.split('\n'))
        width = std::max(width, fm.horizontalAdvance(line));
    return width;
}

bool shown(const QWidget* w, const QWidget* root) { return w->isVisible() && w->isVisibleTo(root); }

// The widget pointer is borrowed and is used only while faults runs. For a label the area is the
// text itself; for buttons and spin boxes it is the whole widget.
struct Caption {
    const QWidget* widget;
    QRect area; // in root coordinates
    QString what;
};

void checkLabel(QLabel* l, QWidget* root, QStringList& out, QVector<Caption>& captions)
{
    const QString text = plain(l);
    if (text.trimmed().isEmpty())
        return;
    const QRect inner = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    QSize need;
    if (l->wordWrap()) {
        // The width starts at 0 and grows to the longest word, since wrapping can fit everything
        // else by adding lines.
        need = QSize(0, l->heightForWidth(l->width()));
        // A word longer than the width is cut even when wrapped.
        for (const QString& word : text.split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            need.setWidth(std::max(need.width(), textWidth(l, word)));
        if (need.height() > l->height() + 1)
            out << describe(l, text) + QStringLiteral(": wrapped text needs %1 px high").arg(need.height());
    } else {
        // A rich text's size hint includes frame and margin, so these are taken off: a hint of 120
        // in a label 100 wide with 92 inside needs 112. Plain text needs one font height per line,
        // so one line break makes two.
        need = QSize(
            Qt::mightBeRichText(l->text()) ? l->sizeHint().width() - (l->width() - inner.width()) : textWidth(l, text),
            QFontMetrics(l->font()).height() * (text.count('\n') + 1));
        if (need.height() > inner.height() + 2)
            out << describe(l, text) + QStringLiteral(": text needs %1 px high").arg(need.height());
    }
    if (need.width() > inner.width())
        out << describe(l, text) + QStringLiteral(": text needs %1 px wide").arg(need.width());
    // Only the part the text covers counts, so the empty end of a wide label may lie over a
    // neighbour. Clamping to the inner rectangle keeps text that is too long from being reported
    // again as cut off or overlapping.
    const QSize area(std::min(need.width(), inner.width()),
        l->wordWrap() ? inner.height() : std::min(need.height(), inner.height()));
    const QRect textRect = QStyle::alignedRect(l->layoutDirection(), l->alignment(), area, inner);
    captions.append({l, QRect(l->mapTo(root, textRect.topLeft()), textRect.size()), describe(l, text)});
}

void checkButton(QAbstractButton* b, QWidget* root, QStringList& out, QVector<Caption>& captions)
{
    // These classes leave before a Caption is appended, so they are left out of the cut-off and
    // overlap passes as well.
    if (dynamic_cast<ImgPushBtn*>(b) || dynamic_cast<ImgRdoBtn*>(b) || dynamic_cast<ImgExpandBtn*>(b))
        return;
    if (b->text().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    // The style's contents rectangle for a check box or radio button leaves out the indicator.
    // Other button classes are not measured.
    QStyle::SubElement element;
    if (qobject_cast<QCheckBox*>(b))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(b))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QPushButton*>(b))
        element = QStyle::SE_PushButtonContents;
    else
        return;
    const QRect inner = b->style()->subElementRect(element, &opt, b);
    int need = textWidth(b, b->text());
    // A 16 px icon beside 50 px of text needs 16 + 4 + 50 = 70.
    if (!b->icon().isNull())
        need += b->iconSize().width() + 4;
    if (need > inner.width())
        out << describe(b, b->text()) + QStringLiteral(": text needs %1 px wide, has %2").arg(need).arg(inner.width());
    if (QFontMetrics(b->font()).height() > inner.height() + 2)
        out << describe(b, b->text()) + QStringLiteral(": text needs %1 px high").arg(QFontMetrics(b->font()).height());
    captions.append({b, QRect(b->mapTo(root, QPoint(0, 0)), b->size()), describe(b, b->text())});
}

// Measures both ends of the range, not just the current value, so a box that fits now but not at
// its maximum is still reported. A range of 0 to 100 with the suffix " mm" is tested with "0 mm"
// and "100 mm".
void checkSpinBox(QAbstractSpinBox* s, QWidget* root, QStringList& out, QVector<Caption>& captions)
{
    QStringList texts;
    if (auto* i = qobject_cast<QSpinBox*>(s))
        texts << i->prefix() + i->locale().toString(i->minimum()) + i->suffix()
              << i->prefix() + i->locale().toString(i->maximum()) + i->suffix();
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(s))
        texts << d->prefix() + d->locale().toString(d->minimum(), 'f', d->decimals()) + d->suffix()
              << d->prefix() + d->locale().toString(d->maximum(), 'f', d->decimals()) + d->suffix();
    else
        texts << s->text();
    // This text is shown in place of the minimum, and it may be the longest of all.
    if (!s->specialValueText().isEmpty())
        texts << s->specialValueText();
    // As the spin boxes write their numbers: no group separator unless shown.
    if (!s->isGroupSeparatorShown())
        for (QString& text : texts)
            text.remove(s->locale().groupSeparator());
    const QLineEdit* edit = s->findChild<QLineEdit*>();
    if (!edit)
        return;
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps 2 pixels free at each side of its text; Qt's own size
    // hint of a spin box leaves 2 of them to the advance's side bearing.
    const int room = edit->contentsRect().width() - margins.left() - margins.right() - 2;
    for (const QString& text : texts) {
        // Measured directly and not through textWidth, because a line edit draws an ampersand
        // literally.
        const int need = QFontMetrics(edit->font()).horizontalAdvance(text);
        if (need > room)
            out << describe(s, text) + QStringLiteral(": value needs %1 px wide, has %2").arg(need).arg(room);
    }
    captions.append({s, QRect(s->mapTo(root, QPoint(0, 0)), s->size()), describe(s, s->text())});
}

// A child lies inside its parent by design, so such pairs are not overlaps.
bool related(const QWidget* a, const QWidget* b) { return a->isAncestorOf(b) || b->isAncestorOf(a); }

// The nearest parent that cuts the area off (a child is drawn only inside
// its parent), or null; the root counts too. The content of a scroll area is
// cut on purpose.
const QWidget* cutBy(const QWidget* w, QWidget* root, const QRect& area)
{
    // This loop has to finish before the next one: a scroll area further up excuses a cut by any
    // nearer parent. The root is not tested here, so a root that is itself a scroll area excuses
    // nothing.
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return nullptr;
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (!QRect(p->mapTo(root, QPoint(0, 0)), p->size()).contains(area))
            return p;
    return root->rect().contains(area) ? nullptr : root;
}

} // namespace

QStringList faults(QWidget* root)
{
    QStringList out;
    QVector<Caption> captions;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    // findChildren searches all levels but leaves out the root, which may be a caption itself.
    all.prepend(root);
    for (QWidget* w : all) {
        if (!shown(w, root) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            checkLabel(l, root, out, captions);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            checkButton(b, root, out, captions);
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            checkSpinBox(s, root, out, captions);
    }
    for (const Caption& c : captions)
        if (const QWidget* cutter = cutBy(c.widget, root, c.area))
            out << c.what
                    + QStringLiteral(" is cut off by its parent %1 '%2' %3x%4")
                          .arg(QLatin1String(cutter->metaObject()->className()), cutter->objectName())
                          .arg(cutter->width())
                          .arg(cutter->height());
    // Starting j after i compares each pair once, so three captions make three comparisons.
    // Rectangles that only touch do not intersect: one covering x 0 to 9 and one starting at 10
    // pass.
    for (int i = 0; i < captions.size(); ++i)
        for (int j = i + 1; j < captions.size(); ++j)
            if (!related(captions[i].widget, captions[j].widget) && captions[i].area.intersects(captions[j].area))
                out << captions[i].what + QStringLiteral(" overlaps ") + captions[j].what;
    return out;
}

} // namespace captioncheck
