/*
 * Checks the frustum's window fit, projection matrices and zoom matrix, then the camera's view
 * matrix. Zooms, pans and fits are judged by where they take a point of an 800 x 600 window:
 * zoomed() brings the point into the range -1 to 1, applies the zoom matrix and converts back to
 * pixels. That conversion uses the frustum's own window size, so setWindowSize must come first.
 * The projection entries are compared with values worked out from the near and far planes and the
 * half width.
 */
#include <gtest/gtest.h>

#include "graph/Camera.h"
#include "graph/Frustum.h"

using graph::Frustum;
using qvmesh::Matrix4;
using qvmesh::Vector3;

namespace {

// Where the zoom matrix takes a window point, in window pixels.
qvmesh::Vector2 zoomed(const Frustum& f, float x, float y)
{
    // Pixel 0 becomes -1 and the far edge 1, and the return line reverses this. With an identity
    // zoom, 400 of 800 becomes 0 and comes back as 400.
    const Vector3 ndc(Frustum::viewportToLogical(x, f.windowWidth()),
                      Frustum::viewportToLogical(y, f.windowHeight()), 0);
    const Vector3 out = f.zoomMatrix() * ndc;
    return qvmesh::Vector2((out.x + 1) * f.windowWidth() / 2, (out.y + 1) * f.windowHeight() / 2);
}

} // namespace

TEST(Frustum, WindowSizeAndProjections)
{
    Frustum f(graph::PROJECTION_PERSPECTIVE);
    f.setWindowSize(800, 600);
    // The half height is fixed at 1 and the half width follows the window's shape, 800 / 600 =
    // 1.3333. With the near plane at 2.4142 the vertical opening is 2 * atan(1 / 2.4142), or 45
    // degrees.
    EXPECT_FLOAT_EQ(f.left(), -1.3333334f);
    EXPECT_FLOAT_EQ(f.right(), 1.3333334f);
    EXPECT_FLOAT_EQ(f.bottom(), -1.0f);
    EXPECT_FLOAT_EQ(f.top(), 1.0f);
    EXPECT_FLOAT_EQ(f.nearPlane(), 2.4142137f);
    // The frustum is still marked as changed here; reading the matrix below clears the mark.
    EXPECT_TRUE(f.isDirty());
    f.setFar(1600);
    const float n = 2.4142137f, far = 1600;
    Matrix4 p = f.projectMatrix();
    EXPECT_FALSE(f.isDirty());
    EXPECT_FLOAT_EQ(p[0][0], 2 * n / (2 * 1.3333334f));
    EXPECT_FLOAT_EQ(p[1][1], n);
    EXPECT_FLOAT_EQ(p[2][2], -(far + n) / (far - n));
    EXPECT_FLOAT_EQ(p[2][3], -2 * far * n / (far - n));
    EXPECT_EQ(p[3][2], -1.0f);
    EXPECT_EQ(p[3][3], 0.0f);

    f.setProjectMode(graph::PROJECTION_ORTHOGRAPHIC);
    p = f.projectMatrix();
    EXPECT_FLOAT_EQ(p[0][0], 2 / (2 * 1.3333334f));
    EXPECT_FLOAT_EQ(p[2][2], -2 / (far - n));
    EXPECT_FLOAT_EQ(p[2][3], -(far + n) / (far - n));
    EXPECT_EQ(p[3][3], 1.0f);
    double gl[16];
    f.projectMatrix(gl);
    // OpenGL arrays run column by column, so element 14 is column 3, row 2, which the matrix class
    // addresses as [2][3].
    EXPECT_DOUBLE_EQ(gl[14], p[2][3]);

    // A mode that is neither perspective nor orthographic must give the identity, not the matrix
    // of the mode before.
    f.setProjectMode(static_cast<graph::ProjectionMode>(5));
    EXPECT_EQ(f.projectMatrix(), Matrix4::identity);
    const qvmesh::Vector2 c = f.center();
    EXPECT_FLOAT_EQ(c.x, 0);
    EXPECT_FLOAT_EQ(c.y, 0);
}

