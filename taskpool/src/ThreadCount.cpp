#include "taskpool/ThreadCount.h"

#include <atomic>
#include <thread>

namespace taskpool {

namespace {
std::atomic<int> s_setting{0};
} // namespace

int hardwareThreads()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : int(n);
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
