/*
 * Builds triangle meshes of basic solids from their sizes and segment counts. Each builder gets an
 * empty mesh from createMesh, adds its points in a fixed layout and joins them by computed
 * indices, so changing the order of the points breaks the triangles. Cube, cylinder, torus and
 * sphere store one normal per triangle as they go; the half sphere and the frustum add bare
 * triangles and call generateNormal at the end.
 */
#include "qvmesh/Simple3DObject.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "qvmesh/base/Maths.h"
#include "qvmesh/MeshUtils.h"

namespace qvmesh {

namespace {
const float kTwoPi = 6.2831855f;
const float kHalfPi = 1.5707964f;
const float kPi = 3.1415927f;

// Holds references to the mesh's own arrays, so pushing here changes the mesh directly. Where
// normals are stored along the way, a bare tri would put n out of step with the triangles.
struct Builder {
    std::vector<Vector3>& v;
    std::vector<uint32_t>& idx;
    std::vector<Vector3>& n;

    void tri(uint32_t a, uint32_t b, uint32_t c)
    {
        idx.push_back(a);
        idx.push_back(b);
        idx.push_back(c);
    }
    // Triangle with its face normal, normalised again.
    void triN(uint32_t a, uint32_t b, uint32_t c)
    {
        tri(a, b, c);
        n.push_back(Math::calculateFaceNormal(v[a], v[b], v[c]).normalised());
    }
    // Triangle with the normal of another one (flat shading per quad).
    void triWith(uint32_t a, uint32_t b, uint32_t c, const Vector3& normal)
    {
        tri(a, b, c);
        n.push_back(normal);
    }
    // Does not repeat the first point at the full turn, so callers wrap the last index themselves.
    // With count 4 the angles are 0, 90, 180 and 270 degrees.
    void ring(int count, float radius, float z)
    {
        for (int k = 0; k < count; ++k) {
            const float th = float(k) * kTwoPi / float(count);
            v.emplace_back(std::cos(th) * radius, std::sin(th) * radius, z);
        }
    }
};

// Rings and cap of a hemisphere above zBase (steps shared with the dome end
// of the frustum): q rings from the equator up, then the apex.
void semiSphereTop(Builder& b, float radius, int n, int q, float zBase)
{
    const uint32_t base = uint32_t(b.v.size());
    for (int i = 0; i < q; ++i) {
        // Runs from 90 degrees at the equator to one step short of the pole: q = 2 gives 90 and 45
        // degrees. At the pole a ring would collapse to one spot, so a single apex is added
        // instead.
        const float alpha = float(q - i) * kHalfPi / float(q);
        b.ring(n, std::sin(alpha) * radius, std::cos(alpha) * radius + zBase);
    }
    b.v.emplace_back(0.0f, 0.0f, radius + zBase);
    const uint32_t un = uint32_t(n);
    for (int i = 0; i + 1 < q; ++i) {
        for (uint32_t k = 0; k < un; ++k) {
            const uint32_t a = base + uint32_t(i) * un + k;
            const uint32_t bb = base + uint32_t(i) * un + (k + 1) % un;
            const uint32_t c = a + un;
            const uint32_t d = bb + un;
            b.tri(a, bb, c);
            b.tri(bb, d, c);
        }
    }
    const uint32_t pole = base + uint32_t(q) * un;
    for (uint32_t k = 0; k < un; ++k)
        b.tri(pole, base + uint32_t(q - 1) * un + k, base + uint32_t(q - 1) * un + (k + 1) % un);
}
} // namespace

// Logs a failed allocation and throws it on, so builders need no null check.
std::shared_ptr<Mesh> Simple3DObject::createMesh()
{
    try {
        return std::make_shared<Mesh>();
    } catch (const std::exception& e) {
        // One message for every builder, as the log has always shown it.
        MeshUtils::printLog("src/Simple3DObject.cpp", 478, "Exception In makeCylinder, %s\n",
                            e.what());
        throw;
    }
}

// Stands on z = 0, centred in x and y: for s = 10, x and y run from -5 to 5 and z from 0 to 10.
// The index list has two triangles per side in the order of faces, hence each normal is pushed
// twice; reorder both lists together.
std::shared_ptr<Mesh> Simple3DObject::makeCube(float s)
{
    auto mesh = createMesh();
    const float h = s * 0.5f;
    auto& v = mesh->vertices();
    v = {{-h, -h, 0}, {h, -h, 0}, {h, -h, s}, {-h, -h, s},
         {-h, h, 0},  {h, h, 0},  {h, h, s},  {-h, h, s}};
    mesh->indices() = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 3, 7, 4, 0, 3, 4,
                       1, 5, 2, 2, 5, 6, 2, 6, 3, 3, 6, 7, 0, 5, 1, 0, 4, 5};
    const Vector3 faces[6] = {{0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    auto& n = mesh->normals();
    for (const Vector3& f : faces) {
        n.push_back(f);
        n.push_back(f);
    }
    mesh->updateBoundingBox();
    return mesh;
}

// The layout is bottom centre 0, bottom ring 1 to n, top centre n + 1, top ring n + 2 to 2n + 1;
// with n = 4 that is 0, 1-4, 5 and 6-9. Each loop stops one short, and the lines after it join the
// last point to the first.
std::shared_ptr<Mesh> Simple3DObject::makeCylinder(float radius, float height, int segments)
{
    const int n = std::max(segments, 4);
    const uint32_t un = uint32_t(n);
    auto mesh = createMesh();
    Builder b{mesh->vertices(), mesh->indices(), mesh->normals()};
    b.v.reserve(2 * un + 2);
    b.idx.reserve(12 * un);
    b.n.reserve(4 * un);
    b.v.emplace_back(0.0f, 0.0f, 0.0f);
    b.ring(n, radius, 0.0f);
    b.v.emplace_back(0.0f, 0.0f, height);
    b.ring(n, radius, height);

    // The bottom fan runs against the ring's direction so that its normals point down; the top fan
    // runs with it.
    for (uint32_t k = 1; k < un; ++k)
        b.triN(0, k + 1, k);
    b.triN(0, 1, un);
    for (uint32_t k = 0; k + 1 < un; ++k)
        b.triN(un + 1, un + 2 + k, un + 3 + k);
    b.triN(un + 1, 2 * un + 1, un + 2);
    for (uint32_t k = 0; k + 1 < un; ++k) {
        b.triN(un + 2 + k, 1 + k, 2 + k);
        // Copied by value, because triWith pushes into the vector that holds this element.
        const Vector3 quad = b.n.back();
        b.triWith(un + 2 + k, 2 + k, un + 3 + k, quad);
    }
    b.triN(2 * un + 1, un, 1);
    const Vector3 quad = b.n.back();
    b.triWith(2 * un + 1, 1, un + 2, quad);
    mesh->updateBoundingBox();
    return mesh;
}

// Point (i, j) has index i * bs + j, with i going round the tube and j round the z axis; both wrap
// by modulo, so no seam points are needed. The minus before the cosine puts i = 0 on the inner
// side: radii 10 and 2 give a distance of 8 there and 12 at th = pi.
std::shared_ptr<Mesh> Simple3DObject::makeTorus(float ringRadius, float tubeRadius,
                                                int tubeSegments, int ringSegments)
{
    const uint32_t a = uint32_t(std::max(tubeSegments, 4));
    const uint32_t bs = uint32_t(std::max(ringSegments, 4));
    auto mesh = createMesh();
    Builder b{mesh->vertices(), mesh->indices(), mesh->normals()};
    b.v.reserve(a * bs);
    b.idx.reserve(6 * a * bs);
    b.n.reserve(2 * a * bs);
    for (uint32_t i = 0; i < a; ++i) {
        const float th = kTwoPi * float(i) / float(a);
        for (uint32_t j = 0; j < bs; ++j) {
            const float ph = kTwoPi * float(j) / float(bs);
            const float rr = ringRadius - tubeRadius * std::cos(th);
            b.v.emplace_back(rr * std::cos(ph), rr * std::sin(ph), tubeRadius * std::sin(th));
        }
    }
    for (uint32_t i = 0; i < a; ++i) {
        const uint32_t next = ((i + 1) % a) * bs;
        for (uint32_t j = 0; j < bs; ++j) {
            const uint32_t j1 = (j + 1) % bs;
            b.triN(i * bs + j, next + j1, i * bs + j1);
            b.triN(next + j1, i * bs + j, next + j);
        }
    }
    mesh->updateBoundingBox();
    return mesh;
}

// The layout is top pole 0, then r - 1 rings of s points, then the bottom pole. With s = r = 4 the
// rings lie at 45, 90 and 135 degrees and fill 1 to 12, the bottom pole is 13, and the last ring
// starts at l = 9.
std::shared_ptr<Mesh> Simple3DObject::makeSphere(float radius, int segments, int rings)
{
    const uint32_t s = uint32_t(std::max(segments, 4));
    const uint32_t r = uint32_t(std::max(rings, 4));
    auto mesh = createMesh();
    Builder b{mesh->vertices(), mesh->indices(), mesh->normals()};
    b.v.reserve(s * (r - 1) + 2);
    b.idx.reserve(6 * s * (r - 1));
    b.n.reserve(2 * s * (r - 1));
    b.v.emplace_back(0.0f, 0.0f, radius);
    for (uint32_t m = 0; m + 1 < r; ++m) {
        const float phi = float(m + 1) * kPi / float(r);
        b.ring(int(s), std::sin(phi) * radius, std::cos(phi) * radius);
    }
    const uint32_t last = uint32_t(b.v.size());
    b.v.emplace_back(0.0f, 0.0f, -radius);

    for (uint32_t k = 1; k <= s; ++k)
        b.triN(0, k, k == s ? 1 : k + 1);
    for (uint32_t m = 0; m + 2 < r; ++m) {
        for (uint32_t k = 0; k < s; ++k) {
            const uint32_t ia = 1 + m * s + k;
            const uint32_t ib = 1 + m * s + (k + 1) % s;
            const uint32_t ic = ib + s;
            const uint32_t id = ia + s;
            b.triN(ia, ic, ib);
            b.triN(ia, id, ic);
        }
    }
    const uint32_t l = 1 + (r - 2) * s;
    for (uint32_t k = 1; k <= s; ++k)
        b.triN(last, l + (k % s), l + k - 1);
    mesh->updateBoundingBox();
    return mesh;
}

// Uses half as many rings as segments, rounded down: 9 segments give 4. The fan for base can use
// indices 0 to n - 1 because the equator ring is the first thing added to the empty mesh.
std::shared_ptr<Mesh> Simple3DObject::makeSemiSphere(float radius, int segments, bool base)
{
    const int n = std::max(segments, 4);
    const int q = n / 2;
    const uint32_t un = uint32_t(n);
    auto mesh = createMesh();
    Builder b{mesh->vertices(), mesh->indices(), mesh->normals()};
    b.v.reserve(un * uint32_t(q) + 2);
    b.idx.reserve(6 * un * uint32_t(q) + 3 * un);
    semiSphereTop(b, radius, n, q, 0.0f);
    if (base) {
        const uint32_t centre = uint32_t(b.v.size());
        b.v.emplace_back(0.0f, 0.0f, 0.0f);
        for (uint32_t k = 1; k <= un; ++k)
            b.tri(k - 1, centre, k % un);
    }
    mesh->updateBoundingBox();
    mesh->generateNormal();
    return mesh;
}

// A dome reaches beyond the height: with both, the solid spans -bottomRadius to height +
// topRadius. The segment count is not raised to a minimum here; with one segment q is 0 and both
// ends become flat caps.
std::shared_ptr<Mesh> Simple3DObject::makeFrustum(float topRadius, float bottomRadius,
                                                  float height, int segments, bool topDome,
                                                  bool bottomDome)
{
    const int n = segments;
    const int q = n / 2;
    auto mesh = createMesh();
    if (n < 1)
        return mesh; // callers pass a positive count; nothing to build otherwise
    const uint32_t un = uint32_t(n);
    Builder b{mesh->vertices(), mesh->indices(), mesh->normals()};
    b.v.reserve(2 * un * uint32_t(q + 1) + 4);
    b.idx.reserve(12 * un * uint32_t(q + 2));

    // Top end.
    if (topDome && q > 0) {
        semiSphereTop(b, topRadius, n, q, height);
    } else {
        b.ring(n, topRadius, height);
        b.v.emplace_back(0.0f, 0.0f, height);
        for (uint32_t k = 1; k <= un; ++k)
            b.tri(un, k - 1, k % un);
    }

    // Bottom end.
    const uint32_t bb = uint32_t(b.v.size());
    if (bottomDome && q > 0) {
        for (int i = 0; i < q; ++i) {
            // Starts at the rim and goes down, so the cosine turns negative: q = 2 gives 90 and
            // 135 degrees.
            const float alpha = float(i) * kHalfPi / float(q) + kHalfPi;
            b.ring(n, std::sin(alpha) * bottomRadius, std::cos(alpha) * bottomRadius);
        }
        const uint32_t apex = uint32_t(b.v.size());
        b.v.emplace_back(0.0f, 0.0f, -bottomRadius);
        for (int i = 0; i + 1 < q; ++i) {
            for (uint32_t k = 0; k < un; ++k) {
                const uint32_t ia = bb + uint32_t(i) * un + k;
                const uint32_t ib = bb + uint32_t(i) * un + (k + 1) % un;
                const uint32_t ic = ia + un;
                const uint32_t id = ib + un;
                b.tri(ia, ic, id);
                b.tri(ia, id, ib);
            }
        }
        const uint32_t l = apex - un;
        for (uint32_t k = 0; k < un; ++k)
            b.tri(l + k, apex, l + (k + 1) % un);
    } else {
        b.ring(n, bottomRadius, 0.0f);
        b.v.emplace_back(0.0f, 0.0f, 0.0f);
        for (uint32_t k = 0; k < un; ++k)
            b.tri(bb + un, bb + (k + 1) % un, bb + k);
    }

    // Side between the ring at z = height (0..n-1) and the ring at z = 0.
    for (uint32_t k = 0; k < un; ++k) {
        // Fits every mix of caps and domes, because each branch adds its rim ring first: the top
        // rim starts at 0, the bottom rim at bb.
        const uint32_t k1 = (k + 1) % un;
        b.tri(k, bb + k, bb + k1);
        b.tri(k, bb + k1, k1);
    }
    mesh->updateBoundingBox();
    mesh->generateNormal();
    return mesh;
}

} // namespace qvmesh
