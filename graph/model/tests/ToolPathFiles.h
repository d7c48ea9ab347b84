#pragma once
// Tool-path files for the tests, and a child process that loads one under a
// 2 GB address-space limit.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace toolpath {

inline std::string path(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("graph-toolpath-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

inline std::string write(const std::string& name, const std::string& bytes)
{
    const std::string p = path(name);
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
}

// The loader's result in a child (0 for 0, 1 for -1, 98 for anything else),
// or 99 when the child crashed or had to be stopped (a hang guard, not a
// timing goal).
inline int resultInChild(const std::function<int()>& load)
{
    const pid_t pid = fork();
    if (pid == 0) {
        rlimit limit{2048ull << 20, 2048ull << 20};
        setrlimit(RLIMIT_AS, &limit);
        if (!std::freopen("/dev/null", "w", stdout)) {
        }
        const int r = load();
        _exit(r == 0 ? 0 : r == -1 ? 1 : 98);
    }
    int status = 0;
    for (int i = 0; i < 1200; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return 99;
}

} // namespace toolpath
