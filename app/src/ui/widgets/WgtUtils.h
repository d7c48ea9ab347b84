#pragma once

#include "base/Utils.h"

#include <QBoxLayout>
#include <QVector>

class QLabel;
class QWidget;

// The helpers of Utils that work on widgets (GUI thread only). They live in
// the widget library because the back end of the application links no
// widgets; WgtUtils also offers every helper of Utils.
class WgtUtils : public Utils
{
public:
    WgtUtils() = delete;

    // Gives every label the width of the widest text plus 4 pixels. The
    // variadic form is ended by a null pointer.
    static void alignWgts(QLabel* first, ...);
    static void alignWgts(const QVector<QLabel*>& labels);

    // The width a label needs to show its text uncut in the font it is drawn
    // with: the widest line, or for a wrapping label the widest word, plus
    // 4 pixels.
    static int captionWidth(QLabel* label);
    // Fixes the label's width to the given width, or wider when its text
    // needs it; the label keeps fitting when its font changes later (a style
    // sheet). The form without a width re-fits after a text change.
    static void fitCaption(QLabel* label, int width);
    static void fitCaption(QLabel* label);

    // A caption under one of a row of buttons: keeps half a line free at each
    // side of its text, so that neighbouring captions never read as one
    // phrase (a long one wraps instead); follows the label's font.
    static void setCaptionApart(QLabel* label);

    // The caption of a picture button over the 3D view: while disabled it is
    // written in the blue-grey of the disabled pictures, dark enough to read
    // over the light view (the platform's disabled text nearly vanishes).
    static void setDisabledCaptionGrey(QLabel* label);
    static const char* const kDisabledCaptionGrey;

    // A boxed panel on the parent; returns the layout inside it to fill.
    static QBoxLayout* makeFrame(QWidget* parent, QBoxLayout::Direction dir);

    // New layouts without parent; the caller installs them.
    static QBoxLayout* newWgtsLayout(QWidget* a, QWidget* b, QBoxLayout::Direction dir);
    static QBoxLayout* newWgtsLayout(QWidget* a, int spacing, QWidget* b,
                                     QBoxLayout::Direction dir);
    static QBoxLayout* newLblWgtsLayout(const QString& text, QWidget* w,
                                        QBoxLayout::Direction dir);
    static QBoxLayout* newCenterWgtsLayout(QWidget* w, QBoxLayout::Direction dir);

    // Takes the focus away by disabling the widget for a moment; a null or
    // disabled widget is left alone.
    static void clearFocus(QWidget* w);

    // The style's title bar height (pixels).
    static int titleBarHeight();
};
