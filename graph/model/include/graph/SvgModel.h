#pragma once
// The 3D preview of a sliced svgx file: every layer's filled polygons as a
// slab of the layer height, stacked up to the current layer. Built on the
// task thread, drawn on the GUI thread; owned by the scene once shown.
#include <cstdint>
#include <string>
#include <vector>

#include "graph/PrinterType.h"
#include "graph/SvgTypes.h"
#include "qvmesh/base/AABB.h"

namespace graph {

// What one frame draws: the layers below detailStart as chunkCalls display
// lists of vague layers each, then (slab > 0) layer slabLayer as one slab of
// slab layers, then every layer from detailStart up to the current layer
// singly; listCount is the number of display lists the model keeps.
struct SvgRenderPlan {
    unsigned long detailStart = 0;
    unsigned long chunkCalls = 0;
    unsigned long slabLayer = 0;
    unsigned long slab = 0;
    unsigned long listCount = 0;
};

class SvgModel {
public:
    using ProgressFunc = void (*)(int percent, void* user);

    SvgModel() = default;
    SvgModel(const SvgModel&) = delete;
    SvgModel& operator=(const SvgModel&) = delete;
    // Deletes the display lists (in the GL context they were made in).
    ~SvgModel();

    // Takes the file's layers over and triangulates them (progress 60 to
    // 100). Out of memory and a tessellator that cannot be made throw.
    void initialize(const std::string& path, svg_file_t& file, ProgressFunc progress, void* user);
    void initSvgVals(svg_file_t& file);
    void initAabb();
    void initPolyIndex(ProgressFunc progress, void* user);
    void clear();

    // Draws the preview in the current GL context; display lists are built
    // lazily by the first call.
    void render();
    static SvgRenderPlan renderPlan(unsigned long currentLayer, unsigned long vagueLayer,
                                    unsigned long layerCount);

    // Print-time estimates in minutes ((seconds + 59) / 60), cached until the
    // printer type changes: type 10 at 6.928837 s a layer, type 2 its own
    // estimate, every other type 10.7 s a layer.
    float getTimeConsume(PrinterType type);
    float getTimeConsumeVastreloMax();
    // The general estimate with the given seconds per layer.
    float getTimeConsumeTarsel(float secondsPerLayer);
    float getLayerMotorTime() const;

    // 0 is refused (no change); a new value drops the display lists.
    void setVagueLayer(unsigned long n);
    unsigned long vagueLayer() const { return m_vagueLayer; }

    unsigned long currentLayer() const { return m_currentLayer; }
    void setCurrentLayer(unsigned long n) { m_currentLayer = n; }
    unsigned long layerCount() const { return m_layerCount; }
    float layerHeight() const { return m_layerHeight; }
    float volume() const { return m_volume; }
    const qvmesh::AABB& aabb() const { return m_aabb; }
    const std::string& fileName() const { return m_fileName; }
    const std::vector<svg_layer_t>& layers() const { return m_layers; }
    // Per layer and part: triangle indices, and fan and strip records {n, indices}.
    const std::vector<std::vector<std::vector<int>>>& triangles() const { return m_triangles; }
    const std::vector<std::vector<std::vector<int>>>& fans() const { return m_fans; }
    const std::vector<std::vector<std::vector<int>>>& strips() const { return m_strips; }
    unsigned int displayListBase() const { return m_listBase; }
    unsigned long displayListCount() const { return m_listCount; }

private:
    void renderLayer(unsigned long layer, bool single, int layers);
    void renderSide(const svg_part_t& part, bool single, int layers);
    static void setNormal(const std::vector<svg_point_t>& points, int from, int to);
    bool buildLists(unsigned long compiledBelow);
    void deleteLists();

    std::string m_fileName;
    unsigned long m_currentLayer = 0;
    unsigned long m_layerCount = 0;
    float m_layerHeight = 0;
    float m_cachedTime = -1;  // minutes, or seconds while the printer type 2 estimate is cached
    float m_volume = 0;       // ml
    std::vector<svg_layer_t> m_layers;
    qvmesh::AABB m_aabb = qvmesh::AABB::invalid;
    std::vector<std::vector<std::vector<int>>> m_triangles;
    std::vector<std::vector<std::vector<int>>> m_fans;
    std::vector<std::vector<std::vector<int>>> m_strips;
    unsigned int m_listBase = 0;
    unsigned long m_listCount = 0;
    int m_cachedPrinter = 0;
    int32_t m_attachLayer = 0;
    int32_t m_buildinLayer = 0;
    float m_attachTime = 0;
    float m_baseTime = 0;
    unsigned long m_vagueLayer = 1;
};

} // namespace graph
