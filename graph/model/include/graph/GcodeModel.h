#pragma once
// The preview of a tool-path file: every segment between two consecutive
// commands as a box ("tube") of the extruded width and the path's
// thickness, per layer, split into model and support groups. It also
// carries the file's print time and material use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graph/GcodeConsume.h"
#include "graph/GcodeTypes.h"
#include "graph/GraphTypes.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// One segment (a value type).
class GcodePath {
public:
    // False when the segment is shorter than 0.001 mm (nothing changes);
    // otherwise the segment is made, hidden or drawn.
    bool setPath(const G1Command& a, const G1Command& b, float thickness);
    void generateMesh(const qvmesh::Vector3& p0, const qvmesh::Vector3& p1, float width, float height);
    // One batch of quads, no end caps; nothing when hidden.
    void render() const;

    bool hidden = true;
    uint8_t extruder = 2;
    qvmesh::Vector3 start;
    qvmesh::Vector3 end;
    qvmesh::Vector3 corners[8];
    qvmesh::Vector3 normals[4];  // -side, down, side, up
};

struct GcodeGroup {
    float thickness = 0;
    std::vector<GcodePath> paths;
};

class GcodeLayer {
public:
    // One model and one support group per non-empty path.
    void setPath(const std::vector<PathCommand>& paths);
    // One model and one support group for commands [first, last), each
    // segment as thick as its end's height over baseZ.
    void setPath(const G1Command* first, const G1Command* last, float baseZ);
    void renderModel(ExtruderType type) const;
    void renderSupport(ExtruderType type) const;
    void merge(const GcodeLayer& other);
    // Over the end points of the drawn segments; invalid when none.
    qvmesh::AABB getAABB() const;

    bool isEmpty() const { return m_empty; }
    const std::vector<GcodeGroup>& modelGroups() const { return m_model; }
    const std::vector<GcodeGroup>& supportGroups() const { return m_support; }

private:
    void addSegment(const G1Command& a, const G1Command& b, float thickness, GcodeGroup& model,
                    GcodeGroup& support);

    bool m_empty = true;
    std::vector<GcodeGroup> m_model;
    std::vector<GcodeGroup> m_support;
};

class GcodeModel {
public:
    explicit GcodeModel(const std::string& path);
    // The file's M118 print range gives the box: (-x, -y, 0) to (x, y, z).
    GcodeModel(const std::string& path, const qvmesh::Vector3& range);
    GcodeModel(const GcodeModel&) = delete;
    GcodeModel& operator=(const GcodeModel&) = delete;
    ~GcodeModel();

    // Builds the layers, the box (when computed) and the estimate: from the
    // commands when calculate is set, else from the file's header values.
    // Returns 0; an exception (out of memory) releases what was built and
    // propagates.
    int setCommands(const std::vector<LayerCommand>& layers, bool calculate, float printTime, float material2,
                    float material1);
    // Name kept as the interface gives it.
    void initlize(const std::vector<LayerCommand>& layers);
    void initlize(const std::vector<G1Command>& commands);
    void calcAABB();

    // Precondition: setCommands ran.
    float getTimeConsume() const;
    float getExtrusionConsume(ExtruderType type) const;

    // Clamped to 0 .. layer count; returns the value.
    int setCurrentLayer(int n);
    unsigned long currentLayer() const { return m_currentLayer; }
    // Groups (model and support) of the first n layers; -1: all.
    int getPathCount(int n) const;
    size_t layerCount() const { return m_layers.size(); }
    const GcodeLayer& layer(size_t i) const { return *m_layers[i]; }
    const qvmesh::AABB& aabb() const { return m_aabb; }
    const std::string& fileName() const { return m_fileName; }

    void render() const;
    void beginRender() const;
    void endRender() const;
    void clearLayerList();

private:
    std::string m_fileName;
    unsigned long m_currentLayer = 0;
    std::unique_ptr<GcodeConsume> m_gcodeConsume;
    qvmesh::AABB m_aabb = qvmesh::AABB::invalid;
    bool m_computeBox = true;
    std::vector<std::unique_ptr<GcodeLayer>> m_layers;
};

} // namespace graph
