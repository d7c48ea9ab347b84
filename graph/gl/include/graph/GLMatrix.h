#pragma once
// Our row-major matrices handed to OpenGL, which takes them column-major.
#include "qvmesh/base/Matrix4.h"

namespace graph {

// Element [row][col] goes to index col x 4 + row.
void toGLMatrix(const qvmesh::Matrix4& m, double* out);
// glMultMatrixd of m on the current matrix stack.
void multiplyGLMatrix(const qvmesh::Matrix4& m);

} // namespace graph
