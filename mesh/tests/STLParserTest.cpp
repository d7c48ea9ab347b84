/*
 * Writes small STL files, binary and ASCII, into a temporary folder and checks what the parser
 * makes of them, then sends generated meshes through save and load. Binary input is built field by
 * field, so that counts, lengths and single floats can be made wrong on purpose. Most loads go
 * through a helper that hides the parser's output and starts a new parser. The last load problem
 * is kept outside the parser, so tests that look at it take it once before the load to clear it
 * and once after.
 */
#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <cstring>

#include "qvmesh/STLParser.h"
#include "qvmesh/LoadProblem.h"
#include "TestFiles.h"

using namespace qvmesh;
using namespace qvtest;

namespace {
// The header is padded or cut to 80 bytes, and the count brings it to 84. Each facet adds 50
// bytes: 12 for the normal, 36 for the corners and 2 for the attribute. Two facets thus give 184
// bytes. The count is written as passed, whether or not it fits the facets.
std::string binaryStl(const std::string& header80, int32_t count,
                      const std::vector<std::array<Vector3, 3>>& facets)
{
    std::string s = header80;
    s.resize(80, '\0');
    append(s, count);
    for (const auto& f : facets) {
        append(s, Vector3(9, 9, 9)); // stored normal is never read
        for (const Vector3& v : f)
            append(s, v);
        append(s, uint16_t(0xABCD));
    }
    return s;
}

// Two halves of a unit square that share the edge from (1,0,0) to (0,1,0): six corners, four of
// them distinct, so welding in file order gives the indices 0 1 2 and 1 3 2.
const std::vector<std::array<Vector3, 3>> kTwoFacets = {
    {{Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)}},
    {{Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)}},
};

const char* kAscii =
    "solid part\n"
    "  FACET normal 0 0 0\n"
    "    outer loop\n"
    "      vertex 0 0 0\n"
    "      vertex 1.5 0 0\n"
    "      vertex 0 1 0\n"
    "    endloop\n"
    "  endfacet\n"
    "  facet normal 0 0 0\n"
    "    outer loop\n"
    "      vertex 1.5 0 0\n"
    "      vertex 1 1 0\n"
    "      vertex 0 1 0\n"
    "    endloop\n"
    "  endfacet\n"
    "endsolid part\n";

// Call this with no stdout capture open, as GoogleTest allows just one at a time. Without a log
// the parser gets no callback, so progress is reported to nobody.
int load(const std::string& path, Mesh& m, ProgressLog* log = nullptr)
{
    testing::internal::CaptureStdout();
    STLParser p(log);
    const int r = p.loadMesh(m, path, log ? &ProgressLog::cb : nullptr);
    testing::internal::GetCapturedStdout();
    return r;
}
} // namespace

TEST(STLParser, BinaryWeldsAndComputesNormals)
{
    TempDir dir;
    const std::string path = dir.file("a.stl");
    writeFile(path, binaryStl("binary", 2, kTwoFacets));
    Mesh m;
    ProgressLog log;
    ASSERT_EQ(load(path, m, &log), 0);
    EXPECT_EQ(m.vertices().size(), 4u);
    EXPECT_EQ(m.indices(), (std::vector<uint32_t>{0, 1, 2, 1, 3, 2}));
    ASSERT_EQ(m.normals().size(), 2u);
    EXPECT_EQ(m.normals()[0], Vector3(0, 0, 1));
    EXPECT_TRUE(log.ascendingTo100());
}

TEST(STLParser, KindDecision)
{
    TempDir dir;
    struct Case {
        const char* what;
        std::string bytes;
        bool binary;
        // 0 leaves the vertex count unchecked.
        size_t vertices;
    };
    // The first line of kAscii, "solid part" with its line end, is 11 characters long; it is
    // replaced by another solid line and an empty one.
    std::string asciiEmptySecond = std::string("solid x\n\n") + (kAscii + 11);
    const Case cases[] = {
        {"binary with solid header", binaryStl("solid made by a tool", 2, kTwoFacets), true, 4},
        {"ascii, facet in any case", kAscii, false, 4},
        {"ascii with empty second line is binary", asciiEmptySecond, true, 0},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file("k.stl");
        writeFile(path, c.bytes);
        STLParser p;
        EXPECT_EQ(p.isBinary(path), c.binary) << c.what;
        Mesh m;
        load(path, m);
        if (c.vertices) {
            EXPECT_EQ(m.vertices().size(), c.vertices) << c.what;
        }
    }
}

