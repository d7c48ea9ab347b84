#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "qvmesh/SlcData.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Vector2.h"

struct GLUtesselator;

namespace graph {

// A 2D box: min x, min y, max x, max y; empty when min lies above max.
struct AABB2f {
    float minX = 3.4028235e38f;
    float minY = 3.4028235e38f;
    float maxX = -3.4028235e38f;
    float maxY = -3.4028235e38f;
    bool isEmpty() const { return minX > maxX || minY > maxY; }
};

// One contour of a layer with its box.
struct PolygonRecord {
    int index = 0; // contour index within its layer
    AABB2f box;
};

// All contours of a layer, sorted by their box diagonals.
struct LayerPolygon {
    AABB2f box;
    std::vector<PolygonRecord> polygons;
};

// An outer contour (the first record) with the holes it contains.
struct PolygonGroup {
    AABB2f box;
    std::vector<PolygonRecord> polygons;
};

struct LayerIndex {
    AABB2f box;
    std::vector<PolygonGroup> groups;
};

// The drawable form of an SLC contour model: every layer a solid slab
// (tessellated bottom and top caps and side walls) in display lists, and per
// layer a containment index of its contours for picking. Shared by the
// models that show the same file. Built and drawn with a current context;
// released on any thread (lists released without a context of the share
// group are deleted at the next draw that has one). Contours of fewer than
// four points (three distinct and the closing one) are not drawn, indexed or
// picked.
class RenderSlcData {
public:
    // Throws std::runtime_error("gluNewTess") when GLU cannot make a
    // tessellator, std::bad_alloc when OpenGL runs out of memory.
    explicit RenderSlcData(const std::shared_ptr<qvmesh::slc_data_t>& data);
    ~RenderSlcData();
    RenderSlcData(const RenderSlcData&) = delete;
    RenderSlcData& operator=(const RenderSlcData&) = delete;

    const std::shared_ptr<qvmesh::slc_data_t>& data() const { return m_data; }
    const qvmesh::AABB& aabb() const { return m_box; }
    const std::vector<LayerIndex>& layerIndex() const { return m_layerIndex; }
    const std::vector<uint32_t>& displayLists() const { return m_displayLists; }
    bool isUnrenderable() const { return m_unrenderable; }

    void calcAABB();
    // Compiles the lists first when there are none.
    void render();
    void destoryDisplayList(); // name kept as the interface gives it
    // 0 on success, otherwise the OpenGL error met (no list kept).
    unsigned generateDisplayList();

    void makePolygons();
    void makeSortedLayerPolygon(LayerPolygon& polygon, int layer) const;
    void makeLayerPolygonTree(const LayerPolygon& polygon, int layer);
    bool isParent(const LayerPolygon& polygon, int layer, size_t parent, size_t child) const;
    static void mergeAABB2f(AABB2f& into, const AABB2f& other);

    // Whether a contour takes part in drawing, the index and the picks.
    static bool isUsable(const qvmesh::SlcContour& contour) { return contour.size() >= 4; }
    // Vertices a layer puts into a display list.
    static size_t layerVertexCount(const qvmesh::SlcLayer& layer);
    // A layer starts a new list once the current one holds more vertices.
    static constexpr size_t kVerticesPerList = 20000;

private:
    void renderSurface(const qvmesh::SlcLayer& layer, double z, float normalZ);
    void renderSide(const qvmesh::SlcLayer& layer, double z, double thickness);
    // Prints the OpenGL error of a source line.
    static void printGLError(int line, unsigned code);

    bool m_unrenderable = false;
    std::vector<uint32_t> m_displayLists;
    qvmesh::AABB m_box;
    std::shared_ptr<qvmesh::slc_data_t> m_data;
    std::vector<LayerIndex> m_layerIndex;
    GLUtesselator* m_tess = nullptr;
    std::vector<double> m_scratch; // points held by the tessellator while a cap is drawn
};

} // namespace graph
