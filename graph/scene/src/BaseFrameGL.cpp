// Drawing of the build volume with the fixed-function pipeline and the grid
// and frame-hole programs.
#include "graph/GraphGL.h"

#include <cmath>

#include "graph/BaseFrame.h"
#include "graph/PublicFunc.h"
#include "graph/Scene.h"
#include "graph/ShaderManager.h"
#include "graph/Singleton.h"

namespace graph {

namespace {

void color(const Color& c)
{
    glColor4f(c.r, c.g, c.b, c.a);
}

// Corners run counter-clockwise seen from above when x0 < x1 and y0 < y1.
void quad(float x0, float y0, float x1, float y1, float z)
{
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
}

void line(float ax, float ay, float az, float bx, float by, float bz)
{
    glVertex3f(ax, ay, az);
    glVertex3f(bx, by, bz);
}

} // namespace

bool BaseFrame::isFaded() const
{
    if (!m_scene || m_scene->renderMode().type != 2)
        return false;
    // The floor fades while support editing looks at it from below.
    const qvmesh::Vector3 up =
        PublicFunc::getNormalMatrix(m_scene->sceneViewMatrix()) * qvmesh::Vector3::unitZ;
    // The cross product of two unit vectors has the sine of their angle as its length. Below 0.99,
    // with a positive y, the volume's z axis leans less than about 82 degrees from the view's
    // vertical.
    return up.y > 0.0f && up.cross(qvmesh::Vector3::unitY).length() < 0.99f;
}

void BaseFrame::render()
{
    const bool faded = isFaded();
    // Has to precede the drawing: it refreshes the drawn height, m_fullHeight and the fence flags
    // that the steps below read.
    update(m_scene ? m_scene->getBoundingBox(true, false, false) : qvmesh::AABB::invalid);
    beginRender();
    renderFloor(faded);
    renderFrame(faded);
    renderAxis();
    renderLeftFence();
    renderRightFence();
    renderTopFence();
    renderBottomFence();
    renderFrontFence();
    renderBackFence();
    renderPlatHoles(true);
    endRender();
}

void BaseFrame::beginRender()
{
    glPushMatrix();
    // The saved groups cover what the drawing steps change as well, such as the line width and
    // stipple of renderFrame(), so those steps need not restore them.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT | GL_DEPTH_BUFFER_BIT
                 | GL_LINE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
    // Floor, border and holes share the height m_floorHeight. With depth writes off they do not
    // hide one another, and blending layers them in the order of the calls in render().
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void BaseFrame::endRender()
{
    glPopAttrib();
    glPopMatrix();
}

void BaseFrame::renderFloor(bool faded)
{
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    GridFloorShaderParam param;
    param.radius = m_box.max.x;
    // The result is kept because the program may only be released if it was bound; the quads are
    // issued either way.
    const bool bound = shaders->useGridFloorShader(param);

    const float r = m_box.max.x;
    // Rounds the radius up past the next grid line so that the floor ends on one. With an integer
    // spacing of 10, a radius of 303.1 gives 303 / 10 + 1 = 31 cells and h = 310; a radius of
    // exactly 300 also gives 310.
    const float h = static_cast<float>(m_gridSpace * (static_cast<int>(std::floor(r)) / m_gridSpace + 1));
    glBegin(GL_QUADS);
    color(Color{0.4f, 0.4f, 0.4f, 0.25f});
    quad(-h, -h, h, h, m_floorHeight);
    color(Color{1.0f, 1.0f, 1.0f, faded ? 0.05f : 0.75f});
    // For h = 310 and a spacing of 10 this is 62 steps, hence 63 lines each way, with the middle
    // one (i = 31) at 0. Rounding keeps a float error from dropping the last line.
    const int steps = static_cast<int>(std::lround(2 * h / m_gridSpace));
    for (int i = 0; i <= steps; ++i) {
        const float c = -h + static_cast<float>(i * m_gridSpace);
        // Grid lines are quads 0.6 units wide, so they thicken with the zoom as GL lines would
        // not. The 0.3 added at both ends fills the outer corners of the grid.
        quad(-h - 0.3f, c - 0.3f, h + 0.3f, c + 0.3f, m_floorHeight);
        quad(c - 0.3f, -h - 0.3f, c + 0.3f, h + 0.3f, m_floorHeight);
    }
    glEnd();
    if (bound)
        shaders->unuseGridFloorShader();
}

void BaseFrame::renderFrame(bool faded)
{
    const float x = m_size.x, y = m_size.y, s = m_size.z, f = m_floorHeight;
    glPushMatrix();
    // Moves the origin to the front left corner, so that the coordinates below run from 0 to x and
    // from 0 to y.
    glTranslatef(-x / 2, -y / 2, 0);
    glLineWidth(1.0f);
    color(Color{0.4f, 0.4f, 0.4f, 1.0f});
    // A frame cut below the build height shows a dotted top.
    if (!m_fullHeight) {
        glEnable(GL_LINE_STIPPLE);
        // The pattern has its low eight bits set, which gives eight pixels drawn and eight left
        // out.
        glLineStipple(1, 255);
    }
    glBegin(GL_LINE_LOOP);
    glVertex3f(0, 0, s);
    glVertex3f(x, 0, s);
    glVertex3f(x, y, s);
    glVertex3f(0, y, s);
    glEnd();
    // The upright edges stay solid even when the top is dotted.
    glDisable(GL_LINE_STIPPLE);
    glBegin(GL_LINES);
    line(0, 0, f, 0, 0, s);
    line(x, 0, f, x, 0, s);
    line(x, y, f, x, y, s);
    line(0, y, f, 0, y, s);
    glEnd();

    if (faded) {
        color(Color{0.4f, 0.4f, 0.4f, 0.4f});
        glBegin(GL_LINE_LOOP);
        glVertex3f(0, 0, f);
        glVertex3f(x, 0, f);
        glVertex3f(x, y, f);
        glVertex3f(0, y, f);
        glEnd();
    } else {
        // The border is 5 % of the width, 10 units for a width of 200. Front and back strips stop
        // at e and x - e, because overlapping the translucent side strips would blend the corners
        // twice.
        const float e = 0.05f * x;
        glBegin(GL_QUADS);
        color(Color{0.06f, 0.39f, 0.71f, 0.5f});
        quad(e, 0, x - e, e, f); // front
        color(Color{0.0f, 0.0f, 0.0f, 0.45f});
        quad(x - e, 0, x, y, f); // right
        quad(e, y - e, x - e, y, f); // back
        quad(0, 0, e, y, f); // left
        glEnd();
    }
    glPopMatrix();
}

void BaseFrame::renderAxis()
{
    const float x = m_size.x, y = m_size.y;
    // Uses the drawn size, so the axes get shorter when update() lowers m_size.z. A 200 x 200 x
    // 200 frame has axes of about 17.3.
    const float len = 0.05f * m_size.length();
    glPushMatrix();
    glTranslatef(3.82f - x / 2, 3.82f - y / 2, 1.0f);
    glBegin(GL_LINES);
    glColor3f(1, 0, 0);
    line(0, 0, 0, len, 0, 0);
    glColor3f(0, 1, 0);
    line(0, 0, 0, 0, len, 0);
    glColor3f(0, 0, 1);
    line(0, 0, 0, 0, 0, len);
    glEnd();

    // The letters turn against the scene's rotation so that they face the viewer.
    qvmesh::Matrix4 facing = qvmesh::Matrix4::identity;
    if (m_scene) {
        facing = m_scene->sceneViewMatrix().inverse();
        // Dropping the translation leaves the rotation alone; otherwise the letters would be
        // carried away from the ends of their axes.
        facing[0][3] = facing[1][3] = facing[2][3] = 0;
    }
    double gl[16];
    PublicFunc::toGLMatrix(facing, gl);
    struct Letter {
        float px, py, pz;
        float r, g, b;
        int count;
        // Each stroke is x, z of its start and x, z of its end in the plane y = 0. Unused rows are
        // zero and kept out by count.
        float strokes[3][4];
    };
    const Letter letters[3] = {
        {len + 1, 0, 0, 1, 0, 0, 2, {{-0.8f, 1, 0.8f, -1}, {0.8f, 1, -0.8f, -1}, {0, 0, 0, 0}}},
        {0, len + 1, 0, 0, 1, 0, 2, {{-0.8f, 1, 0, 0}, {0.8f, 1, -0.8f, -1}, {0, 0, 0, 0}}},
        {0, 0, len + 2, 0, 0, 1, 3, {{-0.8f, 1, 0.8f, 1}, {0.8f, 1, -0.8f, -1}, {-0.8f, -1, 0.8f, -1}}},
    };
    for (const Letter& l : letters) {
        glPushMatrix();
        // The shift comes before the rotation, so that each letter turns about its own place and
        // not about the foot of the axes.
        glTranslatef(l.px, l.py, l.pz);
        glMultMatrixd(gl);
        glColor3f(l.r, l.g, l.b);
        glBegin(GL_LINES);
        for (int i = 0; i < l.count; ++i)
            line(l.strokes[i][0], 0, l.strokes[i][1], l.strokes[i][2], 0, l.strokes[i][3]);
        glEnd();
        glPopMatrix();
    }
    glPopMatrix();
}

void BaseFrame::renderFence(int side)
{
    // Indexed by side, so the entries must stand in the order of the FENCE_ constants.
    static const FramePicked parts[6] = {PICKED_LEFT, PICKED_RIGHT, PICKED_TOP,
                                         PICKED_BOTTOM, PICKED_FRONT, PICKED_BACK};
    const bool raised = m_fence[side];
    const bool picked = m_picked == parts[side];
    // A side shows either because a model crosses it or because the pointer has picked it;
    // frameColor() tells the cases apart.
    if (!raised && !picked)
        return;
    const float hx = m_size.x / 2, hy = m_size.y / 2, s = m_size.z, f = m_floorHeight;
    color(frameColor(raised, picked));
    glBegin(GL_QUADS);
    // The upright sides run from the floor height to the drawn height, and their vertices go
    // counter-clockwise seen from outside, in line with the normals.
    switch (side) {
    case FENCE_LEFT:
        glNormal3f(-1, 0, 0);
        glVertex3f(-hx, -hy, f);
        glVertex3f(-hx, -hy, s);
        glVertex3f(-hx, hy, s);
        glVertex3f(-hx, hy, f);
        break;
    case FENCE_RIGHT:
        glNormal3f(1, 0, 0);
        glVertex3f(hx, -hy, f);
        glVertex3f(hx, hy, f);
        glVertex3f(hx, hy, s);
        glVertex3f(hx, -hy, s);
        break;
    case FENCE_FRONT:
        glNormal3f(0, -1, 0);
        glVertex3f(-hx, -hy, f);
        glVertex3f(hx, -hy, f);
        glVertex3f(hx, -hy, s);
        glVertex3f(-hx, -hy, s);
        break;
    case FENCE_BACK:
        glNormal3f(0, 1, 0);
        glVertex3f(-hx, hy, f);
        glVertex3f(-hx, hy, s);
        glVertex3f(hx, hy, s);
        glVertex3f(hx, hy, f);
        break;
    case FENCE_TOP:
        glNormal3f(0, 0, 1);
        quad(-hx, -hy, hx, hy, s);
        break;
    case FENCE_BOTTOM:
        glNormal3f(0, 0, -1);
        quad(-hx, -hy, hx, hy, f);
        break;
    default:
        break;
    }
    glEnd();
}

void BaseFrame::renderLeftFence()
{
    renderFence(FENCE_LEFT);
}

void BaseFrame::renderRightFence()
{
    renderFence(FENCE_RIGHT);
}

void BaseFrame::renderTopFence()
{
    renderFence(FENCE_TOP);
}

void BaseFrame::renderBottomFence()
{
    renderFence(FENCE_BOTTOM);
}

void BaseFrame::renderFrontFence()
{
    renderFence(FENCE_FRONT);
}

void BaseFrame::renderBackFence()
{
    renderFence(FENCE_BACK);
}

void BaseFrame::renderPlatHoles(bool)
{
    // Leaves before the program is bound when there is nothing to draw.
    if (m_holes.empty())
        return;
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    const bool bound = shaders->useFrameHoleShader(m_size.x, m_size.y);
    color(Color{1.0f, 1.0f, 1.0f, 0.5f});
    for (const PlatHole& hole : m_holes) {
        glBegin(GL_POLYGON);
        for (int i = 0; i < 20; ++i) {
            // Twenty corners stand 18 degrees apart; i = 5 gives 90 degrees, the point (hole.x,
            // hole.y + radius). The flat edges cut slightly inside the true circle that
            // isOnPlatHoles() tests, to about 9.88 for a radius of 10.
            const double a = 2.0 * M_PI * i / 20.0;
            glVertex3f(hole.x + hole.radius * static_cast<float>(std::cos(a)),
                       hole.y + hole.radius * static_cast<float>(std::sin(a)), m_floorHeight);
        }
        glEnd();
    }
    if (bound)
        shaders->unuseFrameHoleShader();
}

} // namespace graph
