#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "qvmesh/MeshUtils.h"

using namespace qvmesh;

TEST(MeshUtils, BufferTrims)
{
    char three[] = "   ";
    EXPECT_EQ(MeshUtils::leftTrim(three), three);
    EXPECT_STREQ(three, "");
    char tab[] = "\tv 1 2 3";
    char* r = MeshUtils::leftTrim(tab);
    EXPECT_EQ(r, tab);
    EXPECT_EQ(std::strlen(r), 7u);
    char both[] = "  a  ";
    EXPECT_STREQ(MeshUtils::trim(both), "a");
    char high[] = "x \xA0";
    EXPECT_STREQ(MeshUtils::rightTrim(high), "x \xA0") << "a byte >= 128 is no blank";
    EXPECT_EQ(MeshUtils::trim(static_cast<char*>(nullptr)), nullptr);
    std::string s = "  a  ";
    EXPECT_EQ(MeshUtils::trim(s), "a");
    std::string blanks = " \t ";
    EXPECT_EQ(MeshUtils::trim(blanks), "");
}

TEST(MeshUtils, SplitAndCase)
{
    EXPECT_EQ(MeshUtils::split(" v \t1.0   2.0\r\n"), (std::vector<std::string>{"v", "1.0", "2.0"}));
    EXPECT_TRUE(MeshUtils::split("").empty());
    EXPECT_TRUE(MeshUtils::split(" \t ").empty());
    EXPECT_EQ(MeshUtils::toUpper("aB1"), "AB1");
    EXPECT_EQ(MeshUtils::toLower("aB1"), "ab1");
}

TEST(MeshUtils, FileNameParts)
{
    EXPECT_EQ(MeshUtils::getFileExt("/tmp/Part.STL"), "stl");
    EXPECT_EQ(MeshUtils::getFileExt("/tmp/noext"), "");
    EXPECT_EQ(MeshUtils::getFileExt("/tmp/dir.d/file"), "d/file");
    EXPECT_EQ(MeshUtils::getFilePath("/Home/User/Model.stl"), "/home/user");
    EXPECT_EQ(MeshUtils::getFilePath("Model.STL"), "model.stl");
}

TEST(MeshUtils, TimeStringAndLog)
{
    const std::string t = MeshUtils::getTimeString();
    ASSERT_EQ(t.size(), 17u) << t;
    EXPECT_EQ(t[8], ' ');
    testing::internal::CaptureStdout();
    MeshUtils::printLog("src/Some.cpp", 12, "value %d", 5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[src/Some.cpp, 12]: value 5");
}

TEST(MeshUtils, Geometry)
{
    EXPECT_EQ(MeshUtils::calcAABB({}, Matrix4::identity).min, AABB::invalid.min);
    Matrix4 t = Matrix4::identity;
    t[0][3] = 10;
    const AABB box = MeshUtils::calcAABB({{0, 0, 0}, {1, 2, 3}}, t);
    EXPECT_EQ(box.min, Vector3(10, 0, 0));
    EXPECT_EQ(box.max, Vector3(11, 2, 3));

    const Ray r = MeshUtils::transformRay(Ray(Vector3(0, 0, 0), Vector3(0, 0, 2)), t);
    EXPECT_EQ(r.origin, Vector3(10, 0, 0));
    EXPECT_EQ(r.direction, Vector3(0, 0, 1));

    // Platform plane x = 12 seen in the model's own frame (moved by 10): x = 2.
    Matrix4 m;
    Matrix3 rot;
    rot.fromAngleAxis(Vector3::unitZ, 0.5f);
    m.makeTransform(Vector3(10, 0, 0), Vector3(2, 2, 2), rot);
    const Plane world(Vector3(1, 0, 0), -12.0f);
    const Plane local = MeshUtils::transformPlane(world, m);
    for (const Vector3& p : {Vector3(1, 0, 0), Vector3(0.3f, 4, -2)}) {
        const Vector3 inWorld = m * p;
        EXPECT_NEAR(local.getDistance(p) * 2.0f, world.getDistance(inWorld), 1e-4f);
    }
    const Matrix3 nm = MeshUtils::getNormalMatrix(m);
    const Vector3 n = nm * Vector3::unitX;
    EXPECT_NEAR(n.x, std::cos(0.5f), 1e-5f);
}

TEST(MeshUtils, OpenFileStreamAndUtf8)
{
    const auto dir = std::filesystem::temp_directory_path() / "qvmesh_utils_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "f.bin").string();
    std::filesystem::remove(path);
    std::fstream fs;
    EXPECT_FALSE(MeshUtils::openFileStream(fs, path, true, false));
    EXPECT_TRUE(fs.fail());
    EXPECT_TRUE(MeshUtils::openFileStream(fs, path, true, true));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(MeshUtils::openFileStream(fs, path, true, false)) << "reopening closes first";
    fs.close();
    std::filesystem::remove_all(dir);

    EXPECT_EQ(MeshUtils::utf8ToWStr("a\xC3\xA4\xE2\x82\xAC"), std::wstring(L"a\u00E4\u20AC"));
    EXPECT_EQ(MeshUtils::utf8ToWStr("\xC3"), std::wstring(L"\uFFFD"));
}
