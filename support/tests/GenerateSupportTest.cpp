// Automatic supports end to end through the facade.
#include <cmath>

#include <gtest/gtest.h>

#include "SupportGeneratorImpl.h"
#include "TestScenes.h"
#include "support/PillarSupport.h"
#include "support/Singleton.h"
#include "support/SupportGenerator.h"
#include "support/SupportPolygonGrid.h"

using namespace support;
using namespace support::test;

namespace {

// Collects progress values. The context handed along with record must be the Reports object
// itself, and it has to live until the generator returns.
struct Reports {
    std::vector<int> values;
    static void record(int percent, void* context)
    {
        static_cast<Reports*>(context)->values.push_back(percent);
    }
};

// Every call makes a new SupportGenerator, so whatever one call leaves for the next is held
// outside that object. Without r both the callback and its context are null.
int generate(std::vector<SupportStructures>& out, const std::vector<int>& ids, const ModelInfo& info,
             const SupportParam& param = callerParam(),
             const std::vector<SupportDataParamPair>& existing = {}, Reports* r = nullptr)
{
    SupportGenerator gen;
    return gen.generateSupport(out, ids, info, param, existing, r ? &Reports::record : nullptr, r);
}

// Reads the first point of each structure, which is the tip of a pillar, so no structure may have
// an empty point list. Sorting makes the checks independent of the order in which pillars are
// returned.
std::vector<float> sortedX(const SupportStructures& list)
{
    std::vector<float> xs;
    for (const SupportStructurePtr& s : list)
        xs.push_back(s->data.points.front().x);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Two bars of equal size, model 0 centred on x 0 and model 1 on x 30, so their pillar positions
// differ by exactly that shift.
ModelInfo twoBars()
{
    return sceneOf({boxMesh({-10.0f, -0.5f, 5.0f}, {10.0f, 0.5f, 6.0f}),
                    boxMesh({20.0f, -0.5f, 5.0f}, {40.0f, 0.5f, 6.0f})});
}

} // namespace

TEST(GenerateSupport, BarGetsSixPillars)
{
    // Drops what earlier tests left in the state shared by all generators, so that the first run
    // below does its own slicing.
    SupportGenerator().clearup();
    std::vector<SupportStructures> out;
    Reports r;
    ASSERT_EQ(generate(out, {0}, barScene(), callerParam(), {}, &r), 0);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 6u);
    const std::vector<float> xs = sortedX(out[0]);
    // The centres of six equal sections of a 20 mm span: 20 / 6 = 3.3333 apart, the first half a
    // step in from the end, -10 + 1.6667.
    const float expected[] = {-8.3333f, -5.0f, -1.6667f, 1.6667f, 5.0f, 8.3333f};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(xs[i], expected[i], 0.001f) << i;
    for (const SupportStructurePtr& s : out[0]) {
        EXPECT_EQ(s->type, SupportStructureType::Pillar);
        EXPECT_TRUE(s->data.hasTip);
        // The flag is set although the last point is at z 0. Such a node still counts as reaching
        // the platform, as the NodeFilter case with three points and last layer 0 shows.
        EXPECT_TRUE(s->data.bottomOnModel);
        EXPECT_FALSE(s->data.spareFlag);
        ASSERT_EQ(s->data.points.size(), 4u);
        // Points run from the tip down to the foot, so front() is the contact and back() the foot
        // throughout these tests.
        const float zs[] = {5.05f, 3.0f, 0.4f, 0.0f};
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(s->data.points[k].z, zs[k], 1e-5f) << k;
            EXPECT_NEAR(s->data.points[k].y, 0.0f, 1e-6f);
        }
        // The order of the mesh parts is compared as well, not just which kinds occur.
        std::vector<SupportMeshType> kinds;
        for (const MeshTypeInfo& m : s->meshes)
            kinds.push_back(m.type);
        EXPECT_EQ(kinds, (std::vector<SupportMeshType>{SupportMeshType::TipFrustum,
                                                       SupportMeshType::BaseFrustum,
                                                       SupportMeshType::PostCylinder}));
        EXPECT_TRUE(s->connects.empty());
        EXPECT_TRUE(s->adherings.empty());
    }
    // Progress: 0, slicing 0-8, preparation 9-10, layout 11-84, 85, 86, 87,
    // routing 88-99, 100.
    ASSERT_FALSE(r.values.empty());
    EXPECT_EQ(r.values.front(), 0);
    EXPECT_EQ(r.values.back(), 100);
    // These values close a stage and must be reported exactly; between them the loop below just
    // asks that progress does not fall, so repeated values are fine.
    for (int mark : {8, 10, 84, 85, 86, 87, 99})
        EXPECT_NE(std::find(r.values.begin(), r.values.end(), mark), r.values.end()) << mark;
    for (size_t i = 1; i < r.values.size(); ++i)
        EXPECT_LE(r.values[i - 1], r.values[i]);

    // The same result again, from the cached slice.
    std::vector<SupportStructures> again;
    ASSERT_EQ(generate(again, {0}, barScene()), 0);
    ASSERT_EQ(again[0].size(), 6u);
    // Compared without a tolerance: taking the slice from the cache may not move a tip even by a
    // rounding step.
    EXPECT_EQ(sortedX(again[0]), xs);
}

