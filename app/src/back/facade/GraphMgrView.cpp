// GraphMgr: view, display, colours, picking and queries (GUI thread).
#include "back/facade/GraphMgr.h"
#include "back/facade/GraphManagerFactory.h"
#include "graph/GraphFactory.h"

// Emits nothing itself, while the view setters below emit sceneUpdated after changing the scene.
// An emit here would ask for another frame from inside a frame if a listener repaints on that
// signal.
void GraphMgr::render() { sceneManager->render(); }

void GraphMgr::setViewport(int x, int y, int width, int height)
{
    sceneManager->setViewport(x, y, width, height);
    emit sceneUpdated();
}

void GraphMgr::setCoveredBottom(int pixels)
{
    sceneManager->setCoveredBottom(pixels);
    emit sceneUpdated();
}

// Hands the scene manager's answer to repaintIf, where the named views below emit sceneUpdated
// whatever happened.
void GraphMgr::setViewMode(int x, int y) { repaintIf(sceneManager->setViewMode(x, y)); }

// The seven named views pass fixed ViewMode values from 0 (home) to 6 (right), so these numbers
// must stay in step with graph::ViewMode. No result is looked at: choosing the view already shown
// still emits sceneUpdated.
void GraphMgr::setHomeView() { sceneManager->setViewMode(graph::ViewMode(0)); emit sceneUpdated(); }
void GraphMgr::setTopView() { sceneManager->setViewMode(graph::ViewMode(1)); emit sceneUpdated(); }
void GraphMgr::setBottomView() { sceneManager->setViewMode(graph::ViewMode(2)); emit sceneUpdated(); }
void GraphMgr::setFrontView() { sceneManager->setViewMode(graph::ViewMode(3)); emit sceneUpdated(); }
void GraphMgr::setBackView() { sceneManager->setViewMode(graph::ViewMode(4)); emit sceneUpdated(); }
void GraphMgr::setLeftView() { sceneManager->setViewMode(graph::ViewMode(5)); emit sceneUpdated(); }
void GraphMgr::setRightView() { sceneManager->setViewMode(graph::ViewMode(6)); emit sceneUpdated(); }

// The camera moves from here to mouseScale emit on every call, even for a zero angle or a factor
// of 1.
void GraphMgr::yaw(float angle)
{
    sceneManager->yaw(angle);
    emit sceneUpdated();
}

void GraphMgr::pitch(float angle)
{
    sceneManager->pitch(angle);
    emit sceneUpdated();
}

void GraphMgr::translate(int x1, int y1, int x2, int y2)
{
    sceneManager->translate(float(x1), float(y1), float(x2), float(y2));
    emit sceneUpdated();
}

void GraphMgr::scale(float factor)
{
    sceneManager->scale(factor);
    emit sceneUpdated();
}

void GraphMgr::mouseScale(int x, int y, float factor)
{
    sceneManager->mouseScale(float(x), float(y), factor);
    emit sceneUpdated();
}

void GraphMgr::setProjectionMode(graph::ProjectionMode mode)
{
    repaintIf(sceneManager->setProjectionMode(mode));
}

void GraphMgr::setShowOutline(bool show) { repaintIf(sceneManager->showOutline(show)); }
void GraphMgr::setShowOverhang(bool show) { repaintIf(sceneManager->showOverhang(show)); }

// Emits each time, changed or not, unlike the outline and overhang switches above, which go
// through repaintIf. The clip setters below do the same.
void GraphMgr::setVisualSlice(bool show)
{
    sceneManager->showVisualSlice(show);
    emit sceneUpdated();
}

void GraphMgr::clearVisualSlice()
{
    sceneManager->clearVisualSlice();
    emit sceneUpdated();
}

void GraphMgr::setClipPlane(float height)
{
    sceneManager->setClipPlane(height);
    emit sceneUpdated();
}

void GraphMgr::setUpperClipValue(float value)
{
    sceneManager->setUpperClipPlane(value);
    emit sceneUpdated();
}

void GraphMgr::setLowerClipValue(float value)
{
    sceneManager->setLowerClipPlane(value);
    emit sceneUpdated();
}

float GraphMgr::getUpperClipValue() { return sceneManager->getUpperClipPlane(); }
float GraphMgr::getLowerClipValue() { return sceneManager->getLowerClipPlane(); }

