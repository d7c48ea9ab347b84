// What one run costs the stages that call the pool hundreds of times a job
// (the supports' traction runs two per layer, most of a few tasks): runs of
// n tasks of two sizes, with a serial step of a task's length between runs
// as the stages have. Time per run; main_cpu_us is the calling thread's
// processor time per run. Under `taskset -c 0` it shows the cost on one
// processor.
#include <benchmark/benchmark.h>

#include <time.h>

#include <vector>

#include "taskpool/TaskPool.h"

namespace {

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double work(int steps, size_t seed)
{
    double x = 0;
    for (int k = 0; k < steps; ++k)
        x += double(k) * 1e-9 * double(seed + 1);
    return x;
}

// Arguments: tasks per run and steps of work per task.
void runs(benchmark::State& state)
{
    const size_t n = size_t(state.range(0));
    const int steps = int(state.range(1));
    taskpool::TaskPool pool(0);
    std::vector<double> sink(n + 1, 0.0);
    pool.run(n, [&](size_t i) { sink[i] += work(steps, i); }); // workers made
    const double cpu0 = threadCpuSeconds();
    for (auto _ : state) {
        pool.run(n, [&](size_t i) { sink[i] += work(steps, i); });
        sink[n] += work(steps, n);
    }
    const double cpu = threadCpuSeconds() - cpu0;
    benchmark::DoNotOptimize(sink.data());
    state.counters["threads"] = pool.threads();
    state.counters["main_cpu_us"] = cpu * 1e6 / double(state.iterations());
}

} // namespace

BENCHMARK(runs)
    ->ArgNames({"tasks", "steps"})
    ->ArgsProduct({{2, 4, 8, 16, 32, 128}, {2000, 20000}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.3);

BENCHMARK_MAIN();
