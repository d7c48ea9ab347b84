/*
 * Transposes a row-major matrix into 16 doubles, m[0][3] landing in out[12], and multiplies
 * OpenGL's current matrix by it.
 */
#include "graph/GraphGL.h"

#include "graph/GLMatrix.h"

namespace graph {

void toGLMatrix(const qvmesh::Matrix4& m, double* out)
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            out[col * 4 + row] = m[row][col];
}

void multiplyGLMatrix(const qvmesh::Matrix4& m)
{
    double gl[16];
    toGLMatrix(m, gl);
    glMultMatrixd(gl);
}

} // namespace graph
