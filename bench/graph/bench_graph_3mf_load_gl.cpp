// The load of a 1,001,112-triangle 3MF written by the program's own 3MF
// writer: the package scan alone, and the whole load (scan, the library's
// read, the conversion, the display lists), the median of a few runs each,
// with a digest of the meshes and matrices loaded so two builds can be
// compared figure by figure and bit by bit. Needs an X display with GLX
// (./dev bench starts one).
#include "graph/GraphGL.h"

#include "BenchGLWindow.h"

#include "_3mfPackageScan.h"
#include "graph/MeshModel.h"
#include "graph/_3mfParser.h"

#include "qvmesh/Simple3DObject.h"

#include <QApplication>
#include <QDir>
#include <QGLWidget>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kRuns = 5;

double seconds(const std::function<void()>& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double peakMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// FNV-1a over raw bytes: equal digests, equal bits.
void digest(uint64_t& h, const void* data, size_t bytes)
{
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
}

uint64_t digestOf(const std::vector<std::shared_ptr<graph::MeshModel>>& models)
{
    uint64_t h = 14695981039346656037ull;
    for (const auto& model : models) {
        const auto& mesh = *model->getModelMesh();
        digest(h, mesh.vertices().data(), mesh.vertices().size() * sizeof(mesh.vertices()[0]));
        digest(h, mesh.indices().data(), mesh.indices().size() * sizeof(mesh.indices()[0]));
        const qvmesh::Matrix4 m = model->initMatrix();
        for (unsigned r = 0; r < 4; ++r)
            for (unsigned c = 0; c < 4; ++c) {
                const float f = m[r][c];
                digest(h, &f, sizeof f);
            }
    }
    return h;
}

int run(const QString& path)
{
    std::vector<double> scans, loads;
    uint64_t loaded = 0;
    size_t count = 0;
    for (int i = 0; i < kRuns; ++i) {
        graph::PackageSize size;
        scans.push_back(seconds([&] {
            graph::measurePackage(path, graph::_3mfParser::kMaxObjects, graph::_3mfParser::kMaxTriangles, size);
        }));
        std::vector<std::shared_ptr<graph::MeshModel>> models;
        int code = -1;
        loads.push_back(seconds([&] {
            code = graph::_3mfParser().loadModels(models, path);
            glFinish();
        }));
        if (code != 0) {
            std::fprintf(stderr, "load failed: %d\n", code);
            return 1;
        }
        loaded = digestOf(models);
        count = models.size();
    }
    std::printf("package scan (median of %d): %.3f s\n", kRuns, median(scans));
    std::printf("loadModels (median of %d): %.3f s, runs:", kRuns, median(loads));
    for (double s : loads)
        std::printf(" %.3f", s);
    std::printf("\nmodels %zu, digest of meshes and matrices %016llx, peak memory %.0f MB\n", count,
                static_cast<unsigned long long>(loaded), peakMB());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    benchUseGlx();
    QApplication app(argc, argv);
    QGLWidget widget(benchGLFormat(false));
    if (!benchShowCurrent(widget, kWidth, kHeight))
        return 1;

    // 708 x 708 segments: 2 * 708 * 707 = 1,001,112 triangles, placed twice
    // (a shared mesh) and in a turned and moved copy.
    const QString path = QDir::temp().filePath("bench_graph_3mf_load_1m.3mf");
    auto sphere = qvmesh::Simple3DObject::makeSphere(50.0f, 708, 708);
    const qvmesh::Matrix4 moved(0, -1, 0, 120.5f, 1, 0, 0, -3.25f, 0, 0, 1, 0.1f, 0, 0, 0, 1);
    if (graph::_3mfParser().saveModels({{sphere, qvmesh::Matrix4::identity}, {sphere, moved}}, path) != 0) {
        std::fprintf(stderr, "could not write %s\n", path.toUtf8().constData());
        return 1;
    }
    sphere.reset();
    std::printf("triangles: 1001112 (one mesh, two build items), file %.1f MB\n",
                double(QFileInfo(path).size()) / 1e6);
    const int result = run(path);
    QFile::remove(path);
    return result;
}
