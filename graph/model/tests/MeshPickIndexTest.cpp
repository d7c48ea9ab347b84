// Ray picks on large meshes go through a triangle index: the hits must be
// those of trying every triangle, in the same order, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "graph/PickResult.h"
#include "graph/PublicFunc.h"
#include "qvmesh/Simple3DObject.h"
#include "qvmesh/base/Math.h"

using graph::PickResult;
using qvmesh::Mesh;
using qvmesh::Ray;
using qvmesh::Vector3;

namespace {

// Every triangle tried, as picking did before the index.
std::vector<PickResult> scanAll(const Mesh& mesh, const Ray& ray)
{
    std::vector<PickResult> out;
    if (!qvmesh::Math::intersects(ray, mesh.aabb()).first)
        return out;
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    for (size_t t = 0; t < idx.size() / 3; ++t) {
        if (idx[3 * t] >= v.size() || idx[3 * t + 1] >= v.size() || idx[3 * t + 2] >= v.size())
            continue;
        const auto hit = qvmesh::Math::intersects(ray, v[idx[3 * t]], v[idx[3 * t + 1]], v[idx[3 * t + 2]]);
        if (!hit.first || hit.second < 0.0f)
            continue;
        PickResult r;
        r.distance = hit.second;
        r.faceIndex = uint32_t(t);
        r.hitPoint = ray.origin + ray.direction * hit.second;
        r.faceNormal = t < mesh.normals().size() ? mesh.normals()[t] : Vector3::zero;
        out.push_back(r);
    }
    std::sort(out.begin(), out.end(), graph::pickResultComp);
    return out;
}

bool sameBits(const std::vector<PickResult>& a, const std::vector<PickResult>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const float x[] = {a[i].distance, a[i].hitPoint.x, a[i].hitPoint.y, a[i].hitPoint.z,
                           a[i].faceNormal.x, a[i].faceNormal.y, a[i].faceNormal.z};
        const float y[] = {b[i].distance, b[i].hitPoint.x, b[i].hitPoint.y, b[i].hitPoint.z,
                           b[i].faceNormal.x, b[i].faceNormal.y, b[i].faceNormal.z};
        if (a[i].faceIndex != b[i].faceIndex || std::memcmp(x, y, sizeof x) != 0)
            return false;
    }
    return true;
}

Vector3 unit(const Vector3& v)
{
    Vector3 u = v;
    u.normalise();
    return u;
}

// Rays from all around at points of the box, rays from inside, rays along
// the axes and rays grazing the outline.
std::vector<Ray> rays(const qvmesh::AABB& box, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    const Vector3 c = box.getCenter();
    const Vector3 h = box.getHalfSize();
    std::vector<Ray> out;
    for (int i = 0; i < 300; ++i) {
        const Vector3 from = c + unit(Vector3(u(rng), u(rng), u(rng))) * (h.length() * 4.0f);
        const Vector3 at = c + Vector3(h.x * u(rng), h.y * u(rng), h.z * u(rng));
        out.emplace_back(from, unit(at - from));
        out.emplace_back(c + Vector3(h.x * u(rng), h.y * u(rng), h.z * u(rng)) * 0.5f,
                         unit(Vector3(u(rng), u(rng), u(rng))));
    }
    for (int k = 0; k < 3; ++k)
        for (float s : {-1.0f, 1.0f}) {
            Vector3 d(0, 0, 0);
            d[k] = s;
            out.emplace_back(c - d * (h.length() * 3.0f) + Vector3(h.x, h.y, h.z) * 0.3f, d);
        }
    // Along the outline of a sphere centred in the box, seen from +y.
    for (int i = 0; i < 200; ++i) {
        const float a = float(i) * 0.0314159f;
        const Vector3 edge = c + Vector3(std::cos(a), 0, std::sin(a)) * h.x * (0.999f + 0.0001f * float(i % 20));
        out.emplace_back(edge + Vector3(0, -4 * h.y, 0), Vector3(0, 1, 0));
    }
    return out;
}

// Rays aimed at the given box (the mesh's own when none is given).
void expectSameAsScan(const std::shared_ptr<Mesh>& mesh, unsigned seed, const qvmesh::AABB* around = nullptr)
{
    int hits = 0;
    for (const Ray& ray : rays(around ? *around : mesh->aabb(), seed)) {
        std::vector<PickResult> picked;
        graph::PublicFunc::pointPick(mesh, ray, picked);
        const std::vector<PickResult> scanned = scanAll(*mesh, ray);
        ASSERT_TRUE(sameBits(picked, scanned))
            << "ray from " << ray.origin.x << " " << ray.origin.y << " " << ray.origin.z << ": "
            << picked.size() << " hits, the scan " << scanned.size();
        hits += scanned.empty() ? 0 : 1;
    }
    EXPECT_GT(hits, 100); // the rays do meet the mesh
}

} // namespace

TEST(MeshPickIndex, PicksOfLargeMeshesAreThoseOfTheFullScan)
{
    auto sphere = qvmesh::Simple3DObject::makeSphere(20.0f, 90, 90);
    ASSERT_GT(sphere->indices().size() / 3, 8000u);
    expectSameAsScan(sphere, 1);

    // The same triangles in a random order, one with a corner that is not a
    // number and one naming a vertex that does not exist.
    auto shuffled = std::make_shared<Mesh>(*sphere);
    std::vector<uint32_t> order(sphere->indices().size() / 3);
    for (size_t t = 0; t < order.size(); ++t)
        order[t] = uint32_t(t);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    auto& idx = shuffled->indices();
    auto& normals = shuffled->normals();
    for (size_t t = 0; t < order.size(); ++t)
        for (int k = 0; k < 3; ++k)
            idx[3 * t + size_t(k)] = sphere->indices()[3 * order[t] + size_t(k)];
    for (size_t t = 0; t < order.size() && t < normals.size(); ++t)
        normals[t] = sphere->normals()[order[t]];
    const uint32_t bad = uint32_t(shuffled->vertices().size());
    shuffled->vertices().push_back(Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0));
    idx.insert(idx.end(), {0, 1, bad, 0, 1, bad + 7});
    shuffled->updateBoundingBox();
    expectSameAsScan(shuffled, 2);

    // A triangle so far out that the ray-triangle test overflows: the scan
    // answers it with a hit at no number for rays nowhere near it.
    auto far = std::make_shared<Mesh>(*sphere);
    const uint32_t first = uint32_t(far->vertices().size());
    far->vertices().insert(far->vertices().end(),
                           {Vector3(4.2e13f, 9.6e13f, 7.5e13f), Vector3(5.6e13f, 1.04e14f, 4.2e13f),
                            Vector3(1.05e14f, 7.2e13f, 3.9e13f)});
    for (int copy = 0; copy < 8; ++copy) // a leaf of their own, whatever the count before
        far->indices().insert(far->indices().end(), {first, first + 1, first + 2});
    far->updateBoundingBox();
    const qvmesh::AABB sphereBox = sphere->aabb();
    expectSameAsScan(far, 4, &sphereBox);

    // Moved in place: the next pick follows the new vertices.
    for (Vector3& v : sphere->vertices())
        v = v + Vector3(100, 0, 0);
    sphere->updateBoundingBox();
    expectSameAsScan(sphere, 3);
}
