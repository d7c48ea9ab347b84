// The scripted edit manager: model and support editing, raised plates,
// drain holes, the cut plane and the long editing operations.
#include "fake/ScriptedManagers.h"

#include "fake/GraphScript.h"
#include "fake/GraphScriptNotes.h"

#include "graph/EditManager.h"
#include "graph/ScaffoldParam.h"

namespace fakegraph {
namespace {

std::string xyz(float x, float y, float z)
{
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z);
}

// Methods come in three kinds: some note their call, some answer from state(), and the rest return
// a fixed value and leave no trace. The long operations go through answer(), so their result can
// be scripted with setResult and they can be held by whileRunning. The noted text is often not the
// method's own name, so a test must look for the string used here.
class ScriptedEditManager final : public graph::EditManager {
public:
    bool initialize(const QString&) override { return true; }
    void uninitialize() override { note("uninitialize"); }

    bool addModel(const graph::ModelPtrs&, graph::ExtruderType, bool) override { return true; }
    bool deleteModel(const graph::ModelPtrs&) override { return true; }
    bool replaceModel(const graph::ModelPtrs&, const graph::ModelPtrs&) override { return true; }
    bool centerModel(const graph::ModelPtrs&) override { return true; }
    bool centerAndPlatformModel(const graph::ModelPtrs&) override { return true; }

    int duplicatePickedModel() override
    {
        note("duplicatePickedModel");
        return 0;
    }
    bool deletePickedModel() override
    {
        note("deletePickedModel");
        return true;
    }
    // Noted as "movePickedModel", not under the name of this method.
    bool translatePickedModel(float x, float y, float z) override
    {
        note("movePickedModel " + xyz(x, y, z));
        return true;
    }
    // The angle is written before the axis although it is the last argument: (0, 0, 1, 90) gives
    // "rotatePickedModel 90.000000 0.000000 0.000000 1.000000".
    bool rotatePickedModel(float x, float y, float z, float degrees) override
    {
        note("rotatePickedModel " + std::to_string(degrees) + " " + xyz(x, y, z));
        return true;
    }
    // The calls answered with a bare false are not noted, so a test cannot tell from calls()
    // whether they were made.
    bool platformPickedModel() override { return false; }
    bool platformPickedModelInd() override { return false; }
    bool centerPickedModel() override { return false; }
    bool maximizePickedModel(bool, float) override { return false; }
    bool scalePickedModel(float x, float y, float z) override
    {
        note("scalePickedModel " + xyz(x, y, z));
        return true;
    }
    bool resetPickedModelPosition() override { return false; }
    bool resetPickedModelRotation() override { return false; }
    bool resetPickedModelScale() override { return false; }
    bool setPickedModelExtruder(const graph::ExtruderType&) override { return false; }
    bool resetPickedModelExtruder() override { return false; }
    bool resetModelExtruder(const graph::ExtruderType&) override { return false; }

    // The mode is kept as well as noted, so getDraggingMode answers with the last one set. It
    // lives in this object, so fakegraph::reset() does not bring it back to 0.
    void setDraggingMode(const graph::DraggingMode& m) override
    {
        note("setDraggingMode " + std::to_string(m));
        dragging = m;
    }
    void setRotatingMode(const graph::RotatingMode& m) override
    {
        note("setRotatingMode " + std::to_string(m));
    }
    graph::DraggingMode getDraggingMode() override { return dragging; }
    void beginDragPickedModel(int, int) override {}
    void dragPickedModel(int, int, bool) override {}
    // The three text records stay as the caller passed them.
    void getDragTextInfo(graph::TextInfo&, graph::TextInfo&, graph::TextInfo&) override {}
    void endDragPickedModel() override {}

    // These flags change only when a test sets them: undo() and redo() below note the call and
    // leave both as they are.
    bool canUndo() override { return state().undo; }
    bool canRedo() override { return state().redo; }
    bool undo() override
    {
        note("undoEdit");
        return true;
    }
    bool redo() override
    {
        note("redoEdit");
        return true;
    }

    int getPickedModelCount() override { return state().pickedModels; }
    // Like the scene while edits are not allowed: the outputs stay as given.
    int getPickedModelSize(float&, float&, float&) override { return 0; }
    // The coordinates are left untouched, so the caller keeps its own starting values.
    int getPickedModelPosition(float&, float&, float&) override { return 0; }
    int getPickedModelSupportCount() override { return state().pickedModelSupports; }