void GraphMgr::setSteepAngle(float angle)
{
    // Exact comparison: only the very same value is a no-op.
    if (sceneManager->steepAngle() == angle)
        return;
    // A NaN compares unequal to everything, itself included, so it gets past the test above and is
    // passed on and announced each time.
    sceneManager->setSteepAngle(angle);
    emit sceneUpdated();
}

// These three setters emit no signal here, unlike highlightPickedFacet below, so a caller cannot
// count on sceneUpdated following them.
void GraphMgr::setHighlightType(graph::HighlightType type) { sceneManager->setHighlightType(type); }
void GraphMgr::enableFacetHighlight(bool enable) { sceneManager->enableFacetHighlight(enable); }
void GraphMgr::showPickedFacet(bool show) { sceneManager->showPickedFacet(show); }

void GraphMgr::highlightPickedFacet(int x, int y)
{
    sceneManager->highlightPickedFacet(float(x), float(y));
    emit sceneUpdated();
}

void GraphMgr::setShowSupportSphere(bool show)
{
    sceneManager->showSupportSphere(show);
    emit sceneUpdated();
}

// From here to setPlatHoles nothing is emitted either. A caller can set several of these in a row
// without one sceneUpdated for each.
void GraphMgr::setModelGradualColorFlag(bool flag) { sceneManager->setModelGradualColorFlag(flag); }

void GraphMgr::setModelCurrentHeightColor(float height, float red, float green, float blue)
{
    sceneManager->setModelCurrentHeightColor(height, red, green, blue);
}

void GraphMgr::setFrameSize(float width, float depth, float height)
{
    sceneManager->setFrameSize(width, depth, height);
}

void GraphMgr::setPlatHoles(const std::vector<graph::PlatHole>& holes)
{
    sceneManager->setPlatHoles(holes);
}

graph::RenderMode GraphMgr::getRenderMode() { return sceneManager->getRenderMode(); }

void GraphMgr::setRenderMode(graph::RenderMode mode)
{
    // Read before the switch, because the test below needs the mode being left and getRenderMode
    // would answer for the new one afterwards. Only the old mode is tested, so setting type 1
    // again while in type 1 clears the preview as well.
    const graph::RenderMode previous = sceneManager->getRenderMode();
    sceneManager->setRenderMode(mode, true);
    // Leaving the slice preview drops the loaded preview.
    if (previous.type == 1)
        sceneManager->clearGcodeModel();
    // Comes last, so that listeners find the new mode set and the old preview already dropped. The
    // signal is projStateUpdated, not sceneUpdated.
    emit projStateUpdated();
}

void GraphMgr::setModelGraudalLayerColors(const graph::GradualLayers& layers)
{
    materialManager->setModelGraudalLayerColors(layers);
}

// The radius belongs to the material manager, yet a change can alter the picture, so its answer
// goes through repaintIf like the scene switches.
void GraphMgr::setRotationBallRadius(float radius)
{
    repaintIf(materialManager->setRotationBallRadius(radius));
}

// Expects channels from 0 to 1, since QColor takes integers from 0 to 255. A channel of 1.0 gives
// 255, while 1.2 would give 306 and leave the QColor invalid.
QColor GraphMgr::getModelColor(graph::ExtruderType extruder)
{
    // If the material manager leaves the channels untouched, these zeros make the answer a fully
    // transparent black.
    float r = 0, g = 0, b = 0, a = 0;
    materialManager->getModelColor(extruder, r, g, b, a);
    // Truncated toward zero: 0.5 gives 127.
    return QColor(int(r * 255), int(g * 255), int(b * 255), int(a * 255));
}

void GraphMgr::setPickMode(graph::PickMode mode) { sceneManager->setPickMode(mode); }

// Replaces what the caller's list held. The scaffold models come after the others, and toggleModel
// searches in this order, so a scaffold model is reached only when no earlier one matches.
void GraphMgr::getModelList(graph::ModelPtrs& models)
{
    models = modelManager->getExtruderTypeMesh(0, false);
    const graph::ModelPtrs plates = modelManager->getScaffoldModel();
    models.insert(models.end(), plates.begin(), plates.end());
}

void GraphMgr::getPickedModelList(graph::ModelPtrs& models) { models = sceneManager->getPickedModel(); }

// Goes by the model manager's type number: picked models of type 1 are counted, others are passed
// over, and an empty pick gives 0.
int GraphMgr::getPickedSlcCnt()
{
    int count = 0;
    for (const graph::ModelPtr& model : sceneManager->getPickedModel())
        if (modelManager->getModelType(model) == 1)
            ++count;
    return count;
}

