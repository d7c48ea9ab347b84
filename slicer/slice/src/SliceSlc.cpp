/*
 * Fills the layers of a print from models that are already stored as stacks of contours. For each
 * print layer, doCraft pairs every contour model with its settings, looks up the stored layer at
 * that print height, converts its points to integers and hands the cleaned contours to m_genParts.
 * The constructor's heights need at least as many entries as its thicknesses, because the layer
 * loop checks only the latter.
 */
#include "qvslicer/SliceSlc.h"

#include <cmath>
#include <cstdint>

#include "qvslicer/NameLoader.h"
#include "qvslicer/OptData.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/ProgressMgr.h"
#include "qvslicer/SliceUtils.h"
#include "qvslicer/SlicerConfig.h"

namespace qvslicer {

namespace {

// trunc(v x 1000) in single precision; file values beyond the 32-bit range
// (or NaN) are clamped instead of being undefined conversions.
ClipperLib::cInt toMicrons(float v)
{
    const float um = v * 1000.0f;
    // Written as a negated comparison so that NaN, which fails every comparison, lands here too.
    if (!(um > -2147483648.0f))
        return um != um ? 0 : INT32_MIN;
    // 2147483647 has no exact float, so the test is against the next power of two, the first value
    // that no longer fits.
    if (!(um < 2147483648.0f))
        return INT32_MAX;
    // Truncation goes towards zero: 1.2345 becomes 1234 and -1.2345 becomes -1234.
    return static_cast<int32_t>(um);
}

} // namespace

SliceSlc::SliceSlc(const std::vector<int32_t>& thicknesses, const std::vector<int32_t>& heights)
    : m_thicknesses(thicknesses)
    , m_heights(heights)
{
}

void SliceSlc::doCraft(const std::vector<SlcData>& slcs, const std::vector<opt_model_t>& models,
                       slice_data_t& data)
{
    if (m_thicknesses.empty())
        return;
    initVals(slcs, data.config);
    const size_t n = data.layers.size();
    for (size_t i = 0; i < n && i < m_thicknesses.size(); ++i) {
        layer_data_t& layer = data.layers[i];
        layer.thickness = m_thicknesses[i];
        // Models and contour data are matched by index; surplus entries in the longer list are
        // skipped.
        for (size_t s = 0; s < slcs.size() && s < models.size(); ++s)
            sliceVolumeLayer(slcs[s], models[s], static_cast<int32_t>(i), layer.volumes);
        ProgressMgr::update(CRAFT_SLICE_SLC, "sliceSlc", static_cast<float>(i + 1) / static_cast<float>(n));
    }
}

void SliceSlc::initVals(const std::vector<SlcData>&, const slicer_config_t& config)
{
    m_thickness = static_cast<int32_t>(config.layerHeight * 1000.0f);
    m_precision = static_cast<int32_t>(1000.0f * config.precision);
    m_genParts.initVals(config);
}

int64_t SliceSlc::contourLayer(const SlcData& slc, int32_t height)
{
    // Height 625 with a minimum of 0 and a thickness of 0.25 gives 2.5, so stored layer 2. With a
    // minimum of 0.75 it gives -0.5, which floors to -1 and is refused, where truncation would
    // have picked layer 0.
    const float k = (static_cast<float>(height) / 1000.0f - slc.m_minZLevel) / slc.m_layerThickness;
    // Floor, not truncation: a layer just below a lifted model (k in (-1, 0))
    // must not take the model's first contour layer.
    const float layer = std::floor(k);
    if (!(layer >= 0.0f) || !(layer < static_cast<float>(slc.m_layers.size())))
        return -1; // also NaN, from a zero thickness
    return static_cast<int64_t>(layer);
}

void SliceSlc::sliceVolumeLayer(const SlcData& slc, const opt_model_t& model, int32_t layer,
                                std::vector<volume_data_t>& volumes)
{
    // Appended before any early return, so a model with nothing at this height still gets an empty
    // volume and the volumes keep the model order.
    volumes.emplace_back();
    volume_data_t& volume = volumes.back();
    volume.type = SliceUtils::partType2VolumeType(model.type);
    if (layer == 0 && model.nameFile)
        volume.name = NameLoader::load(model.nameFile);

    const int64_t k = contourLayer(slc, m_heights[layer]);
    if (k < 0)
        return;
    ClipperLib::Paths contours;
    for (const auto& contour : slc.m_layers[static_cast<size_t>(k)]) {
        if (contour.size() < 3)
            continue; // fewer than two points once the repeated first goes
        ClipperLib::Path path;
        path.reserve(contour.size() - 1);
        // Starts at 1 because the first point is repeated at the end: a square stored as five
        // points yields four.
        for (size_t p = 1; p < contour.size(); ++p)
            path.emplace_back(toMicrons(contour[p].x), toMicrons(contour[p].y));
        Polygon::optimizePolygon(path, m_precision);
        // Simplifying can leave nothing of a contour, and an empty path is not passed on.
        if (!path.empty())
            contours.push_back(std::move(path));
    }
    m_genParts.genParts(contours, volume);
}

} // namespace qvslicer
