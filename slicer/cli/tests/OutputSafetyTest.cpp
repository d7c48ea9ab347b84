// The real engine never damages its inputs or an old output: outputs that are
// inputs are refused before any work, a failed write leaves the old file as it
// was, and bad options, configurations and command files end with a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "testsupport/ProcessRunner.h"
#include "testsupport/TempDir.h"

namespace fs = std::filesystem;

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
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().find(".tmp") != std::string::npos)
                names.push_back(e.path().filename().string());
        return names;
    }
};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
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
    // A 4-block file-size limit with the signal ignored: writes past it fail.
    std::string script = "ulimit -f 4; trap '' XFSZ; exec '" QVSLICER_DLP_PATH "'";
    for (const std::string& a : with(run.base(), {"--svg", out}))
        script += " '" + a + "'";
    const lumitest::ProcessResult r = run.shell(script);
    EXPECT_EQ(r.status, 255);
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
