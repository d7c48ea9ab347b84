// Cutting models along a plane: closed parts, skipped models, separation,
// progress, names, refusals, and the replacement undone bit for bit.
#include "EditTestSupport.h"

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "graph/ModelCut.h"
#include "graph/PublicFunc.h"
#include "graph/ReplaceModelCommand.h"

using edittest::commands;
using edittest::cube;
using edittest::scene;
using graph::ModelPtr;
using graph::ModelPtrs;
using qvmesh::Vector3;

namespace {

using ModelCutTest = edittest::EditTest;

// Sums the signed tetrahedra between the origin and each triangle, which gives the volume only for
// a closed mesh. Triangles wound outward count as positive, so a part turned inside out gives a
// negative result.
double volumeOf(const qvmesh::Mesh& mesh)
{
    double v = 0.0;
    const auto& p = mesh.vertices();
    const auto& idx = mesh.indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        v += p[idx[i]].dot(p[idx[i + 1]].cross(p[idx[i + 2]])) / 6.0;
    return v;
}

// Every edge of a closed surface is met by exactly two triangles, once in each direction.
bool isClosed(const qvmesh::Mesh& mesh)
{
    // Corners are identified by position, not by index, so triangles with their own copies of a
    // shared corner still meet. The comparison is exact: cut points that differ in the last bit
    // leave the surface open.
    std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
    const auto& p = mesh.vertices();
    const auto& idx = mesh.indices();
    auto key = [&](uint32_t i) { return std::make_tuple(p[i].x, p[i].y, p[i].z); };
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = idx[i + k], b = idx[i + (k + 1) % 3];
            ++edges[{key(a), key(b)}];
        }
    for (const auto& e : edges) {
        // An edge from a to b needs its partner from b to a, each met once. At a hole the partner
        // is absent, and a doubled triangle gives a count of 2.
        auto back = edges.find({e.first.second, e.first.first});
        if (e.second != 1 || back == edges.end() || back->second != 1)
            return false;
    }
    // A mesh without triangles has no edge to fail on, so it is turned down here.
    return !edges.empty();
}

// Only for models that hold a mesh, as the result is dereferenced unchecked. The caller keeps the
// model alive while using the reference.
const qvmesh::Mesh& meshOf(const ModelPtr& m)
{
    return *graph::PublicFunc::modelToMeshModel(m)->getModelMesh();
}

// Subtracts the translation columns, which shows how far the part was moved. Box centres would not
// do, as the cut alone already shifts them.
Vector3 offsetOf(const ModelPtr& part, const ModelPtr& source)
{
    const qvmesh::Matrix4 a = part->fullTransformedMatrix(false);
    const qvmesh::Matrix4 b = source->fullTransformedMatrix(false);
    return Vector3(a.m[0][3] - b.m[0][3], a.m[1][3] - b.m[1][3], a.m[2][3] - b.m[2][3]);
}

// record is static so that it can be passed as a plain function. The Progress object travels as
// user and must outlive the call.
struct Progress {
    std::vector<int> reports;
    static void record(int percent, void* user) { static_cast<Progress*>(user)->reports.push_back(percent); }
};

// A model of another kind than a mesh model.
class OtherModel : public graph::Model {
public:
    void render(graph::ModelRenderMode, const qvmesh::AABB&, float, float) override {}
    bool pointPick(graph::PickInfo&, const qvmesh::Ray&, float) override { return false; }
    bool rectanglePick(const qvmesh::Vector2&, const qvmesh::Vector2&, const qvmesh::Matrix4&,
                       const double*, const int*) override
    {
        return false;
    }
    Vector3 modelCenter() override { return {}; }
};

} // namespace

