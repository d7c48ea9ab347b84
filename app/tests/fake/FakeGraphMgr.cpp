/*
 * Stands in for the 3D scene behind GraphMgr, so that user interface code can be tested without
 * models or drawing. A test fills one shared State with the values to report and the results to
 * return, runs the code, and then reads the log of calls as plain text. The operations that take a
 * progress function go through answer(), which logs the call, runs an optional hook and looks up
 * the result by operation name. The other methods log a line, hand out a field of the State, or do
 * nothing. The log and the results are guarded by the State's mutex, which is not recursive, so it
 * must be released before note() or answer() is called.
 */
#include "fake/FakeGraphMgr.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/UiStateMgr.h"
#include "graph/ScaffoldParam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace fakegraph {

// The one State that the tests and the GraphMgr methods share, created at the first use and kept
// until the program ends.
State& state()
{
    static State s;
    return s;
}

// Clears the log and the scripted results. The other fields, such as counts, flags and the hook,
// keep their values, so a test that changed them has to set them back itself.
void reset()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().calls.clear();
    state().results.clear();
}

// Returns a copy made under the lock, so the caller can go through it while another thread adds
// calls.
std::vector<std::string> calls()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().calls;
}

// The result holds for later calls of that operation until it is replaced or reset() runs. The key
// is the name without the file: "loadModel", not "loadModel /tmp/a.stl". For the operations that
// return bool, 0 means true and any other number false.
void setResult(const std::string& op, int result)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().results[op] = result;
}

} // namespace fakegraph

namespace {

// Takes the mutex itself, so a caller that already holds it would block forever.
void note(const std::string& call)
{
    std::lock_guard<std::mutex> lock(fakegraph::state().mutex);
    fakegraph::state().calls.push_back(call);
}

// The common path of the long operations: log the call, run the hook, return the scripted result.
// An operation without a scripted result returns 0, which the callers here treat as success.
int answer(const std::string& op, const QString& file = QString())
{
    // Tests for null, not for empty: a call without a file logs the bare name, a call with one
    // logs "loadModel /tmp/a.stl".
    note(file.isNull() ? op : op + " " + file.toStdString());
    // Runs on the caller's thread and without the lock, so the hook may itself use calls() or
    // setResult(). As the result is looked up afterwards, a hook can still change what this very
    // call returns.
    if (fakegraph::state().whileRunning)
        fakegraph::state().whileRunning(op);
    std::lock_guard<std::mutex> lock(fakegraph::state().mutex);
    auto it = fakegraph::state().results.find(op);
    return it == fakegraph::state().results.end() ? 0 : it->second;
}

// Keeps how many models the latest operation got and its yes/no argument. Both are overwritten by
// the next one, so a test reads them right after the call it is interested in.
void models(const graph::ModelPtrs& list, bool flag)
{
    std::lock_guard<std::mutex> lock(fakegraph::state().mutex);
    fakegraph::state().lastModelCount = list.size();
    fakegraph::state().lastFlag = flag;
}

QStringList list(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items)
        out << s;
    return out;
}

} // namespace

GraphMgr::GraphMgr() : QObject(nullptr) {}

// The progress function and its context are ignored: no progress is reported, whatever the result.
int GraphMgr::loadModel(const QString& f, ProgressFn, void*) { return answer("loadModel", f); }
int GraphMgr::loadProj(const QString& f, ProgressFn, void*) { return answer("loadProj", f); }
// A successful preview load hands its installation to the GUI thread, as the
// facade does; the installation notes the UI mode it found.
static int previewLoad(const char* op, const QString& f, GraphMgr::GuiStep beforeInstall)
{
    // Logged and answered on the calling thread; only the installation below moves to the GUI
    // thread.
    const int result = answer(op, f);
    // A failed load posts nothing, so the log then has the load line without an "install" line.
    if (result == 0) {
        // Queued, so the installation waits for the GUI thread's event loop even when the load was
        // called from that thread. The load has returned by then, which is why the lambda holds
        // its own copies of the file name and the step.
        QMetaObject::invokeMethod(
            qApp,
            [f, beforeInstall] {
                // The step is optional. It runs before the mode is read, so a step that switches
                // the UI mode shows in the "install" line.
                if (beforeInstall)
                    beforeInstall();
                // For example "install /tmp/a.gcode ui 2", with the UI mode as a number.
                note("install " + f.toStdString() + " ui " + std::to_string(UiStateMgr::inst()->uiMode()));
            },
            Qt::QueuedConnection);
    }
    return result;
}

