// Runs the automatic repair road on one binary STL file as a user's open
// does (the loader joins bit-identical corners, then the road runs), and prints
// the CPU seconds of reading and repairing and the peak resident size, so the
// figures stand beside another tool's on the same file.
#include "BenchMeshes.h"

#include "qvrepair/RepairModel.h"

#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

using namespace qvrepair;
using namespace qvrepair::bench;

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wallSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Joins bit-identical corners in first-seen order, as the mesh loader does.
class Welder {
public:
    explicit Welder(size_t corners)
    {
        size_t cap = 16;
        while (cap < 2 * corners)
            cap <<= 1;
        m_slots.assign(cap, kEmpty);
        m_mask = cap - 1;
    }
    uint32_t add(_s_mesh_data& m, const float* p)
    {
        uint32_t bits[3];
        std::memcpy(bits, p, sizeof bits);
        uint64_t h = bits[0] * 0x9E3779B97F4A7C15ull ^ bits[1] * 0xC2B2AE3D27D4EB4Full
                     ^ bits[2] * 0x165667B19E3779F9ull;
        size_t s = size_t(h ^ (h >> 29)) & m_mask;
        for (;; s = (s + 1) & m_mask) {
            const uint32_t v = m_slots[s];
            if (v == kEmpty)
                break;
            if (std::memcmp(&m.vertices[3 * size_t(v)], p, 12) == 0)
                return v;
        }
        const uint32_t v = uint32_t(m.vertices.size() / 3);
        m.vertices.insert(m.vertices.end(), p, p + 3);
        m_slots[s] = v;
        return v;
    }

private:
    static constexpr uint32_t kEmpty = ~uint32_t(0);
    std::vector<uint32_t> m_slots;
    size_t m_mask = 0;
};

// Reads a binary STL: the size must be exactly the header, the count and
// 50 bytes per triangle.
bool readBinaryStl(const char* path, _s_mesh_data& m, std::string& error)
{
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        error = std::string(path) + ": " + std::strerror(errno);
        return false;
    }
    char header[80];
    uint32_t count = 0;
    bool ok = std::fread(header, 1, 80, f) == 80 && std::fread(&count, 4, 1, f) == 1;
    long size = -1;
    if (ok && std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    if (!ok || size != 84 + 50L * long(count) || std::fseek(f, 84, SEEK_SET) != 0) {
        std::fclose(f);
        error = std::string(path) + ": not a binary STL file of consistent size";
        return false;
    }
    Welder welder(size_t(count) * 3);
    m.normals.reserve(size_t(count) * 3);
    m.indices.reserve(size_t(count) * 3);
    unsigned char rec[50];
    for (uint32_t t = 0; t < count && ok; ++t) {
        ok = std::fread(rec, 1, 50, f) == 50;
        float v[12];
        std::memcpy(v, rec, sizeof v);
        m.normals.insert(m.normals.end(), {v[0], v[1], v[2]});
        for (int k = 0; k < 3; ++k)
            m.indices.push_back(welder.add(m, &v[3 + 3 * k]));
    }
    std::fclose(f);
    if (!ok)
        error = std::string(path) + ": truncated";
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.stl\n", argv[0]);
        return 2;
    }
    const double cpu0 = cpuSeconds(), wall0 = wallSeconds();
    _s_mesh_data in;
    std::string error;
    if (!readBinaryStl(argv[1], in, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const double cpuRead = cpuSeconds();
    _s_mesh_data out;
    int code = -1;
    {
        QuietStdout quiet;
        RepairModel model(in);
        in = _s_mesh_data(); // the road holds its own copy
        code = model.repairAuto(out, nullptr, nullptr);
    }
    const double cpu1 = cpuSeconds(), wall1 = wallSeconds();
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("faces_out=%zu code=%d cpu_s=%.3f cpu_read_s=%.3f wall_s=%.3f peak_MB=%.1f\n",
                out.indices.size() / 3, code, cpu1 - cpu0, cpuRead - cpu0, wall1 - wall0,
                double(ru.ru_maxrss) / 1024.0);
    return code == 0 ? 0 : 1;
}
