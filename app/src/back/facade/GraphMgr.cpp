// GraphMgr: construction, scene set-up and the hand-over handlers.
#include "back/facade/GraphMgr.h"
#include "back/facade/GraphManagerFactory.h"
#include "graph/GraphFactory.h"
#include "back/facade/UiStateMgr.h"

#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "back/facade/MeshFaults.h"
#include "graph/_3mfParser.h"
#include "base/PathMgr.h"
#include "base/TextMgr.h"
#include "graph/MeshModel.h"
#include "graph/PublicFunc.h"
#include "qvmesh/MeshSurface.h"

#include <QCoreApplication>
#include <QLocale>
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
    return *UiStateMgr::inst()->machine();
}

} // namespace

void registerGraphMetaTypes()
{
    qRegisterMetaType<graph::ModelPtr>("ModelPtr");
    qRegisterMetaType<graph::ModelPtr>("graph::ModelPtr");
    qRegisterMetaType<graph::GcodeId>("GcodeId");
    qRegisterMetaType<graph::GcodeId>("graph::GcodeId");
    qRegisterMetaType<graph::ProjectPtr>("ProjectPtr");
    qRegisterMetaType<graph::ProjectPtr>("graph::ProjectPtr");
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

GraphMgr::~GraphMgr()
{
    // Handed back to the factory that made them, last made first.
    factory->destroyEditManager(editManager.release());
    factory->destroyProjectManager(projectManager.release());
    factory->destroyModelManager(modelManager.release());
    factory->destroyMaterialManager(materialManager.release());
    factory->destroySceneManager(sceneManager.release());
}

GraphMgr::GraphMgr()
    : QObject(nullptr), factory(graphManagerFactory())
{
    // The scene set-up loads the GL extensions and builds shaders in the
    // current context: made anywhere else, the scene would work without
    // OpenGL and crash in its first draw.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        lifecycleFault("GraphMgr made on the GUI thread", __LINE__);
    if (factory->needsGlContext() && !QOpenGLContext::currentContext())
        lifecycleFault("GraphMgr made with the 3D view's GL context current", __LINE__);

    registerGraphMetaTypes();

    sceneManager.reset(factory->createSceneManager());
    materialManager.reset(factory->createMaterialManager());
    modelManager.reset(factory->createModelManager());
    projectManager.reset(factory->createProjectManager());
    editManager.reset(factory->createEditManager());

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

    // A missing kit is not reported here: hole splitting fails later with
    // its task's error.
    editManager->initialize(PathMgr::inst()->kitPath());

    // Emitted on the task thread, so delivered queued to this GUI-thread
    // object.
    connect(this, SIGNAL(_modelCuted(graph::ModelPtrs, graph::ModelPtrs)), this,
            SLOT(onCutModel(graph::ModelPtrs, graph::ModelPtrs)));
    connect(this, SIGNAL(_modelExtractShelled(graph::ModelPtrs, graph::ModelPtrs)), this,
            SLOT(onExtractShellModel(graph::ModelPtrs, graph::ModelPtrs)));
    connect(this, SIGNAL(_modelHoleSplited(graph::ModelPtrs, std::vector<graph::ModelPtrs>)), this,
            SLOT(onModelHoleSplited(graph::ModelPtrs, std::vector<graph::ModelPtrs>)));
    connect(this, SIGNAL(_gcodeLoaded(graph::GcodeId)), this, SLOT(onLoadGcode(graph::GcodeId)));
    connect(this, SIGNAL(_modelLoaded(graph::ModelPtrs)), this, SLOT(onLoadModel(graph::ModelPtrs)));
    connect(this, SIGNAL(_modelRepaired(graph::ModelPtrs)), this,
            SLOT(onRepairModel(graph::ModelPtrs)));
    connect(this, SIGNAL(_projectLoaded(graph::ProjectPtr)), this,
            SLOT(onLoadProject(graph::ProjectPtr)));
    connect(this, SIGNAL(_supportGenerated(graph::SupportPtrs)), this,
            SLOT(onSupportGenerated(graph::SupportPtrs)));
}

void GraphMgr::uninitialize() { editManager->uninitialize(); }

void GraphMgr::onLoadGcode(graph::GcodeId id)
{
    sceneManager->clearGcodeModel();
    sceneManager->addGcodeModel(id);
    // The scene keeps svg slice previews only; any other preview stays with
    // the receiver, which frees it.
    if (id.kind != graph::GcodeId::Svg)
        graph::releaseGcodeId(id);
    emit projStateUpdated();
    emit sceneUpdated();
    emit gcodeLoaded();
}

void GraphMgr::onLoadModel(graph::ModelPtrs models)
{
    editManager->addModel(models, 2, false);
    emit modelCntChanged();
    emit projStateUpdated();
    emit sceneUpdated();
    // After the models are in the scene: the front end places and checks them.
    emit modelLoaded(models);
}

// The three replacements leave the model selection empty, whether or not
// anything was replaced.
void GraphMgr::onCutModel(graph::ModelPtrs sources, graph::ModelPtrs pieces)
{
    if (!pieces.empty()) {
        editManager->replaceModel(sources, pieces);
        emit modelCntChanged();
        emit projStateUpdated();
    }
    sceneManager->clearPickedModels();
    emit pickedModelChanged();
    emit sceneUpdated();
}

void GraphMgr::onExtractShellModel(graph::ModelPtrs inputs, graph::ModelPtrs shells)
{
    if (!shells.empty()) {
        editManager->replaceModel(inputs, shells);
        emit modelExtractShelled();
        emit projStateUpdated();
    }
    sceneManager->clearPickedModels();
    emit pickedModelChanged();
    emit sceneUpdated();
}

void GraphMgr::onModelHoleSplited(graph::ModelPtrs models, std::vector<graph::ModelPtrs> parts)
{
    if (!parts.empty()) {
        editManager->replaceSplitedHoleModels(models, parts);
        emit modelCntChanged();
        emit projStateUpdated();
    }
    sceneManager->clearPickedModels();
    emit pickedModelChanged();
    emit sceneUpdated();
}

void GraphMgr::onLoadProject(graph::ProjectPtr project)
{
    if (ConfigMgr::inst()->mergeProject) {
        graph::ModelPtrs models;
        projectManager->mergeProject(models, project, false);
        emit modelLoaded(models);
    } else {
        projectManager->clearProject();
        projectManager->applyProject(project);
        emit projLoaded();
    }
    emit modelCntChanged();
    emit pickedModelChanged();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::onSupportGenerated(graph::SupportPtrs supports)
{
    editManager->addSupport(supports);
    emit projStateUpdated();
    emit sceneUpdated();
    emit supportCntChanged();
}

void GraphMgr::onRepairModel(graph::ModelPtrs models)
{
    modelManager->updateMesh(models);
    // Success only for models that pass the mesh check now; the rest is
    // counted for the message, and a model of no surface named by its file.
    MeshFaults left;
    QStringList empty, beyond;
    for (const graph::ModelPtr& model : models) {
        const auto mesh = graph::PublicFunc::modelToMeshModel(model);
        if (!mesh || !mesh->getModelMesh() || !modelManager->isMeshError(model))
            continue;
        if (!qvmesh::holdsSurface(*mesh->getModelMesh())) {
            const QString file = QString::fromStdString(mesh->pureName());
            if (!empty.contains(file))
                empty << file;
            continue;
        }
        const MeshFaults f = findMeshFaults(*mesh->getModelMesh());
        left.openEdges += f.openEdges;
        left.looseFaces += f.looseFaces;
        left.badEdges += f.badEdges;
        // Beyond its range the mesh check cannot run: that is what was
        // found, not a fault to be counted.
        if (!graph::_3mfParser::withinCheckRange(*mesh->getModelMesh())) {
            const QString file = QString::fromStdString(mesh->pureName());
            if (!beyond.contains(file))
                beyond << file;
        } else if (!f.any()) {
            ++left.badEdges; // a fault only the mesh check sees still counts
        }
    }
    const QLocale locale = TextMgr::locale();
    QStringList lines;
    if (left.any())
        lines << TextMgr::text(TxtModelNotFullyRepaired)
                     .arg(locale.toString(qulonglong(left.openEdges)),
                          locale.toString(qulonglong(left.looseFaces)),
                          locale.toString(qulonglong(left.badEdges)));
    for (const QString& file : empty)
        lines << TextMgr::text(TxtFileHoldsNoSurface).arg(file);
    for (const QString& file : beyond)
        lines << TextMgr::text(TxtFileBeyondCheckRange)
                     .arg(file, locale.toString(qulonglong(graph::_3mfParser::checkRangeMm)));
    m_repairLeft = lines.join('\n');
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
