/*
 * Samples contour models into the layers of a scene that may already hold other models. doSlice
 * maps the mid-height of each engine layer back to a contour layer, and convertPolys turns its
 * contours into thinned integer rings. Models are told apart by position: an added model gets an
 * entry in each layer, empty where it has no contours, so an index means the same model at every
 * height.
 */
#include "SlcSlicer.h"

#include <cmath>

namespace support {

SlcSlicer::SlcSlicer(int tolerance, int minEdge) : m_tolerance(tolerance), m_minEdge(minEdge) {}

void SlcSlicer::doSlice(const SlcInfo& info, float layerHeight, SliceData& data)
{
    if (!info.slc)
        return;
    const qvmesh::slc_data_t& slc = *info.slc;
    const qvmesh::Matrix4& m = info.matrix;
    const float z0 = slc.minZ;
    const float t = slc.layerThickness;
    const size_t n = slc.layers.size();
    // No thickness or a flattened z adds nothing: the layer lookup would
    // divide by zero.
    const float step = std::abs(m[2][2]) * t;
    if (!(step > 0.0f) || !std::isfinite(step))
        return;

    const float zA = m[2][2] * z0 + m[2][3];
    const float zB = m[2][3] + m[2][2] * (z0 + float(n) * t);
    const float top = std::max(zA, zB);
    const float low = std::min(zA, zB);
    // Counts the engine layers whose mid-height is not above top: layerHeight 0.5 and top 2.3 give
    // 5.1, so 5 layers, the last with its middle at 2.25. Below 1 no middle is reached, and data
    // stays as it was with no id used up.
    const float countF = (0.5f * layerHeight + top) / layerHeight;
    if (!(countF >= 1.0f) || !std::isfinite(countF))
        return;
    const size_t count = size_t(countF);

    const size_t before = data.layers.size();
    if (before < count)
        data.layers.resize(count);
    const size_t F = data.layers.empty() ? 0 : data.layers[0].models.size();
    const std::vector<ModelLayer> headEntries =
        data.layers.empty() ? std::vector<ModelLayer>() : data.layers[0].models;
    const bool mirrored = zA > zB;

    for (size_t i = 0; i < data.layers.size(); ++i) {
        LayerData& layer = data.layers[i];
        // Layers newly added on top get empty entries for the F earlier models, so that the new
        // entry lands at index F here too.
        if (i >= before && F > 0) {
            layer.models.resize(F);
            for (size_t e = 0; e < F; ++e) {
                layer.models[e].modelId = headEntries[e].modelId;
                layer.models[e].polygons.clear();
            }
        }
        ModelLayer entry;
        entry.modelId = int32_t(F);
        // Mid-height counted in contour layers from the low end: height 0.75, low 0 and step 0.2
        // give 3.75, so k = 3. In a mirrored model the stack runs downwards, and with n = 10 that
        // becomes 6.
        const float kF = ((float(i) + 0.5f) * layerHeight - low) / step;
        if (kF >= 0.0f && kF < float(n)) {
            size_t k = size_t(kF);
            // float(n) can round up for a very large n, so the index is checked again as an
            // integer.
            if (k < n) {
                if (mirrored)
                    k = n - 1 - k;
                convertPolys(slc.layers[k], m, entry.polygons);
            }
        }
        layer.models.push_back(std::move(entry));
    }
}

void SlcSlicer::convertPolys(const qvmesh::SlcLayer& layer, const qvmesh::Matrix4& m, Paths& out)
{
    out.clear();
    out.reserve(layer.size());
    for (const qvmesh::SlcContour& contour : layer) {
        // The repeated closing point is dropped; an empty contour adds nothing.
        if (contour.empty())
            continue;
        Path ring;
        ring.reserve(contour.size() - 1);
        for (size_t i = 0; i + 1 < contour.size(); ++i) {
            const qvmesh::Vector2& p = contour[i];
            const float x = m[0][0] * p.x + m[0][1] * p.y + m[0][3];
            const float y = m[1][0] * p.x + m[1][1] * p.y + m[1][3];
            const double ux = std::round(double(x) * 10000.0);
            const double uy = std::round(double(y) * 10000.0);
            // Converting a double outside the 64-bit range to an integer is undefined; 4e18 stays
            // below the limit of about 9.2e18.
            if (!std::isfinite(ux) || !std::isfinite(uy) || std::abs(ux) > 4e18
                || std::abs(uy) > 4e18)
                continue;
            ring.emplace_back(ClipperLib::cInt(ux), ClipperLib::cInt(uy));
        }
        out.push_back(std::move(ring));
    }
    Polygon::optimizePolygons(out, m_tolerance, m_minEdge, 179.9f);
}

} // namespace support
