#pragma once
// The seam through which an engine run queries and writes the scene's
// models for the engine program. The scene layer installs an implementation
// over its model manager at start-up; every writer answers 0 on success.
#include <memory>
#include <string>
#include <vector>

namespace graph {
class Model;
}

namespace engine {

using ModelPtr = std::shared_ptr<graph::Model>;
using ModelPtrs = std::vector<ModelPtr>;

class ModelSource {
public:
    virtual ~ModelSource() = default;
    // Not 0 for a contour model read from an SLC file.
    virtual int getModelType(const ModelPtr& model) = 0;
    virtual int getMeshExtruder(const ModelPtr& model) = 0;
    // The model's name text, for the raft engraving.
    virtual std::wstring getModelName(const ModelPtr& model) = 0;
    virtual int saveSlc(const std::string& path, const ModelPtr& model) = 0;
    // The meshes alone (supports not included), placed in the scene.
    virtual int saveMesh(const std::string& path, const ModelPtrs& models) = 0;
    virtual void getSupportPartCount(const ModelPtr& model, int& tips, int& bottomTips,
                                     int& others) = 0;
    // An empty path leaves that kind out.
    virtual int saveSupport(const std::string& others, const std::string& tips,
                            const std::string& bottomTips, const ModelPtrs& models) = 0;
    virtual int getHoleCount(const ModelPtr& model) = 0;
    virtual int saveHole(const std::string& path, const ModelPtrs& models) = 0;
};

// Installs the source (not owned; it must outlive every engine run).
void setModelSource(ModelSource* source);
ModelSource* modelSource();

} // namespace engine
