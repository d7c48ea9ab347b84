/*
 * Builds small qvm files in memory, loads them from a temporary directory and checks the mesh or
 * the error message. The layout is a 16-byte start, two counts, three floats per vertex and then
 * the face indices. The builders append to one byte buffer, so calls must follow the order of the
 * file, and the counts may disagree with the data on purpose.
 */
#include "qvslicer/QvmLoader.h"

#include <ios>
#include <limits>

#include <gtest/gtest.h>

#include "TempDir.h"

using namespace qvslicer;
using qvslicer::test::Bytes;
using qvslicer::test::TempDir;

namespace {

Bytes qvmHeader(uint32_t vertices, uint32_t indices)
{
    Bytes b;
    b.raw("#Tavrelmoor100", 14).u8(0).u8('x'); // byte 15 is not examined
    return b.u32(vertices).u32(indices);
}

Bytes& threeVertices(Bytes& b)
{
    return b.f32(0).f32(0).f32(0).f32(1).f32(0).f32(0).f32(0).f32(1).f32(-1);
}

} // namespace

TEST(QvmLoaderTest, ReadsVerticesAndWholeFacesOnly)
{
    TempDir dir;
    Bytes five = qvmHeader(3, 5);
    // Five indices make 5 / 3 = 1 whole face. The leftover 7s are out of range for three vertices,
    // so reading them as a face would be refused.
    threeVertices(five).u32(0).u32(1).u32(2).u32(7).u32(7); // two leftover indices are not read
    TriMesh m = QvmLoader::load(dir.write("a.qvm", five.s));
    ASSERT_EQ(m.m_faces.size(), 1u);
    EXPECT_EQ(m.m_faces[0].vertex[2], 2);
    // The file holds -1. The result -999 is what adding 0.5 and truncating toward zero gives:
    // -1000 + 0.5 = -999.5. Rounding to nearest would give -1000.
    EXPECT_EQ(m.m_vertices[2], (Point3i32{0, 1000, -999}));
    EXPECT_EQ(m.m_max.x, 1000);

    Bytes two = qvmHeader(3, 2);
    threeVertices(two).u32(0).u32(1);
    TriMesh none = QvmLoader::load(dir.write("b.qvm", two.s));
    EXPECT_TRUE(none.m_faces.empty());
    EXPECT_EQ(none.m_vertices.size(), 3u);
}

TEST(QvmLoaderTest, BadFilesAreRefusedWithTheirMessages)
{
    TempDir dir;
    Bytes badMagic;
    badMagic.raw("#Tavrelmoor101", 14).u8(0).u8(0).u32(0).u32(0);
    // At 12 bytes each, 0x40000000 vertices need 3 * 2^32 bytes, which would wrap to 0 in 32-bit
    // arithmetic.
    Bytes tooMany = qvmHeader(0x40000000u, 0); // 12 GB of vertices announced
    Bytes tooManyFaces = qvmHeader(3, 0xFFFFFFFFu);
    threeVertices(tooManyFaces);
    Bytes badIndex = qvmHeader(3, 3);
    // Index 3 is one past the last of the three vertices, the smallest value that must be refused.
    threeVertices(badIndex).u32(0).u32(1).u32(3);
    Bytes badCoord = qvmHeader(1, 0);
    badCoord.f32(std::numeric_limits<float>::infinity()).f32(0).f32(0);
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"magic", badMagic.s, "invalid qvm file header!"},
        {"vertex count beyond size", tooMany.s, "invalid qvm file size!"},
        {"index count beyond size", tooManyFaces.s, "invalid qvm file size!"},
        {"face index", badIndex.s, "invalid qvm face index!"},
        {"coordinate", badCoord.s, "invalid qvm coordinate!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stream exception derives from std::runtime_error, so its handler has to come first,
        // or the second one would take it and the failure would show only as a wrong message.
        try {
            QvmLoader::load(dir.write("bad.qvm", c.bytes));
            ADD_FAILURE() << "no error";
        } catch (const std::ios_base::failure& e) {
            ADD_FAILURE() << "stream error " << e.what();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(QvmLoaderTest, ShortFileIsRefusedNamingTheFile)
{
    // The length is passed because the text holds zero bytes, at which a plain literal would end.
    // The 16 bytes stop just before the two counts.
    EXPECT_EQ(qvslicer::test::loadError([](const VirtualFilePtr& f) { QvmLoader::load(f); }, "short.qvm",
                                        std::string("#Tavrelmoor100\0\0", 16)),
              "read qvm failed: <file>: file ends early");
}