TEST(Frustum, ZoomPanAndFit)
{
    struct Case {
        const char* what;
        void (*apply)(Frustum&);
        float x, y;   // window point
        float ex, ey; // where it goes
    };
    // A zoom about c takes p to c + s * (p - c): with c = 400 and s = 2, 500 goes to 400 + 2 * 100
    // = 600. The last rect is as wide as the window and already centred on (400, 300), so its left
    // edge stays where it is.
    const Case cases[] = {
        {"zoom 2 about the centre keeps it", [](Frustum& f) { f.mouseScale(400, 300, 2); }, 400, 300, 400, 300},
        {"zoom 2 about the centre doubles distances", [](Frustum& f) { f.mouseScale(400, 300, 2); }, 500, 300, 600, 300},
        {"zoom 2 about a corner keeps it", [](Frustum& f) { f.mouseScale(0, 0, 2); }, 0, 0, 0, 0},
        {"zoom 2 about a corner", [](Frustum& f) { f.mouseScale(0, 0, 2); }, 100, 100, 200, 200},
        {"pan by the whole window", [](Frustum& f) { f.translate(0, 0, 800, 600); }, 0, 0, 800, 600},
        {"fit a window-wide rect", [](Frustum& f) { f.zoomToFit(qvmesh::Rect({0, 150}, {800, 450})); }, 0, 300, 0, 300},
    };
    for (const Case& c : cases) {
        Frustum f(graph::PROJECTION_PERSPECTIVE);
        f.setWindowSize(800, 600);
        c.apply(f);
        const qvmesh::Vector2 p = zoomed(f, c.x, c.y);
        EXPECT_NEAR(p.x, c.ex, 1e-3) << c.what;
        EXPECT_NEAR(p.y, c.ey, 1e-3) << c.what;
    }
    // Panning by the whole window moves the view by 2 in both axes.
    Frustum pan(graph::PROJECTION_PERSPECTIVE);
    pan.setWindowSize(800, 600);
    pan.translate(0, 0, 800, 600);
    EXPECT_FLOAT_EQ(pan.zoomMatrix()[0][3], 2);
    EXPECT_FLOAT_EQ(pan.zoomMatrix()[1][3], 2);
    // A rect as wide as the window and half its height fits with s = 1.
    Frustum fit(graph::PROJECTION_PERSPECTIVE);
    fit.setWindowSize(800, 600);
    // The smaller ratio wins, so that the whole rect stays in view: 800 / 800 = 1 against 600 /
    // 300 = 2.
    fit.zoomToFit(qvmesh::Rect({0, 150}, {800, 450}));
    EXPECT_FLOAT_EQ(fit.zoomMatrix()[0][0], 1);
    // Half the window in both directions, off centre: s = 2, centred.
    Frustum half(graph::PROJECTION_PERSPECTIVE);
    half.setWindowSize(800, 600);
    half.zoomToFit(qvmesh::Rect({0, 0}, {400, 300}));
    EXPECT_FLOAT_EQ(half.zoomMatrix()[0][0], 2);
    // The rect's centre, (200, 150), must land on the centre of the window.
    const qvmesh::Vector2 centre = zoomed(half, 200, 150);
    EXPECT_NEAR(centre.x, 400, 1e-3);
    EXPECT_NEAR(centre.y, 300, 1e-3);
}

TEST(Frustum, FitOfRectWithoutExtent)
{
    // A point-like rect leaves the zoom alone; one flat rect uses its other extent.
    Frustum point(graph::PROJECTION_PERSPECTIVE);
    point.setWindowSize(800, 600);
    point.zoomToFit(qvmesh::Rect({100, 100}, {100, 100}));
    EXPECT_EQ(point.zoomMatrix(), Matrix4::identity);
    point.zoomToFit(qvmesh::Rect::invalid);
    EXPECT_EQ(point.zoomMatrix(), Matrix4::identity);

    Frustum flat(graph::PROJECTION_PERSPECTIVE);
    flat.setWindowSize(800, 600);
    // The width alone sets the scale, 800 / 400 = 2. Dividing by the height of zero would give
    // infinity or NaN, which the finite check below would catch.
    flat.zoomToFit(qvmesh::Rect({0, 300}, {400, 300}));
    EXPECT_FLOAT_EQ(flat.zoomMatrix()[0][0], 2);
    EXPECT_TRUE(std::isfinite(flat.zoomMatrix()[1][3]));
}

TEST(Camera, LookAt)
{
    const graph::Camera def;
    EXPECT_EQ(def.getPosition(), Vector3(0, 0, 1));
    // Eye space looks along -z, so the origin, one unit ahead of a camera at z = 1, comes out at z
    // = -1.
    EXPECT_EQ(def.getViewMatrix() * Vector3(0, 0, 0), Vector3(0, 0, -1));

    graph::Camera cam(Vector3(0, -800, 0), Vector3(0, 800, 0), Vector3(0, 0, 1));
    // The target lies straight ahead (negative eye z), up is screen y.
    const Vector3 t = cam.getViewMatrix() * Vector3(0, 0, 0);
    EXPECT_NEAR(t.x, 0, 1e-4);
    EXPECT_NEAR(t.y, 0, 1e-4);
    EXPECT_NEAR(t.z, -800, 1e-3);
    const Vector3 up = cam.getViewMatrix() * Vector3(0, 0, 10);
    EXPECT_NEAR(up.y, 10, 1e-4);
    // Only the position changes. The origin is now 400 ahead instead of 800, and the target must
    // stay as it was given.
    cam.setPosition(Vector3(0, -400, 0));
    EXPECT_NEAR((cam.getViewMatrix() * Vector3(0, 0, 0)).z, -400, 1e-3);
    EXPECT_EQ(cam.getTarget(), Vector3(0, 800, 0));
}
