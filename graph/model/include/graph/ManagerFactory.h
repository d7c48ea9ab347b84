// Where a user of the scene gets its managers: the application's facade its
// five, each slicing engine its four. The application installs one factory
// and hands the same one to both; a test installs stand-in managers through
// it. Header only, so the engine gets its managers without linking the scene.
#pragma once

namespace graph {

class EditManager;
class MaterialManager;
class ModelManager;
class ProjectManager;
class SceneManager;

class ManagerFactory {
public:
    virtual ~ManagerFactory() = default;

    // The caller owns what these return and hands it back to the matching
    // destroy. A manager that cannot be made throws (the scene library's
    // prints its message first).
    virtual SceneManager* createSceneManager() = 0;
    virtual MaterialManager* createMaterialManager() = 0;
    virtual ModelManager* createModelManager() = 0;
    virtual ProjectManager* createProjectManager() = 0;
    virtual EditManager* createEditManager() = 0;

    // Null is ignored.
    virtual void destroySceneManager(SceneManager* manager) = 0;
    virtual void destroyMaterialManager(MaterialManager* manager) = 0;
    virtual void destroyModelManager(ModelManager* manager) = 0;
    virtual void destroyProjectManager(ProjectManager* manager) = 0;
    virtual void destroyEditManager(EditManager* manager) = 0;

    // Whether the managers draw with OpenGL, so that a user that draws must
    // make them with its view's context current.
    virtual bool needsGlContext() const = 0;
};

} // namespace graph
