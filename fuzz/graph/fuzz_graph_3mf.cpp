// The 3MF reader over any bytes: it loads models or returns its code. No
// context is current, so the models' display lists stay uncompiled.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "graph/_3mfParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzGraphSilence();
    const std::string path = fuzzGraphFile(".3mf", data, size);
    std::vector<std::shared_ptr<graph::MeshModel>> models;
    try {
        graph::_3mfParser().loadModels(models, QString::fromStdString(path));
    } catch (const std::bad_alloc&) {
        // A huge declared mesh; the model manager maps this to its code.
    }
    return 0;
}
