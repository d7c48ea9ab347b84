#include "ui/widgets/ItemFitComboBox.h"

#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

ItemFitComboBox::ItemFitComboBox()
{
    // Texts set after the first show (a language change) are measured again.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

int ItemFitComboBox::fitWidth() const
{
    // Qt's own hint measures the ink of the texts, which falls short of
    // their advance (a pixel in Latin, more in some CJK fonts).
    const QFontMetrics fm = fontMetrics();
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        int w = fm.horizontalAdvance(itemText(i));
        if (!itemIcon(i).isNull())
            w += iconSize().width() + 4;
        widest = std::max(widest, w);
    }
    // What the frame and the arrow take beside the edit field; the label is
    // drawn a pixel inside the field at each side.
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const int probe = std::max(widest, 1000);
    opt.rect = QRect(0, 0, probe, QComboBox::sizeHint().height());
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    return widest + 2 + (probe - field.width());
}

QSize ItemFitComboBox::sizeHint() const
{
    QSize s = QComboBox::sizeHint();
    s.setWidth(std::max(s.width(), fitWidth()));
    return s;
}

QSize ItemFitComboBox::minimumSizeHint() const
{
    QSize s = QComboBox::minimumSizeHint();
    s.setWidth(std::max(s.width(), fitWidth()));
    return s;
}
