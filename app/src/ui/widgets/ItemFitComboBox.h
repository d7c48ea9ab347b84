// A combo box that is always wide enough to show its widest item whole, in
// the current language and font.
#pragma once

#include <QComboBox>

class ItemFitComboBox : public QComboBox {
public:
    ItemFitComboBox();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The width at which the widest item's text fits the edit field.
    int fitWidth() const;
};
