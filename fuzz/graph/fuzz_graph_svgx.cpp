// The svgx reader over any bytes: it loads or returns -1, and a loaded file
// goes on into a preview model (values, box, triangulation).
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "graph/SvgModel.h"
#include "graph/SvgParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzGraphSilence();
    const std::string path = fuzzGraphFile(".svgx", data, size);
    graph::svg_file_t file;
    if (graph::SvgParser::parseSvgx(path, file, nullptr, nullptr) == 0) {
        graph::SvgModel model;
        try {
            model.initialize(path, file, nullptr, nullptr);
        } catch (...) {
        }
    }
    return 0;
}
