// Started by TaskPoolProcessorsTest under an affinity mask: makes the
// process's workers with one parallel run at the rule's count (the first
// argument, when given, is the process's setting) and prints the handle's
// thread count and the threads the process then has.
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "taskpool/TaskPool.h"
#include "taskpool/ThreadCount.h"

namespace {

int liveThreads()
{
    DIR* dir = opendir("/proc/self/task");
    if (!dir)
        return -1;
    int n = 0;
    while (const dirent* e = readdir(dir))
        if (e->d_name[0] != '.')
            ++n;
    closedir(dir);
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        char* end = nullptr;
        const long setting = std::strtol(argv[1], &end, 10);
        if (end == argv[1] || *end != '\0' || setting < 0 || setting > 255) {
            std::fprintf(stderr, "probe: bad setting '%s'\n", argv[1]);
            return 2;
        }
        taskpool::setThreadSetting(int(setting));
    }
    taskpool::TaskPool pool(0);
    std::vector<int> ran(64, 0);
    pool.run(ran.size(), [&](size_t i) { ran[i] = 1; });
    for (int r : ran)
        if (r != 1)
            return 1;
    std::printf("threads %d live %d\n", pool.threads(), liveThreads());
    return 0;
}
