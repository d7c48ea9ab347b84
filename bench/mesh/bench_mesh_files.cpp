// Model-file loading and saving: a binary STL of 2 million facets (~100 MB),
// an ASCII STL of 500,000 facets, and qvm save/load against a plain copy.
// Peak memory of a load is measured in a child process (ru_maxrss minus the
// resident size before the load) and shown with the final mesh's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "qvmesh/QVMParser.h"
#include "qvmesh/STLParser.h"
#include "qvmesh/Simple3DObject.h"

using namespace qvmesh;

namespace {
// The process id in the name keeps runs at the same time apart. The static lambda creates the
// directory on the first call only; later calls return the same path.
const std::filesystem::path& dir()
{
    static const std::filesystem::path d = [] {
        auto p = std::filesystem::temp_directory_path() / ("qvmesh_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return d;
}

struct Cleanup {
    ~Cleanup() { std::filesystem::remove_all(dir()); }
} g_cleanup;

void quiet(const std::function<void()>& fn)
{
    // Text already buffered must reach the real output before descriptor 1 is redirected; the
    // flush after fn() likewise empties its text into /dev/null before the old descriptor is put
    // back.
    std::fflush(stdout);
    const int saved = ::dup(1);
    FILE* null = std::fopen("/dev/null", "w");
    ::dup2(::fileno(null), 1);
    fn();
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    std::fclose(null);
}

// A closed sphere of 2 * s * (s - 1) triangles and about s^2 vertices.
std::string makeFile(const char* name, int segments, bool binary)
{
    const std::string path = (dir() / name).string();
    // An existing file is reused, so the sphere is built and written at most once per name.
    if (!std::filesystem::exists(path)) {
        auto mesh = Simple3DObject::makeSphere(50.0f, segments, segments + 1);
        STLParser writer;
        quiet([&] { writer.saveMesh(path, {{mesh, Matrix4::identity}}, binary, nullptr); });
    }
    return path;
}

// The static runs makeFile once, while the argument of loadStl is being evaluated, so generating
// the file stays outside the timed loop. Binary STL takes 84 bytes plus 50 per facet: 2,000,000
// facets give 100,000,084 bytes.
const std::string& binaryStl() { static const std::string p = makeFile("b.stl", 1000, true); return p; }
const std::string& asciiStl() { static const std::string p = makeFile("a.stl", 500, false); return p; }

long residentKb()
{
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    in >> size >> resident;
    // statm counts pages, not bytes. With 4096-byte pages the factor is 4, so 25,600 resident
    // pages give 102,400 KB.
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Runs one load in a child; gives (peak growth, final mesh) in MB.
std::pair<double, double> peakOfLoad(const std::string& path)
{
    // The child has its own copy of memory, so its two figures can come back only through this
    // pipe.
    int fds[2];
    if (::pipe(fds) != 0)
        return {0, 0};
    // A forked child keeps the load's memory growth out of the parent. It leaves through _exit,
    // which skips static destructors; otherwise g_cleanup would remove the directory the parent
    // still uses.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Hand the parent's freed heap back first (it would be reused without
        // counting), then reset the peak resident size (Linux clear_refs).
        ::malloc_trim(0);
        { std::ofstream("/proc/self/clear_refs") << "5"; }
        // Read after the trim and the reset, so that memory inherited from the parent is not
        // counted as growth.
        const long before = residentKb();
        Mesh mesh;
        STLParser parser;
        quiet([&] { parser.loadMesh(mesh, path, nullptr); });
        // Stays 0 if the status file has no VmHWM entry. The kernel gives the value in kB, the
        // unit of residentKb().
        long hwm = 0;
        {
            std::ifstream status("/proc/self/status");
            std::string key;
            while (status >> key)
                if (key == "VmHWM:") {
                    status >> hwm;
                    break;
                }
        }
        // Capacity, not size, counts the slack the vectors hold after loading. A vertex or normal
        // counts 12 bytes and an index 4: room for 1,000,000 vertices, 6,000,000 indices and
        // 1,000,000 normals is 48,000,000 bytes, about 45.8 MB.
        const double result[2] = {double(hwm - before) / 1024.0,
                                  double(mesh.vertices().capacity() * 12 + mesh.indices().capacity() * 4
                                         + mesh.normals().capacity() * 12) / (1024.0 * 1024.0)};
        if (::write(fds[1], result, sizeof result) != sizeof result) {
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent has closed its write end, so if the child dies before writing, the read meets end
    // of file instead of blocking and these zeros are reported.
    double result[2] = {0, 0};
    if (::read(fds[0], result, sizeof result) != sizeof result) {
    }
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    return {result[0], result[1]};
}

void loadStl(benchmark::State& state, const std::string& path)
{
    size_t facets = 0;
    for (auto _ : state) {
        // A fresh mesh per iteration makes each load allocate from nothing; freeing it is timed as
        // well.
        Mesh mesh;
        STLParser parser;
        quiet([&] { parser.loadMesh(mesh, path, nullptr); });
        facets = mesh.triangleCount();
        benchmark::DoNotOptimize(mesh.vertices().data());
    }
    // Measured after the loop, so the extra load in the child adds nothing to the reported time.
    const auto peak = peakOfLoad(path);
    state.counters["facets"] = double(facets);
    state.counters["file_MB"] = double(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = peak.first;
    state.counters["mesh_MB"] = peak.second;
    // kIsRate divides by the measured CPU time and kInvert turns the result over. Three loads of
    // 2,000,000 facets are 6 Mfacet; in 3 seconds that gives 0.5 s per Mfacet.
    state.counters["s_per_Mfacet"] = benchmark::Counter(
        double(facets) / 1e6 * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

static void BM_LoadBinaryStl2M(benchmark::State& state) { loadStl(state, binaryStl()); }
BENCHMARK(BM_LoadBinaryStl2M)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_LoadAsciiStl500k(benchmark::State& state) { loadStl(state, asciiStl()); }
BENCHMARK(BM_LoadAsciiStl500k)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {
// Shared by the qvm benchmarks and kept until exit, so the sphere is built once.
std::shared_ptr<Mesh>& bigMesh()
{
    static std::shared_ptr<Mesh> m = Simple3DObject::makeSphere(50.0f, 1000, 1001);
    return m;
}
const std::string qvmPath() { return (dir() / "m.qvm").string(); }
} // namespace

static void BM_SaveQvm2M(benchmark::State& state)
{
    // Fetched before the loop so that building the sphere is not timed.
    auto mesh = bigMesh();
    for (auto _ : state) {
        QVMParser p;
        benchmark::DoNotOptimize(p.save(qvmPath(), {{mesh, Matrix4::identity}}, nullptr, nullptr));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(qvmPath())));
}
BENCHMARK(BM_SaveQvm2M)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_LoadQvm2M(benchmark::State& state)
{
    // With a benchmark filter the save benchmark may not have run; the file is then written here,
    // before timing starts.
    if (!std::filesystem::exists(qvmPath())) {
        QVMParser p;
        p.save(qvmPath(), {{bigMesh(), Matrix4::identity}}, nullptr, nullptr);
    }
    for (auto _ : state) {
        Mesh mesh;
        QVMParser p;
        benchmark::DoNotOptimize(p.load(mesh, qvmPath(), nullptr, nullptr));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(qvmPath())));
}
BENCHMARK(BM_LoadQvm2M)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reference: copying the same file.
static void BM_CopyQvmFile(benchmark::State& state)
{
    if (!std::filesystem::exists(qvmPath())) {
        QVMParser p;
        p.save(qvmPath(), {{bigMesh(), Matrix4::identity}}, nullptr, nullptr);
    }
    const std::string copy = (dir() / "copy.qvm").string();
    // From the second iteration on the target exists, and without overwrite_existing copy_file
    // would throw.
    for (auto _ : state)
        std::filesystem::copy_file(qvmPath(), copy, std::filesystem::copy_options::overwrite_existing);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(qvmPath())));
}
BENCHMARK(BM_CopyQvmFile)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
