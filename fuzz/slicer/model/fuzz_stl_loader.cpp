// Feeds arbitrary bytes to the stl loader: every input must end in a result or
// an exception, never a crash, a hang or a huge allocation.
#include <exception>
#include <memory>

#include "MemoryFile.h"
#include "qvslicer/StlLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto file = std::make_shared<qvslicer::MemoryFile>(data, size);
    try {
        auto result = qvslicer::StlLoader::load(file);
        (void)result;
    } catch (const std::exception&) {
    }
    return 0;
}
