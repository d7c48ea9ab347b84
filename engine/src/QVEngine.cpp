/*
 * Runs one slicing job from the model list to the finished print file. slice() has beginSlice()
 * choose temporary paths, write models and thumbnails there and start the slicer through m_caller,
 * then polls that process for progress and a stop request. After a normal exit endSlice() lets
 * QVConverter turn m_output into the requested file and removes the temporaries. These steps share
 * the path members, so processTempFile() must run before anything uses them. Failures inside
 * travel as exceptions and become result codes in slice().
 */
#include "engine/QVEngine.h"

#include <QFile>
#include <QImage>
#include <QThread>

#include <cassert>
#include <cstdio>
#include <exception>

#include "engine/Exception.h"
#include "engine/QVConverter.h"
#include "engine/Singleton.h"
#include "engine/SliceResult.h"
#include "engine/TempFileMgr.h"

namespace engine {

namespace {

bool isJxgPath(const QString& path) { return path.endsWith(QLatin1String(".jxg"), Qt::CaseInsensitive); }

// A run whose engine output is a jxs file: jxs and kmt print files.
bool isJxsRun(const QString& path)
{
    return path.endsWith(QLatin1String(".jxs"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".kmt"), Qt::CaseInsensitive);
}

void removeIfSet(const QString& path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

} // namespace

QVEngine::QVEngine() = default;
QVEngine::~QVEngine() = default;

int QVEngine::slice(const QString& path, const ModelPtrs& models, const SliceProfile& profile,
                    QImage* smallThumb, QImage* normalThumb)
{
    clearStop();
    const bool jxg = isJxgPath(path);
    const ProgressCallback cb = callback();
    void* user = userData();
    try {
        beginSlice(path, models, profile, smallThumb, normalThumb);
        float fraction = 0.0f;
        int last = 0;
        while (m_caller.isRunning(fraction)) {
            if (isTerminal()) {
                m_caller.terminal(); // killed and reaped before the run returns
                return ResultAborted;
            }
            if (cb) {
                // Fractions are within [0, 1]: values 1..60 (jxg) or 1..99, never falling.
                const float x = jxg ? fraction * 59.0f + 1.0f : fraction * 98.0f + 1.0f;
                // With a jxg run at fraction 0.5, x is 30.5 and 30 is reported; other runs report
                // 50. Since x is compared before truncation, 30.5 still exceeds 30 on the next
                // round, so one value can be reported repeatedly.
                if (x > float(last)) {
                    last = int(x);
                    cb(last, user);
                }
            }
            QThread::msleep(1);
        }
        if (!m_caller.isNormalExit())
            return ResultUnknownFail;
        if (cb)
            cb(jxg ? 60 : 99, user);
        // Polling stopped at 60 or 99, so the conversion reports its progress from there up to
        // 100.
        if (endSlice(path, profile, jxg ? 60 : 99, 100) == ResultAborted)
            return ResultAborted;
        if (cb)
            cb(100, user);
        return ResultDone;
    } catch (const Exception& e) {
        std::puts(e.message.c_str());
        std::fflush(stdout);
        return e.code;
    } catch (const std::exception& e) {
        std::puts(e.what());
        std::fflush(stdout);
        return ResultUnknownFail;
    } catch (...) {
        std::puts("Unknown Exception While Slicing!");
        std::fflush(stdout);
        return ResultUnknownFail;
    }
}

void QVEngine::beginSlice(const QString& path, const ModelPtrs& models,
                          const SliceProfile& profile, QImage* smallThumb, QImage* normalThumb)
{
    Singleton<TempFileMgr>::instance()->setPath(profile.tempPath);
    processTempFile(path, profile);
    saveTempModel(models, profile);
    // The caller's profile is const; only this copy gets the run's own configPath.
    SliceProfile run = profile;
    run.configPath = m_config;

    // A picture that is not given, or cannot be written, is left out of the
    // command file: the engine would fail on a file that does not exist.
    struct Thumb { QImage* image; QString* path; };
    for (const Thumb& t : {Thumb{smallThumb, &m_smallThumb}, Thumb{normalThumb, &m_normalThumb}}) {
        if (!t.image || t.image->isNull()) {
            // An empty path also makes QVConverter count the picture as zero bytes and
            // removeIfSet() skip it.
            t.path->clear();
        } else if (!t.image->save(*t.path)) {
            std::printf("fail to save thumbnail %s\n", t.path->toUtf8().constData());
            t.path->clear();
        }
    }
    if (m_caller.start(m_output, m_command, m_models, run, 0, m_smallThumb, m_normalThumb) != 0) {
        removeTempFile();
        throw Exception{ResultProcessOperationFail, "qvslicer Caller Start Fail!"};
    }
}

void QVEngine::processTempFile(const QString& path, const SliceProfile&)
{
    TempFileMgr* fileMgr = Singleton<TempFileMgr>::instance();
    assert(fileMgr && "fileMgr");
    fileMgr->removeTempFiles(QStringLiteral("QVTemp"));
    // A .kmt target gets a .jxs engine output and .png thumbnails; a .jxg target gets .svg and
    // .bmp, as does any other suffix except .jxs.
    const bool jxs = isJxsRun(path);
    m_output = fileMgr->getTempFile(QStringLiteral("QVTemp")) +
               (jxs ? QStringLiteral(".jxs") : QStringLiteral(".svg"));
    const QString thumbExt = jxs ? QStringLiteral(".png") : QStringLiteral(".bmp");
    m_smallThumb = fileMgr->getTempFile(QStringLiteral("QVTempThumb0")) + thumbExt;
    m_normalThumb = fileMgr->getTempFile(QStringLiteral("QVTempThumb1")) + thumbExt;
    m_config = fileMgr->getTempFile(QStringLiteral("QVTempConf")) + QStringLiteral(".cfg");
    m_command = fileMgr->getTempFile(QStringLiteral("QVTempParam")) + QStringLiteral(".cfg");
}

int QVEngine::endSlice(const QString& path, const SliceProfile& profile, int from, int to)
{
    QVConverter converter(this, callback(), userData(), from, to);
    const int result = converter.convertGcode(path, m_output, false, false, false, profile,
                                              m_smallThumb, m_normalThumb);
    // The converter is done with m_output and the thumbnails by now, and cleaning up before the
    // check covers a failed conversion too.
    removeTempFile();
    // The unsigned cast lets one test catch failures on both sides: 0 and 1 pass, 2 is too large,
    // and -1 would turn into 4294967295.
    if (unsigned(result) <= 1u)
        return result;
    throw Exception{ResultConverterFail, "QVConverter Fail!"};
}

void QVEngine::removeTempFile()
{
    for (const QVModel& m : m_models) {
        removeIfSet(m.file);
        removeIfSet(m.name);
    }
    removeIfSet(m_output);
    removeIfSet(m_smallThumb);
    removeIfSet(m_normalThumb);
    removeIfSet(m_config);
    removeIfSet(m_command);
}

} // namespace engine
