// The ASCII STL reader of the mesh library, over the shared block parser:
// numbers bit for bit as the C-locale conversion gives them, keywords in any
// case, the stopping "endsolid" line and the welding while reading.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "STLAscii.h"
#include "TestFiles.h"
#include "qvmesh/STLParser.h"
#include "qvmesh/VertexWelder.h"
#include "testsupport/ShortReads.h"

using namespace qvmesh;
using namespace qvtest;

namespace {

uint32_t bitsOf(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

stlascii::Result parseText(const std::string& text, unsigned threads, size_t blockBytes)
{
    const stlascii::ReadFn read = lumitest::shortReads(text);
    stlascii::Options options;
    options.threads = threads;
    options.blockBytes = blockBytes;
    options.parallelFrom = 0;
    return stlascii::parse(read, text.size(), options);
}

std::string manyFacets(int facets)
{
    std::string s = "solid big\n";
    char line[160];
    for (int i = 0; i < facets; ++i) {
        s += i % 3 ? "  facet normal 0 0 1\n    outer loop\n" : "\tFACET NORMAL 0 0 1\r\n\tOUTER LOOP\r\n";
        for (int k = 0; k < 3; ++k) {
            std::snprintf(line, sizeof line, "      %s %.6e %.7g\t%g%s", i % 7 ? "vertex" : "VERTEX",
                          i * 0.001 - 17.0, k + i * 1e-4, -i * 0.5, i % 5 == 0 ? "\r\n" : "\n");
            s += line;
        }
        s += "    endloop\n  endfacet\n";
    }
    return s + "endsolid big\n";
}

int loadText(const std::string& text, Mesh& mesh)
{
    TempDir dir;
    const std::string path = dir.file("a.stl");
    writeFile(path, text);
    STLParser parser;
    return parser.loadMesh(mesh, path, nullptr);
}

} // namespace

TEST(STLAsciiTest, NumbersAreTheFloatsOfTheConversionBitForBit)
{
    const struct {
        const char* number;
        uint32_t bits;
    } cases[] = {
        {"1e-45", 0x00000001u}, // smallest subnormal
        {"7e-46", 0x00000000u}, // underflow gives 0
        {"1.17549435e-38", 0x00800000u},
        {"1.1754942e-38", 0x007fffffu},
        {"3.4028235e38", 0x7f7fffffu},
        {"-0", 0x80000000u},
        {"+1.5", 0x3fc00000u},
        {"+-1", 0x00000000u}, // no number
        {".5", 0x3f000000u},
        {"5.", 0x40a00000u},
        {"1E2", 0x42c80000u},
        {"1e+2", 0x42c80000u},
        {"2.5E-3", 0x3b23d70au},
        {"0.100000001490116119384765625", 0x3dcccccdu},
        {"123456789012345678901234567890", 0x6fc77488u},
        {"-9.99999e-05", 0xb8d1b70au},
        {"0x10", 0x00000000u},
        {"1,5", 0x3f800000u}, // the number before the comma
        {"1e", 0x3f800000u},
        {"abc", 0x00000000u},
    };
    std::string text = "solid t\n";
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        // The second and third corners differ per facet, so nothing welds into the first.
        text += "facet normal 0 0 1\nouter loop\n\tvertex " + std::string(cases[i].number) + " 0 0\r\n";
        text += "vertex 0 " + std::to_string(i + 1) + " 0\nvertex 0 0 " + std::to_string(i + 1) + "\nendloop\nendfacet\n";
    }
    text += "endsolid t\n";
    Mesh mesh;
    ASSERT_EQ(loadText(text, mesh), 0);
    ASSERT_EQ(mesh.indices().size(), 3 * (sizeof cases / sizeof cases[0]));
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(cases[i].number);
        const Vector3& v = mesh.vertices()[mesh.indices()[3 * i]];
        EXPECT_EQ(bitsOf(v.x), cases[i].bits);
        EXPECT_EQ(bitsOf(v.y), 0u);
    }
}