TEST(GenerateSupport, ListsFollowTheRequestedIds)
{
    std::vector<SupportStructures> out;
    // The ids are given in reverse, so the first list belongs to the bar around x 30 and starts at
    // 30 - 8.3333 = 21.6667.
    ASSERT_EQ(generate(out, {1, 0}, twoBars()), 0);
    ASSERT_EQ(out.size(), 2u);
    ASSERT_EQ(out[0].size(), 6u);
    ASSERT_EQ(out[1].size(), 6u);
    EXPECT_NEAR(sortedX(out[0]).front(), 30.0f - 8.3333f, 0.001f);
    EXPECT_NEAR(sortedX(out[1]).front(), -8.3333f, 0.001f);

    // An id that names no model gets an empty list.
    std::vector<SupportStructures> some;
    ASSERT_EQ(generate(some, {0, 5}, barScene()), 0);
    ASSERT_EQ(some.size(), 2u);
    EXPECT_EQ(some[0].size(), 6u);
    EXPECT_TRUE(some[1].empty());

    // An empty scene: one empty list per id, no progress.
    std::vector<SupportStructures> none;
    Reports r;
    ASSERT_EQ(generate(none, {0, 1}, ModelInfo(), callerParam(), {}, &r), 0);
    EXPECT_EQ(none.size(), 2u);
    EXPECT_TRUE(r.values.empty());
}

TEST(GenerateSupport, ExistingSupportsKeepNewPointsAway)
{
    std::vector<SupportStructures> first;
    ASSERT_EQ(generate(first, {0}, barScene()), 0);
    std::vector<SupportDataParamPair> existing;
    // The supports of the first run are handed back as existing ones, with the same structure
    // settings they were made with.
    for (const SupportStructurePtr& s : first[0])
        existing.push_back({s->data, callerParam().structureParam, 0});
    existing.push_back({SupportData(), callerParam().structureParam, 0}); // no points: skipped
    std::vector<SupportStructures> second;
    ASSERT_EQ(generate(second, {0}, barScene(), callerParam(), existing), 0);
    for (const SupportStructurePtr& s : second[0])
        for (const SupportStructurePtr& old : first[0]) {
            const qvmesh::Vector3 a = s->data.points.front(), b = old->data.points.front();
            // Distance is measured in x and y between tips, each new one against each old one. The
            // limit of 3.24 mm lies just under the 3.3333 mm at which the pillars of one run
            // stand.
            EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), 3.24f - 0.001f);
        }
}

TEST(GenerateSupport, RelationCyclesAreFreedByClearingThem)
{
    // A plate raised on linked posts: links refer to pillars and back.
    ModelInfo info = sceneOf({boxMesh({0, 0, 20}, {20, 20, 21})});
    SupportParam param = callerParam();
    param.linkPosts = true;
    param.yConnection = false;
    std::vector<SupportStructures> out;
    ASSERT_EQ(generate(out, {0}, info, param), 0);
    ASSERT_FALSE(out[0].empty());
    // Weak pointers observe the structures without owning them, so they can tell afterwards
    // whether the last owner is gone.
    std::vector<std::weak_ptr<SupportStructure>> watched;
    size_t links = 0;
    for (const SupportStructurePtr& s : out[0]) {
        watched.push_back(s);
        links += s->type == SupportStructureType::Link;
    }
    EXPECT_GT(links, 0u);
    // Links and pillars hold shared pointers to each other, so dropping the list alone would leave
    // them keeping one another alive. The relations must be cleared while the list still reaches
    // every structure.
    for (const SupportStructurePtr& s : out[0]) {
        s->connects.clear();
        s->adherings.clear();
    }
    out.clear();
    for (const auto& w : watched)
        EXPECT_TRUE(w.expired());
}

