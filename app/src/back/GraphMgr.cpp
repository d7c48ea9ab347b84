// GraphMgr: construction, scene set-up and the hand-over handlers.
#include "back/GraphMgr.h"

#include "back/ConfigMgr.h"
#include "back/DataMgr.h"
#include "back/PathMgr.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

// A programming error of the caller: stays compiled in and names the file
// and the condition.
[[noreturn]] void lifecycleFault(const char* expr, int line)
{
    std::fprintf(stderr, "Assertion failed: (%s), file src/back/GraphMgr.cpp, line %d.\n", expr,
                 line);
    std::fflush(stderr);
    std::abort();
}

// The machine whose build volume the scene starts with.
const DatMachine& currentMachine()
{
    return DataMgr::machine(ConfigMgr::inst()->machineId);
}

} // namespace

void registerGraphMetaTypes()
{
    qRegisterMetaType<graph::ModelPtr>("ModelPtr");
    qRegisterMetaType<graph::ModelPtr>("graph::ModelPtr");
    qRegisterMetaType<graph::GcodeId>("GcodeId");
    qRegisterMetaType<graph::GcodeId>("graph::GcodeId");
    qRegisterMetaType<graph::ModelPtrs>("ModelPtrs");
    qRegisterMetaType<graph::ModelPtrs>("graph::ModelPtrs");
    qRegisterMetaType<graph::SupportPtrs>("SupportPtrs");
    qRegisterMetaType<graph::SupportPtrs>("graph::SupportPtrs");
    // A sequential container: Qt registers its iterable view with it.
    qRegisterMetaType<graph::ModelPtrsList>("ModelPtrsList");
    qRegisterMetaType<graph::ModelPtrsList>("graph::ModelPtrsList");
    qRegisterMetaType<graph::ModelPtrsList>("std::vector<graph::ModelPtrs>");
    qRegisterMetaType<graph::JxgModelPtr>("JxgModelPtr");
    qRegisterMetaType<graph::JxgModelPtr>("graph::JxgModelPtr");
    qRegisterMetaType<graph::SliceModelPtr>("SliceModelPtr");
    qRegisterMetaType<graph::SliceModelPtr>("graph::SliceModelPtr");
}

GraphMgr::GraphMgr()
    : QObject(nullptr)
{
    // The scene set-up loads the GL extensions and builds shaders in the
    // current context: made anywhere else, the scene would work without
    // OpenGL and crash in its first draw.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        lifecycleFault("GraphMgr made on the GUI thread", __LINE__);
    if (!QOpenGLContext::currentContext())
        lifecycleFault("GraphMgr made with the 3D view's GL context current", __LINE__);

    registerGraphMetaTypes();

    sceneManager.reset(factory.createSceneManager());
    materialManager.reset(factory.createMaterialManager());
    modelManager.reset(factory.createModelManager());
    projectManager.reset(factory.createProjectManager());
    editManager.reset(factory.createEditManager());

    const DatMachine& machine = currentMachine();
    sceneManager->initialize(machine.sizeX, machine.sizeY, machine.sizeZ, machine.platHoles);

    // Extruder type 2 is the first colour set, which every loaded model gets.
    graph::MaterialManager* mat = materialManager.get();
    mat->setModelColor(2, 0.5f, 0.5f, 0.5f, 1.0f);
    mat->setModelHoverColor(2, 0.63f, 0.63f, 0.63f, 1.0f);
    mat->setPickedModelColor(2, 0.1f, 0.45f, 0.75f, 1.0f);
    mat->setPickedModelHoverColor(2, 0.2f, 0.55f, 0.74f, 1.0f);
    mat->setGcodeModelColor(2, 0.5f, 0.5f, 0.6f, 1.0f);
    mat->setGcodeSupportColor(2, 0.4f, 0.4f, 0.63f, 1.0f);
    mat->setModelColor(1, 0.0f, 0.3f, 0.25f, 1.0f);
    mat->setModelHoverColor(1, 0.0f, 0.45f, 0.4f, 1.0f);
    mat->setPickedModelColor(1, 0.0f, 0.5f, 0.45f, 1.0f);
    mat->setPickedModelHoverColor(1, 0.0f, 0.5f, 0.45f, 1.0f);
    mat->setGcodeModelColor(1, 0.1f, 0.35f, 0.25f, 1.0f);
    mat->setGcodeSupportColor(1, 0.2f, 0.35f, 0.15f, 1.0f);
    mat->setModelOutlineColor(1.0f, 1.0f, 0.0f, 1.0f);
    mat->setSteepSurfaceColor(0.9f, 0.29f, 0.35f, 1.0f);

    // Emitted on the task thread, so delivered queued to this GUI-thread
    // object.
    connect(this, SIGNAL(_modelRepaired(graph::ModelPtrs)), this,
            SLOT(onRepairModel(graph::ModelPtrs)));
}

void GraphMgr::onRepairModel(graph::ModelPtrs models)
{
    modelManager->updateMesh(models);
    emit modelRepaired();
    emit pickedModelChanged();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::repaintIf(bool changed)
{
    if (changed)
        emit sceneUpdated();
}

void GraphMgr::checkMeshes(const graph::ModelPtrs& models)
{
    for (const graph::ModelPtr& model : models)
        modelManager->isMeshError(model);
}
