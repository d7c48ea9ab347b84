// The STL load of the 489,996-facet sphere, ASCII (about 96 MB) and binary,
// by both callers of the shared ASCII machinery: the mesh library's reader
// and (when the engine is built) the engine's. For each: the raw ASCII parse
// on one and on all threads, and the whole load (welding, and normals for
// the mesh library); a plain copy of the file is the limit.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "STLAscii.h"
#include "StlSphere.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/STLParser.h"

#if LUMI_BENCH_ENGINE_STL
#include "StlAscii.h"
#include "qvslicer/DiskFile.h"
#include "qvslicer/StlLoader.h"
#endif

namespace {

const std::filesystem::path& dir()
{
    static const std::filesystem::path d = [] {
        auto p = std::filesystem::temp_directory_path() / ("lumi_stl_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return d;
}

struct Cleanup {
    ~Cleanup() { std::filesystem::remove_all(dir()); }
} g_cleanup;

const std::string& sphereFile(bool ascii)
{
    static const std::string a = [] {
        const std::string p = (dir() / "sphere_ascii.stl").string();
        benchstl::write(p, true);
        return p;
    }();
    static const std::string b = [] {
        const std::string p = (dir() / "sphere_binary.stl").string();
        benchstl::write(p, false);
        return p;
    }();
    return ascii ? a : b;
}

int64_t fileBytes(const std::string& path) { return int64_t(std::filesystem::file_size(path)); }

// The loader prints its counts; keep them out of the report.
void quiet(const std::function<void()>& fn)
{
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

binio::LineParseOptions parseOptions(const benchmark::State& state)
{
    binio::LineParseOptions options;
    options.threads = unsigned(state.range(0));
    options.parallelFrom = 0;
    return options;
}

// Arg: threads (0: one per core).
void BM_MeshParseAscii(benchmark::State& state)
{
    using namespace qvmesh;
    const std::string& path = sphereFile(true);
    size_t corners = 0;
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        const stlascii::ReadFn read = [&in](char* dst, size_t n) {
            in.read(dst, std::streamsize(n));
            return size_t(in.gcount());
        };
        stlascii::Result r = stlascii::parse(read, size_t(fileBytes(path)), parseOptions(state));
        corners = r.corners.size();
        benchmark::DoNotOptimize(r.corners.data());
    }
    state.SetBytesProcessed(state.iterations() * fileBytes(path));
    state.counters["corners"] = double(corners);
}
BENCHMARK(BM_MeshParseAscii)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg: 1 ASCII, 0 binary; the whole load.
void BM_MeshLoadStl(benchmark::State& state)
{
    using namespace qvmesh;
    const std::string& path = sphereFile(state.range(0) != 0);
    size_t facets = 0;
    for (auto _ : state) {
        Mesh mesh;
        STLParser parser;
        quiet([&] { parser.loadMesh(mesh, path, nullptr); });
        facets = mesh.triangleCount();
        benchmark::DoNotOptimize(mesh.vertices().data());
    }
    state.SetBytesProcessed(state.iterations() * fileBytes(path));
    state.counters["facets"] = double(facets);
}
BENCHMARK(BM_MeshLoadStl)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

#if LUMI_BENCH_ENGINE_STL
// Arg: threads (0: one per core).
void BM_EngineParseAscii(benchmark::State& state)
{
    using namespace qvslicer;
    const std::string& path = sphereFile(true);
    size_t vertices = 0;
    for (auto _ : state) {
        DiskFile file(path);
        file.open(OPEN_READ);
        const stlascii::ReadFn read = [&file](char* dst, size_t n) {
            const int got = file.read(dst, int(std::min<size_t>(n, 1u << 30)));
            return got > 0 ? size_t(got) : size_t(0);
        };
        stlascii::Result r = stlascii::parse(read, SIZE_MAX, size_t(fileBytes(path)), parseOptions(state));
        vertices = r.soup.size();
        benchmark::DoNotOptimize(r.soup.data());
        file.close();
    }
    state.SetBytesProcessed(state.iterations() * fileBytes(path));
    state.counters["vertices"] = double(vertices);
}
BENCHMARK(BM_EngineParseAscii)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg: 1 ASCII, 0 binary; the whole load, welding included.
void BM_EngineLoadStl(benchmark::State& state)
{
    using namespace qvslicer;
    const std::string& path = sphereFile(state.range(0) != 0);
    size_t faces = 0;
    for (auto _ : state) {
        TriMesh m = StlLoader::load(std::make_shared<DiskFile>(path));
        faces = m.m_faces.size();
        benchmark::DoNotOptimize(m.m_vertices.data());
    }
    state.SetBytesProcessed(state.iterations() * fileBytes(path));
    state.counters["facets"] = double(faces);
}
BENCHMARK(BM_EngineLoadStl)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// The limit: copying the ASCII file (from the page cache).
void BM_CopyAsciiFile(benchmark::State& state)
{
    const std::string& path = sphereFile(true);
    const std::string copy = (dir() / "copy.stl").string();
    for (auto _ : state)
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    state.SetBytesProcessed(state.iterations() * fileBytes(path));
    std::filesystem::remove(copy);
}
BENCHMARK(BM_CopyAsciiFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
