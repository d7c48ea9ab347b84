// A libFuzzer target that stands in for a reader. Built once and linked under
// several names: one whose name holds "_slow" runs far past any per-input
// time-out on every input but the empty one, any other returns at once. The choice is made
// by name, not by content, so that the fuzzer cannot mutate its way into it.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>

namespace {
bool g_slow = false;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_slow = *argc > 0 && std::strstr((*argv)[0], "_slow") != nullptr;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t size)
{
    // libFuzzer tries the empty input first; the seed is the slow one.
    if (g_slow && size > 0)
        std::this_thread::sleep_for(std::chrono::seconds(60));
    return 0;
}
