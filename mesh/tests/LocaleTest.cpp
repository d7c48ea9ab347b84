// Numbers in model files are read and written in the C locale whatever the
// process locale: Qt sets LC_NUMERIC from the environment, and under de_DE a
// plain strtof reads "1.5" as 1 and printf writes "1,5".
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "qvmesh/ObjParser.h"
#include "qvmesh/STLParser.h"
#include "TestFiles.h"

using namespace qvmesh;
using namespace qvtest;

namespace {
// Switches both the C and the C++ global locale to German for one test and puts the previous ones
// back, so that tests running later in the process are unaffected.
class GermanLocale : public testing::Test {
protected:
    void SetUp() override
    {
        // A null name only queries. The result is copied into a string because later setlocale
        // calls may overwrite the returned buffer.
        m_old = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
            GTEST_SKIP() << "no German locale installed";
        try {
            // The constructor throws if the name is unknown; m_oldCpp then keeps its default
            // value, a copy of the global locale at construction, so TearDown still restores the
            // right one.
            m_oldCpp = std::locale::global(std::locale("de_DE.UTF-8"));
        } catch (const std::exception&) {
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        ASSERT_STREQ(buf, "1,5") << "the locale is really in effect";
    }
    void TearDown() override
    {
        // Order matters: installing a named C++ locale also sets the C locale, so the saved C
        // locale is restored last. This runs after a skipped SetUp too.
        std::locale::global(m_oldCpp);
        std::setlocale(LC_ALL, m_old.c_str());
    }
    std::string m_old;
    std::locale m_oldCpp;
};
} // namespace

TEST_F(GermanLocale, ReadersAndWritersUseDecimalPoint)
{
    TempDir dir;
    const std::string stl = dir.file("a.stl");
    writeFile(stl, "solid s\nfacet normal 0 0 1\nouter loop\nvertex 1.5 0 0\nvertex 0 2.25 0\n"
                   "vertex 0 0 1e-1\nendloop\nendfacet\nendsolid s\n");
    Mesh m;
    testing::internal::CaptureStdout();
    STLParser sp;
    ASSERT_EQ(sp.loadMesh(m, stl, nullptr), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m.vertices()[0], Vector3(1.5f, 0, 0));
    EXPECT_EQ(m.vertices()[1], Vector3(0, 2.25f, 0));
    EXPECT_EQ(m.vertices()[2], Vector3(0, 0, 0.1f));

    const std::string obj = dir.file("a.obj");
    writeFile(obj, "v 1.5 0.5 0\nv 0 1 0\nv 0 0 1\nf 1 2 3\n");
    Mesh o;
    ObjParser op;
    ASSERT_EQ(op.loadMesh(obj, o, nullptr), 0);
    EXPECT_EQ(o.vertices()[0], Vector3(1.5f, 0.5f, 0));

    // The identity matrix leaves the coordinates as they were read, so the numbers expected in the
    // output are those of the input text.
    auto mesh = std::make_shared<Mesh>(m);
    ASSERT_EQ(sp.saveMesh(dir.file("b.stl"), {{mesh, Matrix4::identity}}, false, nullptr), 0);
    ASSERT_EQ(op.saveMesh(dir.file("b.obj"), {{mesh, Matrix4::identity}}, nullptr), 0);
    const std::string stlText = readFile(dir.file("b.stl"));
    const std::string objText = readFile(dir.file("b.obj"));
    // Including the line end in the search also pins the last number to a bare 0, without trailing
    // decimals.
    EXPECT_NE(stlText.find("vertex 1.5 0 0\n"), std::string::npos) << stlText;
    EXPECT_NE(objText.find("v 0 2.25 0\n"), std::string::npos) << objText;
    // No comma may occur anywhere, which covers the numbers that the two searches above don't look
    // at.
    EXPECT_EQ(stlText.find(','), std::string::npos);
    EXPECT_EQ(objText.find(','), std::string::npos);
}
