// The save operations of the model manager: scene models, supports, holes,
// raised plates and columns turned into (mesh, matrix) lists for the writers.
#include "graph/ModelManagerImpl.h"

#include "graph/ExceptionGuard.h"
#include "TargetFile.h"

#include "graph/DataCache.h"
#include "graph/PublicFunc.h"
#include "graph/RenderSlcData.h"
#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SlcModel.h"
#include "graph/_3mfParser.h"

#include "binio/WriteError.h"
#include "qvmesh/MeshLoader.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <typeinfo>

namespace graph {

namespace {

using qvmesh::MeshMatrixList;

// Writes parts of the scene to mesh files and returns 0 when a save succeeds. The save methods
// walk the models, skip null ones and collect mesh and matrix pairs, then pass the list to the
// saveMesh overload that takes a list, which picks the writer from the file extension. Requests
// for 3mf with models go through save3mf instead, since there a model and its supports are merged
// into one mesh. saveSlc builds no list, but shares the temporary file handling of writeTarget
// with the plain mesh formats.
template <class T>
bool isExactly(const ModelPtr& model)
{
    // The null test has to come first, because typeid evaluates *model. Comparing typeid accepts
    // the exact class only, so an object of a class derived from T is refused.
    return model && typeid(*model) == typeid(T);
}

// The model's own pieces: a mesh model's mesh under its whole placement, a
// raised plate's mesh, a column's parts. A plate of a type without a mesh
// gives no piece (a writer refuses an entry without a mesh).
void appendModelMeshes(MeshMatrixList& list, const ModelPtr& model)
{
    if (std::shared_ptr<MeshModel> mesh = PublicFunc::modelToMeshModel(model)) {
        // The matrix is stored beside the mesh instead of being applied to it, so the vertices
        // stay in the model's own coordinates until a writer or mergeMeshes combines the two.
        list.emplace_back(mesh->getModelMesh(), model->fullTransformedMatrix(true));
    } else if (isExactly<ScaffoldPlane>(model)) {
        // The static cast is valid only because isExactly has just confirmed the class.
        qvmesh::MeshMatrix piece = std::static_pointer_cast<ScaffoldPlane>(model)->meshInfo();
        if (piece.first)
            list.push_back(piece);
    } else if (isExactly<ScaffoldSupport>(model)) {
        for (const qvmesh::MeshMatrix& piece :
             std::static_pointer_cast<ScaffoldSupport>(model)->meshInfoList())
            if (piece.first)
                list.push_back(piece);
    }
}

// Adds the supports as separate entries, one for each piece, each with its own transform. save3mf
// does not use this; it asks for a pair list and merges it with the model.
void appendSupportPieces(MeshMatrixList& list, const ModelPtr& model)
{
    std::vector<support::MeshTypeInfo> pieces;
    model->getSupportInfo(pieces);
    for (const support::MeshTypeInfo& piece : pieces)
        list.emplace_back(piece.mesh, piece.transform);
}

// The support parameters in use: while supports are edited the edit cache's
// previous set still describes what the scene shows.
const support::SupportParam& supportParamInUse()
{
    // The result is a reference into the cache singleton, not a copy, so read it at once instead
    // of holding it across edits.
    DataCache& cache = *Singleton<DataCache>::instance();
    if (Singleton<Scene>::instance()->renderMode() == 2)
        return cache.previousSupportParam();
    return cache.currentSupportParam();
}

// Runs a writer on the temporary file of target. On failure the system's
// reason is noted with the target: errno is cleared first, so a writer that
// failed without a system call failing (a refused mesh) notes nothing.
template <class Write>
int writeTarget(TargetFile& target, const std::string& utf8, Write write)
{
    if (!target.open()) {
        // errno is read before printf runs, since printf may itself change it.
        binio::noteWriteErrno(errno, utf8);
        std::printf("Fail To Open File (%s)!\n", utf8.c_str());
        return -1;
    }
    errno = 0;
    // The writer sees only the temporary path. Until commit succeeds, nothing here puts new
    // content under the target's name, so a failed write returns its code with commit never
    // called.
    const int code = write(target.tempPath());
    if (code != 0) {
        binio::noteWriteErrno(errno, utf8);
        return code;
    }
    if (!target.commit()) {
        binio::noteWriteErrno(errno, utf8);
        std::printf("Fail To Write File (%s)!\n", utf8.c_str());
        // A failed open and a failed commit both return -1, whereas a writer's own failure code is
        // passed on unchanged.
        return -1;
    }
    return 0;
}

// A mesh writer on a temporary file beside the target, renamed over it when
// the writer succeeded.
int writeMeshFile(const QString& path, const MeshMatrixList& list, bool binary,
                  qvmesh::ProgressCallback cb, void* user)
{
    const std::string utf8 = path.toUtf8().toStdString();
    // An empty path or list goes straight to the mesh writer without a TargetFile, so no temporary
    // file is opened and a file already at the path is not replaced. A support save that finds no
    // supports arrives here with an empty list.
    if (utf8.empty() || list.empty())
        return qvmesh::MeshLoader::saveMesh(utf8, list, binary, cb, user); // writes nothing
    TargetFile target(path);
    return writeTarget(target, utf8, [&](const std::string& temp) {
        return qvmesh::MeshLoader::saveMesh(temp, list, binary, cb, user);
    });
}

} // namespace

// The extension is lowered before the comparison, so "Part.STL" takes the stl route. An unknown
// extension returns 4 before any file is opened. The binary flag and the progress callback reach
// only the stl, obj and qvm writer; the 3mf branch uses neither.
int ModelManagerImpl::saveMesh(const QString& path, const MeshMatrixList& meshes, bool binary,
                               qvmesh::ProgressCallback cb, void* user)
{
    return guarded(OtherError::Exception, [&] {
        const std::string ext = PublicFunc::toLower(PublicFunc::getFileExt(path.toUtf8().toStdString()));
        if (ext == "stl" || ext == "obj" || ext == "qvm")
            return writeMeshFile(path, meshes, binary, cb, user);
        if (ext == "3mf") {
            _3mfParser parser; // writes beside the target and renames itself
            return parser.saveModels(meshes, path);
        }
        std::printf("Unsupport File Type(%s)!\n", ext.c_str());
        return 4;
    });
}

// Models A and B with supports give the order A, B, supports of A, supports of B. The 3mf case
// leaves before this list is built, because save3mf needs each model's supports next to that
// model, not at the end.
int ModelManagerImpl::saveMesh(const QString& path, const ModelPtrs& models, bool withSupports,
                               bool binary, qvmesh::ProgressCallback cb, void* user)
{
    if (QFileInfo(path).suffix().toLower() == "3mf")
        return save3mf(path, models, withSupports, cb, user);
    return guarded(OtherError::Exception, [&] {
        MeshMatrixList list;
        for (const ModelPtr& model : models)
            if (model)
                appendModelMeshes(list, model);
        // Supports follow all models in the file.
        if (withSupports)
            for (const ModelPtr& model : models)
                if (model)
                    appendSupportPieces(list, model);
        return saveMesh(path, list, binary, cb, user);
    });
}

// Produces one list entry for each mesh model and hands the list to the parser. A model with two
// support pieces becomes a single merged entry, while plates and columns keep their separate
// pieces. The progress arguments are unnamed because nothing here reports progress.
int ModelManagerImpl::save3mf(const QString& path, const ModelPtrs& models, bool withSupports,
                              qvmesh::ProgressCallback, void*)
{
    return guarded(OtherError::Exception, [&] {
        // Support type 1 belongs to the support settings; its supports are
        // never exported.
        const bool supports
            = withSupports && supportParamInUse().type != support::SupportType(1);
        MeshMatrixList list;
        for (const ModelPtr& model : models) {
            if (!model)
                continue;
            std::shared_ptr<MeshModel> mesh = PublicFunc::modelToMeshModel(model);
            if (!mesh) {
                appendModelMeshes(list, model);
                continue;
            }
            qvmesh::MeshMatrix entry(mesh->getModelMesh(), model->fullTransformedMatrix(true));
            MeshMatrixList pieces;
            // When supports are switched off, the short circuit skips the query and the model goes
            // out alone under its own matrix. The same happens when the query yields no pieces.
            if (supports && model->getSupportInfo(pieces) > 0 && !pieces.empty()) {
                // The model and its supports become one object.
                pieces.insert(pieces.begin(), entry);
                // mergeMeshes has already applied every matrix to the vertices, so the merged
                // entry must carry the identity; the model's matrix would otherwise be applied
                // twice. The insert above copied the old entry, so overwriting it here loses
                // nothing.
                entry = qvmesh::MeshMatrix(mergeMeshes(pieces), qvmesh::Matrix4::identity);
            }
            list.push_back(entry);
        }
        _3mfParser parser;
        return parser.saveModels(list, path);
    });
}

// Joins the meshes into one, with each matrix applied to the vertices. A first pass sums the sizes
// for the reserves and a second one appends. An empty list gives null, but a list whose entries
// all lack a mesh gives a mesh without vertices, so callers must tell the two apart.
std::shared_ptr<qvmesh::Mesh> ModelManagerImpl::mergeMeshes(const MeshMatrixList& meshes)
{
    if (meshes.empty())
        return nullptr;
    auto merged = std::make_shared<qvmesh::Mesh>();
    size_t vertices = 0, normals = 0, indices = 0;
    for (const qvmesh::MeshMatrix& entry : meshes) {
        if (!entry.first)
            continue;
        vertices += entry.first->vertices().size();
        normals += entry.first->normals().size();
        indices += entry.first->indices().size();
    }
    merged->vertices().reserve(vertices);
    merged->normals().reserve(normals);
    merged->indices().reserve(indices);
    for (const qvmesh::MeshMatrix& entry : meshes) {
        if (!entry.first)
            continue;
        const qvmesh::Matrix4& m = entry.second;
        // Must be taken before this entry's vertices are appended, since it is the position where
        // they begin. After a first mesh of 100 vertices the offset is 100, so index 5 of the
        // second mesh becomes 105. The total vertex count has to fit in 32 bits.
        const uint32_t offset = uint32_t(merged->vertices().size());
        for (const qvmesh::Vector3& v : entry.first->vertices()) {
            const float x = m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3];
            const float y = m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3];
            const float z = m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3];
            // For an affine matrix w is 1 and the division changes nothing; it matters only when
            // the last row holds something else, and w must not be zero.
            const float w = m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3];
            merged->vertices().emplace_back(x / w, y / w, z / w);
        }
        for (uint32_t index : entry.first->indices())
            merged->indices().push_back(index + offset);
        merged->normals().insert(merged->normals().end(), entry.first->normals().begin(),
                                 entry.first->normals().end());
    }
    return merged;
}

