/*
 * Builds each basic shape and checks it as a closed solid: vertex and triangle counts, matching
 * edges, outward winding, volume and stored normals. The shapes stand in one table that a single
 * loop runs through, so a new shape needs just a new row. A second test pins down positions and
 * vertex order, such as where poles and apex are stored.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "qvmesh/Simple3DObject.h"

using namespace qvmesh;

namespace {
// Six times the signed volume; positive when the faces point outward.
double signedVolume(const Mesh& m)
{
    // Each triangle forms a tetrahedron with the origin, and its triple product is six times that
    // signed volume. For a closed mesh the parts outside the solid cancel, wherever the origin
    // lies. The sum is divided by 6 at the end, so a cube of edge 10 gives 1000.
    double v = 0;
    const auto& p = m.vertices();
    for (size_t i = 0; i + 2 < m.indices().size(); i += 3) {
        const Vector3& a = p[m.indices()[i]];
        const Vector3& b = p[m.indices()[i + 1]];
        const Vector3& c = p[m.indices()[i + 2]];
        v += double(a.x) * (double(b.y) * c.z - double(b.z) * c.y)
            - double(a.y) * (double(b.x) * c.z - double(b.z) * c.x)
            + double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
    }
    return v / 6.0;
}

// Every directed edge is matched by exactly one opposite edge.
bool closedAndOriented(const Mesh& m)
{
    // Triangle (0, 1, 2) counts the directed edges 0-1, 1-2 and 2-0. A hole leaves an edge without
    // its opposite, and a flipped triangle makes a direction occur twice.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    const auto& ix = m.indices();
    for (size_t i = 0; i + 2 < ix.size(); i += 3)
        for (int k = 0; k < 3; ++k)
            ++edges[{ix[i + k], ix[i + (k + 1) % 3]}];
    for (const auto& [e, n] : edges) {
        if (n != 1)
            return false;
        auto it = edges.find({e.second, e.first});
        if (it == edges.end() || it->second != 1)
            return false;
    }
    return true;
}

// Zero vertices skip both count checks, and zero volume leaves just the test that the volume is
// positive.
struct Shape {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    size_t vertices;
    size_t triangles;
    double volume; // expected within 10 %
};
} // namespace

TEST(Simple3DObject, CountsClosednessAndOutwardNormals)
{
    const float pi = 3.14159265f;
    // An arrow in a name shows a segment count raised to 4: the cylinder asked for 3 has 2 * 4 + 2
    // = 10 vertices. Its base is then a square of area 2 in the unit circle, and height 2 gives
    // volume 4. The frustum follows pi * h / 3 * (r1² + r1 * r2 + r2²), and domes add two half
    // spheres.
    const Shape shapes[] = {
        {"cube", Simple3DObject::makeCube(10), 8, 12, 1000},
        {"cylinder 3->4", Simple3DObject::makeCylinder(1, 2, 3), 10, 16, 4.0},
        {"cylinder 32", Simple3DObject::makeCylinder(2, 3, 32), 66, 128, pi * 4 * 3},
        {"torus 3x5->4x5", Simple3DObject::makeTorus(5, 1, 3, 5), 20, 40, 0},
        {"torus 24x48", Simple3DObject::makeTorus(5, 1, 24, 48), 24 * 48, 2 * 24 * 48, 2 * pi * pi * 5},
        {"sphere 8x4", Simple3DObject::makeSphere(2, 8, 4), 26, 48, 0},
        {"sphere 32x32", Simple3DObject::makeSphere(2, 32, 32), 32 * 31 + 2, 2 * 32 * 31, 4.0 / 3 * pi * 8},
        {"semisphere based", Simple3DObject::makeSemiSphere(2, 32, true), 32 * 16 + 2, 32 * 32, 2.0 / 3 * pi * 8},
        {"frustum flat", Simple3DObject::makeFrustum(1, 2, 3, 32, false, false), 66, 128, pi * 3 / 3 * (1 + 2 + 4)},
        {"frustum domes", Simple3DObject::makeFrustum(1, 2, 3, 32, true, true), 0, 0,
         pi * 3 / 3 * (1 + 2 + 4) + 2.0 / 3 * pi * (1 + 8)},
    };
    for (const Shape& s : shapes) {
        const Mesh& m = *s.mesh;
        if (s.vertices) {
            EXPECT_EQ(m.vertices().size(), s.vertices) << s.name;
            EXPECT_EQ(m.triangleCount(), s.triangles) << s.name;
        }
        EXPECT_TRUE(m.isValid()) << s.name;
        EXPECT_EQ(m.normals().size(), m.triangleCount()) << s.name;
        EXPECT_TRUE(closedAndOriented(m)) << s.name;
        const double vol = signedVolume(m);
        EXPECT_GT(vol, 0.0) << s.name;
        if (s.volume > 0) {
            EXPECT_NEAR(vol, s.volume, 0.1 * s.volume) << s.name;
        }
        // Stored normals agree with the winding.
        for (size_t t = 0; t < m.triangleCount(); ++t) {
            const Triangle tri(m.vertices()[m.indices()[3 * t]], m.vertices()[m.indices()[3 * t + 1]],
                               m.vertices()[m.indices()[3 * t + 2]]);
            // The assertion leaves the test at the first bad triangle instead of printing a
            // message for each.
            ASSERT_GT(tri.normal.dot(m.normals()[t]), 0.99f) << s.name << " triangle " << t;
        }
    }
}

TEST(Simple3DObject, BoxesAndSpecialCounts)
{
    const auto cube = Simple3DObject::makeCube(10);
    // The cube is centred in x and y but stands on z = 0.
    EXPECT_EQ(cube->aabb().min, Vector3(-5, -5, 0));
    EXPECT_EQ(cube->aabb().max, Vector3(5, 5, 10));

    const auto sphere = Simple3DObject::makeSphere(3, 8, 4);
    EXPECT_EQ(sphere->vertices().front(), Vector3(0, 0, 3));
    EXPECT_EQ(sphere->vertices().back(), Vector3(0, 0, -3));

    // Five segments give 5 / 2 = 2 rings of 5 vertices and the pole, 11 in all; the base adds its
    // centre as the twelfth.
    EXPECT_EQ(Simple3DObject::makeSemiSphere(1, 5, false)->vertices().size(), 11u);
    EXPECT_EQ(Simple3DObject::makeSemiSphere(1, 5, true)->vertices().size(), 12u);

    const auto dome = Simple3DObject::makeFrustum(1, 2, 3, 8, true, false);
    EXPECT_EQ(dome->aabb().max.z, 4.0f) << "apex at top radius + height";
    // The apex comes after 32 ring vertices, four rings of 8.
    EXPECT_EQ(dome->vertices()[4 * 8], Vector3(0, 0, 4));

    const auto cyl = Simple3DObject::makeCylinder(2, 5, 32);
    EXPECT_NEAR(cyl->aabb().min.x, -2.0f, 1e-5f);
    EXPECT_EQ(cyl->aabb().max.z, 5.0f);
}