bool GraphMgr::isModelError(const graph::ModelPtr& model) { return modelManager->isMeshError(model); }

bool GraphMgr::getModelInfo(const graph::ModelPtr& model, QString& name, bool& picked)
{
    return modelManager->getModelInfo(model, name, picked);
}

// Extruder 2 comes first in the parameter list. Both are bool, so swapped arguments would compile
// without complaint.
void GraphMgr::getExtruderUsed(bool& usedBy2, bool& usedBy1)
{
    usedBy2 = modelManager->isExtruderUsed(2);
    usedBy1 = modelManager->isExtruderUsed(1);
}

void GraphMgr::getHoleModelList(graph::ModelPtrs& models) { models = modelManager->getHoleModels(); }

void GraphMgr::removeUnrenderableModel() { modelManager->removeUnrenderableModel(); }

// Two answers come back from the scene manager: the bool, returned unchanged, and update, which
// decides the signals. Type 0 emits nothing, 1 stands for models and 3 for supports. With type 3
// and adding false, pickedSupportChanged goes out and then sceneUpdated; with adding true, only
// sceneUpdated does.
bool GraphMgr::pointPick(int x, int y, bool adding)
{
    graph::UpdateType update;
    const bool result = sceneManager->pointPick(update, x, y, adding);
    if (update.type == 0)
        return result;
    if (update.type == 1 && !adding)
        emit pickedModelChanged();
    else if (update.type == 3 && !adding)
        emit pickedSupportChanged();
    // Reached by every type but 0, so a type other than 1 or 3 still repaints without a pick
    // signal. The pick signal goes first, so its directly connected listeners have run before
    // those of sceneUpdated.
    emit sceneUpdated();
    return result;
}

bool GraphMgr::pointPickModel(int x, int y, bool adding)
{
    graph::UpdateType update;
    const bool result = sceneManager->pointPickModel(update, x, y, adding);
    if (update.type == 0)
        return result;
    // Every type but 0 counts as a model change here, where pointPick tells 1 and 3 apart.
    if (!adding)
        emit pickedModelChanged();
    emit sceneUpdated();
    return result;
}

// Has no adding switch, so the pick signals are not held back as in pointPick.
bool GraphMgr::rectanglePick(int x1, int y1, int x2, int y2)
{
    graph::UpdateType update;
    const bool result = sceneManager->rectanglePick(update, x1, y1, x2, y2);
    if (update.type == 0)
        return result;
    if (update.type == 3)
        emit pickedSupportChanged();
    else if (update.type == 1)
        emit pickedModelChanged();
    emit sceneUpdated();
    return result;
}

void GraphMgr::pickAll()
{
    graph::UpdateType update;
    sceneManager->pickAll(update);
    if (update.type == 0)
        return;
    // Only type 1 is announced as a pick change; any other type but 0 just repaints.
    if (update.type == 1)
        emit pickedModelChanged();
    emit sceneUpdated();
}

// Emits sceneUpdated alone, so listeners of pickedSupportChanged hear nothing from this call.
void GraphMgr::pickSuspendingSupports()
{
    graph::UpdateType update;
    sceneManager->pickSuspendingSupports(update);
    if (update.type != 0)
        emit sceneUpdated();
}

void GraphMgr::clearPickedSupports()
{
    // False means there was nothing to announce, and both signals are skipped.
    if (!sceneManager->clearPickedSupports())
        return;
    emit pickedSupportChanged();
    emit sceneUpdated();
}

// The quiet counterpart of clearPickedSupports: it ignores the answer, leaves out
// pickedSupportChanged and repaints every time. Use the other one when listeners have to learn
// that the support pick changed.
void GraphMgr::clearSupportPickState()
{
    sceneManager->clearPickedSupports();
    emit sceneUpdated();
}

void GraphMgr::clearHighlightStatus() { repaintIf(sceneManager->clearHighlightStatus()); }

// Here picked is the wanted state, and one call changes at most one model. With two models named
// A, one picked and one not, a call with A and true skips the first and toggles the second; the
// same call again finds both picked and emits nothing.
void GraphMgr::toggleModel(const QString& name, bool picked)
{
    // modelName starts out empty in the loop below, so an empty name could otherwise match a model
    // whose name is empty or was not filled in.
    if (name.isEmpty())
        return;
    graph::ModelPtrs models;
    getModelList(models);
    for (const graph::ModelPtr& model : models) {
        QString modelName;
        bool isPicked = false;
        modelManager->getModelInfo(model, modelName, isPicked);
        // Same-named models already in the wanted state are passed over.
        if (modelName == name && isPicked != picked) {
            sceneManager->toggleModel(model);
            emit pickedModelChanged();
            emit sceneUpdated();
            // Stops at the first change, so that further models of the same name keep their state.
            return;
        }
    }
}

