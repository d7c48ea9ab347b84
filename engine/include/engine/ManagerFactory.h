#pragma once
// The seam through which an engine gets the scene layer's four managers. The
// scene layer installs its factory at start-up; without one an engine works
// without managers (the process road and the converters do not need them).
namespace graph {
class ProjectManager;
class SceneManager;
class ModelManager;
class EditManager;
} // namespace graph

namespace engine {

class ManagerFactory {
public:
    virtual ~ManagerFactory() = default;
    virtual graph::ProjectManager* createProjectManager() = 0;
    virtual graph::SceneManager* createSceneManager() = 0;
    virtual graph::ModelManager* createModelManager() = 0;
    virtual graph::EditManager* createEditManager() = 0;
    virtual void destroyProjectManager(graph::ProjectManager* m) = 0;
    virtual void destroySceneManager(graph::SceneManager* m) = 0;
    virtual void destroyModelManager(graph::ModelManager* m) = 0;
    virtual void destroyEditManager(graph::EditManager* m) = 0;
};

// Installs the factory (not owned; it must outlive every engine). nullptr removes it.
void setManagerFactory(ManagerFactory* factory);
ManagerFactory* managerFactory();

} // namespace engine
