#include "engine/Engine.h"

namespace engine {

namespace {
std::atomic<ManagerFactory*> g_factory{nullptr};
}

void setManagerFactory(ManagerFactory* factory) { g_factory.store(factory); }
ManagerFactory* managerFactory() { return g_factory.load(); }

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
    m_projectMgr = m_factory->createProjectManager();
    m_sceneMgr = m_factory->createSceneManager();
    m_modelMgr = m_factory->createModelManager();
    m_editMgr = m_factory->createEditManager();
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
