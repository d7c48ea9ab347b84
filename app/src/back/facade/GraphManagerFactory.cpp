#include "back/facade/GraphManagerFactory.h"

#include "graph/GraphFactory.h"

#include <atomic>

namespace {

// The scene library's managers, over its process-wide scene.
class SceneLibraryFactory final : public GraphManagerFactory {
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
    bool needsGlContext() const override { return true; }

private:
    graph::GraphFactory factory;
};

std::atomic<GraphManagerFactory*> g_factory{nullptr};

} // namespace

void setGraphManagerFactory(GraphManagerFactory* factory) { g_factory.store(factory); }

GraphManagerFactory* graphManagerFactory()
{
    static SceneLibraryFactory library;
    GraphManagerFactory* installed = g_factory.load();
    return installed ? installed : &library;
}
