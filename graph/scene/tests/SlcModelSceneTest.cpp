// An SLC ring in the scene: read-back pixels from the top, rectangle picks,
// and its loading through the model manager from a file the mesh library
// wrote.
#include "SceneFixture.h"

#include "graph/ModelManagerImpl.h"
#include "graph/SlcModel.h"

#include "qvmesh/MeshLoader.h"

#include "testsupport/StdoutCapture.h"
#include "testsupport/TempDir.h"

using namespace graph;
using namespace graph::test;
using qvmesh::Vector2;
using qvmesh::Vector3;

namespace {

// For half 10 the corners run counter-clockwise from (-10, -10); the reversal starts the clockwise
// square at (-10, 10) instead.
qvmesh::SlcContour square(float half, bool counterClockwise)
{
    qvmesh::SlcContour c{{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    if (!counterClockwise)
        std::reverse(c.begin(), c.end());
    // Repeating the first corner closes the contour, so a square has five points in either
    // direction.
    c.push_back(c.front());
    return c;
}

// Two layers of an outer 20 mm square (counter-clockwise) around an inner
// 10 mm one (clockwise).
std::shared_ptr<qvmesh::slc_data_t> ring()
{
    auto data = std::make_shared<qvmesh::slc_data_t>();
    data->layerThickness = 1.0f;
    data->fileName = "ring.slc";
    // Material lies between 5 and 10 from the centre along each axis, which is why the tests probe
    // at 7.5 for the ring and at 0 for the hole.
    const qvmesh::SlcLayer layer{square(10, true), square(5, false)};
    // Two layers of thickness 1 stack to a height of 2, the z of the probes on the ring and in the
    // hole.
    data->layers = {layer, layer};
    return data;
}

class SlcSceneTest : public SceneViewTest {
protected:
    // The caller gets the same pointer the scene holds, so a pick result can be compared with it
    // directly.
    std::shared_ptr<SlcModel> addRing()
    {
        auto model = std::make_shared<SlcModel>();
        model->setData(std::make_shared<RenderSlcData>(ring()));
        m_scene->addModel(model);
        return model;
    }

    // Drops the depth of the projected point. The tests call it only after setView and render, so
    // that the position belongs to the view being checked.
    Vector2 window(const Vector3& p) const
    {
        const Vector3 w = m_scene->sceneToViewport(p);
        return Vector2(w.x, w.y);
    }
};

} // namespace

TEST_F(SlcSceneTest, TopViewShowsTheRingButNotTheHole)
{
    addRing();
    m_scene->setView(1);
    m_scene->needRerender(UpdateType(1));
    m_scene->render();
    const Pixels pixels = readBackBuffer();
    // These points sit in the middle of the right, left and upper sides of the ring, 2.5 away from
    // both contours, so rounding to a whole pixel cannot move them across an edge.
    for (const Vector3& p : {Vector3(7.5f, 0, 2), Vector3(-7.5f, 0, 2), Vector3(0, 7.5f, 2)}) {
        const Vector2 w = window(p);
        EXPECT_TRUE(isRed(pixels.at(int(w.x), int(w.y)))) << p.x << ", " << p.y;
    }
    const Vector2 hole = window(Vector3(0, 0, 2));
    EXPECT_FALSE(isRed(pixels.at(int(hole.x), int(hole.y))));
    // 15 is beyond the outer half width of 10, so the background is checked as well as the hole.
    const Vector2 outside = window(Vector3(15, 0, 0));
    EXPECT_FALSE(isRed(pixels.at(int(outside.x), int(outside.y))));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SlcSceneTest, RectanglesSelectTheRingNotTheHole)
{
    auto model = addRing();
    m_scene->setView(1);
    m_scene->render();
    std::vector<PickInfo> picked;
    const Vector2 onRing = window(Vector3(7.5f, 0, 2));
    EXPECT_TRUE(m_scene->rectanglePick(picked, onRing - Vector2(2, 2), onRing + Vector2(2, 2)));
    // The ring has two layers under the rectangle, yet the model must be listed once.
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].model, model);

