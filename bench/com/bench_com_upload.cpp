// Throughput of the framed TCP upload (4112-byte blocks, each acknowledged)
// to the stand-in printer on the loopback interface, and of the status reply
// parse.
#include "com/ComTiming.h"
#include "com/ComWifi.h"
#include "testsupport/StandInPrinter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// mkdtemp writes the chosen name over the X characters, so the pattern has to be a writable array
// and not a string literal. When no folder can be made, the files go straight into /tmp.
std::string tempFolder()
{
    char pattern[] = "/tmp/bench-com-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "/tmp";
}

void BM_FramedUpload(benchmark::State& state)
{
    const std::string folder = tempFolder();
    const std::string local = folder + "/upload.dat";
    const size_t size = static_cast<size_t>(state.range(0));
    {
        // The inner scope closes the stream, so the whole file is flushed to disk before the
        // upload reads it.
        std::ofstream out(local, std::ios::binary);
        std::string bytes(size, '\0');
        // The cast keeps the low byte, so the pattern repeats every 256 bytes and, 7 being odd,
        // holds each byte value once per period: i = 37 gives 259, stored as 3.
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7);
        out << bytes;
    }
    com::timing().closingDelayMs = 0;
    lumitest::StandInPrinter printer;
    // The printer has to be started before its port is read for the connection below.
    if (!printer.start()) {
        state.SkipWithError("no loopback socket");
        return;
    }
    com::ComWifi com("127.0.0.1", printer.port(), folder, false);
    if (com.connect(5000, true) != com::COM_SUCCESS) {
        state.SkipWithError("handshake failed");
        return;
    }
    for (auto _ : state) {
        std::string closing;
        if (com.com_send_file(local, "0:/user/upload.dat", nullptr, nullptr, 99, closing, 3000) != com::COM_SUCCESS)
            state.SkipWithError("upload failed");
    }
    // Counts file bytes alone, so the rate is payload throughput without the framing and
    // acknowledgements.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
    com.disconnect();
    std::remove(local.c_str());
    rmdir(folder.c_str());
    com::timing().reset();
}
// File sizes of 1 MiB and 16 MiB.
BENCHMARK(BM_FramedUpload)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

void BM_StatusPoll(benchmark::State& state)
{
    const std::string folder = tempFolder();
    lumitest::StandInPrinter printer;
    if (!printer.start()) {
        state.SkipWithError("no loopback socket");
        return;
    }
    // Connecting happens once, outside the timed loop, so the handshake is not part of the poll
    // time.
    com::ComWifi com("127.0.0.1", printer.port(), folder, false);
    if (com.connect(5000, true) != com::COM_SUCCESS) {
        state.SkipWithError("handshake failed");
        return;
    }
    for (auto _ : state) {
        int xe, ye, ze, s, l, j, f;
        std::string status, mode;
        benchmark::DoNotOptimize(com.get_machine_status(xe, ye, ze, status, mode, s, l, j, f, 3000));
    }
    com.disconnect();
    rmdir(folder.c_str());
}
BENCHMARK(BM_StatusPoll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
