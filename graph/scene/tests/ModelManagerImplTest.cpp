// The model manager's loads on real files written here: codes, texts,
// numbering, mesh states, lay-flat planes, 3MF files and reliefs, and a load
// on the task thread's shared context drawn on the view's.
#include "SceneFixture.h"

#include "graph/ModelManagerImpl.h"
#include "graph/_3mfParser.h"

#include "qvmesh/LoadProblem.h"
#include "qvmesh/MeshLoader.h"
#include "qvmesh/relief/Image2Stl.h"
#include "qvmesh/relief/ReliefImage.h"

#include "testsupport/RepeatZip.h"
#include "testsupport/StdoutCapture.h"
#include "testsupport/TempDir.h"

#include <QImage>

#include <cmath>
#include <limits>

using namespace graph;
using namespace graph::test;
using qvmesh::Matrix4;
using qvmesh::Vector3;

namespace {

// Gives null for a model that is not a MeshModel, so a test that is not certain of the type
// asserts on the result before using it.
std::shared_ptr<MeshModel> asMesh(const ModelPtr& model)
{
    return std::dynamic_pointer_cast<MeshModel>(model);
}

// The cube without its top face.
std::shared_ptr<qvmesh::Mesh> openBox()
{
    // makeCube gives 12 triangles, two to a side, so indices 24 to 29 are triangles 8 and 9.
    // Erasing them leaves 10 faces around a square rim of four open edges; the vertex list is not
    // touched.
    auto mesh = qvmesh::Simple3DObject::makeCube(20.0f);
    mesh->indices().erase(mesh->indices().begin() + 24, mesh->indices().begin() + 30);
    // Runs after the erase because the normals are kept one to a face: their number has to match
    // the 10 faces left.
    mesh->generateNormal();
    return mesh;
}

// A 3MF package of a closed tetrahedron of 10 mm edges (object 1), the given
// further objects and the build.
void write3mf(const std::string& path, const std::string& objects, const std::string& build)
{
    const std::string types =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="model" ContentType="application/vnd.ms-package.3dmanufacturing-3dmodel+xml"/></Types>)";
    // A reader finds the model through this relationship, so its Target and the name of the zip
    // entry 3D/3dmodel.model below have to stay the same.
    const std::string rels =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Target="/3D/3dmodel.model" Id="rel0" Type="http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel"/></Relationships>)";
    // The further objects go in after object 1 and before the resources close, so a component
    // among them can refer to the tetrahedron by its id.
    const std::string model =
        R"(<?xml version="1.0" encoding="UTF-8"?><model unit="millimeter" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02"><resources><object id="1" type="model"><mesh><vertices><vertex x="0" y="0" z="0"/><vertex x="10" y="0" z="0"/><vertex x="0" y="10" z="0"/><vertex x="0" y="0" z="10"/></vertices><triangles><triangle v1="0" v2="2" v3="1"/><triangle v1="0" v2="1" v3="3"/><triangle v1="0" v2="3" v3="2"/><triangle v1="1" v2="2" v3="3"/></triangles></mesh></object>)"
        + objects + "</resources><build>" + build + "</build></model>";
    // A fatal assertion needs a function returning void and leaves only this helper: on failure
    // the calling test is marked failed but carries on.
    ASSERT_TRUE(lumitest::writeRepeatZip(
        path, {{"[Content_Types].xml", {{types, 1}}}, {"_rels/.rels", {{rels, 1}}}, {"3D/3dmodel.model", {{model, 1}}}}));
}

// Each test has its own folder and manager, but the numbers given to equal file names live in the
// scene singleton and outlast a test. SetUp clears them, or the expected sequences would depend on
// which tests ran before.
class ModelManagerTest : public SceneViewTest {
protected:
    void SetUp() override
    {
        SceneViewTest::SetUp();
        // The numbering lives in the scene singleton; making it sets the
        // viewport of its own, so the test scene's is set again.
        Singleton<Scene>::instance()->clearFileNameChecker();
        m_scene->setViewPort(0, 0, kWindowWidth, kWindowHeight);
    }

    // Saves one mesh under the matrix and returns the full path for load(). The check is an EXPECT
    // because a fatal assertion cannot stand in a function that returns a value.
    std::string writeMesh(const std::string& name, const std::shared_ptr<qvmesh::Mesh>& mesh,
                          const Matrix4& m = Matrix4::identity)
    {
        const std::string path = m_dir.file(name);
        EXPECT_EQ(qvmesh::MeshLoader::saveMesh(path, {{mesh, m}}, true, nullptr, nullptr), 0);
        return path;
    }

