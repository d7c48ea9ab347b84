// Support batches drawn for real: the vertex buffer read back, and the same
// pixels covered from vertex buffers and from display lists.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graph/Support.h"
#include "graph/SupportBatch.h"
#include "graph/VboSupport.h"
#include "testsupport/QGLTestFixture.h"

using graph::Support;
using graph::SupportPtr;

namespace {

// A square of two triangles, 8 mm wide, centred at x in the z = 0 plane.
SupportPtr square(float x)
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    mesh->vertices() = {{-4, -4, 0}, {4, -4, 0}, {4, 4, 0}, {-4, 4, 0}};
    mesh->indices() = {0, 1, 2, 0, 2, 3};
    mesh->updateBoundingBox();
    qvmesh::Matrix4 at = qvmesh::Matrix4::identity;
    at[0][3] = x;
    support::SupportStructure st;
    st.meshes.push_back({support::SupportMeshType::Cuboid, mesh, at});
    return std::make_shared<Support>(st, support::SupportType::Pillar, support::SupportStructureParam());
}

class SupportBatchGL : public lumitest::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        ASSERT_TRUE(lumitest::initGlew());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-16, 16, -16, 16, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        saved = graph::vboSupported;
    }
    void TearDown() override
    {
        graph::vboSupported = saved;
        GLTest::TearDown();
    }
    bool saved = false;
};

} // namespace

TEST_F(SupportBatchGL, BufferHoldsVisibleTrianglesThenZeros)
{
    graph::vboSupported = true;
    testing::internal::CaptureStdout();
    {
        graph::SupportBatch batch;
        const SupportPtr hidden = square(-8), shown = square(8);
        batch.addSupport(hidden);
        batch.addSupport(shown);
        hidden->hide();
        batch.render();
        ASSERT_NE(batch.glName(), 0u);
        EXPECT_FALSE(batch.needsRebuild());
        std::vector<float> data(4 * 9 * 3, -1.0f);
        glBindBuffer(GL_ARRAY_BUFFER, batch.glName());
        glGetBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(data.size() * sizeof(float)), data.data());
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        EXPECT_FLOAT_EQ(data[0], 4.0f); // the shown square's first corner
        for (size_t i = 18; i < 36; ++i) // positions of the hidden member's room
            EXPECT_EQ(data[i], 0.0f) << i;
        EXPECT_FLOAT_EQ(data[36], 0.5f); // colours begin at 36n: the model grey
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SupportBatchGL, BuffersAndDisplayListsCoverTheSamePixels)
{
    const lumitest::ColorClass background{0, 0, 0, 8};
    std::vector<int> covered;
    for (const bool vbo : {true, false}) {
        graph::vboSupported = vbo;
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
        {
            graph::SupportBatchRender set;
            const SupportPtr s = square(6);
            set.addSupport(s);
            set.render();
            const lumitest::Pixels pixels = lumitest::readBackBuffer();
            covered.push_back(lumitest::kWindowWidth * lumitest::kWindowHeight
                              - lumitest::pixelCount(pixels, background));
            // The square lies right of the centre, none of it on the left half.
            EXPECT_FALSE(background.matches(pixels.at(lumitest::kWindowWidth * 3 / 4 - 8, lumitest::kWindowHeight / 2)));
            EXPECT_TRUE(background.matches(pixels.at(lumitest::kWindowWidth / 4, lumitest::kWindowHeight / 2)));
        }
    }
    ASSERT_EQ(covered.size(), 2u);
    EXPECT_GT(covered[0], 0);
    EXPECT_NEAR(covered[0], covered[1], 64);
}
