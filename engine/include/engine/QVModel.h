#pragma once
#include <QString>

namespace engine {

// Kind of a temporary model file; any value above 4 is an SLC contour model.
enum QVModelType : int {
    QVModelGeneral = 0,
    QVModelPostSupport = 1,
    QVModelPostSupportTip = 2,
    QVModelPostSupportBottom = 3,
    QVModelMakeHole = 4,
    QVModelSlc = 5,
};

// One temporary model file handed to the engine.
struct QVModel {
    QString file;           // empty: not written to the command file
    QString name;           // name glyph file, or empty
    QVModelType type = QVModelGeneral;
    int extruder = 0;       // which file-name set it belongs to
};

} // namespace engine
