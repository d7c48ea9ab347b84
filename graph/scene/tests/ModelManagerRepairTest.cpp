// Mesh repair in its two steps, the conversion of the repair record, and
// the model queries.
#include "SceneFixture.h"

#include "graph/HoleStructure.h"
#include "graph/ModelManagerImpl.h"
#include "graph/PickContainer.h"
#include "graph/SlcModel.h"
#include "graph/Support.h"

#include "qvmesh/MeshLoader.h"

#include "testsupport/StdoutCapture.h"
#include "testsupport/TempDir.h"

#include <cmath>

using namespace graph;
using namespace graph::test;
using qvmesh::Vector3;

namespace {

// The cube without its top face.
std::shared_ptr<qvmesh::Mesh> openBox()
{
    auto mesh = qvmesh::Simple3DObject::makeCube(20.0f);
    mesh->indices().erase(mesh->indices().begin() + 24, mesh->indices().begin() + 30);
    mesh->generateNormal();
    // This mesh goes straight into a MeshModel without passing through a file, so the box is
    // brought up to date here.
    mesh->updateBoundingBox();
    return mesh;
}

// A model whose display lists ran out of memory.
class OutOfMemoryModel : public MeshModel {
public:
    using MeshModel::MeshModel;
    // Stands in for the failure itself: removeUnrenderableModel can be tested without using up any
    // graphics memory.
    bool isUnrenderable() const override { return true; }
};

// A repair takes two calls. repair() runs the first, which works out the new meshes and leaves the
// models alone; updateMesh on the same manager then swaps them in.
class RepairTest : public SceneViewTest {
protected:
    int repair(const ModelPtrs& models, std::string& printed)
    {
        lumitest::StdoutCapture out;
        const int code = m_manager.repairMesh(models, nullptr, nullptr);
        printed = out.take();
        return code;
    }

    ModelManagerImpl m_manager;
};

} // namespace

// Follows one model through both steps, checking after each what has changed and what has not yet.
TEST_F(RepairTest, OpenBoxIsClosedInTwoSteps)
{
    auto box = std::make_shared<MeshModel>(openBox());
    m_scene->addModel(box);
    EXPECT_TRUE(m_manager.isMeshError(ModelPtr(box)));
    // The query leaves its verdict in the model: 1 stands for a faulty mesh and 2 for a sound one,
    // while 0 means not checked yet.
    EXPECT_EQ(box->meshErrorState(), 1);
    // Made-up edges, there only so that the update has something to clear.
    box->setErrorEdges({Vector3(0, 0, 0), Vector3(1, 0, 0)});

    std::string printed;
    // The null entry is passed over and does not turn the code into a failure.
    EXPECT_EQ(repair({box, nullptr}, printed), 0);
    EXPECT_EQ(printed.find("Repair Mesh\n"), 0u);
    EXPECT_NE(printed.find("End repair Mesh\n"), std::string::npos);
    // The first step leaves the model as it was.
    EXPECT_EQ(box->getModelMesh()->triangleCount(), 10u);

    EXPECT_TRUE(m_manager.updateMesh({box}));
    // The square hole needs at least two triangles, so 10 + 2 = 12 is the least a closed box can
    // have; the repair is free to use more.
    EXPECT_GE(box->getModelMesh()->triangleCount(), 12u);
    EXPECT_EQ(box->getModelMesh()->normals().size(), box->getModelMesh()->triangleCount());
    EXPECT_EQ(box->meshErrorState(), 2);
    EXPECT_FALSE(m_manager.isMeshError(ModelPtr(box)));
    EXPECT_TRUE(box->errorEdges().empty());
    // The entry is gone: a second update changes nothing.
    const size_t faces = box->getModelMesh()->triangleCount();
    EXPECT_TRUE(m_manager.updateMesh({box}));
    EXPECT_EQ(box->getModelMesh()->triangleCount(), faces);
}

