#pragma once
// How many processors this process may use: the one count behind the
// thread-count rule's default and the most workers a run wakes.
#include <cstddef>

namespace taskpool {
namespace detail {

// The processors this process may run on (taskset, a container's share), at
// least 1; the machine's hardware threads when the affinity cannot be read.
size_t processorsAllowed();

} // namespace detail
} // namespace taskpool
