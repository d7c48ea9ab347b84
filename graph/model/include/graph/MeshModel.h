#pragma once

#include <memory>
#include <string>

#include <vector>

#include "graph/Model.h"
#include "graph/RenderMesh.h"
#include "qvmesh/Mesh.h"

namespace graph {

// The model of a triangle mesh, drawn through the mesh's display lists.
// Duplicated models share one mesh (and its lists), so renaming one renames
// all of them. Constructing one compiles the mesh's lists in the current
// context when it has none.
class MeshModel : public Model {
public:
    explicit MeshModel(const std::shared_ptr<qvmesh::Mesh>& mesh);
    MeshModel(const MeshModel& other);
    ~MeshModel() override;

    // Nothing outside a scene. clipUpper and clipLower go to the programs.
    void render(ModelRenderMode mode, const qvmesh::AABB& clipBox, float clipUpper,
                float clipLower) override;
    void renderForImage() override;
    bool isUnrenderable() const override;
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

    const std::shared_ptr<qvmesh::Mesh>& getModelMesh() const { return m_renderMesh.mesh(); }
    void setModelMesh(const std::shared_ptr<qvmesh::Mesh>& mesh);
    // After the mesh's vertices changed: its box, its lists and the model's box.
    void updateMesh();
    void setName(const std::string& name);

    // End points of the error edges, two per edge, drawn in the error colour.
    void setErrorEdges(const std::vector<qvmesh::Vector3>& edges);
    void clearErrorEdges();
    const std::vector<qvmesh::Vector3>& errorEdges() const { return m_errorEdges; }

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
    void beginRender(ModelRenderMode mode);
    void endRender();
    // The model program with this model's settings around one draw.
    void renderShaded(float clipUpper, float clipLower);
    void renderShaderWithOutline(const Color& color, float clipUpper, float clipLower);
    void renderOutline();
    void renderErrorEdge();
    void deleteErrorEdgeList();

    bool m_showSteep = false;
    float m_steepSinValue = 0.70710677f; // sin(45 degrees)
    int32_t m_meshErrorState = 0;
    int32_t m_displayMode = 0;
    RenderMesh m_renderMesh;
    uint32_t m_errorEdgeList = 0; // display list of the error edges, 0 for none
    std::vector<qvmesh::Vector3> m_errorEdges;
};

} // namespace graph
