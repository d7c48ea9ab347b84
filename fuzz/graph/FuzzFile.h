#pragma once
// The readers take paths: each input goes into one file per process.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

inline std::string fuzzGraphFile(const char* ext, const uint8_t* data, size_t size)
{
    static const std::string base = "/tmp/graph_fuzz_" + std::to_string(::getpid());
    const std::string path = base + ext;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        if (size)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

// Keeps the readers' log lines out of the fuzzer's output.
inline void fuzzGraphSilence()
{
    static bool done = false;
    if (!done) {
        done = true;
        if (!std::freopen("/dev/null", "w", stdout)) {
        }
    }
}
