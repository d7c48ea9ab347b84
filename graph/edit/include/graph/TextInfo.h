#pragma once

#include <QString>

namespace graph {

// One measurement label of a drag: where the view paints it (GL window
// coordinates, y up), its text and its colour.
struct TextInfo {
    int x = 0;
    int y = 0;
    QString text;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

} // namespace graph
