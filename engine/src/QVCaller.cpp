/*
 * Starts the slicing engine as a child process and follows its output. start checks the texts,
 * writes them to a command file through getDlpCommandParameter, puts appDir on the PATH and
 * launches with that file as the sole argument. Lines of output then go to parseProgress, which
 * updates the progress value and logs how long each stage took, using the timer that
 * beginParseProgress starts.
 */
#include "engine/QVCaller.h"

#include "binio/WriteError.h"

#include <cerrno>
#include <string>

#include <QFile>
#include <QProcessEnvironment>
#include <QtDebug>

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/Utils.h"
#include "qvslicer/ConfigParser.h"
#include "qvslicer/DiskFile.h"

namespace engine {

namespace {

const char* typeWord(QVModelType type)
{
    switch (type) {
    case QVModelGeneral: return "general";
    case QVModelPostSupport: return "post-support";
    case QVModelPostSupportTip: return "post-support-tip";
    case QVModelPostSupportBottom: return "post-support-bottom";
    case QVModelMakeHole: return "make-hole";
    default: return "general";
    }
}

// The range test relies on the enum order from QVModelGeneral to QVModelMakeHole. A type outside
// it is written as type general with format slc.
const char* formatWord(QVModelType type)
{
    return (type >= QVModelGeneral && type <= QVModelMakeHole) ? "qvm" : "slc";
}

// Every text that goes into the command file, for the quoting check.
QStringList commandTexts(const SliceProfile& p, const std::vector<QVModel>& models,
                         const QString& output, const QString& small, const QString& normal)
{
    // Keep this in step with getDlpCommandParameter: a new quoted text there must be listed here
    // too, or it goes into the file unchecked. The plat holes are left out as they are formatted
    // numbers.
    QStringList texts{p.exePath, p.configPath, p.materialName, output, small, normal};
    for (const QVModel& m : models) {
        texts << m.file << m.name;
    }
    return texts;
}

} // namespace

QVCaller::~QVCaller() = default;

// A .kmt output counts as jxs too, so it gets --jxs and the thumbnails; any other ending gets
// --svg and no thumbnails. Case does not matter.
bool QVCaller::isJxsOutput(const QString& outputPath)
{
    return outputPath.endsWith(QLatin1String(".jxs"), Qt::CaseInsensitive) ||
           outputPath.endsWith(QLatin1String(".kmt"), Qt::CaseInsensitive);
}

// Blanks are allowed, since the texts are written between quotes.
bool QVCaller::isCommandSafe(const QString& text)
{
    // The engine splits its command file at blanks and groups a token by a
    // pair of double quotes, with no escape: these would change the tokens.
    for (QChar c : text)
        if (c == QLatin1Char('"') || c == QChar(0) || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            return false;
    return true;
}

int QVCaller::start(const QString& outputPath, const QString& commandFile,
                    const std::vector<QVModel>& models, const SliceProfile& profile, int,
                    const QString& smallThumb, const QString& normalThumb)
{
    // Copied first, because getDlpCommandParameter reads the profile from the member, not from a
    // parameter.
    m_profile = profile;
    qDebug().noquote() << "exe path: " + m_profile.exePath;
    qDebug().noquote() << "profile path: " + commandFile;

    // Runs before the command file is opened with Truncate, so a refused text leaves an existing
    // file as it was.
    for (const QString& text :
         commandTexts(m_profile, models, outputPath, smallThumb, normalThumb)) {
        if (!isCommandSafe(text)) {
            std::printf("command file cannot hold a double quote, NUL or line break: %s\n",
                        text.toUtf8().constData());
            std::fflush(stdout);
            return -1;
        }
    }

    // A run's temporary that cannot be written is named with the system's reason.
    const std::string named = commandFile.toUtf8().toStdString();
    QFile file(commandFile);
    // Cleared so that a value left by some earlier call is not reported as the reason.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        binio::noteWriteErrno(errno, named);
        std::printf("open file (%s) fail\n", commandFile.toUtf8().constData());
        std::fflush(stdout);
        return -1;
    }
    QByteArray text;
    getDlpCommandParameter(text, models, outputPath, smallThumb, normalThumb);
    errno = 0;
    const bool written = file.write(text) == text.size();
    file.close();
    // QFile buffers its writes, so write can accept every byte and a full disk show up only when
    // close flushes. That is why the error state is tested after closing.
    if (!written || file.error() != QFileDevice::NoError) {
        binio::noteWriteErrno(errno, named);
        std::printf("write file (%s) fail\n", commandFile.toUtf8().constData());
        std::fflush(stdout);
        return -1;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // POSIX search paths are separated by ":"; an unset PATH gives appDir alone.
    const QString inherited = env.value(QStringLiteral("PATH"));
    // appDir goes in front, so its programs are found before others of the same name. Leaving out
    // the colon for an empty PATH matters, as an empty entry means the current directory.
    env.insert(QStringLiteral("PATH"), inherited.isEmpty()
                                           ? m_profile.appDir
                                           : m_profile.appDir + QLatin1Char(':') + inherited);
    m_process.setProcessEnvironment(env);
    return launch(QStringList{commandFile});
}

void QVCaller::getDlpCommandParameter(QByteArray& out, const std::vector<QVModel>& models,
                                      const QString& outputPath, const QString& smallThumb,
                                      const QString& normalThumb)
{
    auto file = std::make_shared<qvslicer::DiskFile>(
        Utils::toNativeStdFilePath(m_profile.configPath));
    qvslicer::ConfigParser parser;
    // Saves the configuration under the path that --config names below, so the engine finds it
    // when started.
    parser.save(file, m_profile.config);

    const QByteArray quote("\"");
    out += quote + m_profile.exePath.toLocal8Bit() + quote;
    out += " --config \"" + m_profile.configPath.toLocal8Bit() + quote;
    out += " --material-name \"" + m_profile.materialName.toUtf8() + quote;
    const bool jxs = isJxsOutput(outputPath);
    if (jxs && !smallThumb.isEmpty())
        out += " --small-thumb \"" + smallThumb.toUtf8() + quote;
    if (jxs && !normalThumb.isEmpty())
        out += " --normal-thumb \"" + normalThumb.toUtf8() + quote;
    out += (jxs ? " --jxs \"" : " --svg \"") + outputPath.toLocal8Bit() + quote;
    // Each hole becomes "x,y,radius;": holes at (10, 20.5) and (40, 20.5) with radius 3 give
    // 10,20.5,3;40,20.5,3; as one token. It needs no quotes because it holds no blank.
    // QString::number ignores the locale, so a decimal comma cannot be mistaken for a separator;
    // 'g' keeps six significant digits.
    if (!m_profile.platHoles.empty()) {
        QString holes;
        for (const graph::PlatHole& h : m_profile.platHoles)
            holes += QStringLiteral("%1,%2,%3;")
                         .arg(QString::number(double(h.x), 'g'),
                              QString::number(double(h.y), 'g'),
                              QString::number(double(h.radius), 'g'));
        out += " --plat-holes " + holes.toUtf8();
    }
    for (const QVModel& m : models) {
        if (m.file.isEmpty())
            continue;
        // One pass over the placeholders, so a "%" in a path stays as it is.
        const QString entry =
            m.name.isEmpty()
                ? QStringLiteral(" --model file:\"%1\"*type:%3*format:%4")
                      .arg(m.file, QLatin1String(typeWord(m.type)),
                           QLatin1String(formatWord(m.type)))
                : QStringLiteral(" --model file:\"%1\"*type:%3*format:%4*name:\"%5\"")
                      .arg(m.file, QLatin1String(typeWord(m.type)),
                           QLatin1String(formatWord(m.type)), m.name);
        // arg fills the placeholders in ascending number, so with no %2 the type lands in %3 and
        // the format in %4. A make-hole model /t/a.qvm named a gives --model
        // file:"/t/a.qvm"*type:make-hole*format:qvm*name:"a".
        out += entry.toLocal8Bit();
    }
}

void QVCaller::beginParseProgress()
{
    Caller::beginParseProgress();
    // Gives the first stage its starting point; parseProgress restarts the timer at each later
    // one.
    m_stageTimer.start();
}

void QVCaller::parseProgress(const QByteArray& line)
{
    if (line.isEmpty())
        return;
    if (line.startsWith("progress:")) {
        const QList<QByteArray> pieces = line.split(':');
        bool ok = false;
        // "progress:0.42" splits into two pieces and yields 0.42. The prefix ensures that a second
        // piece exists, though it may be empty, and then ok is false.
        float value = pieces.value(1).trimmed().toFloat(&ok); // C locale
        // Only a finite fraction within [0, 1] may reach the progress series.
        if (!ok || !std::isfinite(value))
            value = 0.0f;
        // A value of 1.7 is reported as 1 and -0.2 as 0; text that is no number, or nan, has
        // become 0 above.
        setProgress(std::fmin(std::fmax(value, 0.0f), 1.0f));
    }
    const int finished = line.indexOf("finished");
    if (finished >= 0) {
        qDebug().noquote() << QString::fromUtf8(line.left(finished)) + QLatin1Char(':') +
                                  QString::number(m_stageTimer.elapsed());
        // The next stage is measured from the end of this one.
        m_stageTimer.restart();
    }
}

} // namespace engine
