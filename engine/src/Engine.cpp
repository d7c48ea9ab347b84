#include "engine/Engine.h"

#include <exception>

namespace engine {

namespace {

std::atomic<graph::ManagerFactory*> g_factory{nullptr};

// A factory throws when it cannot make a manager (the scene library prints
// its message first); an engine goes on without that manager.
template <class M, class Make>
M* guardedCreate(Make make)
{
    try {
        return make();
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

void setManagerFactory(graph::ManagerFactory* factory) { g_factory.store(factory); }
graph::ManagerFactory* managerFactory() { return g_factory.load(); }

Engine::Engine() { initModelManager(); }

Engine::~Engine() { releaseManagers(); }

int Engine::terminal()
{
    m_stop.store(true);
    return 0;
}

int Engine::pause()
{
    m_paused = true;
    return 0;
}

int Engine::resume()
{
    m_paused = false;
    return 0;
}

void Engine::setUserData(void* user) { m_user = user; }
void Engine::setCallback(ProgressCallback cb) { m_callback = cb; }
bool Engine::isTerminal() const { return m_stop.load(); }

void Engine::initModelManager()
{
    // A second call must not leak the first set.
    releaseManagers();
    m_factory = managerFactory();
    if (!m_factory)
        return;
    graph::ManagerFactory* f = m_factory;
    m_projectMgr = guardedCreate<graph::ProjectManager>([f] { return f->createProjectManager(); });
    m_sceneMgr = guardedCreate<graph::SceneManager>([f] { return f->createSceneManager(); });
    m_modelMgr = guardedCreate<graph::ModelManager>([f] { return f->createModelManager(); });
    m_editMgr = guardedCreate<graph::EditManager>([f] { return f->createEditManager(); });
}

void Engine::releaseManagers()
{
    if (!m_factory)
        return;
    // Handed back in the order project, scene, model, edit.
    if (m_projectMgr)
        m_factory->destroyProjectManager(m_projectMgr);
    if (m_sceneMgr)
        m_factory->destroySceneManager(m_sceneMgr);
    if (m_modelMgr)
        m_factory->destroyModelManager(m_modelMgr);
    if (m_editMgr)
        m_factory->destroyEditManager(m_editMgr);
    m_projectMgr = nullptr;
    m_sceneMgr = nullptr;
    m_modelMgr = nullptr;
    m_editMgr = nullptr;
    m_factory = nullptr;
}

} // namespace engine
