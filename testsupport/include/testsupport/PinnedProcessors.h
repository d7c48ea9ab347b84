#pragma once
// Keeps the calling thread on the first `cpus` processors it may use while
// it lives, so that a process it starts inherits that mask; the old mask
// comes back at the end. pinned() is false where the mask cannot be set (or
// fewer processors are allowed): the test skips then. Header only, so a
// Qt-free test program needs no more than the include path.
#include <sched.h>

namespace lumitest {

class PinnedProcessors {
public:
    explicit PinnedProcessors(int cpus)
    {
        if (sched_getaffinity(0, sizeof(m_old), &m_old) != 0)
            return;
        cpu_set_t some;
        CPU_ZERO(&some);
        int taken = 0;
        for (int c = 0; c < CPU_SETSIZE && taken < cpus; ++c)
            if (CPU_ISSET(c, &m_old)) {
                CPU_SET(c, &some);
                ++taken;
            }
        m_pinned = taken == cpus && sched_setaffinity(0, sizeof(some), &some) == 0;
    }
    ~PinnedProcessors()
    {
        if (m_pinned)
            sched_setaffinity(0, sizeof(m_old), &m_old);
    }
    PinnedProcessors(const PinnedProcessors&) = delete;
    PinnedProcessors& operator=(const PinnedProcessors&) = delete;
    bool pinned() const { return m_pinned; }

private:
    cpu_set_t m_old;
    bool m_pinned = false;
};

} // namespace lumitest