    // Without clearing, the entry from the first pick would make the emptiness check below fail.
    picked.clear();
    const Vector2 hole = window(Vector3(0, 0, 2));
    EXPECT_FALSE(m_scene->rectanglePick(picked, hole - Vector2(3, 3), hole + Vector2(3, 3)));
    EXPECT_TRUE(picked.empty());

    // The window point over the ring picks it along the view ray.
    PickInfo info;
    EXPECT_TRUE(m_scene->pointPickModel(info, onRing));
    EXPECT_EQ(info.model, model);
    EXPECT_FALSE(m_scene->pointPickModel(info, hole));
}

TEST_F(SlcSceneTest, ModelManagerLoadsSlcFiles)
{
    lumitest::TempDir dir("lumislc");
    const std::string path = dir.file("ring.slc");
    ASSERT_EQ(qvmesh::MeshLoader::saveSlcModel(ring(), path, qvmesh::Matrix4::identity, nullptr, nullptr), 0);
    // The names expected below depend on which names were taken before, so the checker of the
    // shared Scene instance is emptied first.
    Singleton<Scene>::instance()->clearFileNameChecker();
    m_scene->setViewPort(0, 0, kWindowWidth, kWindowHeight);

    ModelManagerImpl manager;
    ModelPtrs models;
    // Starting from true shows that a successful load resets the flag.
    bool error = true;
    // Loading one path twice into the same list must append, and the second model must get the
    // suffix (1).
    for (int load = 0; load < 2; ++load) {
        ASSERT_EQ(manager.loadModel(models, error, QString::fromStdString(path), nullptr, nullptr), 0);
        EXPECT_FALSE(error);
    }
    ASSERT_EQ(models.size(), 2u);
    auto slc = std::dynamic_pointer_cast<SlcModel>(models[0]);
    // A fatal check, because slc is dereferenced from here on.
    ASSERT_TRUE(slc);
    EXPECT_EQ(slc->pureName(), "ring.slc");
    EXPECT_EQ(models[0]->sequence(), 0);
    EXPECT_EQ(models[1]->name(), "ring.slc(1)");
    EXPECT_EQ(manager.getLastModelFile().toStdString(), path);
    ASSERT_EQ(slc->data()->data()->layers.size(), 2u);
    EXPECT_TRUE(slc->isPointInPolygons(Vector2(7.5f, 0), 1));
    // The centre is inside the outer square too, so a false result shows that the inner contour is
    // taken as a hole.
    EXPECT_FALSE(slc->isPointInPolygons(Vector2(0, 0), 1));

    // The loaded ring seen from the top: the ring red, the hole not.
    m_scene->addModel(models[0]);
    m_scene->setView(1);
    m_scene->render();
    const Pixels pixels = readBackBuffer();
    const Vector2 onRing = window(Vector3(7.5f, 0, 2));
    const Vector2 hole = window(Vector3(0, 0, 2));
    EXPECT_TRUE(isRed(pixels.at(int(onRing.x), int(onRing.y))));
    EXPECT_FALSE(isRed(pixels.at(int(hole.x), int(hole.y))));
    m_scene->removeModel(models[0]);

    // The capture has to exist before the failing load, or its output would be missed.
    lumitest::StdoutCapture out;
    EXPECT_EQ(manager.loadModel(models, error, QString::fromStdString(dir.file("missing.slc")), nullptr,
                                nullptr),
              1);
    // Only the reader has said why; the manager adds nothing of its own.
    const std::string printed = out.take();
    EXPECT_EQ(printed.find("Fail To Load"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Error"), std::string::npos) << printed;
    // A failed load leaves both the list and the remembered last file as the successful loads left
    // them.
    EXPECT_EQ(models.size(), 2u);
    EXPECT_EQ(manager.getLastModelFile().toStdString(), path);
}