TEST_F(ModelCutTest, ACubeCutAtTwelveGivesTwoClosedPartsOfTheCubesVolume)
{
    auto source = cube(20.0f);
    source->setExtruder(3);
    scene()->addModel(source);
    ModelPtrs parts, sources;
    Progress progress;
    // The distance term is the negated height: normal (0, 0, 1) with -12 lies at z = 12. The cube
    // stands from 0 to 20, so the part on the normal's side, which comes first, has 20 * 20 * 8 =
    // 3200 and the other 20 * 20 * 12 = 4800.
    ASSERT_EQ(graph::cutModels(qvmesh::Plane(Vector3(0, 0, 1), -12.0f), parts, sources, {source},
                               true, &Progress::record, &progress),
              0);
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_EQ(sources, ModelPtrs{source});
    const double upper = volumeOf(meshOf(parts[0]));
    const double lower = volumeOf(meshOf(parts[1]));
    EXPECT_NEAR(upper, 20.0 * 20.0 * 8.0, 8.0);
    EXPECT_NEAR(lower, 20.0 * 20.0 * 12.0, 8.0);
    EXPECT_NEAR(upper + lower, 8000.0, 8.0); // 0.1 %
    for (const ModelPtr& part : parts) {
        EXPECT_TRUE(isClosed(meshOf(part)));
        EXPECT_EQ(part->extruder(), 3);
        EXPECT_EQ(part->pureName(), "cube");
        EXPECT_TRUE(part->supports().empty());
        EXPECT_EQ(offsetOf(part, source), Vector3()); // kept in place
    }
    EXPECT_EQ(parts[1]->sequence(), parts[0]->sequence() + 1);
    EXPECT_GT(parts[0]->aabb().min.z, 11.99f);
    EXPECT_LT(parts[1]->aabb().max.z, 12.01f);
    ASSERT_FALSE(progress.reports.empty());
    for (int p : progress.reports)
        EXPECT_TRUE(p >= 0 && p <= 100) << p;
}

TEST_F(ModelCutTest, MissedModelsAreSkippedAndProgressSharesTheRange)
{
    auto a = cube(20.0f);
    auto far = cube(20.0f, {0, 0, 100}); // above the plane
    auto b = cube(20.0f, {40, 0, 0});
    ModelPtrs parts, sources;
    Progress progress;
    ASSERT_EQ(graph::cutModels(qvmesh::Plane(Vector3(0, 0, 1), -10.0f), parts, sources, {a, far, b},
                               true, &Progress::record, &progress),
              0);
    EXPECT_EQ(sources, (ModelPtrs{a, b}));
    EXPECT_EQ(parts.size(), 4u);
    // Three models share 0-99 in thirds: every report lies in the range of
    // its model, and the ranges are reached in order.
    bool seen[3] = {false, false, false};
    int last = 0;
    for (int p : progress.reports) {
        EXPECT_GE(p, last);
        EXPECT_LE(p, 99);
        last = p;
        // The second and third shares start at 33 and 66; 99 / 33 is 3, so min folds it into the
        // last. seen[1] is not required below, as the plane misses the middle model.
        seen[std::min(p / 33, 2)] = true;
    }
    EXPECT_TRUE(seen[0] && seen[2]);

    // A plane that misses everything: done, with two empty lists.
    ModelPtrs untouched{a};
    // Both lists go in holding a model, so finding them empty shows that the call clears them even
    // when the plane, here at z = 500, hits nothing.
    ModelPtrs none = untouched;
    ASSERT_EQ(graph::cutModels(qvmesh::Plane(Vector3(0, 0, 1), -500.0f), untouched, none, {a},
                               false, nullptr, nullptr),
              0);
    EXPECT_TRUE(untouched.empty());
    EXPECT_TRUE(none.empty());
}

