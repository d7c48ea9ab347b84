// Raised plates and plate columns: the column layers and post mesh, the
// plate transform, mesh and box, copies, and the change rules.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"

using namespace graph;
using qvmesh::Vector3;

namespace {

// The distinct z values of a mesh's vertices, rounded to 1e-4.
std::set<long> ringHeights(const qvmesh::Mesh& mesh)
{
    // The keys are whole numbers of 1e-4, so heights that differ by float error fall together and
    // a set can be compared exactly: z = 17 becomes 170000.
    std::set<long> z;
    for (const Vector3& v : mesh.vertices())
        z.insert(std::lround(v.z * 1e4f));
    return z;
}

// Takes the largest distance from the z axis among the vertices within 1e-4 of the height, so a
// vertex on the axis does not hide the ring around it. With no vertex at that height the result is
// 0, which fails a check for a positive radius.
float radiusAt(const qvmesh::Mesh& mesh, float z)
{
    float r = 0.0f;
    for (const Vector3& v : mesh.vertices())
        if (std::fabs(v.z - z) < 1e-4f)
            r = std::max(r, std::sqrt(v.x * v.x + v.y * v.y));
    return r;
}

// Fills the parameters by index in the order given; entries past the end of the list keep their
// defaults. The count is not checked, so a list must not hold more values than the parameter
// struct can index.
ScaffoldSupportParam params(std::initializer_list<float> values)
{
    ScaffoldSupportParam p;
    int i = 0;
    for (float v : values)
        p[i++] = v;
    return p;
}

// A column has up to two layers, the pad before the post. A pad thickness of 0 leaves out the pad,
// and a height equal to the pad thickness leaves no room for a post.
TEST(ScaffoldColumn, LayersFollowTheParameters)
{
    struct Case {
        const char* name;
        ScaffoldSupportParam param;
        bool pad;
        bool post;
        float postHeight;
        size_t vertices;
        size_t triangles;
    };
    // The counts follow from 32 vertices a ring and one centre vertex for each cap. Without flares
    // there are 2 rings: 2 x 32 + 2 = 66 vertices, and 2 x 32 cap plus 64 side triangles = 128.
    // Each flare adds a ring, so 32 vertices and 64 triangles: 98 and 192 with one, 130 and 256
    // with two.
    const Case cases[] = {
        {"default", ScaffoldSupportParam(), true, true, 9.5f, 66, 128},
        {"no pad", params({10, 5, 0, 2, 2, 0, 2, 0}), false, true, 10.0f, 66, 128},
        {"pad only", params({0.5f, 5, 0.5f, 2, 2, 0, 2, 0}), true, false, 0.0f, 0, 0},
        {"flared both ends", params({20.5f, 5, 0.5f, 2, 3, 3, 4, 2}), true, true, 20.0f, 130, 256},
        {"flared top only", params({10.5f, 5, 0.5f, 2, 3, 3, 2, 0}), true, true, 10.0f, 98, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScaffoldSupport column;
        column.setSupportParam(c.param);
        const auto& layers = column.layers();
        ASSERT_EQ(layers.size(), size_t(c.pad) + size_t(c.post));
        if (c.pad) {
            // The pad, when there is one, is the first layer; the post is read with back() below
            // because its index is 0 or 1 depending on the pad.
            const qvmesh::AABB pad = layers[0].mesh->aabb();
            EXPECT_NEAR(pad.max.x, c.param.padDiameter / 2, 1e-4f);
            EXPECT_NEAR(pad.getSize().z, c.param.padThickness, 1e-5f);
            // The pad's underside lies at height minus thickness, which is also where the post
            // ends: 20.5 - 0.5 = 20 for the column flared at both ends.
            EXPECT_NEAR(layers[0].offset.m[2][3], c.param.height - c.param.padThickness, 1e-5f);
        }
        if (c.post) {
            const qvmesh::Mesh& post = *layers.back().mesh;
            EXPECT_EQ(post.vertices().size(), c.vertices);
            EXPECT_EQ(post.triangleCount(), c.triangles);
            // There is one normal for each triangle, not for each vertex.
            EXPECT_EQ(post.normals().size(), c.triangles);
            EXPECT_NEAR(post.aabb().min.z, 0.0f, 1e-6f);
            EXPECT_NEAR(post.aabb().max.z, c.postHeight, 1e-5f);
            // The post needs no offset, since its mesh already stands on z = 0.
            EXPECT_EQ(layers.back().offset, qvmesh::Matrix4::identity);
        }
        // The column's box reaches from the floor to the plate height.
        const qvmesh::AABB box = column.aabb();
        EXPECT_NEAR(box.max.z, c.param.height, 1e-5f);
        // Without a post the box begins at the pad's underside, 0.5 - 0.5 = 0 in the pad only
        // case.
        EXPECT_NEAR(box.min.z, c.post ? 0.0f : c.param.height - c.param.padThickness, 1e-5f);
    }
}

TEST(ScaffoldColumn, FlaredPostHasItsRingsWhereThePartSays)
{
    // Radius 1 and height 20, widening to 1.5 over the top 3 and to 2 over the bottom 2. The rings
    // therefore lie at 0, 2, 20 - 3 = 17 and 20.
    auto post = ScaffoldSupport::makeColumn(1.0f, 20.0f, 1.5f, 3.0f, 2.0f, 2.0f);
    EXPECT_EQ(ringHeights(*post), (std::set<long>{0, 20000, 170000, 200000}));
    EXPECT_NEAR(radiusAt(*post, 20.0f), 1.5f, 1e-5f);
    EXPECT_NEAR(radiusAt(*post, 17.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(radiusAt(*post, 2.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(radiusAt(*post, 0.0f), 2.0f, 1e-5f);
    // Caps face up and down; side normals are unit and point outwards.
    const auto& n = post->normals();
    // The triangle order is part of what is tested: the 32 of the top cap come first and those of
    // the bottom cap last.
    for (int j = 0; j < 32; ++j)
        EXPECT_EQ(n[size_t(j)], Vector3(0, 0, 1));
    EXPECT_EQ(n.back(), Vector3(0, 0, -1));
    // Skips both caps: with 256 triangles, t runs from 32 to 223, the 192 side triangles of three
    // bands.
    for (size_t t = 32; t + 32 < n.size(); ++t) {
        EXPECT_NEAR(n[t].length(), 1.0f, 1e-5f);
        // The triangle's first corner gives the direction away from the axis. Only x and y are
        // compared, as the normals of the flares also have a z part.
        const Vector3& a = post->vertices()[post->indices()[3 * t]];
        EXPECT_GT(n[t].x * a.x + n[t].y * a.y, 0.0f);
    }
}

// Meshes are compared by pointer here, so the checks tell a kept mesh from one rebuilt with the
// same shape.
TEST(ScaffoldColumn, UnchangedParametersRebuildNothingAndCopiesShareMeshes)
{
    ScaffoldSupport empty;
    EXPECT_TRUE(empty.layers().empty());
    empty.setSupportParam(empty.supportParam()); // no layers yet: always built
    ASSERT_EQ(empty.layers().size(), 2u);

    const auto pad = empty.layers()[0].mesh;
    // A change of 0.0009 counts as none and keeps the pad mesh. The next step differs by at least
    // 0.002 from what the column holds, whether or not the small step was stored, and must replace
    // it.
    ScaffoldSupportParam near = empty.supportParam();
    near.padDiameter += 0.0009f;
    empty.setSupportParam(near);
    EXPECT_EQ(empty.layers()[0].mesh, pad);
    near.padDiameter += 0.002f;
    empty.setSupportParam(near);
    EXPECT_NE(empty.layers()[0].mesh, pad);

    empty.setPosition(Vector3(5, -7, 0));
    EXPECT_EQ(empty.position(), Vector3(5, -7, 0));
    // The copy takes over the post's mesh pointer and the position. Its base height is then set on
    // its own to show how the lift enters the transforms.
    ScaffoldSupport copy(empty);
    EXPECT_EQ(copy.layers()[1].mesh, empty.layers()[1].mesh);
    EXPECT_EQ(copy.position(), Vector3(5, -7, 0));
    EXPECT_EQ(copy.duplicate(), nullptr);
    EXPECT_TRUE(copy.name().empty());
    copy.setBaseHeight(30.0f);
    // Each entry pairs a mesh with its full transform: the pad lies at 30 + 9.5 in z, and the post
    // carries the column's x of 5.
    const auto info = copy.meshInfoList();
    ASSERT_EQ(info.size(), 2u);
    EXPECT_NEAR(info[0].second.m[2][3], 30.0f + 9.5f, 1e-5f); // lift x pad offset
    EXPECT_NEAR(info[1].second.m[0][3], 5.0f, 1e-6f);
}

// The rays run along +y from y = -100. At z = 5 the ray meets the post of radius 1 at y = -1,
// after 99. At z = 9.8, above the post's end at 9.5, it meets the pad of radius 2.5. The last ray
// passes 10 beside the axis and misses both.
TEST(ScaffoldColumn, PickFindsTheNearestLayerInSceneCoordinates)
{
    ScaffoldSupport column;
    column.setSupportParam(ScaffoldSupportParam());
    column.setPosition(Vector3(10, 0, 0));
    column.setBaseHeight(50.0f); // picks work without the lift
    PickInfo info;
    ASSERT_TRUE(column.pointPick(info, qvmesh::Ray(Vector3(10, -100, 5), Vector3(0, 1, 0)), 0.0f));
    EXPECT_NEAR(info.hitPoint.y, -1.0f, 0.01f); // the post, 2 across
    EXPECT_NEAR(info.distance, 99.0f, 0.01f);
    ASSERT_TRUE(column.pointPick(info, qvmesh::Ray(Vector3(10, -100, 9.8f), Vector3(0, 1, 0)), 0.0f));
    EXPECT_NEAR(info.hitPoint.y, -2.5f, 0.01f); // the pad, 5 across
    EXPECT_FALSE(column.pointPick(info, qvmesh::Ray(Vector3(0, -100, 5), Vector3(0, 1, 0)), 0.0f));
}

// Only type 0 yields a mesh; types 1 and 2 return null but must still report the same box, which
// therefore cannot depend on the mesh being there.
TEST(ScaffoldPlate, BoxesByTypeAndTheLazyMesh)
{
    struct Case {
        const char* name;
        int type;
        bool mesh;
    };
    const Case cases[] = {{"box plate", 0, true}, {"no mesh", 1, false}, {"hexagon", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScaffoldPlane plate(100.0f, 60.0f);
        ScaffoldPlaneParam p;
        p.height = 10.0f;
        p.thickness = 0.5f;
        p.type = c.type;
        p.reserved = 7.0f;
        plate.setPlaneParam(p);
        // Box before and after the mesh is built: x +-50, y +-30, z 9.5 to 10.
        for (int pass = 0; pass < 2; ++pass) {
            const qvmesh::AABB box = plate.aabb();
            EXPECT_NEAR(box.min.x, -50.0f, 1e-4f);
            EXPECT_NEAR(box.max.x, 50.0f, 1e-4f);
            EXPECT_NEAR(box.min.y, -30.0f, 1e-4f);
            EXPECT_NEAR(box.max.y, 30.0f, 1e-4f);
            EXPECT_NEAR(box.min.z, 9.5f, 1e-5f);
            EXPECT_NEAR(box.max.z, 10.0f, 1e-5f);
            // This first call of mesh() comes after the box was read, so the first pass sees the
            // plate without a mesh and the second pass sees it after the request.
            EXPECT_EQ(bool(plate.mesh()), c.mesh);
            plate.needUpdateAABB();
        }
        EXPECT_EQ(plate.planeParam().reserved, 7.0f);
        // A ray straight down through the middle of the plate is still no hit: plates are not
        // picked by point.
        EXPECT_FALSE(plate.pointPick(*std::make_unique<PickInfo>(),
                                     qvmesh::Ray(Vector3(0, 0, 100), Vector3(0, 0, -1)), 0.0f));
        plate.setBaseHeight(20.0f);
        const auto info = plate.meshInfo();
        // The lift of 20 is added to the plate's underside at 10 - 0.5 = 9.5.
        EXPECT_NEAR(info.second.m[2][3], 29.5f, 1e-5f);
    }
    EXPECT_EQ(ScaffoldPlane::hexagonMesh, nullptr);
    // The result is a mesh without vertices, not null, so a caller may use it without a null
    // check.
    auto empty = ScaffoldPlane::makePlaneWidthHexagonHole(10, 10);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->vertices().empty());
}

TEST(ScaffoldPlate, CopiesShareTheMeshAndResizingKeepsTheParameters)
{
    ScaffoldPlane plate(100.0f, 60.0f);
    ScaffoldPlaneParam p;
    p.height = 4.0f;
    p.thickness = 2.0f;
    plate.setPlaneParam(p);
    const auto mesh = plate.mesh();
    ASSERT_NE(mesh, nullptr);
    // The plate spans z 2 to 4, with its middle at 3. A centre of 0.5 shows that height and
    // thickness are not part of the mesh's own coordinates.
    EXPECT_EQ(plate.modelCenter(), Vector3(0, 0, 0.5f));
    ScaffoldPlane copy(plate);
    EXPECT_EQ(copy.mesh(), mesh);
    EXPECT_EQ(copy.duplicate(), nullptr);
    EXPECT_TRUE(copy.name().empty());
    // Resizing the copy changes its half width to 20 and leaves its underside at 4 - 2 = 2; the
    // source plate keeps its half width of 50.
    copy.setPlaneSize(40.0f, 20.0f);
    EXPECT_EQ(copy.planeParam().height, 4.0f);
    EXPECT_NEAR(copy.aabb().max.x, 20.0f, 1e-5f);
    EXPECT_NEAR(copy.aabb().min.z, 2.0f, 1e-5f);
    EXPECT_NEAR(plate.aabb().max.x, 50.0f, 1e-5f);
}

} // namespace
