#pragma once
#include "qvslicer/IVirtualFile.h"
#include "qvslicer/LoaderStream.h"
#include "qvslicer/SlcData.h"

namespace qvslicer {

// SLC 2.0 contour models (the subset the interactive program writes). Header
// errors and unsupported fields are refused with their own messages; a file
// that ends early, or whose counts exceed what is left of it, raises the
// stream error.
class SlcLoader {
public:
    static SlcData load(const VirtualFilePtr& file);

    // mm is set false for "-UNIT INCH".
    static void readHeader(LoaderStream& in, bool& mm);
    static void readSampleTable(LoaderStream& in, float& minZLevel, float& layerThickness);
    // False at the end marker.
    static bool readLayer(LoaderStream& in, slc_layer_t& layer);
    static void convertInchToMm(SlcData& data);
};

} // namespace qvslicer