    // Stores the parameters before answer() runs, so a whileRunning hook can already inspect them.
    int prepareForSupport(const support::SupportParam& p, graph::EditProgress, void*) override
    {
        {
            // The inner block releases the mutex before answer(), which locks the same
            // non-recursive mutex. Holding it across that call would deadlock.
            std::lock_guard<std::mutex> lock(state().mutex);
            state().lastSupportParam = p;
        }
        return answer("prepareSupport");
    }
    // Records the request but makes no supports: the output list stays as it was even when the
    // scripted result is 0. The false given to models() replaces the lastFlag of an earlier
    // operation.
    int generateSupport(graph::SupportPtrs&, const graph::ModelPtrs& m,
                        const support::SupportParam& p, graph::EditProgress, void*) override
    {
        models(m, false);
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            state().lastSupportParam = p;
        }
        return answer("generateSupport");
    }
    int generateSupport(graph::SupportPtrs& out, const graph::ModelPtr& m,
                        const support::SupportParam& p, graph::EditProgress progress,
                        void* user) override
    {
        // Wrapping the model in a list sends both overloads through the same recording, so a call
        // for one model leaves lastModelCount at 1 and is noted once.
        return generateSupport(out, graph::ModelPtrs{m}, p, progress, user);
    }

    void enableSupportPreview() override {}
    void disableSupportPreview() override {}
    void resetPreviewedSupport() override { note("resetPreviewedSupport"); }
    bool mouseMoveForSupport(int, int, const support::SupportParam&, bool, bool) override
    {
        return false;
    }

    bool beginDragEditSupport(int, int) override { return false; }
    bool dragEditSupport(int, int, const support::SupportParam&) override { return false; }
    bool endDragEditSupport(int, int, const support::SupportParam&) override { return false; }

    bool beginAddSupport(int, int) override { return false; }
    bool dragPreviewSupport(int, int, const support::SupportParam&) override { return false; }
    bool endAddSupport(int, int, const support::SupportParam&) override { return false; }
    bool beginAddVerticalSupport(int, int) override { return false; }
    bool dragPreviewVerticalSupport(int, int, const support::SupportParam&) override
    {
        return false;
    }
    bool endAddVerticalSupport(int, int, const support::SupportParam&) override { return false; }
    // The overload taking finished supports accepts them, while the one below, which takes a
    // position, refuses. Neither is noted.
    bool addSupport(const graph::SupportPtrs&) override { return true; }
    bool addSupport(int, int, const support::SupportParam&, bool) override { return false; }

    bool removeSupport(int, int) override { return false; }
    int getPickedSupportCount() override { return 0; }
    // Each record is appended, so a test can check the whole sequence of edits. pickedSupportParam
    // is not changed, so getPickedSupportParam goes on answering with the scripted values.
    bool updatePickedSupport(const support::SupportStructureParam& param) override
    {
        note("updateSupportParam");
        state().supportUpdates.push_back(param);
        return true;
    }
    bool getPickedSupportParam(unsigned& flags, support::SupportStructureParam& out) override
    {
        note("getPickedSupportParam");
        out = state().pickedSupportParam;
        flags = state().pickedSupportReport;
        return true;
    }
    int getCurrentSupportType() override { return 0; }
    bool hasSupportPicked() override { return state().supportPicked; }
    bool removePickedSupport() override
    {
        note("deletePickedSupport");
        return true;
    }
    bool removePickedModelSupport(bool) override { return false; }
    // Two models with record set are noted as "removeModelSupport 2 1".
    bool removeModelSupport(const graph::ModelPtrs& m, bool record) override
    {
        note("removeModelSupport " + std::to_string(m.size()) + (record ? " 1" : " 0"));
        // Brings the scripted support count to zero whatever list was passed, even an empty one,
        // so later reads of modelSupports agree with the removal.
        state().modelSupports = 0;
        return true;
    }

    bool orientModel(float, float, bool&) override { return false; }
    // The type is written as its enum number after the spacing: a spacing of 5 with a type of
    // value 1 gives "layoutModel 5.000000 1".
    bool layoutModels(float spacing, graph::LayoutType type) override
    {
        note("layoutModel " + std::to_string(spacing) + " " + std::to_string(int(type)));
        return true;
    }
    // Noted as "clearUndoStack". The undo and redo flags stay set, so canUndo may still answer
    // true afterwards.
    void clearCommandStack() override { note("clearUndoStack"); }

