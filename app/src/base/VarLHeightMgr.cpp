/*
 * Holds the scene's height table in double precision and converts it entry by entry to and from
 * float pairs.
 */
#include "base/VarLHeightMgr.h"

#include <cassert>

QVector<std::array<double, 2>> VarLHeightMgr::s_zHeights;

void VarLHeightMgr::getZLayerHeights(QVector<std::array<float, 2>>& out)
{
    out.resize(s_zHeights.size());
    for (int i = 0; i < s_zHeights.size(); ++i)
        out[i] = {static_cast<float>(s_zHeights[i][0]), static_cast<float>(s_zHeights[i][1])};
}

bool VarLHeightMgr::setZLayerHeights(const QVector<std::array<float, 2>>& heights)
{
    // Compared before the resize, which makes the counts equal. New values with an unchanged count
    // give false.
    const bool countChanged = heights.size() != s_zHeights.size();
    s_zHeights.resize(heights.size());
    for (int i = 0; i < heights.size(); ++i)
        s_zHeights[i] = {static_cast<double>(heights[i][0]), static_cast<double>(heights[i][1])};
    return countChanged;
}

bool VarLHeightMgr::isZOverRange(float a, float b)
{
    return a > b + 0.005f;
}

QColor VarLHeightMgr::getLayerHeightColor(int index)
{
    static const int kPalette[11][3] = {
        {180, 0, 0},    {140, 20, 0},   {205, 44, 0},   {251, 85, 4},
        {246, 151, 24}, {220, 203, 39}, {179, 236, 80}, {104, 248, 146},
        {66, 227, 190}, {35, 196, 225}, {14, 117, 254},
    };
    // The assert is gone when NDEBUG is defined, so callers have to keep the index within the
    // eleven rows.
    assert(index >= 0 && index <= 10);
    return QColor(kPalette[index][0], kPalette[index][1], kPalette[index][2], 255);
}
