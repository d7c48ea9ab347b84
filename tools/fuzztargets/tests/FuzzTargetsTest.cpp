// The fuzz runner over real libFuzzer targets: an input that runs past the
// per-input time-out fails its target with the input kept, and the targets
// after it still run. The stand-in is slow under a name holding "_slow".
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct RunResult
{
    int exitCode = -1;
    QString output;
};

// Lays out a bin folder with the stand-in target under the given names and
// one seed folder per target, then runs the runner over it.
RunResult runTargets(const QTemporaryDir& dir, const QStringList& targets,
                     const QMap<QString, QByteArray>& seeds, const QString& timeout)
{
    const QDir root(dir.path());
    root.mkpath("bin");
    for (const QString& t : targets)
        EXPECT_TRUE(QFile::link(LUMI_FUZZ_STANDIN, root.filePath("bin/" + t)));
    for (auto it = seeds.begin(); it != seeds.end(); ++it) {
        root.mkpath("seeds/" + it.key());
        QFile f(root.filePath("seeds/" + it.key() + "/seed"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LUMI_FUZZ_TIMEOUT", timeout);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("bash", {LUMI_FUZZ_RUNNER, root.filePath("bin"), root.filePath("corpus"), "2",
                     root.filePath("seeds")});
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
}

std::string resultLine(const QString& output, const QString& target)
{
    const QString tail = output.mid(output.lastIndexOf("== fuzz results"));
    const QRegularExpression re("^" + QRegularExpression::escape(target) + ": .*$",
                                QRegularExpression::MultilineOption);
    return re.match(tail).captured(0).toStdString();
}

} // namespace

TEST(FuzzTargets, SlowInputFailsItsTargetAndIsKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const RunResult r = runTargets(dir, {"fuzz_a_slow", "fuzz_b_fast"},
                                   {{"fuzz_a_slow", "slow input"}, {"fuzz_b_fast", "quick"}}, "1");
    EXPECT_EQ(r.exitCode, 1) << r.output.toStdString();

    const QString slow = QString::fromStdString(resultLine(r.output, "fuzz_a_slow"));
    EXPECT_TRUE(slow.startsWith("fuzz_a_slow: FAILED")) << r.output.toStdString();
    const QRegularExpressionMatch kept = QRegularExpression("input kept: (\\S+),").match(slow);
    ASSERT_TRUE(kept.hasMatch()) << slow.toStdString();
    QFile input(kept.captured(1));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly)) << kept.captured(1).toStdString();
    EXPECT_EQ(input.readAll(), QByteArray("slow input"));
    EXPECT_TRUE(QFileInfo(kept.captured(1)).fileName().startsWith("fuzz_a_slow-timeout-"));

    // The target after the failing one still ran, and passed.
    EXPECT_EQ(resultLine(r.output, "fuzz_b_fast"), "fuzz_b_fast: ok");
}

TEST(FuzzTargets, TheSameInputFailingAgainIsNamedAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int run = 0; run < 2; ++run) {
        const RunResult r = runTargets(dir, run == 0 ? QStringList{"fuzz_slow"} : QStringList{},
                                       {{"fuzz_slow", "slow"}}, "1");
        EXPECT_EQ(r.exitCode, 1) << r.output.toStdString();
        EXPECT_NE(resultLine(r.output, "fuzz_slow").find("input kept: "), std::string::npos)
            << "run " << run << ": " << r.output.toStdString();
    }
}