    // The word "line" tells this overload apart in the notes from the one below, which writes the
    // plane type as a number. The four coordinates are not recorded.
    int addCutPlane(float, float, float, float) override
    {
        note("addCutPlane line");
        return 0;
    }
    bool addCutPlane(graph::CutPlaneType t) override
    {
        note("addCutPlane " + std::to_string(int(t)));
        return true;
    }
    bool removeCutPlane() override
    {
        note("removeCutPlane");
        return true;
    }
    // Succeeds but writes just the distance, so the first three outputs keep what the caller put
    // there. The distance is 0 even after setCutPlaneDistance, which notes its value without
    // storing it.
    bool getCutPlaneInfo(float&, float&, float&, float& dist) override
    {
        dist = 0.0f;
        return true;
    }
    bool setCutPlaneDistance(float d) override
    {
        note("setCutPlaneDist " + std::to_string(d));
        return true;
    }
    // Both output lists stay as passed, so a result of 0 brings no cut parts with it. The keep
    // flag ends up in lastFlag.
    int cutModel(graph::ModelPtrs&, graph::ModelPtrs&, const graph::ModelPtrs& m, bool keep,
                 graph::EditProgress, void*) override
    {
        models(m, keep);
        return answer("cutModel");
    }
    bool beginDragCutPlane(float, float) override { return false; }
    bool dragCutPlane(float, float) override { return false; }
    bool endDragCutPlane() override { return false; }

    int levelModel(const graph::ModelPtr&) override { return 1; }
    int layoutModel(const graph::ModelPtrs&) override { return 1; }
    int mirrorPickedModel(graph::AxisType a) override
    {
        note("mirrorPickedModel " + std::to_string(int(a)));
        return 0;
    }

    // Raises the scripted layer count, which starts at 1, so it reads 2 after one call.
    // removeScaffold and duplicateScaffold note their index and leave the count alone.
    int addScaffold(const graph::ScaffoldPlaneParam&) override
    {
        note("addBracketLayer");
        ++state().bracketLayers;
        return 0;
    }
    int removeScaffold(int index) override
    {
        note("removeBracketLayer " + std::to_string(index));
        return 0;
    }
    int duplicateScaffold(int index) override
    {
        note("duplicateBracketLayer " + std::to_string(index));
        return 0;
    }
    // The operations answered with 1 here are not noted, unlike the layer calls above, which
    // return 0.
    int addScaffoldPlane(const graph::ScaffoldPlaneParam&) override { return 1; }
    int removeScaffoldPlane() override { return 1; }
    int updateScaffoldPlane(const graph::ScaffoldPlaneParam&) override { return 1; }
    int addScaffoldSupport(int, int, const graph::ScaffoldSupportParam&, bool) override
    {
        return 1;
    }
    int removeScaffoldSupport(int, int) override { return 1; }
    int clearScaffoldSupport() override
    {
        note("clearBracketSupport");
        return 0;
    }

    int addHole(int, int, const graph::HoleParam&, bool) override { return 1; }
    int removeHole(int, int) override { return 1; }
    int removePickedHoles() override
    {
        note("removePickedHoles");
        return 0;
    }
    // The models themselves do not appear in the note, just the record flag as 1 or 0.
    int removeModelHoles(const graph::ModelPtrs&, bool record) override
    {
        note(std::string("removeModelHoles ") + (record ? "1" : "0"));
        return 0;
    }
    int updatePickedHole(const graph::HoleParam&) override { return 1; }
    int getPickedHoleParam(graph::HoleParam&) override { return 1; }
    bool hasHolePicked() override { return false; }
    void resetPreviewHole() override { note("resetPreviewedHole"); }
    // Read under the mutex, unlike the other scripted counts in this class, which are read
    // directly. Those are best set before a job starts on another thread.
    int getPickedModelHoleCount() override
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        return state().pickedModelHoleCount;
    }

    // Keeps the model count and hollow parameters and then answers. The output list gets no
    // shells, so a caller must cope with a 0 result and an unchanged list.
    int extractShellModel(const graph::ModelPtrs& m, graph::ModelPtrs&,
                          const support::SimpleHollowParam& p, graph::EditProgress,
                          void*) override
    {
        models(m, false);
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            state().lastHollowParam = p;
        }
        return answer("extractShellModel");
    }
    // The operation is named "splitModelHole", without the final s, so setResult has to use that
    // spelling. With another key the lookup finds nothing and the answer is 0.
    int splitModelHoles(const graph::ModelPtrs& m, graph::ModelPtrsList&, bool keep,
                        graph::EditProgress, void*) override
    {
        models(m, keep);
        return answer("splitModelHole");
    }
    void replaceSplitedHoleModels(const graph::ModelPtrs&, const graph::ModelPtrsList&) override {}

    int getPickedSlcModelCount() override { return state().pickedSlc; }

private:
    graph::DraggingMode dragging = 0;
};

} // namespace

// The caller owns the object; ScriptedFactory deletes it in destroyEditManager.
graph::EditManager* newScriptedEditManager() { return new ScriptedEditManager; }

} // namespace fakegraph
