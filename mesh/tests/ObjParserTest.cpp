#include <gtest/gtest.h>

#include "qvmesh/ObjParser.h"
#include "qvmesh/LoadProblem.h"
#include "TestFiles.h"

using namespace qvmesh;
using namespace qvtest;

namespace {
int load(const std::string& path, Mesh& m)
{
    testing::internal::CaptureStdout();
    ObjParser p;
    const int r = p.loadMesh(path, m, nullptr);
    testing::internal::GetCapturedStdout();
    return r;
}

const char* kEightVertices =
    "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n";
} // namespace

TEST(ObjParser, FaceStatements)
{
    TempDir dir;
    const std::string path = dir.file("f.obj");
    struct Case {
        const char* what;
        const char* faces;
        std::vector<uint32_t> indices;
    };
    const Case cases[] = {
        {"quad", "f 1 2 3 4\n", {0, 1, 2, 0, 2, 3}},
        {"five corners", "f 1 2 3 4 5\n", {0, 1, 2, 0, 2, 3}},
        {"two corners", "f 1 2\n", {}},
        {"v/vt/vn and v//vn", "f 1/4/2 2//3 3/1\n", {0, 1, 2}},
        {"as older files were written", "f 1// 2// 3// \n", {0, 1, 2}},
        {"negative", "f -1 -2 -3\n", {7, 6, 5}},
        {"tabs", "f\t1\t2\t3\n", {0, 1, 2}},
        {"index 0 dropped", "f 0 1 2\n", {}},
        {"past the end dropped", "f 1 2 9\n", {}},
        {"before the first dropped", "f -9 1 2\n", {}},
        {"bad half of a quad", "f 1 2 3 99\n", {0, 1, 2}},
        {"leading blank skipped", " f 1 2 3\n", {}},
        {"upper case", "F 1 2 3\n", {0, 1, 2}},
    };
    for (const Case& c : cases) {
        writeFile(path, std::string(kEightVertices) + "vt 0 0\nvn 0 0 1\n# comment\n" + c.faces);
        Mesh m;
        ASSERT_EQ(load(path, m), 0) << c.what;
        EXPECT_EQ(m.vertices().size(), 8u) << c.what;
        EXPECT_EQ(m.indices(), c.indices) << c.what;
        EXPECT_EQ(m.normals().size(), c.indices.size() / 3) << c.what;
    }
}

TEST(ObjParser, NegativeIndicesCountFromVerticesReadSoFar)
{
    TempDir dir;
    const std::string path = dir.file("n.obj");
    writeFile(path, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -3 -2 -1\nv 5 5 5\nv 6 5 5\nv 5 6 5\nf -3 -2 -1\n");
    Mesh m;
    ASSERT_EQ(load(path, m), 0);
    EXPECT_EQ(m.indices(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
}

TEST(ObjParser, VertexStatements)
{
    TempDir dir;
    const std::string path = dir.file("v.obj");
    writeFile(path, "v 1.5 -2 3e1\nv\t4 5 6\nv 7\t8\t9\nv 1 2\nV 7 8 9   \r\nvn 1 1 1\n" +
                        std::string(2000, 'v') + "\n");
    Mesh m;
    ASSERT_EQ(load(path, m), 0);
    EXPECT_EQ(m.vertices(),
              (std::vector<Vector3>{{1.5f, -2, 30}, {4, 5, 6}, {7, 8, 9}, {7, 8, 9}}));

    // A non-finite coordinate refuses the file, and says why.
    writeFile(path, "v 0 0 0\nv 1 nan 0\nv 0 1 0\nf 1 2 3\n");
    takeLoadProblem();
    EXPECT_EQ(load(path, m), -1);
    EXPECT_EQ(takeLoadProblem().kind, LoadProblem::Damaged);
}

TEST(ObjParser, TypeCheckAndMissingFile)
{
    TempDir dir;
    ObjParser p;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(p.checkFileType("a.b/MODEL.OBJ"));
    EXPECT_FALSE(p.checkFileType("model"));
    EXPECT_FALSE(p.checkFileType("model.Stl"));
    Mesh m;
    EXPECT_EQ(p.loadMesh(dir.file("none.obj"), m, nullptr), -1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ObjParser: Unsupport File Type!\n"), std::string::npos);
    EXPECT_NE(out.find("ObjParser: Unsupport File Type (Stl)!\n"), std::string::npos);
}

TEST(ObjParser, WriterLinesOffsetsAndMirror)
{
    TempDir dir;
    auto tri = std::make_shared<Mesh>();
    tri->vertices() = {{0, 0, 0}, {1.5f, 0, 0}, {0, 0.25f, 0}};
    tri->indices() = {0, 1, 2};
    Matrix4 mirror = Matrix4::identity;
    mirror[2][2] = -1;
    const std::string path = dir.file("w.obj");
    ObjParser p;
    ProgressLog log;
    ObjParser logged(&log);
    ASSERT_EQ(logged.saveMesh(path, {{tri, Matrix4::identity}, {tri, mirror}}, &ProgressLog::cb), 0);
    EXPECT_TRUE(log.ascendingTo100());
    EXPECT_EQ(readFile(path),
              "# solid Korvanetic export OBJ\n\n# begin vertex\n"
              "v 0 0 0\nv 1.5 0 0\nv 0 0.25 0\n"
              "v 0 0 0\nv 1.5 0 0\nv 0 0.25 0\n"
              "# end vertex\n# begin facet\n"
              "f 1 2 3\n"
              "f 4 6 5\n"
              "# end facet\n");
}

TEST(ObjParser, RoundTrip)
{
    TempDir dir;
    auto sphere = Simple3DObject::makeSphere(5, 16, 12);
    auto cube = Simple3DObject::makeCube(2);
    const std::string path = dir.file("r.obj");
    ObjParser p;
    ASSERT_EQ(p.saveMesh(path, {{sphere, Matrix4::identity}, {cube, Matrix4::identity}}, nullptr), 0);
    Mesh back;
    ASSERT_EQ(load(path, back), 0);
    EXPECT_EQ(back.vertices().size(), sphere->vertices().size() + 8);
    EXPECT_EQ(back.triangleCount(), sphere->triangleCount() + 12);
    EXPECT_NEAR(volume6(back), volume6(*sphere) + volume6(*cube), 1e-2);
}

TEST(ObjParser, FullDiskIsAFailure)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    TempDir dir;
    const std::string path = dir.file("full.obj");
    std::filesystem::create_symlink("/dev/full", path);
    ObjParser p;
    EXPECT_EQ(p.saveMesh(path, {{Simple3DObject::makeSphere(3, 32, 32), Matrix4::identity}}, nullptr), -1);
}
