// Display-list meshes, checked in read-back pixels and GL object state.
#include "GLTestDraw.h"

#include "graph/RenderMesh.h"

#include "qvmesh/Simple3DObject.h"

#include <thread>

using namespace graph;
using namespace graph::test;
using namespace lumitest;

namespace {

const ColorClass kRed{255, 0, 0, 8};

class RenderMeshTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        topView();
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        clearTo(0, 0, 0);
        glColor3f(1, 0, 0);
    }

    // Triangles drawn by one list, counted by OpenGL itself.
    static GLuint primitivesOf(GLuint list)
    {
        GLuint query = 0;
        glGenQueries(1, &query);
        glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        glCallList(list);
        glEndQuery(GL_PRIMITIVES_GENERATED);
        GLuint count = 0;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
        glDeleteQueries(1, &query);
        return count;
    }

    static void expectCubeSquare()
    {
        // The 20 mm cube spans -10 .. 10 mm: pixels 88 .. 167 at 4 per mm.
        const PixelBox box = pixelBox(readBackBuffer(), kRed);
        ASSERT_FALSE(box.empty());
        EXPECT_NEAR(box.x0, toPixel(-10), 1);
        EXPECT_NEAR(box.x1 + 1, toPixel(10), 1);
        EXPECT_NEAR(box.y0, toPixel(-10), 1);
        EXPECT_NEAR(box.y1 + 1, toPixel(10), 1);
    }
};

TEST_F(RenderMeshTest, CubeSilhouetteIsItsSquareUnderOrtho)
{
    RenderMesh cube(qvmesh::Simple3DObject::makeCube(20.0f));
    ASSERT_FALSE(cube.mesh()->displayLists().empty()) << "compiled on construction";
    cube.render();
    expectCubeSquare();
    EXPECT_FALSE(cube.isUnrenderable());
}

TEST_F(RenderMeshTest, FirstRenderOfAnUncompiledMeshDrawsNothingThenTheNextDoes)
{
    RenderMesh cube(qvmesh::Simple3DObject::makeCube(20.0f));
    cube.destoryDisplayList(cube.mesh()->displayLists());
    ASSERT_TRUE(cube.mesh()->displayLists().empty());

    cube.render();
    EXPECT_EQ(pixelCount(readBackBuffer(), kRed), 0);
    EXPECT_FALSE(cube.mesh()->displayLists().empty());
    cube.render();
    expectCubeSquare();
}

TEST_F(RenderMeshTest, ListsHoldAtMostTenThousandTrianglesInDrawingOrder)
{
    struct Case {
        size_t triangles;
        std::vector<GLuint> perList;
    };
    const Case cases[] = {
        {25000, {10000, 10000, 5000}},
        {20000, {10000, 10000}},
        {1, {1}},
        {0, {0}}, // no triangles: one empty list, and the mesh counts as compiled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triangles);
        RenderMesh mesh(triangleSoup(c.triangles));
        const std::vector<uint32_t>& lists = mesh.mesh()->displayLists();
        ASSERT_EQ(lists.size(), c.perList.size());
        for (size_t i = 0; i < lists.size(); ++i) {
            EXPECT_TRUE(glIsList(lists[i]));
            EXPECT_EQ(primitivesOf(lists[i]), c.perList[i]);
        }
        EXPECT_EQ(mesh.mesh()->destroyCallback(),
                  static_cast<qvmesh::Mesh::DestroyCallback>(&RenderMesh::destoryDisplayList));
    }
}

TEST_F(RenderMeshTest, TriangleWithACornerOutsideTheVertexListIsLeftOut)
{
    auto mesh = qvmesh::Simple3DObject::makeCube(20.0f);
    mesh->indices().insert(mesh->indices().end(), {0, 1, 999});
    mesh->normals().clear(); // no face normals at all
    RenderMesh cube(mesh);
    ASSERT_EQ(cube.mesh()->displayLists().size(), 1u);
    EXPECT_EQ(primitivesOf(cube.mesh()->displayLists()[0]), 12u);
    cube.render();
    expectCubeSquare();
}