TEST(STLParser, BinaryCountRepairAndShortFiles)
{
    TempDir dir;
    const std::string path = dir.file("c.stl");
    // The file length decides: (184 - 84) / 50 = 2 facets, whatever the header says. Zero,
    // negative and too large counts are all replaced by 2 and the load succeeds.
    for (int32_t count : {0, -5, 1000}) {
        writeFile(path, binaryStl("", count, kTwoFacets));
        Mesh m;
        // Drops a problem left by an earlier load, so that the take below sees this load's alone.
        takeLoadProblem();
        testing::internal::CaptureStdout();
        STLParser p;
        EXPECT_EQ(p.loadMesh(m, path, nullptr), 0) << count;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("triangle size too large(" + std::to_string(count) + "), modify it to 2"),
                  std::string::npos)
            << out;
        EXPECT_EQ(m.triangleCount(), 2u);
        // Only a header that promises more than the file holds is a cut-off
        // file, told to the user with both counts.
        const LoadProblem problem = takeLoadProblem();
        EXPECT_EQ(problem.kind, count > 0 ? LoadProblem::TrianglesMissing : LoadProblem::None) << count;
        if (count > 0) {
            EXPECT_EQ(problem.found, 2u);
            EXPECT_EQ(problem.expected, uint64_t(count));
        }
    }
    // Without one complete facet: -1.
    std::string shortFile = binaryStl("", 1, {});
    // 84 + 49 bytes, one byte short of a complete facet.
    shortFile += std::string(49, '\0');
    writeFile(path, shortFile);
    Mesh m;
    EXPECT_EQ(load(path, m), -1);
    writeFile(path, "tiny");
    EXPECT_EQ(load(path, m), -1);
}

TEST(STLParser, WeldIsExact)
{
    TempDir dir;
    const std::string path = dir.file("w.stl");
    const float nextUp = std::nextafter(1.0f, 2.0f);
    // Of the six corners just (0,1,0) comes twice, which leaves five. Since -0.0f == 0.0f holds
    // for floats, a weld that compared with == would merge the -0 corner into the origin and give
    // four.
    writeFile(path, binaryStl("", 2,
                              {{{Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)}},
                               {{Vector3(nextUp, 0, 0), Vector3(-0.0f, 0, 0), Vector3(0, 1, 0)}}}));
    Mesh m;
    ASSERT_EQ(load(path, m), 0);
    EXPECT_EQ(m.vertices().size(), 5u) << "next float and -0 stay separate";

}

TEST(STLParser, NonFiniteCornersAreRefused)
{
    TempDir dir;
    const std::string path = dir.file("n.stl");
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    Mesh m;
    // A file full of one NaN pattern is refused quickly (a weld chain of all
    // of them would take minutes).
    const std::vector<std::array<Vector3, 3>> nanFacets(
        100000, {{Vector3(nan, 0, 0), Vector3(nan, 0, 0), Vector3(nan, 0, 0)}});
    writeFile(path, binaryStl("", int32_t(nanFacets.size()), nanFacets));
    EXPECT_EQ(load(path, m), -1);
    EXPECT_TRUE(m.vertices().empty());
    // The first facet is good and the infinity stands in the second, so one bad corner refuses the
    // whole file.
    writeFile(path, binaryStl("", 2, {{{Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)}},
                                      {{Vector3(0, 0, 0), Vector3(0, inf, 0), Vector3(0, 1, 0)}}}));
    takeLoadProblem();
    EXPECT_EQ(load(path, m), -1);
    EXPECT_EQ(takeLoadProblem().kind, LoadProblem::Damaged);
    writeFile(path, "solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex nan 0 0\nvertex 0 1 0\n"
                    "endloop\nendfacet\nendsolid s\n");
    EXPECT_EQ(load(path, m), -1);
    EXPECT_TRUE(m.indices().empty());
}

