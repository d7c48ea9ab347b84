// The 3MF reader over any bytes: it loads models or returns its code. No
// context is current, so the models' display lists stay uncompiled.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "graph/_3mfParser.h"

// The 3MF library keeps a few hundred bytes of every read, allocated through
// libzip, which has no frame pointers: the full unwinder reaches the 3MF
// library's frames, which fuzz/lsan.supp names.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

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
