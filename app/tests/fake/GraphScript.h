// The script of the graph managers the tests run the real scene facade over
// (ScriptedManagers.h): the calls they noted and the answers they give, so
// the jobs and the UI state can be checked without a scene.
#pragma once

#include "graph/GraphTypes.h"
#include "support/SupportParam.h"

#include <QImage>
#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace fakegraph {

struct State {
    std::mutex mutex;
    std::vector<std::string> calls;    // "name arg ..." in call order
    std::map<std::string, int> results; // long operation -> result (0 when unset)
    support::SupportParam lastSupportParam;
    support::SimpleHollowParam lastHollowParam;
    size_t lastModelCount = 0;
    bool lastFlag = false;
    QString projectName = "proj";
    QImage lastThumbnail;
    int pickedModelHoleCount = 0;  // answered by getPickedModelHoleCnt
    // Run by every long operation on the caller's thread before it answers
    // (a test holds a save there); set before the job starts.
    std::function<void(const std::string& op)> whileRunning;
    // Scene queries of the main window.
    int pickedModels = 0, pickedSlc = 0, models = 0, bracketLayers = 1;
    bool undo = false, redo = false, dirty = false, supportPicked = false;
    // Unsaved edits of the model-editing scene while a preview shows (where
    // isDirty answers false).
    bool editsBehindPreview = false;
    int pickedModelSupports = 0, allSupports = 0;
    // Scene queries of the overlay menu: the model list, each model's support
    // count and bottom, the holes, an SLC model, the preview in the frame.
    graph::ModelPtrs modelList;
    // Name and picked flag of a listed model, answered by getModelInfo.
    std::map<const graph::Model*, std::pair<QString, bool>> modelInfo;
    int modelSupports = 0;
    float modelMinZ = 0.0f;
    int holes = 0;
    bool slc = false;
    bool gcodeInFrame = true;
    graph::ModelPtrs pickedList;
    std::vector<graph::ModelPtr> errorModels;
    // The tool-path preview and the clip heights of the preview panels.
    int gcodeLayers = 0;
    unsigned long vagueLayer = 1;
    float gcodeTime = 0.0f, gcodeMaterial = 0.0f;
    float upperClip = 0.0f, lowerClip = 0.0f;
    float modelTopZ = 10.0f;
    // The previewed raised plate: its height as the scene answers it, and
    // the last plate sent (height, thickness, type).
    float previewPlateHeight = 30.0f;
    bool scaffoldReady = true;
    float lastPlate[3] = {0.0f, 0.0f, -1.0f};
    // The last layer colour stops.
    std::vector<std::pair<float, float>> lastGradualLayers;
    // The merged parameters and report value of the picked supports, and
    // every record the support edit dialog sent.
    support::SupportStructureParam pickedSupportParam;
    unsigned pickedSupportReport = 0;
    std::vector<support::SupportStructureParam> supportUpdates;
};

State& state();
// Clears the calls and results.
void reset();
std::vector<std::string> calls();
void setResult(const std::string& op, int result);

} // namespace fakegraph
