#include "graph/ModelManagerImpl.h"

#include "graph/ExceptionGuard.h"

#include "graph/ModelLoader.h"
#include "graph/PlacementCheck.h"
#include "graph/PublicFunc.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SlcModel.h"
#include "graph/_3mfParser.h"

#include "qvmesh/HalfEdgeMesh.h"
#include "qvmesh/LoadProblem.h"
#include "qvmesh/MeshLevel.h"
#include "qvmesh/MeshLoader.h"
#include "qvmesh/MeshSurface.h"

#include <QOpenGLContext>

#include <cmath>
#include <cstdio>

namespace graph {

// In ModelManagerImplGL.cpp: waits for the current context's commands.
void finishLoadGL();

namespace {

// Display lists compiled on the task thread are called on the GUI thread:
// they must be complete before the models leave this thread.
void finishLoad()
{
    if (QOpenGLContext::currentContext())
        finishLoadGL();
}

// The extension as written in the path (after the last dot of the file name).
std::string extensionAsFound(const std::string& path)
{
    const std::string name = PublicFunc::getFileName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

Scene& scene() { return *Singleton<Scene>::instance(); }

// A model placed where a float cannot hold its coordinates would sit in the
// scene unseen: the file is refused whole.
bool placedFinite(const ModelPtrs& models, const std::string& path)
{
    PlacementCheck check;
    for (const ModelPtr& model : models)
        if (model && !check.placesFinite(*model)) {
            std::printf("Fail To Place Model From File(%s): a coordinate is not finite!\n", path.c_str());
            qvmesh::noteLoadProblem(qvmesh::LoadProblem::NotFinite);
            return false;
        }
    return true;
}

} // namespace

int ModelManagerImpl::loadModel(ModelPtrs& models, bool& meshError, const QString& path,
                                qvmesh::ProgressCallback cb, void* user)
{
    meshError = false;
    ModelPtrs loaded;
    bool error = false;
    const int code = guarded(OtherError::Unknown, [&] {
        const std::string utf8 = path.toUtf8().toStdString();
        const std::string ext = PublicFunc::toLower(extensionAsFound(utf8));
        const std::string name = PublicFunc::getFileName(utf8);
        int read = 4;
        if (ext == "stl" || ext == "obj")
            read = loadMeshFile(loaded, error, utf8, cb, user);
        else if (ext == "3mf")
            read = load3mfFile(loaded, error, path);
        else if (ext == "slc")
            read = loadSlcFile(loaded, utf8, name, cb, user);
        else
            std::printf("Unsupport File Type(%s)!\n", extensionAsFound(utf8).c_str());
        if (read != 0)
            return read;
        // Every reader's models pass here on their way to the scene.
        if (!placedFinite(loaded, utf8))
            return 1;
        // Every model of one file has the file's name; the scene numbers
        // them, once the file is taken.
        for (const ModelPtr& model : loaded)
            scene().setModelFileInfo(model, name, -1);
        return 0;
    });
    if (code != 0)
        return code; // the partial models go with the local vector
    models.insert(models.end(), loaded.begin(), loaded.end());
    meshError = error;
    lastModelFile = path;
    finishLoad();
    return 0;
}

int ModelManagerImpl::loadMeshFile(ModelPtrs& models, bool& meshError, const std::string& path,
                                   qvmesh::ProgressCallback cb, void* user)
{
    std::shared_ptr<qvmesh::Mesh> mesh = qvmesh::MeshLoader::loadMesh(path, cb, user);
    if (!mesh) {
        std::printf("Fail To Load Model From File(%s)!\n", path.c_str());
        return 1;
    }
    {
        // The face it would lie flat on; none when it already lies on it.
        const qvmesh::HalfEdgeMesh halfEdges(mesh->vertices(), mesh->indices());
        qvmesh::Plane plane;
        if (qvmesh::MeshLevel::getLevelPlane(halfEdges, mesh->normals(), plane)
            && std::fabs(plane.normal.z + 1.0f) > 1e-5f)
            mesh->setMaxPlane(plane);
    }
    meshError = isMeshError(mesh);
    std::puts("End check error");
    // Opened all the same (nothing is lost), but not without a word.
    if (!qvmesh::holdsSurface(*mesh))
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::NoSurface);

