// Runs the real qvslicer-dlp and checks its output and exit status.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"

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

Result runEngine(const std::vector<std::string>& args, const std::string& cwd)
{
    std::vector<std::string> all{QVSLICER_DLP_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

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
