/*
 * Checks VarLHeightMgr's static functions: the range check with its tolerance, the palette lookup,
 * and the copying of rows into and out of the height table. That table is shared static state, so
 * the second test clears it at both ends.
 */
#include "base/VarLHeightMgr.h"

#include <gtest/gtest.h>

TEST(VarLHeightMgr, OverRangeToleranceAndPalette)
{
    // An excess of 0.004 is tolerated while 0.01 counts as over, so the limit lies between the
    // two.
    EXPECT_FALSE(VarLHeightMgr::isZOverRange(10.004f, 10.0f));
    EXPECT_TRUE(VarLHeightMgr::isZOverRange(10.01f, 10.0f));
    EXPECT_FALSE(VarLHeightMgr::isZOverRange(9.0f, 10.0f));
    EXPECT_FALSE(VarLHeightMgr::isZOverRange(10.0f, 10.0f));
    EXPECT_EQ(VarLHeightMgr::getLayerHeightColor(0), QColor(180, 0, 0, 255));
    EXPECT_EQ(VarLHeightMgr::getLayerHeightColor(5), QColor(220, 203, 39, 255));
    EXPECT_EQ(VarLHeightMgr::getLayerHeightColor(10), QColor(14, 117, 254, 255));
    // The pattern is matched against the assertion's output, so rewording that condition breaks
    // these checks.
    EXPECT_DEATH(VarLHeightMgr::getLayerHeightColor(11), "index >= 0 && index <= 10");
    EXPECT_DEATH(VarLHeightMgr::getLayerHeightColor(-1), "index >= 0 && index <= 10");
}

TEST(VarLHeightMgr, TableCopiesInAndOut)
{
    VarLHeightMgr::s_zHeights.clear();
    QVector<std::array<float, 2>> out{{1, 2}};
    VarLHeightMgr::getZLayerHeights(out);
    EXPECT_TRUE(out.isEmpty()) << "an empty table empties the vector";

    // The result tells whether the row count changed: true for 0 to 2 and 2 to 3 rows, false for 2
    // to 2, where the values are replaced all the same.
    EXPECT_TRUE(VarLHeightMgr::setZLayerHeights({{0.0f, 100.0f}, {5.5f, 50.0f}}));
    EXPECT_FALSE(VarLHeightMgr::setZLayerHeights({{1.0f, 80.0f}, {2.5f, 30.0f}}));
    EXPECT_EQ(VarLHeightMgr::s_zHeights[1][0], 2.5);
    EXPECT_EQ(VarLHeightMgr::s_zHeights[0][1], 80.0);
    EXPECT_TRUE(VarLHeightMgr::setZLayerHeights({{1.0f, 80.0f}, {2.5f, 30.0f}, {9.0f, 15.0f}}));
    VarLHeightMgr::getZLayerHeights(out);
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out[2][0], 9.0f);
    EXPECT_EQ(out[2][1], 15.0f);
    VarLHeightMgr::s_zHeights.clear();
}
