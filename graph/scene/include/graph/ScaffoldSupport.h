#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "graph/Color.h"
#include "graph/Model.h"
#include "graph/RenderMesh.h"
#include "graph/ScaffoldParam.h"
#include "qvmesh/Mesh.h"

namespace graph {

// One column under a raised plate: a post standing on z = 0 with optional
// flared top and bottom sections, and a pad on top of it up to the plate
// height. Never picked as a model, unnamed, never duplicated as a model;
// its own pick finds the column.
class ScaffoldSupport : public Model {
public:
    ScaffoldSupport();
    // Shares the layer meshes and copies their offsets.
    ScaffoldSupport(const ScaffoldSupport& other);
    ~ScaffoldSupport() override;

    // While in a scene: a redraw of the columns.
    void needUpdate() override;

    // Rebuilds the layers unless they exist and every value lies within
    // 0.001 of the held one.
    void setSupportParam(const ScaffoldSupportParam& param);
    const ScaffoldSupportParam& supportParam() const { return m_param; }
    void makeLayerStructure();
    // A closed solid of revolution about z, 32 segments, 2 to 4 rings from
    // z = h down to 0: 32 n + 2 vertices and 64 n triangles. An allocation
    // failure is logged and passed on.
    static std::shared_ptr<qvmesh::Mesh> makeColumn(float radius, float height, float topRadius,
                                                    float topHeight, float bottomRadius,
                                                    float bottomHeight);

    // Replaces the translation of the current transform.
    void setPosition(const qvmesh::Vector3& p);
    qvmesh::Vector3 position() const;
    // Per layer: its mesh with the full matrix (level lift included) x its offset.
    std::vector<std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>> meshInfoList() const;

    struct Layer {
        std::shared_ptr<qvmesh::Mesh> mesh;
        qvmesh::Matrix4 offset = qvmesh::Matrix4::identity;
        RenderMesh render; // given the mesh at the first draw
    };
    const std::vector<Layer>& layers() const { return m_layers; }

    void render(ModelRenderMode mode, const qvmesh::AABB& clipBox, float clipA,
                float opacity) override;
    // The layers' boxes in the column's own frame (its transform not applied).
    qvmesh::AABB aabb() override;
    qvmesh::Rect projectionRect(const qvmesh::Matrix4& modelView, const double* projection,
                                const int* viewport, bool flag) override;
    // The nearest layer hit, in scene coordinates without the lift; the
    // caller fills the pointers of the pick record.
    bool pointPick(PickInfo& info, const qvmesh::Ray& ray, float minZ) override;
    bool rectanglePick(const qvmesh::Vector2& corner1, const qvmesh::Vector2& corner2,
                       const qvmesh::Matrix4& modelView, const double* projection,
                       const int* viewport) override;
    qvmesh::Vector3 modelCenter() override { return qvmesh::Vector3(); }

private:
    ScaffoldSupportParam m_param;
    std::vector<Layer> m_layers;
};

// The colour of a plate or column: the support colours by pick and hover
// state, the support colour in raised-plate editing, else the model colour.
Color scaffoldColor(const Model& model);

} // namespace graph
