// The scripted scene manager: view, picking, display and scene queries.
#include "fake/ScriptedManagers.h"

#include "fake/GraphScript.h"
#include "fake/GraphScriptNotes.h"

#include "back/facade/UiStateMgr.h"
#include "graph/SceneManager.h"

namespace fakegraph {
namespace {

// Puts the state into the note's text, so on and off are two different notes:
// flag("setShowOutline", true) gives "setShowOutline 1".
std::string flag(const char* name, bool on) { return std::string(name) + (on ? " 1" : " 0"); }

// Answers come from three places: constants, state() fields that a test can set, and the private
// fields that remember the render mode, steep angle and projection. The private fields belong to
// one object, while state() and the notes are shared, so a new instance forgets the former and
// keeps the latter.
class ScriptedSceneManager final : public graph::SceneManager {
public:
    void initialize(float, float, float, const std::vector<graph::PlatHole>&) override {}
    void destroy() override {}
    // The int casts drop the fraction, so 192.9 by 120 by 245 is noted as "setFrameSize 192 120
    // 245". The size is stored nowhere else.
    bool setFrameSize(float w, float d, float h) override
    {
        note("setFrameSize " + std::to_string(int(w)) + " " + std::to_string(int(d)) + " " +
             std::to_string(int(h)));
        return true;
    }
    void setPlatHoles(const std::vector<graph::PlatHole>& h) override
    {
        note("setPlatHoles " + std::to_string(h.size()));
    }
    // Only the type goes into the note, but the whole mode is stored, so getRenderMode gives back
    // every field of it.
    bool setRenderMode(const graph::RenderMode& m, bool) override
    {
        note("setRenderMode " + std::to_string(int(m.type)));
        mode = m;
        return true;
    }
    graph::RenderMode getRenderMode() override { return mode; }
    // Either flag is enough. With only editsBehindPreview set this is true while
    // ScriptedProjectManager::isDirty is false. Both flags are read under one lock, so a writer
    // that takes the mutex cannot change one between the two reads.
    bool hasUnsavedEdits() override
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        return state().dirty || state().editsBehindPreview;
    }

    // The 3D view's calls: nothing is drawn.
    void render() override {}
    void setViewport(int, int, int, int) override {}
    void setCoveredBottom(int) override {}
    void setViewMode(const graph::ViewMode& view) override
    {
        // The view value is the index into this table, so the order of the names is tied to the
        // ViewMode values: 0 notes "setHomeView" and 6 notes "setRightView". A new name needs the
        // bound 7 below raised with it. Values outside the range note nothing.
        static const char* const names[] = {"setHomeView",  "setTopView",  "setBottomView",
                                            "setFrontView", "setBackView", "setLeftView",
                                            "setRightView"};
        if (view >= 0 && view < 7)
            note(names[view]);
    }
    bool setViewMode(int, int) override { return false; }
    void yaw(float) override {}
    void pitch(float) override {}
    void roll(float) override {}
    void translate(float, float, float, float) override {}
    void scale(float) override {}
    void mouseScale(float, float, float) override {}
    // The result is false whether the outline is switched on or off, so only the note shows what
    // was asked.
    bool showOutline(bool show) override
    {
        note(flag("setShowOutline", show));
        return false;
    }
    bool showOverhang(bool show) override
    {
        note(flag("setShowOverhang", show));
        return false;
    }
    void setPickMode(const graph::PickMode&) override {}

    bool pointPick(graph::UpdateType&, int, int, bool) override { return false; }
    bool pointPickModel(graph::UpdateType&, int, int, bool) override { return false; }
    bool pointPickFrame(graph::UpdateType&, int, int) override { return false; }
    // Reports a change but does not write the UpdateType reference, so the caller keeps the value
    // it passed in.
    bool pickAll(graph::UpdateType&) override
    {
        note("pickAll");
        return true;
    }
    bool pickSuspendingSupports(graph::UpdateType&) override
    {
        note("pickSuspendingSupports");
        return true;
    }
    bool rectanglePick(graph::UpdateType&, int, int, int, int) override { return false; }
    bool clearPickedModels() override { return false; }
    // Something was picked: the facade announces the change where it does.
    bool clearPickedSupports() override
    {
        note("clearPickedSupports");
        return true;
    }
    bool clearFramePickedStatus() override { return false; }
    bool clearHighlightStatus() override { return false; }

