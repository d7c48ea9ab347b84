/*
 * Checks a plain triangle mesh held as positions, three indices per face and one normal per face.
 * The tests cover its bounding box, centring, merging another mesh through a transform, and
 * picking a face with a ray. Positions are filled in directly, so the box has to be brought up to
 * date by updateBoundingBox before it is read.
 */
#include "qvrepair/ModelData.h"

#include <gtest/gtest.h>

#include <cfloat>

using namespace qvrepair;

namespace {

// Fills m with a unit square at height z, as two triangles wound counter-clockwise seen from
// above, so that both face +z.
void square(ModelData& m, float z)
{
    m.m_positions = {Vector3(0, 0, z), Vector3(1, 0, z), Vector3(1, 1, z), Vector3(0, 1, z)};
    m.m_indices = {0, 1, 2, 0, 2, 3};
    m.m_normals = {Vector3(0, 0, 1), Vector3(0, 0, 1)};
}

} // namespace

TEST(RepairModelData, BoxAndCentring)
{
    ModelData m;
    // An empty box is inverted, with minimum above maximum, so the first point added sets both
    // ends.
    EXPECT_EQ(m.m_boundingBox.minimum, Vector3(FLT_MAX, FLT_MAX, FLT_MAX));
    EXPECT_EQ(m.m_boundingBox.maximum, Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX));
    m.m_positions = {Vector3(1, 2, 3), Vector3(3, 6, 5)};
    m.updateBoundingBox();
    EXPECT_EQ(m.m_boundingBox.minimum, Vector3(1, 2, 3));
    EXPECT_EQ(m.m_boundingBox.maximum, Vector3(3, 6, 5));
    // The box centre is (2, 4, 4), so (1, 2, 3) moves to (-1, -2, -1). The box is moved along with
    // the points, without another updateBoundingBox.
    m.centerModel();
    EXPECT_EQ(m.m_positions[0], Vector3(-1, -2, -1));
    EXPECT_EQ(m.m_boundingBox.maximum, Vector3(1, 2, 1));
    m.clear();
    EXPECT_TRUE(m.m_positions.empty());
    m.updateBoundingBox();
    EXPECT_EQ(m.m_boundingBox.minimum.x, FLT_MAX);
}

TEST(RepairModelData, MergeShiftsIndicesAndRecomputesNormals)
{
    ModelData target;
    target.m_positions = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    target.m_indices = {0, 1, 2};
    target.m_normals = {Vector3(0, 0, 1)};
    ModelData other;
    square(other, 0);
    other.m_normals = {Vector3(9, 9, 9), Vector3(9, 9, 9)}; // ignored by merge
    ModelDataInfo info;
    info.data = &other;
    info.matrix.m[2][3] = 5; // move up by 5

    // The result 2 matches the faces taken over from other. Its indices shift by the 3 positions
    // already in target: 0, 2, 3 becomes 3, 5, 6.
    EXPECT_EQ(target.merge(info), 2u);
    ASSERT_EQ(target.m_positions.size(), 7u);
    EXPECT_EQ(target.m_positions[3], Vector3(0, 0, 5));
    EXPECT_EQ(target.m_positions[6], Vector3(0, 1, 5));
    EXPECT_EQ(target.m_indices, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 3, 5, 6}));
    EXPECT_EQ(target.m_normals[1], Vector3(0, 0, 1));
    EXPECT_EQ(target.m_normals[2], Vector3(0, 0, 1));
}

TEST(RepairModelData, PickFaceTestsOnlyFrontFaces)
{
    ModelData m;
    square(m, 0);
    m.updateBoundingBox();
    float dist = 0;
    Vector3 hit, normal;
    // From above the squares face the ray.
    EXPECT_TRUE(m.pickFace(Ray(Vector3(0.5f, 0.25f, 3), Vector3(0, 0, -1)), dist, hit, normal));
    EXPECT_FLOAT_EQ(dist, 3.0f);
    EXPECT_EQ(normal, Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(hit.z, 0.0f);
    // From below only back faces: a miss, and the point far along the ray.
    EXPECT_FALSE(m.pickFace(Ray(Vector3(0.5f, 0.25f, -3), Vector3(0, 0, 1)), dist, hit, normal));
    // A miss overwrites dist and hit as well, so they hold usable values only when the call
    // returns true.
    EXPECT_FLOAT_EQ(dist, FLT_MAX);
    EXPECT_FLOAT_EQ(hit.z, FLT_MAX);
}
