#include "qvslicer/SliceLayout.h"

#include <algorithm>
#include <stdexcept>

#include "qvslicer/SlicerConfig.h"

namespace qvslicer {

namespace {
constexpr int32_t kMaxLayers = 1000000;
}

std::pair<Point3i32, Point3i32> SliceLayout::getAAbb(const std::vector<TriMesh>& meshes,
                                                     const std::vector<SlcData>& slcs)
{
    Point3i32 lo{INT32_MAX, INT32_MAX, INT32_MAX};
    Point3i32 hi{INT32_MIN, INT32_MIN, INT32_MIN};
    auto fold = [&lo, &hi](const Point3i32& a, const Point3i32& b) {
        lo.x = std::min(lo.x, a.x);
        lo.y = std::min(lo.y, a.y);
        lo.z = std::min(lo.z, a.z);
        hi.x = std::max(hi.x, b.x);
        hi.y = std::max(hi.y, b.y);
        hi.z = std::max(hi.z, b.z);
    };
    for (const TriMesh& mesh : meshes)
        fold(mesh.m_min, mesh.m_max);
    for (const SlcData& slc : slcs) {
        Point3i32 a;
        Point3i32 b;
        slc.calcAabb(a, b);
        fold(a, b);
    }
    return {lo, hi};
}

void SliceLayout::getSliceHeights(const slicer_config_t& config, float topZ,
                                  std::vector<int32_t>& thicknesses, std::vector<int32_t>& heights)
{
    thicknesses.clear();
    heights.clear();
    // Single precision on purpose: 0.13 mm gives 130 um, not 129.
    const int32_t t = static_cast<int32_t>(config.layerHeight * 1000.0f);
    if (t <= 0)
        return; // the configuration's range keeps the layer height positive
    const float count = (static_cast<float>(t / 2) + topZ) / static_cast<float>(t);
    // Negative, NaN and absurd counts give no layers rather than a huge list.
    if (!(count >= 1.0f))
        return;
    // Bounds the layer list: a million layers is metres of print at any
    // allowed layer height.
    if (count > static_cast<float>(kMaxLayers))
        throw std::runtime_error("model too tall to slice");
    const int32_t n = static_cast<int32_t>(count);
    thicknesses.assign(static_cast<size_t>(n), t);
    heights.resize(static_cast<size_t>(n));
    int64_t below = 0;
    for (int32_t i = 0; i < n; ++i) {
        heights[i] = static_cast<int32_t>(below + thicknesses[i] / 2);
        below += thicknesses[i];
    }
}

} // namespace qvslicer
