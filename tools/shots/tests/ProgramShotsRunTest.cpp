// The picture tool on the program's own window, in each language with step
// pictures: it checks every caption of every picture it writes and exits
// with an error naming a cut one, so a run that writes all three pictures
// found every caption whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

TEST(ProgramShots, WritesTheStepPicturesWithEveryCaptionWhole)
{
    for (const char* lang : {"en_US", "de_DE"}) {
        SCOPED_TRACE(lang);
        QTemporaryDir out, home;
        ASSERT_TRUE(out.isValid() && home.isValid());
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());  // a first start of its own
        tool.setProcessEnvironment(env);
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(QStringLiteral(LUMI_SHOTS_TOOL),
                   {QStringLiteral("--lang"), QLatin1String(lang), QStringLiteral("--wizard"), out.path()});
        ASSERT_TRUE(tool.waitForFinished(180000));
        const QString said = QString::fromLocal8Bit(tool.readAll());
        ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit) << said.toStdString();
        ASSERT_EQ(tool.exitCode(), 0) << said.toStdString();
        for (int step = 1; step <= 3; ++step) {
            const QImage picture(QDir(out.path()).filePath(QStringLiteral("%1_%2.png").arg(step).arg(QLatin1String(lang))));
            EXPECT_FALSE(picture.isNull()) << "step " << step;
        }
    }
}

} // namespace
