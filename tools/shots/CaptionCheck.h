// Whether a caption of the program's window is whole in a picture drawn from
// the window: its text laid out as its label lays it out (font, width, wrap)
// fits the label, the label lies in the part of the window shown, and once
// drawn it lies in the picture's clear area (inside any frame drawn over it).
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;

namespace shots {

struct Caption {
    QString text;
    QFont font;
    int flags = 0;  // the label's alignment and word wrap
    QRect rect;     // where the label lays out its text, in window pixels
};

// The caption of a label; inWindow is where the label's text area lies in
// the window's pixels.
Caption captionOf(const QLabel* label, const QRect& inWindow);

// The part of the label where its text is laid out, in its own coordinates.
QRect captionArea(const QLabel* label);

// Why the caption is not whole when the window's part source is drawn into
// drawn (scaled to its size) in a picture whose clear area is clear; an
// empty text when it is whole.
QString captionCut(const Caption& caption, const QRect& source, const QRect& drawn, const QRect& clear);

} // namespace shots
