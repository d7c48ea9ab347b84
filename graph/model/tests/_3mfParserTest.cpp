// The 3MF reader and writer on files written here with lib3mf; mesh models
// compile display lists, so these run on the shared virtual X server.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include "Lib3mfFixture.h"
#include "graph/_3mfParser.h"
#include "qvmesh/Simple3DObject.h"
#include "testsupport/QGLTestFixture.h"
#include "testsupport/StdoutCapture.h"
#include "testsupport/TempDir.h"

#include <QString>

#include <cmath>
#include <limits>

using graph::_3mfParser;
using graph::MeshModel;
using graph::test::Lib3mfFixture;
using graph::test::translation;
using qvmesh::Matrix4;
using qvmesh::Vector3;

namespace {

class ThreeMfTest : public lumitest::GLTest {
protected:
    int load(Lib3mfFixture& file, std::vector<std::shared_ptr<MeshModel>>& models)
    {
        const std::string path = m_dir.file("in.3mf");
        EXPECT_TRUE(file.write(path));
        return _3mfParser().loadModels(models, QString::fromStdString(path));
    }

    lumitest::TempDir m_dir{"lumi3mf"};
};

void expectNear(const Vector3& a, const Vector3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// An open box: the cube without its top face.
std::shared_ptr<qvmesh::Mesh> openBox()
{
    auto mesh = qvmesh::Simple3DObject::makeCube(10.0f);
    std::vector<uint32_t>& i = mesh->indices();
    i.erase(i.begin() + 24, i.begin() + 30); // the two triangles of z = s
    mesh->generateNormal();
    return mesh;
}

} // namespace

TEST_F(ThreeMfTest, TwoItemsOfOneObjectShareTheirMesh)
{
    Lib3mfFixture file;
    auto cube = file.addMesh(*qvmesh::Simple3DObject::makeCube(10.0f));
    file.addItem(cube, translation(5, 0, 0));
    file.addItem(cube, translation(-20, 3, 0));
    std::vector<std::shared_ptr<MeshModel>> models;
    ASSERT_EQ(load(file, models), 0);
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->getModelMesh(), models[1]->getModelMesh());
    EXPECT_EQ(models[0]->getModelMesh()->triangleCount(), 12u);
    expectNear(models[0]->initMatrix().getTrans(), {5, 0, 0});
    expectNear(models[1]->initMatrix().getTrans(), {-20, 3, 0});
    EXPECT_EQ(models[0]->meshErrorState(), 2);
}

// Unit scale applies to the whole placement: an inch cube translated by one
// inch lies from 25.4 to 50.8 mm; millimetre files keep the stored transform.
TEST_F(ThreeMfTest, UnitsScaleThePlacement)
{
    struct Case {
        unsigned unit;
        float factor;
    };
    for (const Case& c : {Case{NMR::MODELUNIT_INCH, 25.4f}, Case{NMR::MODELUNIT_MILLIMETER, 1.0f},
                          Case{NMR::MODELUNIT_CENTIMETER, 10.0f}}) {
        SCOPED_TRACE(c.unit);
        Lib3mfFixture file;
        file.setUnit(c.unit);
        auto cube = file.addMesh(*qvmesh::Simple3DObject::makeCube(1.0f));
        file.addItem(cube, translation(1.5f, 0, 0));
        std::vector<std::shared_ptr<MeshModel>> models;
        ASSERT_EQ(load(file, models), 0);
        ASSERT_EQ(models.size(), 1u);
        const qvmesh::AABB box = models[0]->aabb();
        EXPECT_NEAR(box.min.x, 1.0f * c.factor, 1e-3f * c.factor);
        EXPECT_NEAR(box.max.x, 2.0f * c.factor, 1e-3f * c.factor);
        EXPECT_NEAR(box.max.z, 1.0f * c.factor, 1e-3f * c.factor);
        // The vertices stay in the file's unit.
        EXPECT_NEAR(models[0]->getModelMesh()->aabb().max.z, 1.0f, 1e-6f);
    }
}

// Outer placement first: a quarter turn of the part holding a part moved by
// 10 along x puts the cube on the y axis (the other order would leave it on x).
TEST_F(ThreeMfTest, NestedComponentsApplyOutsideIn)
{
    Lib3mfFixture file;
    auto cube = file.addMesh(*qvmesh::Simple3DObject::makeCube(2.0f));
    auto inner = file.addComponents({{cube, translation(10, 0, 0)}});
    auto outer = file.addComponents({{inner, graph::test::quarterTurnZ()}});
    file.addItem(outer, translation(0, 0, 5));
    std::vector<std::shared_ptr<MeshModel>> models;
    ASSERT_EQ(load(file, models), 0);
    ASSERT_EQ(models.size(), 1u);
    expectNear(models[0]->initMatrix() * Vector3(0, 0, 0), {0, 10, 5});
}

