// OpenGL parts of the repair module, run under a virtual X server with Mesa.
#include "RepairDataFixture.h"

#include "qvrepair/ModelData.h"
#include "qvrepair/ModelDataGL.h"
#include "qvrepair/ModelRepairData.h"
#include "core/Util.h"

#include <gtest/gtest.h>

#include "testsupport/GLXTestContext.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

using namespace qvrepair;
using namespace qvrepair::test;

namespace {

// Both sides of the window are equal, which fits the aspect of 1.0 given to gluPerspective further
// down.
constexpr int kSize = 256;

// A current legacy OpenGL context on a small unmapped window of the shared
// virtual X server.
class GLContext : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp at once. googletest then skips the test body but still
        // runs TearDown, so close is also called after a failed open.
        ASSERT_EQ(m_gl.open(kSize, kSize), "");
        installGLDisplayLists();
    }
    void TearDown() override { m_gl.close(); }

    // googletest makes a new fixture object for each test, so matrices, pending errors and display
    // lists do not carry over from one test to the next.
    lumitest::GLXTestContext m_gl;
};

// Window position of a point under the pick's projection and the view.
Vector2 project(const Vector3& p, const Matrix4& view)
{
    // The projection is built on the matrix stack only to be read back, and the pop restores the
    // caller's matrix. Its angle, aspect, near and far must agree with what the pick uses, or the
    // point lands on another pixel.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(45.0, 1.0, 1.0, 100.0);
    GLdouble proj[16];
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glPopMatrix();
    // The modelview mode stays selected on return. The view itself is never loaded into GL, as
    // gluProject takes it as an array.
    glMatrixMode(GL_MODELVIEW);
    GLdouble model[16];
    Util::toGLMatrix(view, model);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wx, wy, wz;
    // gluProject counts y upward from the lower edge of the window. The result goes to pickFacePnt
    // without a flip, and the depth is dropped.
    gluProject(p.x, p.y, p.z, model, proj, viewport, &wx, &wy, &wz);
    return Vector2(float(wx), float(wy));
}

} // namespace

TEST_F(GLContext, PickFacePntFindsTheVertexUnderTheCursorOnce)
{
    auto data = build(makeCube(1.0f, -0.5f));
    Matrix4 view;
    view.lookAt(Vector3(1.5f, 2.0f, 4.0f), Vector3(0, 0, 0.5f), Vector3(0, 1, 0));
    const Vector3 target = data->m_positions[7]; // the corner nearest the eye
    const Vector2 at = project(target, view);
    Vector3 point;
    ASSERT_TRUE(data->pickFacePnt(at, point, 1.0f, 1.0f, 100.0f, view));
    EXPECT_EQ(point, target);
    EXPECT_EQ(data->m_pickedVertices, (std::vector<uint32_t>{7}));
    // Picking the same vertex again still succeeds, but must not list it a second time.
    ASSERT_TRUE(data->pickFacePnt(at, point, 1.0f, 1.0f, 100.0f, view));
    EXPECT_EQ(data->m_pickedVertices.size(), 1u);
    // Far from every vertex: no pick.
    EXPECT_FALSE(data->pickFacePnt(Vector2(2, 2), point, 1.0f, 1.0f, 100.0f, view));
}

TEST_F(GLContext, DisplayListsHoldTenThousandTrianglesEach)
{
    ModelData model;
    const int faces = 25000;
    for (int f = 0; f < faces; ++f) {
        model.m_positions.emplace_back(float(f), 0, 0);
        model.m_positions.emplace_back(float(f), 1, 0);
        model.m_positions.emplace_back(float(f), 0, 1);
        model.m_indices.insert(model.m_indices.end(), {uint32_t(3 * f), uint32_t(3 * f + 1), uint32_t(3 * f + 2)});
        model.m_normals.emplace_back(1, 0, 0);
    }
    ASSERT_TRUE(model.formNormalDisplayLists());
    // 25000 faces fill two lists of 10000 and leave 5000 for a third.
    EXPECT_EQ(model.m_normalLists.size(), 3u);
    for (uint32_t id : model.m_normalLists)
        EXPECT_TRUE(glIsList(id));
    ASSERT_TRUE(model.formNormalOutlineDisplayLists());
    EXPECT_EQ(model.getNormalOutlineDisplayIndex().size(), 1u);
    // clear empties the member, so the ids are copied first to ask GL afterwards whether the lists
    // themselves are gone.
    const std::vector<uint32_t> ids = model.m_normalLists;
    model.clear();
    EXPECT_TRUE(model.m_normalLists.empty());
    for (uint32_t id : ids)
        EXPECT_FALSE(glIsList(id));

    // Repair data never builds filled-face lists.
    auto repair = build(makeCube());
    // True means that nothing failed, not that lists exist.
    EXPECT_TRUE(repair->formNormalDisplayLists());
    EXPECT_TRUE(repair->m_normalLists.empty());
}

TEST_F(GLContext, InconsistentDataBuildsNoLists)
{
    // Fewer normals than faces, or an index past the positions: refused
    // rather than read past the end.
    for (int broken = 0; broken < 2; ++broken) {
        ModelData model;
        for (int k = 0; k < 4; ++k)
            model.m_positions.emplace_back(float(k), float(k % 2), 0);
        // With four positions the valid indices are 0 to 3. Case 0 has valid indices but one
        // normal for two faces; case 1 has both normals but uses index 4.
        model.m_indices = {0, 1, 2, 1, 2, broken == 0 ? 3u : 4u};
        model.m_normals.emplace_back(0, 0, 1);
        if (broken == 1)
            model.m_normals.emplace_back(0, 0, 1);
        EXPECT_FALSE(model.formNormalDisplayLists()) << broken;
        EXPECT_FALSE(model.formNormalOutlineDisplayLists()) << broken;
        EXPECT_TRUE(model.m_normalLists.empty());
        EXPECT_TRUE(model.m_outlineLists.empty());
    }
}

TEST_F(GLContext, ErrorTextsByCode)
{
    std::string text;
    EXPECT_EQ(ModelData::getGLError(text), 0);
    glEnd(); // outside glBegin: invalid operation, which has no text
    // 1282 is GL_INVALID_OPERATION. The code is returned even though no text goes with it.
    EXPECT_EQ(ModelData::getGLError(text), 1282);
    EXPECT_TRUE(text.empty());
    glEnable(0xFFFF); // invalid enum
    // 1280 is GL_INVALID_ENUM. It can show up here only because the call before has already
    // fetched and so cleared the earlier error.
    EXPECT_EQ(ModelData::getGLError(text), 1280);
    EXPECT_EQ(text, "OpenGL Error:  GL_INVALID_ENUM");
}

TEST_F(GLContext, ScreenRayThroughTheViewport)
{
    // getRay is handed only the point and the view, so the projection has to be left current in
    // GL.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 1.0, 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    Matrix4 view;
    view.lookAt(Vector3(0, 0, 5), Vector3(0, 0, 0), Vector3(0, 1, 0));
    const Ray r = Util::getRay(Vector2(kSize / 2.0f, kSize / 2.0f), view);
    // The ray starts on the near plane: the eye is at z = 5 and near is 1, which gives 4.
    EXPECT_NEAR(r.origin.z, 4.0f, 1e-3f);
    EXPECT_NEAR(r.direction.z, -1.0f, 1e-3f);
    EXPECT_NEAR(r.direction.x, 0.0f, 1e-2f);
}
