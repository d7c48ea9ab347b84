// The real engine never damages its inputs or an old output: outputs that are
// inputs are refused before any work, a failed or killed write leaves the old
// file as it was (and the next run removes what a killed one left), and bad
// options, configurations and command files end with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "testsupport/ProcessRunner.h"
#include "testsupport/TempDir.h"
#include "testsupport/BoxStl.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

struct EngineRun {
    lumitest::TempDir dir{"qvsafety"};
    std::string model, config, small, normal;

    EngineRun()
    {
        model = dir.file("model.stl");
        config = dir.file("config.ini");
        fs::copy_file(LUMI_EXAMPLES_DIR "/cube10.stl", model);
        fs::copy_file(LUMI_EXAMPLES_DIR "/example.ini", config);
        small = dir.write("small.png", "small thumbnail");
        normal = dir.write("normal.png", "normal thumbnail");
    }
    std::vector<std::string> base() const { return {"-C", config, "--model", "file:" + model}; }
    lumitest::ProcessResult engine(std::vector<std::string> args) const
    {
        return lumitest::runProcess(QVSLICER_DLP_PATH, args, dir.path().string());
    }
    // Runs the engine through the shell, for limits and redirections.
    lumitest::ProcessResult shell(const std::string& script) const
    {
        return lumitest::runProcess("/bin/sh", {"-c", script}, dir.path().string());
    }
    // Hidden files and ".tmp" names: what a writer could leave behind.
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name[0] == '.' || name.find(".tmp") != std::string::npos)
                names.push_back(name);
        }
        return names;
    }
};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Starts the engine in the background, its output thrown away.
pid_t startEngine(const std::vector<std::string>& args)
{
    std::vector<std::string> all{QVSLICER_DLP_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// The size of the first hidden file in folder, -1 when there is none.
long long hiddenFileSize(const fs::path& folder)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (e.path().filename().string()[0] != '.')
            continue;
        const auto size = fs::file_size(e.path(), ec);
        return ec ? 0 : static_cast<long long>(size);
    }
    return -1;
}

} // namespace

