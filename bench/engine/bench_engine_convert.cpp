// Conversion of the engine's output for an 800-layer job (a 40 mm sphere,
// 0.05 mm layers, 3840 x 2400 pixels on 192 x 120 mm) into print files.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/JxgConverter.h"
#include "engine/KmtConverter.h"
#include "engine/QVCaller.h"
#include "engine/SvgParser.h"
#include "qvmesh/QVMParser.h"
#include "qvmesh/Simple3DObject.h"

namespace {

// The inputs and results that both conversion benchmarks share. The files live in dir, so the
// object has to outlive every benchmark that reads them; ok stays false unless both engine runs
// succeed.
struct Job {
    QTemporaryDir dir;
    engine::SliceProfile profile;
    QString svg, jxs, small, normal;
    double engineSvgSeconds = 0, engineJxsSeconds = 0;
    unsigned layers = 0;
    bool ok = false;
};

// Runs the engine once and blocks until it ends. True needs both a start that returned 0 and a
// normal exit.
bool runEngine(const engine::SliceProfile& p, const QString& model, const QString& out,
               const QString& cmd, const QString& small, const QString& normal)
{
    engine::QVCaller caller;
    if (caller.start(out, cmd, {{model, {}, engine::QVModelGeneral, 0}}, p, 0, small, normal) != 0)
        return false;
    float v = 0;
    // The empty body is intended: polling isRunning until it returns false is the wait, and the
    // value put in v is not used.
    while (caller.isRunning(v)) {
    }
    return caller.isNormalExit();
}

Job& job()
{
    // The lambda runs on the first call only, so whichever benchmark comes first triggers the
    // engine runs and the other reuses the files. This happens before the timed loops.
    static Job* j = [] {
        auto* job = new Job;
        engine::SliceProfile& p = job->profile;
        p.exePath = QStringLiteral(ENGINE_QVSLICER_PATH);
        p.configPath = job->dir.filePath("conf.cfg");
        p.tempPath = job->dir.path();
        p.buildSizeX = 192;
        p.buildSizeY = 120;
        p.buildSizeZ = 200;
        p.screenWidth = 3840;
        p.screenHeight = 2400;
        p.config.layerHeight = 0.05f;
        p.config.raft.enable = false;
        // The same screen and size as in the profile above: 3840 / 192 and 2400 / 120 both give 20
        // pixels per mm, so pixels are square.
        p.config.poly2img.pixelX = 3840;
        p.config.poly2img.pixelY = 2400;
        p.config.poly2img.sizeX = 192;
        p.config.poly2img.sizeY = 120;
        p.config.dlpBaseParam.color = "white";
        const QString model = job->dir.filePath("sphere.qvm");
        qvmesh::Matrix4 lift = qvmesh::Matrix4::identity;
        // Raises the sphere along z by its radius of 20 mm, so it spans 0 to 40 mm; at 0.05 mm a
        // layer that is the 800 layers of the job.
        lift[2][3] = 20;
        qvmesh::QVMParser writer;
        if (writer.save(QFile::encodeName(model).toStdString(),
                        {{qvmesh::Simple3DObject::makeSphere(20, 256, 128), lift}}, nullptr,
                        nullptr) != 0)
            return job;
        // Single-colour preview pictures, handed to the jxs run and to the jxg conversion; the svg
        // run gets none.
        job->small = job->dir.filePath("t0.png");
        job->normal = job->dir.filePath("t1.png");
        QImage a(128, 128, QImage::Format_RGB32), b(410, 410, QImage::Format_RGB32);
        a.fill(Qt::darkCyan);
        b.fill(Qt::darkGray);
        a.save(job->small);
        b.save(job->normal);
        job->svg = job->dir.filePath("QVTemp.svg");
        job->jxs = job->dir.filePath("QVTemp.jxs");
        QElapsedTimer t;
        t.start();
        const bool svgOk = runEngine(p, model, job->svg, job->dir.filePath("c1.cfg"), {}, {});
        // restart() returns the time of the svg run and sets the clock back to zero, so elapsed()
        // below covers the jxs run alone.
        job->engineSvgSeconds = double(t.restart()) / 1000.0;
        const bool jxsOk =
            runEngine(p, model, job->jxs, job->dir.filePath("c2.cfg"), job->small, job->normal);
        job->engineJxsSeconds = double(t.elapsed()) / 1000.0;
        job->ok = svgOk && jxsOk;
        // The layer count comes from the svg that the engine wrote, not from height and layer
        // thickness, and is the divisor of ms_per_layer.
        job->layers = engine::SvgParser(QFile::encodeName(job->svg).toStdString(), 4048)
                          .m_printParam.layerCount;
        std::printf("engine run (whole program): svg %.2f s, jxs %.2f s\n", job->engineSvgSeconds,
                    job->engineJxsSeconds);
        return job;
    }();
    return *j;
}

void BM_SvgToJxg(benchmark::State& state)
{
    Job& j = job();
    if (!j.ok) {
        state.SkipWithError("engine run failed");
        return;
    }
    const QString out = j.dir.filePath("out.jxg");
    double ms = 0;
    for (auto _ : state) {
        QFile::remove(out);
        // Started after the old output is removed, so ms_per_layer leaves the removal out, while
        // the time that the benchmark library reports includes it.
        QElapsedTimer t;
        t.start();
        engine::JxgConverter conv(nullptr, nullptr, nullptr, 60, 100);
        if (conv.convertToJxg(out, j.profile, j.svg, j.small, j.normal) != 0)
            state.SkipWithError("conversion failed");
        ms += double(t.nsecsElapsed()) / 1e6;
    }
    state.counters["layers"] = double(j.layers);
    // Total time over iterations over layers: 2400 ms for 3 iterations of 800 layers is 1 ms per
    // layer.
    state.counters["ms_per_layer"] = ms / double(state.iterations()) / double(j.layers);
}
// Three fixed iterations, as each converts the whole job; real time means wall-clock time is
// reported instead of processor time.
BENCHMARK(BM_SvgToJxg)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Expanding the jxs layers, run coding and the kmt writer.
void BM_JxsToKmt(benchmark::State& state)
{
    Job& j = job();
    if (!j.ok) {
        state.SkipWithError("engine run failed");
        return;
    }
    const QString out = j.dir.filePath("out.kmt");
    double ms = 0;
    for (auto _ : state) {
        QFile::remove(out);
        QElapsedTimer t;
        t.start();
        // The converter is built inside the timed part, so its set-up counts towards each
        // iteration.
        engine::KmtConverter conv(nullptr, nullptr, nullptr, 99, 100);
        if (conv.convertToKmt(out, j.profile, j.jxs) != 0)
            state.SkipWithError("conversion failed");
        ms += double(t.nsecsElapsed()) / 1e6;
    }
    state.counters["layers"] = double(j.layers);
    state.counters["ms_per_layer"] = ms / double(state.iterations()) / double(j.layers);
}
BENCHMARK(BM_JxsToKmt)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QGuiApplication, which picks its platform plugin when constructed. The
    // last argument 0 keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt takes its own options out of argc and argv first, leaving the rest to the benchmark
    // library.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
