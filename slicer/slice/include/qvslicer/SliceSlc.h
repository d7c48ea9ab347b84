#pragma once
// Slices the contour models (SLC) with the layer heights of the mesh slicer:
// each layer takes the contour layer that contains its middle.
#include <cstdint>
#include <vector>

#include "qvslicer/SliceData.h"
#include "qvslicer/SlcData.h"
#include "qvslicer/TriMesh.h"
#include "qvslicer/SliceGenParts.h"

namespace qvslicer {

struct opt_model_t;
struct slicer_config_t;

class SliceSlc {
public:
    // Both lists are kept by reference and must outlive the object.
    SliceSlc(const std::vector<int32_t>& thicknesses, const std::vector<int32_t>& heights);

    void doCraft(const std::vector<SlcData>& slcs, const std::vector<opt_model_t>& models, slice_data_t& data);
    void initVals(const std::vector<SlcData>& slcs, const slicer_config_t& config);
    void sliceVolumeLayer(const SlcData& slc, const opt_model_t& model, int32_t layer,
                          std::vector<volume_data_t>& volumes);
    // Index of the contour layer holding the height (micrometres), or -1.
    static int64_t contourLayer(const SlcData& slc, int32_t height);

private:
    const std::vector<int32_t>& m_thicknesses;
    const std::vector<int32_t>& m_heights;
    int32_t m_thickness = 0;
    int32_t m_precision = 0;
    SliceGenParts m_genParts;
};

} // namespace qvslicer