TEST(PillarSupport, PositionAtALayer)
{
    // The path leans from layer 50 to 30, repeats a point there and then drops straight to layer
    // 0. Layer 40 is halfway down the lean, hence (50, -50).
    const std::vector<SupportPoint> pts{{{0, 0}, 50}, {{100, -100}, 30}, {{100, -100}, 30},
                                        {{100, -100}, 0}};
    EXPECT_EQ(PillarSupport::positionAt(pts, 40), ClipperLib::IntPoint(50, -50));
    // Above the first point: along the first stretch; below every point: the first.
    EXPECT_EQ(PillarSupport::positionAt(pts, 60), ClipperLib::IntPoint(-50, 50));
    // The layer of the last point already counts as below every point, so the answer is the first
    // point and not the last one at (100, -100).
    EXPECT_EQ(PillarSupport::positionAt(pts, 0), ClipperLib::IntPoint(0, 0));
    // Layer 10 lies in the vertical stretch, past the repeated point, whose zero height must not
    // be divided by.
    EXPECT_EQ(PillarSupport::positionAt(pts, 10), ClipperLib::IntPoint(100, -100));
    // Two points on one layer: the earlier one, no division by zero.
    const std::vector<SupportPoint> flat{{{5, 5}, 20}, {{9, 9}, 20}};
    EXPECT_EQ(PillarSupport::positionAt(flat, 25), ClipperLib::IntPoint(5, 5));
}

TEST(GenerateSupport, NodeFilter)
{
    struct Case {
        size_t points;
        int lastLayer;
        bool hasTip, onModel, exterior, kept;
    };
    // Rows three and four differ in the last layer alone: two points with a tip pass at layer 0
    // and fail at layer 5. Rows five to seven show that the exterior setting rejects a foot on the
    // model only when it ends above layer 0. A node without points is dropped even though its
    // other values would pass.
    const Case cases[] = {
        {2, 0, false, false, true, true},  // two points to the platform, no tip
        {2, 5, false, false, true, true},  // ... ending at layer 5
        {2, 5, true, false, true, false},  // with a tip, two points are too few
        {2, 0, true, false, true, true},
        {3, 5, true, true, true, false},   // stands on the model: platform only
        {3, 5, true, true, false, true},   // allowed on the model
        {3, 0, true, true, true, true},
        {0, 0, true, false, true, false},
    };
    for (const Case& c : cases) {
        PathNode node;
        // All points sit at layer 50 except the last, which gets the layer of the case; with a
        // count of 0 the node stays empty.
        for (size_t i = 0; i < c.points; ++i)
            node.points.push_back({ClipperLib::IntPoint(0, 0), int(i + 1 == c.points ? c.lastLayer : 50)});
        node.hasTip = c.hasTip;
        node.bottomOnModel = c.onModel;
        SupportParam p = callerParam();
        p.exteriorSupport = c.exterior;
        EXPECT_EQ(SupportGeneratorImpl::keepNode(node, p), c.kept)
            << c.points << " " << c.lastLayer << " " << c.hasTip << c.onModel << c.exterior;
    }
}

TEST(GenerateSupport, SphereGeometryIsHonest)
{
    // A sphere of radius 6 mm raised to z 8..20.
    auto mesh = std::make_shared<qvmesh::Mesh>("sphere");
    // Rings lie at half steps, from 3.75 to 176.25 degrees, so none collapses onto a pole; the two
    // poles are added later as single vertices.
    const int seg = 48, rings = 24;
    const float r = 6.0f, cz = 14.0f;
    for (int i = 0; i < rings; ++i)
        for (int s = 0; s < seg; ++s) {
            const double phi = M_PI * (i + 0.5) / rings, th = 2 * M_PI * s / seg;
            mesh->vertices().emplace_back(float(r * std::sin(phi) * std::cos(th)),
                                          float(r * std::sin(phi) * std::sin(th)),
                                          float(cz + r * std::cos(phi)));
        }
    // Relies on the push order above, ring by ring. The remainder closes the seam: at(i, 48) is
    // at(i, 0).
    auto at = [&](int i, int s) { return uint32_t(i * seg + s % seg); };
    for (int i = 0; i + 1 < rings; ++i)
        for (int s = 0; s < seg; ++s)
            mesh->indices().insert(mesh->indices().end(), {at(i, s), at(i + 1, s), at(i + 1, s + 1),
                                                           at(i, s), at(i + 1, s + 1), at(i, s + 1)});
    // The poles follow the ring vertices, top first and bottom at top + 1. The bottom cap names s
    // + 1 before s so that its faces look outward like the rest.
    const uint32_t top = uint32_t(mesh->vertices().size());
    mesh->vertices().emplace_back(0.0f, 0.0f, cz + r);
    mesh->vertices().emplace_back(0.0f, 0.0f, cz - r);
    for (int s = 0; s < seg; ++s)
        mesh->indices().insert(mesh->indices().end(), {top, at(0, s), at(0, s + 1), top + 1,
                                                       at(rings - 1, s + 1), at(rings - 1, s)});
    std::vector<SupportStructures> out;
    ASSERT_EQ(generate(out, {0}, sceneOf({mesh})), 0);
    ASSERT_FALSE(out[0].empty());
    for (const SupportStructurePtr& s : out[0]) {
        // Links and pillars without a tip have no contact with the model at their first point, so
        // the checks below do not apply to them.
        if (s->type != SupportStructureType::Pillar || !s->data.hasTip)
            continue;
        const qvmesh::Vector3 tip = s->data.points.front();
        // Distance from the sphere's centre at (0, 0, 14). It also serves as the hypotenuse for
        // the angle from the lowest point; at 55 degrees a contact would be at about z 14 - 6 *
        // 0.574 = 10.56. The min keeps rounding from pushing the cosine above 1, where acos gives
        // NaN.
        const float d = std::sqrt(tip.x * tip.x + tip.y * tip.y + (tip.z - cz) * (tip.z - cz));
        EXPECT_NEAR(d, r, 0.2f) << "tips touch the model";
        // No contact above 55 degrees up from the bottom of the sphere.
        EXPECT_LT(std::acos(std::min(1.0f, (cz - tip.z) / d)), 55.0f * float(M_PI) / 180.0f);
        EXPECT_EQ(s->data.points.back().z, 0.0f) << "reaches the platform";
        // Starts after the tip, which lies on the surface by design. The other points may come no
        // nearer to the centre than 5.5 mm.
        for (size_t k = 1; k < s->data.points.size(); ++k) {
            const qvmesh::Vector3 p = s->data.points[k];
            const float dk = std::sqrt(p.x * p.x + p.y * p.y + (p.z - cz) * (p.z - cz));
            EXPECT_GT(dk, r - 0.5f) << "no centre line deep inside the model";
        }
    }
}

