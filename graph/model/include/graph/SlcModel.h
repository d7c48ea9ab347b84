#pragma once

#include <memory>
#include <string>

#include "graph/Model.h"
#include "graph/RenderSlcData.h"

namespace graph {

// The model of an SLC file: stacked layers of contours drawn as slabs. Its
// duplicates share one render data, and with it one name.
class SlcModel : public Model {
public:
    SlcModel() = default;
    SlcModel(const SlcModel& other);
    ~SlcModel() override;

    // Holds the data (must not be null) and takes its box.
    void setData(const std::shared_ptr<RenderSlcData>& data);
    const std::shared_ptr<RenderSlcData>& data() const { return m_data; }

    void render(ModelRenderMode mode, const qvmesh::AABB& clipBox, float clipUpper,
                float clipLower) override;
    void renderForImage() override;
    bool isUnrenderable() const override;
    qvmesh::AABB aabb() override;
    qvmesh::Rect projectionRect(const qvmesh::Matrix4& modelView, const double* projection,
                                const int* viewport, bool withSupports) override;
    // The data name, followed by "(n)" when the model is numbered.
    std::string name() const override;
    std::string pureName() const override;
    void setName(const std::string& name);
    ModelPtr duplicate() override;
    bool pointPick(PickInfo& info, const qvmesh::Ray& ray, float minZ) override;
    bool rectanglePick(const qvmesh::Vector2& corner1, const qvmesh::Vector2& corner2,
                       const qvmesh::Matrix4& modelView, const double* projection,
                       const int* viewport) override;
    // Centre of the data's own box.
    qvmesh::Vector3 modelCenter() override;

    // The bottom of a layer (0 <= layer < layer count), model coordinates.
    float layerZValue(int layer) const;
    // Whether the point lies inside the layer's contours: fewer clockwise
    // than counter-clockwise contours around it.
    bool isPointInPolygons(const qvmesh::Vector2& point, int layer) const;
    // The ray (model coordinates) through the layer's bottom plane inside its
    // contours: the point and the normal facing the ray's origin.
    bool isIntersectLayer(const qvmesh::Ray& ray, int layer, qvmesh::Vector3& point,
                          qvmesh::Vector3& normal) const;
    // Whether the layer's box, projected at the layer's bottom under
    // modelView (view x model), meets the window rectangle.
    bool isIntersectLayerAABB(const qvmesh::Vector2& rectMin, const qvmesh::Vector2& rectMax,
                              const qvmesh::Matrix4& modelView, const double* projection,
                              const int* viewport, const AABB2f& box, int layer) const;

private:
    bool hasContours(int layer) const;

    std::shared_ptr<RenderSlcData> m_data;
};

} // namespace graph
