// Drawing of the sweep fan and the ring, and the ring's plane point under
// the mouse (un-projected with the matrices of the ring's last draw).
#include "graph/GraphGL.h"

#include <cmath>

#include "graph/AngleArc.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"

namespace graph {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFanStep = 2.0 * kPi / 180.0; // 2 degrees

} // namespace

void AngleShape::beginRender()
{
    glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, color);
    glColor4fv(color); // stands in for the material while colour material is on
    glTranslatef(position[0], position[1], position[2]);
    glRotatef(rotation[0], 1, 0, 0);
    glRotatef(rotation[1], 0, 1, 0);
    glRotatef(rotation[2], 0, 0, 1);
}

void AngleShape::endRender()
{
    glPopMatrix();
    glPopAttrib();
}

void AngleShape::render()
{
    if (!visible)
        return;
    beginRender();
    const double a = m_degree * kPi / 180.0;
    const double start = a <= 0.001 ? a : 0.0;
    const double end = a <= 0.001 ? 0.0 : a;
    glBegin(GL_TRIANGLE_FAN);
    glNormal3f(0, 0, 1);
    glVertex3f(0, 0, 0);
    for (double t = start; t < end; t += kFanStep)
        glVertex3d(m_radius * std::cos(t), m_radius * std::sin(t), 0.0);
    glVertex3d(m_radius * std::cos(end), m_radius * std::sin(end), 0.0);
    glEnd();
    endRender();
}

void Circle::beginRender()
{
    glPushMatrix();
    if (glIsEnabled(GL_LIGHTING)) {
        const GLfloat material[] = {color[0], color[1], color[2], 1.0f};
        glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, material);
        // With colour material on (as the frame sets it) the current colour
        // stands in for the material: set both.
        glColor4fv(material);
    } else {
        glColor4fv(color);
    }
    const float length =
        std::sqrt(rotation[0] * rotation[0] + rotation[1] * rotation[1] + rotation[2] * rotation[2]);
    glRotatef(length, rotation[0], rotation[1], rotation[2]);
}

void Circle::renderMesh() { circleMesh().render(); }

void Circle::endRender() { glPopMatrix(); }

void Circle::render()
{
    if (!visible)
        return;
    beginRender();
    renderMesh();
    glGetDoublev(GL_PROJECTION_MATRIX, m_projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, m_modelView);
    endRender();
}

qvmesh::Vector3 Circle::getIntersectPointOnPlane(const qvmesh::Vector2& w) const
{
    int viewport[4] = {0, 0, 0, 0};
    Singleton<Scene>::instance()->getViewport(viewport);
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    gluUnProject(w.x, w.y, 0.0, m_modelView, m_projection, viewport, &x0, &y0, &z0);
    gluUnProject(w.x, w.y, 1.0, m_modelView, m_projection, viewport, &x1, &y1, &z1);
    // A ray parallel to the ring's plane has no crossing: the near point's
    // foot on the plane stands in, so callers always get a finite angle.
    const double dz = z1 - z0;
    const double t = std::fabs(dz) > 1e-12 ? -z0 / dz : 0.0;
    qvmesh::Vector3 q(static_cast<float>(x0 + t * (x1 - x0)), static_cast<float>(y0 + t * (y1 - y0)),
                      0.0f);
    q.normalise();
    return q * m_radius;
}

} // namespace graph
