// qvmesh::MeshBoolean with the project's kit, a fake kit and no kit.
#include "qvmesh/MeshBoolean.h"
#include "qvmesh/Simple3DObject.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

using namespace qvmesh;

namespace {

// Runs boolean operations through MeshBoolean and checks the volume, closedness, bounds and sizes
// of the meshes that come back, using the real kit, a kit with fixed answers, or none. A loaded
// kit is shared by all processors, so the fixtures load it before each test and unload it
// afterwards, while the loading tests do this themselves and expect to start with nothing loaded.
// The order of calls is init, addMesh for both channels with a placement matrix each, doBoolean,
// then getMesh; run wraps the last three for one operation. Placements are written row by row with
// the offset in the last column, as translation does.
Matrix4 translation(float x, float y, float z)
{
    return Matrix4(1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z, 0, 0, 0, 1);
}

double signedVolume(const Mesh& mesh)
{
    double sum = 0;
    for (unsigned t = 0; t < mesh.triangleCount(); ++t) {
        Vector3 a, b, c;
        mesh.getTriangle(t, a, b, c);
        // Positive when the faces point outwards, so an inside-out result shows as a negative
        // volume and not just as a wrong size.
        sum += a.dot(b.cross(c));
    }
    return sum / 6.0;
}

// Centre of mass of a closed mesh.
Vector3 centroid(const Mesh& mesh)
{
    double volume = 0, sum[3] = {0, 0, 0};
    for (unsigned t = 0; t < mesh.triangleCount(); ++t) {
        Vector3 a, b, c;
        mesh.getTriangle(t, a, b, c);
        const double v = a.dot(b.cross(c)) / 6.0;
        volume += v;
        // A tetrahedron's centre is the mean of its four corners. The fourth is the origin and
        // adds nothing to the sum, but still counts in the divisor.
        sum[0] += v * (a.x + b.x + c.x) / 4.0;
        sum[1] += v * (a.y + b.y + c.y) / 4.0;
        sum[2] += v * (a.z + b.z + c.z) / 4.0;
    }
    // The mesh must enclose a non-zero volume. Its orientation does not matter, because the sign
    // cancels in the division.
    return Vector3(float(sum[0] / volume), float(sum[1] / volume), float(sum[2] / volume));
}

// Every edge is used once in each direction by the triangles of a closed,
// consistently oriented mesh.
bool isClosed(const Mesh& mesh)
{
    // Counts directed edges by vertex index: triangle 0 1 2 records 0-1, 1-2 and 2-0. Vertices at
    // equal positions but with different indices do not match, so a mesh with split corners counts
    // as open.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    const auto& idx = mesh.indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        for (int k = 0; k < 3; ++k)
            ++edges[{idx[i + k], idx[i + (k + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1)
            return false;
    }
    // A mesh without triangles does not pass as closed.
    return !edges.empty();
}

double prismArea(float radius, int segments)
{
    // Area of a regular polygon, as the sum of its isosceles triangles. Radius 2 with 48 segments
    // gives about 12.53, where a true circle would have 12.57.
    return 0.5 * segments * radius * radius * std::sin(2.0 * M_PI / segments);
}

// Runs one operation through a fresh processor, as the program does.
std::shared_ptr<Mesh> run(const std::pair<std::shared_ptr<Mesh>, Matrix4>& a,
                          const std::pair<std::shared_ptr<Mesh>, Matrix4>& b, BooleanMode mode)
{
    MeshBoolean boolean;
    if (!boolean.addMesh(a, BOOLEAN_CHANNEL_0) || !boolean.addMesh(b, BOOLEAN_CHANNEL_1) ||
        !boolean.doBoolean(mode))
        return nullptr;
    // getMesh appends to what the target already holds, so a new mesh is needed to get the result
    // alone.
    auto out = std::make_shared<Mesh>();
    return boolean.getMesh(out) ? out : nullptr;
}

class WithKit : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(MeshBoolean::init(IVMODULE_PATH)); }
    // Needed so that the next fixture can load a different kit, since init keeps one that is
    // already loaded.
    void TearDown() override { MeshBoolean::uninit(); }
};

TEST_F(WithKit, DrainHoleThroughCube)
{
    const int segments = 48;
    auto cube = Simple3DObject::makeCube(10);
    // The cylinder is longer than the cube and is shifted down by 1, so that it sticks out at both
    // ends and no cap lies flush with a side. Only 10 of its 12 units cut material.
    auto cylinder = Simple3DObject::makeCylinder(2, 12, segments);
    auto out = run({cube, translation(20, 0, 0)}, {cylinder, translation(21, 0.5f, -1)},
                   BOOLEAN_DIFFERENCE);
    ASSERT_TRUE(out);
    EXPECT_TRUE(isClosed(*out));
    EXPECT_EQ(out->normals().size(), out->triangleCount());
    // 1000 - 12.53 * 10 is about 874.7.
    const double expected = 1000.0 - prismArea(2, segments) * 10.0;
    EXPECT_NEAR(signedVolume(*out), expected, expected * 0.01);
    // The cube is 10 wide and placed at x = 20, so its side lies at 15. This shows that the result
    // comes back in placed coordinates.
    EXPECT_NEAR(out->aabb().min.x, 15, 1e-4);
    EXPECT_NEAR(out->aabb().max.z, 10, 1e-4);
}

TEST_F(WithKit, OverlappingCubes)
{
    auto cube = Simple3DObject::makeCube(2);
    const struct { BooleanMode mode; double volume; } cases[] = {
        {BOOLEAN_UNION, 15}, {BOOLEAN_INTERSECTION, 1}, {BOOLEAN_DIFFERENCE, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Both channels get the same mesh object, told apart only by the matrix.
        auto out = run({cube, Matrix4::identity}, {cube, translation(1, 1, 1)}, c.mode);
        ASSERT_TRUE(out);
        EXPECT_TRUE(isClosed(*out));
        EXPECT_NEAR(signedVolume(*out), c.volume, 1e-4);
    }
}

TEST_F(WithKit, SameProcessorRunsAgainOnItsSources)
{
    // Hole splitting cuts the holes out and then takes the plugs from the
    // same two inputs.
    auto cube = Simple3DObject::makeCube(2);
    MeshBoolean boolean;
    ASSERT_TRUE(boolean.addMesh({cube, Matrix4::identity}, BOOLEAN_CHANNEL_0));
    ASSERT_TRUE(boolean.addMesh({cube, translation(1, 1, 1)}, BOOLEAN_CHANNEL_1));
    ASSERT_TRUE(boolean.doBoolean(BOOLEAN_DIFFERENCE));
    auto holed = std::make_shared<Mesh>();
    ASSERT_TRUE(boolean.getMesh(holed));
    // No mesh is added again: the sources have to survive the first operation and the reading of
    // its result.
    ASSERT_TRUE(boolean.doBoolean(BOOLEAN_INTERSECTION));
    // A second target, because reading into the first would append the plug to the holed cube.
    auto plug = std::make_shared<Mesh>();
    ASSERT_TRUE(boolean.getMesh(plug));
    EXPECT_NEAR(signedVolume(*holed), 7, 1e-4);
    EXPECT_NEAR(signedVolume(*plug), 1, 1e-4);
}

TEST_F(WithKit, MirroredPlacementMatchesMirroredResult)
{
    // Off-centre hole in a flat box, so that the mirror image differs.
    auto box = Simple3DObject::makeCube(10);
    auto cylinder = Simple3DObject::makeCylinder(1.5f, 12, 32);
    // Maps x to 3 - x. A reflection reverses the winding of the triangles, and the kit refuses a
    // mesh that is turned inside out, so the winding has to be restored on the way in.
    const Matrix4 mirror(-1, 0, 0, 3, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    const Matrix4 holeAt = translation(2, 1, -1);

    auto plain = run({box, Matrix4::identity}, {cylinder, holeAt}, BOOLEAN_DIFFERENCE);
    // The cylinder is placed first and mirrored afterwards, so the hole keeps its position
    // relative to the mirrored box.
    auto mirrored = run({box, mirror}, {cylinder, mirror * holeAt}, BOOLEAN_DIFFERENCE);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(mirrored);
    EXPECT_TRUE(isClosed(*mirrored));
    EXPECT_GT(signedVolume(*mirrored), 0);
    EXPECT_NEAR(signedVolume(*mirrored), signedVolume(*plain), 1e-3);

    // Moves the positions only and leaves the winding reversed, which the bounds and the centroid
    // compared below do not depend on.
    for (Vector3& v : plain->vertices())
        v = mirror * v;
    // The box is stored, not computed on demand, so it has to be refreshed after the vertices are
    // edited in place.
    plain->updateBoundingBox();
    for (int k = 0; k < 3; ++k) {
        // Indexing from x reaches y and z only while the vector stores the three in a row.
        EXPECT_NEAR((&mirrored->aabb().min.x)[k], (&plain->aabb().min.x)[k], 1e-4);
        EXPECT_NEAR((&mirrored->aabb().max.x)[k], (&plain->aabb().max.x)[k], 1e-4);
    }
    // The hole is off-centre, so the centroid shows where it went.
    const Vector3 expected = centroid(*plain), found = centroid(*mirrored);
    // The mirrored box is centred at x = 3 and the hole at 3 - 2 = 1, which pushes the centroid to
    // about 3.15. A hole on the wrong side would give about 2.85.
    EXPECT_NEAR(found.x, expected.x, 1e-3);
    EXPECT_NEAR(found.y, expected.y, 1e-3);
    EXPECT_NEAR(found.z, expected.z, 1e-3);
}

TEST_F(WithKit, MeshWithoutFaces)
{
    auto cube = Simple3DObject::makeCube(2);
    auto empty = std::make_shared<Mesh>();
    auto difference = run({cube, Matrix4::identity}, {empty, Matrix4::identity}, BOOLEAN_DIFFERENCE);
    ASSERT_TRUE(difference);
    EXPECT_NEAR(signedVolume(*difference), 8, 1e-5);
    auto intersection = run({cube, Matrix4::identity}, {empty, Matrix4::identity}, BOOLEAN_INTERSECTION);
    // An empty intersection is a success with no faces, unlike a failure, for which run returns
    // null.
    ASSERT_TRUE(intersection);
    EXPECT_TRUE(intersection->indices().empty());
}

TEST_F(WithKit, OpenInputFailsAndLeavesTheOutput)
{
    auto open = Simple3DObject::makeCube(2);
    // Removes the last triangle. The mesh is still accepted by addMesh; the gap is noticed only
    // when the operation runs.
    open->indices().resize(open->indices().size() - 3);
    auto cube = Simple3DObject::makeCube(2);
    MeshBoolean boolean;
    ASSERT_TRUE(boolean.addMesh({open, Matrix4::identity}, BOOLEAN_CHANNEL_0));
    ASSERT_TRUE(boolean.addMesh({cube, translation(1, 1, 1)}, BOOLEAN_CHANNEL_1));
    EXPECT_FALSE(boolean.doBoolean(BOOLEAN_UNION));
    auto out = Simple3DObject::makeCube(1);
    EXPECT_FALSE(boolean.getMesh(out));
    // The untouched cube has 8 vertices and 12 triangles of 3 indices.
    EXPECT_EQ(out->vertices().size(), 8u);
    EXPECT_EQ(out->indices().size(), 36u);

    // The same processor works again once reset and refilled.
    boolean.reset();
    ASSERT_TRUE(boolean.addMesh({cube, Matrix4::identity}, BOOLEAN_CHANNEL_0));
    ASSERT_TRUE(boolean.addMesh({cube, translation(1, 1, 1)}, BOOLEAN_CHANNEL_1));
    EXPECT_TRUE(boolean.doBoolean(BOOLEAN_INTERSECTION));
}

TEST(MeshBooleanLoading, MissingKitMakesEveryOperationFail)
{
    EXPECT_FALSE(MeshBoolean::init("/nonexistent/folder/libivmodule.so"));
    EXPECT_FALSE(MeshBoolean::init(""));
    EXPECT_FALSE(MeshBoolean::init(INCOMPLETE_KIT_PATH)); // no "iv3dDone"
    EXPECT_FALSE(MeshBoolean::isLoaded());

    MeshBoolean boolean;
    auto cube = Simple3DObject::makeCube(2);
    EXPECT_FALSE(boolean.addMesh({cube, Matrix4::identity}, BOOLEAN_CHANNEL_0));
    EXPECT_FALSE(boolean.doBoolean(BOOLEAN_UNION));
    auto out = Simple3DObject::makeCube(1);
    // Comparing a coordinate as well as the count would catch a vertex overwritten in place.
    const auto before = out->vertices().front().x;
    EXPECT_FALSE(boolean.getMesh(out));
    EXPECT_EQ(out->vertices().size(), 8u);
    EXPECT_EQ(out->vertices().front().x, before);
    boolean.reset(); // harmless without a processor
}

TEST(MeshBooleanLoading, SecondInitKeepsTheLoadedKit)
{
    ASSERT_TRUE(MeshBoolean::init(FAKE_KIT_PATH));
    // Succeeds although the path does not exist, because a kit is already loaded. Changing kits
    // takes an uninit first.
    EXPECT_TRUE(MeshBoolean::init("/nonexistent/folder/libivmodule.so"));
    EXPECT_TRUE(MeshBoolean::isLoaded());
    MeshBoolean::uninit();
    EXPECT_FALSE(MeshBoolean::isLoaded());
    MeshBoolean::uninit(); // a second shut-down does nothing
}

TEST(MeshBooleanLoading, KitLiesBesideThePrograms)
{
    // The program loads the kit from its own folder; the build puts the kit
    // and the programs (this test among them) into one folder.
    char exe[4096];
    // readlink does not terminate the text, so the returned length sets the end of the string.
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    ASSERT_GT(length, 0);
    const std::string self(exe, size_t(length));
    const std::string folder = self.substr(0, self.rfind('/'));
    ASSERT_TRUE(MeshBoolean::init(folder + "/libivmodule.so"));
    MeshBoolean::uninit();
}

class WithFakeKit : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(MeshBoolean::init(FAKE_KIT_PATH)); }
    void TearDown() override { MeshBoolean::uninit(); }
};

TEST_F(WithFakeKit, ResultFacesAreFannedAndAppendedAfterExistingPoints)
{
    auto out = std::make_shared<Mesh>();
    out->vertices() = {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}};
    out->indices() = {0, 1, 2};
    MeshBoolean boolean;
    // The fake kit answers by mode alone, so no sources are needed.
    ASSERT_TRUE(boolean.doBoolean(BOOLEAN_UNION));
    ASSERT_TRUE(boolean.getMesh(out));
    EXPECT_EQ(out->vertices().size(), 8u);
    // quad 0 1 2 3 -> two triangles; the two-corner face is skipped.
    const std::vector<uint32_t> expected = {0, 1, 2, 3, 4, 5, 3, 5, 6, 3, 6, 7};
    // The three existing vertices shift the kit's indices by 3: the quad becomes 3 4 5 6 and the
    // triangle 0 3 4 becomes 3 6 7.
    EXPECT_EQ(out->indices(), expected);
    // One normal for the existing triangle and three for the new ones.
    EXPECT_EQ(out->normals().size(), 4u);
    EXPECT_FLOAT_EQ(out->normals()[1].z, 1.0f);
    // The maximum comes from the old vertices and the minimum from the new ones, so the box must
    // cover both.
    EXPECT_FLOAT_EQ(out->aabb().max.x, 6.0f);
    EXPECT_FLOAT_EQ(out->aabb().min.x, 0.0f);
}

