// The peak memory and time of whole 3MF loads through the model manager, one
// load per child process so each peak is its own: a 4,000,000-triangle
// sphere of the program's own writer (about 31 MB), 10,000,000 triangles on
// three vertices (under a megabyte), and one triangle after 20,000,000 (and
// 60,000,000) copies of one vertex, which must be refused, also when each
// copy carries the word "triangle" in an attribute or beside it in an
// element of another namespace, and behind an empty document type. Each package is
// written by a child of its own too. Prints one line per package: file size,
// load code, models loaded, median seconds and the largest peak resident
// memory of the loads; `--runs N` sets the loads per package (3), and the
// names given after it pick packages; `--file PATH` loads a package another
// program wrote (only those, unless names are given too). No display: the platform is offscreen.
#include "graph/ModelManagerImpl.h"
#include "graph/_3mfParser.h"

#include "testsupport/RepeatZip.h"

#include "qvmesh/Mesh.h"

#include <QGuiApplication>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

const char kTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="model" ContentType="application/vnd.ms-package.3dmanufacturing-3dmodel+xml"/></Types>)";
const char kRels[] =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Target="/3D/3dmodel.model" Id="rel0" Type="http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel"/></Relationships>)";
const char kHead[] =
    R"(<?xml version="1.0" encoding="UTF-8"?><model unit="millimeter" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02"><resources><object id="1" type="model"><mesh><vertices>)";
const char kTail[] = R"(</triangles></mesh></object></resources><build><item objectid="1"/></build></model>)";

// A UV sphere of about twice rings * points triangles, r = 20 mm.
std::shared_ptr<qvmesh::Mesh> sphere(int rings, int points)
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    auto& v = mesh->vertices();
    auto& idx = mesh->indices();
    v.push_back({0, 0, 40});
    for (int i = 1; i < rings; ++i) {
        const double phi = M_PI * i / rings;
        for (int j = 0; j < points; ++j) {
            const double t = 2 * M_PI * j / points;
            v.push_back({float(20 * std::sin(phi) * std::cos(t)), float(20 * std::sin(phi) * std::sin(t)),
                         float(20 + 20 * std::cos(phi))});
        }
    }
    v.push_back({0, 0, 0});
    const auto at = [&](int ring, int j) { return uint32_t(1 + (ring - 1) * points + (j % points)); };
    for (int j = 0; j < points; ++j)
        idx.insert(idx.end(), {0, at(1, j), at(1, j + 1)});
    for (int i = 1; i + 1 < rings; ++i)
        for (int j = 0; j < points; ++j)
            idx.insert(idx.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    const uint32_t south = uint32_t(v.size() - 1);
    for (int j = 0; j < points; ++j)
        idx.insert(idx.end(), {south, at(rings - 1, j + 1), at(rings - 1, j)});
    return mesh;
}

bool writeSphere(const std::string& path)
{
    const auto mesh = sphere(1415, 1415);
    return graph::_3mfParser().saveModels({{mesh, qvmesh::Matrix4::identity}}, QString::fromStdString(path)) == 0;
}

// One mesh object: vertices, then triangles, each repeated.
bool writeRepeated(const std::string& path, const std::string& vertex, uint64_t vertices,
                   const std::string& triangle, uint64_t triangles, const std::string& head = kHead)
{
    std::vector<lumitest::RepeatPiece> part{{head, 1}};
    constexpr uint64_t kBlock = 1000;
    const auto add = [&](const std::string& piece, uint64_t n) {
        std::string block;
        for (uint64_t i = 0; i < kBlock; ++i)
            block += piece;
        if (n / kBlock)
            part.push_back({block, n / kBlock});
        if (n % kBlock)
            part.push_back({piece, n % kBlock});
    };
    add(vertex, vertices);
    part.push_back({"</vertices><triangles>", 1});
    add(triangle, triangles);
    part.push_back({kTail, 1});
    return lumitest::writeRepeatZip(path, {{"[Content_Types].xml", {{kTypes, 1}}},
                                           {"_rels/.rels", {{kRels, 1}}},
                                           {"3D/3dmodel.model", part}});
}

struct Package {
    const char* name;
    std::function<bool(const std::string&)> write;
};

