// The raft stage on a 30 mm cylinder of 400 layers: footprint outline with
// margin, bevelled rim and a five-character name around it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <iostream>
#include <sstream>

#include "qvslicer/ConfigParser.h"
#include "qvslicer/DiskFile.h"
#include "qvslicer/Raft.h"

using namespace qvslicer;

namespace {

// Counterclockwise from (r, 0), truncated to whole units, with no repeated closing point.
Path circle(double r, int n)
{
    Path p;
    for (int i = 0; i < n; ++i)
        p.emplace_back(static_cast<int64_t>(r * std::cos(2 * M_PI * i / n)),
                       static_cast<int64_t>(r * std::sin(2 * M_PI * i / n)));
    return p;
}

// Each character is a 24-sided circle of radius 300, moved to centre (350, 500) so that it spans
// 50 to 650 of its 700 advance and 200 to 800 of the 1000 line height. Five characters add 3500 to
// the total advance.
NameData glyphs()
{
    NameData d;
    d.m_lineHeight = 1000;
    for (int c = 0; c < 5; ++c) {
        name_char_t ch;
        ch.advance = 700;
        ch.polygons = {circle(300, 24)};
        for (auto& pt : ch.polygons[0]) {
            pt.X += 350;
            pt.Y += 500;
        }
        d.m_chars.push_back(ch);
        d.m_totalAdvance += ch.advance;
    }
    return d;
}

void BM_RaftFootprint(benchmark::State& state)
{
    ConfigParser parser;
    slicer_config_t config;
    // Defaults go in first, so that the assignments below override them and not the reverse.
    parser.set_default(config);
    config.layerHeight = 0.05f;
    config.raft.squareOutline = state.range(0) == 0;
    config.raft.bevelEdge = true;
    config.raft.outlineZPrecision = 0.05f; // every layer
    opt_data_t opt;
    opt.models.resize(1);
    // Gives the model a non-null name file. The letter shapes themselves are placed directly on
    // layer 0 further down.
    opt.models[0].nameFile = std::make_shared<DiskFile>("unused");

    slice_data_t base;
    base.config = config;
    for (int i = 0; i < 400; ++i) {
        layer_data_t l;
        l.thickness = 50;
        volume_data_t v;
        part_data_t part;
        // The radius grows from 15000 to 15490 over 50 layers and then starts again, so
        // neighbouring layers differ in outline.
        part.polygons[PART_POLYGON_OUTLINE] = {circle(15000 + 10 * (i % 50), 720)};
        v.parts.push_back(part);
        l.volumes.push_back(v);
        base.layers.push_back(l);
    }
    base.layers[0].volumes[0].name = glyphs();

    std::ostringstream sink;
    auto* old = std::cout.rdbuf(sink.rdbuf()); // progress lines
    for (auto _ : state) {
        state.PauseTiming();
        // doCraft adds its raft layers to data, so each iteration starts from an untouched copy,
        // made off the clock.
        slice_data_t data = base;
        state.ResumeTiming();
        Raft raft(opt);
        raft.doCraft(data);
        benchmark::DoNotOptimize(data.raftLayers.size());
    }
    std::cout.rdbuf(old);
}

} // namespace

// Argument 0: square raft (footprint only for the name); 1: footprint raft.
BENCHMARK(BM_RaftFootprint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
