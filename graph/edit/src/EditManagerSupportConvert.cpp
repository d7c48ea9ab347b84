// Between the scene and the support engine: the engine's view of the models,
// and engine structures turned into scene supports with their links.
#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "graph/EditManagerSupport.h"
#include "graph/MeshModel.h"
#include "graph/Model.h"
#include "graph/PublicFunc.h"
#include "graph/SlcModel.h"

namespace graph {

namespace {

// A raise height up to this counts as none, so no model is lifted.
constexpr float kRaiseTolerance = 0.001f;

using StructureMap = std::unordered_map<const support::SupportStructure*, SupportPtr>;

// Both kinds count alike, so a link keeps its flag when convertSupportWithPicker turns a pillar
// into a PillarOnSupport midway through its loop.
bool isPillarKind(support::SupportStructureType type)
{
    return type == support::SupportStructureType::Pillar
        || type == support::SupportStructureType::PillarOnSupport;
}

// The connections and adherings of one structure, as far as they name
// structures of the batch: an entry for a structure outside it would name no
// support and is left out.
void linkWithinBatch(const support::SupportStructure& structure, const SupportPtr& support,
                     const StructureMap& made)
{
    for (const support::SupportStructurePtr& other : structure.connects) {
        const auto it = other ? made.find(other.get()) : made.end();
        if (it == made.end())
            continue;
        support->addConnection(it->second, isPillarKind(other->type));
    }
    for (const support::AdheringInfo& a : structure.adherings) {
        const auto it = a.support ? made.find(a.support.get()) : made.end();
        if (it == made.end())
            continue;
        support->adAdhering(it->second, a.point, a.atEnd);
    }
}

void linkExisting(const support::SupportStructure& structure, const SupportPtr& support,
                  const EditManagerSupport::ExistingSupports& existing)
{
    // An index is the key under which the caller stored the support in existing; one without an
    // entry is skipped.
    for (int32_t index : structure.connectIndices) {
        const auto it = existing.find(index);
        if (it == existing.end() || !it->second)
            continue;
        support->addConnection(it->second, true);
        // The link is written on both sides, which changes a support already in the scene. A
        // caller that must be able to undo this has to read the link states first.
        it->second->addConnection(support, false);
    }
}

// A count, not a flag: with two EngineBusy objects alive it is 2, and the end of the first leaves
// 1, so the engine stays busy until the last is gone.
std::atomic<int> g_engineBusy{0};

} // namespace

EditManagerSupport::EngineBusy::EngineBusy() { ++g_engineBusy; }
EditManagerSupport::EngineBusy::~EngineBusy() { --g_engineBusy; }
bool EditManagerSupport::engineBusy() { return g_engineBusy.load() > 0; }

// Fills info and also rewrites models, so a caller that needs its own order has to pass a copy.
// Null entries and models that are neither mesh nor slice drop out of the list, though the box of
// the latter still joins info.aabb.
void EditManagerSupport::convertModelToModelInfo(ModelPtrs& models, support::ModelInfo& info,
                                                 const ModelPtrs& toLift, float raiseHeight)
{
    info.aabb = qvmesh::AABB::invalid;
    ModelPtrs meshModels;
    ModelPtrs slcModels;
    for (const ModelPtr& model : models) {
        if (!model)
            continue;
        qvmesh::Matrix4 matrix = model->fullTransformedMatrix(false);
        qvmesh::AABB box = model->aabb();
        if (raiseHeight > kRaiseTolerance && std::find(toLift.begin(), toLift.end(), model) != toLift.end()) {
            // Puts the underside at raiseHeight: a box from 2 to 12 with a raise of 5 moves up 3,
            // to 5 and 15. The matrix and the box must get the same lift.
            const float lift = raiseHeight - box.min.z;
            qvmesh::Matrix4 t = qvmesh::Matrix4::identity;
            // The z shift of a matrix for column vectors; multiplying from the left applies it
            // after the model's own transform.
            t[2][3] = lift;
            matrix = t * matrix;
            box.min.z += lift;
            box.max.z += lift;
        }
        info.aabb.merge(box);
        if (PublicFunc::isMeshModel(model)) {
            info.meshes.push_back({std::static_pointer_cast<MeshModel>(model)->getModelMesh(), matrix, box});
            meshModels.push_back(model);
        } else if (PublicFunc::isSlcModel(model)) {
            const std::shared_ptr<RenderSlcData>& data = std::static_pointer_cast<SlcModel>(model)->data();
            // A slice model without data still takes a slot with a null pointer, so positions in
            // the list and in info stay aligned.
            info.slcs.push_back({data ? data->data() : nullptr, matrix, box});
            slcModels.push_back(model);
        }
    }
    // Position i now names entry i of the info, meshes first.
    meshModels.insert(meshModels.end(), slcModels.begin(), slcModels.end());
    // Slice A, mesh B and slice C come back in the order B, A, C.
    models = std::move(meshModels);
}

// Makes one support without links; the structure is dereferenced and must not be null.
SupportPtr EditManagerSupport::convertSupport(const support::SupportStructurePtr& structure,
                                              const ModelPtr& model, const support::SupportParam& param)
{
    auto support = std::make_shared<Support>(*structure, param);
    support->setParentModel(model);
    support->setSupportType(structure->type);
    return support;
}

bool EditManagerSupport::convertSupport(SupportPtrs& out, const std::vector<Structures>& structures,
                                        const ModelPtrs& models, const support::SupportParam& param)
{
    if (structures.empty())
        return true;
    // List i belongs to model i, so unequal counts cannot be paired and nothing is converted. No
    // lists at all counts as success.
    if (structures.size() != models.size())
        return false;
    StructureMap made;
    std::vector<std::pair<const support::SupportStructure*, SupportPtr>> pairs;
    for (size_t i = 0; i < structures.size(); ++i) {
        for (const support::SupportStructurePtr& s : structures[i]) {
            if (!s)
                continue;
            SupportPtr support = convertSupport(s, models[i], param);
            out.push_back(support);
            made[s.get()] = support;
            pairs.emplace_back(s.get(), support);
        }
    }
    // Linking waits until every support exists, because a structure may name one that comes later
    // or belongs to another model's list.
    for (const auto& [structure, support] : pairs)
        linkWithinBatch(*structure, support, made);
    releaseLinks(structures);
    return true;
}

void EditManagerSupport::convertSupport(SupportPtrs& out, const Structures& structures, const ModelPtr& model,
                                        const support::SupportParam& param, const ExistingSupports& existing)
{
    // Replaces what out held, unlike the batch form above, which appends.
    out.clear();
    out.reserve(structures.size());
    StructureMap made;
    std::vector<std::pair<const support::SupportStructure*, SupportPtr>> pairs;
    for (const support::SupportStructurePtr& s : structures) {
        if (!s)
            continue;
        SupportPtr support = convertSupport(s, model, param);
        out.push_back(support);
        made[s.get()] = support;
        pairs.emplace_back(s.get(), support);
    }
    for (const auto& [structure, support] : pairs) {
        linkWithinBatch(*structure, support, made);
        linkExisting(*structure, support, existing);
    }
    releaseLinks(structures);
}

void EditManagerSupport::convertSupportWithPicker(SupportPtr& picked, SupportPtrs& out,
                                                  const Structures& structures, const ModelPtr& model,
                                                  const support::SupportParam& param,
                                                  const ExistingSupports& existing)
{
    out.clear();
    out.reserve(structures.size());
    StructureMap made;
    std::vector<std::pair<support::SupportStructure*, SupportPtr>> pairs;
    for (const support::SupportStructurePtr& s : structures) {
        if (!s)
            continue;
        SupportPtr support = convertSupport(s, model, param);
        out.push_back(support);
        made[s.get()] = support;
        pairs.emplace_back(s.get(), support);
    }
    for (const auto& [structure, support] : pairs) {
        linkWithinBatch(*structure, support, made);
        linkExisting(*structure, support, existing);
        // A pillar on the picked support stands on it and adheres at its tip.
        if (structure->type == support::SupportStructureType::Pillar) {
            structure->type = support::SupportStructureType::PillarOnSupport;
            support->setSupportType(support::SupportStructureType::PillarOnSupport);
            // Writes into the picked support itself; a null pick or an empty path adds no
            // adhering.
            if (picked && !support->data().points.empty())
                picked->adAdhering(support, support->data().points.front(), false);
        }
    }
    releaseLinks(structures);
}

void EditManagerSupport::releaseLinks(const Structures& structures)
{
    // Structures hold pointers to one another, and two that name each other would keep both alive;
    // clearing the lists breaks the ring. It has to follow the linking, which reads these lists.
    for (const support::SupportStructurePtr& s : structures) {
        if (!s)
            continue;
        s->connects.clear();
        s->adherings.clear();
    }
}

void EditManagerSupport::releaseLinks(const std::vector<Structures>& structures)
{
    for (const Structures& list : structures)
        releaseLinks(list);
}

} // namespace graph