int ModelManagerImpl::saveSupport(const QString& path, const ModelPtrs& models, bool binary,
                                  qvmesh::ProgressCallback cb, void* user)
{
    MeshMatrixList list;
    for (const ModelPtr& model : models) {
        if (!model)
            continue;
        MeshMatrixList pieces; // the model's query replaces what it is given
        model->getSupportInfo(pieces);
        list.insert(list.end(), pieces.begin(), pieces.end());
    }
    return saveMesh(path, list, binary, cb, user);
}

// Sorts the support pieces into three groups and writes each group to its own file. Pieces of
// types 0, 1, 3 and 5 give two tips, one body and one bottom tip. An empty group is skipped, so a
// file already at that path stays as it was, and with no supports at all the result is 0.
int ModelManagerImpl::saveSupport(const QString& bodyPath, const QString& tipPath,
                                  const QString& bottomTipPath, const ModelPtrs& models,
                                  bool binary, qvmesh::ProgressCallback cb, void* user)
{
    MeshMatrixList bodies, tips, bottomTips;
    for (const ModelPtr& model : models) {
        if (!model)
            continue;
        std::vector<support::MeshTypeInfo> pieces;
        model->getSupportInfo(pieces);
        for (const support::MeshTypeInfo& piece : pieces) {
            switch (int(piece.type)) {
            case 0:
            case 5:
                tips.emplace_back(piece.mesh, piece.transform);
                break;
            case 3:
            case 6:
                bottomTips.emplace_back(piece.mesh, piece.transform);
                break;
            default:
                bodies.emplace_back(piece.mesh, piece.transform);
                break;
            }
        }
    }
    if (!models.empty() && !bodies.empty()) {
        // The files are written in the order body, tip, bottom tip, and the first failure ends the
        // save. Files finished before it remain on disk, so a nonzero code does not mean that
        // nothing was written.
        const int code = saveMesh(bodyPath, bodies, binary, cb, user);
        if (code != 0) {
            std::printf("save support not tip part fail, %d\n", code);
            return code;
        }
    }
    if (!tips.empty()) {
        const int code = saveMesh(tipPath, tips, binary, cb, user);
        if (code != 0) {
            std::printf("save support tip part fail, %d\n", code);
            return code;
        }
    }
    if (!bottomTips.empty()) {
        const int code = saveMesh(bottomTipPath, bottomTips, binary, cb, user);
        if (code != 0) {
            std::printf("save support bottom tip part fail, %d\n", code);
            return code;
        }
    }
    return 0;
}