TEST(STLParser, AsciiLineRules)
{
    TempDir dir;
    const std::string path = dir.file("r.stl");
    // Six corners count, which gives two triangles: three before the short "endsolid" and the
    // three at 5 and 6 after it. "endsolid a b c" has four tokens and stops the reading, so the
    // corners at 7 and 8 are left out.
    const std::string text =
        "solid s\n"
        "facet normal 0 0 1\n"
        "vertex 0 0 0\n"
        "vertex 1 0\n" // two coordinates: ignored
        "vertex 1 0 0\n"
        "\tVERTEX   0 1 0   \r\n"
        "endsolid\n" // fewer than four tokens: reading goes on
        "facet normal 0 0 1\n"
        "vertex 5 5 5\nvertex 6 5 5\nvertex 5 6 5\n"
        "endsolid a b c\n"
        "facet normal 0 0 1\n"
        "vertex 7 7 7\nvertex 8 7 7\nvertex 7 8 7\n";
    writeFile(path, text + std::string(3000, 'x') + "\n");
    Mesh m;
    ASSERT_EQ(load(path, m), 0);
    EXPECT_EQ(m.triangleCount(), 2u);
    // Vertex 2 shows that upper case, tabs and extra spaces are accepted. Vertex 3 shows that the
    // line with two coordinates took no place in the corner order.
    EXPECT_EQ(m.vertices()[2], Vector3(0, 1, 0));
    EXPECT_EQ(m.vertices()[3], Vector3(5, 5, 5));

    // More vertices than the facet lines announce: the percent stops at 100.
    writeFile(path, "solid s\nfacet normal 0 0 1\n"
                    "vertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nvertex 0 0 1\nvertex 1 0 1\nvertex 0 1 1\n");
    // One facet line stands for three corners but six follow, so an unlimited share would reach
    // 200 percent.
    ProgressLog log;
    ASSERT_EQ(load(path, m, &log), 0);
    EXPECT_EQ(m.triangleCount(), 2u);
    EXPECT_TRUE(log.ascendingTo100()) << ::testing::PrintToString(log.values);

    writeFile(path, "solid s\nfacet x\n");
    EXPECT_EQ(load(path, m), -1) << "facet lines but no vertex";
    writeFile(path, "solid s\nfacets\n");
    EXPECT_EQ(load(path, m), -1);
}

TEST(STLParser, PathsAreChecked)
{
    TempDir dir;
    STLParser p;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(p.isSTLFile("/x/MODEL.STL"));
    EXPECT_FALSE(p.isSTLFile("/x/model.stx"));
    // The ending needs its dot; the bare word "stl" is no STL path.
    EXPECT_FALSE(p.isSTLFile("stl"));
    Mesh m;
    EXPECT_EQ(p.loadMesh(m, dir.file("missing.stl"), nullptr), -1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("File (stl) Is Not STL!\n"), std::string::npos);
}

TEST(STLParser, RoundTripBothKindsWithPlacementAndMirror)
{
    TempDir dir;
    auto torus = Simple3DObject::makeTorus(10, 3, 12, 24);
    Matrix4 place;
    Matrix3 rot;
    // The axis has length 1 (0.36 + 0.64) and the scale is 1, so this placement keeps the volume.
    // The mirror below keeps its size but turns the faces inside out unless the writer swaps two
    // corners.
    rot.fromAngleAxis(Vector3(0, 0.6f, 0.8f), 0.7f);
    place.makeTransform(Vector3(5, -3, 2), Vector3(1, 1, 1), rot);
    Matrix4 mirror = Matrix4::identity;
    mirror[0][0] = -1;
    for (bool binary : {true, false}) {
        for (const Matrix4* m : {&place, &mirror}) {
            const std::string path = dir.file(binary ? "o.stl" : "o_ascii.stl");
            STLParser w;
            ProgressLog log;
            STLParser logged(&log);
            // The entry without a mesh must be skipped: the save still returns 0 and the counts
            // read back are the torus's own.
            ASSERT_EQ(logged.saveMesh(path, {{torus, *m}, {nullptr, Matrix4::identity}}, binary,
                                      &ProgressLog::cb),
                      0);
            EXPECT_TRUE(log.ascendingTo100());
            Mesh back;
            ASSERT_EQ(load(path, back), 0);
            // The file holds 576 * 3 = 1728 loose corners. Exact welding finds the 288 vertices
            // again because a shared vertex is written with the same value in each triangle that
            // uses it.
            EXPECT_EQ(back.vertices().size(), torus->vertices().size());
            EXPECT_EQ(back.triangleCount(), torus->triangleCount());
            // Faces still point outwards after the placement.
            EXPECT_NEAR(volume6(back), volume6(*torus), 1e-3 * volume6(*torus));
            if (binary) {
                // Vertices are numbered as they first appear, so vertex 0 is the first corner of
                // the first triangle. The exact comparison is kept to binary files, since text can
                // round a coordinate.
                const Vector3 want = *m * torus->vertices()[torus->indices()[0]];
                EXPECT_EQ(back.vertices()[0], want);
            }
            if (m == &mirror && binary) {
                // Corners A, C, B.
                const auto& ix = torus->indices();
                EXPECT_EQ(back.vertices()[back.indices()[1]], mirror * torus->vertices()[ix[2]]);
            }
        }
    }
}

