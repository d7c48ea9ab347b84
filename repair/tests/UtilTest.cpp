/*
 * Pins down exact results of the Util helpers, from text and file names through time and log
 * strings to transforms. The transform cases use whole-number translations and a scaling by 2, so
 * each expected number can be worked out by hand.
 */
#include "qvrepair/ModelData.h"
#include "core/Util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>

using namespace qvrepair;

TEST(RepairUtil, FileNameHelpers)
{
    EXPECT_EQ(Util::getFileExt("Model.STL"), "stl");
    EXPECT_EQ(Util::getFileExt("noext"), "");
    // The slash after the dot does not count, so the extension runs on to the end of the path.
    EXPECT_EQ(Util::getFileExt("a.b/c"), "b/c");
    EXPECT_EQ(Util::getFilePath("/Users/A/Model.stl"), "/users/a");
    EXPECT_EQ(Util::getFilePath("Model.STL"), "model.stl");
    EXPECT_EQ(Util::toUpper("aBc1"), "ABC1");
    EXPECT_EQ(Util::toLower("AbC1"), "abc1");
}

TEST(RepairUtil, TrimsSpacesAndTabs)
{
    // The escape ends at the t, so the kept text starts at "ab"; the blank inside it must survive.
    char text[] = "  \tab c \t";
    Util::trim(text);
    EXPECT_STREQ(text, "ab c");
    char blanks[] = "   ";
    Util::rightTrim(blanks);
    EXPECT_STREQ(blanks, "");
    char left[] = "\t x";
    Util::leftTrim(left);
    EXPECT_STREQ(left, "x");
}

TEST(RepairUtil, TimeStringUsesTwelveHourClock)
{
    const std::string s = Util::getTimeString();
    EXPECT_TRUE(std::regex_match(s, std::regex(R"(\d{8} (0[1-9]|1[0-2]):\d{2}:\d{2})"))) << s;
}

TEST(RepairUtil, PrintLogPrefixesFileAndLine)
{
    testing::internal::CaptureStdout();
    Util::printLog("a.cpp", 7, "x=%d\n", 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[a.cpp, 7]: x=3\n");
}

TEST(RepairUtil, MatrixBridges)
{
    Matrix4 t = Matrix4::IDENTITY;
    t.m[0][3] = 1;
    t.m[1][3] = 2;
    t.m[2][3] = 3;
    double gl[16];
    Util::toGLMatrix(t, gl);
    // The translation in m[row][3] lands at gl[12 + row], the column-major order that OpenGL
    // reads.
    EXPECT_EQ(gl[12], 1.0);
    EXPECT_EQ(gl[13], 2.0);
    EXPECT_EQ(gl[14], 3.0);

    Matrix4 scale = Matrix4::IDENTITY;
    scale.m[0][0] = scale.m[1][1] = scale.m[2][2] = 2;
    const Matrix3 n = Util::getNormalMatrix(scale);
    // Normals go by the inverse transpose, so a scaling by 2 becomes one by 0.5.
    EXPECT_FLOAT_EQ(n.m[0][0], 0.5f);
    EXPECT_FLOAT_EQ(n.m[1][1], 0.5f);
    EXPECT_FLOAT_EQ(n.m[0][1], 0.0f);

    const AABB box = Util::transformBox(t, AABB(Vector3(0, 0, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(box.minimum, Vector3(1, 2, 3));
    EXPECT_EQ(box.maximum, Vector3(2, 3, 4));

    // The ray goes through the inverse of t: its origin (1, 2, 3) loses the translation and
    // becomes zero, while a direction is not moved by a translation.
    const Ray r = Util::transformRay(Ray(Vector3(1, 2, 3), Vector3(0, 0, 1)), t);
    EXPECT_EQ(r.origin, Vector3(0, 0, 0));
    EXPECT_EQ(r.direction, Vector3(0, 0, 1));
}

TEST(RepairUtil, TransformedBoxOfAModel)
{
    ModelData model;
    ModelDataInfo info;
    info.data = &model;
    const AABB empty = Util::getTransformedAABB(info);
    EXPECT_EQ(empty.minimum, AABB::invalidAABB.minimum);
    EXPECT_EQ(empty.maximum, AABB::invalidAABB.maximum);

    model.m_positions = {Vector3(0, 0, 0), Vector3(1, 2, 3)};
    info.matrix.m[0][3] = 10;
    const AABB box = Util::getTransformedAABB(info);
    EXPECT_EQ(box.minimum, Vector3(10, 0, 0));
    EXPECT_EQ(box.maximum, Vector3(11, 2, 3));
}