    // Runs one load with standard output captured, so that the printed lines can be compared. The
    // models and the error flag are the caller's own variables, which lets a test see what a
    // failed load leaves in them.
    int load(const std::string& path, ModelPtrs& models, bool& error, std::string* printed = nullptr)
    {
        lumitest::StdoutCapture out;
        const int code = m_manager.loadModel(models, error, QString::fromStdString(path), nullptr, nullptr);
        const std::string text = out.take();
        if (printed)
            *printed = text;
        return code;
    }

    lumitest::TempDir m_dir{"lumimodels"};
    ModelManagerImpl m_manager;
};

} // namespace

// Runs in two parts: the table loads each file once, and the closing part loads cube.stl again.
// That second load is numbered 1 only because the table has already taken number 0 for the name.
TEST_F(ModelManagerTest, LoadsGiveTheirCodesTextsAndStates)
{
    const std::string cube = writeMesh("cube.stl", qvmesh::Simple3DObject::makeCube(20.0f));
    writeMesh("PART.STL", qvmesh::Simple3DObject::makeCube(5.0f));
    writeMesh("open.stl", openBox());
    struct Case {
        std::string file;
        int code;
        std::string text; // printed, when not empty
        bool meshError;
        int status;
    };
    // Neither x.Xyz nor noext is ever written, yet both expect 4 and not the 1 of a missing file:
    // the extension is judged before the file is opened. PART.STL shows that upper case is
    // accepted, and the printed text keeps the case as given.
    const std::vector<Case> cases{
        {"cube.stl", 0, "End check error\n", false, 2},
        {"PART.STL", 0, "", false, 2},
        {"open.stl", 0, "", true, 1},
        {"missing.stl", 1, "Fail To Load Model From File(" + m_dir.file("missing.stl") + ")!\n", false, 0},
        {"x.Xyz", 4, "Unsupport File Type(Xyz)!\n", false, 0},
        {"noext", 4, "Unsupport File Type()!\n", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ModelPtrs models;
        // Starts as the opposite of the expected value, so the check below passes only if the load
        // really writes the flag. This holds for failures too: they must set it to false.
        bool error = !c.meshError;
        std::string printed;
        EXPECT_EQ(load(m_dir.file(c.file), models, error, &printed), c.code);
        if (!c.text.empty()) {
            EXPECT_NE(printed.find(c.text), std::string::npos) << printed;
        }
        EXPECT_EQ(error, c.meshError);
        if (c.code != 0) {
            EXPECT_TRUE(models.empty());
            continue;
        }
        ASSERT_EQ(models.size(), 1u);
        auto mesh = asMesh(models[0]);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->meshErrorState(), c.status);
        EXPECT_EQ(mesh->pureName(), c.file);
        // Numbers are counted per file name, so three different files in a row each get 0.
        EXPECT_EQ(mesh->sequence(), 0);
        EXPECT_EQ(m_manager.getLastModelFile().toStdString(), m_dir.file(c.file));
    }

    // A second load of the same name is numbered 1; a failure keeps the
    // caller's vector and the last file as they were.
    ModelPtrs models;
    bool error = false;
    ASSERT_EQ(load(cube, models, error), 0);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->sequence(), 1);
    EXPECT_EQ(load(m_dir.file("missing.stl"), models, error), 1);
    EXPECT_EQ(load(m_dir.file("x.Xyz"), models, error), 4);
    EXPECT_EQ(models.size(), 1u);
    EXPECT_EQ(m_manager.getLastModelFile().toStdString(), cube);
}

// A cube on its face already lies flat (no stored plane); one standing on an
// edge gets the plane of a face to lie on.
TEST_F(ModelManagerTest, LayFlatPlaneOnlyWhenTheModelDoesNotLieOnIt)
{
    const float s = std::sqrt(0.5f);
    // A turn of 45 degrees about the x axis, its cosine and sine both being s, about 0.7071. An
    // STL file has no place for a matrix, so the loader sees only the turned coordinates.
    const Matrix4 onEdge(1, 0, 0, 0, 0, s, -s, 0, 0, s, s, 0, 0, 0, 0, 1);
    for (bool standing : {false, true}) {
        SCOPED_TRACE(standing);
        const std::string path =
            writeMesh(standing ? "edge.stl" : "face.stl", qvmesh::Simple3DObject::makeCube(20.0f),
                      standing ? onEdge : Matrix4::identity);
        ModelPtrs models;
        bool error = true;
        ASSERT_EQ(load(path, models, error), 0);
        EXPECT_FALSE(error);
        const qvmesh::Plane& plane = asMesh(models[0])->getModelMesh()->maxPlane();
        if (standing) {
            // The plane must not face straight down, where z would be -1. A zero normal would pass
            // this check as well, since |0 + 1| = 1, so the length is checked next to prove that a
            // plane was stored.
            EXPECT_GT(std::fabs(plane.normal.z + 1.0f), 1e-5f);
            EXPECT_NEAR(plane.normal.length(), 1.0f, 1e-3f);
        } else {
            EXPECT_EQ(plane.normal, Vector3());
        }
    }
}