TEST(STLParser, WriterFormats)
{
    TempDir dir;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices() = {{0, 0, 0}, {1.5f, 0, 0}, {0, 0.25f, 0}};
    mesh->indices() = {0, 1, 2};
    const std::string a = dir.file("f.stl");
    STLParser p;
    // The -0 comes from the cross product of (1.5, 0, 0) and (-1.5, 0.25, 0): its y is 0 * -1.5 -
    // 1.5 * 0 = -0 - 0 = -0, and the stream prints that sign.
    ASSERT_EQ(p.saveMesh(a, {{mesh, Matrix4::identity}}, false, nullptr), 0);
    EXPECT_EQ(readFile(a),
              "solid Korvanetic_EXPORT_STL\n"
              "  facet normal 0 -0 1\n" // as an ostream prints (B - A) x (C - B)
              "    outer loop\n"
              "      vertex 0 0 0\n"
              "      vertex 1.5 0 0\n"
              "      vertex 0 0.25 0\n"
              "    endloop\n"
              "  endfacet\n"
              "endsolid Korvanetic_EXPORT_STL\n");
    ASSERT_EQ(p.saveMesh(a, {{mesh, Matrix4::identity}}, true, nullptr), 0);
    const std::string bin = readFile(a);
    ASSERT_EQ(bin.size(), 134u);
    EXPECT_EQ(bin.compare(0, 23, "korvanetic stl export: "), 0);
    EXPECT_EQ(bin[23 + 17], '\0');
    uint16_t attr;
    // The attribute follows the 84 header bytes, the normal and three corners: 84 + 12 + 36 = 132.
    std::memcpy(&attr, bin.data() + 132, 2);
    EXPECT_EQ(attr, 0);

    // A mesh without triangles still gives a valid frame, 84 bytes or the two solid lines. An
    // empty list also returns 0 but creates no file, unlike the QVM writer, which writes a header.
    auto empty = std::make_shared<Mesh>();
    ASSERT_EQ(p.saveMesh(a, {{empty, Matrix4::identity}}, true, nullptr), 0);
    EXPECT_EQ(readFile(a).size(), 84u);
    ASSERT_EQ(p.saveMesh(a, {{empty, Matrix4::identity}}, false, nullptr), 0);
    EXPECT_EQ(readFile(a), "solid Korvanetic_EXPORT_STL\nendsolid Korvanetic_EXPORT_STL\n");
    EXPECT_EQ(p.saveMesh(dir.file("none.stl"), {}, true, nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.stl")));
}

TEST(STLParser, FullDiskIsAFailure)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    auto cube = Simple3DObject::makeCube(10);
    STLParser p;
    testing::internal::CaptureStdout();
    // The path must end in .stl; a link to /dev/full in a temporary folder.
    TempDir dir;
    const std::string path = dir.file("full.stl");
    std::filesystem::create_symlink("/dev/full", path);
    // The cube makes 84 + 12 * 50 = 684 bytes, few enough to wait in a stream buffer, so the error
    // may come up as late as the final flush.
    EXPECT_EQ(p.saveMesh(path, {{cube, Matrix4::identity}}, true, nullptr), -1);
    EXPECT_EQ(p.saveMesh(path, {{cube, Matrix4::identity}}, false, nullptr), -1);
    testing::internal::GetCapturedStdout();
}
