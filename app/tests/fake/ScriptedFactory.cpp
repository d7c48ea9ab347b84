/*
 * Joins the scripted managers to the real facade: a static object registers a factory whose create
 * calls return new scripted managers and whose destroy calls delete them. It also keeps two pieces
 * of state the managers share, a first-in first-out queue of loaded previews and a flag for the
 * list last asked for. Both have their own mutex, separate from the one in fakegraph::State.
 */
#include "fake/ScriptedManagers.h"

#include "fake/GraphScript.h"

#include "back/facade/GraphManagerFactory.h"
#include "graph/EditManager.h"
#include "graph/MaterialManager.h"
#include "graph/ModelManager.h"
#include "graph/ProjectManager.h"
#include "graph/SceneManager.h"

#include <deque>
#include <mutex>

namespace fakegraph {
namespace {

class ScriptedFactory final : public graph::ManagerFactory {
public:
    graph::SceneManager* createSceneManager() override { return newScriptedSceneManager(); }
    graph::MaterialManager* createMaterialManager() override { return newScriptedMaterialManager(); }
    graph::ModelManager* createModelManager() override { return newScriptedModelManager(); }
    graph::ProjectManager* createProjectManager() override { return newScriptedProjectManager(); }
    graph::EditManager* createEditManager() override { return newScriptedEditManager(); }
    // delete needs the complete manager type, which is why the graph manager headers are included
    // above.
    void destroySceneManager(graph::SceneManager* m) override { delete m; }
    void destroyMaterialManager(graph::MaterialManager* m) override { delete m; }
    void destroyModelManager(graph::ModelManager* m) override { delete m; }
    void destroyProjectManager(graph::ProjectManager* m) override { delete m; }
    void destroyEditManager(graph::EditManager* m) override { delete m; }
    // Nothing is drawn: the facade may be made without a GL context.
    bool needsGlContext() const override { return false; }
};

std::mutex g_mutex;
std::deque<std::string> g_previews;
bool g_pickedList = false;

// Installed before main, so the facade is made over the scripted managers
// whenever a test first reaches it.
struct Install {
    Install()
    {
        // A function-local static outlives this constructor, so the address handed over stays
        // valid.
        static ScriptedFactory factory;
        setGraphManagerFactory(&factory);
    }
} g_install;

} // namespace

void previewLoaded(const QString& file)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_previews.push_back(file.toStdString());
}

// Gives each queued file once, oldest first: after loads of a and b, two calls return a and then
// b. An empty string means that nothing is waiting.
std::string takeInstalledPreview()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_previews.empty())
        return std::string();
    std::string file = g_previews.front();
    g_previews.pop_front();
    return file;
}

// The flag holds just the latest request, so a later query for the other list overwrites it.
void setPickedListAsked(bool picked)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_pickedList = picked;
}

bool pickedListAsked()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_pickedList;
}

} // namespace fakegraph