TEST_F(ModelManagerTest, ThreeMfModelsShareTheFileName)
{
    const std::string path = m_dir.file("pair.3mf");
    const std::shared_ptr<qvmesh::Mesh> cube = qvmesh::Simple3DObject::makeCube(10.0f);
    auto translated = Matrix4::identity;
    // Row 0, column 3 holds the x translation: the second and third items stand 30 to the side.
    translated[0][3] = 30.0f;
    // The same mesh pointer is given twice on purpose. After the load the first two models are
    // expected to share one mesh again, compared by pointer and not by content.
    ASSERT_EQ(_3mfParser().saveModels({{cube, Matrix4::identity}, {cube, translated}, {openBox(), translated}},
                                      QString::fromStdString(path)),
              0);
    ModelPtrs models;
    bool error = false;
    ASSERT_EQ(load(path, models, error), 0);
    ASSERT_EQ(models.size(), 3u);
    EXPECT_TRUE(error); // the open box
    // All three models carry the file's name and differ only in their number, counted up in the
    // order of the saved items.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(models[size_t(i)]->pureName(), "pair.3mf");
        EXPECT_EQ(models[size_t(i)]->sequence(), i);
    }
    EXPECT_EQ(asMesh(models[0])->getModelMesh(), asMesh(models[1])->getModelMesh());
    EXPECT_EQ(asMesh(models[2])->meshErrorState(), 1);

    // A file the reader refuses.
    const std::string damaged = m_dir.write("bad.3mf", "not a 3mf file");
    std::string printed;
    EXPECT_EQ(load(damaged, models, error, &printed), 1);
    EXPECT_NE(printed.find("could not parse file: "), std::string::npos);
    EXPECT_NE(printed.find("Fail To Load Models From File(" + damaged + ")!\n"), std::string::npos);
    // The refused load adds nothing and removes nothing: the three models of the load before are
    // still in the vector.
    EXPECT_EQ(models.size(), 3u);
}