TEST_F(RenderMeshTest, HoldersShareOneCompileAndTheLastMeshReferenceFreesTheLists)
{
    auto mesh = qvmesh::Simple3DObject::makeCube(20.0f);
    std::vector<uint32_t> lists;
    {
        RenderMesh first(mesh);
        lists = mesh->displayLists();
        ASSERT_EQ(lists.size(), 1u);
        {
            RenderMesh second(mesh);
            RenderMesh copy = second;
            second.setMesh(mesh); // the mesh already held: nothing happens
            EXPECT_EQ(mesh->displayLists(), lists) << "a compiled mesh is not compiled again";
        }
        EXPECT_TRUE(glIsList(lists[0])) << "a holder going away deletes no list";
        first.render();
        expectCubeSquare();
    }
    EXPECT_TRUE(glIsList(lists[0])) << "the lists belong to the mesh";
    mesh.reset();
    EXPECT_FALSE(glIsList(lists[0]));
}

TEST_F(RenderMeshTest, SetMeshWithAnotherMeshCompilesIt)
{
    RenderMesh holder(qvmesh::Simple3DObject::makeCube(4.0f));
    auto other = qvmesh::Simple3DObject::makeCube(20.0f);
    holder.setMesh(other);
    EXPECT_FALSE(other->displayLists().empty());
    holder.render();
    expectCubeSquare();
}

TEST_F(RenderMeshTest, MeshCompiledInTheWorkersSharedContextDrawsInTheMainContext)
{
    auto mesh = qvmesh::Simple3DObject::makeCube(20.0f);
    {
        SharedContextWorker worker;
        ASSERT_TRUE(worker.isValid());
        worker.run([&] {
            RenderMesh loaded(mesh);
            glFinish();
        });
    }
    ASSERT_EQ(mesh->displayLists().size(), 1u);
    RenderMesh shown(mesh);
    shown.render();
    expectCubeSquare();
}

TEST_F(RenderMeshTest, MeshReleasedOnAThreadWithoutContextIsFreedAtTheNextUse)
{
    auto mesh = qvmesh::Simple3DObject::makeCube(20.0f);
    RenderMesh(mesh).render();
    const std::vector<uint32_t> lists = mesh->displayLists();
    ASSERT_EQ(lists.size(), 1u);

    std::thread([m = std::move(mesh)]() mutable { m.reset(); }).join();
    EXPECT_EQ(RenderMesh::pendingListCount(), 1u);
    EXPECT_TRUE(glIsList(lists[0])) << "nothing could be deleted without a context";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    RenderMesh other(qvmesh::Simple3DObject::makeCube(20.0f));
    other.render();
    EXPECT_EQ(RenderMesh::pendingListCount(), 0u);
    EXPECT_FALSE(glIsList(lists[0]));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    expectCubeSquare();
}

TEST_F(RenderMeshTest, MeshReleasedInTheWorkersContextIsFreedAtOnce)
{
    auto mesh = qvmesh::Simple3DObject::makeCube(20.0f);
    RenderMesh(mesh).render();
    const std::vector<uint32_t> lists = mesh->displayLists();
    {
        SharedContextWorker worker;
        ASSERT_TRUE(worker.isValid());
        worker.run([&] {
            mesh.reset();
            glFinish();
        });
    }
    EXPECT_EQ(RenderMesh::pendingListCount(), 0u);
    EXPECT_FALSE(glIsList(lists[0]));
}

TEST(RenderMeshDeathTest, NullMeshStopsAtTheAssertion)
{
    EXPECT_DEATH(RenderMesh(std::shared_ptr<qvmesh::Mesh>()), "\\(mesh\\).*src/RenderMesh");
}

} // namespace
