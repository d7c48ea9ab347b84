// The one GL call of the model base: multiplying the current matrix.
#include "graph/Model.h"

#include <GL/gl.h>

#include "graph/PublicFunc.h"

namespace graph {

void Model::transform(const qvmesh::Matrix4& m)
{
    double gl[16];
    PublicFunc::toGLMatrix(m, gl);
    glMultMatrixd(gl);
}

} // namespace graph
