// Mesh repair in two steps: repairMesh computes repaired meshes on the task
// thread, updateMesh swaps them into their models on the GUI thread.
#include "graph/ModelManagerImpl.h"

#include "graph/ExceptionGuard.h"

#include "graph/PublicFunc.h"

#include "qvmesh/MeshSurface.h"
#include "qvrepair/RepairModel.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace graph {

// Flattens the mesh into the coordinate triples the repair takes: vertex 2 fills elements 6, 7 and
// 8. The model must have a mesh, which repairMesh checks before calling.
void ModelManagerImpl::constructRepairMeshData(qvrepair::_s_mesh_data& data,
                                               const std::shared_ptr<MeshModel>& model)
{
    const qvmesh::Mesh& mesh = *model->getModelMesh();
    data.vertices.resize(mesh.vertices().size() * 3);
    for (size_t i = 0; i < mesh.vertices().size(); ++i) {
        data.vertices[3 * i] = mesh.vertices()[i].x;
        data.vertices[3 * i + 1] = mesh.vertices()[i].y;
        data.vertices[3 * i + 2] = mesh.vertices()[i].z;
    }
    // Sized from the normals' own count, which need not equal the vertex count.
    data.normals.resize(mesh.normals().size() * 3);
    for (size_t i = 0; i < mesh.normals().size(); ++i) {
        data.normals[3 * i] = mesh.normals()[i].x;
        data.normals[3 * i + 1] = mesh.normals()[i].y;
        data.normals[3 * i + 2] = mesh.normals()[i].z;
    }
    data.indices = mesh.indices();
}

// Fills the mesh from the repair's flat arrays and returns false when something had to be left
// out, either a face with an index out of range or one or two indices over at the end. The faces
// that passed are still written, so false does not mean an empty mesh. With 7 indices, two faces
// are read and the result is false.
bool ModelManagerImpl::convertRepairMesh(qvmesh::Mesh& mesh, const qvrepair::_s_mesh_data& data)
{
    const size_t vertexCount = data.vertices.size() / 3;
    const size_t faceCount = data.indices.size() / 3;
    const size_t normalCount = data.normals.size() / 3;
    // The repair's output is outside input here: a face naming a vertex the
    // record does not hold would read past the coordinates.
    bool sound = data.indices.size() % 3 == 0;
    std::vector<uint32_t> indices;
    std::vector<qvmesh::Vector3> normals;
    indices.reserve(faceCount * 3);
    // Normals are kept face by face when there is one per face, else as given.
    const bool alignedNormals = normalCount == faceCount;
    uint32_t largest = 0;
    for (size_t f = 0; f < faceCount; ++f) {
        const uint32_t* face = &data.indices[3 * f];
        if (face[0] >= vertexCount || face[1] >= vertexCount || face[2] >= vertexCount) {
            sound = false;
            continue;
        }
        indices.insert(indices.end(), face, face + 3);
        largest = std::max({largest, face[0], face[1], face[2]});
        // The normal is added only together with its face. Were a dropped face's normal kept, each
        // later face would get its neighbour's normal.
        if (alignedNormals)
            normals.emplace_back(data.normals[3 * f], data.normals[3 * f + 1], data.normals[3 * f + 2]);
    }
    if (!alignedNormals)
        for (size_t n = 0; n < normalCount; ++n)
            normals.emplace_back(data.normals[3 * n], data.normals[3 * n + 1], data.normals[3 * n + 2]);
    mesh.normals() = std::move(normals);

    // When the highest index used is the last vertex, the array is copied whole and the indices
    // stay as they are. Five vertices with faces on 0, 1 and 4 take this path, and 2 and 3 are
    // kept as well. The sum is made in size_t so that the largest 32-bit index cannot wrap to 0.
    if (!indices.empty() && largest + size_t(1) == vertexCount) {
        mesh.vertices().resize(vertexCount);
        for (size_t i = 0; i < vertexCount; ++i)
            mesh.vertices()[i] = qvmesh::Vector3(data.vertices[3 * i], data.vertices[3 * i + 1],
                                                 data.vertices[3 * i + 2]);
        mesh.indices() = std::move(indices);
        return sound;
    }
    // Unreferenced vertices are dropped; numbered in the order first met, so
    // shared vertices stay shared.
    std::unordered_map<uint32_t, uint32_t> renumbered;
    renumbered.reserve(indices.size());
    mesh.vertices().clear();
    for (uint32_t& index : indices) {
        auto found = renumbered.find(index);
        if (found == renumbered.end()) {
            // The new number is the vertex count before the append below, which is the place the
            // vertex is about to take. Indices 7, 3, 9, 9, 3, 5 become 0, 1, 2, 2, 1, 3, with four
            // vertices stored.
            found = renumbered.emplace(index, uint32_t(mesh.vertices().size())).first;
            mesh.vertices().emplace_back(data.vertices[3 * size_t(index)],
                                         data.vertices[3 * size_t(index) + 1],
                                         data.vertices[3 * size_t(index) + 2]);
        }
        index = found->second;
    }
    mesh.indices() = std::move(indices);
    return sound;
}

