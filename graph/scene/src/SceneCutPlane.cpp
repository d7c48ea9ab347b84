// The cut tool's plane in the scene.
#include "graph/Scene.h"

#include "graph/CutPlane.h"

namespace graph {

CutPlane* Scene::setCutPlane(CutPlane* plane)
{
    CutPlane* previous = m_cutPlane;
    if (previous && previous != plane)
        previous->setScene(nullptr);
    m_cutPlane = plane;
    if (plane)
        plane->setScene(this);
    return previous;
}

} // namespace graph
