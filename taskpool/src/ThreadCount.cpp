#include "taskpool/ThreadCount.h"

#include <algorithm>
#include <atomic>
#include <climits>

#include "Processors.h"

namespace taskpool {

namespace {
std::atomic<int> s_setting{0};
} // namespace

int hardwareThreads()
{
    // The processors the process may use, not the machine's: a process on one
    // core starts no worker, as the runs would only take turns there.
    return int(std::min(detail::processorsAllowed(), size_t(INT_MAX)));
}

void setThreadSetting(int threads)
{
    s_setting.store(threads < 0 ? 0 : threads);
}

int threadSetting()
{
    return s_setting.load();
}

int threadCount(int setting)
{
    if (setting > 0)
        return setting;
    const int process = s_setting.load();
    return process > 0 ? process : hardwareThreads();
}

} // namespace taskpool
