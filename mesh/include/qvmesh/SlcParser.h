#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>

#include "qvmesh/base/Matrix4.h"
#include "qvmesh/Progress.h"
#include "qvmesh/SlcData.h"

namespace qvmesh {

// Reads and writes the SLC 2.0 subset used between the program and the
// slicing engine. No exception leaves it: every failure is a result code.
class SlcParser {
public:
    // loadSlc results.
    enum Result {
        Ok = 0,
        OpenFailed = -1,
        BadHeader = -2,
        BadSampleTable = -3,
        BadLayer = -4,
        Truncated = -5, // the file ends inside a record
    };

    // 0, or one of Result; saveSlc gives 0 or -1 (not opened or not written).
    int loadSlc(slc_data_t& data, const std::string& path, ProgressCallback cb, void* user);
    int saveSlc(const std::string& path, const slc_data_t& data, const Matrix4& m,
                ProgressCallback cb, void* user);

    // The following work on a stream and report a short read through its
    // fail state, which the callers check.
    static bool readHeader(std::istream& in, bool& millimetre);
    static bool readSampleTable(std::istream& in, float& minZ, float& thickness);
    // Result of reading one layer: a layer, the end marker, or a refusal.
    enum LayerStatus { LayerRead, LayerEnd, LayerRefused, LayerTruncated };
    static LayerStatus readLayer(std::istream& in, SlcLayer& layer, bool millimetre,
                                 uint64_t bytesLeft);
    static void writeHeader(std::ostream& out, bool millimetre);
    static void writeSampleTable(std::ostream& out, float minZ, float thickness);
    static void writeLayer(std::ostream& out, const SlcLayer& layer, const Matrix4& m, float z);
};

} // namespace qvmesh