TEST_F(WithFakeKit, BrokenOrFailedResultLeavesTheMeshAlone)
{
    for (BooleanMode mode : {BOOLEAN_INTERSECTION, BOOLEAN_DIFFERENCE}) {
        SCOPED_TRACE(mode);
        MeshBoolean boolean;
        // For the intersection the kit reports success but names corner 5 of five points, so the
        // fault surfaces in getMesh. For the difference the kit itself fails.
        EXPECT_EQ(boolean.doBoolean(mode), mode == BOOLEAN_INTERSECTION);
        auto out = Simple3DObject::makeCube(1);
        EXPECT_FALSE(boolean.getMesh(out));
        EXPECT_EQ(out->vertices().size(), 8u);
        EXPECT_EQ(out->indices().size(), 36u);
    }
    MeshBoolean boolean;
    EXPECT_FALSE(boolean.getMesh(nullptr));
    EXPECT_FALSE(boolean.addMesh({nullptr, Matrix4::identity}, BOOLEAN_CHANNEL_0));
}

TEST_F(WithFakeKit, MeshWithIndexOutOfRangeIsRefused)
{
    auto cube = Simple3DObject::makeCube(1);
    // The cube's vertices are 0 to 7, so 8 is just out of range.
    cube->indices().back() = 8;
    MeshBoolean boolean;
    EXPECT_FALSE(boolean.addMesh({cube, Matrix4::identity}, BOOLEAN_CHANNEL_0));
    // The mesh is valid here, so the refusal is due to the channel.
    EXPECT_FALSE(boolean.addMesh({Simple3DObject::makeCube(1), Matrix4::identity}, BooleanChannel(2)));
}

} // namespace
