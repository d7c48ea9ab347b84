// Print-file previews through the scene manager: the svg slice preview
// handed to the scene, the kind check, the in-frame tests, the box and the
// drawing of slice preview, and the material manager's answers.
#include "SceneManagerTestSupport.h"

#include "graph/MaterialManager.h"
#include "graph/SvgModel.h"
#include "graph/TimeConsume.h"

using edittest::scene;
using graph::GcodeId;
using graph::RenderMode;
using qvmesh::Vector3;

namespace {

// A 20 mm square slab of 40 layers of 0.5 mm around the platform centre.
graph::SvgModel* squarePreview()
{
    graph::svg_file_t file;
    file.layerHeight = 0.5f;
    file.layers.resize(40);
    for (auto& layer : file.layers) {
        graph::svg_part_t part;
        part.points = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
        // One closed outline: its four points end at index 4, counted one past the last.
        part.contourEnds = {4};
        layer.area = 4.0f;
        layer.parts = {part};
    }
    // The caller gets a raw pointer. A test deletes it only if the scene did not take it;
    // otherwise clearing the scene's preview ends its use.
    auto* model = new graph::SvgModel();
    model->initialize("square.svgx", file, nullptr, nullptr);
    return model;
}

class SceneManagerPreviewTest : public edittest::SceneManagerFixture {
protected:
    void TearDown() override
    {
        // The preview is held by the scene, so it must be cleared before the base TearDown takes
        // the scene manager away.
        scene()->clearGcodeModel();
        SceneManagerFixture::TearDown();
    }
    // Draws a new frame on each call, so the colour reflects the render mode, view and preview set
    // at that moment. The point goes through the current projection and is rounded to a whole
    // pixel.
    lumitest::Rgba pixelAt(const Vector3& p)
    {
        testing::internal::CaptureStdout();
        scene()->render();
        testing::internal::GetCapturedStdout();
        return lumitest::readBackBuffer().at(wx(p), wy(p));
    }
};

bool same(const lumitest::Rgba& a, const lumitest::Rgba& b)
{
    // The three channel differences are summed and alpha is ignored: 2, 2 and 2 still pass as the
    // same colour, 3, 2 and 2 do not.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6;
}

} // namespace

TEST_F(SceneManagerPreviewTest, OnlySvgPreviewsReachTheScene)
{
    // The type is 1 even while no preview is loaded.
    EXPECT_EQ(m_scenes->getGcodeModelType(), 1);
    // An id of the tool-path kind is not taken, whatever it points at.
    graph::SvgModel* notTaken = squarePreview();
    m_scenes->addGcodeModel(GcodeId{notTaken, GcodeId::Gcode});
    EXPECT_EQ(scene()->gcodeModel(), nullptr);
    // The scene refused the pointer, so the test still owns it.
    delete notTaken;

    bool flag = false;
    // Without an id the question is about the scene's own preview, and there is none yet.
    EXPECT_FALSE(m_scenes->isGcodeInFrame(flag));
    graph::SvgModel* preview = squarePreview();
    const GcodeId id{preview, GcodeId::Svg};
    bool atCentre = false;
    // With an id the preview is tested before it is handed to the scene. The slab runs from -10 to
    // 10 in x and y, so it also counts as centred.
    EXPECT_TRUE(m_scenes->isGcodeInFrame(atCentre, id));
    EXPECT_TRUE(atCentre);
    atCentre = false;
    EXPECT_FALSE(m_scenes->isGcodeInFrame(atCentre, GcodeId{nullptr, GcodeId::Svg}));
    // The flag turns true although the call fails, so it means something only after a true return
    // value.
    EXPECT_TRUE(atCentre);

    graph::MaterialManager* materials = m_factory.createMaterialManager();
    // The colour setters give false until the scene has a preview; the same call succeeds below.
    EXPECT_FALSE(materials->setGcodeModelColor(0, 1, 0, 0, 1));
    // From here the scene holds the preview, and the test must not delete it.
    m_scenes->addGcodeModel(id);
    EXPECT_EQ(scene()->gcodeModel(), preview);
    EXPECT_TRUE(m_scenes->isGcodeInFrame(flag));
    EXPECT_TRUE(materials->setGcodeModelColor(0, 1, 0, 0, 1));
    EXPECT_TRUE(materials->setGcodeSupportColor(0, 1, 0, 0, 1));
    m_factory.deleteMaterialManager(materials);

    m_scenes->clearGcodeModel();
    EXPECT_EQ(scene()->gcodeModel(), nullptr);
    EXPECT_FALSE(m_scenes->isGcodeInFrame(flag));
}

