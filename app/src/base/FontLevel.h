// The three steps of the font size setting (small, medium, large) and the
// first pixel size of each, for the widgets that size themselves by the step.
#pragma once

// Any other value (a bad one from the settings file) reads as large.
inline int fontLevel(int fontSize) { return fontSize == 0 || fontSize == 1 ? fontSize : 2; }

inline int fontLevelPixels(int fontSize)
{
    static const int kPixels[] = {12, 18, 24};
    return kPixels[fontLevel(fontSize)];
}
