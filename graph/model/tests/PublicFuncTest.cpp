/*
 * Calls the PublicFunc helpers directly and compares their results with values worked out by hand.
 * One suite covers text, paths, logging and file streams; the other covers boxes, rays, planes,
 * matrices, polygons and support tips. Each test builds its own input, so the tests share no state
 * and can run in any order. Results are compared exactly where the arithmetic is exact, and with a
 * tolerance where rotation, inversion or normalising rounds them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "TestModel.h"
#include "graph/PublicFunc.h"
#include "qvmesh/base/Math.h"
#include "support/SupportParam.h"

using graph::PublicFunc;
using qvmesh::AABB;
using qvmesh::Matrix3;
using qvmesh::Matrix4;
using qvmesh::Plane;
using qvmesh::Vector2;
using qvmesh::Vector3;

namespace {

// Checks each axis on its own, so a failure names the axis. The default tolerance leaves room for
// constants cut to four decimals, such as 0.7071 for 0.70710678.
void expectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

} // namespace

TEST(PublicFuncStrings, TrimsCaseAndPaths)
{
    // A writable array, because trim edits the text in place and a string literal must not be
    // changed.
    char text[] = "  \t name.Stl \n";
    PublicFunc::trim(text);
    EXPECT_STREQ(text, "name.Stl");
    char left[] = "  a b ";
    PublicFunc::leftTrim(left);
    EXPECT_STREQ(left, "a b ");
    // Works on what leftTrim left behind, "a b ", so only the trailing blank goes and the inner
    // one stays.
    PublicFunc::rightTrim(left);
    EXPECT_STREQ(left, "a b");
    char blank[] = "   ";
    PublicFunc::trim(blank);
    EXPECT_STREQ(blank, "");
    // Has no expectation of its own: the test passes here if the call returns.
    PublicFunc::trim(nullptr);

    EXPECT_EQ(PublicFunc::toUpper("aBc1"), "ABC1");
    EXPECT_EQ(PublicFunc::toLower("aBc1"), "abc1");

    struct Case {
        const char* path;
        const char* ext;
        const char* dir;
        const char* name;
    };
    // Both slash styles separate directories. The extension starts after the last dot of the name
    // and comes back in lower case, so "a.b.Obj" gives "obj", while the dot in "dir.v2/noext"
    // belongs to the directory and gives none.
    const Case cases[] = {
        {"/models/Part.STL", "stl", "/models", "Part.STL"},
        {"C:\\work\\a.b.Obj", "obj", "C:\\work", "a.b.Obj"},
        {"noext", "", "", "noext"},
        {"dir.v2/noext", "", "dir.v2", "noext"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PublicFunc::getFileExt(c.path), c.ext) << c.path;
        std::string dir, name;
        PublicFunc::splitFileName(c.path, dir, name);
        EXPECT_EQ(dir, c.dir) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(PublicFunc::getFilePath(c.path), c.dir);
        EXPECT_EQ(PublicFunc::getFileName(c.path), c.name);
    }
}

TEST(PublicFuncStrings, TimeStringFromTwoThreads)
{
    // The hour runs from 01 to 12, so 00 or 13 would fail. The seconds may begin with 6, which
    // lets a leap second through.
    const std::regex form("[0-9]{8} (0[1-9]|1[0-2]):[0-5][0-9]:[0-6][0-9]");
    // Sized before the thread starts and never resized, so each thread writes only its own element
    // and needs no lock.
    std::vector<std::string> seen(2);
    std::thread other([&] {
        for (int i = 0; i < 200; ++i)
            seen[1] = PublicFunc::getTimeString();
    });
    for (int i = 0; i < 200; ++i)
        seen[0] = PublicFunc::getTimeString();
    // The join must come before the loop below, which reads the string the other thread wrote.
    other.join();
    for (const std::string& s : seen)
        EXPECT_TRUE(std::regex_match(s, form)) << s;
}

TEST(PublicFuncStrings, LogLineAndWideStrings)
{
    testing::internal::CaptureStdout();
    PublicFunc::printLog("src/Scene.cpp", 42, "value %d\n", 7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[src/Scene.cpp, 42]: value 7\n");

    // One character each of one, two, three and four UTF-8 bytes, so every sequence length is
    // decoded once.
    EXPECT_EQ(PublicFunc::utf8ToWStr("a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80"),
              std::wstring(L"a\u00E9\u65E5\U0001F600"));
    // Truncated, overlong and stray bytes become replacement characters.
    EXPECT_EQ(PublicFunc::utf8ToWStr("x\xE6\x97"), std::wstring(L"x\uFFFD\uFFFD"));
    // An overlong spelling of '/'. It must not decode to a slash, and each of its two bytes gives
    // its own replacement character.
    EXPECT_EQ(PublicFunc::utf8ToWStr("\xC0\xAF"), std::wstring(L"\uFFFD\uFFFD"));
    EXPECT_EQ(PublicFunc::utf8ToWStr("\x80"), std::wstring(L"\uFFFD"));
}

TEST(PublicFuncStrings, OpenFileStream)
{
    const std::string path = testing::TempDir() + "graph_public_func_stream.bin";
    std::fstream out;
    ASSERT_TRUE(PublicFunc::openFileStream(out, path, true, true));
    out << "abc";
    // Closing flushes the text to disk before the second stream opens the same path.
    out.close();
    std::fstream in;
    ASSERT_TRUE(PublicFunc::openFileStream(in, path, false, false));
    std::string text;
    in >> text;
    EXPECT_EQ(text, "abc");
    std::fstream missing;
    // Fails because the path runs through a directory that does not exist.
    EXPECT_FALSE(PublicFunc::openFileStream(missing, path + ".none/x", false, true));
    std::remove(path.c_str());
}

TEST(PublicFuncGeometry, EmptyUnionsStartValues)
{
    // With no points the box stays inside out, min above max, so that a first point would replace
    // both bounds. Callers must expect such a box for empty input.
    const AABB box = PublicFunc::calcAABB({}, Matrix4::identity);
    EXPECT_EQ(box.min, Vector3(graph::FLOAT_MAX, graph::FLOAT_MAX, graph::FLOAT_MAX));
    EXPECT_EQ(box.max, Vector3(-graph::FLOAT_MAX, -graph::FLOAT_MAX, -graph::FLOAT_MAX));
    const AABB models = PublicFunc::getModelAABB({}, true, true);
    EXPECT_EQ(models.min, box.min);
    EXPECT_EQ(models.max, box.max);
}

TEST(PublicFuncGeometry, ModelBoxesMergeOwnBoxes)
{
    auto a = std::make_shared<TestModel>();
    auto b = std::make_shared<TestModel>();
    b->translate(Vector3(0, 0, 5), false);
    for (bool withSupport : {false, true}) {
        // In z the boxes span -1 to 1 and, moved up by 5, 4 to 6, so the union ends at 6. The null
        // entry must be skipped.
        const AABB box = PublicFunc::getModelAABB({a, b, nullptr}, withSupport, false);
        EXPECT_EQ(box.min, Vector3(-1, -1, -1));
        EXPECT_EQ(box.max, Vector3(1, 1, 6));
    }
}

TEST(PublicFuncGeometry, TransformBoxCalcAABBAndVertices)
{
    const AABB unit(Vector3(1, 1, 1), Vector3(2, 2, 2));
    const AABB same = PublicFunc::transformBox(Matrix4::identity, unit);
    EXPECT_EQ(same.min, unit.min);
    EXPECT_EQ(same.max, unit.max);

    Matrix3 r;
    r.fromAngleAxis(Vector3::unitZ, 45.0f * qvmesh::Math::deg2Rad);
    // Shows why all corners count. Turned by 45 degrees, (1,0) goes to (0.7071, 0.7071) and (0,1)
    // to (-0.7071, 0.7071); moving only min and max would give a box of no width in x.
    const AABB turned = PublicFunc::transformBox(Matrix4(r), AABB(Vector3(0, 0, 0), Vector3(1, 1, 1)));
    expectNear(turned.min, Vector3(-0.7071f, 0, 0));
    expectNear(turned.max, Vector3(0.7071f, 1.4142f, 1));

    Matrix4 t = Matrix4::identity;
    // The translation sits in the last column, so (1,-2,4) moves to (4,-2,4).
    t[0][3] = 3;
    const std::vector<Vector3> points = {{0, 0, 0}, {1, -2, 4}};
    const AABB box = PublicFunc::calcAABB(points, t);
    EXPECT_EQ(box.min, Vector3(3, -2, 0));
    EXPECT_EQ(box.max, Vector3(4, 0, 4));
    const std::vector<Vector3> moved = PublicFunc::transformVertex(points, t);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[1], Vector3(4, -2, 4));
    EXPECT_TRUE(PublicFunc::transformVertex({}, t).empty());
}

TEST(PublicFuncGeometry, TransformRay)
{
    Matrix4 t = Matrix4::identity;
    t[0][0] = 2;
    t[1][3] = 1;
    // The origin takes scale and shift: (1,0,0) becomes (2,1,0). The direction takes only the
    // scale, giving (2,0,0), and is then brought back to unit length.
    const qvmesh::Ray ray = PublicFunc::transformRay(qvmesh::Ray(Vector3(1, 0, 0), Vector3(1, 0, 0)), t);
    expectNear(ray.origin, Vector3(2, 1, 0));
    expectNear(ray.direction, Vector3(1, 0, 0));
    // A zero direction must stay zero; dividing by its length would give NaN.
    const qvmesh::Ray still = PublicFunc::transformRay(qvmesh::Ray(Vector3(1, 2, 3), Vector3()), t);
    EXPECT_EQ(still.direction, Vector3());
}

TEST(PublicFuncGeometry, TransformPlane)
{
    struct Case {
        Matrix4 m;
        float d; // expected plane z = -d with normal +z
    };
    Matrix4 up = Matrix4::identity;
    up[2][3] = 5;
    Matrix4 scale20 = Matrix4::identity;
    scale20[0][0] = scale20[1][1] = scale20[2][2] = 20; // inverse block det 0.000125: adjugate
    // The plane z = 10 is carried by the inverse of the matrix: a shift of 5 up gives z = 10 - 5 =
    // 5, and a scale of 20 gives z = 10 / 20 = 0.5.
    const Case cases[] = {{up, -5.0f}, {scale20, -0.5f}, {Matrix4::identity, -10.0f}};
    for (const Case& c : cases) {
        const Plane p = PublicFunc::transformPlane(Plane(Vector3(0, 0, 1), -10.0f), c.m);
        expectNear(p.normal, Vector3(0, 0, 1), 1e-6f);
        EXPECT_NEAR(p.d, c.d, 1e-5f);
    }
}

TEST(PublicFuncGeometry, NormalMatrixAndGLMatrices)
{
    Matrix4 s = Matrix4::identity;
    s[0][0] = 2;
    // Normals scale by the inverse of the stretch, 1/2 along x, to stay perpendicular to the
    // stretched surface.
    const Matrix3 n = PublicFunc::getNormalMatrix(s);
    EXPECT_FLOAT_EQ(n[0][0], 0.5f);
    EXPECT_FLOAT_EQ(n[1][1], 1.0f);

    // Each value spells its own place, row times 10 plus column, so a swapped index shows. The GL
    // array is column by column: gl[1] is row 1, column 0, and gl[14] is row 2, column 3.
    Matrix4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = static_cast<float>(r * 10 + c);
    double gl[16];
    PublicFunc::toGLMatrix(m, gl);
    EXPECT_EQ(gl[0], 0.0);
    EXPECT_EQ(gl[1], 10.0);
    EXPECT_EQ(gl[12], 3.0);
    EXPECT_EQ(gl[14], 23.0);
    PublicFunc::makeIdentityMatrix(gl);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(gl[i], (i % 5 == 0) ? 1.0 : 0.0);
}

TEST(PublicFuncGeometry, SortVertexByZIsStable)
{
    struct Case {
        float z[3];
        float order[3]; // x tags after sorting
    };
    // In the first case the two equal heights keep their order, 1 before 2, after vertex 3 moves
    // ahead of both.
    const Case cases[] = {
        {{2, 2, 1}, {3, 1, 2}},
        {{3, 2, 1}, {3, 2, 1}},
        {{1, 1, 1}, {1, 2, 3}},
        {{1, 3, 2}, {1, 3, 2}},
    };
    for (const Case& c : cases) {
        Vector3 a(1, 0, c.z[0]), b(2, 0, c.z[1]), d(3, 0, c.z[2]);
        PublicFunc::sortVertexByZ(a, b, d);
        EXPECT_LE(a.z, b.z);
        EXPECT_LE(b.z, d.z);
        EXPECT_EQ(a.x, c.order[0]);
        EXPECT_EQ(b.x, c.order[1]);
        EXPECT_EQ(d.x, c.order[2]);
    }
}

TEST(PublicFuncGeometry, PolygonTests)
{
    const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    EXPECT_TRUE(PublicFunc::isPointInPolygon(Vector2(0.5f, 0.5f), square));
    EXPECT_FALSE(PublicFunc::isPointInPolygon(Vector2(1.5f, 0.5f), square));
    EXPECT_FALSE(PublicFunc::isPointInPolygon(Vector2(0, 0), {{0, 0}}));
    EXPECT_FALSE(PublicFunc::isPointInPolygon(Vector2(0, 0), {}));
    // Either winding of the contour holds the point.
    const std::vector<Vector2> reversed(square.rbegin(), square.rend());
    EXPECT_TRUE(PublicFunc::isPointInPolygon(Vector2(0.5f, 0.5f), reversed));

    // Clockwise is meant with y pointing up. Two points or points on one line enclose no area and
    // give false, so false alone does not prove a counter-clockwise contour.
    EXPECT_TRUE(PublicFunc::isPolygonClockwise({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_FALSE(PublicFunc::isPolygonClockwise({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_FALSE(PublicFunc::isPolygonClockwise({{0, 0}, {1, 0}}));
    EXPECT_FALSE(PublicFunc::isPolygonClockwise({{0, 0}, {1, 1}, {2, 2}}));
}

TEST(PublicFuncGeometry, TipLengthOfSupportParameters)
{
    support::SupportStructureParam param;
    param.tipLen = -1.0f; // as thick as the post
    // The negative marker comes back unchanged, so a caller must test for it before using the
    // result as a length.
    EXPECT_EQ(PublicFunc::calcTipLength(param), -1.0f);
    param.tipLen = 2.5f;
    EXPECT_EQ(PublicFunc::calcTipLength(param), 2.5f);
}
