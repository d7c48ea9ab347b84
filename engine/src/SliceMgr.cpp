/*
 * Gives the program one shared entry to slicing: each run goes to m_slicer, and the error text of
 * the latest finished one is kept in m_error under m_errorMutex. slice() returns only when the run
 * has ended, so abortSlice() has to come from another thread.
 */
#include "engine/SliceMgr.h"

#include "engine/Singleton.h"
#include "engine/Slicer.h"

SliceMgr* SliceMgr::inst()
{
    // Never deleted, as the engines it holds may run on the task thread until
    // the process ends.
    return engine::Singleton<SliceMgr>::instance();
}

SliceMgr::SliceMgr()
    : m_factory(std::make_unique<engine::EngineFactory>()), m_slicer(m_factory->createSlicer())
{
}

SliceMgr::~SliceMgr() = default;

int SliceMgr::slice(const engine::ModelPtrs& models, const engine::SliceProfile& profile,
                    const QImage& smallThumb, const QImage& normalThumb, const QString& path,
                    engine::ProgressCallback cb, void* user)
{
    // run() takes non-const pointers; QImage shares its pixels, so these copies are cheap.
    QImage small = smallThumb, normal = normalThumb;
    return run(models, profile, &small, &normal, path, cb, user);
}

int SliceMgr::slice(const engine::ModelPtrs& models, const engine::SliceProfile& profile,
                    QImage* thumb, const QString& path, engine::ProgressCallback cb, void* user)
{
    return run(models, profile, thumb, nullptr, path, cb, user);
}

int SliceMgr::run(const engine::ModelPtrs& models, const engine::SliceProfile& profile,
                  QImage* small, QImage* normal, const QString& path, engine::ProgressCallback cb,
                  void* user)
{
    const int code = m_slicer->slice(path, models, profile, small, normal, cb, user);
    // Codes 0 and 1, done and aborted, clear the text of an earlier failure.
    const QString text = unsigned(code) > 1u ? m_slicer->getErrorString(code) : QString();
    // Locked only after the run, so errorString() need not wait for slicing to finish.
    std::lock_guard<std::mutex> lock(m_errorMutex);
    m_error = text;
    return code;
}

void SliceMgr::abortSlice() { m_slicer->stopSlice(); }

QString SliceMgr::errorString() const
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    return m_error;
}
