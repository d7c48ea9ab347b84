#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "qvmesh/MeshLoader.h"

using namespace qvmesh;

namespace {

class MeshLoaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("qvmesh-loader-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    std::string writeStl(const std::string& name) const
    {
        std::ofstream(path(name)) << "solid t\n"
                                     "facet normal 0 0 1\nouter loop\n"
                                     "vertex 0 0 0\nvertex 10 0 0\nvertex 0 10 0\n"
                                     "endloop\nendfacet\nendsolid t\n";
        return path(name);
    }
    std::filesystem::path m_dir;
};

} // namespace

TEST_F(MeshLoaderTest, DispatchesByLowerCasedExtension)
{
    testing::internal::CaptureStdout();
    const auto upper = MeshLoader::loadMesh(writeStl("part.STL"), nullptr, nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->name(), path("part.STL"));
    EXPECT_EQ(upper->indices().size(), 3u);
    EXPECT_FLOAT_EQ(upper->aabb().max.x, 10.f) << "box recomputed after the read";

    // A backup suffix or no extension at all: null, and no message.
    writeStl("part.stl.bak");
    std::filesystem::copy_file(path("part.STL"), path("noext"));
    for (const char* name : {"part.stl.bak", "noext"}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(MeshLoader::loadMesh(path(name), nullptr, nullptr)) << name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << name;
    }
    // A failed read gives null, not an empty mesh.
    std::ofstream(path("broken.stl"), std::ios::binary) << "solid x\nfacet normal 0 0";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(MeshLoader::loadMesh(path("broken.stl"), nullptr, nullptr));
    EXPECT_FALSE(MeshLoader::loadMesh(path("missing.obj"), nullptr, nullptr));
    testing::internal::GetCapturedStdout();
}

TEST_F(MeshLoaderTest, SaveMeshResults)
{
    testing::internal::CaptureStdout();
    const auto mesh = MeshLoader::loadMesh(writeStl("in.stl"), nullptr, nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(MeshLoader::saveMesh(path("empty.stl"), {}, true, nullptr, nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(path("empty.stl")));
    EXPECT_EQ(MeshLoader::saveMesh("", {{mesh, Matrix4()}}, true, nullptr, nullptr), 0);

    testing::internal::CaptureStdout();
    EXPECT_EQ(MeshLoader::saveMesh(path("noext"), {{mesh, Matrix4()}}, true, nullptr, nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "File(" + path("noext") + ") Is Not STL/OBJ File!");

    testing::internal::CaptureStdout();
    // The identity: the default matrix is all zeros, which would place every
    // corner at NaN, and the reader refuses non-finite corners.
    ASSERT_EQ(MeshLoader::saveMesh(path("out.qvm"), {{mesh, Matrix4::identity}}, false, nullptr, nullptr), 0);
    const auto back = MeshLoader::loadMesh(path("out.qvm"), nullptr, nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->indices().size(), 3u);
}

TEST_F(MeshLoaderTest, SlcAndPrintFileExtensions)
{
    testing::internal::CaptureStdout();
    EXPECT_FALSE(MeshLoader::loadSlcModel(path("a.stl"), nullptr, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unsupport slc file ext (stl)\n");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(MeshLoader::loadSlcModel(path("missing.slc"), nullptr, nullptr));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("load slc model fail!\n"), std::string::npos);

    auto slc = std::make_shared<slc_data_t>();
    testing::internal::CaptureStdout();
    EXPECT_EQ(MeshLoader::saveSlcModel(slc, path("a.txt"), Matrix4(), nullptr, nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unsupport slc file ext (txt)\n");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(MeshLoader::loadJxgModel(path("a.jxs"), nullptr, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "unsupport jxg file ext (jxs)\n");
    EXPECT_FALSE(MeshLoader::loadJxgModel(path("missing.JXG"), nullptr, nullptr));

    testing::internal::CaptureStdout();
    EXPECT_FALSE(MeshLoader::loadJxsModel(path("a.jxg"), nullptr, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(MeshLoader::loadJxsModel(path("missing.jxs"), nullptr, nullptr));
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(MeshLoader::saveJxgModel(path("x.jxg"), std::make_shared<JxgData>(), nullptr, nullptr), -1);
    EXPECT_FALSE(std::filesystem::exists(path("x.jxg")));
}
