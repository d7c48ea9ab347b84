// The scene's print-file previews of slice preview: the owned svg slice
// preview and the shared slice model.
#include "graph/GcodeModel.h"
#include "graph/Scene.h"
#include "graph/SliceModel.h"
#include "graph/SvgModel.h"

namespace graph {

void Scene::addGcodeModel(SvgModel* model)
{
    // Callers clear first; one still held would otherwise leak.
    if (m_svgModel != model)
        delete m_svgModel;
    m_svgModel = model;
}

bool Scene::clearGcodeModel()
{
    delete m_svgModel;
    m_svgModel = nullptr;
    m_sliceModel.reset();
    return true;
}

bool Scene::isGcodeInFrame(const GcodeModel* model) const
{
    return model && isAABBInFrame(model->aabb());
}

bool Scene::isGcodeInFrame(const SvgModel* model) const
{
    return model && isAABBInFrame(model->aabb());
}

} // namespace graph
