#include "Processors.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace taskpool {
namespace detail {

size_t processorsAllowed()
{
    // The kernel refuses a set smaller than its own processor count, and
    // cpu_set_t holds 1024: grow the set until the call fits (the kernel's
    // bound on processors is far below the last size tried).
    constexpr int kMostCpus = 1 << 20;
    for (int cpus = CPU_SETSIZE; cpus <= kMostCpus; cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (!set)
            break;
        const size_t bytes = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(bytes, set);
        const int got = sched_getaffinity(0, bytes, set);
        const bool tooSmall = got != 0 && errno == EINVAL;
        const int count = got == 0 ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (got == 0)
            return size_t(std::max(1, count));
        if (!tooSmall)
            break;
    }
    const unsigned machine = std::thread::hardware_concurrency();
    return machine == 0 ? 1 : size_t(machine);
}

} // namespace detail
} // namespace taskpool
