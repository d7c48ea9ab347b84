/*
 * Checks a slice cache that works in two stages: slicing a scene of meshes, then deriving layer
 * parts and clearances from the support sizes. Whether a stage ran is judged from its progress
 * reports, collected through a callback. The cache carries state from one call to the next, so the
 * order of calls inside a test matters, and many expectations depend on what the previous call
 * left behind. Coordinates in the results are integers at 10000 per millimetre.
 */
#include <gtest/gtest.h>

#include "TestScenes.h"
#include "support/ModelSliceData.h"

using namespace support;
using namespace support::test;

namespace {

struct Reports {
    std::vector<int> values;
    // Static so that it can be passed as a plain function pointer; the Reports object travels as
    // the context pointer and must outlive the call.
    static void record(int percent, void* context)
    {
        static_cast<Reports*>(context)->values.push_back(percent);
    }
};

// Counts slicing runs: a run reports its mesh layers.
int slices(ModelSliceData& cache, const ModelInfo& info, const SupportParam& param)
{
    Reports r;
    cache.sliceModel(info, param, &Reports::record, &r, 0, 100);
    // Yields 1 however many reports arrived, so the result tells whether slicing happened, not how
    // much.
    return r.values.empty() ? 0 : 1;
}

} // namespace

TEST(ModelSliceData, ResliceOnlyWhenTheSceneChanged)
{
    const auto a = boxMesh({0, 0, 0}, {5, 5, 1});
    const auto b = boxMesh({10, 0, 0}, {15, 5, 1});
    const ModelInfo base = sceneOf({a, b});
    const SupportParam param = callerParam();
    ModelSliceData cache;
    ASSERT_EQ(slices(cache, base, param), 1);

    struct Case {
        const char* what;
        ModelInfo info;
        float layerHeight;
        int expected;
    };
    ModelInfo moved = base;
    moved.meshes[1].matrix[0][3] = 0.5f;
    ModelInfo reordered = base;
    std::swap(reordered.meshes[0], reordered.meshes[1]);
    ModelInfo copiedMesh = base;
    // Same geometry behind a different pointer: meshes are told apart by object, not by content.
    copiedMesh.meshes[0].mesh = std::make_shared<qvmesh::Mesh>(*a);
    ModelInfo fewer = base;
    fewer.meshes.pop_back();
    ModelInfo otherBox = base;
    otherBox.meshes[0].aabb.max.x = 100.0f; // boxes are not compared
    const Case cases[] = {
        {"unchanged", base, 0.1f, 0},
        {"boxes only", otherBox, 0.1f, 0},
        {"layer height within 0.001", base, 0.1005f, 0},
        {"layer height by 0.002", base, 0.102f, 1},
        {"one matrix element", moved, 0.1f, 1},
        {"new order", reordered, 0.1f, 1},
        {"equal but new mesh object", copiedMesh, 0.1f, 1},
        {"one mesh fewer", fewer, 0.1f, 1},
    };
    for (const Case& c : cases) {
        SupportParam p = param;
        p.layerHeight = c.layerHeight;
        // Ask before slicing: a slicing run stores the new scene, after which the answer would be
        // false.
        EXPECT_EQ(cache.needReslice(c.info, p), c.expected == 1) << c.what;
        EXPECT_EQ(slices(cache, c.info, p), c.expected) << c.what;
        // Without this each case would be compared with the one before it instead of with the
        // base.
        slices(cache, base, param); // back to the base scene
    }

    // A new order slices again so that model ids follow the new positions.
    slices(cache, reordered, param);
    EXPECT_EQ(cache.sliceData().layers[5].models[0].modelId, 0);
    // The box starting at x = 10 mm now comes first, so model 0 begins at 10 * 10000 = 100000;
    // stale ids would give 0 here.
    EXPECT_EQ(Polygon::aabb(cache.sliceData().layers[5].models[0].polygons).minX, 100000);

    // An explicit request slices whatever is given, once.
    cache.markForReslice();
    EXPECT_TRUE(cache.needReslice(reordered, param));
    // This run also clears the request, so the same scene is not sliced again below.
    EXPECT_EQ(slices(cache, reordered, param), 1);
    EXPECT_FALSE(cache.mustReslice());
    EXPECT_EQ(slices(cache, reordered, param), 0);

    // Emptying forgets the scene but keeps the layer height.
    cache.clearup();
    EXPECT_EQ(cache.layerCount(), 0u);
    EXPECT_FLOAT_EQ(cache.layerHeight(), 0.1f);
    // An empty scene matches the emptied cache, while the two meshes of the base do not.
    EXPECT_FALSE(cache.needReslice(ModelInfo(), param));
    EXPECT_TRUE(cache.needReslice(base, param));
}

