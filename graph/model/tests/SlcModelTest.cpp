// SLC contour models: the containment index, the display lists, names,
// containment and ray picks, on contour data built here. The render data
// compiles lists, so these run on the shared virtual X server.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include "graph/SlcModel.h"
#include "testsupport/QGLTestFixture.h"
#include "testsupport/StdoutCapture.h"

#include <cmath>

using namespace graph;
using qvmesh::SlcContour;
using qvmesh::SlcLayer;
using qvmesh::Vector2;
using qvmesh::Vector3;

namespace {

// A closed square (last point repeats the first) centred on (cx, cy).
SlcContour square(float half, bool counterClockwise, float cx = 0, float cy = 0)
{
    SlcContour c{{cx - half, cy - half}, {cx + half, cy - half}, {cx + half, cy + half},
                 {cx - half, cy + half}};
    if (!counterClockwise)
        std::reverse(c.begin(), c.end());
    c.push_back(c.front());
    return c;
}

std::shared_ptr<qvmesh::slc_data_t> slcData(std::vector<SlcLayer> layers, float thickness = 1.0f)
{
    auto data = std::make_shared<qvmesh::slc_data_t>();
    data->minZ = 0.0f;
    data->layerThickness = thickness;
    data->fileName = "ring.slc";
    data->layers = std::move(layers);
    return data;
}

std::shared_ptr<SlcModel> slcModel(const std::shared_ptr<qvmesh::slc_data_t>& data)
{
    auto model = std::make_shared<SlcModel>();
    model->setData(std::make_shared<RenderSlcData>(data));
    return model;
}

// The ring: an outer 20 mm square counter-clockwise around an inner 10 mm
// one clockwise, in two layers.
std::shared_ptr<qvmesh::slc_data_t> ring()
{
    const SlcLayer layer{square(10, true), square(5, false)};
    return slcData({layer, layer});
}

using SlcModelTest = lumitest::GLTest;

} // namespace

TEST_F(SlcModelTest, NestedSquaresMakeOneGroupAndAHole)
{
    auto model = slcModel(ring());
    LayerPolygon sorted;
    model->data()->makeSortedLayerPolygon(sorted, 0);
    ASSERT_EQ(sorted.polygons.size(), 2u);
    EXPECT_EQ(sorted.polygons[0].index, 1); // inner first
    EXPECT_EQ(sorted.polygons[1].index, 0);
    EXPECT_TRUE(model->data()->isParent(sorted, 0, 1, 0));
    EXPECT_FALSE(model->data()->isParent(sorted, 0, 0, 1));

    const LayerIndex& index = model->data()->layerIndex()[0];
    ASSERT_EQ(index.groups.size(), 1u);
    ASSERT_EQ(index.groups[0].polygons.size(), 2u);
    EXPECT_EQ(index.groups[0].polygons[0].index, 0);
    EXPECT_EQ(index.groups[0].polygons[1].index, 1);
    EXPECT_FLOAT_EQ(index.box.minX, -10.0f);
    EXPECT_FLOAT_EQ(index.box.maxY, 10.0f);

    EXPECT_TRUE(model->isPointInPolygons(Vector2(7.5f, 0), 0)); // between the squares
    EXPECT_FALSE(model->isPointInPolygons(Vector2(0, 0), 0));   // in the hole
    EXPECT_FALSE(model->isPointInPolygons(Vector2(12, 0), 0));  // outside
    EXPECT_FALSE(model->isPointInPolygons(Vector2(7.5f, 0), 2)); // no such layer
    EXPECT_FLOAT_EQ(model->layerZValue(1), 1.0f);
}

TEST_F(SlcModelTest, DisjointContoursMakeTwoGroups)
{
    auto model = slcModel(slcData({{square(2, true, -10), square(3, true, 10)}}));
    const LayerIndex& index = model->data()->layerIndex()[0];
    ASSERT_EQ(index.groups.size(), 2u);
    EXPECT_EQ(index.groups[0].polygons.size(), 1u);
    EXPECT_EQ(index.groups[0].polygons[0].index, 0);
    EXPECT_EQ(index.groups[1].polygons[0].index, 1);
    EXPECT_TRUE(model->isPointInPolygons(Vector2(10, 0), 0));
    EXPECT_FALSE(model->isPointInPolygons(Vector2(0, 0), 0));
}

