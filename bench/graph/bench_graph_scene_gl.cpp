// A frame of a million-triangle mesh model through Scene::render, against the
// same triangles drawn once from a vertex buffer in the same view, and the
// model picks on it. Needs an X display with GLX (./dev bench starts one).
#include "graph/GraphGL.h"

#include "BenchGLWindow.h"

#include "graph/MeshModel.h"
#include "graph/PublicFunc.h"
#include "graph/Scene.h"
#include "graph/ShaderManager.h"
#include "graph/Singleton.h"

#include "qvmesh/Simple3DObject.h"

#include <QApplication>
#include <QGLWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace graph;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

QGLWidget* s_widget = nullptr;
std::shared_ptr<MeshModel> s_sphere;

Scene& scene() { return *Singleton<Scene>::instance(); }

void setUpScene()
{
    // 708 x 708 segments: 2 * 708 * 707 = 1,001,112 triangles.
    auto mesh = qvmesh::Simple3DObject::makeSphere(50.0f, 708, 708);
    s_sphere = std::make_shared<MeshModel>(mesh);
    Scene& s = scene();
    s.initialize(qvmesh::Vector3(200, 200, 200), {});
    s.setViewPort(0, 0, kWidth, kHeight);
    s.addModel(s_sphere);
    s.setView(0);
    Singleton<ShaderManager>::instance()->initialize();
    s.render(); // compiles the display lists
    glFinish();
}

void BM_SceneRenderFrame(benchmark::State& state)
{
    for (auto _ : state) {
        scene().render();
        glFinish();
    }
    state.counters["triangles"] = double(s_sphere->getModelMesh()->triangleCount());
}
BENCHMARK(BM_SceneRenderFrame)->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);

// The limit: the same triangles once from one vertex buffer (positions and
// normals), fixed-function light, in the scene's own frame state.
void BM_DrawArraysLimit(benchmark::State& state)
{
    const qvmesh::Mesh& mesh = *s_sphere->getModelMesh();
    std::vector<float> data;
    data.reserve(mesh.triangleCount() * 18);
    for (size_t t = 0; t < mesh.triangleCount(); ++t) {
        const qvmesh::Vector3& n = mesh.normals()[t];
        for (int k = 0; k < 3; ++k) {
            const qvmesh::Vector3& v = mesh.vertices()[mesh.indices()[3 * t + k]];
            data.insert(data.end(), {v.x, v.y, v.z, n.x, n.y, n.z});
        }
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    const GLsizei count = GLsizei(mesh.triangleCount() * 3);
    for (auto _ : state) {
        scene().beginRender();
        glColor3f(0.5f, 0.5f, 0.5f);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glVertexPointer(3, GL_FLOAT, 6 * sizeof(float), nullptr);
        glNormalPointer(GL_FLOAT, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        glDrawArrays(GL_TRIANGLES, 0, count);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        scene().endRender();
        glFinish();
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &buffer);
}
BENCHMARK(BM_DrawArraysLimit)->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PointPickModel(benchmark::State& state)
{
    const qvmesh::Vector3 centre = scene().sceneToViewport(qvmesh::Vector3(0, 0, 0));
    for (auto _ : state) {
        PickInfo info;
        benchmark::DoNotOptimize(scene().pointPickModel(info, qvmesh::Vector2(centre.x, centre.y)));
    }
}
BENCHMARK(BM_PointPickModel)->UseRealTime()->Unit(benchmark::kMillisecond);

// A small rectangle inside the sphere's window box but outside its outline:
// the box test passes and every triangle is tried.
void BM_RectanglePickMiss(benchmark::State& state)
{
    double projection[16];
    scene().getProjection(projection);
    int viewport[4];
    scene().getViewport(viewport);
    const qvmesh::Rect box = PublicFunc::getModelProjectRect(
        {s_sphere}, scene().getCameraViewMatrix() * scene().getViewMatrix(), projection, viewport);
    // The corner of the outline's box lies outside the round outline.
    const qvmesh::Vector2 a = box.min + qvmesh::Vector2(1, 1);
    const qvmesh::Vector2 b = box.min + qvmesh::Vector2(3, 3);
    std::vector<PickInfo> picked;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene().rectanglePick(picked, a, b));
    state.counters["hit"] = picked.empty() ? 0 : 1;
}
BENCHMARK(BM_RectanglePickMiss)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchUseGlx();
    QApplication app(argc, argv);
    QGLWidget widget(benchGLFormat(true));
    if (!benchShowCurrent(widget, kWidth, kHeight))
        return 1;
    s_widget = &widget;
    if (glewInit() != GLEW_OK) {
        std::fprintf(stderr, "glewInit failed\n");
        return 1;
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("renderer: %s, LP_NUM_THREADS=%s\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), threads ? threads : "(unset)");
    setUpScene();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
