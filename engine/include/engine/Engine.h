#pragma once
// Abstract engine carrying one slicing request: the stop flag an abort
// raises, the progress callback and the scene layer's managers.
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/ManagerFactory.h"
#include "engine/SliceProfile.h"

class QImage;

namespace graph {
class Model;
}

namespace engine {

class Engine {
public:
    Engine();
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    virtual int slice(const QString& path, const std::vector<std::shared_ptr<graph::Model>>& models,
                      const SliceProfile& profile, QImage* smallThumb, QImage* normalThumb) = 0;
    // Raises the stop flag (any thread); returns 0.
    virtual int terminal();
    virtual int pause();
    virtual int resume();
    virtual void setUserData(void* user);
    virtual void setCallback(ProgressCallback cb);
    // Creates the four managers through the installed factory; one it
    // cannot make stays null.
    virtual void initModelManager();
    virtual bool isTerminal() const;

    bool isPaused() const { return m_paused; }
    ProgressCallback callback() const { return m_callback; }
    void* userData() const { return m_user; }

    graph::ProjectManager* projectManager() const { return m_projectMgr; }
    graph::SceneManager* sceneManager() const { return m_sceneMgr; }
    graph::ModelManager* modelManager() const { return m_modelMgr; }
    graph::EditManager* editManager() const { return m_editMgr; }

protected:
    void clearStop() { m_stop.store(false); }

private:
    void releaseManagers();

    std::atomic<bool> m_stop{false};
    bool m_paused = false;
    ProgressCallback m_callback = nullptr;
    void* m_user = nullptr;
    graph::ManagerFactory* m_factory = nullptr; // the factory that made the managers
    graph::ProjectManager* m_projectMgr = nullptr;
    graph::SceneManager* m_sceneMgr = nullptr;
    graph::ModelManager* m_modelMgr = nullptr;
    graph::EditManager* m_editMgr = nullptr;
};

} // namespace engine
