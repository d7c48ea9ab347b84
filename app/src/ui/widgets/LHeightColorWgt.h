// The legend of the layer height bar: ten bands from 10% (top) to 100%
// (bottom) in the palette's colours. Size and place come from the overlay
// menu.
#pragma once

#include <QWidget>

class LHeightColorWgt : public QWidget {
public:
    explicit LHeightColorWgt(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
