// Every automatic support must stand on something: the platform, the model
// (and be marked so), or a support that itself stands. Scenes with a step
// in the model beside or below an overhang, supports allowed on the model.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <polyclipping/clipper.hpp>

#include "TestScenes.h"
#include "support/ModelSliceData.h"
#include "support/SupportGenerator.h"

using namespace support;
using namespace support::test;

namespace {

struct Box {
    qvmesh::Vector3 lo, hi;
};

struct GroundingCase {
    const char* name;
    std::vector<Box> boxes;
};

float distanceToBox(const qvmesh::Vector3& p, const Box& b)
{
    const float dx = std::max({b.lo.x - p.x, 0.0f, p.x - b.hi.x});
    const float dy = std::max({b.lo.y - p.y, 0.0f, p.y - b.hi.y});
    const float dz = std::max({b.lo.z - p.z, 0.0f, p.z - b.hi.z});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float distanceToModel(const qvmesh::Vector3& p, const std::vector<Box>& boxes)
{
    float d = 1e9f;
    for (const Box& b : boxes)
        d = std::min(d, distanceToBox(p, b));
    return d;
}

// Distance in the plane and in height from p to the polyline of a support.
float distanceToPath(const qvmesh::Vector3& p, const std::vector<qvmesh::Vector3>& path)
{
    float best = 1e9f;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const qvmesh::Vector3 a = path[i], b = path[i + 1];
        const float vx = b.x - a.x, vy = b.y - a.y, vz = b.z - a.z;
        const float len2 = vx * vx + vy * vy + vz * vz;
        float t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy + (p.z - a.z) * vz) / len2 : 0;
        t = std::min(1.0f, std::max(0.0f, t));
        const float dx = a.x + vx * t - p.x, dy = a.y + vy * t - p.y, dz = a.z + vz * t - p.z;
        best = std::min(best, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    return best;
}

std::string describe(const SupportStructure& s)
{
    std::ostringstream out;
    out << "type " << int(s.type) << " onModel " << s.data.bottomOnModel << " points";
    for (const qvmesh::Vector3& p : s.data.points)
        out << " (" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

// The supports of the list that do not stand, each described.
std::vector<std::string> ungrounded(const SupportStructures& list, const std::vector<Box>& boxes)
{
    // Which structures carry which others: a trunk leg hangs on its host,
    // a trunk's stem stands on the legs that leave its foot, a link hangs
    // between two pillars.
    std::map<const SupportStructure*, std::vector<const SupportStructure*>> carriers;
    std::set<const SupportStructure*> legs;
    for (const SupportStructurePtr& s : list) {
        for (const AdheringInfo& a : s->adherings) {
            carriers[a.support.get()].push_back(s.get());
            legs.insert(a.support.get());
        }
        if (s->type == SupportStructureType::Link)
            for (const SupportStructurePtr& c : s->connects)
                carriers[s.get()].push_back(c.get());
    }
    for (const SupportStructurePtr& s : list) {
        if (s->data.points.empty())
            continue;
        const qvmesh::Vector3 foot = s->data.points.back();
        for (const SupportStructure* leg : legs) {
            const qvmesh::Vector3 top = leg->data.points.front();
            if (leg != s.get() && std::fabs(top.x - foot.x) < 0.01f && std::fabs(top.y - foot.y) < 0.01f
                && std::fabs(top.z - foot.z) < 0.06f)
                carriers[s.get()].push_back(leg);
        }
    }
    std::set<const SupportStructure*> grounded;
    for (const SupportStructurePtr& s : list) {
        if (s->data.points.empty())
            continue;
        const qvmesh::Vector3 foot = s->data.points.back();
        const bool onPlatform = foot.z == 0.0f;
        // The short support from a contact straight onto the model right
        // below has neither tip nor foot, and carries no mark.
        const bool shortSupport = !s->data.hasTip && s->data.points.size() == 2
            && s->type == SupportStructureType::Pillar && !legs.count(s.get());
        const bool onModel = (s->data.bottomOnModel || shortSupport)
            && distanceToModel(foot, boxes) < 0.3f;
        if (onPlatform || onModel)
            grounded.insert(s.get());
    }
    // Grounding spreads from carriers to what hangs on them.
    for (bool grew = true; grew;) {
        grew = false;
        for (const SupportStructurePtr& s : list) {
            if (grounded.count(s.get()) || !carriers.count(s.get()))
                continue;
            const std::vector<const SupportStructure*>& by = carriers[s.get()];
            bool ok = false;
            if (s->type == SupportStructureType::Link) {
                ok = std::all_of(by.begin(), by.end(),
                                 [&](const SupportStructure* c) { return grounded.count(c) > 0; });
            } else {
                // On a host's path, or on the first point of a leg.
                for (const SupportStructure* c : by)
                    ok = ok
                        || (grounded.count(c)
                            && distanceToPath(s->data.points.back(), c->data.points) < 1.0f);
            }
            if (ok) {
                grounded.insert(s.get());
                grew = true;
            }
        }
    }
    std::vector<std::string> faults;
    for (const SupportStructurePtr& s : list)
        if (!grounded.count(s.get()))
            faults.push_back(describe(*s));
    return faults;
}

std::shared_ptr<qvmesh::Mesh> meshOf(const std::vector<Box>& boxes)
{
    auto mesh = std::make_shared<qvmesh::Mesh>("scene");
    for (const Box& b : boxes)
        addBox(*mesh, b.lo, b.hi);
    mesh->updateBoundingBox();
    return mesh;
}

// The supports' render pieces and the model sliced as the printer builds
// them, bottom up: a part of the supports' section in a layer that touches
// nothing of the layer below (supports or model) starts in mid-air. One
// description per such island.
std::vector<std::string> slicedIslands(const SupportStructures& list,
                                       const std::shared_ptr<qvmesh::Mesh>& model,
                                       const SupportParam& param)
{
    using namespace ClipperLib;
    ModelInfo info;
    info.meshes.push_back(entryOf(model));
    info.aabb = info.meshes.back().aabb;
    for (const SupportStructurePtr& s : list)
        for (const MeshTypeInfo& m : s->meshes)
            if (m.mesh) {
                info.meshes.push_back(entryOf(m.mesh, m.transform));
                info.aabb.merge(info.meshes.back().aabb);
            }
    ModelSliceData slicer;
    slicer.sliceModel(info, param, nullptr, nullptr, 0, 100);
    const std::vector<LayerData>& layers = slicer.sliceData().layers;
    // Each piece on its own first: a turned piece may wind the other way.
    auto unite = [](const std::vector<const Paths*>& parts) {
        Clipper all;
        for (const Paths* p : parts) {
            Paths one;
            SimplifyPolygons(*p, one, pftNonZero);
            all.AddPaths(one, ptSubject, true);
        }
        Paths out;
        all.Execute(ctUnion, out, pftNonZero, pftNonZero);
        return out;
    };
    std::vector<std::string> found;
    Paths below;
    for (size_t k = 0; k < layers.size(); ++k) {
        std::vector<const Paths*> pieces, everything;
        for (const ModelLayer& m : layers[k].models) {
            everything.push_back(&m.polygons);
            if (m.modelId != 0)
                pieces.push_back(&m.polygons);
        }
        const Paths supports = unite(pieces);
        if (k > 0 && !supports.empty()) {
            Clipper c;
            c.AddPaths(supports, ptSubject, true);
            PolyTree tree;
            c.Execute(ctUnion, tree, pftNonZero, pftNonZero);
            for (int i = 0; i < tree.ChildCount(); ++i) {
                const PolyNode* outer = tree.Childs[i];
                Paths part{outer->Contour};
                for (const PolyNode* hole : outer->Childs)
                    part.push_back(hole->Contour);
                double area = 0;
                for (const Path& p : part)
                    area += Area(p);
                if (area < 0.01 * 1e8) // below 0.01 mm^2: slicing noise
                    continue;
                Clipper meet;
                meet.AddPaths(part, ptSubject, true);
                meet.AddPaths(below, ptClip, true);
                Paths common;
                meet.Execute(ctIntersection, common, pftNonZero, pftNonZero);
                double shared = 0;
                for (const Path& p : common)
                    shared += std::fabs(Area(p));
                if (shared < 1e-4 * 1e8) {
                    const IntPoint at = outer->Contour.front();
                    std::ostringstream out;
                    out << "island of " << area / 1e8 << " mm^2 at layer " << k << " near ("
                        << double(at.X) / 1e4 << ", " << double(at.Y) / 1e4 << ")";
                    found.push_back(out.str());
                }
            }
        }
        below = unite(everything);
    }
    return found;
}

const GroundingCase kScenes[] = {
    // A table over a block: the plate's underside beside the block's top.
    {"table over a block",
     {{{-10, -10, 0}, {10, 10, 5}}, {{-3, -3, 5}, {3, 3, 15}}, {{-20, -20, 15}, {20, 20, 17}}}},
    // An arch: a beam on two legs over the platform.
    {"arch", {{{-15, -5, 0}, {-10, 5, 15}}, {{10, -5, 0}, {15, 5, 15}}, {{-15, -5, 15}, {15, 5, 18}}}},
    // A mushroom: a wide cap on a thin stem over a wider foot.
    {"mushroom",
     {{{-6, -6, 0}, {6, 6, 3}}, {{-2, -2, 3}, {2, 2, 14}}, {{-14, -14, 14}, {14, 14, 18}}}},
    // An overhang beside a step: a wall carrying a shelf that reaches over a
    // low step and past it over the platform.
    {"overhang beside a step",
     {{{-12, -8, 0}, {-6, 8, 20}}, {{-6, -8, 0}, {6, 8, 6}}, {{-6, -8, 18}, {14, 8, 20}}}},
};

} // namespace

TEST(SupportGrounding, EverySupportStands)
{
    for (const GroundingCase& c : kScenes)
        for (bool exterior : {false, true})
            for (bool links : {false, true})
                for (bool trunks : {true, false}) {
                    SupportParam param = callerParam();
                    param.exteriorSupport = exterior;
                    param.linkPosts = links;
                    param.yConnection = trunks;
                    SupportGenerator gen;
                    gen.clearup();
                    std::vector<SupportStructures> out;
                    ASSERT_EQ(gen.generateSupport(out, {0}, sceneOf({meshOf(c.boxes)}), param, {},
                                                  nullptr, nullptr),
                              0);
                    ASSERT_EQ(out.size(), 1u);
                    EXPECT_FALSE(out[0].empty()) << c.name;
                    const std::vector<std::string> faults = ungrounded(out[0], c.boxes);
                    EXPECT_TRUE(faults.empty())
                        << c.name << (trunks ? " with trunks" : "") << (exterior ? ", exterior" : "")
                        << (links ? ", links" : "") << ": " << faults.size() << " of "
                        << out[0].size() << " supports stand on nothing, first "
                        << (faults.empty() ? "" : faults.front());
                    for (SupportStructures& list : out)
                        for (const SupportStructurePtr& s : list) {
                            s->connects.clear();
                            s->adherings.clear();
                        }
                    gen.clearup();
                }
}

TEST(SupportGrounding, PillarPickedBesideAStep)
{
    // A plate at 10 mm over a step of the given height (x -10 .. 0); the
    // pillar is picked under the plate d mm beside the step's side, where
    // its base would reach into the step.
    struct Case {
        float stepHeight, d;
        enum { OnStep, OnPlatform, None } want;
    };
    const Case cases[] = {
        {5.0f, 1.0f, Case::OnStep},     // within the ring of the avoidance search
        {5.0f, 1.6f, Case::OnStep},     // only within the base's clearance
        {0.3f, 1.0f, Case::None},       // a step too low to stand on: no pillar
        {5.0f, 3.0f, Case::OnPlatform}, // clear of the step
    };
    for (const Case& c : cases) {
        const std::vector<Box> boxes = {{{-10, -10, 0}, {0, 10, c.stepHeight}},
                                        {{-10, -10, 10}, {10, 10, 11}}};
        const ModelInfo info = sceneOf({meshOf(boxes)});
        SupportParam param = callerParam();
        param.exteriorSupport = false;
        SupportGenerator gen;
        gen.clearup();
        ASSERT_EQ(gen.prepareForSupport(info, param, nullptr, nullptr), 0);
        SupportStructures out =
            gen.generateSinglePillarSupport_1(info, {}, {c.d, 0, 10.0f}, {0, 0, -1}, param, true);
        const std::string what = std::to_string(c.stepHeight) + " " + std::to_string(c.d);
        if (c.want == Case::None) {
            EXPECT_TRUE(out.empty()) << what;
        } else {
            ASSERT_EQ(out.size(), 1u) << what;
            EXPECT_TRUE(ungrounded(out, boxes).empty()) << what << ": " << describe(*out[0]);
            const qvmesh::Vector3 foot = out[0]->data.points.back();
            if (c.want == Case::OnStep) {
                EXPECT_TRUE(out[0]->data.bottomOnModel) << what;
                EXPECT_LE(foot.x, 0.0f) << what;
                // The ring search lands a few layers below the step's top.
                EXPECT_LE(foot.z, c.stepHeight) << what;
                EXPECT_GT(foot.z, c.stepHeight - 1.0f) << what;
            } else {
                EXPECT_EQ(foot.z, 0.0f) << what;
            }
        }
        for (const SupportStructurePtr& s : out) {
            s->connects.clear();
            s->adherings.clear();
        }
        gen.clearup();
    }
}

TEST(SupportGrounding, StepsBesideAnOverhangWithTheEngineDefaults)
{
    // A plate 35 x 20 x 2 mm at z 18..20 on a wall 5 mm thick at one end,
    // over a step of the given width and height: against the wall, or
    // standing free under the plate. Trunks join pillars above the step's
    // edge; with exterior supports on, what lands on the step goes, and
    // nothing may be left hanging on it.
    struct Step {
        float width, height, gap;
    };
    std::vector<Step> steps;
    for (float gap : {0.0f, 6.0f})
        for (float width : {3.0f, 10.0f, 18.0f})
            for (float height : {0.5f, 3.0f, 6.0f, 9.0f, 13.0f, 16.5f})
                steps.push_back({width, height, gap});
    for (const Step& step : steps) {
        const float x0 = -12.5f + step.gap;
        const std::vector<Box> boxes = {{{-17.5f, -10, 18}, {17.5f, 10, 20}},
                                        {{-17.5f, -10, 0}, {-12.5f, 10, 18}},
                                        {{x0, -10, 0}, {x0 + step.width, 10, step.height}}};
        for (bool exterior : {true, false})
            for (bool trunks : {true, false}) {
                std::string oneThread;
                for (int threads : {1, 0}) {
                    SupportParam param = callerParam();
                    param.exteriorSupport = exterior;
                    param.yConnection = trunks;
                    SupportGenerator gen;
                    gen.setThreadCount(threads);
                    gen.clearup();
                    std::vector<SupportStructures> out;
                    ASSERT_EQ(gen.generateSupport(out, {0}, sceneOf({meshOf(boxes)}), param, {},
                                                  nullptr, nullptr),
                              0);
                    ASSERT_EQ(out.size(), 1u);
                    std::ostringstream what;
                    what << "step " << step.width << " x " << step.height << " at gap " << step.gap
                         << (exterior ? ", exterior" : "") << (trunks ? ", trunks" : "")
                         << ", threads " << threads;
                    EXPECT_FALSE(out[0].empty()) << what.str();
                    const std::vector<std::string> faults = ungrounded(out[0], boxes);
                    EXPECT_TRUE(faults.empty())
                        << what.str() << ": " << faults.size() << " of " << out[0].size()
                        << " supports stand on nothing, first "
                        << (faults.empty() ? "" : faults.front());
                    // All threads give what one thread gives.
                    std::string text;
                    for (const SupportStructurePtr& s : out[0])
                        text += describe(*s) + "\n";
                    if (threads == 1)
                        oneThread = text;
                    else
                        EXPECT_EQ(text, oneThread) << what.str();
                    for (const SupportStructurePtr& s : out[0]) {
                        s->connects.clear();
                        s->adherings.clear();
                    }
                    gen.clearup();
                }
            }
    }
}

TEST(SupportGrounding, StepScenesSliceWithoutIslands)
{
    // The scenes of the report (a 10 mm step 3, 6 and 9 mm high against the
    // wall, the engine's defaults), sliced with their supports: no part of
    // a support starts in mid-air.
    for (float height : {3.0f, 6.0f, 9.0f})
        for (bool trunks : {true, false}) {
            const std::vector<Box> boxes = {{{-17.5f, -10, 18}, {17.5f, 10, 20}},
                                            {{-17.5f, -10, 0}, {-12.5f, 10, 18}},
                                            {{-12.5f, -10, 0}, {-2.5f, 10, height}}};
            SupportParam param = callerParam();
            param.yConnection = trunks;
            SupportGenerator gen;
            gen.clearup();
            std::vector<SupportStructures> out;
            ASSERT_EQ(gen.generateSupport(out, {0}, sceneOf({meshOf(boxes)}), param, {}, nullptr,
                                          nullptr),
                      0);
            ASSERT_EQ(out.size(), 1u);
            EXPECT_FALSE(out[0].empty());
            const std::vector<std::string> islands = slicedIslands(out[0], meshOf(boxes), param);
            EXPECT_TRUE(islands.empty())
                << "step " << height << (trunks ? " with trunks" : "") << ": " << islands.size()
                << " islands, first " << (islands.empty() ? "" : islands.front());
            for (const SupportStructurePtr& s : out[0]) {
                s->connects.clear();
                s->adherings.clear();
            }
            gen.clearup();
        }
}

TEST(SupportGrounding, ShelvesOverScatteredSteps)
{
    // A shelf at a height of 8 to 25 mm on a wall, over one to three steps
    // of any size and height, drawn from a fixed sequence: every support of
    // every option stands.
    uint32_t state = 12345;
    auto draw = [&](float lo, float hi) {
        state = state * 1103515245u + 12345u;
        return lo + (hi - lo) * float((state >> 8) & 0xffff) / 65535.0f;
    };
    for (int scene = 0; scene < 40; ++scene) {
        std::vector<Box> boxes;
        const float top = draw(8, 25);
        boxes.push_back({{-20, -12, top}, {20, 12, top + draw(1, 3)}});
        boxes.push_back({{-20, -12, 0}, {-20 + draw(2, 6), 12, top}});
        for (int k = 0; k <= scene % 3; ++k) {
            const float x = draw(-18, 15), y = draw(-12, 8);
            boxes.push_back({{x, y, 0}, {x + draw(1, 15), y + draw(2, 20), draw(0.3f, top - 0.5f)}});
        }
        for (bool exterior : {true, false})
            for (bool trunks : {true, false}) {
                SupportParam param = callerParam();
                param.exteriorSupport = exterior;
                param.yConnection = trunks;
                param.linkPosts = scene % 2 == 1;
                SupportGenerator gen;
                gen.clearup();
                std::vector<SupportStructures> out;
                ASSERT_EQ(gen.generateSupport(out, {0}, sceneOf({meshOf(boxes)}), param, {}, nullptr, nullptr), 0);
                ASSERT_EQ(out.size(), 1u);
                const std::vector<std::string> faults = ungrounded(out[0], boxes);
                EXPECT_TRUE(faults.empty())
                    << "scene " << scene << (exterior ? ", exterior" : "") << (trunks ? ", trunks" : "") << ": "
                    << faults.size() << " of " << out[0].size() << " supports stand on nothing, first "
                    << (faults.empty() ? "" : faults.front());
                for (const SupportStructurePtr& s : out[0]) {
                    s->connects.clear();
                    s->adherings.clear();
                }
                gen.clearup();
            }
    }
}