int GraphMgr::loadGcode(const QString& f, ProgressFn, void*, GuiStep step) { return previewLoad("loadGcode", f, step); }
// Unlike the loads before and after it, this one has no step and posts no installation.
int GraphMgr::loadJxg(const QString& f, ProgressFn, void*) { return answer("loadJxg", f); }
int GraphMgr::loadJxs(const QString& f, ProgressFn, void*, GuiStep step) { return previewLoad("loadJxs", f, step); }
int GraphMgr::repairModel(const graph::ModelPtrs& m, ProgressFn, void*)
{
    models(m, false);
    return answer("repairModel");
}
bool GraphMgr::saveModel(const QString& f, bool pickedOnly, ProgressFn, void*)
{
    // This call has no model list, so the recorded count becomes 0 and the flag tells whether just
    // the picked models were to be saved.
    models({}, pickedOnly);
    // Like the real writer: no file in a folder that does not exist.
    return answer("saveModel", f) == 0 && QFileInfo(f).absoluteDir().exists();
}
bool GraphMgr::saveProj(const QString& f, const QImage& thumb, ProgressFn, void*)
{
    {
        // The inner block ends the lock before answer() is called, which takes the same mutex
        // again. The other methods that store an argument do the same.
        std::lock_guard<std::mutex> lock(fakegraph::state().mutex);
        fakegraph::state().lastThumbnail = thumb;
    }
    return answer("saveProj", f) == 0;
}
// Saves under the name the project already has: the log line is "saveProj" without a file. Both
// versions share the result key "saveProj".
bool GraphMgr::saveProj(const QImage& thumb, ProgressFn, void*)
{
    {
        std::lock_guard<std::mutex> lock(fakegraph::state().mutex);
        fakegraph::state().lastThumbnail = thumb;
    }
    return answer("saveProj") == 0;
}
int GraphMgr::prepareSupport(ProgressFn, void*, const support::SupportParam& p)
{
    {
        // The parameters are stored before the result is looked up, so a test can check them for a
        // call that fails as well.
        std::lock_guard<std::mutex> lock(fakegraph::state().mutex);
        fakegraph::state().lastSupportParam = p;
    }
    return answer("prepareSupport");
}
int GraphMgr::generateSupport(const graph::ModelPtrs& m, const support::SupportParam& p, ProgressFn, void*)
{
    // Three short locks one after the other, for the models, the parameters and the answer, and
    // none inside another.
    models(m, false);
    {
        std::lock_guard<std::mutex> lock(fakegraph::state().mutex);
        fakegraph::state().lastSupportParam = p;
    }
    return answer("generateSupport");
}
int GraphMgr::cutModel(const graph::ModelPtrs& m, bool keep, ProgressFn, void*)
{
    // The keep argument ends up in lastFlag, the same field that saveModel() uses for pickedOnly.
    models(m, keep);
    return answer("cutModel");
}
void GraphMgr::getPickedModelList(graph::ModelPtrs& m)
{
    // Logged before the lock below is taken, because note() locks too.
    note("getPickedModelList");
    std::lock_guard<std::mutex> lock(fakegraph::state().mutex);
    m = fakegraph::state().pickedList;
}

// A plain question about the scene: it is not logged, so it does not disturb the order of calls a
// test compares.
int GraphMgr::getPickedModelHoleCnt()
{
    std::lock_guard<std::mutex> lock(fakegraph::state().mutex);
    return fakegraph::state().pickedModelHoleCount;
}

