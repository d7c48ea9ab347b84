#pragma once

#include <memory>
#include <string>

#include "graph/Model.h"
#include "qvmesh/Mesh.h"

namespace graph {

// The model of a triangle mesh. Duplicated models share one mesh, so
// renaming one renames all of them.
class MeshModel : public Model {
public:
    explicit MeshModel(const std::shared_ptr<qvmesh::Mesh>& mesh);
    MeshModel(const MeshModel& other);
    ~MeshModel() override;

    void render(ModelRenderMode mode, const qvmesh::AABB& clipBox, float clipA,
                float clipB) override;
    // The box from the mesh vertices under the full matrix (without base).
    qvmesh::AABB aabb() override;
    qvmesh::Rect projectionRect(const qvmesh::Matrix4& modelView, const double* projection,
                                const int* viewport, bool flag) override;
    // The mesh name, followed by "(n)" when the model is numbered.
    std::string name() const override;
    std::string pureName() const override;
    ModelPtr duplicate() override;
    bool pointPick(PickInfo& info, const qvmesh::Ray& ray, float minZ) override;
    bool rectanglePick(const qvmesh::Vector2& corner1, const qvmesh::Vector2& corner2,
                       const qvmesh::Matrix4& modelView, const double* projection,
                       const int* viewport) override;
    // Centre of the mesh's own box, mesh coordinates.
    qvmesh::Vector3 modelCenter() override;

    const std::shared_ptr<qvmesh::Mesh>& getModelMesh() const { return m_mesh; }
    void setModelMesh(const std::shared_ptr<qvmesh::Mesh>& mesh) { m_mesh = mesh; }
    void setName(const std::string& name);

    bool isShowSteep() const { return m_showSteep; }
    void showSteep(bool show);
    float steepSinValue() const { return m_steepSinValue; }
    void setSteepSinValue(float value) { m_steepSinValue = value; }
    // Cached mesh check: 0 not tested, 1 error, 2 ok.
    int32_t meshErrorState() const { return m_meshErrorState; }
    void setMeshErrorState(int32_t state) { m_meshErrorState = state; }
    // 0 plain, 1 thick wire outline only, 2 shaded with outline.
    int32_t displayMode() const { return m_displayMode; }
    void setDisplayMode(int32_t mode);

private:
    bool m_showSteep = false;
    float m_steepSinValue = 0.70710677f; // sin(45 degrees)
    int32_t m_meshErrorState = 0;
    int32_t m_displayMode = 0;
    std::shared_ptr<qvmesh::Mesh> m_mesh;
};

} // namespace graph
