/*
 * Chooses which factory supplies the scene's managers: an installed one, or else a wrapper around
 * the scene library's GraphFactory. The wrapper passes each create and destroy call on, so a
 * manager is deleted by the library that made it.
 */
#include "back/facade/GraphManagerFactory.h"

#include "graph/GraphFactory.h"

#include <atomic>

namespace {

// The scene library's managers, over its process-wide scene.
class SceneLibraryFactory final : public graph::ManagerFactory {
public:
    graph::SceneManager* createSceneManager() override { return factory.createSceneManager(); }
    graph::MaterialManager* createMaterialManager() override
    {
        return factory.createMaterialManager();
    }
    graph::ModelManager* createModelManager() override { return factory.createModelManager(); }
    graph::ProjectManager* createProjectManager() override
    {
        return factory.createProjectManager();
    }
    graph::EditManager* createEditManager() override { return factory.createEditManager(); }

    void destroySceneManager(graph::SceneManager* m) override { factory.deleteSceneManager(m); }
    void destroyMaterialManager(graph::MaterialManager* m) override
    {
        factory.deleteMaterialManager(m);
    }
    void destroyModelManager(graph::ModelManager* m) override { factory.deleteModelManager(m); }
    void destroyProjectManager(graph::ProjectManager* m) override
    {
        factory.deleteProjectManager(m);
    }
    void destroyEditManager(graph::EditManager* m) override { factory.deleteEditManager(m); }

    // Makes GraphMgr's constructor insist on a current GL context.
    bool needsGlContext() const override { return true; }

private:
    graph::GraphFactory factory;
};

// Null means that no factory is installed.
std::atomic<graph::ManagerFactory*> g_factory{nullptr};

} // namespace

// Affects later lookups only: a GraphMgr keeps the factory it took when constructed and destroys
// its managers through it.
void setGraphManagerFactory(graph::ManagerFactory* factory) { g_factory.store(factory); }

graph::ManagerFactory* graphManagerFactory()
{
    // Made on the first call, even when another factory is installed, and kept until the program
    // exits.
    static SceneLibraryFactory library;
    // Read once, so the test and the return use the same pointer even if another thread installs a
    // factory in between.
    graph::ManagerFactory* installed = g_factory.load();
    return installed ? installed : &library;
}