const std::vector<Package>& packages()
{
    static const std::vector<Package> all{
        {"sphere_4M_triangles", writeSphere},
        {"10M_triangles_on_3_vertices",
         [](const std::string& p) {
             return writeRepeated(p, R"(<vertex x="0" y="0" z="0"/><vertex x="10" y="0" z="0"/><vertex x="0" y="10" z="0"/>)",
                                  1, R"(<triangle v1="0" v2="1" v3="2"/>)", 10000000);
         }},
        {"20M_copies_of_one_vertex",
         [](const std::string& p) {
             return writeRepeated(p, R"(<vertex x="1" y="2" z="3"/>)", 20000000, R"(<triangle v1="0" v2="1" v3="2"/>)", 1);
         }},
        {"20M_copies_word_in_attribute",
         [](const std::string& p) {
             return writeRepeated(p, R"(<vertex x="1" y="2" z="3" triangle=""/>)", 20000000, R"(<triangle v1="0" v2="1" v3="2"/>)", 1);
         }},
        {"20M_copies_foreign_triangle_beside",
         [](const std::string& p) {
             std::string head = kHead;
             head.insert(head.find("<model ") + 7, "xmlns:o=\"urn:other\" ");
             return writeRepeated(p, R"(<vertex x="1" y="2" z="3"/><o:triangle/>)", 20000000, R"(<triangle v1="0" v2="1" v3="2"/>)", 1, head);
         }},
        {"20M_copies_behind_doctype",
         [](const std::string& p) {
             std::string head = kHead;
             head.insert(head.find("?>") + 2, "<!DOCTYPE model>");
             return writeRepeated(p, R"(<vertex x="1" y="2" z="3"/>)", 20000000, R"(<triangle v1="0" v2="1" v3="2"/>)", 1, head);
         }},
        {"60M_copies_of_one_vertex",
         [](const std::string& p) {
             return writeRepeated(p, R"(<vertex x="1" y="2" z="3"/>)", 60000000, R"(<triangle v1="0" v2="1" v3="2"/>)", 1);
         }},
    };
    return all;
}

struct Load {
    int code = -1;
    int models = 0;
    double seconds = 0;
    double peakMB = 0;
};

// One load in a child of its own; its peak comes back through wait4.
bool loadInChild(const std::string& path, Load& load)
{
    int out[2];
    if (::pipe(out) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        // The loader's lines go nowhere.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        int argc = 1;
        char arg0[] = "bench";
        char* argv[] = {arg0, nullptr};
        QGuiApplication app(argc, argv);
        graph::ModelManagerImpl manager;
        graph::ModelPtrs models;
        bool error = false;
        const auto start = std::chrono::steady_clock::now();
        Load result;
        result.code = manager.loadModel(models, error, QString::fromStdString(path), nullptr, nullptr);
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.models = int(models.size());
        const bool sent = ::write(out[1], &result, sizeof result) == ssize_t(sizeof result);
        ::_exit(sent ? 0 : 1);
    }
    ::close(out[1]);
    Load result;
    const bool got = child > 0 && ::read(out[0], &result, sizeof result) == ssize_t(sizeof result);
    ::close(out[0]);
    int status = 1;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0
        || !got)
        return false;
    result.peakMB = double(usage.ru_maxrss) / 1024.0;
    load = result;
    return true;
}

bool writeInChild(const Package& package, const std::string& path)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(package.write(path) ? 0 : 1);
    int status = 1;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Loads path runs times and prints its line; false when a load failed.
bool measure(const char* name, const std::string& path, int runs)
{
    std::vector<double> times;
    Load last;
    double peak = 0;
    bool ok = true;
    for (int r = 0; r < runs; ++r) {
        Load load;
        if (!loadInChild(path, load)) {
            ok = false;
            break;
        }
        times.push_back(load.seconds);
        peak = std::max(peak, load.peakMB);
        last = load;
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        std::printf("%-30s %10.0f %5d %7d %10.3f %10.0f\n", name, double(std::filesystem::file_size(path)) / 1024,
                    last.code, last.models, times[times.size() / 2], peak);
    }
    std::fflush(stdout);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int runs = 3;
    std::vector<std::string> wanted, files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--file") == 0 && i + 1 < argc)
            files.emplace_back(argv[++i]); // a package of another program's, loaded as it is
        else if (argv[i][0] != '-')
            wanted.emplace_back(argv[i]);
    }
    std::printf("%-30s %10s %5s %7s %10s %10s\n", "package", "file_KB", "code", "models", "seconds", "peak_MB");
    int failed = 0;
    for (const std::string& file : files)
        failed += measure(std::filesystem::path(file).filename().c_str(), file, runs) ? 0 : 1;
    if (!files.empty() && wanted.empty())
        return failed ? 1 : 0;
    for (const Package& package : packages()) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), package.name) == wanted.end())
            continue;
        const std::string path = (std::filesystem::temp_directory_path()
                                  / ("bench-3mf-memory-" + std::to_string(::getpid()) + ".3mf"))
                                     .string();
        if (!writeInChild(package, path)) {
            std::printf("%-30s could not be written\n", package.name);
            ++failed;
            continue;
        }
        failed += measure(package.name, path, runs) ? 0 : 1;
        std::filesystem::remove(path);
    }
    return failed ? 1 : 0;
}