// A placement a float cannot hold refuses the whole file, whichever reader
// made the model; the file takes no number. The mesh readers refuse such
// coordinates themselves, and place nothing.
TEST_F(ModelManagerTest, ModelsPlacedPastAFloatAreRefused)
{
    // A 3MF transform is twelve numbers, three for each row, the last three being the translation.
    // In "1 0 0 0 1 0 0 0 1 1e39 0 0" the tenth number therefore moves the object along x.
    const auto item = [](const std::string& transform) {
        return "<item objectid=\"1\" transform=\"" + transform + "\"/>";
    };
    write3mf(m_dir.file("moved.3mf"), "", item("1 0 0 0 1 0 0 0 1 1e39 0 0"));
    // The build places the sound object 1 first and the overscaled object 2 after it. The load
    // must still return no models at all, so one bad item is enough to refuse its sound neighbour.
    write3mf(m_dir.file("scaled.3mf"),
             R"(<object id="2" type="model"><components><component objectid="1" transform="3.5e38 0 0 0 1 0 0 0 1 0 0 0"/></components></object>)",
             item("1 0 0 0 1 0 0 0 1 0 0 0") + R"(<item objectid="2"/>)");
    // The largest float is about 3.4e38. A scale of 3e38 fits by itself, but the corner at x = 10
    // would land at 3e39; with 3e37 it lands at 3e38 and still fits.
    write3mf(m_dir.file("overflow.3mf"), "", item("3e38 0 0 0 1 0 0 0 1 0 0 0"));
    write3mf(m_dir.file("edge.3mf"), "", item("3e37 0 0 0 1 0 0 0 1 0 0 0"));
    m_dir.write("far.obj", "v 0 0 0\nv 1e39 0 0\nv 0 10 0\nf 1 2 3\n");
    const float inf = std::numeric_limits<float>::infinity();
    auto far = std::make_shared<qvmesh::Mesh>(*qvmesh::Simple3DObject::makeCube(10.0f));
    // The writer does not object to the infinite coordinate, as writeMesh expects code 0, so it is
    // the reader that has to refuse the file.
    far->vertices()[1].y = inf;
    writeMesh("far.stl", far);
    auto tall = std::make_shared<qvmesh::slc_data_t>();
    tall->layerThickness = inf;
    // Each layer is one closed square whose first point is repeated at the end. The outlines are
    // finite; only the layer thickness is not, so the heights are what cannot be placed.
    tall->layers.assign(2, qvmesh::SlcLayer{{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}});
    ASSERT_EQ(qvmesh::MeshLoader::saveSlcModel(tall, m_dir.file("tall.slc"), Matrix4::identity, nullptr, nullptr), 0);

    struct Case {
        std::string file;
        int code;
        qvmesh::LoadProblem::Kind problem;
    };
    const std::vector<Case> cases{
        {"moved.3mf", 1, qvmesh::LoadProblem::NotFinite},    // a translation of 1e39
        {"scaled.3mf", 1, qvmesh::LoadProblem::NotFinite},   // a component's scale of 3.5e38
        {"overflow.3mf", 1, qvmesh::LoadProblem::NotFinite}, // 3e38 times 10
        {"tall.slc", 1, qvmesh::LoadProblem::NotFinite},     // layers of infinite thickness
        {"far.obj", 1, qvmesh::LoadProblem::Damaged},        // refused by the reader
        {"far.stl", 1, qvmesh::LoadProblem::Damaged},
        {"edge.3mf", 0, qvmesh::LoadProblem::None},          // 3e37 times 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = m_dir.file(c.file);
        // Discards a problem noted by an earlier load, so that the kind read after this load
        // belongs to this case, above all where None is expected.
        qvmesh::takeLoadProblem();
        ModelPtrs models;
        bool error = false;
        std::string printed;
        ASSERT_EQ(load(path, models, error, &printed), c.code) << printed;
        EXPECT_EQ(qvmesh::takeLoadProblem().kind, c.problem);
        if (c.problem == qvmesh::LoadProblem::NotFinite) {
            EXPECT_NE(printed.find("Fail To Place Model From File(" + path + "): a coordinate is not finite!\n"),
                      std::string::npos)
                << printed;
        }
        if (c.code != 0) {
            EXPECT_TRUE(models.empty());
            continue;
        }
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0]->initMatrix()[0][0], 3e37f);
        // The corner at x = 10 times the scale of 3e37, which shows that the box is taken from the
        // placed model and not from the bare mesh.
        EXPECT_EQ(models[0]->aabb().max.x, 3e38f);
    }

    // The refused file took no number: its sound successor is the first.
    write3mf(m_dir.file("moved.3mf"), "", item("1 0 0 0 1 0 0 0 1 10 0 0"));
    ModelPtrs models;
    bool error = false;
    ASSERT_EQ(load(m_dir.file("moved.3mf"), models, error), 0);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->sequence(), 0);
    // The tenth number of the file's transform arrives in row 0, column 3: the file lists the
    // matrix with its translation in the last row, the program keeps it in the last column.
    EXPECT_EQ(models[0]->initMatrix()[0][3], 10.0f);
}

