// The scripted model manager: loads, saves, model queries and the print-file
// accessors (these read straight from the model, as the real one does).
#include "fake/ScriptedManagers.h"

#include "fake/GraphScript.h"
#include "fake/GraphScriptNotes.h"

#include "graph/JxgModel.h"
#include "graph/ModelManager.h"
#include "graph/TimeConsume.h"

#include <QDir>
#include <QFileInfo>

namespace fakegraph {
namespace {

// Builds the extension lists below from string literals.
QStringList list(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items)
        out << s;
    return out;
}

// A successful preview load: the facade installs it on the GUI thread.
int previewLoad(const char* op, const QString& path)
{
    // The path is queued after the whileRunning hook has finished, and then only for a result of
    // 0. A load scripted to fail therefore never reaches takeInstalledPreview.
    const int result = answer(op, path);
    if (result == 0)
        previewLoaded(path);
    return result;
}

// Loads, saves and repairs take their result from the script and do not read or write any file.
// Model queries answer from state(), while the slice and Jxg accessors near the end call the model
// object they are given, so those need a real one.
class ScriptedModelManager final : public graph::ModelManager {
public:
    int loadModel(graph::ModelPtrs&, bool&, const QString& path, qvmesh::ProgressCallback,
                  void*) override
    {
        // The model list and the flag are not filled in, so a result of 0 comes with whatever the
        // caller passed.
        return answer("loadModel", path);
    }
    int loadAnaglyphImage(graph::ModelPtr&, bool&, const QImage&, const QString& path,
                          const graph::AnaglyphParam&, qvmesh::ProgressCallback, void*) override
    {
        return answer("loadAnaglyphImage", path);
    }
    int loadGcode(graph::GcodeId&, const QString& path, qvmesh::ProgressCallback, void*) override
    {
        return previewLoad("loadGcode", path);
    }
    int loadJxg(std::shared_ptr<graph::JxgModel>&, const QString& path, qvmesh::ProgressCallback,
                void*) override
    {
        // Uses answer() directly, so unlike loadGcode and loadJxs a successful load is not queued
        // for takeInstalledPreview.
        return answer("loadJxg", path);
    }
    int loadJxs(graph::SliceModelPtr&, const QString& path, qvmesh::ProgressCallback,
                void*) override
    {
        return previewLoad("loadJxs", path);
    }

    int saveMesh(const QString& path, const graph::ModelPtrs& m, bool, bool,
                 qvmesh::ProgressCallback, void*) override
    {
        // Copies into lastFlag which list was asked for last, so a test can tell a save of the
        // picked models (true) from a save of all. This comes before answer(), so a hook that
        // holds the save can already read it.
        models(m, pickedListAsked());
        // Like the real writer: no file in a folder that does not exist.
        const int code = answer("saveModel", path);
        // A scripted code other than 0 wins. Otherwise the folder decides: saving to out/a.stl
        // gives 1 when out does not exist and 0 when it does. No file is written in either case.
        return code != 0 ? code : QFileInfo(path).absoluteDir().exists() ? 0 : 1;
    }
    int saveSupport(const QString&, const graph::ModelPtrs&, bool, qvmesh::ProgressCallback,
                    void*) override
    {
        // The support, hole and slc saves return 1 without a note and cannot be scripted.
        return 1;
    }
    int saveSupport(const QString&, const QString&, const QString&, const graph::ModelPtrs&, bool,
                    qvmesh::ProgressCallback, void*) override
    {
        return 1;
    }
    int saveHole(const QString&, const graph::ModelPtrs&, bool, qvmesh::ProgressCallback,
                 void*) override
    {
        return 1;
    }
    int saveSlc(const QString&, const graph::ModelPtr&, qvmesh::ProgressCallback, void*) override
    {
        return 1;
    }

    int removeMesh(const graph::ModelPtr&) override { return 0; }
    graph::ExtruderType getMeshExtruder(const graph::ModelPtr&) override { return 2; }
    graph::ModelPtrs getHoleModels() override
    {
        note("getHoleModelList");
        return state().modelList;
    }
    bool setMeshExtruder(const graph::ModelPtr&, graph::ExtruderType) override { return false; }
    // Ignores both arguments and returns the whole scripted list. Clearing the picked flag is what
    // makes a following saveMesh record lastFlag as false.
    graph::ModelPtrs getExtruderTypeMesh(graph::ExtruderType, bool) override
    {
        setPickedListAsked(false);
        return state().modelList;
    }
    graph::ModelPtrs getSlcModel(bool) override { return {}; }
    graph::ModelPtrs getScaffoldModel() override { return {}; }
    bool isExtruderUsed(graph::ExtruderType) override { return false; }

    int getGcodeLayerCount() override { return state().gcodeLayers; }
    int getGcodeCurrentLayer() override { return 0; }
    // The layer is noted but not stored, so getGcodeCurrentLayer goes on answering 0.
    void setGcodeCurrentLayer(unsigned int layer) override
    {
        note("setGcodeCurLayer " + std::to_string(layer));
    }
    float getGcodePrintTime(graph::PrinterType) override { return state().gcodeTime; }
    // One extruder value carries the whole scripted amount and the others give 0, so a sum over
    // different extruders counts gcodeMaterial once.
    float getGcodePrintMaterial(graph::ExtruderType extruder) override
    {
        return extruder == 2 ? state().gcodeMaterial : 0.0f;
    }
    // Reads back what setVagueLayer stored, so a test can check the value through state() as well.
    unsigned long getVagueLayer() override { return state().vagueLayer; }
    void setVagueLayer(unsigned long layer) override { state().vagueLayer = layer; }
    int getPrintTimeAndMaterial(const QString&, float&, float&, float&) override { return 1; }

