// The scene's own GL state: the viewport.
#include "graph/GraphGL.h"

#include "graph/Scene.h"

namespace graph {

void Scene::applyGlViewport()
{
    glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
}

} // namespace graph
