// The model manager made by the factory loads STL and 3MF files.
#include "graph/GraphGL.h"

#include "testsupport/QGLTestFixture.h"
#include "testsupport/TempDir.h"

#include "graph/GraphFactory.h"
#include "graph/MeshModel.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/_3mfParser.h"

#include "qvmesh/MeshLoader.h"
#include "qvmesh/Simple3DObject.h"

using namespace graph;

using ModelManagerFactoryTest = lumitest::GLTest;

// The files are written by the program's own savers, so the case needs no samples on disk. The 3MF
// holds the same cube twice to get two models from one file.
TEST_F(ModelManagerFactoryTest, LoadsStlAnd3mfWithNumbering)
{
    lumitest::TempDir dir("lumifactory");
    const auto cube = qvmesh::Simple3DObject::makeCube(10.0f);
    const std::string stl = dir.file("part.stl");
    const std::string threeMf = dir.file("part.3mf");
    ASSERT_EQ(qvmesh::MeshLoader::saveMesh(stl, {{cube, qvmesh::Matrix4::identity}}, false, nullptr,
                                           nullptr),
              0);
    ASSERT_EQ(_3mfParser().saveModels({{cube, qvmesh::Matrix4::identity}, {cube, qvmesh::Matrix4::identity}},
                                      QString::fromStdString(threeMf)),
              0);
    // The scene is shared by the whole process and may have noted these names in another case.
    // Without this the numbering might not start afresh.
    Singleton<Scene>::instance()->clearFileNameChecker();

    GraphFactory factory;
    ModelManager* manager = factory.createModelManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getSupportedMeshExt(), QStringList({"stl", "obj", "3mf"}));
    ModelPtrs models;
    // Starts as true, so the later check for false shows that a load really wrote it.
    bool error = true;
    EXPECT_EQ(manager->loadModel(models, error, QString::fromStdString(stl), nullptr, nullptr), 0);
    EXPECT_EQ(manager->loadModel(models, error, QString::fromStdString(threeMf), nullptr, nullptr), 0);
    EXPECT_FALSE(error);
    // Both loads append to the same list: one model from the STL and two from the 3MF. The second
    // cube of the 3MF carries sequence 1.
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[0]->name(), "part.stl");
    EXPECT_EQ(models[1]->name(), "part.3mf");
    EXPECT_EQ(models[2]->sequence(), 1);
    EXPECT_TRUE(manager->isMeshError(models[0]) == false);
    EXPECT_EQ(manager->getLastModelFile().toStdString(), threeMf);
    factory.deleteModelManager(manager);
}