TEST_F(RepairTest, SecondRepairKeepsAnOpenConeSound)
{
    // Open cones read from a binary STL as loaded: the rim is one hole of
    // that many edges, closed by long thin faces. Far from the origin the
    // rim points lie so close in single precision that many of those faces
    // come out folded by rounding, which a second repair must not take for
    // faults of the closed model.
    struct Cone {
        int rim;
        double radius, height; // a negative height puts the apex below the rim
        double x0;             // the axis
    };
    for (const Cone& c : {Cone{30000, 20.0, 30.0, 0.0}, Cone{60000, 20.0, -30.0, 500.0}}) {
        SCOPED_TRACE(testing::Message() << c.rim << " r " << c.radius << " h " << c.height << " x " << c.x0);
        // Vertex 0 is the apex and vertices 1 to rim go round the edge, counter-clockwise seen
        // from above. No base is added, which leaves the rim as the one hole.
        auto cone = std::make_shared<qvmesh::Mesh>("cone");
        cone->vertices().emplace_back(float(c.x0), 0.0f, float(c.height));
        for (int i = 0; i < c.rim; ++i) {
            const double a = 2.0 * 3.14159265358979 * i / c.rim;
            cone->vertices().emplace_back(float(c.x0 + c.radius * std::cos(a)), float(c.radius * std::sin(a)), 0.0f);
        }
        // Outward-facing either way up.
        const bool down = c.height < 0;
        for (int i = 0; i < c.rim; ++i) {
            // The modulo closes the ring: for a rim of 30000 the last face has p = 30000 and q =
            // 1. With the apex below the rim the order p, q would face inward, so the two are
            // swapped.
            const uint32_t p = uint32_t(1 + i), q = uint32_t(1 + (i + 1) % c.rim);
            cone->indices().insert(cone->indices().end(), {0u, down ? q : p, down ? p : q});
        }
        cone->generateNormal();
        lumitest::TempDir dir{"lumirepair"};
        const std::string path = dir.file("cone.stl");
        ASSERT_EQ(qvmesh::MeshLoader::saveMesh(path, {{cone, qvmesh::Matrix4::identity}}, true, nullptr, nullptr), 0);
        ModelPtrs models;
        bool error = false;
        {
            lumitest::StdoutCapture out;
            ASSERT_EQ(m_manager.loadModel(models, error, QString::fromStdString(path), nullptr, nullptr), 0);
        }
        ASSERT_EQ(models.size(), 1u);
        EXPECT_TRUE(error);
        auto model = std::dynamic_pointer_cast<MeshModel>(models.front());
        ASSERT_TRUE(model);
        // The first pass closes the cone. The other two are given a model that is already closed
        // and must leave its face count alone.
        for (int pass = 0; pass < 3; ++pass) {
            SCOPED_TRACE(pass);
            std::string printed;
            ASSERT_EQ(repair({model}, printed), 0);
            ASSERT_TRUE(m_manager.updateMesh({model}));
            // A hole of n edges is filled with n - 2 triangles when no vertex is added. With the n
            // side faces that makes 2n - 2, so 59998 for the rim of 30000 and 119998 for that of
            // 60000.
            EXPECT_EQ(model->getModelMesh()->triangleCount(), size_t(2 * c.rim - 2));
            model->setMeshErrorState(0); // checked afresh
            EXPECT_FALSE(m_manager.isMeshError(ModelPtr(model)));
        }
    }
}

