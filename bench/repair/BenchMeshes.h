#pragma once

// Generated meshes and measuring helpers shared by the repair benchmarks.
#include "qvrepair/MeshRecord.h"

#include <array>
#include <chrono>
#include <map>
#include <cmath>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace qvrepair::bench {

// Seconds spent in each step of a repair, keyed by the progress value the
// repair reports as the step ends; pass onProgress and a StepTimes.
using Clock = std::chrono::steady_clock;

struct StepTimes {
    Clock::time_point last;
    std::map<int, double> seconds; // by progress value
};

inline void onProgress(int percent, void* user)
{
    auto* t = static_cast<StepTimes*>(user);
    const auto now = Clock::now();
    t->seconds[percent] += std::chrono::duration<double>(now - t->last).count();
    t->last = now;
}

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
    malloc_trim(0); // give freed memory back so that the next peak is this run's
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

namespace qvrepair::bench {

// Removes faces and adds fins to a closed sphere: `singles` one-face holes,
// `quads` two-face holes and `fins` extra faces standing on existing edges,
// spread evenly over the mesh.
inline _s_mesh_data damage(const _s_mesh_data& clean, int singles, int quads, int fins)
{
    const size_t faces = clean.indices.size() / 3;
    std::vector<char> drop(faces, 0);
    const size_t spots = size_t(singles + quads + fins);
    const size_t stride = faces / (spots + 1);
    _s_mesh_data m;
    m.vertices = clean.vertices;
    std::vector<std::array<uint32_t, 3>> finEdges;
    for (size_t s = 0; s < spots; ++s) {
        size_t f = (s + 1) * stride;
        f -= f % 2; // the first face of a quad of the sphere's bands
        if (s < size_t(singles)) {
            drop[f] = 1;
        } else if (s < size_t(singles + quads)) {
            drop[f] = drop[f + 1] = 1;
        } else {
            finEdges.push_back({clean.indices[3 * f], clean.indices[3 * f + 1], clean.indices[3 * f + 2]});
        }
    }
    for (size_t f = 0; f < faces; ++f) {
        if (drop[f])
            continue;
        for (int k = 0; k < 3; ++k) {
            m.indices.push_back(clean.indices[3 * f + k]);
            m.normals.push_back(0.0f);
        }
    }
    for (const auto& e : finEdges) {
        // A fin: a new vertex pushed outward from the edge's middle.
        float mid[3];
        for (int k = 0; k < 3; ++k)
            mid[k] = 0.5f * (clean.vertices[3 * e[0] + k] + clean.vertices[3 * e[1] + k]) * 1.05f;
        const uint32_t v = uint32_t(m.vertices.size() / 3);
        m.vertices.insert(m.vertices.end(), {mid[0], mid[1], mid[2]});
        m.indices.insert(m.indices.end(), {e[0], e[1], v});
        m.normals.insert(m.normals.end(), {0.0f, 0.0f, 0.0f});
    }
    return m;
}

// n copies of one facet on the same three vertices: one edge of n faces
// three times over.
inline _s_mesh_data makeFacetCopies(long n)
{
    _s_mesh_data m;
    m.vertices = {0.0f, 0.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 10.0f, 0.0f};
    m.indices.reserve(size_t(3 * n));
    for (long i = 0; i < n; ++i)
        m.indices.insert(m.indices.end(), {0u, 1u, 2u});
    m.normals.assign(size_t(3 * n), 0.0f);
    return m;
}

// A book of n pages (0, 1, 2 + i) fanned around one spine.
inline _s_mesh_data makeBook(long n)
{
    _s_mesh_data m;
    m.vertices = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 10.0f};
    for (long i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979 * double(i) / double(n);
        m.vertices.insert(m.vertices.end(), {float(10.0 * std::cos(a)), float(10.0 * std::sin(a)), 5.0f});
        m.indices.insert(m.indices.end(), {0u, 1u, uint32_t(2 + i)});
    }
    m.normals.assign(size_t(3 * n), 0.0f);
    return m;
}

// Open height field of nx * ny quads (2 * nx * ny faces): one large boundary.
inline _s_mesh_data makeHeightField(int nx, int ny)
{
    _s_mesh_data m;
    for (int y = 0; y <= ny; ++y)
        for (int x = 0; x <= nx; ++x) {
            const float z = 2.0f * std::sin(float(x) * 0.05f) * std::cos(float(y) * 0.07f) + 5.0f;
            m.vertices.insert(m.vertices.end(), {float(x) * 0.1f, float(y) * 0.1f, z});
        }
    auto id = [&](int x, int y) { return uint32_t(y * (nx + 1) + x); };
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            m.indices.insert(m.indices.end(), {id(x, y), id(x + 1, y), id(x + 1, y + 1)});
            m.indices.insert(m.indices.end(), {id(x, y), id(x + 1, y + 1), id(x, y + 1)});
            m.normals.insert(m.normals.end(), {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        }
    return m;
}

// Writes a binary STL for comparisons with other tools; false on any error.
inline bool writeBinaryStl(const std::string& path, const _s_mesh_data& m)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    char header[80] = {};
    const uint32_t count = uint32_t(m.indices.size() / 3);
    bool ok = std::fwrite(header, 1, 80, f) == 80 && std::fwrite(&count, 4, 1, f) == 1;
    for (uint32_t t = 0; ok && t < count; ++t) {
        float rec[12] = {};
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c)
                rec[3 + 3 * k + c] = m.vertices[3 * m.indices[3 * t + k] + c];
        const uint16_t attr = 0;
        ok = std::fwrite(rec, 4, 12, f) == 12 && std::fwrite(&attr, 2, 1, f) == 1;
    }
    return std::fclose(f) == 0 && ok;
}

} // namespace qvrepair::bench

namespace qvrepair::bench {

// A star of n loose triangles that meet only at one common corner.
inline _s_mesh_data makeStar(long n)
{
    _s_mesh_data m;
    m.vertices = {0.0f, 0.0f, 0.0f};
    for (long i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979 * double(i) / double(n);
        const float c = float(std::cos(a)), s = float(std::sin(a));
        m.vertices.insert(m.vertices.end(), {20.0f * c, 20.0f * s, 0.0f, 20.0f * c, 20.0f * s, 1.0f});
        const uint32_t v = uint32_t(1 + 2 * i);
        m.indices.insert(m.indices.end(), {0u, v, v + 1});
    }
    m.normals.assign(size_t(3 * n), 0.0f);
    return m;
}

// An open cone of n faces: its rim is one hole of n edges.
inline _s_mesh_data makeCone(long n, float r = 20.0f, float h = 30.0f)
{
    _s_mesh_data m;
    m.vertices = {0.0f, 0.0f, h};
    for (long i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979 * double(i) / double(n);
        m.vertices.insert(m.vertices.end(), {float(r * std::cos(a)), float(r * std::sin(a)), 0.0f});
    }
    for (long i = 0; i < n; ++i)
        m.indices.insert(m.indices.end(), {0u, uint32_t(1 + i), uint32_t(1 + (i + 1) % n)});
    m.normals.assign(size_t(3 * n), 0.0f);
    return m;
}

} // namespace qvrepair::bench
