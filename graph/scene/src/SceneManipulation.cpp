// The scene's drag manipulator link and its picked facet.
#include "graph/MeshModel.h"
#include "graph/Scene.h"
#include "graph/SceneManipulator.h"

namespace graph {

// Keeps the link equal on both sides: a manipulator being replaced or dropped loses its scene
// first. The scene never deletes it here.
void Scene::setModelManipulation(SceneManipulator* manipulator)
{
    if (manipulator) {
        if (m_manipulator && m_manipulator != manipulator)
            m_manipulator->setScene(nullptr);
        manipulator->setScene(this);
        m_manipulator = manipulator;
        return;
    }
    if (m_manipulator)
        m_manipulator->setScene(nullptr);
    m_manipulator = nullptr;
}

// Stores the facet only; whether it is drawn depends on the switches renderVisualTriangle() tests.
void Scene::setPickedFacet(const qvmesh::Triangle& triangle, const std::shared_ptr<MeshModel>& model)
{
    m_pickedFacet.setTriangle(triangle);
    m_pickedFacet.model = model;
}

} // namespace graph