// Leaves the models' meshes untouched and collects the results in repairedMeshes, where updateMesh
// finds them; that call must come after this one has returned, since both change the map. One
// failed model does not stop the others: result stays 1 to the end while the loop goes on. Results
// stored before an exception remain in the map.
int ModelManagerImpl::repairMesh(const ModelPtrs& models, qvmesh::ProgressCallback cb, void* user)
{
    std::puts("Repair Mesh");
    int result = 0;
    result = guarded(OtherError::Exception, [&] {
        for (const ModelPtr& model : models) {
            std::shared_ptr<MeshModel> meshModel = PublicFunc::modelToMeshModel(model);
            // A mesh of no surface has nothing to mend; the message after
            // the repair names its file.
            if (!meshModel || !meshModel->getModelMesh() || !qvmesh::holdsSurface(*meshModel->getModelMesh()))
                continue;
            qvrepair::_s_mesh_data input;
            constructRepairMeshData(input, meshModel);
            qvrepair::_s_mesh_data output;
            {
                qvrepair::RepairModel repair(input);
                input = qvrepair::_s_mesh_data(); // the repair holds its own copy
                if (repair.repairAuto(output, cb, user) != 0) {
                    std::puts("Repair Model Fail");
                    result = 1;
                }
            }
            qvmesh::Mesh repaired(meshModel->getModelMesh()->name());
            // The conversion stands first in the condition so that it runs even after a failure;
            // with the operands swapped, result 1 would skip it and an empty mesh would be stored.
            // The test of result keeps the message from being printed again.
            if (!convertRepairMesh(repaired, output) && result == 0) {
                std::puts("Repair Model Fail");
                result = 1;
            }
            // Stored even after a failure, with whatever faces came out. A later repair of the
            // same model replaces the entry.
            repairedMeshes[meshModel] = std::move(repaired);
        }
        return result;
    });
    std::puts("End repair Mesh");
    return result;
}

bool ModelManagerImpl::updateMesh(const ModelPtrs& models)
{
    for (const ModelPtr& model : models) {
        if (!model)
            continue;
        std::shared_ptr<MeshModel> meshModel = PublicFunc::modelToMeshModel(model);
        // A model that is not a mesh, or has no stored result, is skipped. So is a model listed
        // twice, on its second turn, because its entry is already erased.
        auto found = meshModel ? repairedMeshes.find(meshModel) : repairedMeshes.end();
        if (found == repairedMeshes.end())
            continue;
        qvmesh::Mesh& stored = found->second;
        const std::shared_ptr<qvmesh::Mesh>& mesh = meshModel->getModelMesh();
        if (mesh && !stored.vertices().empty() && !stored.indices().empty()) {
            // The contents are swapped inside the existing mesh object, so everyone sharing that
            // pointer sees the repaired mesh. An empty result never gets here, and the model keeps
            // its old mesh.
            mesh->vertices().swap(stored.vertices());
            mesh->indices().swap(stored.indices());
            mesh->normals().swap(stored.normals());
            meshModel->updateMesh();
            // Checks the new mesh itself: the overload taking the model would return the state
            // remembered from before the repair. The old error edges go too, as they describe the
            // replaced mesh.
            meshModel->setMeshErrorState(isMeshError(mesh) ? 1 : 2);
            meshModel->clearErrorEdges();
        }
        // Erased whether or not it was applied, which also frees the old arrays the swap left in
        // it.
        repairedMeshes.erase(found);
    }
    return true;
}

} // namespace graph
