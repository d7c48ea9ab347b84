// The automatic road: slicing, grid, layout, tip normals, routing, and the
// conversion of routed nodes into structures with their relations.
#include <algorithm>
#include <cmath>
#include <set>

#include "SupportGeneratorImpl.h"
#include "taskpool/TaskPool.h"
#include "support/PillarSupport.h"
#include "support/Singleton.h"
#include "support/SupportGrounding.h"
#include "support/SupportLayoutProj.h"
#include "support/SupportMesh.h"
#include "support/SupportNormal.h"
#include "support/SupportPolygonGrid.h"

namespace support {

namespace {

void report(ProgressCallback callback, void* context, int percent)
{
    if (callback)
        callback(percent, context);
}

// Divides in double before narrowing to float, and clamps the height after the shift, so an end on
// layer 0 that is shifted down stays at 0. X = 123456 becomes 12.3456.
qvmesh::Vector3 toMm(const SupportPoint& p, float h, qvmesh::Vector3 shift)
{
    return qvmesh::Vector3(float(double(p.pt.X) / 10000.0) + shift.x,
                           float(double(p.pt.Y) / 10000.0) + shift.y,
                           std::max(0.0f, float(p.layer) * h + shift.z));
}

} // namespace

// Runs the whole chain from slicing to finished structures. Returns 2 if the grid cannot be made
// and 0 otherwise, including when there is nothing to support. Until the last step result is
// indexed by model number; filterStructures then brings it into the order of modelIds.
int SupportGeneratorImpl::generatePillarSupport(std::vector<SupportStructures>& result,
                                                const std::vector<int>& modelIds,
                                                const ModelInfo& info, const SupportParam& param,
                                                const std::vector<SupportDataParamPair>& existing,
                                                ProgressCallback callback, void* context)
{
    result.resize(modelIds.size());
    if (info.meshes.empty() && info.slcs.empty())
        return 0;
    ModelSliceData* slices = Singleton<ModelSliceData>::instance();
    const SupportMesh* meshes = Singleton<SupportMesh>::instance();
    taskpool::TaskPool pool(threadCount());
    taskpool::TaskPool::Scope scope(pool);
    report(callback, context, 0);

    // The stages get consecutive percent ranges (0 to 8, 9 to 10, 11 to 84, 88 to 99), so the
    // reported progress does not fall back when one hands over to the next. A new stage needs a
    // range of its own.
    slices->sliceModel(info, param, callback, context, 0, 8);
    slices->optimizeData(param, callback, context, 9, 10);
    if (!createGrid(info, *slices, param))
        return 2;

    // Meshes come first, then slcs. The layout uses a box's position in this list as the key for
    // its end layer, so the order matters.
    std::vector<qvmesh::AABB> boxes;
    for (const MeshEntry& m : info.meshes)
        boxes.push_back(m.aabb);
    for (const SlcInfo& s : info.slcs)
        boxes.push_back(s.aabb);
    // The two lists run in parallel: entry i of existingIds is the model of entry i of
    // existingPoints.
    ExistingPoints existingPoints;
    std::vector<int32_t> existingIds;
    convertSupportPoints(existingPoints, existingIds, existing, param.layerHeight);

    std::vector<SupportPath> paths;
    {
        // The inner block ends the layout's life here, so its working data is gone before the
        // later stages allocate theirs.
        SupportLayoutProj layout;
        layout.setProgressCallback(callback, context, 11, 84, !existingPoints.empty());
        layout.makeLayout(slices->sliceData(), param, boxes, paths, existingPoints, existingIds);
    }
    report(callback, context, 85);
    // The layout has worked on all the models. Dropping the paths of unwanted ones now saves the
    // normals and the routing from handling them.
    filterSupportPath(paths, modelIds);
    report(callback, context, 86);
    SupportNormal().generatePathNormal(paths, info, param);
    report(callback, context, 87);

    // Must be declared before the guard: locals are destroyed in reverse order, so the guard still
    // finds the list alive.
    std::vector<std::shared_ptr<PathNode>> nodes;
    NodeGraphGuard guard(nodes); // the links hold each other: released on every way out
    PillarSupport pillars(slices);
    pillars.generatePaths(nodes, paths, param, callback, context, 88, 99);
    if (paths.empty())
        return 0;
    // What the stages left standing on nothing goes, and with it what stood on that.
    dropUngroundedNodes(nodes, pillars.trunkLegs(),
                        [&](const PathNode& node) { return keepNode(node, param); });

    const size_t models = info.modelCount();
    result.assign(models, SupportStructures());
    NodeStructures structures;
    const float h = param.layerHeight;
    for (const std::shared_ptr<PathNode>& node : nodes) {
        const size_t n = node->points.size();
        if (n == 0 || node->modId < 0 || size_t(node->modId) >= models)
            continue;
        // Not a repeat of the call above: the grounding step applies keepNode only to nodes that
        // stand on their own foot. Those that stand through a host, a leg or a link are tested
        // here for the first time.
        if (!keepNode(*node, param))
            continue;
        SupportStructurePtr s = convertNodeToStructrue(*meshes, node, param, h * 0.5f, true);
        // result and structures hold the same pointer, so the relations set below show up in
        // result too.
        result[size_t(node->modId)].push_back(s);
        structures[node] = s;
    }
    // Relations are looked up in the finished map, so all the nodes must be converted first. A
    // partner that was not converted is passed over. With no indices given, connectIndices stays
    // empty.
    setSupportStructConnects(structures, NodeIndices());
    setSupportStructAdhering(structures);
    filterStructures(result, modelIds);
    report(callback, context, 100);
    return 0;
}

// Decides whether a node is worth a structure. A node too short for its shape, below three points
// with a tip or two without, passes only if it ends on layer 0: a tip with two points is kept when
// it ends there and dropped when it ends on layer 12. With exteriorSupport, nodes of three or more
// points that end on a model above layer 0 are refused as well.
bool SupportGeneratorImpl::keepNode(const PathNode& node, const SupportParam& param)
{
    const size_t n = node.points.size();
    if (n == 0)
        return false;
    const SupportPoint& last = node.points.back();
    if (n < (node.hasTip ? 3u : 2u) && last.layer != 0)
        return false;
    return !(n >= 3 && param.exteriorSupport && node.bottomOnModel && last.layer > 0);
}

void SupportGeneratorImpl::convertSupportPoints(ExistingPoints& points,
                                                std::vector<int32_t>& modelIds,
                                                const std::vector<SupportDataParamPair>& existing,
                                                float layerHeight)
{
    points.clear();
    modelIds.clear();
    points.reserve(existing.size());
    modelIds.reserve(existing.size());
    for (const SupportDataParamPair& e : existing) {
        // A support without points has no contact to keep others away from.
        if (e.data.points.empty())
            continue;
        // The first point is the contact, and the tip size is stored with it. A skipped support
        // adds to neither list, which keeps them parallel.
        points.emplace_back(convertVector3ToPoint(e.data.points.front(), layerHeight),
                            e.param.tipSize);
        modelIds.push_back(e.modelId);
    }
}

// Keeps the order of the remaining paths. They are moved, not copied, and the reserve for the full
// count is given back at the end.
void SupportGeneratorImpl::filterSupportPath(std::vector<SupportPath>& paths,
                                             const std::vector<int>& modelIds)
{
    const std::set<int> wanted(modelIds.begin(), modelIds.end());
    std::vector<SupportPath> kept;
    kept.reserve(paths.size());
    for (SupportPath& p : paths)
        if (wanted.count(p.modId))
            kept.push_back(std::move(p));
    kept.shrink_to_fit();
    paths.swap(kept);
}

// Turns layer and grid positions into millimetres and builds the pieces. With adjustEnds, ends
// that touch a model are pushed o into it, so that the support overlaps the surface instead of
// just meeting it.
SupportStructurePtr SupportGeneratorImpl::convertNodeToStructrue(const SupportMesh&,
                                                                 const std::shared_ptr<PathNode>& node,
                                                                 const SupportParam& param,
                                                                 float o, bool adjustEnds)
{
    auto s = std::make_shared<SupportStructure>();
    const PathNode& N = *node;
    const float h = param.layerHeight;
    s->type = N.supportStructureType();
    s->data.spareFlag = false;
    s->data.hasTip = N.hasTip;
    s->data.bottomOnModel = N.bottomOnModel;
    s->data.scale = N.scale;
    s->data.linkable = N.linkable;
    for (const SupportPoint& c : N.bottomContacts) {
        // On layer 0 the contact rests on the platform, so it is not sunk.
        const float f = (N.bottomOnModel && c.layer > 0) ? -o : 0.0f;
        s->data.bottomContacts.push_back(toMm(c, h, qvmesh::Vector3(0, 0, f)));
    }
    const size_t n = N.points.size();
    for (size_t i = 0; i < n; ++i) {
        qvmesh::Vector3 shift(0, 0, 0);
        if (adjustEnds) {
            if (i == 0 && (N.hasTip || N.supportStructureType() == SupportStructureType::Link)) {
                if (n < 2) {
                    // A single point gives no direction, so it goes straight up.
                    shift.z = o;
                } else {
                    // The tip is pushed o further along the path into the model.
                    const qvmesh::Vector3 a = toMm(N.points[0], h, qvmesh::Vector3(0, 0, 0));
                    const qvmesh::Vector3 b = toMm(N.points[1], h, qvmesh::Vector3(0, 0, 0));
                    // For a = (0, 0, 10) and b = (3, 0, 6) the unit direction is (-0.6, 0, 0.8),
                    // and o = 0.025 shifts the tip by (-0.015, 0, 0.02). If both points coincide,
                    // the direction stays zero and so does the shift.
                    qvmesh::Vector3 d(a.x - b.x, a.y - b.y, a.z - b.z);
                    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
                    if (len > 0.0f)
                        d = qvmesh::Vector3(d.x / len, d.y / len, d.z / len);
                    shift = qvmesh::Vector3(d.x * o, d.y * o, d.z * o);
                }
            } else if (i + 1 == n && i != 0 && N.bottomOnModel && N.points[i].layer > 0) {
                shift.z = -o; // the foot sinks into the model
            }
        }
        s->data.points.push_back(toMm(N.points[i], h, shift));
    }
    // Comes last because the pieces are built from the finished points, contacts and scale in
    // s->data.
    s->meshes = getSupportMesh(SupportType::Pillar, s->data, param.structureParam);
    return s;
}

// Links each structure to those of its connected nodes. A node without a structure in the map is
// recorded by its index instead, provided indices lists it.
void SupportGeneratorImpl::setSupportStructConnects(const NodeStructures& structures,
                                                    const NodeIndices& indices)
{
    for (const auto& [node, s] : structures) {
        for (const std::shared_ptr<PathNode>& c : node->connections()) {
            const auto found = structures.find(c);
            if (found != structures.end()) {
                s->connects.push_back(found->second);
            } else if (!indices.empty()) {
                const auto index = indices.find(c);
                if (index != indices.end())
                    s->connectIndices.push_back(index->second);
            }
        }
        for (const AdheringNode& a : node->getAdherings()) {
            const auto found = structures.find(a.node);
            if (found != structures.end())
                s->adherings.push_back({found->second, qvmesh::Vector3(0, 0, 0), a.atEnd});
        }
    }
}

void SupportGeneratorImpl::setSupportStructAdhering(const NodeStructures& structures)
{
    for (const auto& [node, s] : structures)
        for (const AdheringNode& a : node->getAdherings()) {
            const auto found = structures.find(a.node);
            if (found == structures.end())
                continue;
            const SupportStructurePtr& t = found->second;
            qvmesh::Vector3 p(0, 0, 0);
            // The point of contact is the end of the partner that a.atEnd selects, and the origin
            // if the partner has no points.
            if (!t->data.points.empty())
                p = a.atEnd ? t->data.points.back() : t->data.points.front();
            s->adherings.push_back({t, p, a.atEnd});
        }
}

// Reorders the lists from model number to request order: modelIds {2, 0} yields result[2], then
// result[0]. The lists are copied, so an id given twice gets the same structures in both places.
void SupportGeneratorImpl::filterStructures(std::vector<SupportStructures>& result,
                                            const std::vector<int>& modelIds)
{
    std::vector<SupportStructures> filtered(modelIds.size());
    for (size_t i = 0; i < modelIds.size(); ++i) {
        const int id = modelIds[i];
        // An id that names no model gets an empty list.
        if (id >= 0 && size_t(id) < result.size())
            filtered[i] = result[size_t(id)];
    }
    result.swap(filtered);
}

} // namespace support
