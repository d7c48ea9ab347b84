// The G-code reader over any bytes, as a gcode and as a gx file; loaded
// commands go on into the print-time estimate.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "graph/GcodeConsume.h"
#include "graph/GcodeParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzGraphSilence();
    for (const char* ext : {".gcode", ".gx"}) {
        const std::string path = fuzzGraphFile(ext, data, size);
        std::vector<graph::LayerCommand> layers;
        graph::GcodeParser parser;
        if (parser.loadGcode(path, layers, nullptr, nullptr) == 0) {
            const graph::GcodeConsume consume(layers);
            (void)consume.getTimeConsume();
        }
    }
    return 0;
}
