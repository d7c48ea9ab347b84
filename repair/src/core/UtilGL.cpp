// The OpenGL side of Util: reading the viewport and projection for screen rays.
#include "core/Util.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace qvrepair {

Ray Util::getRay(const Vector2& screen, const Matrix4& modelView)
{
    GLint viewport[4];
    GLdouble projection[16];
    GLdouble model[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // The projection arrives from OpenGL in column order, so modelView is brought into the same
    // layout for gluUnProject.
    toGLMatrix(modelView, model);

    const double wx = std::trunc(double(screen.x)) - viewport[0];
    const double wy = std::trunc(double(screen.y)) - viewport[1];
    GLdouble nx = 0, ny = 0, nz = 0, fx = 0, fy = 0, fz = 0;
    // Window depth 0 lies on the near plane and 1 on the far plane, so the two points span the
    // view ray.
    gluUnProject(wx, wy, 0.0, model, projection, viewport, &nx, &ny, &nz);
    gluUnProject(wx, wy, 1.0, model, projection, viewport, &fx, &fy, &fz);

    const Vector3 nearPoint{float(nx), float(ny), float(nz)};
    // Subtracts in double and narrows afterwards, which loses less precision.
    Vector3 dir{float(fx - nx), float(fy - ny), float(fz - nz)};
    dir.normalise();
    return Ray(nearPoint, dir);
}

} // namespace qvrepair
