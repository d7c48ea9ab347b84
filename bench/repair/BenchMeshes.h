#pragma once

// Generated meshes and measuring helpers shared by the repair benchmarks.
#include "core/MeshRecord.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace qvrepair::bench {

// Closed UV sphere of about 2 * s * (s/2 - 1) faces.
inline _s_mesh_data makeSphere(int segments, float r = 50.0f)
{
    _s_mesh_data m;
    const int rings = segments / 2;
    const double pi = 3.14159265358979;
    auto addV = [&](double x, double y, double z) {
        m.vertices.push_back(float(x));
        m.vertices.push_back(float(y));
        m.vertices.push_back(float(z));
    };
    auto addF = [&](uint32_t a, uint32_t b, uint32_t c) {
        m.indices.insert(m.indices.end(), {a, b, c});
        m.normals.insert(m.normals.end(), {0.0f, 0.0f, 0.0f});
    };
    addV(0, 0, r);
    for (int i = 1; i < rings; ++i) {
        const double th = pi * i / rings;
        for (int j = 0; j < segments; ++j) {
            const double ph = 2 * pi * j / segments;
            addV(r * std::sin(th) * std::cos(ph), r * std::sin(th) * std::sin(ph), r * std::cos(th));
        }
    }
    addV(0, 0, -r);
    const uint32_t south = uint32_t(m.vertices.size() / 3 - 1);
    auto ring = [&](int i, int j) { return uint32_t(1 + (i - 1) * segments + (j % segments)); };
    for (int j = 0; j < segments; ++j)
        addF(0, ring(1, j), ring(1, j + 1));
    for (int i = 1; i < rings - 1; ++i)
        for (int j = 0; j < segments; ++j) {
            addF(ring(i, j), ring(i + 1, j), ring(i + 1, j + 1));
            addF(ring(i, j), ring(i + 1, j + 1), ring(i, j + 1));
        }
    for (int j = 0; j < segments; ++j)
        addF(ring(rings - 1, j), south, ring(rings - 1, j + 1));
    return m;
}

// Segment count whose sphere has about the wanted number of faces.
inline int segmentsFor(long faces) { return int(std::lround(std::sqrt(double(faces)))); }

inline long readStatusKb(const char* key)
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    long value = 0;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0)
            value = std::atol(line + n);
    std::fclose(f);
    return value;
}

inline long currentRssKb() { return readStatusKb("VmRSS:"); }
inline long peakRssKb() { return readStatusKb("VmHWM:"); }

// Restarts the peak resident size at the current size.
inline void resetPeakRss()
{
    FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (f) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// Sends standard output (the repair traces) to /dev/null while alive.
class QuietStdout {
public:
    QuietStdout()
    {
        std::fflush(stdout);
        m_saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            close(null);
        }
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        if (m_saved >= 0) {
            dup2(m_saved, 1);
            close(m_saved);
        }
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_saved = -1;
};

} // namespace qvrepair::bench