TEST_F(RepairTest, UnrepairableModelFailsAndKeepsItsMesh)
{
    // A face naming a vertex the mesh does not hold: the repair refuses it.
    auto mesh = openBox();
    mesh->indices().insert(mesh->indices().end(), {0, 1, 99});
    // Added by hand to keep one normal to a face, because generateNormal would have to read vertex
    // 99, which does not exist.
    mesh->normals().push_back(Vector3(0, 0, 1));
    auto bad = std::make_shared<MeshModel>(mesh);
    // Marks the model as faulty directly, so the repair takes it up without a check having to walk
    // the bad face first.
    bad->setMeshErrorState(1);
    auto good = std::make_shared<MeshModel>(openBox());
    std::string printed;
    // One refused model is enough for code 1, but the loop over the others goes on to its end.
    EXPECT_EQ(repair({bad, good}, printed), 1);
    EXPECT_NE(printed.find("Repair Model Fail\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("End repair Mesh\n"), std::string::npos);
    // The other model was still repaired; the refused one had no output to
    // swap in and keeps its mesh.
    EXPECT_TRUE(m_manager.updateMesh({bad, good}));
    // The 10 faces of the open box and the added bad one: nothing was replaced.
    EXPECT_EQ(bad->getModelMesh()->triangleCount(), 11u);
    EXPECT_EQ(bad->meshErrorState(), 1);
    EXPECT_EQ(good->meshErrorState(), 2);
}

// The conversion is a static function on plain data, so it needs neither the scene nor a manager.
TEST(RepairRecord, ConversionCompactsAndRefusesMissingVertices)
{
    struct Case {
        const char* what;
        // Filled in the order vertices, face normals, indices. The first two are flat lists with
        // three numbers to a vertex or a face.
        qvrepair::_s_mesh_data data;
        // The expected return value. It is false as soon as a face had to be dropped, although the
        // sound faces are still converted.
        bool sound;
        std::vector<Vector3> vertices;
        std::vector<uint32_t> indices;
        size_t normals;
    };
    // In the renumbering case the face is 3, 1, 2: old vertex 3 is met first and becomes 0, then 1
    // and 2 follow. The result starts with (0, 1, 0), while vertices 0 and 4 vanish. A dropped
    // face takes its normal with it, and a vertex used by no remaining face goes too, so the last
    // case ends up with nothing.
    const std::vector<Case> cases{
        {"all referenced: copied as they are",
         {{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 1}, {0, 1, 2}},
         true,
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
         {0, 1, 2},
         1},
        {"last vertices unreferenced: dropped, shared ones stay shared",
         {{0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 5, 5, 5, 6, 6, 6}, {0, 0, 1, 0, 0, 1}, {0, 1, 2, 2, 1, 3}},
         true,
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
         {0, 1, 2, 2, 1, 3},
         2},
        {"first vertex unreferenced: renumbered in the order met",
         {{9, 9, 9, 0, 0, 0, 1, 0, 0, 0, 1, 0, 7, 7, 7}, {0, 0, 1}, {3, 1, 2}},
         true,
         {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}},
         {0, 1, 2},
         1},
        {"an index past the vertices: its face is dropped",
         {{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 1, 0, 0, -1}, {0, 1, 2, 2, 1, 7}},
         false,
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
         {0, 1, 2},
         1},
        {"a trailing partial face is dropped",
         {{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 1}, {0, 1, 2, 1}},
         false,
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
         {0, 1, 2},
         1},
        {"only bad faces: an empty mesh", {{0, 0, 0}, {0, 0, 1}, {0, 0, 4000000000u}}, false, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qvmesh::Mesh mesh;
        EXPECT_EQ(ModelManagerImpl::convertRepairMesh(mesh, c.data), c.sound);
        EXPECT_EQ(mesh.vertices(), c.vertices);
        EXPECT_EQ(mesh.indices(), c.indices);
        EXPECT_EQ(mesh.normals().size(), c.normals);
    }
}

TEST_F(RepairTest, Queries)
{
    // The queries read the scene singleton.
    Scene& scene = *Singleton<Scene>::instance();
    // The singleton is shared by the whole test program, so models left by others are cleared
    // first, and the test clears its own at the end.
    scene.clearModel();
    scene.setViewPort(0, 0, kWindowWidth, kWindowHeight);
    auto addCube = [&scene](const Vector3& at = {}) {
        auto cube = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(20.0f));
        cube->setTranslation(at, false);
        scene.addModel(cube);
        return cube;
    };
    auto cube = addCube();
    // A new cube is on extruder 2 without being told so. Asking for 0 matches any extruder, as the
    // list of both cubes further down shows as well.
    EXPECT_TRUE(m_manager.isExtruderUsed(2));
    EXPECT_FALSE(m_manager.isExtruderUsed(1));
    EXPECT_TRUE(m_manager.isExtruderUsed(0));
    EXPECT_EQ(m_manager.getMeshExtruder(nullptr), 0);

    scene.resetUpdateType();
    EXPECT_TRUE(m_manager.setMeshExtruder(cube, 1));
    EXPECT_EQ(m_manager.getMeshExtruder(cube), 1);
    EXPECT_TRUE(m_manager.isExtruderUsed(1));
    EXPECT_FALSE(m_manager.isExtruderUsed(2));
    auto other = addCube({40, 0, 0});
    EXPECT_EQ(m_manager.getExtruderTypeMesh(1, false), ModelPtrs{cube});
    EXPECT_EQ(m_manager.getExtruderTypeMesh(0, false).size(), 2u);

    support::SupportStructure s;
    s.data.points = {{0, 0, 10}, {0, 0, 0}};
    // One tip, two bottom tips, a post and a ball for each support. With two supports that gives 2
    // tips, 4 bottom tips and 4 others, the ball counting among the others.
    for (auto kind : {support::SupportMeshType::TipFrustum, support::SupportMeshType::BottomTipFrustum,
                      support::SupportMeshType::BottomTipFrustum, support::SupportMeshType::PostCylinder,
                      support::SupportMeshType::TipBall})
        s.meshes.push_back(support::MeshTypeInfo{kind, qvmesh::Simple3DObject::makeCube(1.0f), {}});
    for (int i = 0; i < 2; ++i) {
        auto sup = std::make_shared<Support>(s, support::SupportParam());
        sup->setParentModel(cube);
        cube->addSupport(sup);
    }
    // Starting from -1 shows that the call writes all three counts.
    int tips = -1, bottomTips = -1, others = -1;
    m_manager.getSupportPartCount(tips, bottomTips, others, cube);
    EXPECT_EQ(tips, 2);
    EXPECT_EQ(bottomTips, 4);
    EXPECT_EQ(others, 4);
    m_manager.getSupportPartCount(tips, bottomTips, others, nullptr);
    EXPECT_EQ(tips + bottomTips + others, 0);
    EXPECT_EQ(m_manager.getSupportCount(cube), 2u);
    EXPECT_EQ(m_manager.getSupportCount(nullptr), 0u);

    auto hole = std::make_shared<HoleStructure>(Vector3(0, 0, 20), Vector3(0, 0, 1), HoleParam());
    hole->setParentModel(other);
    other->addHole(hole);
    EXPECT_EQ(m_manager.getHoleModels(), ModelPtrs{other});
    EXPECT_EQ(m_manager.getHoleCount(other), 1u);
    EXPECT_EQ(m_manager.getHoleCount(nullptr), 0u);

    auto slc = std::make_shared<SlcModel>();
    EXPECT_EQ(m_manager.getModelType(slc), 1);
    EXPECT_EQ(m_manager.getModelType(cube), 0);
    // The slice model was never added to the scene, so the scene query finds none, while
    // getModelType above judges the object it is handed.
    EXPECT_TRUE(m_manager.getSlcModel(false).empty());

    QString name;
    bool picked = true;
    // The name is filled in although the call returns false, and picked must be overwritten with
    // false.
    EXPECT_FALSE(m_manager.getModelInfo(cube, name, picked));
    EXPECT_FALSE(picked);
    EXPECT_EQ(name.toStdString(), cube->name());

    auto broken = std::make_shared<OutOfMemoryModel>(qvmesh::Simple3DObject::makeCube(5.0f));
    scene.addModel(broken);
    m_manager.removeUnrenderableModel();
    // Only the unrenderable model is gone; the others keep their order.
    EXPECT_EQ(scene.getModel(false), (ModelPtrs{cube, other}));
    EXPECT_EQ(m_manager.removeMesh(other), 0);
    EXPECT_EQ(m_manager.removeMesh(nullptr), 0);
    EXPECT_EQ(scene.getModel(false), ModelPtrs{cube});
    scene.clearModel();
}
