/*
 * Cuts a list of models with one plane and returns an upper and a lower part for each model the
 * plane really splits. All models are first converted to mesh models, so a refusal happens before
 * any cutting. Each mesh is then cut in its own coordinates and the parts get the source's full
 * transform as their initial matrix. Results are collected locally and swapped into the output
 * lists at the end, so an exception on the way leaves those lists as they were.
 */
#include "graph/ModelCut.h"

#include <cstdio>
#include <string>
#include <utility>

#include "graph/ExceptionGuard.h"
#include "graph/MeshModel.h"
#include "graph/PublicFunc.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "qvmesh/PlaneCut.h"

namespace graph {

namespace {

qvmesh::Matrix4 translation(const qvmesh::Vector3& v)
{
    qvmesh::Matrix4 m = qvmesh::Matrix4::identity;
    m.m[0][3] = v.x;
    m.m[1][3] = v.y;
    m.m[2][3] = v.z;
    return m;
}

std::shared_ptr<MeshModel> makePart(const std::shared_ptr<qvmesh::Mesh>& mesh,
                                    const MeshModel& source, const qvmesh::Matrix4& placement)
{
    auto part = std::make_shared<MeshModel>(mesh);
    part->setInitMatrix(placement);
    part->clearDirtyFlag();
    part->setExtruder(source.extruder());
    return part;
}

} // namespace

int cutModels(const qvmesh::Plane& plane, ModelPtrs& parts, ModelPtrs& cutSources,
              const ModelPtrs& models, bool keepInPlace, qvmesh::ProgressCallback progress,
              void* user)
{
    // Also keeps the division by the model count below from dividing by zero.
    if (models.empty())
        return 0;
    std::vector<std::shared_ptr<MeshModel>> meshModels;
    for (const ModelPtr& model : models) {
        auto mesh = PublicFunc::modelToMeshModel(model);
        if (!mesh || !mesh->getModelMesh())
            return 1; // a contour or preview model cannot be cut: refuse the whole call
        meshModels.push_back(std::move(mesh));
    }

    return guarded(OtherError::Unknown, [&] {
        // The parts move apart by a tenth of the diagonal of the common box, and only in X and Y.
        // With a diagonal of 100 and normal (0, 0, 1), the upper part shifts by (10, 10, 0) and
        // the lower by (-10, -10, 0).
        const float g = 0.1f * PublicFunc::getModelAABB(models, true, false).getSize().length();
        const qvmesh::Vector3& n = plane.normal;
        const qvmesh::Vector3 t = keepInPlace
            ? qvmesh::Vector3()
            : qvmesh::Vector3(g * (n.x + n.z), g * (n.y + n.z), 0.0f);
        // Each model gets an equal share of the progress: three models report 0 to 33, 33 to 66
        // and 66 to 99.
        const int step = 100 / static_cast<int>(models.size());

        ModelPtrs newParts;
        ModelPtrs sources;
        std::vector<std::string> names; // one per part, given after success
        for (size_t i = 0; i < meshModels.size(); ++i) {
            const std::shared_ptr<MeshModel>& source = meshModels[i];
            const qvmesh::Matrix4 full = source->fullTransformedMatrix(false);
            const qvmesh::Plane local = PublicFunc::transformPlane(plane, full);

            auto upper = std::make_shared<qvmesh::Mesh>();
            auto lower = std::make_shared<qvmesh::Mesh>();
            PlaneCut cutter;
            const int from = static_cast<int>(i) * step;
            cutter.setCallBack(progress, user, from, from + step);
            cutter.cutMesh(*source->getModelMesh(), local.getPointOnPlane(), local.normal, *upper,
                           *lower);
            if (!upper->isValid() || !lower->isValid())
                continue; // the plane misses this model

            // The shift stands left of the full matrix, so it acts in world axes after the
            // source's own transform. Parts 2k and 2k+1 belong to cut source k.
            newParts.push_back(makePart(upper, *source, translation(t) * full));
            newParts.push_back(makePart(lower, *source, translation(-t) * full));
            names.push_back(source->pureName());
            names.push_back(source->pureName());
            sources.push_back(models[i]);
        }

        // The scene is written to only after every cut has run.
        Scene* scene = Singleton<Scene>::instance();
        for (size_t k = 0; k < newParts.size(); ++k)
            scene->setModelFileInfo(newParts[k], names[k], -1);
        parts.swap(newParts);
        cutSources.swap(sources);
        return 0;
    });
}

} // namespace graph