// Emits modelCntChanged besides the pick signal, and before it. When the scene manager answers
// false, no signal goes out.
void GraphMgr::clearPickedModel()
{
    if (!sceneManager->clearPickedModels())
        return;
    emit modelCntChanged();
    emit pickedModelChanged();
    emit sceneUpdated();
}

// This and the picked-item queries down to getDragText ask the edit manager, whereas
// getPickedModelList and getPickedSlcCnt take the pick from the scene manager.
int GraphMgr::getPickedModelCnt() { return editManager->getPickedModelCount(); }

void GraphMgr::getPickedModelPos(float& x, float& y, float& z)
{
    editManager->getPickedModelPosition(x, y, z);
}

void GraphMgr::getPickedModelSize(float& x, float& y, float& z)
{
    editManager->getPickedModelSize(x, y, z);
}

int GraphMgr::getPickedModelSupportCnt() { return editManager->getPickedModelSupportCount(); }
int GraphMgr::getPickedSupportCnt() { return editManager->getPickedSupportCount(); }
bool GraphMgr::hasSupportPicked() { return editManager->hasSupportPicked(); }

void GraphMgr::getPickedSupportParam(support::SupportStructureParam& param, unsigned& count)
{
    // The edit manager takes the count first, the reverse of this method's own order.
    editManager->getPickedSupportParam(count, param);
}

int GraphMgr::getCurrentSupportType() { return editManager->getCurrentSupportType(); }
int GraphMgr::getPickedModelHoleCnt() { return editManager->getPickedModelHoleCount(); }

// Appends up to three labels in the order a, b, c and does not clear the list, so a caller reusing
// one must empty it. The test is isNull, not isEmpty: a text that is empty but not null is still
// added.
void GraphMgr::getDragText(QVector<graph::TextInfo>& labels)
{
    graph::TextInfo a, b, c;
    editManager->getDragTextInfo(a, b, c);
    for (const graph::TextInfo* label : {&a, &b, &c})
        if (!label->text.isNull())
            labels.push_back(*label);
}

int GraphMgr::getModelCnt() { return sceneManager->getModelCount(true); }
bool GraphMgr::hasSlc() { return sceneManager->hasSlcModel(); }

void GraphMgr::getAllModelAabb(QVector3D& min, QVector3D& max, bool withSupports, bool withHoles)
{
    // Should the scene manager leave these untouched, the caller gets a box with both corners at
    // the origin, which looks the same as a real point there.
    float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    sceneManager->getAllModelAABB(x0, y0, z0, x1, y1, z1, withSupports, withHoles);
    min = QVector3D(x0, y0, z0);
    max = QVector3D(x1, y1, z1);
}

// Like getAllModelAabb but for the given models, and without a choice about holes.
void GraphMgr::getModelAabb(const graph::ModelPtrs& models, QVector3D& min, QVector3D& max,
                            bool withSupports)
{
    float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    sceneManager->getModelAABB(models, x0, y0, z0, x1, y1, z1, withSupports);
    min = QVector3D(x0, y0, z0);
    max = QVector3D(x1, y1, z1);
}

bool GraphMgr::isModelInPlatform()
{
    // Needed only as an argument; the answer rests on the frame and platform tests, and the second
    // is skipped when the first fails.
    bool centred = false;
    return sceneManager->isModelInFrame(centred) && sceneManager->isModelOnPlatform();
}

bool GraphMgr::isModelListInPlatformOrCenter(const graph::ModelPtrs& models)
{
    // Starts as true, so if isModelInFrame leaves it alone, a list outside the frame still goes on
    // to the platform test.
    bool centred = true;
    const bool inFrame = sceneManager->isModelInFrame(centred, models);
    // Either flag is enough to go on, but the platform test has the last word. Outside the frame
    // with centred true, the answer is that of isModelOnPlatform; with both false it is false.
    if (inFrame || centred)
        return sceneManager->isModelOnPlatform(models);
    return false;
}

int GraphMgr::getAllModelSupportCnt() { return sceneManager->getSupportCount(true); }

