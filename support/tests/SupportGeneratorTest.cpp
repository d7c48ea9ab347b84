// The facade as a caller sees it: every record built, every operation
// called, and the refusals with their exact lines.
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/ModelSliceData.h"
#include "support/Singleton.h"
#include "support/SupportGenerator.h"
#include "support/SupportMesh.h"
#include "support/SupportPolygonGrid.h"
#include "TestScenes.h"

using namespace support;

namespace {

// The starting point of the tests below: a test changes single fields of it, so a refusal can be
// traced to that field.
SupportParam callerParam()
{
    SupportParam p;
    p.layerHeight = 0.1f;
    p.reservedFlag = false;
    return p;
}

// halfSize goes only into the boxes, of the entry and of the scene; the mesh is created the same
// way for every size. The box stands on z 0 and is 2 * halfSize high.
ModelInfo oneCube(float halfSize)
{
    ModelInfo info;
    MeshEntry entry;
    entry.mesh = std::make_shared<qvmesh::Mesh>("cube");
    entry.matrix = qvmesh::Matrix4::identity;
    entry.aabb = qvmesh::AABB(qvmesh::Vector3(-halfSize, -halfSize, 0),
                              qvmesh::Vector3(halfSize, halfSize, 2 * halfSize));
    info.meshes.push_back(entry);
    info.aabb = entry.aabb;
    return info;
}

// Collects progress reports. The function is static because the callback is a plain function
// pointer, and the object travels through the context argument.
struct Reports {
    std::vector<int> values;
    static void record(int percent, void* context)
    {
        static_cast<Reports*>(context)->values.push_back(percent);
    }
};

// Every computing operation with the given input; returns what it printed.
std::string runAll(const ModelInfo& info, const SupportParam& param, int& prepareRc,
                   int& generateRc, std::vector<SupportStructures>& generated,
                   size_t* reported = nullptr)
{
    // Six operations follow in a fixed order: prepare, generate, two single pillars, a post drag
    // and a sphere drag. The editing calls are expected to give nothing, so this helper fits only
    // input for which that holds.
    SupportGenerator gen;
    Reports reports;
    testing::internal::CaptureStdout();
    prepareRc = gen.prepareForSupport(info, param, &Reports::record, &reports);
    generateRc = gen.generateSupport(generated, {0}, info, param, {}, &Reports::record, &reports);
    const qvmesh::Vector3 p(0, 0, 1), n(0, 0, -1);
    EXPECT_TRUE(gen.generateSinglePillarSupport_1(info, {}, p, n, param, false).empty());
    EXPECT_FALSE(gen.generateSinglePillarSupport_2(info, p, n, qvmesh::Vector3(0, 0, 0), n, true,
                                                   false, param));
    qvmesh::Vector2 xy(1, 1);
    SupportData dragged;
    // With two points, index 1 is the foot and not an inner joint, so the sphere drag below has
    // nothing to move even where layers exist.
    dragged.points = {qvmesh::Vector3(0, 0, 1), qvmesh::Vector3(0, 0, 0)};
    EXPECT_TRUE(gen.generateForDragPillarSupport(xy, info, dragged, {}, {}, param, true).empty());
    qvmesh::Vector3 joint(0, 0, 0.5f);
    EXPECT_TRUE(gen.generateForDragSupportSphere(joint, 1, info, dragged, {}, param, false).empty());
    // Counts the reports of preparing and generating together; the editing calls get no callback.
    if (reported)
        *reported = reports.values.size();
    return testing::internal::GetCapturedStdout();
}

} // namespace

TEST(SupportGenerator, ClearupMakesAndEmptiesTheCaches)
{
    SupportGenerator gen;
    gen.clearup();
    // The shared caches exist after clearup even if nothing has used them before, and they hold no
    // layers.
    EXPECT_NE(Singleton<ModelSliceData>::instance(), nullptr);
    EXPECT_NE(Singleton<SupportPolygonGrid>::instance(), nullptr);
    EXPECT_NE(Singleton<SupportMesh>::instance(), nullptr);
    EXPECT_EQ(Singleton<ModelSliceData>::instance()->layerCount(), 0u);
}

