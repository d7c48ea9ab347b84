// Where the scene facade gets its five graph managers. The program uses the
// scene library's own; a test installs stand-in managers before the facade
// is first made, so the facade's own code runs over them.
#pragma once

namespace graph {
class EditManager;
class MaterialManager;
class ModelManager;
class ProjectManager;
class SceneManager;
} // namespace graph

class GraphManagerFactory {
public:
    virtual ~GraphManagerFactory() = default;
    // The facade owns what these return and deletes it.
    virtual graph::SceneManager* createSceneManager() = 0;
    virtual graph::MaterialManager* createMaterialManager() = 0;
    virtual graph::ModelManager* createModelManager() = 0;
    virtual graph::ProjectManager* createProjectManager() = 0;
    virtual graph::EditManager* createEditManager() = 0;
    // Whether the managers draw with OpenGL, so that the facade must be made
    // with the 3D view's context current.
    virtual bool needsGlContext() const = 0;
};

// Installs the factory (not owned; it must outlive the facade) before the
// facade is made; nullptr goes back to the scene library's.
void setGraphManagerFactory(GraphManagerFactory* factory);
// The installed factory, else the scene library's.
GraphManagerFactory* graphManagerFactory();
