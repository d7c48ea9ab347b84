// The drawing shared by the picture buttons.
#pragma once

class QPixmap;
class QWidget;

// Draws the picture over the whole button, smoothly scaled. A disabled button
// that has no disabled picture of its own is drawn faded (faded = true), so
// that it still looks disabled.
void paintBtnPicture(QWidget* button, const QPixmap& picture, bool faded);