// Leaving support editing empties the caches on the GUI thread while the
// task thread may still be preparing them: the clear waits for the
// preparation and comes after it.
TEST(SupportGenerator, ClearupWaitsForAPreparationOnAnotherThread)
{
    // The clear is started from inside a progress report, so it is sure to arrive while the
    // preparation is still running.
    struct Clearing {
        std::thread thread;
        // Set by the clearing thread and read in the reports, hence atomic.
        std::atomic<bool> done{false};
        bool doneDuringPreparation = false;
        static void report(int, void* context)
        {
            auto* c = static_cast<Clearing*>(context);
            // The first report starts the thread; later ones find it joinable and only look at
            // done.
            if (!c->thread.joinable()) {
                c->thread = std::thread([c] {
                    // A generator of its own does the clearing, so the waiting must come from
                    // something shared by all generators and not from a member of gen.
                    SupportGenerator().clearup();
                    c->done = true;
                });
                // Ample time for a clear that does not wait.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            // Once true it stays true. The first report also gets here, after its pause, so even a
            // single report tests the waiting.
            c->doneDuringPreparation = c->doneDuringPreparation || c->done;
        }
    } clearing;
    SupportGenerator gen;
    gen.setThreadCount(4);
    const ModelInfo scene = test::sceneOf({test::boxMesh({-5.0f, -5.0f, 0.0f}, {5.0f, 5.0f, 10.0f})});
    EXPECT_EQ(gen.prepareForSupport(scene, callerParam(), &Clearing::report, &clearing), 0);
    // Fails if no report came, since then no clear was started and the checks below would mean
    // nothing.
    ASSERT_TRUE(clearing.thread.joinable());
    // done and the layer count may be read only after the join, because until then the clear may
    // still be waiting or at work.
    clearing.thread.join();
    EXPECT_FALSE(clearing.doneDuringPreparation);
    EXPECT_TRUE(clearing.done);
    // If the clear had run before the preparation finished, the new layers would still be here.
    EXPECT_EQ(Singleton<ModelSliceData>::instance()->layerCount(), 0u);
}

TEST(SupportGenerator, UnsupportedTypeLeavesTheResultUntouched)
{
    SupportGenerator gen;
    SupportParam param = callerParam();
    param.type = static_cast<SupportType>(1);
    // Three lists, one of them filled, so that both a resize and a clearing of the caller's result
    // would show.
    std::vector<SupportStructures> result(3);
    result[1].push_back(std::make_shared<SupportStructure>());
    testing::internal::CaptureStdout();
    const int rc = gen.generateSupport(result, {0}, oneCube(5), param, {}, nullptr, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "support type (1) not supported\n");
    EXPECT_EQ(rc, -1);
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[1].size(), 1u);
}