TEST(OutputSafety, OutputsThatAreInputsAreRefusedAndNothingChanges)
{
    struct Case {
        const char* what;
        std::string output;  // relative to the run folder
        std::vector<std::string> extra;
        bool viaLink;
    };
    const std::vector<Case> cases = {
        {"model as svg", "model.stl", {"--svg"}, false},
        {"configuration as svg", "config.ini", {"--svg"}, false},
        {"thumbnail as jxs", "small.png", {"--jxs"}, false},
        {"model through a link as die info", "model.stl", {"--die-info"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineRun run;
        const std::string before = lumitest::readFile(run.dir.file(c.output));
        std::string out = run.dir.file(c.output);
        if (c.viaLink) {
            fs::create_symlink(out, run.dir.file("link.out"));
            out = run.dir.file("link.out");
        }
        std::vector<std::string> args = with(run.base(), {"--small-thumb", run.small, "--normal-thumb", run.normal});
        args.push_back(c.extra[0]);
        args.push_back(out);
        const lumitest::ProcessResult r = run.engine(args);
        EXPECT_EQ(r.status, 255);
        EXPECT_EQ(r.out, "output file is also an input: " + out + "\n");
        EXPECT_EQ(lumitest::readFile(run.dir.file(c.output)), before);
        EXPECT_TRUE(run.leftovers().empty());
    }
}

TEST(OutputSafety, CommandFileAsOutputIsRefused)
{
    EngineRun run;
    const std::string cmd = run.dir.file("cmd.txt");
    const std::string text = "\"" QVSLICER_DLP_PATH "\" -C \"" + run.config + "\" --model \"file:" + run.model
                             + "\" --svg \"" + cmd + "\"";
    lumitest::writeFile(cmd, text);
    const lumitest::ProcessResult r = run.engine({cmd});
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, "output file is also an input: " + cmd + "\n");
    EXPECT_EQ(lumitest::readFile(cmd), text);
}

TEST(OutputSafety, AWriteThatFailsPartWayKeepsTheOldFile)
{
    EngineRun run;
    const std::string out = run.dir.write("out.svg", "old slice file");
    // A 4-block file-size limit with the signal's default action (the end of
    // the process), as a user's shell gives it: the engine itself turns the
    // limit into a failed write (EFBIG), so it lives to report it.
    std::string script = "ulimit -f 4; exec '" QVSLICER_DLP_PATH "'";
    for (const std::string& a : with(run.base(), {"--svg", out}))
        script += " '" + a + "'";
    const auto previous = std::signal(SIGXFSZ, SIG_DFL);
    const lumitest::ProcessResult r = run.shell(script);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(r.status, 255) << "-2: the engine was ended by the signal";
    EXPECT_NE(r.out.find("fail to write file " + out + ": File too large\n"), std::string::npos) << r.out;
    EXPECT_EQ(lumitest::readFile(out), "old slice file");
    EXPECT_TRUE(run.leftovers().empty());
}

TEST(OutputSafety, AWholeRunReplacesTheOldFileAtOnce)
{
    EngineRun run;
    const std::string out = run.dir.write("out.svg", "old slice file");
    const lumitest::ProcessResult r = run.engine(with(run.base(), {"--svg", out}));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(lumitest::readFile(out).rfind("<?xml", 0), 0u);
    EXPECT_TRUE(run.leftovers().empty());
}

// Outputs named up to the folder's limit (255 bytes; 80 three-byte
// characters) are written whole, with nothing left beside them.
TEST(OutputSafety, OutputsNamedAtTheFolderLimitAreWritten)
{
    std::string cjk;
    for (int i = 0; i < 80; ++i)
        cjk += "\xE6\xA8\xA1";
    struct Case {
        const char* option;
        std::string ext;
        std::string head; // how the written file begins
    };
    const std::vector<Case> cases = {{"--svg", ".svg", "<?xml"}, {"--jxs", ".jxs", ""}, {"--die-info", ".svg", "<?xml"}};
    for (const Case& c : cases) {
        for (const std::string& stem : {std::string(255 - c.ext.size(), 'o'), cjk}) {
            SCOPED_TRACE(std::string(c.option) + ", " + std::to_string(stem.size() + c.ext.size()) + " bytes");
            EngineRun run;
            const std::string out = run.dir.file(stem + c.ext);
            const lumitest::ProcessResult r = run.engine(
                with(run.base(), {"--small-thumb", run.small, "--normal-thumb", run.normal, c.option, out}));
            ASSERT_EQ(r.status, 0) << r.out;
            ASSERT_TRUE(fs::exists(out));
            EXPECT_GT(fs::file_size(out), 0u);
            EXPECT_EQ(lumitest::readFile(out).rfind(c.head, 0), 0u);
            EXPECT_TRUE(run.leftovers().empty());
        }
    }
}

// A USB stick (vfat, exFAT) reports a name limit of 1530 bytes and takes 255
// characters: names up to the longest are still written whole, with nothing
// left beside them.
TEST(OutputSafety, OutputsOnAStickThatReportsMoreThanItTakesAreWritten)
{
    for (const char* option : {"--svg", "--jxs"}) {
        const std::string ext = std::string(".") + (option + 2);
        for (const size_t size : {size_t(250), size_t(255)}) {
            SCOPED_TRACE(std::string(option) + ", " + std::to_string(size) + " bytes");
            EngineRun run;
            const std::string out = run.dir.file(std::string(size - ext.size(), 'u') + ext);
            std::string script = "LD_PRELOAD='" LUMI_STICK_NAME_MAX "' exec '" QVSLICER_DLP_PATH "'";
            for (const std::string& a : with(run.base(), {"--small-thumb", run.small, "--normal-thumb", run.normal, option, out}))
                script += " '" + a + "'";
            const lumitest::ProcessResult r = run.shell(script);
            ASSERT_EQ(r.status, 0) << r.out;
            EXPECT_GT(fs::file_size(out), 0u);
            EXPECT_TRUE(run.leftovers().empty());
        }
    }
}

TEST(OutputSafety, ARunKilledDuringItsWriteKeepsTheOldFileAndTheNextRunRemovesItsDebris)
{
    EngineRun run;
    const std::string out = run.dir.write("out.jxs", "old print file");
    // A run long enough to be caught writing (seconds): 100 mm of 10 µm layers.
    const std::string tall = run.dir.write("tall.stl", lumitest::boxStl(-40, -30, 0, 40, 30, 100));
    const std::string fine = run.dir.write("fine.ini", "layerHeight = 0.01\n[raft]\nenable = false\n");
    const fs::path folder = run.dir.path();
    const pid_t pid = startEngine({"-C", fine, "--model", "file:" + tall, "--small-thumb", run.small,
                                   "--normal-thumb", run.normal, "--jxs", out});
    ASSERT_GT(pid, 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (hiddenFileSize(folder) <= 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(pid, SIGKILL); // as the desktop ends an aborted slice
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was caught writing";
    EXPECT_EQ(lumitest::readFile(out), "old print file");
    ASSERT_EQ(run.leftovers().size(), 1u) << "the killed run's temporary file";
    // The user's own files alike the engine's temporary files stay.
    const std::vector<std::string> users = {".out.jxs.backup.jxs", ".out.copy02.jxs", "out.jxs.bak",
                                            ".out.jxs.0123456789abcdef.tmp"};
    for (const std::string& name : users)
        run.dir.write(name, "user's own");

    const lumitest::ProcessResult next =
        run.engine(with(run.base(), {"--small-thumb", run.small, "--normal-thumb", run.normal, "--jxs", out}));
    ASSERT_EQ(next.status, 0) << next.out;
    EXPECT_NE(lumitest::readFile(out), "old print file");
    EXPECT_GT(fs::file_size(out), 1000u);
    std::vector<std::string> left = run.leftovers();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".out.copy02.jxs", ".out.jxs.0123456789abcdef.tmp",
                                              ".out.jxs.backup.jxs"}))
        << "only the user's own files stay";
    for (const std::string& name : users)
        EXPECT_EQ(lumitest::readFile(run.dir.file(name)), "user's own");
}