TEST(STLAsciiTest, OneAndManyThreadsGiveTheSameCorners)
{
    // Keywords in any case and mixed line ends; the corners of the pieces
    // are joined in file order (threads and block sizes at large are the
    // shared block parser's test).
    const std::string text = manyFacets(6000); // about 1.5 MB
    const stlascii::Result one = parseText(text, 1, 1 << 20);
    ASSERT_EQ(one.facets, 6000u);
    ASSERT_EQ(one.corners.size(), 18000u);
    const stlascii::Result many = parseText(text, 8, 4096);
    EXPECT_EQ(many.facets, one.facets);
    ASSERT_EQ(many.corners.size(), one.corners.size());
    EXPECT_EQ(std::memcmp(many.corners.data(), one.corners.data(), one.corners.size() * sizeof(Vector3)), 0);
}

TEST(STLAsciiTest, LargeFilesWeldWhileTheyAreReadAsInOnePass)
{
    // Beyond one block, so the load parses on several threads and welds each
    // block while the next is read; the mesh equals welding the corners of a
    // one-thread read in file order.
    const std::string text = manyFacets(50000);
    ASSERT_GT(text.size(), size_t(8) << 20);
    const stlascii::Result one = parseText(text, 1, size_t(64) << 20);
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices(one.corners.size());
    VertexWelder welder(vertices, 16);
    welder.insertBatch(one.corners.data(), one.corners.size(), indices.data());

    Mesh mesh;
    ProgressLog log;
    TempDir dir;
    const std::string path = dir.file("big.stl");
    writeFile(path, text);
    STLParser parser(&log);
    ASSERT_EQ(parser.loadMesh(mesh, path, &ProgressLog::cb), 0);
    EXPECT_TRUE(mesh.indices() == indices);
    ASSERT_EQ(mesh.vertices().size(), vertices.size());
    EXPECT_EQ(std::memcmp(mesh.vertices().data(), vertices.data(), vertices.size() * sizeof(Vector3)), 0);
    EXPECT_TRUE(log.ascendingTo100()) << ::testing::PrintToString(log.values);
}

TEST(STLAsciiTest, EndsolidOfFourWordsStopsTheCornersWhereverItFalls)
{
    // A second solid after "endsolid" of four or more words is not read;
    // its facets still count. Bad numbers read as 0, at any place.
    std::string text = manyFacets(2000);
    const size_t first = text.find("VERTEX"); // the first facet's corners are upper-case
    text.replace(first, text.find('\n', first) - first, "vertex x 2 3");
    const size_t cut = text.find("endloop", text.size() / 2 + 333);
    text.insert(cut, "endsolid big part a\n");
    text += "solid second\nfacet normal 0 0 1\nouter loop\nvertex 9 9 9\nvertex 9 9 8\nvertex 9 8 9\nendloop\nendfacet\n";
    const stlascii::Result one = parseText(text, 1, 1 << 20);
    EXPECT_EQ(one.facets, 2001u);
    EXPECT_EQ(one.corners[0].x, 0.0f);
    EXPECT_EQ(one.corners.size() % 3, 0u);
    EXPECT_LT(one.corners.size(), 6000u);
    for (unsigned threads : {4u, 16u}) {
        const stlascii::Result many = parseText(text, threads, 4096);
        EXPECT_EQ(many.facets, one.facets);
        ASSERT_EQ(many.corners.size(), one.corners.size()) << threads;
    }
}

TEST(STLAsciiTest, FilesWithoutFacetsOrWithNonFiniteCornersAreRefused)
{
    // Overflow gives infinity, as strtof does; such a corner refuses the file
    // wherever it stands, also after the first block.
    for (const char* bad : {"1e39", "-inf", "nan"}) {
        std::string text = manyFacets(50000); // beyond one block of the reader
        const size_t at = text.rfind("vertex");
        text.replace(at, text.find('\n', at) - at, std::string("vertex 1 ") + bad + " 2");
        Mesh mesh;
        EXPECT_EQ(loadText(text, mesh), -1) << bad;
        EXPECT_TRUE(mesh.vertices().empty());
        EXPECT_TRUE(mesh.indices().empty());
    }

    Mesh mesh;
    EXPECT_EQ(loadText("solid a\nvertex 1 2 3\nvertex 1 2 4\nvertex 1 3 3\nendsolid a\n", mesh), -1);
    EXPECT_TRUE(mesh.vertices().empty());
    // A facet line without corners gives no mesh either.
    EXPECT_EQ(loadText("solid a\nfacet normal 0 0 1\nendfacet\nendsolid a\n", mesh), -1);
}
