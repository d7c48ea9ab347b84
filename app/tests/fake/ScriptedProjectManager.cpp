// The scripted project and material managers.
#include "fake/ScriptedManagers.h"

#include "fake/GraphScript.h"
#include "fake/GraphScriptNotes.h"

#include "graph/MaterialManager.h"
#include "graph/ProjectManager.h"

namespace fakegraph {
namespace {

// Both saveProject overloads call this before they ask answer for a result, so the image is
// recorded whatever that result is. The lock covers the assignment only and is released on return.
// That matters because std::mutex is not recursive: a function that locks the same mutex must not
// be called while it is held.
void keepThumbnail(const QImage& thumbnail)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().lastThumbnail = thumbnail;
}

// Open and save calls take their result from answer, under a fixed call name; the other methods
// return constants or read state(). The class has no fields of its own, so two instances would
// report the same project.
class ScriptedProjectManager final : public graph::ProjectManager {
public:
    // The result is fixed at 0 and does not go through answer. Nothing in state() is reset either,
    // so the dirty flag and project name stay as the test left them.
    int newProject() override
    {
        note("newProj");
        return 0;
    }
    // The project reference is left as the caller passed it and the progress callback is never
    // called. A test that needs a loaded project has to supply it some other way.
    int openProject(graph::ProjectPtr&, const QString& path, qvmesh::ProgressCallback,
                    void*) override
    {
        return answer("loadProj", path);
    }
    // Applying, merging and clearing leave no note, so a test cannot tell from the notes that they
    // were called. mergeProject also leaves the caller's model list unchanged.
    int applyProject(const graph::ProjectPtr&) override { return 0; }
    int mergeProject(graph::ModelPtrs&, const graph::ProjectPtr&, bool) override { return 0; }
    // Both overloads answer under the name "saveProj"; only the second passes a path along. The
    // second image is ignored, so lastThumbnail holds the first image of the latest save.
    int saveProject(const QImage& thumbnail, const QImage&, qvmesh::ProgressCallback,
                    void*) override
    {
        keepThumbnail(thumbnail);
        return answer("saveProj");
    }
    int saveProject(const QString& path, const QImage& thumbnail, const QImage&,
                    qvmesh::ProgressCallback, void*) override
    {
        keepThumbnail(thumbnail);
        return answer("saveProj", path);
    }
    int clearProject() override { return 0; }

    // Stays true even after openProject or a save to a path.
    bool isNewProject() override { return true; }
    // ScriptedSceneManager::hasUnsavedEdits reads this flag too, so setting it changes both
    // answers.
    bool isDirty() override { return state().dirty; }
    // The returned string is built while the lock is still held, so a writer that takes the same
    // mutex cannot change the name halfway through the copy.
    QString getProjectName() override
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        return state().projectName;
    }
    QString getOtherProjectName() override { return QString(); }
    QStringList getSupportedProjectExt() override { return QStringList{"jxd"}; }
    // Holds everything getSupportedProjectExt lists plus "tvq", so that extension is offered
    // through this call only.
    QStringList getSupportedProjectExtR() override { return QStringList{"jxd", "tvq"}; }
};

