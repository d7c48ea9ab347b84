// Vertex picking in OpenGL selection mode; needs a current OpenGL context.
#include "qvrepair/ModelRepairData.h"
#include "core/Util.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

namespace qvrepair {

// Draws each vertex as a point named by its id in OpenGL selection mode, limited to a 10 by 10
// pixel window around pos, and takes the hit nearest the viewer. Its position goes to the caller
// and its id into m_pickedVertices, from which addFace builds a face.
bool ModelRepairData::pickFacePnt(const Vector2& pos, Vector3& point, float aspect, float nearDist,
                                  float farDist, const Matrix4& view)
{
    constexpr GLsizei kBufferSize = 1024;
    GLuint buffer[kBufferSize] = {};
    glSelectBuffer(kBufferSize, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    // glLoadName replaces the top of the name stack, so one entry must exist before the loop.
    glPushName(30000);

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // The pick matrix has to be multiplied in before the perspective, so that it narrows the
    // finished projection.
    gluPickMatrix(pos.x, pos.y, 10.0, 10.0, viewport);
    gluPerspective(45.0, aspect, nearDist, farDist);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    double gl[16];
    Util::toGLMatrix(view, gl);
    glMultMatrixd(gl);

    glPointSize(5.0f);
    for (const Vertex* v : m_vertices) {
        const Vector3& p = position(v->positionIndex);
        glLoadName(GLuint(v->id));
        glBegin(GL_POINTS);
        glVertex3f(p.x, p.y, p.z);
        glEnd();
    }

    glPopName();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GLenum(mode));
    glFlush();
    const GLint hits = glRenderMode(GL_RENDER);
    // An overflowing buffer makes glRenderMode return -1, which also ends here. A record with one
    // name takes 4 values, so 1024 hold 256 hits.
    if (hits < 1)
        return false;

    // Records: name count, min depth, max depth, names. Bounded by the buffer.
    bool found = false;
    GLuint bestDepth = 0;
    GLuint picked = 0;
    size_t at = 0;
    for (GLint h = 0; h < hits && at + 3 <= size_t(kBufferSize); ++h) {
        const GLuint names = buffer[at];
        const GLuint minDepth = buffer[at + 1];
        if (names > 0 && at + 3 < size_t(kBufferSize) && (!found || minDepth < bestDepth)) {
            found = true;
            bestDepth = minDepth;
            picked = buffer[at + 3];
        }
        at += 3 + size_t(names);
    }
    if (!found || picked >= m_vertices.size())
        return false;
    point = position(m_vertices[picked]->positionIndex);
    // Picking a vertex again adds no second entry but still returns true.
    if (std::find(m_pickedVertices.begin(), m_pickedVertices.end(), picked) == m_pickedVertices.end())
        m_pickedVertices.push_back(picked);
    return true;
}

} // namespace qvrepair
