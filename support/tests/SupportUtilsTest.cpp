/*
 * Checks the stateless helpers of SupportUtils against small hand-computed values: progress
 * scaling, layer rounding, interpolation, transformed boxes, text trimming and splitting, and
 * logging. Each test stands alone, and only the progress test needs the callback recorder, which
 * collects reported percentages through an opaque context pointer.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/SupportUtils.h"

using namespace support;

namespace {

struct Reports {
    std::vector<int> values;
    // Static, so it converts to a plain function pointer; the instance travels in context, which
    // must point to a Reports.
    static void record(int percent, void* context)
    {
        static_cast<Reports*>(context)->values.push_back(percent);
    }
};

} // namespace

TEST(SupportUtils, ProgressAndLayers)
{
    Reports r;
    SupportUtils::updateProgress(&Reports::record, &r, 88, 99, 0.5f);
    SupportUtils::updateProgress(&Reports::record, &r, 0, 8, 1.0f);
    SupportUtils::updateProgress(nullptr, &r, 0, 8, 1.0f);
    // 88 + (99 - 88) * 0.5 is 93.5, reported as 93: fractions are dropped. The null callback adds
    // no entry.
    EXPECT_EQ(r.values, (std::vector<int>{93, 8}));
    EXPECT_EQ(SupportUtils::calcEndProcess(11, 84, 0.5f), 47);
    // Rounds to the nearest layer: 2.5 gives 3, 2.4 gives 2.
    EXPECT_EQ(SupportUtils::mmToLayerCount(0.25f, 0.1f), 3);
    EXPECT_EQ(SupportUtils::mmToLayerCount(0.24f, 0.1f), 2);
    SupportStructureParam s;
    s.tipLen = 1.25f;
    EXPECT_EQ(SupportUtils::calcTipLength(s), 1.25f);
}

TEST(SupportUtils, InterPoint)
{
    const ClipperLib::IntPoint a(0, 0), b(100, 50);
    EXPECT_EQ(SupportUtils::calcInterPoint(a, 10, b, 20, 15), ClipperLib::IntPoint(50, 25));
    // Equal layers leave no span to interpolate over, so the first point comes back.
    EXPECT_EQ(SupportUtils::calcInterPoint(a, 10, b, 10, 15), a);
    EXPECT_EQ(SupportUtils::calcInterPoint(a, 10, b, 20, 20), b);
    EXPECT_EQ(SupportUtils::calcInterPoint(a, 10, b, 20, 10), a);
}

TEST(SupportUtils, BoxOfTransformedPoints)
{
    qvmesh::Matrix4 m = qvmesh::Matrix4::identity;
    // Column 3 holds the translation: (1, -1, 2) maps to (11, -1, 4).
    m[0][3] = 10.0f;
    m[2][2] = 2.0f;
    const qvmesh::AABB box = SupportUtils::calcAABB({{0, 0, 1}, {1, -1, 2}}, m);
    EXPECT_EQ(box.min, qvmesh::Vector3(10, -1, 2));
    EXPECT_EQ(box.max, qvmesh::Vector3(11, 0, 4));
    const qvmesh::AABB none = SupportUtils::calcAABB({}, m);
    EXPECT_EQ(none.min, qvmesh::AABB::invalid.min);
    EXPECT_EQ(none.max, qvmesh::AABB::invalid.max);
}

TEST(SupportUtils, Trimming)
{
    // A guard byte before the text must stay untouched.
    char blank[] = "#    ";
    // All blanks: the backward scan has to stop at the start of the text, not run into the guard.
    EXPECT_STREQ(SupportUtils::rightTrim(blank + 1), "");
    EXPECT_EQ(blank[0], '#');
    char text[] = " \t ab c \t";
    EXPECT_STREQ(SupportUtils::trim(text), "ab c");
    char left[] = "\t x ";
    EXPECT_STREQ(SupportUtils::leftTrim(left), "x ");
    char empty[] = "";
    EXPECT_STREQ(SupportUtils::trim(empty), "");

    std::string s = "  a\tb  ";
    SupportUtils::trim(s);
    EXPECT_EQ(s, "a\tb");
    std::string spaces = "   ";
    SupportUtils::trim(spaces);
    EXPECT_EQ(spaces, "");
    // Unlike the char* overload above, the std::string one strips spaces only and keeps tabs.
    std::string tabs = "\tx\t";
    SupportUtils::trim(tabs);
    EXPECT_EQ(tabs, "\tx\t");
}

TEST(SupportUtils, SplitAndCase)
{
    using V = std::vector<std::string>;
    // Each character of the second argument separates on its own, and adjacent separators yield an
    // empty field.
    EXPECT_EQ(SupportUtils::split("a,b;;c", ",;"), (V{"a", "b", "", "c"}));
    EXPECT_EQ(SupportUtils::split("abc", ","), (V{"abc"}));
    EXPECT_EQ(SupportUtils::split("", ","), (V{""}));
    EXPECT_EQ(SupportUtils::split("a,b", ""), (V{"a,b"}));
    EXPECT_EQ(SupportUtils::toUpper("aB1"), "AB1");
    EXPECT_EQ(SupportUtils::toLower("aB1"), "ab1");
    EXPECT_EQ(SupportUtils::getFileExt("dir.x/Model.STL"), "stl");
    EXPECT_EQ(SupportUtils::getFileExt("noext"), "");
    EXPECT_EQ(SupportUtils::getFilePath("/home/Models/part.stl"), "/home/models");
    // With no slash the whole name comes back, lowercased like any path.
    EXPECT_EQ(SupportUtils::getFilePath("Part.STL"), "part.stl");
}

TEST(SupportUtils, LogLineNamesItsSource)
{
    testing::internal::CaptureStdout();
    SupportUtils::printLog("src/ModelSliceData", 144, "layer (%i)\n", 7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[src/ModelSliceData, 144]: layer (7)\n");
}
