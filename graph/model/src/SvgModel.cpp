/*
 * Takes over a parsed layer file and prepares it for drawing: totals and settings first, then the
 * xy box, then triangle, fan and strip indices for each part. The order matters, since the box and
 * the indices are built from the layers that initSvgVals moves in. renderPlan splits the layers
 * shown in a frame between prebuilt chunks, one partial slab and single layers, and the drawing
 * code follows that split.
 */
#include "graph/SvgModel.h"

#include <algorithm>

#include "qvmesh/GluPoly2Tri.h"

namespace graph {

namespace {

// Above this many points the lower layers are drawn in coarser slabs.
constexpr size_t kPointsPerVagueStep = 5000000;

} // namespace

void SvgModel::initialize(const std::string& path, svg_file_t& file, ProgressFunc progress, void* user)
{
    m_fileName = path;
    m_listBase = 0;
    m_listCount = 0;
    initSvgVals(file);
    initAabb();
    initPolyIndex(progress, user);
}

void SvgModel::initSvgVals(svg_file_t& file)
{
    m_attachLayer = file.attachLayer;
    m_buildinLayer = file.buildinLayer;
    m_attachTime = file.attachTime;
    m_baseTime = file.baseTime;
    // A negative time means not yet computed, so an estimate cached for an earlier file is not
    // reused.
    m_cachedTime = -1;
    m_cachedPrinter = 0;
    double areaSum = 0;
    size_t points = 0;
    for (const svg_layer_t& layer : file.layers) {
        areaSum += layer.area;
        for (const svg_part_t& part : layer.parts)
            points += part.points.size();
    }
    m_volume = file.layerHeight * static_cast<float>(areaSum) * 0.1f;
    // With 12000000 points the step is 12000000 / 5000000 + 1 = 3 layers per chunk. At or below
    // the limit m_vagueLayer keeps the value it had.
    if (points > kPointsPerVagueStep)
        m_vagueLayer = points / kPointsPerVagueStep + 1;
    m_layerCount = file.layers.size();
    m_currentLayer = m_layerCount;
    m_layerHeight = file.layerHeight;
    // The layers are moved, not copied, so the caller's record is empty afterwards; the sums and
    // the count above have to be taken first.
    m_layers = std::move(file.layers);
    file.layers.clear();
}

void SvgModel::initAabb()
{
    // Only x and y are known; the z range stays empty.
    m_aabb = qvmesh::AABB::invalid;
    for (const svg_layer_t& layer : m_layers)
        for (const svg_part_t& part : layer.parts)
            for (const svg_point_t& p : part.points) {
                m_aabb.min.x = std::min(m_aabb.min.x, p.x);
                m_aabb.min.y = std::min(m_aabb.min.y, p.y);
                m_aabb.max.x = std::max(m_aabb.max.x, p.x);
                m_aabb.max.y = std::max(m_aabb.max.y, p.y);
            }
}

// Fills three index tables with one entry per layer and part. Empty parts keep empty entries, so
// the tables always line up with m_layers.
void SvgModel::initPolyIndex(ProgressFunc progress, void* user)
{
    // The odd winding rule makes a contour inside another one a hole, whichever way it runs.
    qvmesh::GluPoly2Tri tess(qvmesh::GluPoly2Tri::WindingOdd);
    const size_t count = m_layers.size();
    m_triangles.assign(count, {});
    m_fans.assign(count, {});
    m_strips.assign(count, {});
    std::vector<double> coords;
    std::vector<double> added;
    for (size_t i = 0; i < count; ++i) {
        std::vector<svg_part_t>& parts = m_layers[i].parts;
        m_triangles[i].resize(parts.size());
        m_fans[i].resize(parts.size());
        m_strips[i].resize(parts.size());
        for (size_t j = 0; j < parts.size(); ++j) {
            svg_part_t& part = parts[j];
            if (part.points.empty())
                continue;
            coords.resize(part.points.size() * 3);
            for (size_t k = 0; k < part.points.size(); ++k) {
                coords[3 * k] = part.points[k].x;
                coords[3 * k + 1] = part.points[k].y;
                coords[3 * k + 2] = 0;
            }
            added.clear();
            // The tessellator's own error report is ignored: the part is
            // drawn with whatever it produced.
            tess.getIndex(coords.data(), part.points.size(), part.contourEnds, added, m_triangles[i][j],
                          m_fans[i][j], m_strips[i][j]);
            // Created vertices take the indices after the part's own points.
            for (size_t k = 0; k + 2 < added.size(); k += 3)
                part.points.push_back({static_cast<float>(added[k]), static_cast<float>(added[k + 1])});
        }
        if (progress)
            progress(static_cast<int>(60 + i * 40 / count), user);
    }
}

void SvgModel::clear()
{
    m_layers.clear();
    m_layers.shrink_to_fit();
    m_triangles.clear();
    m_fans.clear();
    m_strips.clear();
}

// Example with layer 57 of 100 shown and a step of 4: detailStart is 47, slab 3, slabLayer 44,
// chunkCalls 11 and listCount 25. So 11 chunks cover layers 0 to 43, the slab 44 to 46, and layers
// 47 to 56 are drawn singly.
SvgRenderPlan SvgModel::renderPlan(unsigned long currentLayer, unsigned long vagueLayer, unsigned long layerCount)
{
    SvgRenderPlan plan;
    const unsigned long v = std::max(vagueLayer, 1UL);
    const unsigned long c = std::min(currentLayer, layerCount);
    // The top ten shown layers are drawn one by one, the rest in chunks.
    plan.detailStart = c <= 10 ? 0 : c - 10;
    plan.slab = plan.detailStart % v;
    plan.slabLayer = plan.detailStart - plan.slab;
    plan.chunkCalls = plan.slabLayer / v;
    // Rounded up, so a shorter last chunk gets a list too: 10 layers in steps of 4 need 3.
    plan.listCount = (layerCount + v - 1) / v;
    return plan;
}

void SvgModel::setVagueLayer(unsigned long n)
{
    // 0 would divide by zero in every frame: refused.
    if (n == 0 || n == m_vagueLayer)
        return;
    // The lists were compiled for the old step; dropping them makes the next render build new
    // ones.
    deleteLists();
    m_vagueLayer = n;
}

} // namespace graph
