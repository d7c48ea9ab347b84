#pragma once

#include <QColor>
#include <QVector>

#include <array>

// The variable layer heights of the present scene: from which height (mm)
// the layers are printed at which ratio (percent) of the base layer height.
// Not stored anywhere; empty at every start. GUI thread only.
class VarLHeightMgr
{
public:
    VarLHeightMgr() = delete;

    // Entries {z, ratio} in ascending z.
    static QVector<std::array<double, 2>> s_zHeights;

    static void getZLayerHeights(QVector<std::array<float, 2>>& out);
    // True when the number of entries changed.
    static bool setZLayerHeights(const QVector<std::array<float, 2>>& heights);
    // a lies above b by more than 0.005 mm (in float): heights that close
    // count as the same height.
    static bool isZOverRange(float a, float b);
    // Palette colour of the ratio index * 10 %, index 0 to 10 (10 = base).
    static QColor getLayerHeightColor(int index);
};
