#include <gtest/gtest.h>

#include "qvmesh/MeshSplit.h"
#include "qvmesh/Simple3DObject.h"

using namespace qvmesh;

namespace {
std::shared_ptr<Mesh> join(const std::vector<std::shared_ptr<Mesh>>& parts, const std::vector<Vector3>& offsets)
{
    auto m = std::make_shared<Mesh>();
    for (size_t k = 0; k < parts.size(); ++k) {
        const uint32_t base = uint32_t(m->vertices().size());
        for (const Vector3& v : parts[k]->vertices())
            m->vertices().push_back(v + offsets[k]);
        for (uint32_t i : parts[k]->indices())
            m->indices().push_back(base + i);
    }
    return m;
}
} // namespace

TEST(MeshSplit, OneBodyIsReturnedItself)
{
    auto cube = Simple3DObject::makeCube(5);
    cube->normals().clear();
    std::vector<std::shared_ptr<Mesh>> out;
    graph::MeshSplit split;
    EXPECT_TRUE(split.splitMesh(cube, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], cube);
    EXPECT_EQ(cube->normals().size(), 12u);
}

TEST(MeshSplit, SeparateBodiesInDiscoveryOrder)
{
    auto small = Simple3DObject::makeCube(2);
    auto big = Simple3DObject::makeSphere(3, 8, 6);
    // Touching at coinciding but separately indexed points still separates.
    auto mesh = join({small, big, small}, {Vector3(0, 0, 0), Vector3(20, 0, 0), Vector3(2, 0, 0)});
    mesh->vertices().push_back(Vector3(99, 99, 99)); // used by no triangle
    std::vector<std::shared_ptr<Mesh>> out;
    graph::MeshSplit split;
    split.splitMesh(mesh, out);
    ASSERT_EQ(out.size(), 3u) << "the lone vertex makes no mesh";
    EXPECT_EQ(out[0]->vertices()[0], mesh->vertices()[0]);
    EXPECT_EQ(out[0]->vertices().size(), 8u);
    EXPECT_EQ(out[1]->triangleCount(), big->triangleCount());
    EXPECT_EQ(out[1]->indices(), big->indices());
    EXPECT_EQ(out[2]->aabb().min.x, 1.0f);
    for (const auto& m : out)
        EXPECT_TRUE(m->isValid());
    EXPECT_EQ(mesh->vertices().size(), 8u + big->vertices().size() + 8u + 1u) << "input unchanged";
}

TEST(MeshSplit, SharedVertexJoins)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    mesh->indices() = {0, 1, 2, 0, 3, 4};
    std::vector<std::shared_ptr<Mesh>> out;
    graph::MeshSplit split;
    split.splitMesh(mesh, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], mesh);
    EXPECT_EQ(graph::MeshSplit::getEdge(HalfEdgeMesh(mesh->vertices(), mesh->indices()), 0, 1), 0u);
}