TEST(GenerateSupport, TableAndLinkedPlateGeometry)
{
    // A plate overhanging a lower block, supports allowed on the model.
    auto table = std::make_shared<qvmesh::Mesh>("table");
    // Block and plate go into one mesh and meet at z 4. The plate reaches 4 mm past the block on
    // all four sides, and only that rim needs support.
    addBox(*table, {0, 0, 0}, {6, 6, 4});
    addBox(*table, {-4, -4, 4}, {10, 10, 5});
    SupportParam inner = callerParam();
    // Standing on the model is allowed here, yet below the rim there is nothing but the platform,
    // so the feet are still expected at z 0.
    inner.exteriorSupport = false;
    std::vector<SupportStructures> out;
    ASSERT_EQ(generate(out, {0}, sceneOf({table}), inner), 0);
    ASSERT_FALSE(out[0].empty());
    for (const SupportStructurePtr& s : out[0]) {
        const qvmesh::Vector3 tip = s->data.points.front();
        const qvmesh::Vector3 foot = s->data.points.back();
        // Tips touch the plate's underside, pushed half a layer into it.
        EXPECT_NEAR(tip.z, 4.05f, 0.06f);
        EXPECT_TRUE(tip.x < 0.0f || tip.x > 6.0f || tip.y < 0.0f || tip.y > 6.0f)
            << "no contact over the block, which carries the plate there";
        // Feet stand on the platform; nothing ends in the air.
        EXPECT_EQ(foot.z, 0.0f);
        // Unlike the tip check, this one accepts a foot exactly on the outline of the block.
        EXPECT_TRUE(foot.x <= 0.0f || foot.x >= 6.0f || foot.y <= 0.0f || foot.y >= 6.0f)
            << "no foot inside the block";
    }

    // A raised plate on linked posts: every link joins two pillars of the result.
    SupportParam linked = callerParam();
    linked.linkPosts = true;
    linked.yConnection = false;
    std::vector<SupportStructures> posts;
    ASSERT_EQ(generate(posts, {0}, sceneOf({boxMesh({0, 0, 20}, {20, 12, 21})}), linked), 0);
    size_t links = 0;
    for (const SupportStructurePtr& s : posts[0]) {
        if (s->type == SupportStructureType::Link) {
            ++links;
            // A link keeps the two pillars it joins in connects, and both must be pillars, not
            // other links.
            ASSERT_EQ(s->connects.size(), 2u);
            for (const SupportStructurePtr& p : s->connects)
                EXPECT_EQ(p->type, SupportStructureType::Pillar);
        } else {
            // Whatever is not a link must run the full height, from the plate's underside at z 20
            // down to the platform.
            EXPECT_NEAR(s->data.points.front().z, 20.05f, 0.06f);
            EXPECT_EQ(s->data.points.back().z, 0.0f);
        }
    }
    EXPECT_GT(links, 0u);
    // Breaks the shared pointer cycles between links and pillars, or the structures would outlive
    // the test. One id was requested in each run, so the first list holds them all.
    for (SupportStructures* lists : {&out[0], &posts[0]})
        for (const SupportStructurePtr& s : *lists) {
            s->connects.clear();
            s->adherings.clear();
        }
}
