// The x3g reader over any bytes; loaded commands go on into the print-time
// estimate.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "graph/GcodeConsume.h"
#include "graph/X3gParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzGraphSilence();
    const std::string path = fuzzGraphFile(".x3g", data, size);
    std::vector<graph::LayerCommand> layers;
    graph::X3gParser parser;
    if (parser.loadX3g(path, layers, nullptr, nullptr) == 0) {
        const graph::GcodeConsume consume(layers);
        (void)consume.getTimeConsume();
    }
    return 0;
}
