// Model numbering among equal names.
#include "graph/Scene.h"

#include <algorithm>

#include "graph/MeshModel.h"
#include "graph/PublicFunc.h"

namespace graph {

// m_fileNames keeps the highest number given out per name, and a sequence of -1 asks for the next.
// Two such calls for a new name yield 0 and 1; after an explicit 5 the next is 6.
void Scene::setModelFileInfo(const ModelPtr& model, std::string name, int sequence)
{
    if (!model)
        return;
    if (name.empty()) {
        name = "unnamed";
        sequence = -1;
    }
    if (auto mesh = PublicFunc::modelToMeshModel(model))
        mesh->setName(name);

    int used = sequence;
    {
        std::lock_guard<std::mutex> lock(m_fileNamesMutex);
        auto it = m_fileNames.find(name);
        if (sequence == -1) {
            used = it == m_fileNames.end() ? 0 : it->second + 1;
            m_fileNames[name] = used;
        } else if (it == m_fileNames.end()) {
            m_fileNames.emplace(name, sequence);
        } else {
            // A lower explicit number must not pull the maximum back, or numbers already in use
            // would be handed out again.
            it->second = std::max(it->second, sequence);
        }
    }
    model->setSequence(used);
}

void Scene::initFileNameChecker()
{
    if (m_levels.empty())
        return;
    const ModelPtrs models = m_levels.back().models;
    // setModelFileInfo() locks the mutex for each model, so it must not be held around this loop:
    // std::mutex is not recursive.
    for (const ModelPtr& model : models)
        setModelFileInfo(model, model->pureName(), model->sequence());
}

void Scene::clearFileNameChecker()
{
    std::lock_guard<std::mutex> lock(m_fileNamesMutex);
    m_fileNames.clear();
}

} // namespace graph