int GraphMgr::getModelSupportCnt(const graph::ModelPtrs& models)
{
    return sceneManager->getModelSupportCount(models);
}

float GraphMgr::getSupportMaxTipSize() { return sceneManager->getSupportMaxTipSize(); }
int GraphMgr::getBracketLayerCount() { return sceneManager->getScaffoldCount(); }

int GraphMgr::getPreviewScaffoldPlaneParam(graph::ScaffoldPlaneParam& param)
{
    return sceneManager->getPreviewScaffoldPlaneParam(param);
}
bool GraphMgr::isCurrentScaffoldReady() { return sceneManager->isCurrentScaffoldReady(); }
int GraphMgr::getHoleCnt() { return sceneManager->getHoleCount(true); }

void GraphMgr::getModelThumb(QImage& image, int width, int height, bool withSupports, float margin,
                             bool transparent)
{
    sceneManager->getModelImage(image, width, height, withSupports, margin, transparent, false);
}

graph::PrinterType GraphMgr::printerTypeOfMachine(int machineId)
{
    // The facade's own table: machines 21 and 22 are timed as type 10, not
    // as the 8 and 9 of their machine records.
    switch (machineId) {
    case 4:
        return graph::PrinterType(0);
    case 5:
        return graph::PrinterType(5);
    case 16:
        return graph::PrinterType(3);
    case 17:
        return graph::PrinterType(4);
    case 18:
        return graph::PrinterType(6);
    case 20:
        return graph::PrinterType(1);
    case 23:
        return graph::PrinterType(7);
    // Takes 21 and 22 along with every id not listed, so an unknown machine gives type 10 and no
    // error. A new machine needs its own case to get another type.
    default:
        return graph::PrinterType(10);
    }
}

bool GraphMgr::isGcodeInFrame()
{
    bool unused = false;
    return sceneManager->isGcodeInFrame(unused);
}

int GraphMgr::getGcodeType() { return sceneManager->getGcodeModelType(); }

int GraphMgr::getGcodeLayerCnt() { return modelManager->getGcodeLayerCount(); }
void GraphMgr::setGcodeCurLayer(unsigned int layer) { modelManager->setGcodeCurrentLayer(layer); }
unsigned long GraphMgr::getVagueLayer() { return modelManager->getVagueLayer(); }
void GraphMgr::setVagueLayer(unsigned long layer) { modelManager->setVagueLayer(layer); }

// Material 2 comes before material 1, as in getExtruderUsed. The printer type is used for the time
// only; the material amounts are asked for by extruder number.
void GraphMgr::getGcodeEstimated(float& time, float& material2, float& material1,
                                 graph::PrinterType printer)
{
    time = modelManager->getGcodePrintTime(printer);
    material2 = modelManager->getGcodePrintMaterial(2);
    material1 = modelManager->getGcodePrintMaterial(1);
}

void GraphMgr::getJxgModelInfo(const graph::JxgModelPtr& model, qvmesh::JxgHeader& header)
{
    modelManager->getJxgModelInfo(model, header);
}

int GraphMgr::getJxgLayerCount(const graph::JxgModelPtr& model)
{
    return modelManager->getJxgLayerCount(model);
}

bool GraphMgr::getJxgLayerInfo(const graph::JxgModelPtr& model, int layer,
                               graph::JxgLayerInfo& info)
{
    return modelManager->getJxgLayerInfo(model, layer, info);
}

bool GraphMgr::getJxgPreviewImage(const graph::JxgModelPtr& model, QImage& image)
{
    return modelManager->getJxgPreviewImage(model, image);
}

int GraphMgr::getSliceLayerCount(const graph::SliceModelPtr& model)
{
    return modelManager->getSliceLayerCount(model);
}

bool GraphMgr::getSliceLayerImage(const graph::SliceModelPtr& model, unsigned int layer,
                                  graph::SliceModelLayerData& data)
{
    return modelManager->getSliceLayerImage(model, layer, data);
}

bool GraphMgr::getSlicePreviewImage(const graph::SliceModelPtr& model, QImage& image)
{
    return modelManager->getSlicePreviewImage(model, image);
}

// Takes a machine id, not a printer type, and translates it with the table above: machine 17 is
// passed on as type 4, machine 21 as type 10.
void GraphMgr::getSliceModelInfo(const graph::SliceModelPtr& model, int machineId,
                                 graph::SliceModelInfo& info)
{
    modelManager->getSliceModelInfo(model, printerTypeOfMachine(machineId), info);
}
