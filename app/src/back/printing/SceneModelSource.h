// What the slicing driver asks of the scene, answered by the scene library's
// managers: the model queries and the temporary model files of an engine
// run, and the managers each engine gets. Installed once at start-up.
#pragma once

#include "engine/ManagerFactory.h"
#include "engine/ModelSource.h"
#include "graph/GraphFactory.h"

#include <memory>

class SceneModelSource : public engine::ModelSource {
public:
    SceneModelSource();
    ~SceneModelSource() override;

    int getModelType(const engine::ModelPtr& model) override;
    int getMeshExtruder(const engine::ModelPtr& model) override;
    std::wstring getModelName(const engine::ModelPtr& model) override;
    int saveSlc(const std::string& path, const engine::ModelPtr& model) override;
    int saveMesh(const std::string& path, const engine::ModelPtrs& models) override;
    void getSupportPartCount(const engine::ModelPtr& model, int& tips, int& bottomTips,
                             int& others) override;
    int saveSupport(const std::string& others, const std::string& tips,
                    const std::string& bottomTips, const engine::ModelPtrs& models) override;
    int getHoleCount(const engine::ModelPtr& model) override;
    int saveHole(const std::string& path, const engine::ModelPtrs& models) override;

    // Installs one source and one manager factory for every engine of the
    // process (kept to its end); a second call changes nothing.
    static void install();

private:
    graph::GraphFactory m_factory;
    std::unique_ptr<graph::ModelManager> m_models;
};

// The engine's managers, made by the scene library's factory.
class SceneManagerFactory : public engine::ManagerFactory {
public:
    graph::ProjectManager* createProjectManager() override;
    graph::SceneManager* createSceneManager() override;
    graph::ModelManager* createModelManager() override;
    graph::EditManager* createEditManager() override;
    void destroyProjectManager(graph::ProjectManager* m) override;
    void destroySceneManager(graph::SceneManager* m) override;
    void destroyModelManager(graph::ModelManager* m) override;
    void destroyEditManager(graph::EditManager* m) override;

private:
    graph::GraphFactory m_factory;
};