// Each type goes to its generator with the arguments of its kind (type 3 with
// the diameters swapped and the picture turned; unknown and negative types a
// stamp).
TEST_F(ModelManagerTest, ReliefPerType)
{
    QImage picture(12, 8, QImage::Format_RGB32);
    // Red grows with the column up to 220 and green with the row up to 210, so no value wraps and
    // no two pixels are alike. A turned or mirrored picture would therefore give a different
    // relief.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 20, y * 30, 128));
    // The odd-looking values are mostly different from each other so that a mixed-up argument
    // shows. The column generators take radii: value10 = 20 and value11 = 40 reach them as 10 and
    // 20, and type 3 gets them as 20 and 10.
    AnaglyphParam p;
    p.value1 = 24;
    p.value2 = 16;
    p.value3 = 30;
    p.value4 = 2;
    p.value5 = 1.5f;
    p.value6 = 1;
    p.value7 = 1.2f;
    p.value8 = 1.4f;
    p.value9 = 2;
    p.value10 = 20;
    p.value11 = 40;
    p.invert = true;

    for (int type : {0, 1, 2, 3, 7, -1}) {
        SCOPED_TRACE(type);
        std::vector<float> xyz;
        std::vector<uint32_t> idx;
        // Builds the expected relief by calling the generator directly. The manager's result is
        // then compared with it index by index and vertex by vertex, so this switch has to follow
        // any change in how the manager hands on its parameters.
        switch (type) {
        case 0: ReliefImage::makeReliefImage(xyz, idx, picture, 24, 16, 2, 1, 2, true); break;
        case 1: ReliefImage::makeReliefImagecolumn(xyz, idx, picture, 10, 20, 30, 2, 1, 0, 2, true, true); break;
        case 2: ReliefImage::makeReliefImagecolumn(xyz, idx, picture, 10, 20, 30, 2, 1, 1.4f, 2, true, true); break;
        case 3: ReliefImage::makeReliefImagecolumn(xyz, idx, picture, 20, 10, 30, 2, 1, 1.2f, 2, true, false); break;
        default: Image2Stl::makeSeal(xyz, idx, picture, 24, 16, 30, 1.5f, 2, true); break;
        }
        // Without this an empty relief on both sides would count as a match.
        ASSERT_FALSE(idx.empty());

        p.type = type;
        ModelPtr model;
        bool error = true;
        // No picture is written at this path. The pixels come from the QImage, and the path serves
        // for the name and as the last model file.
        const QString path = QString::fromStdString(m_dir.file("picture.png"));
        ASSERT_EQ(m_manager.loadAnaglyphImage(model, error, picture, path, p, nullptr, nullptr), 0);
        EXPECT_FALSE(error);
        auto relief = asMesh(model);
        ASSERT_TRUE(relief);
        EXPECT_EQ(relief->meshErrorState(), 2);
        // All six passes use the same name and still get 0, unlike files loaded by loadModel,
        // where a repeated name counts up.
        EXPECT_EQ(relief->sequence(), 0);
        EXPECT_EQ(m_manager.getLastModelFile(), path);
        const qvmesh::Mesh& mesh = *relief->getModelMesh();
        EXPECT_EQ(mesh.indices(), idx);
        ASSERT_EQ(mesh.vertices().size() * 3, xyz.size());
        for (size_t i = 0; i < mesh.vertices().size(); ++i)
            ASSERT_EQ(mesh.vertices()[i], Vector3(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]));
        ASSERT_EQ(mesh.normals().size(), idx.size() / 3);
        // A triangle without area has no direction and keeps a zero normal; the others must have
        // unit length.
        for (const Vector3& n : mesh.normals())
            EXPECT_TRUE(n == Vector3() || std::fabs(n.length() - 1.0f) < 1e-4f);
        EXPECT_EQ(mesh.maxPlane().normal, Vector3());
    }

    // Nothing to make of a null picture.
    ModelPtr kept;
    bool error = true;
    lumitest::StdoutCapture out;
    // p.type is still -1 from the last pass of the loop, so the null picture takes the way of a
    // stamp.
    EXPECT_EQ(m_manager.loadAnaglyphImage(kept, error, QImage(), "none.png", p, nullptr, nullptr), 1);
    EXPECT_EQ(out.take(), "Fail To Make Relief From Image!\n");
    EXPECT_FALSE(kept);
    EXPECT_FALSE(error);
}

// Loaded on the task thread with its shared context, drawn on the view's:
// the lists are complete when the load returns.
TEST_F(ModelManagerTest, LoadOnTheWorkerIsDrawnOnTheView)
{
    lumitest::SharedContextWorker worker;
    ASSERT_TRUE(worker.isValid());
    const std::string path = writeMesh("worker.stl", qvmesh::Simple3DObject::makeCube(20.0f));
    ModelPtrs models;
    int code = -1;
    // The lambda writes code and models by reference and both are read right after, so the test
    // relies on run() returning only when the lambda has ended.
    worker.run([&] {
        bool error = false;
        code = m_manager.loadModel(models, error, QString::fromStdString(path), nullptr, nullptr);
    });
    ASSERT_EQ(code, 0);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_FALSE(asMesh(models[0])->getModelMesh()->displayLists().empty());

    // The drawing and the read-back below are OpenGL calls of this thread and need the view's
    // context to be current.
    makeWidgetCurrent();
    m_scene->addModel(models[0]);
    m_scene->setView(1);
    m_scene->needRerender(UpdateType(1));
    m_scene->render();
    const PixelBox expected = projectedCube();
    // Searches 12 pixels beyond the expected box, so a cube drawn too large or shifted is measured
    // as such and not cut to the right size. The edges may then differ by 2 pixels.
    const PixelBox red = redBox(readBackBuffer(), grown(expected, 12));
    ASSERT_FALSE(red.empty()) << "no red pixel";
    EXPECT_NEAR(red.x0, expected.x0, 2);
    EXPECT_NEAR(red.x1, expected.x1, 2);
    EXPECT_NEAR(red.y0, expected.y0, 2);
    EXPECT_NEAR(red.y1, expected.y1, 2);
    m_scene->removeModel(models[0]);
}
