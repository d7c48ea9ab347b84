// The SVG slice file through a small window: print parameters, then layers.
#include "FuzzInput.h"
#include "engine/SvgParser.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzQuiet();
    const std::string path = fuzzInputFile(".svg", data, size);
    try {
        engine::SvgParser parser(path, 64);
        size_t total = 0;
        for (std::string layer = parser.nextLayer(); !layer.empty(); layer = parser.nextLayer()) {
            total += layer.size();
            if (total > size * 2 + (size_t(1) << 20) * 64)
                __builtin_trap(); // the layers together are bounded by the file
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