TEST(OutputSafety, AnOutputThatIsNoRegularFileIsRefused)
{
    if (!lumitest::hasDevFull())
        GTEST_SKIP() << "no /dev/full";
    EngineRun run;
    const lumitest::ProcessResult r = run.engine(with(run.base(), {"--svg", "/dev/full"}));
    EXPECT_EQ(r.status, 255);
    EXPECT_NE(r.out.find("fail to open file /dev/full: not a regular file"), std::string::npos) << r.out;
    struct stat st;
    ASSERT_EQ(stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(OutputSafety, HostileOptionsConfigurationsAndCommandFilesEnd)
{
    EngineRun run;
    // The option library's placeholders in an unknown option once looped forever.
    const lumitest::ProcessResult opt =
        run.shell("timeout 20 '" QVSLICER_DLP_PATH "' '--x%canonical_option%y' -C x");
    EXPECT_EQ(opt.status, 255);
    EXPECT_EQ(opt.out, "unrecognised option '--x%canonical_option%y'\n");

    const lumitest::ProcessResult zero = run.shell("timeout 20 '" QVSLICER_DLP_PATH "' -C /dev/zero --model "
                                                   "file:model.stl --svg o.svg");
    EXPECT_EQ(zero.status, 255);
    EXPECT_EQ(zero.out, "configuration file too large: /dev/zero\n");
    EXPECT_FALSE(fs::exists(run.dir.file("o.svg")));

    // CR LF line ends: the output is out.svg, not "out.svg\r".
    const std::string cmd = run.dir.write("crlf.txt", "\"" QVSLICER_DLP_PATH "\" -C config.ini\r\n--model "
                                                      "file:model.stl\r\n--svg out.svg\r\n");
    const lumitest::ProcessResult crlf = run.engine({cmd});
    EXPECT_EQ(crlf.status, 0) << crlf.out;
    EXPECT_TRUE(fs::exists(run.dir.file("out.svg")));
    EXPECT_FALSE(fs::exists(run.dir.file("out.svg\r")));
}