int GraphMgr::extractShellModel(const graph::ModelPtrs& m, const support::SimpleHollowParam& p, ProgressFn, void*)
{
    models(m, false);
    {
        std::lock_guard<std::mutex> lock(fakegraph::state().mutex);
        fakegraph::state().lastHollowParam = p;
    }
    return answer("extractShellModel");
}
int GraphMgr::splitModelHole(const graph::ModelPtrs& m, bool keep, ProgressFn, void*)
{
    models(m, keep);
    return answer("splitModelHole");
}

QStringList GraphMgr::getProjExtList() { return list({"jxd"}); }
// One more type than getProjExtList(), so a test can tell which of the two lists a file dialog
// used.
QStringList GraphMgr::getProjExtListR() { return list({"jxd", "tvq"}); }
QStringList GraphMgr::getModelExtList() { return list({"stl", "obj", "3mf"}); }
QStringList GraphMgr::getSlcExtList() { return list({"slc"}); }
QStringList GraphMgr::getXSvgExtList() { return list({"svgx"}); }
QStringList GraphMgr::getJxgExtList() { return list({"jxg"}); }
QStringList GraphMgr::getJxsExtList() { return list({"jxs"}); }
QStringList GraphMgr::getKmtExtList() { return list({"kmt"}); }
QString GraphMgr::getProjectName()
{
    std::lock_guard<std::mutex> lock(fakegraph::state().mutex);
    return fakegraph::state().projectName;
}

// Enum values are logged as their number, here and in the other methods that take one.
void GraphMgr::setRenderMode(graph::RenderMode m) { note("setRenderMode " + std::to_string(int(m))); }
void GraphMgr::setHighlightType(int t) { note("setHighlightType " + std::to_string(t)); }
// Switches are logged as 1 or 0: "enableFacetHighlight 1".
void GraphMgr::enableFacetHighlight(bool on) { note(std::string("enableFacetHighlight ") + (on ? "1" : "0")); }
void GraphMgr::showPickedFacet(bool on) { note(std::string("showPickedFacet ") + (on ? "1" : "0")); }
void GraphMgr::setDraggingMode(int m) { note("setDraggingMode " + std::to_string(m)); }
void GraphMgr::setRotatingMode(int m) { note("setRotatingMode " + std::to_string(m)); }
void GraphMgr::clearPickedSupports() { note("clearPickedSupports"); }
void GraphMgr::clearSupportPickState() { note("clearSupportPickState"); }
void GraphMgr::resetPreviewedSupport() { note("resetPreviewedSupport"); }
void GraphMgr::resetPreviewedHole() { note("resetPreviewedHole"); }
void GraphMgr::clearVisualSlice() { note("clearVisualSlice"); }
void GraphMgr::setFrameSize(float w, float d, float h)
{
    // The sizes are cut to whole numbers to keep the line short: 120.7 is logged as 120.
    note("setFrameSize " + std::to_string(int(w)) + " " + std::to_string(int(d)) + " " + std::to_string(int(h)));
}
// Logs how many holes were given, not their positions.
void GraphMgr::setPlatHoles(const std::vector<graph::PlatHole>& h) { note("setPlatHoles " + std::to_string(h.size())); }

namespace {
// Hands out the State without locking. The fields reached this way are not guarded by the mutex,
// so a test sets them before the code that reads them runs.
fakegraph::State& st() { return fakegraph::state(); }
} // namespace

