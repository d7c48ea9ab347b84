// The scene's one read of the depth buffer.
#include "graph/GraphGL.h"

#include "graph/Scene.h"

namespace graph {

float Scene::getViewportDepth(float x, float y) const
{
    GLfloat depth = 1.0f;
    glReadPixels(GLint(x) - m_viewport[0], GLint(y) - m_viewport[1], 1, 1, GL_DEPTH_COMPONENT,
                 GL_FLOAT, &depth);
    return depth;
}

} // namespace graph
