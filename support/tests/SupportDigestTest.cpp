// Guard of the automatic road's output: the supports of three fixed models,
// hashed field by field and bit for bit, must equal the digests recorded
// from a known-good engine, whatever the number of threads.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "TestScenes.h"
#include "support/SupportGenerator.h"

using namespace support;
using namespace support::test;

namespace {

// FNV-1a over raw bytes.
class Digest {
public:
    // The hash carries on from call to call, so the order of the fields matters and two calls give
    // the same value as one call with the joined bytes.
    void bytes(const void* data, size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            h_ ^= p[i];
            h_ *= 1099511628211ull;
        }
    }
    // Hashes the object as it lies in memory, so T should be a plain value without padding.
    // Callers cast flags, enums and sizes to fixed widths to keep the number of bytes the same
    // everywhere.
    template <class T> void add(const T& v) { bytes(&v, sizeof(T)); }
    // Chosen over the template for vectors, so that exactly the three components enter the hash.
    // They enter as bits, not as rounded values: even 0.0 and -0.0 give different digests.
    void add(const qvmesh::Vector3& v)
    {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ull;
};

uint64_t digestOf(const std::vector<SupportStructures>& result)
{
    Digest d;
    d.add(uint64_t(result.size()));
    for (const SupportStructures& list : result) {
        // Addresses change from run to run, so relations are hashed as positions in the list. The
        // map must be complete before the loop below, because a structure may refer to one that
        // comes later.
        std::map<const SupportStructure*, int64_t> index;
        for (size_t i = 0; i < list.size(); ++i)
            index[list[i].get()] = int64_t(i);
        auto indexOf = [&](const SupportStructure* s) {
            const auto found = index.find(s);
            // A structure that is not in this same list becomes -1.
            return found == index.end() ? int64_t(-1) : found->second;
        };
        d.add(uint64_t(list.size()));
        for (const SupportStructurePtr& s : list) {
            d.add(int32_t(s->type));
            d.add(uint8_t(s->data.spareFlag));
            d.add(uint8_t(s->data.hasTip));
            d.add(uint8_t(s->data.bottomOnModel));
            d.add(uint8_t(s->data.linkable));
            d.add(s->data.scale);
            // Each count goes in before its items. Without it, moving a point from the end of
            // points to the start of bottomContacts could leave the same run of bytes.
            d.add(uint64_t(s->data.points.size()));
            for (const qvmesh::Vector3& p : s->data.points)
                d.add(p);
            d.add(uint64_t(s->data.bottomContacts.size()));
            for (const qvmesh::Vector3& p : s->data.bottomContacts)
                d.add(p);
            d.add(uint64_t(s->meshes.size()));
            for (const MeshTypeInfo& m : s->meshes) {
                d.add(int32_t(m.type));
                d.bytes(m.transform.m, sizeof(m.transform.m));
            }
            d.add(uint64_t(s->connects.size()));
            for (const SupportStructurePtr& c : s->connects)
                d.add(indexOf(c.get()));
            d.add(uint64_t(s->connectIndices.size()));
            for (int32_t c : s->connectIndices)
                d.add(c);
            d.add(uint64_t(s->adherings.size()));
            for (const AdheringInfo& a : s->adherings) {
                d.add(indexOf(a.support.get()));
                d.add(a.point);
                d.add(uint8_t(a.atEnd));
            }
        }
    }
    return d.value();
}

// An icosphere (normalised by square roots only, so the mesh is the same on
// every machine) of radius r centred at c.
std::shared_ptr<qvmesh::Mesh> icosphere(float r, qvmesh::Vector3 c, int subdivisions)
{
    // The golden ratio: with it the twelve corners below form a regular icosahedron.
    const double t = (1.0 + std::sqrt(5.0)) / 2.0;
    std::vector<std::array<double, 3>> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                            {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                            {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<uint32_t, 3>> f = {
        {0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    auto normalise = [](std::array<double, 3> p) {
        const double l = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        return std::array<double, 3>{p[0] / l, p[1] / l, p[2] / l};
    };
    for (auto& p : v)
        p = normalise(p);
    for (int s = 0; s < subdivisions; ++s) {
        // Holds the midpoints of one level only, as each subdivision replaces all edges by new
        // ones. Vertex numbers from earlier levels stay valid because v only grows.
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> mid;
        auto middle = [&](uint32_t a, uint32_t b) {
            // The smaller index comes first, so the two triangles that share an edge, which walk
            // it in opposite directions, find the same midpoint. Otherwise each would add its own
            // vertex and the surface would come apart along its edges.
            const auto key = std::make_pair(std::min(a, b), std::max(a, b));
            const auto found = mid.find(key);
            if (found != mid.end())
                return found->second;
            // The midpoint lies inside the sphere and is pushed out to radius 1. Its coordinates
            // are copied into a temporary before push_back can move the storage of v.
            v.push_back(normalise({(v[a][0] + v[b][0]) / 2, (v[a][1] + v[b][1]) / 2,
                                   (v[a][2] + v[b][2]) / 2}));
            return mid[key] = uint32_t(v.size() - 1);
        };
        std::vector<std::array<uint32_t, 3>> next;
        for (const auto& tri : f) {
            const uint32_t a = middle(tri[0], tri[1]), b = middle(tri[1], tri[2]),
                           cc = middle(tri[2], tri[0]);
            // Three corner triangles and the middle one replace the parent, all with its winding.
            // Five levels turn 20 faces into 20 x 4^5 = 20480.
            next.insert(next.end(), {{tri[0], a, cc}, {tri[1], b, a}, {tri[2], cc, b}, {a, b, cc}});
        }
        f.swap(next);
    }
    auto mesh = std::make_shared<qvmesh::Mesh>("sphere");
    for (const auto& p : v)
        mesh->vertices().emplace_back(float(c.x + r * p[0]), float(c.y + r * p[1]),
                                      float(c.z + r * p[2]));
    for (const auto& tri : f)
        mesh->indices().insert(mesh->indices().end(), {tri[0], tri[1], tri[2]});
    mesh->updateBoundingBox();
    return mesh;
}

ModelInfo raisedSphere()
{
    // The lowest point is at z = 25 - 20 = 5, so the ball floats above the platform.
    return sceneOf({icosphere(20.0f, {0.0f, 0.0f, 25.0f}, 5)});
}

ModelInfo rotatedCube()
{
    // A 20 mm cube turned about x (cos 0.6, sin 0.8) then about y (cos 0.8,
    // sin 0.6), exact in single precision, its lowest corner 4.8 mm above the platform.
    const float rx[3][3] = {{1, 0, 0}, {0, 0.6f, -0.8f}, {0, 0.8f, 0.6f}};
    const float ry[3][3] = {{0.8f, 0, 0.6f}, {0, 1, 0}, {-0.6f, 0, 0.8f}};
    qvmesh::Matrix4 m = qvmesh::Matrix4::identity;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Computes ry times rx, which turns about x first. The bottom row becomes (-0.6, 0.64,
            // 0.48), so a corner lies at most 10 x 1.72 = 17.2 below the centre, and 22 - 17.2 =
            // 4.8.
            float s = 0.0f;
            for (int k = 0; k < 3; ++k)
                s += ry[i][k] * rx[k][j];
            m.m[i][j] = s;
        }
    m.m[2][3] = 22.0f; // the turned cube reaches 17.2 mm below its centre
    ModelInfo info;
    info.meshes.push_back(entryOf(boxMesh({-10, -10, -10}, {10, 10, 10}), m));
    info.aabb = info.meshes.back().aabb;
    return info;
}

ModelInfo overhangingT()
{
    // Both boxes go into one mesh and count as one model. The bar reaches 18 mm beyond the post on
    // either side in x.
    auto t = std::make_shared<qvmesh::Mesh>("T");
    addBox(*t, {-2, -2, 0}, {2, 2, 25});
    addBox(*t, {-20, -5, 25}, {20, 5, 28});
    t->updateBoundingBox();
    return sceneOf({t});
}

struct DigestCase {
    const char* name;
    // A function rather than a model, so every run builds its scene afresh.
    ModelInfo (*scene)();
    bool linkPosts;
    uint64_t digest;
};

// Recorded from the single-threaded engine before its speed-ups.
const DigestCase kCases[] = {
    {"raised sphere", raisedSphere, false, 0x8465f31712afbb6aull},
    {"rotated cube", rotatedCube, false, 0xc061b02b29d1fa5full},
    {"overhanging T, linked", overhangingT, true, 0x24538c46794550b1ull},
};

uint64_t generateDigest(const DigestCase& c, int threads)
{
    SupportParam param = callerParam();
    param.linkPosts = c.linkPosts;
    SupportGenerator gen;
    gen.setThreadCount(threads);
    // Clearing before and after the run keeps one case from building on what another has left
    // behind.
    gen.clearup();
    std::vector<SupportStructures> out;
    // EXPECT is used because the ASSERT macros need a function that returns void.
    EXPECT_EQ(gen.generateSupport(out, {0}, c.scene(), param, {}, nullptr, nullptr), 0);
    EXPECT_FALSE(out.empty() || out[0].empty()) << c.name;
    // Must come before the loop below, which empties relations that are part of the digest.
    const uint64_t d = digestOf(out);
    for (SupportStructures& list : out)
        for (const SupportStructurePtr& s : list) {
            // Structures that point at each other through counted pointers would keep each other
            // alive after out is gone, so the links are cut by hand.
            s->connects.clear();
            s->adherings.clear();
        }
    gen.clearup();
    return d;
}

} // namespace

TEST(SupportDigest, FixedModelsKeepTheirSupports)
{
    // Both thread counts are held against the same recorded value, so a result that depends on the
    // order of work fails here.
    for (int threads : {1, 8})
        for (const DigestCase& c : kCases) {
            const uint64_t d = generateDigest(c, threads);
            // A mismatch prints the new digest in hexadecimal, the form used in kCases, and the
            // remaining cases still run.
            EXPECT_EQ(d, c.digest) << c.name << " on " << threads << " threads: 0x" << std::hex << d;
        }
}
