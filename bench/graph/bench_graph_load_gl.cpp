// A 1,001,112-triangle binary STL through the model manager's load, the
// scene and the first frame of the scene manager, step by step, with the
// process's peak memory. Needs an X display with GLX (./dev bench starts one).
#include "graph/GraphGL.h"

#include "BenchGLWindow.h"

#include "graph/MeshModel.h"
#include "graph/ModelManagerImpl.h"
#include "graph/Scene.h"
#include "graph/SceneManagerImpl.h"
#include "graph/Singleton.h"

#include "qvmesh/HalfEdgeMesh.h"
#include "qvmesh/MeshLevel.h"
#include "qvmesh/MeshLoader.h"
#include "qvmesh/Simple3DObject.h"

#include <QApplication>
#include <QDir>
#include <QGLWidget>
#include <QTest>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

using namespace graph;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr double kBudgetSeconds = 3.5;

// Returns the wall time of one step. OpenGL may only queue its commands, so a step that draws has
// to end with glFinish, or the drawing would be missing from its time.
double seconds(const std::function<void()>& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// ru_maxrss is in kilobytes on Linux. It is a high-water mark for the whole process and never
// falls when memory is freed.
double peakMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Needs a current GL context, which main sets up. It measures the same file twice, first in
// separate steps and then through loadModel, and returns 0 only if both loads work.
int run(const std::string& path)
{
    SceneManagerImpl sceneManager;
    sceneManager.initialize(200, 200, 200, {});
    sceneManager.setViewport(0, 0, kWidth, kHeight);
    Scene& scene = *Singleton<Scene>::instance();

    // The steps of the load one by one, as the manager runs them.
    std::shared_ptr<qvmesh::Mesh> mesh;
    const double read = seconds([&] { mesh = qvmesh::MeshLoader::loadMesh(path, nullptr, nullptr); });
    if (!mesh) {
        std::fprintf(stderr, "could not read %s\n", path.c_str());
        return 1;
    }
    // The half-edge mesh lives only inside the step, so building and freeing it are both timed.
    // The plane found is not used further.
    const double level = seconds([&] {
        const qvmesh::HalfEdgeMesh halfEdges(mesh->vertices(), mesh->indices());
        qvmesh::Plane plane;
        qvmesh::MeshLevel::getLevelPlane(halfEdges, mesh->normals(), plane);
    });
    // Also handed to loadModel below; the value printed is the one it holds after that call.
    bool error = false;
    const double check = seconds([&] { error = ModelManagerImpl::isMeshError(mesh); });
    std::shared_ptr<MeshModel> model;
    const double lists = seconds([&] {
        model = std::make_shared<MeshModel>(mesh);
        glFinish();
    });
    const double frame = seconds([&] {
        scene.addModel(model);
        sceneManager.render();
        glFinish();
    });
    // Read before anything is released and before the second load, so it covers only the work up
    // to here.
    const double peakSteps = peakMB();
    // Without this the second frame would draw both spheres, and the final peak would hold two
    // copies of the million triangles.
    scene.removeModel(model);
    model.reset();
    mesh.reset();

    // The whole road through the interface.
    ModelManagerImpl manager;
    ModelPtrs models;
    int code = -1;
    const double load = seconds([&] {
        code = manager.loadModel(models, error, QString::fromStdString(path), nullptr, nullptr);
    });
    double firstFrame = 0;
    // models[0] is read only after a successful load. Otherwise firstFrame stays 0 and the total
    // is the load time alone.
    if (code == 0) {
        firstFrame = seconds([&] {
            scene.addModel(models[0]);
            sceneManager.render();
            glFinish();
        });
        scene.removeModel(models[0]);
    }
    const double total = load + firstFrame;

    std::printf("\nsteps (s): read %.3f | half-edge and lay-flat %.3f | lib3mf check %.3f | "
                "display lists %.3f | first frame %.3f | sum %.3f\n",
                read, level, check, lists, frame, read + level + check + lists + frame);
    // The budget is held against loadModel plus the first frame, not the sum of the steps. Going
    // over it changes only the printed word, not the exit code.
    std::printf("loadModel %.3f s (code %d, mesh error %d) + addModel and first frame %.3f s = %.3f s "
                "(budget %.1f s: %s)\n",
                load, code, int(error), firstFrame, total, kBudgetSeconds,
                total <= kBudgetSeconds ? "within" : "OVER");
    std::printf("peak memory: %.0f MB after the steps, %.0f MB at the end\n", peakSteps, peakMB());
    return code == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    benchUseGlx();
    QApplication app(argc, argv);
    QGLWidget widget(benchGLFormat(true));
    // The widget must be shown and its context current before glGetString and run, and it stays
    // alive until run has returned.
    if (!benchShowCurrent(widget, kWidth, kHeight))
        return 1;

    // 708 x 708 segments: 2 * 708 * 707 = 1,001,112 triangles.
    const std::string path = QDir::temp().filePath("bench_graph_load_1m.stl").toStdString();
    auto sphere = qvmesh::Simple3DObject::makeSphere(50.0f, 708, 708);
    if (qvmesh::MeshLoader::saveMesh(path, {{sphere, qvmesh::Matrix4::identity}}, true, nullptr, nullptr)
        != 0) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        return 1;
    }
    // Frees the generated mesh so that it does not sit beside the loaded one. The peak counts from
    // the start of the process, so making and writing the sphere is still part of it.
    sphere.reset();
    std::printf("triangles: 1001112, renderer: %s\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The result is kept so that the file is removed whether or not the run succeeded.
    const int result = run(path);
    std::remove(path.c_str());
    return result;
}
