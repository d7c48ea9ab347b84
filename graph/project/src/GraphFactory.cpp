#include "graph/GraphFactory.h"

#include "graph/EditManagerImpl.h"
#include "graph/MaterialManagerImpl.h"
#include "graph/ModelManagerImpl.h"
#include "graph/ProjectManagerImpl.h"
#include "graph/SceneManagerImpl.h"

#include <cstdio>

namespace graph {

namespace {

// Makes one manager; a failure prints the message and goes on to the caller.
template <class Impl>
Impl* create(const char* failure)
{
    try {
        return new Impl();
    } catch (...) {
        std::printf("%s", failure);
        std::fflush(stdout);
        throw;
    }
}

} // namespace

ModelManager* GraphFactory::createModelManager()
{
    return create<ModelManagerImpl>("Exception When New ModelManagerImpl!");
}

SceneManager* GraphFactory::createSceneManager()
{
    return create<SceneManagerImpl>("Exception When New SceneManager!");
}

EditManager* GraphFactory::createEditManager()
{
    return create<EditManagerImpl>("Exception When New EditManager!");
}

MaterialManager* GraphFactory::createMaterialManager()
{
    return create<MaterialManagerImpl>("Exception When New MaterialManager!");
}

ProjectManager* GraphFactory::createProjectManager()
{
    // The message keeps its historical spelling.
    return create<ProjectManagerImpl>("Exception When New ProjectorManager!");
}

// Each set of managers (the application's, each slicing run's) is deleted
// when done with, so deleting destroys: with empty deletes every slicing run
// would leak one set.
void GraphFactory::deleteModelManager(ModelManager* manager) { delete manager; }
void GraphFactory::deleteSceneManager(SceneManager* manager) { delete manager; }
void GraphFactory::deleteEditManager(EditManager* manager) { delete manager; }
void GraphFactory::deleteMaterialManager(MaterialManager* manager) { delete manager; }
void GraphFactory::deleteProjectManager(ProjectManager* manager) { delete manager; }

} // namespace graph