// A layer starts a new list once the current one holds more than 20,000
// vertices: five layers of 6,000 each fill two lists.
TEST_F(SlcModelTest, LayersPastTheVertexLimitStartANewList)
{
    SlcContour circle;
    for (int i = 0; i < 2000; ++i) {
        const float a = float(i) * 6.2831855f / 2000.0f;
        circle.push_back({10.0f * std::cos(a), 10.0f * std::sin(a)});
    }
    circle.push_back(circle.front());
    ASSERT_EQ(RenderSlcData::layerVertexCount({circle}), 6000u);
    for (size_t layers : {4u, 5u}) {
        SCOPED_TRACE(layers);
        auto model = slcModel(slcData(std::vector<SlcLayer>(layers, SlcLayer{circle})));
        EXPECT_EQ(model->data()->displayLists().size(), layers == 4 ? 1u : 2u);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(SlcModelTest, NamesAndBoxFollowTheSharedData)
{
    auto model = slcModel(ring());
    EXPECT_EQ(model->name(), "ring.slc");
    model->setSequence(3);
    EXPECT_EQ(model->name(), "ring.slc(3)");
    EXPECT_EQ(model->pureName(), "ring.slc");

    auto copy = std::static_pointer_cast<SlcModel>(model->duplicate());
    EXPECT_EQ(copy->data(), model->data());
    copy->setName("other.slc");
    EXPECT_EQ(model->pureName(), "other.slc");

    model->setTranslation(Vector3(30, 0, 5), false);
    const qvmesh::AABB box = model->aabb();
    EXPECT_NEAR(box.min.x, 20.0f, 1e-4f);
    EXPECT_NEAR(box.max.x, 40.0f, 1e-4f);
    EXPECT_NEAR(box.min.z, 5.0f, 1e-4f);
    EXPECT_NEAR(box.max.z, 7.0f, 1e-4f);
}

// Vertical rays: down through the ring the nearest layer plane is the last
// layer's bottom (z = 1), facing up; through the hole nothing; a ray
// parallel to the layers never hits.
TEST_F(SlcModelTest, RayPicksHitTheLayerPlanesInsideTheContours)
{
    auto model = slcModel(ring());
    PickInfo info;
    ASSERT_TRUE(model->pointPick(info, qvmesh::Ray({7.5f, 0, 50}, {0, 0, -1}), -100.0f));
    EXPECT_NEAR(info.hitPoint.z, 1.0f, 1e-4f);
    EXPECT_EQ(info.normal, Vector3(0, 0, 1));
    EXPECT_EQ(info.model, model);
    EXPECT_NEAR(info.distance, 49.0f, 1e-3f);

    PickInfo fromBelow;
    ASSERT_TRUE(model->pointPick(fromBelow, qvmesh::Ray({7.5f, 0, -50}, {0, 0, 1}), -100.0f));
    EXPECT_NEAR(fromBelow.hitPoint.z, 0.0f, 1e-4f);
    EXPECT_EQ(fromBelow.normal, Vector3(0, 0, -1));

    PickInfo none;
    EXPECT_FALSE(model->pointPick(none, qvmesh::Ray({0, 0, 50}, {0, 0, -1}), -100.0f));
    EXPECT_FALSE(model->pointPick(none, qvmesh::Ray({-50, 7.5f, 0.5f}, {1, 0, 0}), -100.0f));
    // Above the hit only.
    EXPECT_FALSE(model->pointPick(none, qvmesh::Ray({7.5f, 0, 50}, {0, 0, -1}), 5.0f));

    Vector3 point, normal;
    EXPECT_TRUE(model->isIntersectLayer(qvmesh::Ray({7.5f, 0, 50}, {0, 0, -1}), 0, point, normal));
    EXPECT_EQ(point, Vector3(7.5f, 0, 0));
    EXPECT_FALSE(model->isIntersectLayer(qvmesh::Ray({7.5f, 0, 50}, {1, 0, 0.0005f}), 0, point, normal));
    EXPECT_FALSE(model->isIntersectLayer(qvmesh::Ray({7.5f, 0, 50}, {0, 0, -1}), 2, point, normal));
}

// Contours of fewer than four points are left out everywhere; a layer left
// without contours is empty. Loading and drawing them is no fault.
TEST_F(SlcModelTest, DegenerateContoursAndEmptyLayersAreSkipped)
{
    const SlcLayer broken{SlcContour{{1, 1}}, SlcContour{}, SlcContour{{0, 0}, {1, 0}, {0, 0}}};
    auto model = slcModel(slcData({broken, SlcLayer{}, SlcLayer{square(5, true)}}));
    EXPECT_TRUE(model->data()->layerIndex()[0].groups.empty());
    EXPECT_TRUE(model->data()->layerIndex()[0].box.isEmpty());
    EXPECT_TRUE(model->data()->layerIndex()[1].groups.empty());
    EXPECT_EQ(model->data()->layerIndex()[2].groups.size(), 1u);
    EXPECT_FALSE(model->isPointInPolygons(Vector2(1, 1), 0));
    PickInfo info;
    ASSERT_TRUE(model->pointPick(info, qvmesh::Ray({0, 0, 50}, {0, 0, -1}), -100.0f));
    EXPECT_NEAR(info.hitPoint.z, 2.0f, 1e-4f);
    model->data()->render();
    model->renderForImage();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SlcModelTest, ReleaseDeletesTheListsAndSaysSo)
{
    auto model = slcModel(ring());
    const std::vector<uint32_t> lists = model->data()->displayLists();
    ASSERT_FALSE(lists.empty());
    EXPECT_TRUE(glIsList(lists[0]));
    lumitest::StdoutCapture out;
    model.reset();
    EXPECT_EQ(out.take(), "Destory SlcModel\nDestory RenderSlcData\n");
    EXPECT_FALSE(glIsList(lists[0]));
}
