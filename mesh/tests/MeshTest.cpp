#include <gtest/gtest.h>

#include "qvmesh/Mesh.h"
#include "qvmesh/MeshSurface.h"

using namespace qvmesh;

namespace {
MeshPtr twoTriangles()
{
    auto m = std::make_shared<Mesh>("m");
    m->vertices() = {{0, 0, 0}, {10, 0, 0}, {0, 20, 0}, {10, 20, 30}};
    m->indices() = {0, 1, 2, 1, 3, 2};
    return m;
}

struct CallbackProbe {
    static inline size_t vertices = 99, indices = 99, normals = 99, lists = 0;
    static inline int calls = 0;
    static void onDestroy(Mesh* m)
    {
        ++calls;
        vertices = m->vertices().size();
        indices = m->indices().size();
        normals = m->normals().size();
        lists = m->displayLists().size();
    }
};
} // namespace

TEST(Mesh, NewMeshHasZeroBoxAndEmptyMeshUpdatesToInvalid)
{
    Mesh m;
    EXPECT_EQ(m.aabb().min, Vector3::zero);
    EXPECT_EQ(m.aabb().max, Vector3::zero);
    EXPECT_FALSE(m.isValid());
    m.updateBoundingBox();
    EXPECT_EQ(m.aabb().min, AABB::invalid.min);
    EXPECT_EQ(m.aabb().max, AABB::invalid.max);
}

TEST(Mesh, NormalsFollowIndexCount)
{
    auto m = twoTriangles();
    EXPECT_FALSE(m->isValid()) << "no normals yet";
    m->indices().push_back(0); // 7 indices: the last one is ignored
    m->generateNormal();
    ASSERT_EQ(m->normals().size(), 2u);
    EXPECT_EQ(m->normals()[0], Vector3(0, 0, 1));
    EXPECT_TRUE(m->isValid());
    m->indices() = {0, 1};
    m->generateNormal();
    EXPECT_TRUE(m->normals().empty());
    m->indices() = {0, 0, 1};
    m->generateNormal();
    EXPECT_EQ(m->normals()[0], Vector3::zero) << "degenerate triangle";
}

TEST(Mesh, CenterModelMovesVerticesAndBox)
{
    auto m = twoTriangles();
    m->updateBoundingBox();
    m->centerModel();
    EXPECT_EQ(m->vertices()[0], Vector3(-5, -10, -15));
    EXPECT_EQ(m->aabb().min, Vector3(-5, -10, -15));
    EXPECT_EQ(m->aabb().max, Vector3(5, 10, 15));
}

TEST(Mesh, ClearKeepsNameBoxAndPlane)
{
    auto m = twoTriangles();
    m->updateBoundingBox();
    m->setMaxPlane(Vector3(0, 0, -1), 2.0f);
    m->generateNormal();
    m->clear();
    EXPECT_EQ(m->vertices().capacity(), 0u);
    EXPECT_EQ(m->indices().capacity(), 0u);
    EXPECT_EQ(m->normals().capacity(), 0u);
    EXPECT_EQ(m->name(), "m");
    EXPECT_EQ(m->aabb().max, Vector3(10, 20, 30));
    EXPECT_EQ(m->maxPlane().d, 2.0f);
}

TEST(Mesh, DestructorClearsGeometryBeforeCallback)
{
    CallbackProbe::calls = 0;
    {
        auto m = twoTriangles();
        m->generateNormal();
        m->displayLists() = {7, 8};
        m->setDestoryCB(&CallbackProbe::onDestroy);
    }
    EXPECT_EQ(CallbackProbe::calls, 1);
    EXPECT_EQ(CallbackProbe::vertices, 0u);
    EXPECT_EQ(CallbackProbe::indices, 0u);
    EXPECT_EQ(CallbackProbe::normals, 0u);
    EXPECT_EQ(CallbackProbe::lists, 2u);
}

TEST(Mesh, CopiesDoNotShareDisplayListsOrCallback)
{
    CallbackProbe::calls = 0;
    {
        auto m = twoTriangles();
        m->displayLists() = {7};
        m->setDestoryCB(&CallbackProbe::onDestroy);
        m->setMaxPlane(Vector3(0, 0, -1), 1.0f);
        Mesh copy(*m);
        Mesh assigned;
        assigned = *m;
        for (const Mesh* c : {&copy, &assigned}) {
            EXPECT_EQ(c->vertices(), m->vertices());
            EXPECT_EQ(c->name(), "m");
            EXPECT_EQ(c->maxPlane().normal, Vector3(0, 0, -1));
            EXPECT_TRUE(c->displayLists().empty());
            EXPECT_EQ(c->destroyCallback(), nullptr);
        }
    }
    EXPECT_EQ(CallbackProbe::calls, 1) << "only the original frees its lists";
}

TEST(Mesh, GetTriangleUsesStoredNormal)
{
    auto m = twoTriangles();
    m->normals() = {{1, 2, 3}, {4, 5, 6}};
    const Triangle t = m->getTriangle(1);
    EXPECT_EQ(t.normal, Vector3(4, 5, 6));
    EXPECT_EQ(t.vertex[1], Vector3(10, 20, 30));
}

// Only a face whose corners span an area is surface; tiny faces still are.
TEST(MeshSurface, OnlyAFaceSpanningAnAreaIsSurface)
{
    const struct {
        const char* name;
        std::vector<Vector3> vertices;
        std::vector<uint32_t> indices;
        bool surface;
    } cases[] = {
        {"no faces", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, false},
        {"corners on one point", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {0, 1, 2}, false},
        {"one corner three times", {{1, 1, 1}}, {0, 0, 0}, false},
        {"corners on one line", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {0, 1, 2}, false},
        {"corners past the vertex list", {{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}, false},
        {"a triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, true},
        {"a tiny triangle", {{0, 0, 0}, {1e-20f, 0, 0}, {0, 1e-20f, 0}}, {0, 1, 2}, true},
        {"a point facet, then a triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0, 0, 1, 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh("m");
        mesh.vertices() = c.vertices;
        mesh.indices() = c.indices;
        EXPECT_EQ(holdsSurface(mesh), c.surface);
    }
}