    // These lists are fixed here and do not follow anything in state(). Entries are lower-case and
    // have no dot.
    QStringList getSupportedMeshExt() override { return list({"stl", "obj", "3mf"}); }
    QStringList getSupportedGcodeExt() override { return list({"gcode"}); }
    QStringList getSupportedGcodeExtEx() override { return list({"gcode"}); }
    QStringList getSupportedDlpExt() override { return list({"svgx"}); }
    QStringList getSupportedJxsExt() override { return list({"jxs"}); }
    QStringList getSupportedJxgExt() override { return list({"jxg"}); }
    QStringList getSupportedKmtExt() override { return list({"kmt"}); }
    QStringList getSupportedSlcExt() override { return list({"slc"}); }
    QStringList getSupportedX3GExt() override { return list({"x3g"}); }
    QString getLastModelFile() override { return QString(); }

    bool isMeshError(const graph::ModelPtr& m) override
    {
        // Compares the model pointers, not their contents, so a test must list the same model
        // object it later asks about.
        for (const auto& e : state().errorModels)
            if (e == m)
                return true;
        return false;
    }
    // Noted as "repairModel". errorModels is left unchanged, so isMeshError still answers true for
    // a listed model after a repair that returned 0.
    int repairMesh(const graph::ModelPtrs& m, qvmesh::ProgressCallback, void*) override
    {
        models(m, false);
        return answer("repairModel");
    }
    bool updateMesh(const graph::ModelPtrs&) override { return true; }

    size_t getSupportCount(const graph::ModelPtr&) override { return 0; }
    void getSupportPartCount(int& tips, int& bottomTips, int& others,
                             const graph::ModelPtr&) override
    {
        // Sets all three counts, so the caller may pass uninitialized variables.
        tips = bottomTips = others = 0;
    }
    // The first pickedSlc of the picked models are SLC models.
    int getModelType(const graph::ModelPtr& model) override
    {
        const graph::ModelPtrs& picked = state().pickedList;
        // With pickedSlc at 1 and models a and b picked, a gives 1 and b gives 0. Checking the
        // list size as well keeps a pickedSlc larger than the list from reading past its end.
        for (int i = 0; i < int(picked.size()) && i < state().pickedSlc; ++i)
            if (picked[size_t(i)] == model)
                return 1;
        return 0;
    }
    void removeUnrenderableModel() override {}
    size_t getHoleCount(const graph::ModelPtr&) override { return 0; }
    // A false result does not mean the model is unknown: an entry of "part" with a false flag
    // still sets the name to "part". For a model that is not in the map the name is empty and the
    // flag false.
    bool getModelInfo(const graph::ModelPtr& model, QString& name, bool& picked) override
    {
        const auto found = state().modelInfo.find(model.get());
        name = found == state().modelInfo.end() ? QString() : found->second.first;
        picked = found != state().modelInfo.end() && found->second.second;
        return picked; // as the model manager answers: the picked flag
    }

    void getJxgModelInfo(const std::shared_ptr<graph::JxgModel>& model,
                         qvmesh::JxgHeader& header) override
    {
        // With a null model the header keeps the caller's values.
        if (model)
            header = model->headerInfo();
    }
    int getJxgLayerCount(const std::shared_ptr<graph::JxgModel>& model) override
    {
        return model ? int(model->layerCount()) : 0;
    }
    bool getJxgLayerInfo(const std::shared_ptr<graph::JxgModel>& model, int layer,
                         graph::JxgLayerInfo& info) override
    {
        // The sign is checked before the cast, because -1 would turn into a huge unsigned layer
        // number. The && chain also stops at a null model before it is used.
        return model && layer >= 0 && model->layerInfo(unsigned(layer), info);
    }
    bool getJxgPreviewImage(const std::shared_ptr<graph::JxgModel>& model, QImage& image) override
    {
        return model && model->previewImage(image);
    }
    // The estimate for a file without a print time as the real manager makes it.
    void getSliceModelInfo(const graph::SliceModelPtr& model, graph::PrinterType printer,
                           graph::SliceModelInfo& info) override
    {
        if (!model)
            return;
        model->modelInfo(info);
        // A print time of 0 is taken as absent and replaced by the estimate, cut down to whole
        // units by the cast. A time given by the file is kept.
        if (info.printTime == 0)
            info.printTime = uint32_t(graph::TimeConsume::calcTimeConsume(printer, info));
    }
    // A null model and a failed modelInfo both give 0, so a caller cannot tell them from a model
    // without layers.
    int getSliceLayerCount(const graph::SliceModelPtr& model) override
    {
        graph::SliceModelInfo info;
        return model && model->modelInfo(info) ? int(info.layerCount) : 0;
    }
    bool getSliceLayerImage(const graph::SliceModelPtr& model, unsigned int layer,
                            graph::SliceModelLayerData& data) override
    {
        return model && model->layerData(data, layer);
    }
    bool getSlicePreviewImage(const graph::SliceModelPtr& model, QImage& image) override
    {
        return model && model->previewImage(image);
    }
};

} // namespace

// Ownership passes to the caller; ScriptedFactory deletes it in destroyModelManager.
graph::ModelManager* newScriptedModelManager() { return new ScriptedModelManager; }

} // namespace fakegraph
