// Model type tests, casts and the mesh merge of PublicFunc.
#include "graph/PublicFunc.h"

#include <typeinfo>

#include "graph/MeshModel.h"
#include "graph/SlcModel.h"
#include "support/SupportParam.h"

namespace graph {

namespace {

// Exact dynamic type: a subclass does not count.
template <class T>
bool isExactly(const ModelPtr& model)
{
    // A null pointer is turned away first, since typeid needs a live object to read the dynamic
    // type from.
    return model && typeid(*model) == typeid(T);
}

} // namespace

bool PublicFunc::isMeshModel(const ModelPtr& model)
{
    return isExactly<MeshModel>(model);
}

bool PublicFunc::isSlcModel(const ModelPtr& model)
{
    return isExactly<SlcModel>(model);
}

std::shared_ptr<MeshModel> PublicFunc::modelToMeshModel(const ModelPtr& model)
{
    // The static cast is enough because the exact type has just been tested; null and subclasses
    // give a null pointer.
    return isExactly<MeshModel>(model) ? std::static_pointer_cast<MeshModel>(model) : nullptr;
}

std::vector<std::shared_ptr<MeshModel>> PublicFunc::modelToMeshModel(const ModelPtrs& models)
{
    std::vector<std::shared_ptr<MeshModel>> out;
    // Null models and other types are dropped, so the result can be shorter than the input and
    // positions need not match.
    for (const ModelPtr& model : models)
        if (auto mesh = modelToMeshModel(model))
            out.push_back(mesh);
    return out;
}

ModelPtr PublicFunc::addMeshIntoMeshModeled(const ModelPtr& model,
                                            const std::shared_ptr<qvmesh::Mesh>& mesh)
{
    // Unlike the exact type tests, derived mesh models are accepted here.
    const auto source = std::dynamic_pointer_cast<MeshModel>(model);
    if (!source || !source->getModelMesh())
        return nullptr;
    const qvmesh::Mesh& own = *source->getModelMesh();

    // The join goes into a new mesh, so the source model keeps its own arrays; with no mesh to
    // add, the result is a plain copy.
    auto merged = std::make_shared<qvmesh::Mesh>();
    merged->vertices() = own.vertices();
    merged->indices() = own.indices();
    if (mesh) {
        // The added mesh is in scene coordinates; bring it into the model's
        // mesh coordinates.
        const qvmesh::Matrix4 inv = source->fullTransformedMatrix(false).inverse();
        // Added indices count from their own first vertex, so they move up by the vertices already
        // there: with 8 own vertices, index 0 becomes 8.
        const uint32_t offset = static_cast<uint32_t>(own.vertices().size());
        merged->vertices().reserve(own.vertices().size() + mesh->vertices().size());
        for (const qvmesh::Vector3& v : mesh->vertices())
            merged->vertices().push_back(inv * v);
        merged->indices().reserve(own.indices().size() + mesh->indices().size());
        for (uint32_t index : mesh->indices())
            merged->indices().push_back(index + offset);
    }
    merged->name() = source->pureName();
    // Normals and box come from the joined arrays, so both calls must follow the appends.
    merged->generateNormal();
    merged->updateBoundingBox();

    auto result = std::make_shared<MeshModel>(merged);
    result->setSequence(source->sequence());
    // The vertices are still in the source's mesh coordinates, so its full matrix, the one
    // inverted above, puts the result in the same place.
    result->setInitMatrix(source->fullTransformedMatrix(false));
    result->clearDirtyFlag();
    result->setMeshErrorState(0);
    return result;
}

float PublicFunc::calcTipLength(const support::SupportStructureParam& param)
{
    return param.tipLen;
}

} // namespace graph