TEST(SupportGenerator, EditingNeedsPreparedLayers)
{
    SupportGenerator gen;
    gen.clearup();
    int prepareRc = 0, generateRc = 0;
    std::vector<SupportStructures> generated;
    // runAll prepares first, but this scene leaves no layers behind. Preparing and generating
    // print nothing, and the four messages come from the editing calls.
    const std::string out = runAll(oneCube(5), callerParam(), prepareRc, generateRc, generated);
    EXPECT_EQ(out, "call beginSupport first!call beginSupport first!call beginSupport first!"
                   "layers is empty!");

    // A point below 0.009 mm is refused before the layers are looked at.
    testing::internal::CaptureStdout();
    // There are still no layers, so a message would appear if the height were checked after them.
    EXPECT_TRUE(gen.generateSinglePillarSupport_1(oneCube(5), {}, qvmesh::Vector3(0, 0, 0.0089f),
                                                  qvmesh::Vector3(0, 0, -1), callerParam(), false)
                    .empty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(SupportGenerator, OutOfRangeParametersAreRefused)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each row breaks one field. Lambdas without a capture convert to a function pointer, which
    // lets the table name the field to set.
    struct Case {
        const char* what;
        void (*set)(SupportParam&, float);
        float value;
    };
    const Case cases[] = {
        {"layerHeight", [](SupportParam& p, float v) { p.layerHeight = v; }, 0.0009f},
        {"layerHeight NaN", [](SupportParam& p, float v) { p.layerHeight = v; }, nan},
        {"space", [](SupportParam& p, float v) { p.space = v; }, 0.0f},
        {"postSize", [](SupportParam& p, float v) { p.structureParam.postSize = v; }, -1.0f},
        {"tipSize", [](SupportParam& p, float v) { p.structureParam.tipSize = v; }, 0.0005f},
        {"overhagThresh", [](SupportParam& p, float v) { p.overhagThresh = v; }, inf},
        {"raiseHeight", [](SupportParam& p, float v) { p.raiseHeight = v; }, -inf},
        {"baseHeight", [](SupportParam& p, float v) { p.structureParam.baseHeight = v; }, nan},
        {"trunkMergeFactor", [](SupportParam& p, float v) { p.trunkMergeFactor = v; }, nan},
    };
    const std::string line = "support parameters out of range\n";
    for (const Case& c : cases) {
        SupportParam param = callerParam();
        c.set(param, c.value);
        int prepareRc = 0, generateRc = 0;
        std::vector<SupportStructures> generated;
        // Starts at 1 so that the 0 expected below must have been written by runAll.
        size_t reported = 1;
        const std::string out =
            runAll(oneCube(5), param, prepareRc, generateRc, generated, &reported);
        // One line for each of the six operations, so none of them skips the check.
        EXPECT_EQ(out, line + line + line + line + line + line) << c.what;
        EXPECT_EQ(reported, 0u) << "nothing is computed";
        EXPECT_EQ(prepareRc, -1) << c.what;
        EXPECT_EQ(generateRc, -1) << c.what;
        // The refusal comes before the result is sized to the number of models.
        EXPECT_TRUE(generated.empty()) << c.what;
    }

    // At the limit the parameters pass the check.
    SupportParam edge = callerParam();
    // The limit is inclusive: 0.001 passes where 0.0009 was refused above. The scene is empty, so
    // such thin layers lead to no slicing work.
    edge.layerHeight = edge.space = 0.001f;
    edge.structureParam.postSize = edge.structureParam.tipSize = 0.001f;
    int prepareRc = -1, generateRc = -1;
    std::vector<SupportStructures> generated;
    const std::string out = runAll(ModelInfo(), edge, prepareRc, generateRc, generated);
    // Only the refusal is ruled out. The editing calls may still print that there are no layers.
    EXPECT_EQ(out.find("out of range"), std::string::npos) << out;
}

TEST(SupportGenerator, OutOfRangeScenesAreRefused)
{
    const std::string line = "support scene out of range\n";
    for (int axis = 0; axis < 3; ++axis) {
        // Just outside the limit of 214 on either side, and NaN, which compares false with
        // everything and so would slip past a check written only as "greater than the limit".
        for (float v : {214.5f, -214.5f, std::numeric_limits<float>::quiet_NaN()}) {
            ModelInfo info = oneCube(5);
            // A positive value goes into the upper corner and a negative one into the lower. NaN
            // is not greater than 0, so it needs its own test to reach the upper corner.
            float* corner = v > 0 || std::isnan(v) ? &info.aabb.max.x : &info.aabb.min.x;
            corner[axis] = v;
            int prepareRc = 0, generateRc = 0;
            std::vector<SupportStructures> generated;
            size_t reported = 1;
            const std::string out =
                runAll(info, callerParam(), prepareRc, generateRc, generated, &reported);
            EXPECT_EQ(out, line + line + line + line + line + line) << axis << " " << v;
            EXPECT_EQ(reported, 0u);
            EXPECT_EQ(prepareRc, -1);
            EXPECT_EQ(generateRc, -1);
        }
    }
    // 214 mm itself is inside; the shell is refused too.
    ModelInfo edge = oneCube(5);
    edge.aabb.max.x = 214.0f;
    edge.aabb.min.y = -214.0f;
    SupportGenerator gen;
    testing::internal::CaptureStdout();
    EXPECT_EQ(gen.prepareForSupport(edge, callerParam(), nullptr, nullptr), 0);
    ShellResult shell;
    // A half size of 300 puts the box far beyond 214.
    gen.makeInteriorShell(oneCube(300), shell, SimpleHollowParam{0.5f, 2.0f}, nullptr, nullptr, 0,
                          100);
    // Exactly one line: the preparation at the limit printed nothing and the shell was refused
    // once.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line);
    // Refused, the shell is an empty mesh with the identity.
    ASSERT_TRUE(shell.first);
    EXPECT_TRUE(shell.first->vertices().empty());
    EXPECT_EQ(shell.second, qvmesh::Matrix4::identity);
}

TEST(SupportGenerator, PlaceholdersComputeNothing)
{
    SupportGenerator gen;
    const ModelInfo info = oneCube(5);
    EXPECT_FALSE(gen.generateSingleTreeSupport(info, qvmesh::Vector3(0, 0, 1),
                                               qvmesh::Vector3(0, 0, 0), true, false,
                                               callerParam()));
    // The input is (1, 2, 3), so the zeros expected below are the defaults of the point and not a
    // computed position.
    const SupportPoint line = gen.generateSingleLineSupport(
        info, info.aabb, qvmesh::Vector3(1, 2, 3), true, 1.5f, callerParam());
    EXPECT_EQ(line.pt.X, 0);
    EXPECT_EQ(line.pt.Y, 0);
    EXPECT_EQ(line.layer, 0);
    SupportData data;
    // Empty data must simply be accepted; the result is not looked at.
    gen.getSupportMeshInfo(SupportType::Pillar, data, SupportStructureParam());
}

TEST(SupportGenerator, EmptySceneIsNotRefusedForItsBox)
{
    // The graph layer starts the box from the invalid one; with no model
    // it stays there and nothing is computed.
    ModelInfo empty;
    empty.aabb = qvmesh::AABB::invalid;
    SupportGenerator gen;
    std::vector<SupportStructures> result;
    testing::internal::CaptureStdout();
    EXPECT_EQ(gen.generateSupport(result, {0, 1}, empty, callerParam(), {}, nullptr, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The result still gets one list for each model asked for, so a caller can index it without a
    // check for the empty scene.
    EXPECT_EQ(result.size(), 2u);
}

namespace {

// What a caller draws of a result: every structure's points and pieces
// (kind, template size and radii, placement).
std::vector<float> drawn(const std::vector<MeshTypeInfo>& pieces)
{
    // Flattens the pieces to plain numbers. Templates are compared by their vertices and not by
    // pointer, because after a clearup equal templates are built at new addresses.
    std::vector<float> out;
    for (const MeshTypeInfo& p : pieces) {
        out.push_back(static_cast<float>(p.type));
        out.push_back(static_cast<float>(p.mesh->vertices().size()));
        for (const qvmesh::Vector3& v : p.mesh->vertices())
            out.insert(out.end(), {v.x, v.y, v.z});
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                out.push_back(p.transform.m[r][c]);
    }
    return out;
}

std::vector<float> drawn(const std::vector<SupportStructures>& result)
{
    std::vector<float> out;
    for (const SupportStructures& list : result) {
        for (const SupportStructurePtr& s : list) {
            for (const qvmesh::Vector3& p : s->data.points)
                out.insert(out.end(), {p.x, p.y, p.z});
            const std::vector<float> pieces = drawn(s->meshes);
            out.insert(out.end(), pieces.begin(), pieces.end());
            // The const covers the lists, not the structures behind the pointers: their links to
            // each other are emptied here, so anything that needs connects or adherings must read
            // them before this call.
            s->connects.clear();
            s->adherings.clear();
        }
    }
    return out;
}

} // namespace

// The editor asks for a support's pieces on the GUI thread while automatic
// supports run on every thread of the task: both fill the template cache,
// from empty, and neither result changes.
TEST(SupportGenerator, PiecesOnAnotherThreadDuringAutomaticSupports)
{
    const ModelInfo scene = test::sceneOf({test::boxMesh({-10.0f, -10.0f, 5.0f}, {10.0f, 10.0f, 6.0f}),
                                           test::boxMesh({15.0f, -2.0f, 3.0f}, {25.0f, 2.0f, 4.0f})});
    SupportData edited;
    edited.hasTip = true;
    edited.points = {qvmesh::Vector3(0, 0, 5), qvmesh::Vector3(0, 0, 3), qvmesh::Vector3(0, 0, 0.4f),
                     qvmesh::Vector3(0, 0, 0)};
    // Six different shapes, with tips from 0.3 to 0.8, posts from 1.0 to 2.25 and both tip types
    // in turn. Different sizes need different templates, which makes the editor thread add to the
    // cache and not only read it.
    std::vector<SupportStructureParam> shapes(6);
    for (size_t i = 0; i < shapes.size(); ++i) {
        shapes[i].tipSize = 0.3f + 0.1f * static_cast<float>(i);
        shapes[i].postSize = 1.0f + 0.25f * static_cast<float>(i);
        shapes[i].baseSize = 2.5f + 0.3f * static_cast<float>(i);
        shapes[i].tipType = i % 2 ? 1 : 2;
    }

    SupportGenerator gen;
    gen.setThreadCount(0);
    gen.clearup();
    std::vector<SupportStructures> alone;
    ASSERT_EQ(gen.generateSupport(alone, {0, 1}, scene, callerParam(), {}, nullptr, nullptr), 0);
    // Guards the comparison below: two empty results would be equal as well.
    ASSERT_GT(alone[0].size(), 10u);
    // The reference is taken while no other thread asks for pieces.
    const std::vector<float> expected = drawn(alone);
    std::vector<std::vector<float>> expectedPieces;
    for (const SupportStructureParam& shape : shapes)
        expectedPieces.push_back(drawn(gen.getSupportMeshInfo(SupportType::Pillar, edited, shape)));

    // How the threads interleave differs from run to run, so the race is given several chances.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Cleared before either side starts, so both have to build their templates again.
        gen.clearup();
        std::atomic<bool> done{false};
        std::atomic<int> asked{0};
        std::atomic<int> wrong{0};
        std::thread editor([&] {
            // A separate generator, as an editor would have, so the process-wide cache is what the
            // two threads share.
            SupportGenerator other;
            // The second condition secures one full pass through the shapes even if the supports
            // are finished before this thread gets going.
            while (!done || asked < 1) {
                for (size_t i = 0; i < shapes.size(); ++i) {
                    if (drawn(other.getSupportMeshInfo(SupportType::Pillar, edited, shapes[i]))
                        != expectedPieces[i])
                        ++wrong;
                    ++asked;
                }
            }
        });
        std::vector<SupportStructures> together;
        const int rc = gen.generateSupport(together, {0, 1}, scene, callerParam(), {}, nullptr, nullptr);
        // Must be set before the join, otherwise the editor's loop would never end.
        done = true;
        editor.join();
        // rc is checked only now with a reason: leaving the test while the thread is still
        // joinable would end the whole process.
        EXPECT_EQ(rc, 0);
        // Exact equality of the floats: neither the timing nor who built a template first may
        // change a single value. A plain truth check also keeps a failure from printing the long
        // lists.
        EXPECT_TRUE(drawn(together) == expected);
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(asked, 0);
    }
}