    auto model = std::make_shared<MeshModel>(mesh);
    model->setMeshErrorState(meshError ? 1 : 2);
    models.push_back(model);
    return 0;
}

int ModelManagerImpl::load3mfFile(ModelPtrs& models, bool& meshError, const QString& path)
{
    std::vector<std::shared_ptr<MeshModel>> meshModels;
    _3mfParser parser;
    if (parser.loadModels(meshModels, path) != 0) {
        std::printf("Fail To Load Models From File(%s)!\n", path.toUtf8().constData());
        return 1;
    }
    bool surface = false;
    for (const std::shared_ptr<MeshModel>& model : meshModels) {
        models.push_back(model);
        if (model->meshErrorState() == 1)
            meshError = true;
        surface = surface || (model->getModelMesh() && qvmesh::holdsSurface(*model->getModelMesh()));
    }
    if (!surface)
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::NoSurface);
    return 0;
}

int ModelManagerImpl::loadSlcFile(ModelPtrs& models, const std::string& path, const std::string& name,
                                  qvmesh::ProgressCallback cb, void* user)
{
    std::shared_ptr<qvmesh::slc_data_t> data = qvmesh::MeshLoader::loadSlcModel(path, cb, user);
    if (!data)
        return 1; // the reader has said why
    auto model = std::make_shared<SlcModel>();
    model->setData(std::make_shared<RenderSlcData>(data));
    // Named like a mesh model of the same file (the reader keeps the path).
    model->setName(name);
    models.push_back(model);
    return 0;
}

int ModelManagerImpl::loadAnaglyphImage(ModelPtr& model, bool& meshError, const QImage& image,
                                        const QString& path, const AnaglyphParam& param,
                                        qvmesh::ProgressCallback cb, void* user)
{
    meshError = false;
    return guarded(OtherError::Unknown, [&] {
        std::shared_ptr<qvmesh::Mesh> mesh = ModelLoader::getReliefImageMesh(image, param, cb, user);
        // A picture the generator made nothing of is a failure too, not an
        // empty model.
        if (!mesh || mesh->indices().empty()) {
            std::puts("Fail To Make Relief From Image!");
            return 1;
        }
        auto relief = std::make_shared<MeshModel>(mesh);
        relief->setMeshErrorState(2);
        lastModelFile = path;
        model = relief;
        finishLoad();
        return 0;
    });
}

QStringList ModelManagerImpl::getSupportedMeshExt() { return QStringList{"stl", "obj", "3mf"}; }
QStringList ModelManagerImpl::getSupportedGcodeExt() { return QStringList{"g"}; }
QStringList ModelManagerImpl::getSupportedGcodeExtEx() { return QStringList{"gx"}; }
QStringList ModelManagerImpl::getSupportedDlpExt() { return QStringList{"svgx"}; }
QStringList ModelManagerImpl::getSupportedJxsExt() { return QStringList{"jxs"}; }
QStringList ModelManagerImpl::getSupportedJxgExt() { return QStringList{"jxg"}; }
QStringList ModelManagerImpl::getSupportedKmtExt() { return QStringList{"kmt"}; }
QStringList ModelManagerImpl::getSupportedSlcExt() { return QStringList{"slc"}; }
QStringList ModelManagerImpl::getSupportedX3GExt() { return QStringList{"x3g"}; }
QString ModelManagerImpl::getLastModelFile() { return lastModelFile; }

bool ModelManagerImpl::isMeshError(const std::shared_ptr<qvmesh::Mesh>& mesh)
{
    // What the check cannot answer counts as not sound, and so does a mesh
    // of no surface: nothing of it can be printed.
    if (!mesh || !qvmesh::holdsSurface(*mesh))
        return true;
    bool ok = false;
    const int code = guarded(OtherError::Exception, [&] {
        _3mfParser parser;
        parser.isManifoldAndOriented(mesh, ok);
        return 0;
    });
    return code != 0 || !ok;
}

bool ModelManagerImpl::isMeshError(const ModelPtr& model)
{
    std::shared_ptr<MeshModel> meshModel = PublicFunc::modelToMeshModel(model);
    if (!meshModel)
        return false;
    if (meshModel->meshErrorState() != 0)
        return meshModel->meshErrorState() == 1;
    const bool error = isMeshError(meshModel->getModelMesh());
    meshModel->setMeshErrorState(error ? 1 : 2);
    return error;
}

} // namespace graph
