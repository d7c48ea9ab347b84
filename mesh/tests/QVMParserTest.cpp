/*
 * Saves and loads QVM meshes through real files in a temporary folder. A helper builds the 24-byte
 * header, so that a saved file can be compared byte for byte and a damaged one put together by
 * hand. Saved meshes are read back to check how placed meshes are joined, how a mirrored one is
 * turned and which progress values are reported. Refusals show as -1 and, for some, as text caught
 * from stdout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "qvmesh/QVMParser.h"
#include "TestFiles.h"

using namespace qvmesh;
using namespace qvtest;

namespace {
// Holds stdout back while it lives. GoogleTest allows one stdout capture at a time and a capture
// can be fetched once, so out() keeps the text for later calls and the destructor ends a capture
// that nobody has read.
struct Quiet {
    Quiet() { testing::internal::CaptureStdout(); }
    ~Quiet() { out(); }
    std::string out()
    {
        if (!m_done) {
            m_text = testing::internal::GetCapturedStdout();
            m_done = true;
        }
        return m_text;
    }
    bool m_done = false;
    std::string m_text;
};

// The length 16 is given because the text ends in NUL bytes, which the plain C-string constructor
// would drop. With the vertex and index counts the header has 16 + 4 + 4 = 24 bytes.
std::string header(int32_t v, int32_t i)
{
    std::string s("#Tavrelmoor100\0\0", 16);
    append(s, v);
    append(s, i);
    return s;
}
} // namespace

TEST(QVMParser, LayoutOfOneCube)
{
    TempDir dir;
    const std::string path = dir.file("c.qvm");
    auto cube = Simple3DObject::makeCube(10);
    QVMParser p;
    ASSERT_EQ(p.save(path, {{cube, Matrix4::identity}}, nullptr, nullptr), 0);
    const std::string bytes = readFile(path);
    // 24 header bytes, 8 vertices of 12 bytes and 36 indices of 4 bytes: 24 + 96 + 144 = 264.
    ASSERT_EQ(bytes.size(), 264u);
    EXPECT_EQ(bytes.substr(0, 24), header(8, 36));
    float x;
    std::memcpy(&x, bytes.data() + 24, 4);
    EXPECT_EQ(x, -5.0f);
}

TEST(QVMParser, TwoMeshesOffsetsAndMirror)
{
    TempDir dir;
    const std::string path = dir.file("t.qvm");
    auto cube = Simple3DObject::makeCube(10);
    Matrix4 mirror = Matrix4::identity;
    mirror[1][1] = -1;
    QVMParser p;
    ProgressLog log;
    ASSERT_EQ(p.save(path, {{cube, Matrix4::identity}, {cube, mirror}}, &ProgressLog::cb, &log), 0);
    EXPECT_TRUE(log.ascendingTo100());
    Mesh back;
    ASSERT_EQ(p.load(back, path, nullptr, nullptr), 0);
    ASSERT_EQ(back.vertices().size(), 16u);
    ASSERT_EQ(back.indices().size(), 72u);
    const auto& ix = cube->indices();
    // The first cube takes indices 0 to 35 and vertices 0 to 7, so the second starts at index 36
    // with its vertex numbers raised by 8.
    EXPECT_EQ(back.indices()[36], 8 + ix[0]);
    EXPECT_EQ(back.indices()[37], 8 + ix[2]) << "mirrored: (i0, i2, i1)";
    EXPECT_EQ(back.indices()[38], 8 + ix[1]);
    EXPECT_EQ(back.vertices()[8 + 2], mirror * cube->vertices()[2]);
    // Without the swapped corners the mirrored cube would count as negative and the two volumes
    // would cancel out.
    EXPECT_NEAR(volume6(back), 2 * volume6(*cube), 1e-3) << "both copies face outwards";
    EXPECT_EQ(back.normals().size(), 24u);
}

TEST(QVMParser, RoundTripManyBlocks)
{
    TempDir dir;
    const std::string path = dir.file("b.qvm");
    auto sphere = Simple3DObject::makeSphere(3, 40, 31); // 1202 vertices: three blocks
    QVMParser p;
    ASSERT_EQ(p.save(path, {{sphere, Matrix4::identity}}, nullptr, nullptr), 0);
    Mesh back;
    ProgressLog log;
    ASSERT_EQ(p.load(back, path, &ProgressLog::cb, &log), 0);
    EXPECT_EQ(back.vertices(), sphere->vertices());
    EXPECT_EQ(back.indices(), sphere->indices());
    EXPECT_TRUE(log.ascendingTo100());
    EXPECT_EQ(std::adjacent_find(log.values.begin(), log.values.end()), log.values.end())
        << "only changes are reported";
}

TEST(QVMParser, BadFilesFailCleanly)
{
    TempDir dir;
    const std::string path = dir.file("bad.qvm");
    QVMParser p;
    // Three vertices and three indices are announced, but just the 36 vertex bytes follow; the 12
    // index bytes are missing.
    std::string oneTri = header(3, 3);
    for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f})
        append(oneTri, f);
    std::string badIndex = oneTri;
    for (uint32_t i : {0u, 1u, 3u})
        append(badIndex, i);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"short header", header(0, 0).substr(0, 10)},
        {"no vertices", header(0, 0)},
        {"huge counts", header(-1, 0x7fffffff)},
        {"counts past the end", oneTri},
        {"index out of range", badIndex},
    };
    for (const Case& c : cases) {
        writeFile(path, c.bytes);
        Mesh m;
        Quiet q;
        EXPECT_EQ(p.load(m, path, nullptr, nullptr), -1) << c.what;
    }
    Quiet q;
    Mesh m;
    EXPECT_EQ(p.load(m, dir.file("x.stl"), nullptr, nullptr), -1);
    EXPECT_EQ(p.save(dir.file("x.qv"), {}, nullptr, nullptr), -1);
    EXPECT_EQ(p.load(m, dir.file("missing.qvm"), nullptr, nullptr), -1);
    const std::string out = q.out();
    EXPECT_NE(out.find("File (" + dir.file("x.stl") + ") Is Not QVM!\nNot valid qvm file\n"), std::string::npos);
    EXPECT_NE(out.find("Fail to open qvm file("), std::string::npos);

    // A header is made only for an open file; the assertion names the
    // expression, the function and the source.
    QVMHeader h;
    EXPECT_DEATH(p.makeHeader(h, {}), "m_fileStream.is_open\\(\\)\\), function makeHeader, file src/QVMParser");
}

TEST(QVMParser, EmptyListAndFullDisk)
{
    TempDir dir;
    QVMParser p;
    const std::string path = dir.file("e.qvm");
    // An empty list still gives a file, the bare header with zero counts, which load then refuses.
    ASSERT_EQ(p.save(path, {}, nullptr, nullptr), 0);
    EXPECT_EQ(readFile(path), header(0, 0));
    Mesh m;
    EXPECT_EQ(p.load(m, path, nullptr, nullptr), -1);
    if (std::filesystem::exists("/dev/full")) {
        const std::string full = dir.file("full.qvm");
        // Writes to /dev/full fail as on a full disk; the link gives the device a name ending in
        // .qvm.
        std::filesystem::create_symlink("/dev/full", full);
        Quiet q;
        EXPECT_EQ(p.save(full, {{Simple3DObject::makeCube(1), Matrix4::identity}}, nullptr, nullptr), -1);
    }
}