TEST_F(SceneManagerPreviewTest, SlicePreviewDrawsThePreviewAndNoModel)
{
    const auto model = edittest::cube(16, Vector3(-35, 0, 0));
    scene()->addModel(model);
    scene()->setView(1);
    // The points lie on the top of the cube (z = 16) and of the slab (40 layers of 0.5 = 20). The
    // cube spans x from -43 to -27 and the slab from -10 to 10, so neither covers the other's
    // point.
    const Vector3 onModel(-35, 0, 16);
    const Vector3 onPreview(0, 0, 20);
    const lumitest::Rgba modelDrawn = pixelAt(onModel);

    scene()->setRenderMode(RenderMode{1}, true);
    // The cube is still in the scene, but in slice preview it adds nothing to the box, which stays
    // the invalid one.
    EXPECT_EQ(scene()->getBoundingBox(true, false, false).min.x, qvmesh::AABB::invalid.min.x);
    // Both points are read before the preview is loaded, as the background to compare with later.
    const lumitest::Rgba emptyAtModel = pixelAt(onModel);
    const lumitest::Rgba emptyAtPreview = pixelAt(onPreview);
    EXPECT_FALSE(same(modelDrawn, emptyAtModel));

    m_scenes->addGcodeModel(GcodeId{squarePreview(), GcodeId::Svg});
    const qvmesh::AABB box = scene()->getBoundingBox(true, false, false);
    // Half of the slab's 20 mm side.
    EXPECT_NEAR(box.max.x, 10, 1e-3);
    EXPECT_FALSE(same(pixelAt(onPreview), emptyAtPreview));
    EXPECT_TRUE(same(pixelAt(onModel), emptyAtModel));
}

namespace {

// A print file whose facts the test chooses.
class FixedSliceModel : public graph::SliceModel {
public:
    // A print time of 0 stands for a file that states none.
    explicit FixedSliceModel(uint32_t printTime) : m_printTime(printTime) {}
    bool modelInfo(graph::SliceModelInfo& info) override
    {
        // Clears whatever the caller's struct held before, so that the fields not set here have
        // their defaults.
        info = graph::SliceModelInfo();
        info.layerCount = 120;
        info.layerHeight = 0.05f;
        info.printTime = m_printTime;
        return true;
    }
    bool previewImage(QImage&) override { return false; }
    bool layerData(graph::SliceModelLayerData&, unsigned int) override { return false; }

private:
    uint32_t m_printTime;
};

} // namespace

TEST_F(SceneManagerPreviewTest, PreviewAccessorsAndTheirDefaults)
{
    graph::ModelManager* models = m_factory.createModelManager();
    // These are the answers with no preview in the scene; -1 marks that there is no current layer.
    EXPECT_EQ(models->getGcodeLayerCount(), 0);
    EXPECT_EQ(models->getGcodeCurrentLayer(), -1);
    EXPECT_EQ(models->getVagueLayer(), 1u);
    EXPECT_EQ(models->getGcodePrintTime(graph::PrinterType(0)), 0.0f);
    EXPECT_EQ(models->getGcodePrintMaterial(0), 0.0f);
    models->setGcodeCurrentLayer(5); // nothing to set: no effect, no fault

    m_scenes->addGcodeModel(GcodeId{squarePreview(), GcodeId::Svg});
    EXPECT_EQ(models->getGcodeLayerCount(), 40);
    models->setGcodeCurrentLayer(7);
    EXPECT_EQ(models->getGcodeCurrentLayer(), 7);
    models->setVagueLayer(3);
    EXPECT_EQ(models->getVagueLayer(), 3u);

    // Null print files answer nothing.
    EXPECT_EQ(models->getJxgLayerCount(nullptr), 0);
    graph::JxgLayerInfo layer;
    EXPECT_FALSE(models->getJxgLayerInfo(nullptr, 0, layer));
    EXPECT_EQ(models->getSliceLayerCount(nullptr), 0);

    // The file's print time stands; none (0) is estimated, in whole minutes.
    graph::SliceModelInfo info;
    // A time given by the file must come through unchanged, with no estimate over it.
    models->getSliceModelInfo(std::make_shared<FixedSliceModel>(42), graph::PrinterType(0), info);
    EXPECT_EQ(info.printTime, 42u);
    const auto none = std::make_shared<FixedSliceModel>(0);
    models->getSliceModelInfo(none, graph::PrinterType(0), info);
    graph::SliceModelInfo facts;
    // The facts are read straight from the model, so the expected estimate starts from its own
    // values: 120 layers of 0.05 and a print time of 0.
    none->modelInfo(facts);
    // The cast drops any fraction, so an estimate of 12.9 would be compared as 12.
    EXPECT_EQ(info.printTime, static_cast<uint32_t>(graph::TimeConsume::calcTimeConsume(graph::PrinterType(0), facts)));
    EXPECT_EQ(models->getSliceLayerCount(none), 120);
    m_factory.deleteModelManager(models);
}
