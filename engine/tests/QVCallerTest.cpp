/*
 * Tests how QVCaller starts an engine process, follows its progress and reports its end, with a
 * fake engine in place of the real one. Environment variables set before the start choose how the
 * fake behaves and where it dumps the arguments and PATH it was given. Most tests go through run,
 * which starts the caller, polls isRunning until it returns false and then asks isNormalExit. The
 * command file stays on disk after a run, so its exact text can be compared as well.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <sys/wait.h>

#include "engine/QVCaller.h"
#include "TestPaths.h"

using namespace enginetest;

namespace {

// Sets an environment variable for the children of one test.
class EnvGuard {
public:
    // The child inherits the environment as it is at its start, so a guard has to be made before
    // the caller is started.
    EnvGuard(const char* name, const QByteArray& value) : m_name(name)
    {
        qputenv(name, value);
    }
    // The variable is removed, not set back to an earlier value, so the guard suits names that are
    // otherwise unset.
    ~EnvGuard() { qunsetenv(m_name); }

private:
    // Only the pointer is kept, so the text must outlive the guard; string literals do.
    const char* m_name;
};

// The -2 is neither the 0 nor the -1 that the tests expect from start. If the start fails,
// progress stays empty and normalExit stays false.
struct RunResult {
    int start = -2;
    std::vector<float> progress;
    bool normalExit = false;
};

// Starts the caller and drives it as the engine run does.
RunResult run(engine::QVCaller& caller, const QString& output, const QString& command,
              const std::vector<engine::QVModel>& models, const engine::SliceProfile& p,
              const QString& small = {}, const QString& normal = {})
{
    RunResult r;
    r.start = caller.start(output, command, models, p, 0, small, normal);
    if (r.start != 0)
        return r;
    float value = 0;
    // Stores the value of each poll that found the engine running, repeats included.
    while (caller.isRunning(value))
        r.progress.push_back(value);
    r.normalExit = caller.isNormalExit();
    return r;
}

// Returns the dump lines that begin with the prefix, in file order and with the prefix cut off.
QStringList dumpLines(const QString& dump, const char* prefix)
{
    QStringList out;
    for (const QByteArray& l : readAll(dump).split('\n'))
        if (l.startsWith(prefix))
            out << QString::fromLocal8Bit(l.mid(int(qstrlen(prefix))));
    return out;
}

// The profile names the fake engine and its files lie in the test's own folder. None of them
// exists yet when SetUp ends, apart from the folder itself.
class QVCallerFake : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        profile = profileFor(fakeEngine(), dir);
        command = dir.filePath("QVTempParam_1.cfg");
        dump = dir.filePath("dump.txt");
    }
    QByteArray commandText() const { return readAll(command); }

    QTemporaryDir dir;
    engine::SliceProfile profile;
    QString command;
    QString dump;
};

} // namespace

TEST_F(QVCallerFake, NormalRunWritesConfigCommandAndFollowsProgress)
{
    EnvGuard dumpEnv("FAKE_ENGINE_DUMP", dump.toLocal8Bit());
    const QString out = dir.filePath("QVTemp_1.svg");
    engine::QVCaller caller;
    // The second model has no file and must leave no trace: four models go in, three --model
    // options come out, in the order given.
    const std::vector<engine::QVModel> models = {
        {dir.filePath("m0.qvm"), {}, engine::QVModelGeneral, 0},
        {{}, {}, engine::QVModelGeneral, 0},
        {dir.filePath("s.qvm"), {}, engine::QVModelPostSupport, 0},
        {dir.filePath("h.qvm"), {}, engine::QVModelMakeHole, 0}};
    // The thumbnails are passed although the output is an SVG, and the expected text below shows
    // that they are dropped.
    const RunResult r = run(caller, out, command, models, profile, "small.bmp", "normal.bmp");
    ASSERT_EQ(r.start, 0);
    EXPECT_TRUE(r.normalExit);
    ASSERT_FALSE(r.progress.empty());
    EXPECT_FLOAT_EQ(r.progress.back(), 1.0f);
    EXPECT_TRUE(QFileInfo::exists(out));
    // The INI the engine reads is the profile's configuration.
    EXPECT_TRUE(readAll(profile.configPath).startsWith("precision = "));

    // The whole text is compared, so the order of the options, the quotes and the blanks count
    // too.
    const QByteArray expected = "\"" + fakeEngine().toLocal8Bit() + "\" --config \"" +
                                profile.configPath.toLocal8Bit() +
                                "\" --material-name \"Grey Resin\" --svg \"" +
                                out.toLocal8Bit() + "\" --model file:\"" +
                                dir.filePath("m0.qvm").toLocal8Bit() +
                                "\"*type:general*format:qvm --model file:\"" +
                                dir.filePath("s.qvm").toLocal8Bit() +
                                "\"*type:post-support*format:qvm --model file:\"" +
                                dir.filePath("h.qvm").toLocal8Bit() +
                                "\"*type:make-hole*format:qvm";
    EXPECT_EQ(commandText(), expected);
    // The process gets just its own path and the command file's path; the options travel inside
    // the file.
    EXPECT_EQ(dumpLines(dump, "ARG="), (QStringList{fakeEngine(), command}));
    const QStringList path = dumpLines(dump, "PATH=");
    ASSERT_EQ(path.size(), 1);
    // The engine's folder comes first in the child's PATH, followed by the PATH of this process.
    EXPECT_EQ(path[0], profile.appDir + ":" + qEnvironmentVariable("PATH"));
}

TEST_F(QVCallerFake, CommandFileTable)
{
    struct Case {
        const char* what;
        QString output;
        QString small, normal;
        std::vector<graph::PlatHole> holes;
        std::vector<engine::QVModel> models;
        // Both texts are looked up as fragments. An empty mustNotHave would be found in any text
        // and fail its row, so each row names something.
        QByteArray mustHave;
        QByteArray mustNotHave;
    };
    const QString jxs = dir.filePath("QVTemp_1.JXS");
    const QString kmtIn = dir.filePath("QVTemp_1.kmt");
    const QString svg = dir.filePath("QVTemp_1.svg");
    // Some rows test the way numbers and texts are put in. The holes {30, 20, 2.5} and {-30.125,
    // 0, 3} become 30,20,2.5;-30.125,0,3; with no blank before a semicolon. The path with %1 in it
    // must come out unchanged, and no %3 may be left over, so file names must not be taken for
    // places to fill in.
    const std::vector<Case> cases = {
        {"upper-case JXS is jxs", jxs, "s.png", "n.png", {}, {},
         " --small-thumb \"s.png\" --normal-thumb \"n.png\" --jxs \"" + jxs.toLocal8Bit() + "\"",
         "--svg"},
        {"kmt output is jxs", kmtIn, "", "n.png", {}, {},
         " --normal-thumb \"n.png\" --jxs \"", "--small-thumb"},
        {"jxs without thumbnails", jxs, "", "", {}, {}, " --jxs \"", "thumb"},
        {"svg has no thumbnail options", svg, "s.bmp", "n.bmp", {}, {}, " --svg \"", "thumb"},
        {"holes", svg, "", "", {{30, 20, 2.5f}, {-30.125f, 0, 3}}, {},
         " --plat-holes 30,20,2.5;-30.125,0,3;", " ;"},
        {"no holes", svg, "", "", {}, {}, "--svg", "--plat-holes"},
        {"type 7 is an slc model", svg, "", "", {},
         {{"/m/a.slc", {}, engine::QVModelType(7), 1}},
         " --model file:\"/m/a.slc\"*type:general*format:slc", "name:"},
        {"support kinds and a name file", svg, "", "", {},
         {{"/m/t.qvm", {}, engine::QVModelPostSupportTip, 0},
          {"/m/b.qvm", {}, engine::QVModelPostSupportBottom, 0},
          {"/m/g%1.qvm", "/m/g.name", engine::QVModelGeneral, 0}},
         " --model file:\"/m/t.qvm\"*type:post-support-tip*format:qvm --model "
         "file:\"/m/b.qvm\"*type:post-support-bottom*format:qvm --model "
         "file:\"/m/g%1.qvm\"*type:general*format:qvm*name:\"/m/g.name\"",
         "%3"},
    };
    for (const Case& c : cases) {
        // Works on a copy, so the holes of one row don't reach the next.
        engine::SliceProfile p = profile;
        p.platHoles = c.holes;
        engine::QVCaller caller;
        const RunResult r = run(caller, c.output, command, c.models, p, c.small, c.normal);
        ASSERT_EQ(r.start, 0) << c.what;
        const QByteArray text = commandText();
        EXPECT_TRUE(text.contains(c.mustHave)) << c.what << "\n" << text.constData();
        EXPECT_FALSE(text.contains(c.mustNotHave)) << c.what << "\n" << text.constData();
        EXPECT_FALSE(text.endsWith('\n')) << c.what;
    }
}

TEST_F(QVCallerFake, UnsetPathGivesAppDirAlone)
{
    EnvGuard dumpEnv("FAKE_ENGINE_DUMP", dump.toLocal8Bit());
    const QByteArray saved = qgetenv("PATH");
    qunsetenv("PATH");
    engine::QVCaller caller;
    const RunResult r = run(caller, dir.filePath("o.svg"), command, {}, profile);
    // PATH is put back before the checks, because a failed ASSERT leaves the test at once and
    // later tests need it.
    qputenv("PATH", saved);
    ASSERT_EQ(r.start, 0);
    // With no PATH to add, the folder must stand alone, without a colon after it; an empty entry
    // in PATH would mean the current folder.
    EXPECT_EQ(dumpLines(dump, "PATH="), QStringList{profile.appDir});
}

TEST_F(QVCallerFake, ProgressValuesStayInRange)
{
    EnvGuard mode("FAKE_ENGINE_MODE", "badprogress");
    engine::QVCaller caller;
    const RunResult r = run(caller, dir.filePath("o.svg"), command, {}, profile);
    ASSERT_EQ(r.start, 0);
    EXPECT_TRUE(r.normalExit);
    // "0.5", "abc", "0.25 : x", no colon, inf, nan, 3, -2
    std::vector<float> seen;
    // Runs of equal values are reduced to one, so the result doesn't depend on how often a value
    // was polled.
    for (float v : r.progress)
        if (seen.empty() || seen.back() != v)
            seen.push_back(v);
    // Traced from the start at 0: 0.5 is taken, abc gives 0, 0.25 is read up to the blank, the
    // line with no colon keeps 0.25, inf and nan give 0, 3 is cut to 1 and -2 is raised to 0.
    const std::vector<float> expected = {0.0f, 0.5f, 0.0f, 0.25f, 0.0f, 1.0f, 0.0f};
    // Lines that change nothing (the start line, no colon, nan after inf) collapse.
    EXPECT_EQ(seen, expected);
    for (float v : r.progress) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST_F(QVCallerFake, FailuresEndAbnormally)
{
    // One child returns an error code, the other dies by a signal. In both cases start has already
    // returned 0, so the failure shows up in isNormalExit alone.
    for (const char* m : {"exit1", "segv"}) {
        EnvGuard mode("FAKE_ENGINE_MODE", m);
        engine::QVCaller caller;
        const RunResult r = run(caller, dir.filePath("o.svg"), command, {}, profile);
        ASSERT_EQ(r.start, 0) << m;
        EXPECT_FALSE(r.normalExit) << m;
    }
}

// An engine that writes much to stderr would stop for good if that went into a full pipe that
// nobody reads. The run must reach its end and its last progress value.
TEST_F(QVCallerFake, StderrFloodDoesNotBlock)
{
    EnvGuard mode("FAKE_ENGINE_MODE", "stderrflood");
    // The flood goes to this test's own stderr; keep the log readable.
    const int saved = ::dup(2);
    // Checked before stderr is redirected, since without the saved descriptor it could not be put
    // back.
    ASSERT_GE(saved, 0);
    FILE* null = std::fopen("/dev/null", "w");
    ::dup2(::fileno(null), 2);
    engine::QVCaller caller;
    // The child takes over descriptor 2 at its start, so the redirection has to span the run. It
    // is undone before the checks, as a failed ASSERT would otherwise leave it in place.
    const RunResult r = run(caller, dir.filePath("o.svg"), command, {}, profile);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(null);
    ASSERT_EQ(r.start, 0);
    EXPECT_TRUE(r.normalExit);
    ASSERT_FALSE(r.progress.empty());
    EXPECT_FLOAT_EQ(r.progress.back(), 1.0f);
}

TEST_F(QVCallerFake, HangEndsByTerminalAndIsReaped)
{
    EnvGuard mode("FAKE_ENGINE_MODE", "hang");
    engine::QVCaller caller;
    // Calls start directly, because run would poll a hanging engine without end.
    ASSERT_EQ(caller.start(dir.filePath("o.svg"), command, {}, profile, 0, {}, {}), 0);
    float value = 0;
    ASSERT_TRUE(caller.isRunning(value));
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(caller.terminal(), 0);
    EXPECT_FALSE(caller.isRunning(value));
    // The time covers both terminal and the isRunning call after it, so neither may wait long for
    // the child.
    EXPECT_LT(t.elapsed(), 1500);
    EXPECT_FALSE(caller.isNormalExit());
    // No child of this process is left, not even a zombie.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(QVCallerFake, StartFailures)
{
    engine::SliceProfile missing = profile;
    missing.exePath = dir.filePath("no-such-engine");
    engine::QVCaller a;
    EXPECT_EQ(a.start(dir.filePath("o.svg"), command, {}, missing, 0, {}, {}), -1);

    // A command file that can't be written is reported like a missing program, with -1.
    engine::QVCaller b;
    EXPECT_EQ(b.start(dir.filePath("o.svg"), dir.filePath("no/dir/cmd.cfg"), {}, profile, 0, {},
                      {}),
              -1);

    // Texts the command file cannot carry: refused before anything is written.
    const std::vector<std::pair<const char*, std::function<void(engine::SliceProfile&,
                                                                 std::vector<engine::QVModel>&,
                                                                 QString&)>>>
        bad = {
            {"quote in material", [](auto& p, auto&, auto&) { p.materialName = "a\"b"; }},
            {"quote in model", [](auto&, auto& m, auto&) { m.push_back({"/x\"y.qvm", {}, engine::QVModelGeneral, 0}); }},
            {"newline in output", [](auto&, auto&, auto& o) { o += "\n--svg"; }},
            {"NUL in config", [](auto& p, auto&, auto&) { p.configPath += QChar(0); }},
            {"quote in name file", [](auto&, auto& m, auto&) { m.push_back({"/x.qvm", "/n\".name", engine::QVModelGeneral, 0}); }},
        };
    for (const auto& c : bad) {
        engine::SliceProfile p = profile;
        std::vector<engine::QVModel> models;
        QString out = dir.filePath("o.svg");
        c.second(p, models, out);
        // Starts made earlier in this test may have left both files, which would spoil the checks
        // that a refused start writes nothing.
        QFile::remove(command);
        QFile::remove(profile.configPath);
        engine::QVCaller caller;
        // A quote would end a quoted text in the command file early, and a line break could bring
        // in a new option, here --svg.
        EXPECT_EQ(caller.start(out, command, models, p, 0, {}, {}), -1) << c.first;
        EXPECT_FALSE(QFileInfo::exists(command)) << c.first;
        EXPECT_FALSE(QFileInfo::exists(profile.configPath)) << c.first;
    }
}

// A configuration that can't be written is reported by an exception, unlike the -1 for the command
// file, so callers of start have to handle both.
TEST_F(QVCallerFake, UnwritableConfigThrows)
{
    engine::SliceProfile p = profile;
    p.configPath = dir.filePath("no/dir/conf.cfg");
    engine::QVCaller caller;
    EXPECT_THROW(caller.start(dir.filePath("o.svg"), command, {}, p, 0, {}, {}),
                 std::runtime_error);
}