int GraphMgr::getPickedModelCnt() { return st().pickedModels; }
int GraphMgr::getPickedSlcCnt() { return st().pickedSlc; }
// Like the facade while edits are not allowed: the outputs stay as given.
void GraphMgr::getPickedModelPos(float&, float&, float&) {}
void GraphMgr::getPickedModelSize(float&, float&, float&) {}
void GraphMgr::addCutPlane(graph::CutPlaneType t) { note("addCutPlane " + std::to_string(int(t))); }
// Logged as "addCutPlane line" without its numbers, which keeps it apart from the version above,
// whose line ends in the plane type.
void GraphMgr::addCutPlane(float, float, float, float) { note("addCutPlane line"); }
void GraphMgr::removeCutPlane() { note("removeCutPlane"); }
// std::to_string writes floats with six decimals, so a test must expect "setCutPlaneDist 2.500000"
// for 2.5. The distance is not kept; getCutPlaneDist() returns 0 regardless.
void GraphMgr::setCutPlaneDist(float d) { note("setCutPlaneDist " + std::to_string(d)); }
float GraphMgr::getCutPlaneDist() { return 0.0f; }
bool GraphMgr::scalePickedModel(float x, float y, float z)
{
    // All three factors are logged with six decimals: "scalePickedModel 2.000000 1.000000
    // 1.000000". No model changes.
    note("scalePickedModel " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
    return true;
}
bool GraphMgr::rotatePickedModel(float a, float x, float y, float z)
{
    note("rotatePickedModel " + std::to_string(a) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
         std::to_string(z));
    return true;
}
bool GraphMgr::movePickedModel(float x, float y, float z)
{
    note("movePickedModel " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
    return true;
}
int GraphMgr::getModelCnt() { return st().models; }
int GraphMgr::getBracketLayerCount() { return st().bracketLayers; }
int GraphMgr::getHoleCnt() { return st().holes; }
bool GraphMgr::hasSlc() { return st().slc; }
bool GraphMgr::isGcodeInFrame() { return st().gcodeInFrame; }
// An empty list has no supports. Any other list gets the same scripted number, however many models
// it holds.
int GraphMgr::getModelSupportCnt(const graph::ModelPtrs& m) { return m.empty() ? 0 : st().modelSupports; }
void GraphMgr::getModelAabb(const graph::ModelPtrs&, QVector3D& min, QVector3D& max, bool)
{
    // A cube of 10 whose lower face lies at modelMinZ, whichever models are asked about: with 5 it
    // spans z 5 to 15. So a test can place the model above, on or below the plate with one number.
    min = QVector3D(0.0f, 0.0f, st().modelMinZ);
    max = min + QVector3D(10.0f, 10.0f, 10.0f);
}
bool GraphMgr::isCurrentScaffoldReady() { return st().scaffoldReady; }
int GraphMgr::addBracketLayer(const graph::ScaffoldPlaneParam&)
{
    note("addBracketLayer");
    // Adding raises the count that getBracketLayerCount() reports. Removing and duplicating are
    // logged but leave it as it is.
    ++st().bracketLayers;
    return 0;
}
int GraphMgr::removeBracketLayer(int index)
{
    note("removeBracketLayer " + std::to_string(index));
    return 0;
}
int GraphMgr::duplicateBracketLayer(int index)
{
    note("duplicateBracketLayer " + std::to_string(index));
    return 0;
}
int GraphMgr::getPreviewScaffoldPlaneParam(graph::ScaffoldPlaneParam& param)
{
    // The height is the one field filled in; the rest of the structure stays as the caller passed
    // it.
    param.height = st().previewPlateHeight;
    return 0;
}
int GraphMgr::updatePreviewBracketPlatform(const graph::ScaffoldPlaneParam& param)
{
    note("updatePreviewBracketPlatform");
    st().lastPlate[0] = param.height;
    st().lastPlate[1] = param.thickness;
    // The type is stored as a float so that it fits beside height and thickness: index 0 height, 1
    // thickness, 2 type.
    st().lastPlate[2] = static_cast<float>(param.type);
    return 0;
}
void GraphMgr::setModelGradualColorFlag(bool flag) { note(std::string("setModelGradualColorFlag ") + (flag ? "1" : "0")); }
void GraphMgr::setModelCurrentHeightColor(float height, float, float, float)
{
    // A hugely negative height is how callers say that no height is to be coloured. It is logged
    // as "none" instead of a number with some thirty digits or more.
    note(height < -1e30f ? "setModelCurrentHeightColor none" : "setModelCurrentHeightColor " + std::to_string(height));
}
void GraphMgr::setModelGraudalLayerColors(const graph::GradualLayers& layers)
{
    note("setModelGraudalLayerColors " + std::to_string(layers.size()));
    // Emptied first, so the list holds the layers of the latest call and not a growing sum of
    // them.
    st().lastGradualLayers.clear();
    for (const auto& l : layers)
        st().lastGradualLayers.emplace_back(l.ratio, l.height);
}
void GraphMgr::removeModelSupport(const graph::ModelPtrs& m, bool record)
{
    note("removeModelSupport " + std::to_string(m.size()) + (record ? " 1" : " 0"));
    // Later calls of getModelSupportCnt() then return 0, as after a real removal. The totals in
    // allSupports and pickedModelSupports are separate fields and do not change.
    st().modelSupports = 0;
}
void GraphMgr::getHoleModelList(graph::ModelPtrs& m)
{
    note("getHoleModelList");
    // Reports the whole scripted model list as having holes, the same list that getModelList()
    // gives.
    m = st().modelList;
}
int GraphMgr::removeModelHoles(bool record)
{
    note(std::string("removeModelHoles ") + (record ? "1" : "0"));
    return 0;
}
int GraphMgr::clearBracketSupport()
{
    note("clearBracketSupport");
    return 0;
}
// Set by the test alone: undoEdit(), redoEdit() and clearUndoStack() are logged but do not change
// these two answers.
bool GraphMgr::canUndoEdit() { return st().undo; }
bool GraphMgr::canRedoEdit() { return st().redo; }
int GraphMgr::getPickedModelSupportCnt() { return st().pickedModelSupports; }
bool GraphMgr::hasSupportPicked() { return st().supportPicked; }
int GraphMgr::getAllModelSupportCnt() { return st().allSupports; }
// Compares pointers, so a model counts as faulty when that very object is in errorModels. An empty
// list means no model has errors.
bool GraphMgr::isModelError(const graph::ModelPtr& m)
{
    for (const auto& e : st().errorModels)
        if (e == m)
            return true;
    return false;
}
bool GraphMgr::isDirty() { return st().dirty; }
// Also true for edits that wait behind a preview, which isDirty() does not report. A test can
// therefore tell which of the two questions the code asks before it discards something.
bool GraphMgr::hasUnsavedEdits() { return st().dirty || st().editsBehindPreview; }
void GraphMgr::pickAll() { note("pickAll"); }
void GraphMgr::duplicatePickedModel() { note("duplicatePickedModel"); }
void GraphMgr::pickSuspendingSupports() { note("pickSuspendingSupports"); }
int GraphMgr::mirrorPickedModel(graph::AxisType a)
{
    note("mirrorPickedModel " + std::to_string(int(a)));
    return 0;
}
void GraphMgr::undoEdit() { note("undoEdit"); }
void GraphMgr::redoEdit() { note("redoEdit"); }
void GraphMgr::clearUndoStack() { note("clearUndoStack"); }
// Logged without touching the scripted counts, so getModelCnt() answers the same before and after
// a deletion.
void GraphMgr::deletePickedModel() { note("deletePickedModel"); }
void GraphMgr::deletePickedSupport() { note("deletePickedSupport"); }
int GraphMgr::removePickedHoles()
{
    note("removePickedHoles");
    return 0;
}
void GraphMgr::newProj() { note("newProj"); }
void GraphMgr::setShowSupportSphere(bool on) { note(std::string("setShowSupportSphere ") + (on ? "1" : "0")); }
void GraphMgr::uninitialize() { note("uninitialize"); }
void GraphMgr::setProjectionMode(graph::ProjectionMode m) { note("setProjectionMode " + std::to_string(int(m))); }
void GraphMgr::setShowOutline(bool on) { note(std::string("setShowOutline ") + (on ? "1" : "0")); }
void GraphMgr::setShowOverhang(bool on) { note(std::string("setShowOverhang ") + (on ? "1" : "0")); }
void GraphMgr::setVisualSlice(bool on) { note(std::string("setVisualSlice ") + (on ? "1" : "0")); }
// The 3D view's calls: nothing is drawn.
void GraphMgr::render() {}
void GraphMgr::setViewport(int, int, int, int) {}
void GraphMgr::setViewMode(int, int) {}
void GraphMgr::mouseScale(int, int, float) {}
void GraphMgr::setPickMode(graph::PickMode) {}
void GraphMgr::yaw(float) {}
void GraphMgr::pitch(float) {}
void GraphMgr::translate(int, int, int, int) {}
// The named views are logged, unlike the free camera moves above, because a menu entry or button
// is checked by the view it asks for.
void GraphMgr::setHomeView() { note("setHomeView"); }
void GraphMgr::setTopView() { note("setTopView"); }
void GraphMgr::setBottomView() { note("setBottomView"); }
void GraphMgr::setLeftView() { note("setLeftView"); }
void GraphMgr::setRightView() { note("setRightView"); }
void GraphMgr::setFrontView() { note("setFrontView"); }
void GraphMgr::setBackView() { note("setBackView"); }
// Empties the caller's list, so labels from an earlier call do not stay behind.
void GraphMgr::getDragText(QVector<graph::TextInfo>& labels) { labels.clear(); }
void GraphMgr::removeUnrenderableModel() {}

// What the main window's dialogs call: an empty scene that records them.
void GraphMgr::getModelList(graph::ModelPtrs& m) { m = st().modelList; }
bool GraphMgr::getModelInfo(const graph::ModelPtr& model, QString& name, bool& picked)
{
    // Looked up by the model's address. A model the test did not register gets a null name and
    // counts as not picked.
    const auto found = st().modelInfo.find(model.get());
    name = found == st().modelInfo.end() ? QString() : found->second.first;
    picked = found != st().modelInfo.end() && found->second.second;
    return picked; // as the model manager answers: the picked flag
}
void GraphMgr::toggleModel(const QString& name, bool picked)
{
    // The name comes before the state: "toggleModel part.stl 1" picks the model. The scripted
    // modelInfo stays as it was.
    note("toggleModel " + name.toStdString() + (picked ? " 1" : " 0"));
}
bool GraphMgr::layoutModel(float spacing, graph::LayoutType type)
{
    note("layoutModel " + std::to_string(spacing) + " " + std::to_string(int(type)));
    return true;
}
// Cut to whole degrees, so 45.5 is logged as 45.
void GraphMgr::setSteepAngle(float angle) { note("setSteepAngle " + std::to_string(int(angle))); }

int GraphMgr::getGcodeLayerCnt() { return st().gcodeLayers; }
void GraphMgr::setGcodeCurLayer(unsigned int layer) { note("setGcodeCurLayer " + std::to_string(layer)); }
unsigned long GraphMgr::getVagueLayer() { return st().vagueLayer; }
// Kept and read back by getVagueLayer(), but not logged; a test checks the value instead of the
// call.
void GraphMgr::setVagueLayer(unsigned long layer) { st().vagueLayer = layer; }
void GraphMgr::getGcodeEstimated(float& time, float& material2, float& material1, graph::PrinterType)
{
    // Material 2 comes before material 1 in the parameters. The scripted amount goes to material
    // 2, and material 1 is 0.
    time = st().gcodeTime;
    material2 = st().gcodeMaterial;
    material1 = 0.0f;
}
// The clip values are stored without a log line, so frequent changes do not fill the log and the
// latest value is what counts.
void GraphMgr::setUpperClipValue(float value) { st().upperClip = value; }
void GraphMgr::setLowerClipValue(float value) { st().lowerClip = value; }
void GraphMgr::getAllModelAabb(QVector3D& min, QVector3D& max, bool, bool)
{
    // The box of the whole scene starts at the origin, is 10 by 10 wide and ends at modelTopZ. It
    // does not follow modelMinZ, so a test that needs both boxes to agree sets both fields.
    min = QVector3D(0.0f, 0.0f, 0.0f);
    max = QVector3D(10.0f, 10.0f, st().modelTopZ);
}

void GraphMgr::getPickedSupportParam(support::SupportStructureParam& param, unsigned& count)
{
    note("getPickedSupportParam");
    param = st().pickedSupportParam;
    // The count is a field of its own and need not match the other support counts. With it a test
    // can present no, one or several picked supports.
    count = st().pickedSupportReport;
}

bool GraphMgr::updateSupportParam(const support::SupportStructureParam& param)
{
    note("updateSupportParam");
    // Appended, not replaced, so a test can check how many updates came and in which order.
    st().supportUpdates.push_back(param);
    return true;
}
