// The three pictures of the step guide, drawn from a picture of the program's
// window: a card with the step's title and text beside a cut-out of the
// controls the step names, marked with a frame and an arrow. The texts live
// here, in English and German, because they are part of the picture.
#pragma once

#include "CaptionCheck.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

namespace shots {

struct WizardSources {
    QImage window;   // the whole main window with the example model
    QRect leftBtns;  // the edit tools at the left with their captions, in window pixels
    QVector<Caption> toolCaptions;  // the edit tools' captions
    QRect topBtns;   // Load, Supports and Print with their labels
    QVector<Caption> topCaptions;   // their captions
    QRect view;      // the 3D view
};

// Languages with their own texts; others fall back to English.
bool hasWizardTexts(const QString& lang);

// The picture of step 1, 2 or 3. Step 3 has 17 blank rows on top, which the
// step guide cuts away. Step 1 shows the tool column at the window's own
// size, so that its captions read as in the program. When cut is given it
// gets one line for each caption or text that the picture does not show
// whole (none: all whole).
QImage wizardCard(int step, const QString& lang, const WizardSources& from, QStringList* cut = nullptr);

// Draws a frame around r and an arrow from the point "from" to the frame's
// nearest side, in the guide's marking colour.
void markControls(QImage& image, const QRect& r, const QPoint& from);

} // namespace shots