    // The asked flag is set before the lock is taken, so that call does not run with the mutex
    // held. The list is copied for the caller under the lock.
    graph::ModelPtrs getPickedModel() override
    {
        setPickedListAsked(true);
        std::lock_guard<std::mutex> lock(state().mutex);
        return state().pickedList;
    }

    // A preview's installation notes its file and the UI mode it found.
    void addGcodeModel(const graph::GcodeId&) override { installed(); }
    // Like addGcodeModel, this drops its argument; both go through installed(), which is not told
    // which of the two was called.
    void setSliceModel(const graph::SliceModelPtr&) override { installed(); }
    int getGcodeModelType() override { return 0; }
    void clearGcodeModel() override {}

    bool hasSlcModel() override { return state().slc; }
    int getModelCount(bool) override { return state().models; }
    // The box stands on the origin with a fixed 10 by 10 base, and the script sets only its top: a
    // modelTopZ of 35 gives (0, 0, 0) to (10, 10, 35).
    int getAllModelAABB(float& minX, float& minY, float& minZ, float& maxX, float& maxY,
                        float& maxZ, bool, bool) override
    {
        minX = minY = minZ = 0.0f;
        maxX = maxY = 10.0f;
        maxZ = state().modelTopZ;
        return 0;
    }
    // Here the script moves the bottom and the height stays 10: a modelMinZ of -2 gives z from -2
    // to 8. minZ has to be written before maxZ, which is computed from it. The model list is not
    // looked at, so an empty one gets the same box.
    void getModelAABB(const graph::ModelPtrs&, float& minX, float& minY, float& minZ, float& maxX,
                      float& maxY, float& maxZ, bool) override
    {
        minX = minY = 0.0f;
        minZ = state().modelMinZ;
        maxX = maxY = 10.0f;
        maxZ = minZ + 10.0f;
    }
    bool getModelImage(QImage&, int, int, bool, float, bool, bool) override { return false; }
    bool isModelInFrame(bool&) override { return true; }
    bool isModelInFrame(bool&, const graph::ModelPtrs&) override { return true; }
    // The answer is in the return value only; the bool reference is not written, so the caller has
    // to initialise it.
    bool isGcodeInFrame(bool&, const graph::GcodeId&) override { return state().gcodeInFrame; }
    bool isGcodeInFrame(bool&) override { return state().gcodeInFrame; }
    bool isModelOnPlatform() override { return true; }
    bool isModelOnPlatform(const graph::ModelPtrs&) override { return true; }
    void enableFacetHighlight(bool on) override { note(flag("enableFacetHighlight", on)); }
    bool highlightPickedFacet(float, float) override { return false; }
    void setClipPlane(float) override {}
    void setModelGradualColorFlag(bool on) override { note(flag("setModelGradualColorFlag", on)); }
    // A height below -1e30 counts as no height and is noted as "none"; a plain negative such as -5
    // is still a height. std::to_string writes six decimals, so 1.5 is noted as "1.500000". The
    // colour is left out of the note.
    void setModelCurrentHeightColor(float height, float, float, float) override
    {
        note(height < -1e30f ? "setModelCurrentHeightColor none"
                             : "setModelCurrentHeightColor " + std::to_string(height));
    }
    int getSupportCount(bool) override { return state().allSupports; }
    // The scripted count stands for the whole list: with modelSupports at 12, one model or five
    // both give 12, and an empty list gives 0.
    int getModelSupportCount(const graph::ModelPtrs& m) override
    {
        return m.empty() ? 0 : state().modelSupports;
    }
    int getScaffoldCount() override { return state().bracketLayers; }
    // The noted name differs from the method's, so an expectation has to use the noted one.
    // lastPlate holds height, thickness and type, in that order, from the latest call; the type is
    // cast to float to sit beside the other two.
    int updatePreviewScaffoldPlane(const graph::ScaffoldPlaneParam& param) override
    {
        note("updatePreviewBracketPlatform");
        state().lastPlate[0] = param.height;
        state().lastPlate[1] = param.thickness;
        state().lastPlate[2] = static_cast<float>(param.type);
        return 0;
    }
    // Only the height is filled in; the other fields of param keep what the caller put there.
    int getPreviewScaffoldPlaneParam(graph::ScaffoldPlaneParam& param) override
    {
        param.height = state().previewPlateHeight;
        return 0;
    }
    bool isCurrentScaffoldReady() override { return state().scaffoldReady; }
    bool isScaffoldValid() override { return true; }
    float steepAngle() override { return angle; }
    // The note has whole degrees while the field keeps the fraction: 45.7 is noted as
    // "setSteepAngle 45", and steepAngle then returns 45.7.
    void setSteepAngle(float degrees) override
    {
        note("setSteepAngle " + std::to_string(int(degrees)));
        angle = degrees;
    }
    graph::ProjectionMode projectionMode() override { return projection; }
    // Returns false even when the mode changes; projectionMode shows the new value.
    bool setProjectionMode(graph::ProjectionMode m) override
    {
        note("setProjectionMode " + std::to_string(int(m)));
        projection = m;
        return false;
    }
    void setHighlightType(graph::HighlightType t) override
    {
        note("setHighlightType " + std::to_string(t));
    }
    void showVisualSlice(bool show) override { note(flag("setVisualSlice", show)); }
    bool isVisualSliceShown() override { return false; }
    void clearVisualSlice() override { note("clearVisualSlice"); }
    bool isSupportSphere() override { return false; }
    void showSupportSphere(bool show) override { note(flag("setShowSupportSphere", show)); }
    int getHoleCount(bool) override { return state().holes; }
    float getSupportMaxTipSize() override { return 0.0f; }
    // Notes the state the toggle leads to: a model listed as picked gives 0, an unpicked one 1. A
    // model that is not in modelInfo gets an empty name and 1. The lookup is by raw pointer and
    // modelInfo is not updated, so toggling the same model twice gives the same note twice.
    void toggleModel(const graph::ModelPtr& model) override
    {
        QString name;
        bool picked = false;
        const auto found = state().modelInfo.find(model.get());
        if (found != state().modelInfo.end()) {
            name = found->second.first;
            picked = found->second.second;
        }
        note("toggleModel " + name.toStdString() + (picked ? " 0" : " 1"));
    }
    void showPickedFacet(bool show) override { note(flag("showPickedFacet", show)); }
    // The two clip planes are kept in state(), so a test can preset them or read what was set.
    // setClipPlane does not touch them.
    float getUpperClipPlane() override { return state().upperClip; }
    void setUpperClipPlane(float value) override { state().upperClip = value; }
    float getLowerClipPlane() override { return state().lowerClip; }
    void setLowerClipPlane(float value) override { state().lowerClip = value; }

private:
    // The UI mode is read from the live UiStateMgr and not from state(), so it has to be set
    // before the preview is installed to appear in the note. It is written as a number.
    static void installed()
    {
        note("install " + takeInstalledPreview() + " ui " +
             std::to_string(UiStateMgr::inst()->uiMode()));
    }

    graph::RenderMode mode;
    // Stays -1 until setSteepAngle is called.
    float angle = -1.0f;
    graph::ProjectionMode projection = graph::ProjectionMode(0);
};

} // namespace

// The caller takes over the new object, whose private fields start afresh.
graph::SceneManager* newScriptedSceneManager() { return new ScriptedSceneManager; }

} // namespace fakegraph
