// What the slicing driver asks of the scene, answered by a model manager of
// the scene facade's factory: the model queries and the temporary model files
// of an engine run. Installed once at start-up, with that factory as the one
// each engine gets its managers from.
#pragma once

#include "engine/ModelSource.h"

namespace graph {
class ManagerFactory;
class ModelManager;
} // namespace graph

class SceneModelSource : public engine::ModelSource {
public:
    SceneModelSource();
    ~SceneModelSource() override;
    SceneModelSource(const SceneModelSource&) = delete;
    SceneModelSource& operator=(const SceneModelSource&) = delete;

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

    // Installs one source for every engine of the process (kept to its
    // end) and the facade's manager factory as theirs; a second call
    // changes nothing.
    static void install();

private:
    graph::ManagerFactory* m_factory; // the facade's, at construction
    graph::ModelManager* m_models;    // made by m_factory, handed back to it
};
