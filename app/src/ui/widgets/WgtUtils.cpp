#include "ui/widgets/WgtUtils.h"

#include <QFontMetrics>
#include <QFrame>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QRegExp>
#include <QVariant>
#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <cstdarg>

void WgtUtils::alignWgts(QLabel* first, ...)
{
    QVector<QLabel*> labels;
    if (first) {
        labels.append(first);
        va_list args;
        va_start(args, first);
        while (QLabel* next = va_arg(args, QLabel*))
            labels.append(next);
        va_end(args);
    }
    alignWgts(labels);
}

namespace {

// The text's width in the label's font: bounding box or advance, whichever
// is wider (italic and kerned glyphs reach past their advance).
int textWidth(const QFontMetrics& fm, const QString& text)
{
    return std::max(fm.boundingRect(text).width(), fm.horizontalAdvance(text));
}

const char kFitMin[] = "lumiCaptionMinWidth";
// A caption under one of a row of buttons: half a line free at each side.
const char kApart[] = "lumiCaptionApart";

// The side margins of a caption set apart, for its font now; true when they
// changed.
bool setApartMargins(QLabel* label)
{
    label->ensurePolished();
    const int side = (QFontMetrics(label->font()).height() + 1) / 2;
    const QMargins margins(side, 0, side, 0);
    if (label->contentsMargins() == margins)
        return false;
    label->setContentsMargins(margins);
    return true;
}
// The labels aligned together (guarded pointers: one may be deleted before
// the others) and the number of that alignWgts call: a label aligned again
// in another call leaves its earlier group.
const char kAlignGroup[] = "lumiAlignGroup";
const char kAlignGroupId[] = "lumiAlignGroupId";

// Re-runs the fitting and aligning of labels when their font changes: a
// style sheet of a parent reaches a label only once it is placed and shown,
// after the width was measured in the label's earlier font.
class CaptionRefit : public QObject {
public:
    static CaptionRefit* inst()
    {
        static CaptionRefit* self = new CaptionRefit;
        return self;
    }
    void watch(QLabel* label)
    {
        label->removeEventFilter(this);
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            auto* label = static_cast<QLabel*>(object);
            if (label->property(kFitMin).isValid())
                WgtUtils::fitCaption(label);
            else if (label->property(kApart).toBool())
                setApartMargins(label);
            const QVariant group = label->property(kAlignGroup);
            if (group.isValid()) {
                const QVariant id = label->property(kAlignGroupId);
                QVector<QLabel*> labels;
                for (const QVariant& v : group.toList()) {
                    auto* other = qobject_cast<QLabel*>(v.value<QPointer<QObject>>().data());
                    if (other && other->property(kAlignGroupId) == id)
                        labels.append(other);
                }
                WgtUtils::alignWgts(labels);
            }
        }
        return false;
    }
};

} // namespace

void WgtUtils::alignWgts(const QVector<QLabel*>& labels)
{
    static int lastGroup = 0;
    const int id = ++lastGroup;
    int width = 0;
    QVariantList group;
    for (QLabel* label : labels)
        if (label) {
            label->ensurePolished();
            width = std::max(width, textWidth(QFontMetrics(label->font()), label->text()) + 4);
            group.append(QVariant::fromValue(QPointer<QObject>(label)));
        }
    for (QLabel* label : labels)
        if (label) {
            if (label->width() != width || label->minimumWidth() != width || label->maximumWidth() != width)
                label->setFixedWidth(width);
            label->setProperty(kAlignGroup, group);
            label->setProperty(kAlignGroupId, id);
            CaptionRefit::inst()->watch(label);
        }
}

int WgtUtils::captionWidth(QLabel* label)
{
    label->ensurePolished();
    const QFontMetrics fm(label->font());
    int width = 0;
    const QString text = label->text();
    const QStringList parts = label->wordWrap() ? text.split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                                                : text.split(QLatin1Char('\n'));
    for (const QString& part : parts)
        width = std::max(width, textWidth(fm, part));
    const QMargins sides = label->contentsMargins();
    return width + 4 + 2 * label->margin() + sides.left() + sides.right();
}

void WgtUtils::fitCaption(QLabel* label, int width)
{
    label->setProperty(kFitMin, width);
    CaptionRefit::inst()->watch(label);
    fitCaption(label);
}

const char* const WgtUtils::kDisabledCaptionGrey = "#6b7784";

void WgtUtils::setDisabledCaptionGrey(QLabel* label)
{
    QPalette palette = label->palette();
    const QColor grey(kDisabledCaptionGrey);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    label->setPalette(palette);
}

void WgtUtils::setCaptionApart(QLabel* label)
{
    label->setProperty(kApart, true);
    CaptionRefit::inst()->watch(label);
    setApartMargins(label);
}

void WgtUtils::fitCaption(QLabel* label)
{
    if (label->property(kApart).toBool())
        setApartMargins(label);
    const int width = std::max(label->property(kFitMin).toInt(), captionWidth(label));
    if (label->minimumWidth() != width || label->maximumWidth() != width)
        label->setFixedWidth(width);
}

QBoxLayout* WgtUtils::makeFrame(QWidget* parent, QBoxLayout::Direction dir)
{
    auto* frame = new QFrame();
    frame->setFrameShape(QFrame::Box);
    frame->setFrameStyle(QFrame::StyledPanel); // 6: styled panel, no shadow bits
    auto* outer = new QBoxLayout(dir, parent);
    outer->addWidget(frame);
    return new QBoxLayout(dir, frame);
}

QBoxLayout* WgtUtils::newWgtsLayout(QWidget* a, QWidget* b, QBoxLayout::Direction dir)
{
    auto* layout = new QBoxLayout(dir);
    layout->addWidget(a);
    layout->addWidget(b);
    return layout;
}

QBoxLayout* WgtUtils::newWgtsLayout(QWidget* a, int spacing, QWidget* b,
                                    QBoxLayout::Direction dir)
{
    auto* layout = new QBoxLayout(dir);
    layout->setSpacing(spacing);
    layout->addWidget(a);
    layout->addWidget(b);
    return layout;
}

QBoxLayout* WgtUtils::newLblWgtsLayout(const QString& text, QWidget* w,
                                       QBoxLayout::Direction dir)
{
    auto* layout = new QBoxLayout(dir);
    layout->addWidget(new QLabel(text));
    layout->addWidget(w);
    return layout;
}

QBoxLayout* WgtUtils::newCenterWgtsLayout(QWidget* w, QBoxLayout::Direction dir)
{
    auto* layout = new QBoxLayout(dir);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(w);
    return layout;
}

void WgtUtils::clearFocus(QWidget* w)
{
    if (!w || !w->isEnabled())
        return;
    w->setEnabled(false);
    w->clearFocus();
    w->setEnabled(true);
}

int WgtUtils::titleBarHeight()
{
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}