TEST_F(ModelCutTest, WithoutKeepInPlaceTheHalvesMoveApartSideways)
{
    // A tenth of the box diagonal, 0.1 * sqrt(1200) = 3.4641. Each half moves by it, in opposite
    // directions. After a horizontal cut the halves move in x and y instead of along the normal,
    // so neither is lifted or lowered.
    const float g = 0.1f * std::sqrt(3.0f * 20.0f * 20.0f);
    struct Case {
        const char* name;
        Vector3 normal;
        Vector3 upperShift;
    };
    const Case cases[] = {
        {"vertical x", {1, 0, 0}, {g, 0, 0}},
        {"vertical y", {0, 1, 0}, {0, g, 0}},
        {"horizontal", {0, 0, 1}, {g, g, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = cube(20.0f, {5, -3, 0});
        const Vector3 centre = source->aabb().getCenter();
        ModelPtrs parts, sources;
        ASSERT_EQ(graph::cutModels(qvmesh::Plane(c.normal, centre), parts, sources, {source}, false,
                                   nullptr, nullptr),
                  0);
        ASSERT_EQ(parts.size(), 2u);
        const Vector3 up = offsetOf(parts[0], source);
        const Vector3 down = offsetOf(parts[1], source);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR((&up.x)[k], (&c.upperShift.x)[k], 1e-4f);
            EXPECT_NEAR((&down.x)[k], -(&c.upperShift.x)[k], 1e-4f);
        }
        // The upper half lies on the normal's side.
        EXPECT_GT(parts[0]->aabb().getCenter().dot(c.normal), parts[1]->aabb().getCenter().dot(c.normal));
    }
}

TEST_F(ModelCutTest, AModelThatIsNoMeshModelRefusesTheWholeCall)
{
    auto a = cube(20.0f);
    auto other = std::make_shared<OtherModel>();
    // Filled beforehand to show that a refusal leaves the lists alone, although a comes first and
    // could be cut. An empty input leaves them alone too but returns 0, unlike a plane that
    // misses, which empties them.
    ModelPtrs parts{a}, sources{a};
    EXPECT_EQ(graph::cutModels(qvmesh::Plane(Vector3(0, 0, 1), -10.0f), parts, sources, {a, other},
                               true, nullptr, nullptr),
              1);
    EXPECT_EQ(parts, ModelPtrs{a});
    EXPECT_EQ(sources, ModelPtrs{a});
    EXPECT_EQ(graph::cutModels(qvmesh::Plane(Vector3(0, 0, 1), -10.0f), parts, sources, {}, true,
                               nullptr, nullptr),
              0);
    EXPECT_EQ(parts, ModelPtrs{a});
}

TEST_F(ModelCutTest, TheReplacementIsUndoneAndRedoneBitForBit)
{
    auto left = cube(20.0f, {-30, 0, 0});
    auto source = cube(20.0f);
    auto right = cube(20.0f, {30, 0, 0});
    for (const ModelPtr& m : {left, source, right})
        scene()->addModel(m);
    ModelPtrs parts, sources;
    ASSERT_EQ(graph::cutModels(qvmesh::Plane(Vector3(1, 0, 0), 0.0f), parts, sources, {source},
                               false, nullptr, nullptr),
              0);
    // Pairs each model with its matrix in scene order. The held pointers keep replaced models
    // alive, so equal pointers mean the same object and not a reused address.
    auto snapshot = [] {
        std::vector<std::pair<ModelPtr, qvmesh::Matrix4>> s;
        for (const ModelPtr& m : scene()->getModel(true))
            s.emplace_back(m, m->fullTransformedMatrix(true));
        return s;
    };
    // memcmp compares the stored bits, so even a zero of the other sign or a difference in the
    // last bit counts as a change.
    auto same = [](const auto& a, const auto& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].first != b[i].first
                || std::memcmp(&a[i].second, &b[i].second, sizeof(a[i].second)) != 0)
                return false;
        return true;
    };
    const auto before = snapshot();
    commands()->callCommand(new graph::ReplaceModelCommand(parts, sources), true);
    const auto after = snapshot();
    EXPECT_EQ(scene()->getModel(true).size(), 4u);
    ASSERT_TRUE(commands()->undo());
    EXPECT_TRUE(same(snapshot(), before));
    // Redo has to bring back the same part objects, since the snapshot compares pointers; newly
    // cut parts would fail.
    ASSERT_TRUE(commands()->redo());
    EXPECT_TRUE(same(snapshot(), after));
}