TEST(ModelSliceData, PreparationFollowsTheSizes)
{
    ModelSliceData cache;
    SupportParam param = callerParam();
    param.structureParam.baseHeight = 0.5f;
    cache.sliceModel(barScene(), param, nullptr, nullptr, 0, 8);
    EXPECT_TRUE(cache.optimizePending());

    Reports first;
    cache.optimizeData(param, &Reports::record, &first, 9, 10);
    EXPECT_FALSE(first.values.empty());
    EXPECT_EQ(first.values.back(), 10);
    EXPECT_EQ(cache.baseLayers(), 5); // (0.05 + 0.5) / 0.1 = 5.5
    EXPECT_EQ(cache.pillarClearance(), 13000);
    EXPECT_EQ(cache.baseClearance(), 18000);
    ASSERT_EQ(cache.layerParts().size(), 60u);
    ASSERT_EQ(cache.clearanceLayerParts()[50].size(), 1u);
    // Clearance parts are the outline grown by the pillar clearance, 100000 + 13000 = 113000; the
    // plain parts keep 100000.
    EXPECT_EQ(cache.clearanceLayerParts()[50][0].bounds.maxX, 100000 + 13000);
    EXPECT_EQ(cache.layerParts()[50][0].bounds.maxX, 100000);
    // The model keeps its entry on a layer it does not reach, so index 0 stays valid and only the
    // parts are empty.
    EXPECT_TRUE(cache.layerParts()[10][0].parts.empty());
    // The second argument widens the box in integer units: -5000 - 10 = -5010. A layer past the 60
    // present gives an empty box.
    EXPECT_EQ(cache.layerAABB(50, 10).minY, -5010);
    EXPECT_TRUE(cache.layerAABB(70, 10).empty());

    Reports second;
    cache.optimizeData(param, &Reports::record, &second, 9, 10);
    EXPECT_EQ(second.values, std::vector<int>{10}); // only the end of the range

    // A changed post size makes the prepared data stale, so the work is repeated and reports more
    // than the end of the range.
    param.structureParam.postSize = 1.0f;
    Reports third;
    cache.optimizeData(param, &Reports::record, &third, 0, 100);
    EXPECT_GT(third.values.size(), 1u);
    EXPECT_EQ(cache.pillarClearance(), 6500);
    EXPECT_EQ(cache.clearanceLayerParts()[50][0].bounds.maxX, 100000 + 6500);
    EXPECT_TRUE(cache.clearanceLayerParts()[2][0].bounds.empty());

    EXPECT_FALSE(cache.needOptimize(param));
    param.structureParam.baseSize = 2.0f;
    // The query itself takes over the new sizes: the first call answers true, an identical second
    // one false. An extra call before this would break the expectation.
    EXPECT_TRUE(cache.needOptimize(param));
    EXPECT_FALSE(cache.needOptimize(param));
}

TEST(ModelSliceData, PointTests)
{
    auto frame = std::make_shared<qvmesh::Mesh>("frame");
    addBox(*frame, {-5, -5, 0}, {5, 5, 1});
    // The inner box extends past the frame in z, from -1 to 2 against 0 to 1, so the hole is open
    // at both faces.
    addBox(*frame, {-2, -2, -1}, {2, 2, 2}, true); // a hole through it
    ModelInfo info = sceneOf({frame});
    ModelSliceData cache;
    cache.sliceModel(info, callerParam(), nullptr, nullptr, 0, 8);
    cache.optimizeData(callerParam(), nullptr, nullptr, 9, 10);
    const int n = int(cache.layerParts().size());

    struct Case {
        ClipperLib::IntPoint p;
        bool inside;
    };
    // The borders differ: a point on the outer edge counts as inside, one on the hole's edge does
    // not.
    const Case cases[] = {
        {{30000, 0}, true},    // in the frame
        {{50000, 0}, true},    // on the outer edge
        {{0, 0}, false},       // in the hole
        {{20000, 0}, false},   // on the hole's edge
        {{53000, 0}, false},   // outside
    };
    for (const Case& c : cases) {
        // A marker no model uses, showing that the id is written only on a hit and left untouched
        // otherwise.
        int id = -7;
        EXPECT_EQ(cache.isPointInPolygon(c.p, 5, false, id), c.inside) << c.p.X;
        EXPECT_EQ(id, c.inside ? 0 : -7);
    }
    int id = -1;
    // 0.3 mm outside: found with a 0.5 mm offset, not without clearance.
    EXPECT_FALSE(cache.isPointInPolygon({53000, 0}, 5, false, id));
    // The argument's type matters: a float is an offset in millimetres, a bool switches the
    // prepared clearance on or off.
    EXPECT_TRUE(cache.isPointInPolygon({53000, 0}, 5, 0.5f, id));
    EXPECT_TRUE(cache.isPointInPolygon({53000, 0}, 5, true, id)); // 1.3 mm clearance

    testing::internal::CaptureStdout();
    // n is the first index past the end and -1 the last before the start; each returns false and
    // prints one message, compared in full and in order.
    EXPECT_FALSE(cache.isPointInPolygon({0, 0}, n, false, id));
    EXPECT_FALSE(cache.isPointInPolygon({0, 0}, -1, 0.5f, id));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[src/ModelSliceData] 144 line support out of range: layer (" + std::to_string(n)
                  + "), total (" + std::to_string(n) + ")\n"
                  + "[src/ModelSliceData] 166 line support outofrange: layer (-1), total ("
                  + std::to_string(n) + ")\n");
}