TEST_F(ThreeMfTest, FailuresGiveTheirCodes)
{
    std::vector<std::shared_ptr<MeshModel>> models;
    {
        Lib3mfFixture empty;
        empty.addMesh(*qvmesh::Simple3DObject::makeCube(1.0f)); // no build item refers to it
        EXPECT_EQ(load(empty, models), 3);
    }
    {
        const std::string damaged = m_dir.write("damaged.3mf", "PK\x03\x04 not a zip archive");
        lumitest::StdoutCapture out;
        EXPECT_EQ(_3mfParser().loadModels(models, QString::fromStdString(damaged)), 2);
        EXPECT_NE(out.take().find("could not parse file: "), std::string::npos);
    }
    {
        lumitest::StdoutCapture out;
        EXPECT_EQ(_3mfParser().loadModels(models, QString::fromStdString(m_dir.file("missing.3mf"))),
                  2);
        EXPECT_NE(out.take().find("could not parse file: "), std::string::npos);
    }
    EXPECT_TRUE(models.empty());
}

TEST_F(ThreeMfTest, MeshStatusFollowsTheLibraryCheck)
{
    Lib3mfFixture file;
    file.addItem(file.addMesh(*openBox()), Matrix4::identity);
    file.addItem(file.addMesh(*qvmesh::Simple3DObject::makeCube(1.0f)), Matrix4::identity);
    std::vector<std::shared_ptr<MeshModel>> models;
    ASSERT_EQ(load(file, models), 0);
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->meshErrorState(), 1);
    EXPECT_EQ(models[1]->meshErrorState(), 2);

    bool ok = false;
    EXPECT_EQ(_3mfParser().isManifoldAndOriented(openBox(), ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(_3mfParser().isManifoldAndOriented(qvmesh::Simple3DObject::makeCube(1.0f), ok), 0);
    EXPECT_TRUE(ok);
}

// Two pairs of one mesh: one object, two items. The writer's filter zeroes
// vertices the library would refuse (beyond 1e9, NaN, infinite) and drops
// their triangles and degenerate ones.
TEST_F(ThreeMfTest, WriterRoundTrip)
{
    auto mesh = qvmesh::Simple3DObject::makeCube(10.0f);
    std::vector<Vector3>& v = mesh->vertices();
    std::vector<uint32_t>& idx = mesh->indices();
    const uint32_t far = uint32_t(v.size());
    v.push_back({2e9f, 0, 0});
    v.push_back({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    v.push_back({0, std::numeric_limits<float>::infinity(), 0});
    idx.insert(idx.end(), {0, 1, far, far + 1, 2, 3, 4, 5, far + 2, 0, 0, 1, 1, 2, 99});
    mesh->generateNormal();

    const std::string path = m_dir.file("out.3mf");
    const qvmesh::MeshMatrixList list{{mesh, translation(1, 2, 3)}, {mesh, translation(40, 0, 0)}};
    ASSERT_EQ(_3mfParser().saveModels(list, QString::fromStdString(path)), 0);

    std::vector<std::shared_ptr<MeshModel>> models;
    ASSERT_EQ(_3mfParser().loadModels(models, QString::fromStdString(path)), 0);
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->getModelMesh(), models[1]->getModelMesh());
    const qvmesh::Mesh& back = *models[0]->getModelMesh();
    EXPECT_EQ(back.triangleCount(), 12u);
    ASSERT_EQ(back.vertices().size(), v.size());
    for (uint32_t i = far; i < far + 3; ++i)
        expectNear(back.vertices()[i], {0, 0, 0});
    expectNear(models[0]->initMatrix().getTrans(), {1, 2, 3});
    expectNear(models[1]->initMatrix().getTrans(), {40, 0, 0});
    EXPECT_EQ(models[0]->meshErrorState(), 2);
}

TEST_F(ThreeMfTest, FailedWriteKeepsTheTarget)
{
    const std::string target = m_dir.write("kept.3mf", "old");
    const qvmesh::MeshMatrixList list{{qvmesh::Simple3DObject::makeCube(1.0f), Matrix4::identity}};
    lumitest::StdoutCapture out;
    EXPECT_EQ(_3mfParser().saveModels(list, QString::fromStdString(m_dir.file("no/such/dir.3mf"))), 3);
    EXPECT_NE(out.take().find("could not write file: "), std::string::npos);
    EXPECT_EQ(lumitest::readFile(target), "old");
    ASSERT_EQ(_3mfParser().saveModels(list, QString::fromStdString(target)), 0);
    EXPECT_NE(lumitest::readFile(target), "old");
    // Nothing but the target is left in the folder.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}