// Colours are kept nowhere; only the layer colour stops are noted.
class ScriptedMaterialManager final : public graph::MaterialManager {
public:
    // The colour setters accept any values and drop them. After setModelColor(type, 1, 0, 0, 1),
    // getModelColor still gives 0, 0, 0, 0, so a test cannot check a colour by reading it back.
    bool setModelColor(graph::ExtruderType, float, float, float, float) override { return true; }
    // Each colour getter writes all four references through zero, so a caller that passes
    // uninitialised floats gets defined values.
    void getModelColor(graph::ExtruderType, float& r, float& g, float& b, float& a) override
    {
        zero(r, g, b, a);
    }
    bool setPickedModelColor(graph::ExtruderType, float, float, float, float) override
    {
        return true;
    }
    void getPickedModelColor(graph::ExtruderType, float& r, float& g, float& b, float& a) override
    {
        zero(r, g, b, a);
    }
    bool setModelHoverColor(graph::ExtruderType, float, float, float, float) override { return true; }
    void getModelHoverColor(graph::ExtruderType, float& r, float& g, float& b, float& a) override
    {
        zero(r, g, b, a);
    }
    bool setPickedModelHoverColor(graph::ExtruderType, float, float, float, float) override
    {
        return true;
    }
    void getPickedModelHoverColor(graph::ExtruderType, float& r, float& g, float& b,
                                  float& a) override
    {
        zero(r, g, b, a);
    }
    bool setModelOutlineColor(float, float, float, float) override { return true; }
    void getModelOutlineColor(float& r, float& g, float& b, float& a) override { zero(r, g, b, a); }
    bool setSteepSurfaceColor(float, float, float, float) override { return true; }
    void getSteepSurfaceColor(float& r, float& g, float& b, float& a) override { zero(r, g, b, a); }
    bool setTouchFloorSurfaceColor(float, float, float, float) override { return true; }
    void getTouchFloorSurfaceColor(float& r, float& g, float& b, float& a) override
    {
        zero(r, g, b, a);
    }
    bool setGcodeModelColor(graph::ExtruderType, float, float, float, float) override { return true; }
    void getGcodeModelColor(graph::ExtruderType, float& r, float& g, float& b, float& a) override
    {
        zero(r, g, b, a);
    }
    bool setGcodeSupportColor(graph::ExtruderType, float, float, float, float) override
    {
        return true;
    }
    void getGcodeSupportColor(graph::ExtruderType, float& r, float& g, float& b, float& a) override
    {
        zero(r, g, b, a);
    }
    bool setModelErrorColor(float, float, float, float) override { return true; }
    void getModelErrorColor(float& r, float& g, float& b, float& a) override { zero(r, g, b, a); }
    bool setSupportColor(float, float, float, float) override { return true; }
    void getSupportColor(float& r, float& g, float& b, float& a) override { zero(r, g, b, a); }
    bool setSupportBackAlpha(float) override { return true; }
    // Fixed as well: a value given to setSupportBackAlpha does not come back here.
    float getSupportBackAlpha() override { return 0.0f; }
    bool setPickedSupportColor(float, float, float, float) override { return true; }
    void getPickedSupportColor(float& r, float& g, float& b, float& a) override { zero(r, g, b, a); }
    bool setSupportHoverColor(float, float, float, float) override { return true; }
    void getSupportHoverColor(float& r, float& g, float& b, float& a) override { zero(r, g, b, a); }
    bool setPickedSupportHoverColor(float, float, float, float) override { return true; }
    void getPickedSupportHoverColor(float& r, float& g, float& b, float& a) override
    {
        zero(r, g, b, a);
    }
    bool setSupportPreviewColor(float, float, float, float) override { return true; }
    void getSupportPreviewColor(float& r, float& g, float& b, float& a) override { zero(r, g, b, a); }
    bool setSupportPreviewErrorColor(float, float, float, float) override { return true; }
    void getSupportPreviewErrorColor(float& r, float& g, float& b, float& a) override
    {
        zero(r, g, b, a);
    }
    // Answers false, while the colour setters around it answer true.
    bool setRotationBallRadius(float) override { return false; }
    bool setCutPlaneColor(float, float, float, float) override { return true; }
    void getCutPlaneColor(float& r, float& g, float& b, float& a) override { zero(r, g, b, a); }
    bool setCutPlanePickedColor(float, float, float, float) override { return true; }
    void getCutPlanePickedColor(float& r, float& g, float& b, float& a) override { zero(r, g, b, a); }
    // Three layers give the note "setModelGraudalLayerColors 3" and three (ratio, height) pairs in
    // the order received. Clearing first makes each call replace the stops of the one before;
    // without it they would pile up. An empty list notes 0 and leaves no stops.
    void setModelGraudalLayerColors(const graph::GradualLayers& layers) override
    {
        note("setModelGraudalLayerColors " + std::to_string(layers.size()));
        state().lastGradualLayers.clear();
        for (const auto& l : layers)
            state().lastGradualLayers.emplace_back(l.ratio, l.height);
    }
    void setModelCurrentColor(float, float, float, float) override {}
    void getModelCurrentColor(float& r, float& g, float& b, float& a) override { zero(r, g, b, a); }

private:
    static void zero(float& r, float& g, float& b, float& a) { r = g = b = a = 0.0f; }
};

} // namespace

// Each call makes a new object and keeps no pointer to it, so deleting it falls to the receiver.
// The classes sit in an unnamed namespace, which makes these two functions the way for other
// sources to get one.
graph::ProjectManager* newScriptedProjectManager() { return new ScriptedProjectManager; }
graph::MaterialManager* newScriptedMaterialManager() { return new ScriptedMaterialManager; }

} // namespace fakegraph
