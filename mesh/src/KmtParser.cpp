#include "qvmesh/KmtParser.h"

#include <KmtSDKFormat/KmtSDKFormatReader.h>

#include <cstdio>
#include <new>

namespace qvmesh {

int KmtParser::loadFile(KmtData& data, const std::string& path)
{
    VANTORIX::KmtSDKFormatReader reader;
    if (!reader.open(path)) {
        std::printf("KmtParser: Fail To Open File (%s)\n", path.c_str());
        return -1;
    }
    if (!reader.pretreatment(data.head))
        return -2;
    // A file without previews reads as an empty list; damaged previews fail.
    if (!reader.preview(data.previews))
        return -3;
    // The reader has checked that the layer table fits in the file, so the
    // count is bounded by the file size.
    const uint32_t count = data.head.totalLayerCount;
    data.layers.clear();
    try {
        data.layers.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            VANTORIX::LayerData layer(i);
            if (!reader.sliceLayer(layer)) {
                std::printf("KmtParser: Fail To Read Layer %u (%s)\n", i, path.c_str());
                data.layers.clear();
                return -4;
            }
            data.layers.push_back(std::move(layer));
        }
    } catch (const std::bad_alloc&) {
        // Readers report by result, never by exception.
        std::printf("KmtParser: Out Of Memory (%s)\n", path.c_str());
        std::vector<VANTORIX::LayerData>().swap(data.layers);
        return -5;
    }
    return 0;
}

} // namespace qvmesh