int ModelManagerImpl::saveHole(const QString& path, const ModelPtrs& models, bool binary,
                               qvmesh::ProgressCallback cb, void* user)
{
    MeshMatrixList list;
    for (const ModelPtr& model : models) {
        if (!model)
            continue;
        // A new list for each model keeps the holes gathered so far out of the query's reach; the
        // results are appended afterwards.
        MeshMatrixList holes;
        model->getHoleMeshInfo(holes);
        list.insert(list.end(), holes.begin(), holes.end());
    }
    return saveMesh(path, list, binary, cb, user);
}

// A model that is not an SLC model returns 0 with nothing written, so 0 alone does not prove that
// a file exists. An SLC model without loaded data returns 1.
int ModelManagerImpl::saveSlc(const QString& path, const ModelPtr& model,
                              qvmesh::ProgressCallback cb, void* user)
{
    if (!PublicFunc::isSlcModel(model))
        return 0;
    return guarded(OtherError::Exception, [&] {
        const auto slc = std::static_pointer_cast<SlcModel>(model);
        if (!slc->data() || !slc->data()->data())
            return 1;
        const std::string utf8 = path.toUtf8().toStdString();
        const qvmesh::Matrix4 matrix = model->fullTransformedMatrix(true);
        // The SLC writer rejects other extensions before it opens anything.
        if (PublicFunc::getFileExt(utf8) != "slc")
            return qvmesh::MeshLoader::saveSlcModel(slc->data()->data(), utf8, matrix, cb, user);
        TargetFile target(path);
        // The lambda captures by reference, which holds because writeTarget calls it before
        // returning, while slc and matrix are still alive.
        return writeTarget(target, utf8, [&](const std::string& temp) {
            return qvmesh::MeshLoader::saveSlcModel(slc->data()->data(), temp, matrix, cb, user);
        });
    });
}

} // namespace graph
