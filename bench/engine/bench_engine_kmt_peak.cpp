// Peak memory of the kmt conversion of a jxs of large layers (11520 x 5120
// pixels, eight layers; 11517 wide, whose jxs rows are padded; and 23040 x
// 10240, of which fewer layers fit the memory kept for layers in flight), on
// every processor the process may use and on one.
// Each conversion runs in a child process of its own (this program started
// again with --convert), so the peak resident size it reports is that
// conversion's alone: peak_MiB is the child's whole peak, grown_MiB what the
// conversion added to what the child held before it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <sched.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "engine/KmtConverter.h"
#include "jxs/JxsLayout.h"
#include "jxs/JxsRle.h"

namespace {

constexpr uint32_t kLayers = 8;

void putLe(std::vector<uint8_t>& b, size_t off, uint64_t v, int n)
{
    for (int i = 0; i < n; ++i)
        b[off + size_t(i)] = uint8_t((v >> (8 * i)) & 0xFF);
}

void putF32(std::vector<uint8_t>& b, size_t off, float v)
{
    uint32_t u;
    std::memcpy(&u, &v, 4);
    putLe(b, off, u, 4);
}

// A disc whose radius grows with the layer, its edge two pixels of grey, and
// a row of small holes through it: the runs of a detailed print layer.
// Rows of the stride, the padding black.
std::vector<uint8_t> layerImage(uint32_t width, uint32_t height, uint32_t layer)
{
    const size_t stride = (size_t(width) + 3) / 4 * 4;
    std::vector<uint8_t> px(stride * height, 0);
    const double cx = width / 2.0, cy = height / 2.0, r = (0.3 + 0.02 * layer) * height;
    for (uint32_t y = 0; y < height; ++y) {
        const double dy = y - cy;
        if (std::fabs(dy) > r + 2)
            continue;
        uint8_t* row = px.data() + size_t(y) * stride;
        for (uint32_t x = 0; x < width; ++x) {
            const double d = std::sqrt((x - cx) * (x - cx) + dy * dy);
            if (d <= r)
                row[x] = (x / 40 + y / 40) % 7 == 0 ? 0 : 255;
            else if (d <= r + 2)
                row[x] = uint8_t(255 - 80 * (d - r));
        }
    }
    return px;
}

std::vector<uint8_t> imageBlock(const std::vector<uint8_t>& px)
{
    std::vector<uint8_t> pairs;
    jxs::rle_encode(pairs, px.data(), px.size());
    uLongf len = compressBound(uLong(pairs.size()));
    std::vector<uint8_t> block(4 + len);
    compress(block.data() + 4, &len, pairs.data(), uLong(pairs.size()));
    block.resize(4 + len);
    putLe(block, 0, pairs.size(), 4);
    return block;
}

// The engine's layout: head, thumbnail directory (no pictures), general data,
// layer table, the layers' image blocks.
std::vector<uint8_t> largeJxs(uint32_t width, uint32_t height)
{
    const size_t general = jxs::thumbdir::kDataStart;
    const size_t table = general + jxs::general::kSize;
    std::vector<uint8_t> f(table + size_t(kLayers) * jxs::entry::kSize, 0);
    putLe(f, jxs::head::kThumbDirOffset, jxs::thumbdir::kPos, 4);
    putLe(f, jxs::head::kGeneralOffset, general, 4);
    putLe(f, jxs::head::kLayerTableOffset, table, 4);
    std::memset(f.data() + general, 0xFF, jxs::general::kSize);
    putLe(f, general + jxs::general::kWidth, width, 4);
    putLe(f, general + jxs::general::kHeight, height, 4);
    putF32(f, general + jxs::general::kPlatformSize, 218.88f);
    putF32(f, general + jxs::general::kPlatformSize + 4, 122.88f);
    putF32(f, general + jxs::general::kPlatformSize + 8, 260.0f);
    putF32(f, general + jxs::general::kLayerHeight, 0.05f);
    putLe(f, general + jxs::general::kAttachTime, 3000, 2);
    putLe(f, general + jxs::general::kAttachLayerCnt, 2, 4);
    putLe(f, general + jxs::general::kGradualLayerCnt, 3, 4);
    putLe(f, general + jxs::general::kLayerCount, kLayers, 4);
    putLe(f, general + jxs::general::kBaseTime, 250, 2);
    for (uint32_t i = 0; i < kLayers; ++i) {
        const std::vector<uint8_t> block = imageBlock(layerImage(width, height, i));
        const size_t e = table + size_t(i) * jxs::entry::kSize;
        putLe(f, e + jxs::entry::kIndex, i, 8);
        putLe(f, e + jxs::entry::kImageSize, block.size(), 8);
        putLe(f, e + jxs::entry::kImageOffset, f.size(), 8);
        f.insert(f.end(), block.begin(), block.end());
    }
    return f;
}

QString tempBase()
{
    const QByteArray t = qgetenv("TMPDIR");
    return QString::fromLocal8Bit(t.isEmpty() ? QByteArray("/var/tmp") : t);
}

struct Input {
    QTemporaryDir dir{tempBase() + QStringLiteral("/kmt-peak-XXXXXX")};
    QString jxs;
    uint32_t width = 0, height = 0;
    bool ok = false;
};

// Made once for each size.
Input& input(uint32_t width, uint32_t height)
{
    static std::map<uint64_t, Input*> made;
    Input*& in = made[uint64_t(width) << 32 | height];
    if (!in) {
        auto* i = new Input;
        i->width = width;
        i->height = height;
        i->jxs = i->dir.filePath(QStringLiteral("large.jxs"));
        const std::vector<uint8_t> bytes = largeJxs(width, height);
        QFile f(i->jxs);
        i->ok = i->dir.isValid() && f.open(QIODevice::WriteOnly)
            && f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
        in = i;
    }
    return *in;
}

long maxRssKib()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The child: pinned first when asked (before any thread exists), then one
// conversion; prints "peak-kib before-kib".
int convertChild(int cpus, const QString& jxs, const QString& out)
{
    if (cpus > 0) {
        cpu_set_t allowed, some;
        CPU_ZERO(&some);
        if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
            return 3;
        for (int c = 0, taken = 0; c < CPU_SETSIZE && taken < cpus; ++c)
            if (CPU_ISSET(c, &allowed)) {
                CPU_SET(c, &some);
                ++taken;
            }
        if (sched_setaffinity(0, sizeof some, &some) != 0)
            return 3;
    }
    const long before = maxRssKib();
    engine::KmtConverter conv(nullptr, nullptr, nullptr, 99, 100);
    const int rc = conv.convertToKmt(out, engine::SliceProfile(), jxs);
    std::printf("%ld %ld\n", maxRssKib(), before);
    return rc == 0 ? 0 : 2;
}

void BM_KmtLargeLayersPeak(benchmark::State& state)
{
    Input& in = input(uint32_t(state.range(1)), uint32_t(state.range(2)));
    if (!in.ok) {
        state.SkipWithError("the jxs could not be written");
        return;
    }
    const int cpus = int(state.range(0)); // 0: every processor allowed
    const QString out = in.dir.filePath(QStringLiteral("large.kmt"));
    long peak = 0, grown = 0;
    double ms = 0;
    for (auto _ : state) {
        QFile::remove(out);
        QProcess child;
        const auto start = std::chrono::steady_clock::now();
        child.start(
            QCoreApplication::applicationFilePath(), {QStringLiteral("--convert"), QString::number(cpus), in.jxs, out});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the conversion failed");
            return;
        }
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        long p = 0, b = 0;
        if (std::sscanf(child.readAllStandardOutput().constData(), "%ld %ld", &p, &b) != 2) {
            state.SkipWithError("the child reported no peak");
            return;
        }
        peak = std::max(peak, p);
        grown = std::max(grown, p - b);
    }
    state.counters["layers"] = kLayers;
    state.counters["peak_MiB"] = double(peak) / 1024.0;
    state.counters["grown_MiB"] = double(grown) / 1024.0;
    state.counters["image_MiB"] = double(in.width) * in.height / 1048576.0;
    state.counters["ms_per_layer"] = ms / double(state.iterations()) / kLayers;
}
BENCHMARK(BM_KmtLargeLayersPeak)
    ->ArgNames({"cpus", "width", "height"})
    ->Args({0, 11520, 5120})
    ->Args({1, 11520, 5120})
    ->Args({0, 11517, 5120})
    ->Args({1, 11517, 5120})
    ->Args({0, 23040, 10240})
    ->Args({1, 23040, 10240})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--convert") == 0)
        return convertChild(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
