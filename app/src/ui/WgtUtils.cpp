/*
 * Builds small box layouts around given widgets, lines up label widths and offers a few widget
 * helpers. Layouts from the functions whose names start with "new" have no parent until the caller
 * installs them.
 */
#include "WgtUtils.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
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
        // The argument list must end with a null QLabel pointer, since nothing else stops the
        // reading.
        while (QLabel* next = va_arg(args, QLabel*))
            labels.append(next);
        va_end(args);
    }
    alignWgts(labels);
}

// Text widths of 40 and 62 give both labels 66. The text is measured with the present font, so a
// font or text change needs another call.
void WgtUtils::alignWgts(const QVector<QLabel*>& labels)
{
    int width = 0;
    for (QLabel* label : labels)
        if (label)
            width = std::max(width, QFontMetrics(label->font()).boundingRect(label->text()).width() + 4);
    for (QLabel* label : labels)
        if (label)
            label->setFixedWidth(width);
}

QBoxLayout* WgtUtils::makeFrame(QWidget* parent, QBoxLayout::Direction dir)
{
    auto* frame = new QFrame();
    frame->setFrameShape(QFrame::Box);
    frame->setFrameStyle(QFrame::StyledPanel); // 6: styled panel, no shadow bits
    // The parent must not have a layout yet; what is returned is the layout inside the frame,
    // ready for contents.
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
    // A disabled widget is left alone, as the last step would otherwise enable it.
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
