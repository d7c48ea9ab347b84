// The entry of hollowing: the model sliced at the hollowing precision, its
// parts per layer, and the inner shell built from them.
#include <memory>
#include <vector>

#include "Slicer.h"
#include "TriMesh.h"
#include "support/HollowData.h"
#include "support/HollowMesh.h"
#include "support/ModelSliceData.h"

namespace support {

void ModelSliceData::makeInteriorShell(
    const ModelInfo& info, std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>& result,
    const SimpleHollowParam& param, ProgressCallback callback, void* context, int from, int to)
{
    // The layers are overwritten below while the scene copy, layer height and
    // prepared stores stay: whatever comes next must slice again, also when
    // an exception leaves before the caller's clearup.
    markForReslice();

    std::vector<TriMesh> meshes;
    meshes.reserve(info.meshes.size());
    for (size_t i = 0; i < info.meshes.size(); ++i)
        meshes.emplace_back(TriMesh::Source(info.meshes[i].mesh, info.meshes[i].matrix), int(i));
    // Tolerances are the millimetre values truncated, without conversion to
    // units: below 1 mm only points on straight runs go.
    Slicer slicer(static_cast<int>(param.precision), static_cast<int>(param.precision * 0.25f));
    const float span = static_cast<float>(to - from);
    slicer.setProgressCallback(callback, context, from,
                               static_cast<int>(static_cast<float>(from) + 0.15f * span));
    slicer.doSlice(meshes, info.slcs, param.precision, m_sliceData);

    HollowData data;
    const size_t n = m_sliceData.layers.size();
    data.layers.resize(n);
    for (size_t f = 0; f < n; ++f) {
        const LayerData& layer = m_sliceData.layers[f];
        if (!layer.models.empty()) {
            // Only the first model entry of a layer is hollowed.
            std::vector<Paths> parts;
            Polygon::split(layer.models.front().polygons, parts);
            for (Paths& part : parts) {
                HollowPart hp;
                hp.aabb = Polygon::aabb(part);
                hp.polys = std::move(part);
                data.layers[f].parts.push_back(std::move(hp));
            }
        }
        if (callback)
            callback(static_cast<int>(static_cast<float>(from)
                                      + (0.15f + 0.05f * static_cast<float>(f + 1)
                                                     / static_cast<float>(n))
                                          * span),
                     context);
    }

    HollowParam hollow;
    hollow.precision = param.precision;
    hollow.shellThickness = param.thickness;
    hollow.tolerance = param.precision;
    hollow.arcTolerance = 0.25f * param.precision;
    hollow.intersectSpacing = param.precision;

    auto mesh = std::make_shared<qvmesh::Mesh>();
    HollowMesh shell;
    shell.setCallback(callback, context, static_cast<float>(from) + 0.2f * span,
                      static_cast<float>(to));
    shell.makeInteriorShell(data, *mesh, hollow);
    result.first = mesh;
    result.second = qvmesh::Matrix4::identity;
}

} // namespace support
