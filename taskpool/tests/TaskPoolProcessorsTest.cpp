// The process's workers follow the processors it may use: a process started
// on one core starts no worker, one on four at most three, and a setting
// above 0 is still honoured. Each case starts a fresh process, as the set is
// made once per process.
#include <sched.h>

#include <string>

#include <gtest/gtest.h>

#include "testsupport/PinnedProcessors.h"
#include "testsupport/ProcessRunner.h"

namespace {

// What the probe prints when started on `cpus` processors.
std::string probeOn(int cpus, const std::string& setting)
{
    lumitest::PinnedProcessors pin(cpus);
    if (!pin.pinned())
        return "unpinned";
    std::vector<std::string> args;
    if (!setting.empty())
        args.push_back(setting);
    const lumitest::ProcessResult r = lumitest::runProcess(TASKPOOL_PROBE_PATH, args, ".");
    return r.status == 0 ? r.out : "status " + std::to_string(r.status) + ": " + r.out;
}

} // namespace

TEST(TaskPoolProcessors, OnOneCoreTheCallerWorksAloneUnlessASettingAsksForMore)
{
    const std::string alone = probeOn(1, "");
    if (alone == "unpinned")
        GTEST_SKIP() << "the affinity cannot be set here";
    EXPECT_EQ(alone, "threads 1 live 1\n") << "no worker on one core";
    EXPECT_EQ(probeOn(1, "6"), "threads 6 live 6\n") << "the setting's workers, as asked";
}

TEST(TaskPoolProcessors, OnFourCoresAtMostThreeWorkers)
{
    const std::string four = probeOn(4, "");
    if (four == "unpinned")
        GTEST_SKIP() << "fewer than 4 processors here";
    EXPECT_EQ(four, "threads 4 live 4\n");
}
