// Runs the real qvslicer-dlp and checks its output and exit status, and how
// many threads it starts on the processors it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "testsupport/PinnedProcessors.h"

extern char** environ;

namespace {

struct Result {
    int status = -2;
    std::string out;
    std::string err;
};

std::string drain(int fd)
{
    std::string s;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0)
        s.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return s;
}

// An argument vector over all, ended by a null; valid while all lives.
std::vector<char*> argvOf(std::vector<std::string>& all)
{
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

Result runEngine(const std::vector<std::string>& args, const std::string& cwd)
{
    std::vector<std::string> all{QVSLICER_DLP_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv = argvOf(all);

    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        return {};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&fa, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&fa, outPipe[0]);
    posix_spawn_file_actions_addclose(&fa, errPipe[0]);
    // Run inside the test's own folder, so ./default.cfg is what it makes.
    posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    Result r;
    // The outputs are small; reading one pipe after the other cannot block.
    r.out = drain(outPipe[0]);
    r.err = drain(errPipe[0]);
    int status = 0;
    if (rc == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        r.status = WEXITSTATUS(status);
    return r;
}

// The processors the calling thread may use.
int allowedCpus()
{
    cpu_set_t set;
    return sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 0;
}

// The threads a process has now; 0 once it is gone.
size_t threadsOf(pid_t pid)
{
    DIR* dir = ::opendir(("/proc/" + std::to_string(pid) + "/task").c_str());
    if (!dir)
        return 0;
    size_t n = 0;
    while (const dirent* e = ::readdir(dir))
        if (e->d_name[0] != '.')
            ++n;
    ::closedir(dir);
    return n;
}

struct SampledRun {
    int status = -2; // as Result's; -3 when the processors could not be set
    size_t mostThreads = 0;
};

// Runs the engine in cwd, its output thrown away, on its first `cpus`
// allowed processors (none: on the test's own), and keeps the most threads
// it was seen with until it ended.
SampledRun runSampled(const std::vector<std::string>& args, const std::string& cwd, std::optional<int> cpus)
{
    std::vector<std::string> all{QVSLICER_DLP_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv = argvOf(all);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
    SampledRun r;
    pid_t pid = -1;
    int rc = -1;
    {
        // Only the start is pinned: the sampling below then runs beside the
        // engine, not on its processors.
        std::optional<lumitest::PinnedProcessors> pin;
        if (cpus)
            pin.emplace(*cpus);
        if (pin && !pin->pinned())
            r.status = -3;
        else
            rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    }
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0)
        return r;
    int status = 0;
    for (;;) {
        // Counted before the reap, so a thread that lived to the end is seen.
        r.mostThreads = std::max(r.mostThreads, threadsOf(pid));
        const pid_t w = ::waitpid(pid, &status, WNOHANG);
        if (w == pid)
            break;
        if (w < 0)
            return r;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (WIFEXITED(status))
        r.status = WEXITSTATUS(status);
    return r;
}

} // namespace

TEST(MainTest, ExitCodesAndMessages)
{
    qvtest::TempDir dir;
    const std::string ini = dir.write("ok.ini", "layerHeight = 0.05\n");
    const std::string bad = dir.write("bad.ini", "[raft]\nmargin = 1\nmargin = 2\n");
    const std::string cmd = dir.write(
        "cmd.txt", "\"" QVSLICER_DLP_PATH "\" --config \"" + ini + "\" --model file:a.stl --svg o.svg");
    const std::string missingCmd = dir.file("none.txt");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out; // empty: only checked to be non-empty
    };
    const Case cases[] = {
        {{"-V"}, 0, "qvslicer vesion: 1.4.2\n"},
        {{"--version"}, 0, "qvslicer vesion: 1.4.2\n"},
        {{"--model", "file:a", "-V"}, 0, "qvslicer vesion: 1.4.2\n"},
        {{}, 255, "not specify any stl models.\n"},
        {{missingCmd}, 255, "can't open file " + missingCmd + "\n"},
        {{dir.file("")}, 255, "can't open file " + dir.file("") + "\n"}, // a folder
        {{"--model", "file:a", "--jxs", "o.jxs", "--small-thumb", "s"}, 255, "not specify thumbnail file.\n"},
        {{"--model", "file:a", "--svg", "o", "--small-thumb", "s", "--small-thumb", "t"}, 255,
         "option '--small-thumb' cannot be specified more than once\n"},
        {{"--model", "file:a"}, 255, "not specify any output.\n"},
        {{"--model", "x.stl", "--svg", "o"}, 255, "unrecognised model option: x.stl\n"},
        {{"--model", "file:a*type:tree", "--svg", "o"}, 255, "unrecognised part type: tree\n"},
        {{"--model", "file:a*format:obj", "--svg", "o"}, 255, "unrecognised part format type: obj\n"},
        {{"--plat-holes", "1,2", "--model", "file:a", "--svg", "o"}, 255,
         "unrecognised platform hole option: 1,2\n"},
        {{"--die-hole-params", "1;2", "--model", "file:a", "--svg", "o"}, 255,
         "unrecognised die hole param option: 1;2\n"},
        {{"--model", "file:a", "--svg", "o"}, 255, "fail to open file ./default.cfg\n"},
        {{"-C", bad, "--model", "file:a", "--svg", "o"}, 255, "<unspecified file>(3): duplicate key name\n"},
        {{"-C", dir.file(""), "--model", "file:a", "--svg", "o"}, 255, "fail to open file " + dir.file("") + "\n"},
        // Parsed and configured: the run starts and stops at the missing model.
        {{"-C", ini, "--model", "file:a", "--svg", "o"}, 255, "load start!\nfail to open file a\n"},
        {{cmd}, 255, "load start!\nfail to open file a.stl\n"},
        {{"--help"}, 0, "*"},
    };
    for (const Case& c : cases) {
        const Result r = runEngine(c.args, dir.file(""));
        const std::string what = c.args.empty() ? "(no arguments)" : c.args[0];
        EXPECT_EQ(r.status, c.status) << what << ": " << r.out;
        if (c.out == "*")
            EXPECT_EQ(r.out.rfind("qvslicer options:\n", 0), 0u) << r.out;
        else
            EXPECT_EQ(r.out, c.out) << what;
        EXPECT_EQ(r.err, "") << what; // the engine writes nothing to standard error
    }
}

// The workers follow the processors the engine may use: pinned to one it
// works on its main thread alone, on four with at most three workers beside
// it, and the print file is the same, byte for byte, as an unpinned run's.
// The bundled example (200 layers of 1920 x 1080) runs the slice and export
// stages on the pool.
TEST(MainTest, ThreadsFollowTheProcessorsTheEngineMayUse)
{
    namespace fs = std::filesystem;
    qvtest::TempDir dir;
    fs::copy_file(LUMI_EXAMPLES_DIR "/cube10.stl", dir.file("cube10.stl"));
    fs::copy_file(LUMI_EXAMPLES_DIR "/example.ini", dir.file("example.ini"));
    dir.write("small.png", "small thumbnail");
    dir.write("normal.png", "normal thumbnail");
    const auto args = [](const std::string& out) {
        return std::vector<std::string>{"-C", "example.ini", "--model", "file:cube10.stl", "--small-thumb",
                                        "small.png", "--normal-thumb", "normal.png", "--jxs", out};
    };
    const SampledRun unpinned = runSampled(args("unpinned.jxs"), dir.file(""), std::nullopt);
    ASSERT_EQ(unpinned.status, 0);
    const std::string reference = qvtest::TempDir::read(dir.file("unpinned.jxs"));
    ASSERT_GT(reference.size(), 1000u);
    RecordProperty("threads_unpinned", static_cast<int>(unpinned.mostThreads));

    for (const int cpus : {1, 4}) {
        SCOPED_TRACE(std::to_string(cpus) + " processors");
        if (cpus > allowedCpus())
            GTEST_SKIP() << "fewer than " << cpus << " processors here";
        const std::string out = "pinned" + std::to_string(cpus) + ".jxs";
        const SampledRun pinned = runSampled(args(out), dir.file(""), cpus);
        ASSERT_EQ(pinned.status, 0) << "-3: the processors could not be set";
        RecordProperty("threads_on_" + std::to_string(cpus), static_cast<int>(pinned.mostThreads));
        EXPECT_GE(pinned.mostThreads, 1u) << "the engine was never seen running";
        EXPECT_LE(pinned.mostThreads, static_cast<size_t>(cpus)) << "the main thread and at most cpus - 1 workers";
        // Compared whole, not printed: a print file is binary.
        EXPECT_TRUE(qvtest::TempDir::read(dir.file(out)) == reference)
            << "the print file differs from the unpinned run's";
    }
}
