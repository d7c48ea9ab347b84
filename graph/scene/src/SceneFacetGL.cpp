// Drawing of the scene's picked facet.
#include "graph/GraphGL.h"

#include "graph/MeshModel.h"
#include "graph/Scene.h"

namespace graph {

void Scene::renderVisualTriangle()
{
    if (!m_facetHighlight || !m_showPickedFacet || !m_pickedFacet.model)
        return;
    // The facet's own model's level, which need not be the top one.
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, m_pickedFacet.model->baseHeight());
    m_pickedFacet.render();
    glPopMatrix();
}

} // namespace graph
